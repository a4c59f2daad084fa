# SPDX-License-Identifier: BSD-3-Clause
# Configures the project at SOURCE_DIR in BINARY_DIR like the build under
# test (see nested_build.cmake), with a project include that FORCEs the
# features into the cache from an entry of its own. Passes only if features
# holding a tab are refused, saying to correct the code that sets them, and
# if, corrected there as the message says, they are taken at the next
# configure, which gives no -U, and the tool prints them. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  "-DCMAKE_PROJECT_INCLUDE=${CMAKE_CURRENT_LIST_DIR}/fixtures/features_forced_from_cache.cmake"
  "-DTOVRENIK_INFO_TEST_FEATURES=logging\tchecks")
fold_lines("${log}" folded)
if(result EQUAL 0 OR NOT folded MATCHES "TOVRENIK_FEATURES holds a tab"
    OR NOT folded MATCHES "a project include[^.]*[,:] correct it there")
  message(FATAL_ERROR "features with a tab, forced by a project include, were "
    "not refused, saying to correct that code:\n${log}")
endif()
configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  -DTOVRENIK_INFO_TEST_FEATURES=logging)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the features corrected where they are forced were refused:\n${log}")
endif()
build_and_run_tool("${BINARY_DIR}" result banner)
if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: logging\n")
  message(FATAL_ERROR "with the features corrected, the tool printed (status ${result}):\n${banner}")
endif()
