# SPDX-License-Identifier: BSD-3-Clause
# Configures the project at SOURCE_DIR in BINARY_DIR like the build under
# test (see nested_build.cmake), with --warn-uninitialized and the -D given
# in SETTINGS, and passes only if that succeeds and CMake warns of no
# variable read uninitialized in a file of the tool's sources at TOOL_DIR.
# Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  --warn-uninitialized ${SETTINGS})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${log}")
endif()
# CMake names a file of the sources it configures relative to them.
string(REGEX MATCHALL "CMake Warning \\(dev\\) at [^\n]*\n  uninitialized variable '[^']*'"
  warnings "${log}")
set(ours "")
foreach(warning IN LISTS warnings)
  string(REGEX REPLACE "^CMake Warning \\(dev\\) at " "" where "${warning}")
  string(FIND "${where}" "${TOOL_DIR}/" at)
  if(NOT IS_ABSOLUTE "${where}" OR at EQUAL 0)
    string(APPEND ours "${warning}\n")
  endif()
endforeach()
if(NOT ours STREQUAL "")
  message(FATAL_ERROR "configuring read variables uninitialized:\n${ours}")
endif()
