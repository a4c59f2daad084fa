# SPDX-License-Identifier: BSD-3-Clause
# Features given empty, as a PATH, and a project include that sets them as a
# normal variable with an empty entry of its own.
set(TOVRENIK_FEATURES "" CACHE PATH "" FORCE)
set(CMAKE_PROJECT_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/hooks/empty_entry_in_features.cmake"
  CACHE FILEPATH "" FORCE)
