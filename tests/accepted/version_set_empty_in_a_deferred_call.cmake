# SPDX-License-Identifier: BSD-3-Clause
# A project include that sets the version empty, as a normal variable, in a
# call it defers to the end of the tool's project folder.
set(CMAKE_PROJECT_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/hooks/empty_version_deferred.cmake"
  CACHE FILEPATH "" FORCE)
