# SPDX-License-Identifier: BSD-3-Clause
# A project include that sets the version empty, as a normal variable, in a
# call that a call deferred to the end of the tool's project folder defers
# again.
set(CMAKE_PROJECT_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/hooks/empty_version_deferred_twice.cmake"
  CACHE FILEPATH "" FORCE)
