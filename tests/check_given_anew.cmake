# SPDX-License-Identifier: BSD-3-Clause
# Configures the project at SOURCE_DIR in BINARY_DIR like the build under test
# (see nested_build.cmake), then has a failing -C script leave in the cache
# features cut at a line feed, "logging", and gives that very text anew. A
# value given on the command line is judged as given where CMake's own
# evidence tells it from what the cut left: a -D with a type of its own, or
# one after a -C script that set the cut value with a help of its own. Where
# nothing tells the two apart, the refusal says so, and does not advise what
# was just done as if it had not been; giving it again then is taken. The
# first configure gives SETTINGS too, and the tool must then show the
# features EXPECTED. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")
set(failing "${CMAKE_CURRENT_LIST_DIR}/refused/failing_preload.cmake")

# Configures BINARY_DIR again with the arguments given, and stops the check
# unless that succeeds, or with <refused> TRUE, unless it fails saying
# <text>.
function(expect_configure refused text)
  configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log ${ARGN})
  fold_lines("${log}" folded)
  string(FIND "${folded}" "${text}" at)
  if(refused AND (result EQUAL 0 OR at EQUAL -1))
    message(FATAL_ERROR "configuring with [${ARGN}] was not refused saying \"${text}\":\n${log}")
  elseif(NOT refused AND NOT result EQUAL 0)
    message(FATAL_ERROR "configuring with [${ARGN}] was refused:\n${log}")
  endif()
endfunction()

# Stops the check unless the tool built now prints the features EXPECTED.
function(expect_logging)
  build_and_run_tool("${BINARY_DIR}" result banner)
  string(FIND "${banner}" "\nFeatures: ${EXPECTED}\n" at)
  if(NOT result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the tool printed (status ${result}):\n${banner}")
  endif()
endfunction()

configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log ${SETTINGS})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the first, good configure failed:\n${log}")
endif()

# Nothing tells the two apart: the same help and type as the cut left.
configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  "-DTOVRENIK_FEATURES=logging\nchecks" -C "${failing}")
expect_configure(TRUE "If it was given just now, with -DTOVRENIK_FEATURES or in a preset, CMake's cache cannot tell it from what it kept"
  -DTOVRENIK_FEATURES=logging)
expect_configure(FALSE "" -DTOVRENIK_FEATURES=logging)
expect_logging()

# A type of its own.
configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  "-DTOVRENIK_FEATURES=logging\nchecks" -C "${failing}")
expect_configure(FALSE "" -DTOVRENIK_FEATURES:STRING=logging)
expect_logging()

# A -C script's help.
file(WRITE "${BINARY_DIR}-cut.cmake"
  "set(TOVRENIK_FEATURES \"logging\\nchecks\" CACHE STRING \"the features, cut\" FORCE)\n")
configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  -C "${BINARY_DIR}-cut.cmake" -C "${failing}")
expect_configure(FALSE "" -DTOVRENIK_FEATURES=logging)
expect_logging()
