# SPDX-License-Identifier: BSD-3-Clause
# project() sets a version with a line feed in the cache, then stops (the
# test makes it stop there), so the cache keeps 1.4.3 alone.
set(CMAKE_PROJECT_INCLUDE_BEFORE "${CMAKE_CURRENT_LIST_DIR}/hooks/line_feed_in_cached_version.cmake"
  CACHE FILEPATH "" FORCE)
