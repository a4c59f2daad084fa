# SPDX-License-Identifier: BSD-3-Clause
# In BINARY_DIR, configures and builds the project at SOURCE_DIR like the build
# under test (see nested_build.cmake), then configures it with the bad values
# that PRELOAD gives, and the -D in GIVEN, stopping it in the tool's
# project() with STOP_IN_PROJECT. Passes only if every variable that the
# list CORRECTIONS (VARIABLE=value each) names is refused, if configuring and
# building there again are refused too, naming each of them with the reason
# it was first refused for, blaming no code, and, when SHOWN is given,
# showing the refused value as SHOWN. With LATE, the stop comes before the
# tool judges the bad values, and the first configure after names them.
# Each correction in turn, a -D or with CORRECT_BY_PRELOAD a -C script's
# set() without FORCE after -U, must leave the others refused; after the
# last, the tool built there, run under EMULATOR if any, must print
# EXPECTED_LINE as one of its lines. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the first, good configure failed:\n${log}")
endif()
build_and_run_tool("${BINARY_DIR}" result banner)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the first, good build's tool failed (status ${result})")
endif()

# Stops the check unless the last command, <what>, failed with <text> in its
# log, its lines folded.
function(expect_refused what text)
  fold_lines("${log}" folded)
  string(FIND "${folded}" "${text}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "${what} did not refuse with \"${text}\":\n${folded}")
  endif()
endfunction()

set(variables "")
foreach(correction IN LISTS CORRECTIONS)
  string(REGEX REPLACE "=.*" "" variable "${correction}")
  list(APPEND variables "${variable}")
endforeach()

set(stop "")
if(STOP_IN_PROJECT)
  set(stop "-DCMAKE_PROJECT_tovrenik_info_INCLUDE=${CMAKE_CURRENT_LIST_DIR}/fixtures/stop_in_project.cmake")
endif()
configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  -C "${PRELOAD}" ${GIVEN} ${stop})
if(LATE)
  if(result EQUAL 0)
    message(FATAL_ERROR "the stopped configure succeeded:\n${log}")
  endif()
  configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log)
endif()
foreach(variable IN LISTS variables)
  expect_refused("the bad configure" "${variable} ")
  # CMAKE_MATCH_0 keeps the backslash of a "\;", which the result of
  # string(REGEX MATCH) loses in CMake 4.3 (not in 3.31).
  set(reason "")
  if(log MATCHES "\n  ${variable} (holds|has|is) [^\n]*")
    set(reason "${CMAKE_MATCH_0}")
  endif()
  # Without its reason, "refused for the same reason" would check only that
  # the variable is named.
  if(reason STREQUAL "")
    message(FATAL_ERROR "the bad configure gave no reason for ${variable} "
      "that the check can find:\n${log}")
  endif()
  fold_lines("${reason}" reason_of_${variable})
endforeach()

configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log)
foreach(variable IN LISTS variables)
  expect_refused("configuring again" "${variable} holds the placeholder of a refusal")
  expect_refused("configuring again" "${reason_of_${variable}}")
endforeach()
# No code set the bad values: code that built on them, as an including build
# appending to a list does, is not blamed for what the placeholder holds.
fold_lines("${log}" folded)
if(folded MATCHES "is set as a normal variable by code")
  message(FATAL_ERROR "configuring again blamed code for a refused value:\n${log}")
endif()
if(NOT SHOWN STREQUAL "")
  fold_lines("Its value: \"${SHOWN}\"" shown)
  expect_refused("configuring again" "${shown}")
endif()
build_like_outer_build("${BINARY_DIR}" result log)
foreach(variable IN LISTS variables)
  expect_refused("building again" "${variable} holds the placeholder of a refusal")
endforeach()

while(variables)
  list(POP_FRONT CORRECTIONS correction)
  list(POP_FRONT variables corrected)
  if(CORRECT_BY_PRELOAD)
    string(REGEX REPLACE "^[^=]*=" "" value "${correction}")
    file(WRITE "${BINARY_DIR}-correction.cmake"
      "set(${corrected} [==[${value}]==] CACHE STRING \"\")\n")
    configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
      "-U${corrected}" -C "${BINARY_DIR}-correction.cmake")
  else()
    configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log "-D${correction}")
  endif()
  foreach(variable IN LISTS variables)
    expect_refused("configuring with only ${corrected} corrected"
      "${variable} holds the placeholder of a refusal")
  endforeach()
endwhile()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the corrected ${correction} was refused:\n${log}")
endif()
build_and_run_tool("${BINARY_DIR}" result banner)
string(FIND "\n${banner}" "\n${EXPECTED_LINE}\n" at)
if(NOT result EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "with ${correction} the tool printed (status ${result}):\n${banner}")
endif()
