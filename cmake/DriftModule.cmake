# drift_module(<target> DIR <folder> [ROOMS <sub-folders...>] [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# One static library per folder: every .cpp in it (not recursive) and in each of its ROOMS, the
# sub-folders that split a large layer by topic. Include paths start at the repository root, so
# code includes "engine/scene/GameObject.h".
function(drift_module target)
  cmake_parse_arguments(M "" "DIR" "ROOMS;DEPS;PRIVATE_DEPS" ${ARGN})
  set(globs ${M_DIR}/*.cpp)
  foreach(room ${M_ROOMS})
    list(APPEND globs ${M_DIR}/${room}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${DRIFT_WARNINGS})
  target_link_libraries(${target} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
endfunction()

# drift_test(<target> DIR <folder> DEPS <targets...>): a GoogleTest executable per test folder.
function(drift_test target)
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${DRIFT_WARNINGS})
  target_link_libraries(${target} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300
                       LABELS ${target})
endfunction()
