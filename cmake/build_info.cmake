# What the debug overlay says about this build, as of the last time it was configured.
execute_process(COMMAND git rev-parse --abbrev-ref HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE branch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT branch)
  set(branch "v${PROJECT_VERSION}")
endif()
string(TIMESTAMP build_time "%Y-%m-%d %H:%M UTC" UTC)

set_property(SOURCE src/devtools/overlay/build_info.cpp PROPERTY COMPILE_DEFINITIONS
  NUVORA_BRANCH="${branch}" NUVORA_BUILD_TYPE="${CMAKE_BUILD_TYPE}" NUVORA_BUILD_TIME="${build_time}")
