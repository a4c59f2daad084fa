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
# The texts below are walked match by match, never split as CMake lists,
# where a lone '[' or ']' in a path would hide the separators after it.
# Cuts the text in the variable <text_var> after the first <match> in it.
function(cut_after text_var match)
  string(FIND "${${text_var}}" "${match}" at)
  string(LENGTH "${match}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${${text_var}}" ${at} -1 text)
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# The folders of the CMake packages that configuring found, as CMake marked
# them in the cache, spelt as CMake spells the files it reads from them:
# their files are the packages', wherever they lie, even in a prefix inside
# the tool's checkout.
file(READ "${BINARY_DIR}/CMakeCache.txt" rest)
set(package_dirs "\n")
while(rest MATCHES "\n[A-Za-z0-9_]+_DIR:(PATH|STRING|UNINITIALIZED)=([^\n]+)")
  set(dir "${CMAKE_MATCH_2}")
  cut_after(rest "${CMAKE_MATCH_0}")
  if(IS_ABSOLUTE "${dir}")
    get_filename_component(dir "${dir}" ABSOLUTE)
    string(APPEND package_dirs "${dir}/\n")
  endif()
endwhile()

# CMake names a file inside the top project's sources relative to them, and
# puts a long variable name on a line of its own.
set(rest "${log}")
set(seen 0)
set(ours "")
while(rest MATCHES "CMake Warning \\(dev\\) at ([^\n]*):[0-9]+ \\([^\n]*\n  uninitialized variable[ \n]+'[^']*'")
  set(warning "${CMAKE_MATCH_0}")
  set(file "${CMAKE_MATCH_1}")
  cut_after(rest "${warning}")
  math(EXPR seen "${seen} + 1")
  get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${SOURCE_DIR}")
  string(FIND "${file}" "${TOOL_DIR}/" in_tool)
  set(in_package FALSE)
  set(dirs "${package_dirs}")
  while(dirs MATCHES "\n([^\n]+)\n")
    string(FIND "${file}" "${CMAKE_MATCH_1}" at)
    if(at EQUAL 0)
      set(in_package TRUE)
    endif()
    cut_after(dirs "\n${CMAKE_MATCH_1}")
  endwhile()
  if(in_tool EQUAL 0 AND NOT in_package)
    string(APPEND ours "${warning}\n")
  endif()
endwhile()
# CMake's own modules read variables that nothing set, so a check that saw
# none of their warnings could not have seen the tool's.
if(seen EQUAL 0)
  message(FATAL_ERROR "configuring printed no warning of a variable read "
    "uninitialized, not even for CMake's own modules, so this check cannot "
    "see one:\n${log}")
endif()
if(NOT ours STREQUAL "")
  message(FATAL_ERROR "configuring read variables uninitialized:\n${ours}")
endif()
