# SPDX-License-Identifier: BSD-3-Clause
# Configures the project at SOURCE_DIR in BINARY_DIR like the build under test
# (see nested_build.cmake), but with Ninja Multi-Config and the ninja NINJA,
# whatever that build uses. Passes only if installing a configuration never
# built is refused by a message that says the cmake --build --config that
# ends it, naming the configuration in its own letter case, and doing just
# that lets it install, named in any letter case that CMake's --config
# takes; if Debug, never built, is still refused; and if a name of no
# configuration is refused as such. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

if(NOT NINJA)
  message("SKIPPED: ninja, which Ninja Multi-Config needs, is not installed")
  return()
endif()
set(GENERATOR "Ninja Multi-Config")
set(generator_arguments "-DCMAKE_MAKE_PROGRAM=${NINJA}")
configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${log}")
endif()
# The folder as a POSIX shell reads it in a message.
string(REPLACE "'" "'\\''" folder "${BINARY_DIR}")
set(folder "'${folder}'")

# Installs the configuration <config>, and stops the check unless that
# installs the tool, or with further arguments, unless it is refused saying
# each of them.
function(expect_install config)
  set(CONFIG "${config}")
  install_staged("${BINARY_DIR}" "${BINARY_DIR}-staged" result log installed)
  list(FILTER installed INCLUDE REGEX "/bin/tovrenik-info$")
  fold_lines("${log}" folded)
  if(ARGC EQUAL 1 AND (NOT result EQUAL 0 OR NOT installed))
    message(FATAL_ERROR "installing --config ${config} ended with status "
      "${result} and installed [${installed}]:\n${log}")
  endif()
  foreach(said IN LISTS ARGN)
    string(FIND "${folded}" "${said}" at)
    if(result EQUAL 0 OR installed OR at EQUAL -1)
      message(FATAL_ERROR "installing --config ${config} ended with status "
        "${result}, installed [${installed}], and did not say \"${said}\":\n${log}")
    endif()
  endforeach()
endfunction()

expect_install(release "was not built since it was last configured"
  "build it with cmake --build ${folder} --target tovrenik-info --config Release, then install.")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BINARY_DIR}" --target tovrenik-info --config Release
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building Release, as the message said, failed:\n${log}")
endif()
foreach(config IN ITEMS release RELEASE Release)
  expect_install(${config})
endforeach()
expect_install(Debug "cmake --build ${folder} --target tovrenik-info --config Debug, then install.")
expect_install(Relase "has no configuration Relase: its configurations are")
