# SPDX-License-Identifier: BSD-3-Clause
# A dependency provider that answers the tests' find_package(GTest), after the
# tool's project folder is done, and sets a feature in the cache there; the
# tests, on, write build information of their own after it.
set(BUILD_TESTING ON CACHE BOOL "" FORCE)
set(CMAKE_PROJECT_TOP_LEVEL_INCLUDES
  "${CMAKE_CURRENT_LIST_DIR}/hooks/late_features_provider.cmake" CACHE STRING "" FORCE)
