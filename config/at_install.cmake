# SPDX-License-Identifier: BSD-3-Clause
# The build information as the tool's component is installed: run by
# cmake --install before it installs the tool, its man page and its licence.

include("${CMAKE_CURRENT_LIST_DIR}/build_info.cmake")

# Sets <out> to TRUE if the record <record> names as its first file <file>,
# or with <file> empty, any, and that file is there as it was made, from the
# header whose digest is <header_digest>; <top> is the top build folder.
function(_tovrenik_info_made_as_recorded record top file header_digest out)
  set(${out} FALSE PARENT_SCOPE)
  _tovrenik_info_read_record("${record}" "${top}" files digests from)
  if(files STREQUAL "")
    return()
  endif()
  list(GET files 0 first)
  if(NOT file STREQUAL "")
    cmake_path(NORMAL_PATH file)
  endif()
  if(NOT from STREQUAL header_digest OR NOT (file STREQUAL "" OR first STREQUAL file))
    return()
  endif()
  list(GET digests 0 digest)
  if(EXISTS "${first}")
    file(SHA256 "${first}" first_digest)
    if(first_digest STREQUAL digest)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# tovrenik_info_check_install(<dir> <top> <tool_file> <tool> <installed_tool> <installed_page>)
#
# Stops the install unless the tool that install copies, <tool_file>, of the
# target <tool>, and the man page were built from the build information in
# <dir> as it stands, and that was judged from the cache saved in the top
# build folder <top>. Then removes the tool and the man page installed
# before, at <installed_tool> and <installed_page> (under the install
# prefix, unless absolute), where they hold other bytes than those built:
# CMake's install keeps a file whose time matches the one it would copy to
# the second, whatever it holds.
function(tovrenik_info_check_install dir top tool_file tool installed_tool installed_page)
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

  # The records of the tool, one for each configuration that a build of
  # several has built, named after it (made-<tool>@<configuration>.cmake);
  # and the configurations built from the build information as it stands.
  set(pattern "${dir}")
  foreach(special IN ITEMS "[" "*" "?")
    string(REPLACE "${special}" "[${special}]" pattern "${pattern}")
  endforeach()
  file(GLOB records "${pattern}/made-${tool}.cmake" "${pattern}/made-${tool}@*.cmake")
  set(made FALSE)
  set(built "")
  foreach(record IN LISTS records)
    _tovrenik_info_made_as_recorded("${record}" "${top}" "${tool_file}" "${header_digest}" this)
    _tovrenik_info_made_as_recorded("${record}" "${top}" "" "${header_digest}" current)
    if(this)
      set(made TRUE)
    endif()
    if(current AND record MATCHES "/made-${tool}@([^/]*)[.]cmake$")
      list(APPEND built "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT made AND NOT records MATCHES "/made-${tool}@[^/]*[.]cmake")
    message(FATAL_ERROR "${not_installed}, as it was not built from the "
      "build information configured last: build it (cmake --build "
      "\"${top}\"), then install.")
  elseif(NOT made)
    set(advice "cmake --install \"${top}\" --config <configuration>, one of those that were")
    if(built)
      list(GET built 0 one)
      list(JOIN built ", " built)
      set(advice "cmake --install \"${top}\" --config ${one}")
    else()
      set(built "none")
    endif()
    message(FATAL_ERROR "${not_installed}, as its configuration "
      "${CMAKE_INSTALL_CONFIG_NAME} was not built from the build information "
      "configured last (built from it: ${built}). Build it with cmake --build "
      "\"${top}\" --config ${CMAKE_INSTALL_CONFIG_NAME}, or install one that "
      "was, with ${advice}.")
  endif()

  foreach(installed IN ITEMS "${installed_tool}|${tool_file}" "${installed_page}|${dir}/tovrenik-info.1")
    string(REGEX REPLACE "[|][^|]*$" "" destination "${installed}")
    string(REGEX REPLACE "^.*[|]" "" built_file "${installed}")
    if(NOT IS_ABSOLUTE "${destination}")
      set(destination "${CMAKE_INSTALL_PREFIX}/${destination}")
    endif()
    set(destination "$ENV{DESTDIR}${destination}")
    if(EXISTS "${destination}" AND NOT IS_DIRECTORY "${destination}")
      file(SHA256 "${destination}" installed_digest)
      file(SHA256 "${built_file}" built_digest)
      if(NOT installed_digest STREQUAL built_digest)
        file(REMOVE "${destination}")
      endif()
    endif()
  endforeach()
endfunction()
