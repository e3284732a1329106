# GoogleTest for both builds: the Debian package natively, built from its sources for mingw.
enable_testing()
if(WIN32)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()

# verimind_add_test(name SOURCES ... LIBS ... [SHARDS n]): one test program, one ctest entry.
# Cross builds run through CMAKE_CROSSCOMPILING_EMULATOR (Wine). A native program of many slow
# cases may be split into n ctest entries (name_shard0 ...) that ctest can run side by side;
# the Windows tests run one at a time, so there it stays one entry.
function(verimind_add_test name)
  cmake_parse_arguments(T "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock verimind_options)
  target_compile_definitions(${name} PRIVATE VERIMIND_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             VERIMIND_BINARY_DIR="${CMAKE_BINARY_DIR}")
  if(NOT T_SHARDS OR WIN32)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600)
    return()
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_shard${shard} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}_shard${shard} PROPERTIES TIMEOUT 600 ENVIRONMENT
      "GTEST_TOTAL_SHARDS=${T_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
