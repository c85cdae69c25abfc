# libdovrin.so: the game itself, which the Java side loads.
dovrin_sources(dovrin_sources foundation table services screens rules/room)
if(NOT dovrin_sources)
  return()
endif()

# Only the headers: the library runs inside a Java machine that is already there. The JVM component alone,
# since a headless JDK has no AWT.
find_package(JNI REQUIRED COMPONENTS JVM)

add_library(dovrin SHARED ${dovrin_sources})
target_include_directories(dovrin PUBLIC ${JNI_INCLUDE_DIRS})
# JSON bodies out, JSON and XML replies in, and the digest kept in place of a password.
pkg_check_modules(DOVRIN_DEPS REQUIRED IMPORTED_TARGET jansson libcjson tinyxml2 libcrypto)
target_link_libraries(dovrin PUBLIC rules engine PRIVATE PkgConfig::DOVRIN_DEPS)
