# SPDX-License-Identifier: BSD-3-Clause
# A project include that sets the features, as a normal variable, in a call
# that first defers itself again, to the end of the tool's project folder, ten
# times.
set(CMAKE_PROJECT_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/hooks/features_deferred_ten_times.cmake"
  CACHE FILEPATH "" FORCE)
