# SPDX-License-Identifier: BSD-3-Clause
# CMake's own checks in project(), which try compiling in the build folder,
# read a '${', a ';' or a '"' in that folder's path as CMake code, and some of
# them write outside it then. Included before project() in a build that is
# not part of a larger one, this stops the configure first.
if(CMAKE_BINARY_DIR MATCHES "[;\"]|[$][{]")
  message(FATAL_ERROR "tovrenik-info cannot be built in \"${CMAKE_BINARY_DIR}\": "
    "CMake's own checks read a '\${', a ';' or a '\"' in a build folder's path "
    "as CMake code, and would write outside the folder. Choose a build folder "
    "whose path holds none of them.")
endif()
