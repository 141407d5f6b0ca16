# The library headers that nearly every file includes. Ours stay out, so that editing one rebuilds only its users.
add_library(precompiled OBJECT cmake/empty.cpp)
target_precompile_headers(precompiled PRIVATE
  <fmt/core.h> <fmt/format.h> <algorithm> <array> <boost/describe.hpp> <boost/mp11/algorithm.hpp> <chrono> <cmath>
  <coroutine> <cstdint> <filesystem> <functional> <glm/common.hpp> <glm/geometric.hpp> <glm/trigonometric.hpp>
  <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <map> <memory> <mutex> <nlohmann/json_fwd.hpp> <optional> <set> <span>
  <stdexcept> <string> <string_view> <unordered_map> <utility> <vector>)
target_link_libraries(precompiled PRIVATE fmt::fmt)
# ccache reads this file in place of hashing the hundred megabytes, which differ from one checkout to the next.
get_target_property(headers precompiled PRECOMPILE_HEADERS)
file(CONFIGURE OUTPUT CMakeFiles/precompiled.dir/cmake_pch.hxx.gch.sum CONTENT "${headers} ${fmt_VERSION}")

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
