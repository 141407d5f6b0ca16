enable_testing()
include(GoogleTest)

nuvora_layer(test_support tests/support)
target_include_directories(test_support PUBLIC tests)
target_compile_definitions(test_support PUBLIC NUVORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_libraries(test_support PUBLIC tools GTest::gmock)

# One program for each folder of tests. CTest starts a process for every test, so singletons are always fresh.
file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*_test.cpp)
list(FILTER test_sources EXCLUDE REGEX "^support/")
list(TRANSFORM test_sources REPLACE "/.*" "" OUTPUT_VARIABLE test_areas)
list(REMOVE_DUPLICATES test_areas)
foreach(area ${test_areas})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${area}/*.cpp)
  nuvora_tool(${area}_tests ${sources})
  target_link_libraries(${area}_tests PRIVATE test_support GTest::gtest_main PkgConfig::SERVER)
  gtest_discover_tests(${area}_tests TEST_PREFIX ${area}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES TIMEOUT 300)
endforeach()

# The tests of what runs on several threads, once more and without the game: all that ThreadSanitizer has to build.
if(NUVORA_SANITIZE STREQUAL "thread")
  file(GLOB sources CONFIGURE_DEPENDS src/ads/config/*.cpp src/ads/facade/*.cpp src/ads/pool/*.cpp src/standins/server/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_executable(thread_tests ${sources} src/standins/ads/mediation_stand_in.cpp tests/support/engine_test.cpp
    tests/ads/ad_engine_test.cpp tests/ads/config_test.cpp tests/ads/pool_test.cpp tests/platform/http_test.cpp)
  target_include_directories(thread_tests PRIVATE tests)
  target_compile_definitions(thread_tests PRIVATE NUVORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(thread_tests PRIVATE engine GTest::gmock GTest::gtest_main PkgConfig::SERVER)
  target_precompile_headers(thread_tests REUSE_FROM precompiled)
  gtest_discover_tests(thread_tests TEST_PREFIX threads. DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 300)
endif()

# Scripts that play the real game. The gallery's run here too, without drawing, so that they can't rot.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS tests/play/*.play tools/gallery/*.play)
foreach(script ${scripts})
  cmake_path(GET script STEM name)
  cmake_path(GET script PARENT_PATH folder)
  cmake_path(GET folder FILENAME group)
  add_test(NAME ${group}.${name} COMMAND nuvora-drive ${script})
  set_tests_properties(${group}.${name} PROPERTIES TIMEOUT 900)
endforeach()
# A short form of the long monkey, which names the seed of a failure.
add_test(NAME stress.monkey COMMAND nuvora-stress monkey --frames 20000)
set_tests_properties(stress.monkey PROPERTIES TIMEOUT 900)

add_test(NAME stress.kills COMMAND nuvora-stress kills --count 8)
set_tests_properties(stress.kills PROPERTIES TIMEOUT 900)

add_test(NAME launch.full_or_read_only_disk COMMAND ${PROJECT_SOURCE_DIR}/tests/disk_at_launch.sh $<TARGET_FILE:nuvora-drive>)
set_tests_properties(launch.full_or_read_only_disk PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

add_test(NAME play.full_disk_during_play COMMAND ${PROJECT_SOURCE_DIR}/tests/disk_during_play.sh $<TARGET_FILE:nuvora-drive>)
set_tests_properties(play.full_disk_during_play PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

add_test(NAME play.read_only_disk_during_play
         COMMAND ${PROJECT_SOURCE_DIR}/tests/read_only_during_play.sh $<TARGET_FILE:nuvora-drive>)
set_tests_properties(play.read_only_disk_during_play PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

add_test(NAME install.entries_speak_the_languages COMMAND ${PROJECT_SOURCE_DIR}/tests/installed_entry.sh ${PROJECT_BINARY_DIR})
set_tests_properties(install.entries_speak_the_languages PROPERTIES TIMEOUT 300)
