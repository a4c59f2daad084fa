# SPDX-License-Identifier: BSD-3-Clause
# CMake's own checks in project() read a '${', a ';' or a '"' in the build
# folder's path as code, and some write outside it then. Included before
# project() where the tool is built on its own, this stops the configure.
if(CMAKE_BINARY_DIR MATCHES "[;\"]|[$][{]")
  message(FATAL_ERROR "tovrenik-info cannot be built in \"${CMAKE_BINARY_DIR}\": "
    "CMake's own checks read a '\${', a ';' or a '\"' in a build folder's path "
    "as CMake code, and would write outside the folder. Choose a build folder "
    "whose path holds none of them.")
endif()
