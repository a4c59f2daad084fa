# SPDX-License-Identifier: BSD-3-Clause
# Configures the project at SOURCE_DIR in BINARY_DIR like the build under test
# (see nested_build.cmake), with the cache preloaded from PRELOAD if any, and passes
# only if configuring succeeds; with BUILD, only if the tool then builds
# there, and runs, under EMULATOR if any; with EXPECTED_LINE, only if it
# prints that as one of its lines. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

set(preload "")
if(PRELOAD)
  set(preload -C "${PRELOAD}")
endif()
configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log ${preload})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${log}")
endif()
# With BUILD, the tool builds and prints a banner of three lines.
if(BUILD)
  build_and_run_tool("${BINARY_DIR}" result banner --target tovrenik-info)
  string(REGEX MATCHALL "\n" lines "${banner}")
  list(LENGTH lines lines)
  if(NOT result EQUAL 0 OR NOT lines EQUAL 3)
    message(FATAL_ERROR "the tool built ended with status ${result} and printed ${lines} lines")
  endif()
endif()
if(DEFINED EXPECTED_LINE)
  build_and_run_tool("${BINARY_DIR}" result banner --target tovrenik-info)
  string(FIND "\n${banner}" "\n${EXPECTED_LINE}\n" at)
  if(NOT result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the tool printed (status ${result}):\n${banner}")
  endif()
endif()
