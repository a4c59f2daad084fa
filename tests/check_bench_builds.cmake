# SPDX-License-Identifier: BSD-3-Clause
# Configures and builds bench/ of the tool's sources at SOURCE_DIR in
# BINARY_DIR as bench/startup does: with the system's compiler and the
# benchmark's own Release settings, not those of the build under test, whose
# sanitizers or cross compiler would leave nothing to measure; with its
# generator, GENERATOR, or with MAKE set, Unix Makefiles and that make.
# Passes only if every program that bench/startup measures is built where it
# runs them, and nothing outside the build folder, whose path holds a '>' (which
# would end a generator expression holding it), a comma, a blank, brackets, a
# '$' and an apostrophe. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

if(MAKE AND NOT EXISTS "${MAKE}")
  message("SKIPPED: make is not installed, so a Makefiles build cannot be tried")
  return()
endif()
file(REMOVE_RECURSE "${BINARY_DIR}")
set(odd_name "a>b, [c] $d's")
set(build "${BINARY_DIR}/${odd_name}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}/bench" -B "${build}"
    -G "${GENERATOR}" ${generator_arguments}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the benchmark failed:\n${log}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" --build "${build}" --config Release
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building the benchmark failed:\n${log}")
endif()
# The search sees the build folder's own files, so that finding none beside it
# proves there are none.
files_under("${BINARY_DIR}" written)
set(outside "")
foreach(file IN LISTS written)
  string(FIND "${file}" "${odd_name}/" at)
  if(NOT at EQUAL 0)
    list(APPEND outside "${file}")
  endif()
endforeach()
if(written STREQUAL "" OR NOT outside STREQUAL "")
  message(FATAL_ERROR "building the benchmark in ${build} wrote outside it: [${outside}]")
endif()
files_under("${build}/programs" built)
set(measured iostream_floor one_write spawn_timer tovrenik-info tovrenik-info-static)
if(NOT built STREQUAL measured)
  message(FATAL_ERROR "the benchmark built [${built}] in programs/, not [${measured}]")
endif()
