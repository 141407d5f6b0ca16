add_executable(nuvora-reference EXCLUDE_FROM_ALL bench/reference.cpp)
target_link_libraries(nuvora-reference PRIVATE PkgConfig::SDL)

nuvora_tool(nuvora-bench bench/main.cpp bench/measure_commands.cpp bench/results.cpp)
set_property(TARGET nuvora-bench PROPERTY EXCLUDE_FROM_ALL TRUE)
target_compile_definitions(nuvora-bench PRIVATE NUVORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(nuvora-bench nuvora-reference)
