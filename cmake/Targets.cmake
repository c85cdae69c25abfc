# Helpers shared by the folders' build files.

# Collects the C++ sources below the given folders (from the repository root) into the variable `out`.
function(dovrin_sources out)
  list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/" OUTPUT_VARIABLE folders)
  list(TRANSFORM folders APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Optimises a target that the tests spend most of their time in, under the sanitizers too.
function(dovrin_hot target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()
