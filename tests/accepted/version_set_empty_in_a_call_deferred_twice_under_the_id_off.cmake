# SPDX-License-Identifier: BSD-3-Clause
# A project include that sets the version empty, as a normal variable, in a
# call that a call deferred to the end of the tool's project folder defers
# again under the ID "off", which CMake reads as false where it is a condition.
set(CMAKE_PROJECT_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/hooks/empty_version_deferred_twice_under_the_id_off.cmake"
  CACHE FILEPATH "" FORCE)
