# SPDX-License-Identifier: BSD-3-Clause
# The build's own toolchain file, if any, wrapped in one that sets the
# features as a normal variable.
set(TOVRENIK_INFO_TEST_TOOLCHAIN "${CMAKE_TOOLCHAIN_FILE}" CACHE FILEPATH "")
set(CMAKE_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/hooks/tab_in_features.toolchain.cmake"
  CACHE FILEPATH "" FORCE)
