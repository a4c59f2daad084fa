# SPDX-License-Identifier: BSD-3-Clause
# A dependency provider that answers the tests' find_package(GTest) and defers
# a call that sets the version empty, as a normal variable, to the end of the
# tool's project folder: after the values are declared, when no call was
# deferred there yet.
set(BUILD_TESTING ON CACHE BOOL "" FORCE)
set(CMAKE_PROJECT_TOP_LEVEL_INCLUDES
  "${CMAKE_CURRENT_LIST_DIR}/hooks/empty_version_deferred_by_provider.cmake" CACHE STRING "" FORCE)
