# What the tools share is one library, included as "folder/file.h". Each tools/NAME/main.cpp becomes nuvora-NAME.
nuvora_layer(tools tools)
target_include_directories(tools PUBLIC tools)
target_link_libraries(tools PUBLIC app PRIVATE PkgConfig::TOOLS)
target_include_directories(tools PRIVATE ${SVG_INCLUDE_DIRS})

# Unoptimised, tracing every plank and laying out every level would take minutes.
file(GLOB geometry_sources tools/planks/*.cpp tools/levels/placed_plank.cpp)
set_source_files_properties(${geometry_sources} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)

# Script commands register themselves, as components do, so the library is linked whole.
function(nuvora_tool name)
  nuvora_program(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tools)
  target_link_options(${name} PRIVATE "LINKER:--whole-archive,$<TARGET_FILE:tools>,--no-whole-archive")
endfunction()

file(GLOB tool_mains CONFIGURE_DEPENDS tools/*/main.cpp)
foreach(main ${tool_mains})
  cmake_path(GET main PARENT_PATH folder)
  cmake_path(GET folder FILENAME tool)
  nuvora_tool(nuvora-${tool} ${main})
endforeach()

# The drawing libraries keep their caches until the process ends, which the leak check would hold against us. The
# desktop entry and the AppStream data get their translations from the texts on the way, into content/desktop.
file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS content/*)
set(desktop_entries ${PROJECT_SOURCE_DIR}/packaging/games.nuvora.screws.desktop
                    ${PROJECT_SOURCE_DIR}/packaging/games.nuvora.screws.metainfo.xml)
add_custom_command(OUTPUT content.stamp
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:nuvora-packer>
          ${PROJECT_SOURCE_DIR}/content content ${PROJECT_SOURCE_DIR}/build/content-cache ${desktop_entries}
  COMMAND ${CMAKE_COMMAND} -E touch content.stamp
  DEPENDS nuvora-packer ${content_sources} ${desktop_entries}
  COMMENT "Packing and checking the content")
add_custom_target(content ALL DEPENDS content.stamp)
