# SPDX-License-Identifier: BSD-3-Clause
# The build information as the tool's component is installed: run by
# cmake --install before it installs the tool, its man page and its licence.

include("${CMAKE_CURRENT_LIST_DIR}/build_info.cmake")

# Sets <out> to TRUE if the record <record> names as its first file <file>,
# and that file and every other it names are there as they were made, from
# the header whose digest is <header_digest>; <top> is the top build folder.
function(_tovrenik_info_made_as_recorded record top file header_digest out)
  set(${out} FALSE PARENT_SCOPE)
  cmake_path(NORMAL_PATH file)
  _tovrenik_info_read_record("${record}" "${top}" files digests from)
  list(GET files 0 first)
  if(NOT from STREQUAL header_digest OR NOT first STREQUAL file)
    return()
  endif()
  list(GET digests 0 digest)
  if(EXISTS "${file}")
    file(SHA256 "${file}" file_digest)
    if(file_digest STREQUAL digest)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# tovrenik_info_check_install(<dir> <top> <tool_file>)
#
# Stops the install unless the tool that install copies, <tool_file>, and
# the man page were built from the build information in <dir> as it stands,
# and that was judged from the cache saved in the top build folder <top>.
function(tovrenik_info_check_install dir top tool_file)
  set(not_installed "tovrenik-info is not installed from this build folder")
  set(header "${dir}/build_info.hpp")
  _tovrenik_info_refused_by_header("${header}" refused)
  if(refused)
    list(JOIN refused " was refused, " refused)
    message(FATAL_ERROR "${not_installed}, as its build information was "
      "refused: ${refused} was refused. Configure it again to see why and "
      "what to correct.")
  endif()
  _tovrenik_info_header_cache_digest("${header}" judged)
  _tovrenik_info_saved_cache_digest("${top}" saved)
  if(NOT saved STREQUAL judged)
    message(FATAL_ERROR "${not_installed}, as its CMake cache holds other "
      "values than its build information was judged from: its last configure "
      "stopped before it ended. Configure it again, build it, then install.")
  endif()
  file(SHA256 "${header}" header_digest)
  _tovrenik_info_made_as_recorded("${dir}/made-man-page.cmake" "${top}"
    "${dir}/tovrenik-info.1" "${header_digest}" made)
  if(NOT made)
    message(FATAL_ERROR "${not_installed}, as its man page was not made from "
      "the build information configured last: configure it again, then install.")
  endif()
  set(pattern "${dir}")
  foreach(special IN ITEMS "[" "*" "?")
    string(REPLACE "${special}" "[${special}]" pattern "${pattern}")
  endforeach()
  file(GLOB records "${pattern}/made-*.cmake")
  set(made FALSE)
  foreach(record IN LISTS records)
    _tovrenik_info_made_as_recorded("${record}" "${top}" "${tool_file}" "${header_digest}" made)
    if(made)
      break()
    endif()
  endforeach()
  if(NOT made)
    message(FATAL_ERROR "${not_installed}, as it was not built from the "
      "build information configured last: build it, then install.")
  endif()
endfunction()
