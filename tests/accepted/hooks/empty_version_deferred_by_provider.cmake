# SPDX-License-Identifier: BSD-3-Clause
# A dependency provider that, asked for GoogleTest, defers a call that sets
# the version empty to the end of the top folder, the tool's project folder
# here, and then finds GoogleTest as it would be found without it.
macro(tovrenik_info_test_deferring_provider method package)
  if("${package}" STREQUAL "GTest" AND NOT tovrenik_info_test_deferring_provided)
    set(tovrenik_info_test_deferring_provided TRUE)
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL set TOVRENIK_VERSION "")
    find_package(GTest ${ARGN} BYPASS_PROVIDER)
  endif()
endmacro()
cmake_language(SET_DEPENDENCY_PROVIDER tovrenik_info_test_deferring_provider
  SUPPORTED_METHODS FIND_PACKAGE)
