add_library(precompiled OBJECT cmake/empty.cpp)
target_precompile_headers(precompiled PRIVATE cmake/precompiled.h)
target_link_libraries(precompiled PRIVATE fmt::fmt)

# A library of every source under the given folders, main.cpp aside.
function(nuvora_layer name)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources} cmake/empty.cpp)
  target_include_directories(${name} PUBLIC src)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Templates reach components by name alone, so these layers are linked whole.
function(nuvora_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE app)
  target_link_options(${name} PRIVATE
    "LINKER:--whole-archive,$<TARGET_FILE:standins>,$<TARGET_FILE:game>,$<TARGET_FILE:engine>,--no-whole-archive")
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
