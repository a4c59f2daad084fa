# SPDX-License-Identifier: BSD-3-Clause
set(CMAKE_PROJECT_TOP_LEVEL_INCLUDES "${CMAKE_CURRENT_LIST_DIR}/hooks/tab_in_backends.cmake"
  CACHE STRING "" FORCE)
