# What the tools share is one library, included as "folder/file.h". Each tools/NAME/main.cpp becomes nuvora-NAME.
nuvora_layer(tools tools)
target_include_directories(tools PUBLIC tools)
target_link_libraries(tools PUBLIC app PRIVATE PkgConfig::TOOLS)

file(GLOB tool_mains CONFIGURE_DEPENDS tools/*/main.cpp)
foreach(main ${tool_mains})
  cmake_path(GET main PARENT_PATH folder)
  cmake_path(GET folder FILENAME tool)
  nuvora_program(nuvora-${tool} ${main})
  target_link_libraries(nuvora-${tool} PRIVATE tools)
endforeach()
