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

# Sets <out> to <text> in single quotes, as a POSIX shell reads it.
function(_tovrenik_info_shell_quoted text out)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${out} "'${text}'" PARENT_SCOPE)
endfunction()

# Removes the file installed before at <destination> (under the install
# prefix, unless absolute, and DESTDIR) where it holds other bytes than
# <built>, or cannot be read to tell: CMake's install keeps a file whose time
# matches the one it would copy, to the second, whatever it holds. Stops the
# install where it cannot be removed.
function(_tovrenik_info_replace_installed destination built)
  if(NOT IS_ABSOLUTE "${destination}")
    set(destination "${CMAKE_INSTALL_PREFIX}/${destination}")
  endif()
  set(destination "$ENV{DESTDIR}${destination}")
  # Its folder lists it also where it cannot be read.
  _tovrenik_info_glob_literal("${destination}" pattern)
  file(GLOB there LIST_DIRECTORIES false "${pattern}")
  if(NOT there)
    return()
  endif()
  if(EXISTS "${destination}")
    file(SHA256 "${destination}" installed_digest)
    file(SHA256 "${built}" built_digest)
    if(installed_digest STREQUAL built_digest)
      return()
    endif()
  endif()
  file(REMOVE "${destination}")
  file(GLOB there LIST_DIRECTORIES false "${pattern}")
  if(there)
    message(FATAL_ERROR "tovrenik-info is not installed, as ${destination}, "
      "installed before, holds other bytes than the one built and cannot be "
      "removed: remove it, then install.")
  endif()
endfunction()

# tovrenik_info_check_install(<dir> <top> <configurations> <installed_page>)
#
# Stops the install unless the build information in <dir>, as it stands, was
# judged from the cache saved in the top build folder <top>, and the man
# page was made from it; and, for a build of several configurations, the
# list <configurations>, unless the one installed is among them. Then
# replaces the man page installed before at <installed_page>, where it holds
# other bytes.
function(tovrenik_info_check_install dir top configurations installed_page)
  set(not_installed "tovrenik-info is not installed from this build folder")
  _tovrenik_info_shell_quoted("${top}" shown_top)
  if(NOT configurations STREQUAL "")
    string(TOLOWER "${configurations}" lower)
    string(TOLOWER "${CMAKE_INSTALL_CONFIG_NAME}" wanted)
    if(NOT wanted IN_LIST lower)
      list(JOIN configurations ", " configurations)
      message(FATAL_ERROR "${not_installed}, as it has no configuration "
        "${CMAKE_INSTALL_CONFIG_NAME}: its configurations are "
        "${configurations}. Name one with cmake --install ${shown_top} "
        "--config <configuration>.")
    endif()
  endif()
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
  _tovrenik_info_replace_installed("${installed_page}" "${dir}/tovrenik-info.1")
endfunction()

# tovrenik_info_check_install_tool(<dir> <top> <tool> <tool_file> <config> <installed_tool>)
#
# Stops the install unless the tool that install copies, <tool_file>, of the
# target <tool>, was built from the build information in <dir> as it
# stands; <config> names the configuration installed, for a build of
# several, or is empty. Then replaces the tool installed before at
# <installed_tool>, where it holds other bytes.
function(tovrenik_info_check_install_tool dir top tool tool_file config installed_tool)
  set(not_installed "tovrenik-info is not installed from this build folder")
  _tovrenik_info_shell_quoted("${top}" shown_top)
  file(SHA256 "${dir}/build_info.hpp" header_digest)
  # The records of the tool, one for each configuration that a build of
  # several has built, named after it (made-<tool>@<configuration>.cmake);
  # and the configurations built from the build information as it stands.
  _tovrenik_info_glob_literal("${dir}" pattern)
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
  if(NOT made AND config STREQUAL "")
    message(FATAL_ERROR "${not_installed}, as it was not built from the "
      "build information configured last: build it (cmake --build "
      "${shown_top}), then install.")
  elseif(NOT made)
    set(advice "")
    if(built)
      list(GET built 0 one)
      set(advice ", or install one that was, giving --config ${one} to cmake --install")
      list(JOIN built ", " built)
    else()
      set(built "none")
    endif()
    message(FATAL_ERROR "${not_installed}, as its configuration ${config} "
      "was not built from the build information configured last (built from "
      "it: ${built}). Build it with cmake --build ${shown_top} --config "
      "${config}, then install${advice}.")
  endif()
  _tovrenik_info_replace_installed("${installed_tool}" "${tool_file}")
endfunction()
