# SPDX-License-Identifier: BSD-3-Clause
set(CMAKE_PROJECT_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/hooks/blank_in_cached_features.cmake"
  CACHE FILEPATH "" FORCE)
