# SPDX-License-Identifier: BSD-3-Clause
# Configures and builds bench/ of the tool's sources at SOURCE_DIR in
# BINARY_DIR like the build under test (see nested_build.cmake), with MAKE
# set by Unix Makefiles and that make. Passes only if every program that
# bench/startup measures is built where it runs them. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

if(MAKE AND NOT EXISTS "${MAKE}")
  message("SKIPPED: make is not installed, so a Makefiles build cannot be tried")
  return()
endif()
configure_like_outer_build("${SOURCE_DIR}/bench" "${BINARY_DIR}" result log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the benchmark failed:\n${log}")
endif()
build_like_outer_build("${BINARY_DIR}" result log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the benchmark failed:\n${log}")
endif()
files_under("${BINARY_DIR}/programs" built)
set(measured iostream_floor one_write spawn_timer tovrenik-info tovrenik-info-static)
if(NOT built STREQUAL measured)
  message(FATAL_ERROR "the benchmark built [${built}] in programs/, not [${measured}]")
endif()
