# SPDX-License-Identifier: BSD-3-Clause
# A dependency provider that, asked for GoogleTest, sets the features in the
# cache, and then finds GoogleTest as it would be found without it.
macro(tovrenik_info_test_late_provider method package)
  if("${package}" STREQUAL "GTest" AND NOT tovrenik_info_test_late_provided)
    set(tovrenik_info_test_late_provided TRUE)
    set(TOVRENIK_FEATURES "late" CACHE STRING "" FORCE)
    find_package(GTest ${ARGN} BYPASS_PROVIDER)
  endif()
endmacro()
cmake_language(SET_DEPENDENCY_PROVIDER tovrenik_info_test_late_provider
  SUPPORTED_METHODS FIND_PACKAGE)
