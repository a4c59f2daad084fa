# SPDX-License-Identifier: BSD-3-Clause
# Configures, builds and installs the project at SOURCE_DIR in BINARY_DIR like
# the build under test (see nested_build.cmake). Passes only if it installs
# again after a configure that changes no value of the banner, giving another
# install prefix and a compilation database, without a build; and again once
# the built tool's bytes were changed by hand, as a packager's strip does,
# installing the tool as it stands; and, in a folder of one configuration,
# once built after its build type was given in other letters. Run with
# cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log)
build_and_run_tool("${BINARY_DIR}" result banner)
files_named("${BINARY_DIR}" "tovrenik-info" tool)
set(tool "${BINARY_DIR}/${tool}")

# Stops the check unless installing, after <what>, installs the tool with
# the bytes of the one built.
function(expect_installed what)
  install_staged("${BINARY_DIR}" "${BINARY_DIR}-staged" result log installed)
  list(FILTER installed INCLUDE REGEX "/bin/tovrenik-info$")
  if(NOT EXISTS "${tool}")
    message(FATAL_ERROR "after ${what}, the tool built is gone")
  endif()
  set(digest "")
  if(installed)
    file(SHA256 "${BINARY_DIR}-staged/${installed}" digest)
  endif()
  file(SHA256 "${tool}" built)
  if(NOT result EQUAL 0 OR NOT digest STREQUAL built)
    message(FATAL_ERROR "after ${what}, installing ended with status ${result} "
      "and installed [${installed}], not the tool built:\n${log}")
  endif()
endfunction()

expect_installed("the first build")
configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  "-DCMAKE_INSTALL_PREFIX=${BINARY_DIR}-other-prefix" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring with another install prefix failed:\n${log}")
endif()
expect_installed("a configure with another install prefix")
file(APPEND "${tool}" "bytes that a strip by hand would have changed")
expect_installed("a change of the built tool's bytes")
load_cache("${BINARY_DIR}" READ_WITH_PREFIX "" CMAKE_BUILD_TYPE)
string(TOLOWER "${CMAKE_BUILD_TYPE}" other)
if(other STREQUAL CMAKE_BUILD_TYPE)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" other)
endif()
if(NOT GENERATOR MATCHES "Multi-Config" AND NOT other STREQUAL CMAKE_BUILD_TYPE)
  configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
    "-DCMAKE_BUILD_TYPE=${other}")
  build_like_outer_build("${BINARY_DIR}" result log)
  expect_installed("a build with the build type given as ${other}")
endif()
