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
    target_link_libraries(${name} PRIVATE zk_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
    add_dependencies(${name} zk_model_files)
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# zk_add_xcb_test(name): runs the test executable `name` whole once more, as the test
# `name.xcb`, on a virtual X display with the xcb platform, where keys, the clipboard and focus
# behave as on a user's desktop and not as on the offscreen platform of the other tests. Only
# where xvfb-run is installed (scripts/setup.sh installs it). Parallel runs are safe: with -a,
# xvfb-run takes the next free display when another run has just taken the one it chose.
find_program(ZK_XVFB_RUN xvfb-run)
function(zk_add_xcb_test name)
    if(NOT ZK_XVFB_RUN)
        return()
    endif()
    add_test(NAME ${name}.xcb
        COMMAND ${ZK_XVFB_RUN} -a -s "-screen 0 1600x1000x24"
                env QT_QPA_PLATFORM=xcb $<TARGET_FILE:${name}>)
    # Long, so started first, with room for a machine busy with the other tests.
    set_tests_properties(${name}.xcb PROPERTIES TIMEOUT 1800 COST 1000 LABELS xcb)
endfunction()
