# SPDX-License-Identifier: BSD-3-Clause
# Configures the project at SOURCE_DIR in BINARY_DIR like the build under test
# (see nested_build.cmake), with the prefix /prefix and, where DOCDIR is not
# empty, CMAKE_INSTALL_DOCDIR set to it; builds the tool and installs its
# component into a staging folder. Passes only if the one LICENSE installed
# is the tool's, at EXPECTED under the prefix. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

set(docdir_argument --no-warn-unused-cli)
if(NOT DOCDIR STREQUAL "")
  set(docdir_argument "-DCMAKE_INSTALL_DOCDIR=${DOCDIR}")
endif()
configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  -DCMAKE_INSTALL_PREFIX=/prefix ${docdir_argument})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${log}")
endif()
build_like_outer_build("${BINARY_DIR}" result log --target tovrenik-info)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building failed:\n${log}")
endif()
install_staged("${BINARY_DIR}" "${BINARY_DIR}-staged" result log installed
  --component tovrenik_info)
list(FILTER installed INCLUDE REGEX "(^|/)LICENSE$")
if(NOT result EQUAL 0 OR NOT installed STREQUAL "prefix/${EXPECTED}")
  message(FATAL_ERROR "installing ended with status ${result} and put the "
    "licence at [${installed}], not prefix/${EXPECTED}:\n${log}")
endif()
file(READ "${BINARY_DIR}-staged/${installed}" installed_licence)
file(READ "${CMAKE_CURRENT_LIST_DIR}/../LICENSE" licence)
if(NOT installed_licence STREQUAL licence)
  message(FATAL_ERROR "the licence installed is not the tool's")
endif()
