# SPDX-License-Identifier: BSD-3-Clause
# Configures and builds the project at SOURCE_DIR in BINARY_DIR like the build
# under test (see nested_build.cmake), into a folder for programs outside it
# with the features "old", then into its own with "new", and then names the
# outside folder again, where the tool of the old features is still there.
# Passes only if installing then fails, or installs a tool that prints the
# new features. Run with cmake -P; EMULATOR runs a tool that was cross-built.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

set(outside "${BINARY_DIR}-programs")
file(REMOVE_RECURSE "${outside}")
configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  "-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${outside}" -DTOVRENIK_FEATURES=old)
foreach(step IN ITEMS "-DTOVRENIK_FEATURES=old" "-UCMAKE_RUNTIME_OUTPUT_DIRECTORY;-DTOVRENIK_FEATURES=new")
  configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log ${step})
  if(result EQUAL 0)
    build_like_outer_build("${BINARY_DIR}" result log)
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring or building with ${step} failed:\n${log}")
  endif()
endforeach()
# A multi-config generator puts it in a folder of the configuration's name.
files_named("${outside}" "tovrenik-info" left)
if(NOT left)
  message(FATAL_ERROR "the tool of the old features is not left in ${outside}")
endif()
configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  "-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${outside}")
install_staged("${BINARY_DIR}" "${BINARY_DIR}-staged" result log installed)
list(FILTER installed INCLUDE REGEX "/bin/tovrenik-info$")
if(result EQUAL 0 OR installed)
  execute_process(COMMAND ${EMULATOR} "${BINARY_DIR}-staged/${installed}"
    RESULT_VARIABLE tool_result OUTPUT_VARIABLE banner)
  if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: new\n")
    message(FATAL_ERROR "installing ended with status ${result}, and the tool "
      "installed printed (status ${tool_result}):\n${banner}\n${log}")
  endif()
endif()
