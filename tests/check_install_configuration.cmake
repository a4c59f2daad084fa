# SPDX-License-Identifier: BSD-3-Clause
# Configures the project at SOURCE_DIR in BINARY_DIR like the build under test
# (see nested_build.cmake), but with Ninja Multi-Config, and builds its
# Release configuration alone. Passes only if installing it by a name in
# other letter cases, as CMake's --config takes it, installs that tool, and
# installing Debug, never built, is refused by a message that names the
# configuration wanted, the one built, and the --config of cmake --build and
# of cmake --install that ends it. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

if(NOT GENERATOR MATCHES "^Ninja")
  message("SKIPPED: this build does not use Ninja, which Ninja Multi-Config needs")
  return()
endif()
set(GENERATOR "Ninja Multi-Config")
set(CONFIG Release)
configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log)
if(result EQUAL 0)
  build_like_outer_build("${BINARY_DIR}" result log)
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring or building Release failed:\n${log}")
endif()

foreach(config IN ITEMS release RELEASE)
  set(CONFIG "${config}")
  install_staged("${BINARY_DIR}" "${BINARY_DIR}-staged" result log installed)
  list(FILTER installed INCLUDE REGEX "/bin/tovrenik-info$")
  if(NOT result EQUAL 0 OR NOT installed)
    message(FATAL_ERROR "installing --config ${config} ended with status "
      "${result} and installed [${installed}]:\n${log}")
  endif()
endforeach()

set(CONFIG Debug)
install_staged("${BINARY_DIR}" "${BINARY_DIR}-staged" result log installed)
fold_lines("${log}" folded)
foreach(said IN ITEMS "configuration Debug" "built from it: Release"
    "cmake --build \"${BINARY_DIR}\" --config Debug"
    "cmake --install \"${BINARY_DIR}\" --config Release")
  string(FIND "${folded}" "${said}" at)
  if(result EQUAL 0 OR installed OR at EQUAL -1)
    message(FATAL_ERROR "installing Debug, never built, ended with status "
      "${result}, installed [${installed}], and did not say \"${said}\":\n${log}")
  endif()
endforeach()
