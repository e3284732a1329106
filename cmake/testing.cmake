# GoogleTest for both builds: the Debian package natively, built from its sources for mingw.
enable_testing()
if(WIN32)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()

# The flags every test program compiles with.
function(verimind_test_flags target)
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock verimind_options)
  target_compile_definitions(${target} PRIVATE VERIMIND_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                               VERIMIND_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # Line tables are what a failing test's backtrace needs; the types and variables of full
  # debug information made a fifth of the Windows tree's test compile time.
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-g1>)
endfunction()

# The test programs read GoogleTest and much of the standard library in every batch; the
# sanitizer tree reads them once, from one precompiled header all its test programs share.
# Not at -O2: there GCC 12 reports false array-bounds warnings from inside <string> for code
# that includes it from a precompiled header (it keeps them quiet when it reads the text).
if(VERIMIND_SANITIZE)
  set(pch_default ON)
else()
  set(pch_default OFF)
endif()
option(VERIMIND_PCH "Precompile the headers the test programs share" ${pch_default})
if(VERIMIND_PCH)
  set(anchor ${CMAKE_BINARY_DIR}/test_pch_anchor.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "// Builds the test programs' precompiled header.\n")
  add_library(verimind_test_pch OBJECT ${anchor})
  verimind_test_flags(verimind_test_pch)
  target_precompile_headers(verimind_test_pch PRIVATE
    <gtest/gtest.h> <algorithm> <array> <chrono> <cstdint> <cstdio> <cstdlib> <cstring>
    <filesystem> <fstream> <functional> <map> <memory> <optional> <random> <set> <sstream>
    <string> <string_view> <system_error> <thread> <utility> <vector>)
endif()

# ccache stores a compile that reads a precompiled header only when told that it may.
function(verimind_use_test_pch target)
  if(NOT VERIMIND_PCH)
    return()
  endif()
  if(NOT target STREQUAL "verimind_test_pch")
    target_precompile_headers(${target} REUSE_FROM verimind_test_pch)
  endif()
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
                 CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endfunction()
verimind_use_test_pch(verimind_test_pch)

# verimind_add_test(name SOURCES ... LIBS ... [SHARDS n]): one test program, one ctest entry.
# Cross builds run through CMAKE_CROSSCOMPILING_EMULATOR (Wine). A native program of many slow
# cases may be split into n ctest entries (name_shard0 ...) that ctest can run side by side;
# the Windows tests run one at a time, so there it stays one entry.
function(verimind_add_test name)
  cmake_parse_arguments(T "" "SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  verimind_test_flags(${name})
  verimind_use_test_pch(${name})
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
