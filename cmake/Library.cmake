# libdovrin.so: the game itself, which the Java side loads.
dovrin_sources(dovrin_sources foundation table services screens rules/room)
if(NOT dovrin_sources)
  return()
endif()

# Only the headers: the library runs inside a Java machine that is already there.
find_package(JNI REQUIRED)

add_library(dovrin SHARED ${dovrin_sources})
target_include_directories(dovrin PUBLIC ${JNI_INCLUDE_DIRS})
target_link_libraries(dovrin PUBLIC rules engine)
