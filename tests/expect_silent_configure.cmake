# SPDX-License-Identifier: BSD-3-Clause
# Configures the project at SOURCE_DIR in BINARY_DIR like the build under
# test (see nested_build.cmake), with --warn-uninitialized and the -D given
# in SETTINGS, and passes only if that succeeds and CMake warns of no
# variable read uninitialized in a file of the tool's sources at TOOL_DIR
# (a CMake package found there, such as a GoogleTest built into build/, is
# not the tool's).
# Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

# CMake checks only the files inside the top project's source and build
# folders unless told to check all: a build that includes the tool from
# elsewhere would check none of the tool's.
configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  --warn-uninitialized --check-system-vars ${SETTINGS})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${log}")
endif()
# The folders of the CMake packages that configuring found, as CMake marked
# them in the cache: their files are the packages', wherever they lie, even
# in a prefix inside the tool's checkout.
file(STRINGS "${BINARY_DIR}/CMakeCache.txt" found REGEX "^[A-Za-z0-9_]+_DIR:(PATH|STRING|UNINITIALIZED)=.")
list(TRANSFORM found REPLACE "^[^=]*=" "")
# CMake names a file of the sources it configures relative to them.
string(REGEX MATCHALL "CMake Warning \\(dev\\) at [^\n]*\n  uninitialized variable '[^']*'"
  warnings "${log}")
set(ours "")
foreach(warning IN LISTS warnings)
  string(REGEX REPLACE "^CMake Warning \\(dev\\) at ([^\n]*):[0-9]+ \\(.*" "\\1" file "${warning}")
  get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${SOURCE_DIR}")
  set(in_package FALSE)
  foreach(package_dir IN LISTS found)
    string(FIND "${file}" "${package_dir}/" at)
    if(at EQUAL 0)
      set(in_package TRUE)
    endif()
  endforeach()
  string(FIND "${file}" "${TOOL_DIR}/" at)
  if(at EQUAL 0 AND NOT in_package)
    string(APPEND ours "${warning}\n")
  endif()
endforeach()
if(NOT ours STREQUAL "")
  message(FATAL_ERROR "configuring read variables uninitialized:\n${ours}")
endif()
