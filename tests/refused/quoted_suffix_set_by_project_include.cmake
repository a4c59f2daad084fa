# SPDX-License-Identifier: BSD-3-Clause
set(CMAKE_PROJECT_INCLUDE_BEFORE "${CMAKE_CURRENT_LIST_DIR}/hooks/quoted_cached_suffix.cmake"
  CACHE FILEPATH "" FORCE)
