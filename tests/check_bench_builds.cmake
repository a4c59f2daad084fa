# SPDX-License-Identifier: BSD-3-Clause
# Configures and builds bench/ of the tool's sources at SOURCE_DIR in
# BINARY_DIR as bench/startup does: with the system's compiler and the
# benchmark's own Release settings, not those of the build under test, whose
# sanitizers or cross compiler would leave nothing to measure; with its
# generator, GENERATOR, or with MAKE set, Unix Makefiles and that make.
# Passes only if every program that bench/startup measures is built where it
# runs them. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

if(MAKE AND NOT EXISTS "${MAKE}")
  message("SKIPPED: make is not installed, so a Makefiles build cannot be tried")
  return()
endif()
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/bench" -B "${BINARY_DIR}"
    -G "${GENERATOR}" ${generator_arguments}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the benchmark failed:\n${log}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" --build "${BINARY_DIR}" --config Release
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the benchmark failed:\n${log}")
endif()
files_under("${BINARY_DIR}/programs" built)
set(measured iostream_floor one_write spawn_timer tovrenik-info tovrenik-info-static)
if(NOT built STREQUAL measured)
  message(FATAL_ERROR "the benchmark built [${built}] in programs/, not [${measured}]")
endif()
