# SPDX-License-Identifier: BSD-3-Clause
# A toolchain file, as a package manager may write one, that also sets build
# information: the build's own toolchain first, then features with a tab.
if(TOVRENIK_INFO_TEST_TOOLCHAIN)
  include("${TOVRENIK_INFO_TEST_TOOLCHAIN}")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOVRENIK_INFO_TEST_TOOLCHAIN)
set(TOVRENIK_FEATURES "logging;che\tcks")
