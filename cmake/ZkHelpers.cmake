include(GoogleTest)

# zk_add_library(name SOURCES ... LIBS ...): one static library per subsystem.
function(zk_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# zk_add_test(name SOURCES ... LIBS ...): one GoogleTest executable, registered with CTest.
function(zk_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE zk_testsupport zk_chavesderivadas ${ARG_LIBS} GTest::gtest
        GTest::gmock)
    add_dependencies(${name} zk_model_files)
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# zk_add_xcb_test(name [SHARDS n]): runs the test executable `name` once more on a virtual X
# display with the xcb platform, where keys, the clipboard and focus behave as on a user's
# desktop and not as on the offscreen platform of the other tests. The run is cut into n pieces
# by GoogleTest's sharding, the tests `name.xcb.1` to `name.xcb.n` (or `name.xcb` for one), each
# on its own display, so that ctest runs them side by side and none comes near its timeout on a
# busy machine. Only where xvfb-run is installed (scripts/setup.sh installs it). Parallel runs
# are safe: with -a, xvfb-run takes the next free display when another run has just taken the
# one it chose.
find_program(ZK_XVFB_RUN xvfb-run)
function(zk_add_xcb_test name)
    if(NOT ZK_XVFB_RUN)
        return()
    endif()
    cmake_parse_arguments(ARG "" "SHARDS" "" ${ARGN})
    if(NOT ARG_SHARDS)
        set(ARG_SHARDS 1)
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
        if(ARG_SHARDS EQUAL 1)
            set(test ${name}.xcb)
        else()
            math(EXPR number "${index} + 1")
            set(test ${name}.xcb.${number})
        endif()
        add_test(NAME ${test}
            COMMAND ${ZK_XVFB_RUN} -a -s "-screen 0 1600x1000x24"
                    env QT_QPA_PLATFORM=xcb GTEST_TOTAL_SHARDS=${ARG_SHARDS}
                        GTEST_SHARD_INDEX=${index} $<TARGET_FILE:${name}>)
        # Longer than the offscreen tests, so started first.
        set_tests_properties(${test} PROPERTIES TIMEOUT 1800 COST 1000 LABELS xcb)
    endforeach()
endfunction()
