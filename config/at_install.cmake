# SPDX-License-Identifier: BSD-3-Clause
# The build information as the tool's component is installed: run by
# cmake --install before it installs the tool, its man page and its licence.

include("${CMAKE_CURRENT_LIST_DIR}/build_info.cmake")

# tovrenik_info_check_install(<dir> <top> <tool> <config>)
#
# Stops the install unless the tool <tool> of the configuration <config>
# (empty for a build of one configuration) and the man page were built from
# the build information in <dir> as it stands, and that was judged from the
# cache saved in the top build folder <top>.
function(tovrenik_info_check_install dir top tool config)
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
  set(tool_record "${dir}/made-${tool}.cmake")
  if(NOT config STREQUAL "")
    set(tool_record "${dir}/made-${tool}-${config}.cmake")
  endif()
  file(SHA256 "${header}" header_digest)
  foreach(record IN ITEMS "${tool_record}" "${dir}/made-man-page.cmake")
    set(made FALSE)
    if(EXISTS "${record}")
      include("${record}")
      if(made_from STREQUAL header_digest AND EXISTS "${made_file}")
        file(SHA256 "${made_file}" digest)
        if(digest STREQUAL made_digest)
          set(made TRUE)
        endif()
      endif()
    endif()
    if(NOT made)
      message(FATAL_ERROR "${not_installed}, as it was not built from the "
        "build information configured last: build it, then install.")
    endif()
  endforeach()
endfunction()
