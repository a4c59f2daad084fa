# SPDX-License-Identifier: BSD-3-Clause
# Configures the project at SOURCE_DIR in BINARY_DIR like the build under test
# (see nested_build.cmake), with the cache preloaded from PRELOAD, and passes
# only if configuring succeeds; with EXPECTED_LINE, only if the tool built
# there, run under EMULATOR if any, then prints it as one of its lines. Run
# with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  -C "${PRELOAD}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${log}")
endif()
if(DEFINED EXPECTED_LINE)
  build_and_run_tool("${BINARY_DIR}" result banner --target tovrenik-info)
  string(FIND "\n${banner}" "\n${EXPECTED_LINE}\n" at)
  if(NOT result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the tool printed (status ${result}):\n${banner}")
  endif()
endif()
