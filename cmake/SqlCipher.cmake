# SQLCipher 4.6 is linked statically, so no system libsqlite3 can shadow it.
find_path(SQLCIPHER_INCLUDE_DIR sqlite3.h PATH_SUFFIXES sqlcipher REQUIRED
          PATHS /usr/include/sqlcipher NO_DEFAULT_PATH)
find_library(SQLCIPHER_STATIC_LIBRARY NAMES libsqlcipher.a REQUIRED)
add_library(SQLCipher::SQLCipher STATIC IMPORTED GLOBAL)
set_target_properties(SQLCipher::SQLCipher PROPERTIES
    IMPORTED_LOCATION ${SQLCIPHER_STATIC_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${SQLCIPHER_INCLUDE_DIR}
    INTERFACE_COMPILE_DEFINITIONS "SQLITE_HAS_CODEC"
    INTERFACE_LINK_LIBRARIES "OpenSSL::Crypto;ZLIB::ZLIB;m;Threads::Threads;${CMAKE_DL_LIBS}")
find_package(Threads REQUIRED)
