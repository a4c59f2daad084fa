# SPDX-License-Identifier: BSD-3-Clause
# The build information as a tool built from it is linked: run with cmake -P
# by the build, before and after it links a tool. The build links a tool
# again whenever the CMake cache is saved, a configure that stops or is
# stopped included, so that what it holds is looked at, even by a build that
# does not configure again first (Make's <target>/fast).
#
#   -D STEP=check -D HEADER=<header> -D TOP=<top build folder>
#       Stops the build unless the cache saved in <top> holds the entries
#       that the header was judged from.
#   -D STEP=record -D HEADER=<header> -D TOP=<top build folder>
#   -D FILES=<tool>;<objects> -D RECORD=<record>
#       Records that the tool and its objects were made from <header>,
#       removing those that this record named before, where the build put
#       them elsewhere then.

include("${CMAKE_CURRENT_LIST_DIR}/build_info.cmake")

if(STEP STREQUAL "check")
  _tovrenik_info_header_cache_digest("${HEADER}" judged)
  _tovrenik_info_saved_cache_digest("${TOP}" saved)
  if(NOT saved STREQUAL judged)
    message(FATAL_ERROR "tovrenik-info is not linked, as the CMake cache of "
      "this build folder holds other values than its build information was "
      "judged from: its last configure stopped before it ended. Configure it "
      "again, then build.")
  endif()
elseif(STEP STREQUAL "record")
  _tovrenik_info_remove_recorded("${RECORD}" "${TOP}" "${FILES}")
  _tovrenik_info_record_made("${RECORD}" "${TOP}" "${HEADER}" ${FILES})
endif()
