# SPDX-License-Identifier: BSD-3-Clause
# Configures and builds tests/embedding of the tool's sources at SOURCE_DIR in
# BINARY_DIR like the build under test (see nested_build.cmake). Checks the
# banner of the tool it built, run under EMULATOR if any; what it installs,
# whole (also twice into one folder), as the tool's component alone and
# with TOVRENIK_INFO_INSTALL off; that including the tool twice stops
# configure with a clear message; and that with the tool's tests turned on,
# the including build's own ctest runs them, with the GoogleTest that the
# build under test found, as the script GTEST_FOUND sets it in
# outer_<variable>, and the settings of the build under test, in
# OUTER_BINARY_DIR. Run with cmake -P; VERSION is the project's version.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")
set(embedding "${SOURCE_DIR}/tests/embedding")

configure_like_outer_build("${embedding}" "${BINARY_DIR}" result log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the including build failed:\n${log}")
endif()
# It builds as the build under test does, in the configuration under test
# too, even one of that build's own: the same configurations, and the same
# flags for it.
string(TOUPPER "${CONFIG}" config)
set(settings CMAKE_CONFIGURATION_TYPES CMAKE_CXX_FLAGS_${config} CMAKE_EXE_LINKER_FLAGS_${config})
load_cache("${OUTER_BINARY_DIR}" READ_WITH_PREFIX outer_ ${settings})
load_cache("${BINARY_DIR}" READ_WITH_PREFIX nested_ ${settings})
foreach(setting IN LISTS settings)
  if(NOT "${nested_${setting}}" STREQUAL "${outer_${setting}}")
    message(FATAL_ERROR "the including build has ${setting} \"${nested_${setting}}\", "
      "where the build under test has \"${outer_${setting}}\"")
  endif()
endforeach()
build_and_run_tool("${BINARY_DIR}" result banner)
set(expected "Tovrenik ${VERSION} ()\nBackends: mpi\nFeatures: embedded\n")
if(NOT result EQUAL 0 OR NOT banner STREQUAL expected)
  message(FATAL_ERROR "the included tool printed (status ${result}):\n${banner}")
endif()

# Stops the check unless installing <binary> with the arguments after
# <expected> succeeds and installs files of exactly the names in <expected>.
function(expect_installed binary expected)
  install_staged("${binary}" "${binary}-staged" result log installed ${ARGN})
  set(names "")
  foreach(file IN LISTS installed)
    get_filename_component(name "${file}" NAME)
    list(APPEND names "${name}")
  endforeach()
  list(SORT names)
  list(SORT expected)
  if(NOT result EQUAL 0 OR NOT names STREQUAL expected)
    message(FATAL_ERROR "installing ${binary} with [${ARGN}] ended with status "
      "${result} and installed [${installed}], not files named [${expected}]:\n${log}")
  endif()
endfunction()

# Installed whole, the including build puts its own file beside the tool's;
# the tool's component is the tool alone, for a packager.
set(tool_files "LICENSE;tovrenik-info;tovrenik-info.1")
expect_installed("${BINARY_DIR}" "embedding_build.txt;${tool_files}")
expect_installed("${BINARY_DIR}" "${tool_files}" --component tovrenik_info)
# Installed twice into one folder, the tool's files are copied anew, and the
# including build's own, installed after the tool's component, is up to
# date: what the tool's component sets for itself ends with it.
set(config_arguments "")
if(NOT CONFIG STREQUAL "")
  set(config_arguments --config "${CONFIG}")
endif()
file(REMOVE_RECURSE "${BINARY_DIR}-installed-twice")
foreach(time IN ITEMS first second)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=CMAKE_INSTALL_ALWAYS
      "DESTDIR=${BINARY_DIR}-installed-twice"
      "${CMAKE_COMMAND}" --install "${BINARY_DIR}" ${config_arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
endforeach()
if(NOT result EQUAL 0 OR NOT log MATCHES "(^|\n)-- Installing: [^\n]*/tovrenik-info\n"
    OR NOT log MATCHES "(^|\n)-- Up-to-date: [^\n]*/share/embedding_build/embedding_build.txt\n")
  message(FATAL_ERROR "installing the including build a second time into one "
    "folder ended with status ${result}, without copying the tool anew or "
    "without finding its own file up to date:\n${log}")
endif()
# Once new values are configured and not yet built, the tool's component
# stops, but the including build's own component still installs.
configure_again_like_outer_build("${embedding}" "${BINARY_DIR}" result log
  -DEMBEDDING_FEATURES=rebuilt)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the including build with new values failed:\n${log}")
endif()
expect_installed("${BINARY_DIR}" "embedding_build.txt" --component embedding_build)
install_staged("${BINARY_DIR}" "${BINARY_DIR}-staged" result log installed
  --component tovrenik_info)
if(result EQUAL 0 OR installed)
  message(FATAL_ERROR "the tool's component, not built from the new values, "
    "ended with status ${result} and installed [${installed}]:\n${log}")
endif()
# An including build that installs the tool its own way, or not at all,
# leaves out the tool's install rules: its own install runs, and succeeds
# with the tool not even built.
configure_like_outer_build("${embedding}" "${BINARY_DIR}-no-install" result log
  -DTOVRENIK_INFO_INSTALL=OFF)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the including build without the tool's install failed:\n${log}")
endif()
expect_installed("${BINARY_DIR}-no-install" "embedding_build.txt")

# A bad value that the including build forces into the cache after it
# includes the tool is refused, and stays refused once that build no longer
# forces it, until it is removed with -U, as the message says. One forced
# before it includes the tool, corrected there as the message says, is taken
# at once.
# Stops the check unless the configure before, <what>, was refused for
# TOVRENIK_FEATURES, saying <said>.
function(expect_features_refused what said)
  fold_lines("${log}" folded)
  string(FIND "${folded}" "TOVRENIK_FEATURES ${said}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "${what} was not refused for TOVRENIK_FEATURES, "
      "saying \"${said}\" (status ${result}):\n${log}")
  endif()
endfunction()
configure_like_outer_build("${embedding}" "${BINARY_DIR}-late-refusal" result log
  "-DEMBEDDING_FORCED_AFTER=late\ttab")
expect_features_refused("configuring with a tab forced late" "holds a tab")
configure_again_like_outer_build("${embedding}" "${BINARY_DIR}-late-refusal" result log
  -UEMBEDDING_FORCED_AFTER)
expect_features_refused("configuring with the code corrected alone"
  "holds the placeholder of a refusal")
configure_again_like_outer_build("${embedding}" "${BINARY_DIR}-late-refusal" result log
  -UTOVRENIK_FEATURES)
build_and_run_tool("${BINARY_DIR}-late-refusal" result banner)
if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: embedded\n")
  message(FATAL_ERROR "with the refusal ended, the tool printed (status ${result}):\n${banner}")
endif()

# An including build that describes the values in its own words after it
# includes the tool keeps their refusals: the placeholders, whose reasons are
# then lost, are refused as no value; building stops, and installing stops
# too, whatever help the cache shows them with, until values are given.
set(described "${BINARY_DIR}-described")
configure_like_outer_build("${embedding}" "${described}" result log -DEMBEDDING_DESCRIBES_VALUES=ON
  -DTOVRENIK_VERSION=1.4.3 -DTOVRENIK_VERSION_SUFFIX=rc1)
build_and_run_tool("${described}" result banner)
configure_again_like_outer_build("${embedding}" "${described}" result log
  "-DTOVRENIK_VERSION=1\n2" "-DTOVRENIK_VERSION_SUFFIX=rc\t1")
fold_lines("${log}" folded)
if(result EQUAL 0 OR NOT folded MATCHES "TOVRENIK_VERSION holds a line feed"
    OR NOT folded MATCHES "TOVRENIK_VERSION_SUFFIX holds a tab")
  message(FATAL_ERROR "bad values described by the including build were not refused:\n${log}")
endif()
configure_again_like_outer_build("${embedding}" "${described}" result log)
fold_lines("${log}" folded)
foreach(name IN ITEMS TOVRENIK_VERSION TOVRENIK_VERSION_SUFFIX)
  if(result EQUAL 0 OR NOT folded MATCHES "${name} holds the placeholder of a refusal made earlier, whose reason is lost")
    message(FATAL_ERROR "the placeholder of ${name}, described by the including "
      "build, was not refused as no value:\n${log}")
  endif()
endforeach()
build_like_outer_build("${described}" result log)
if(result EQUAL 0)
  message(FATAL_ERROR "a build with the placeholders described by the including build succeeded:\n${log}")
endif()
file(READ "${described}/CMakeCache.txt" cache)
string(REGEX REPLACE "//Refused by tovrenik-info: [^\n]*" "//Described by hand" cache "${cache}")
file(WRITE "${described}/CMakeCache.txt" "${cache}")
install_staged("${described}" "${described}-staged" result log installed --component tovrenik_info)
if(result EQUAL 0 OR installed)
  message(FATAL_ERROR "with placeholders described otherwise in the cache, installing "
    "ended with status ${result} and installed [${installed}]:\n${log}")
endif()
configure_again_like_outer_build("${embedding}" "${described}" result log
  -DTOVRENIK_VERSION=1.5 -DTOVRENIK_VERSION_SUFFIX=rc2)
build_and_run_tool("${described}" result banner)
if(NOT result EQUAL 0 OR NOT banner MATCHES "^Tovrenik 1[.]5 [(]rc2[)]\n")
  message(FATAL_ERROR "with values given anew, the tool printed (status ${result}):\n${banner}")
endif()

configure_like_outer_build("${embedding}" "${BINARY_DIR}-forced" result log
  "-DEMBEDDING_FORCED_FEATURES=forced\ttab")
expect_features_refused("configuring with a tab forced early" "holds a tab")
configure_again_like_outer_build("${embedding}" "${BINARY_DIR}-forced" result log
  -DEMBEDDING_FORCED_FEATURES=forced)
build_and_run_tool("${BINARY_DIR}-forced" result banner)
if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: forced\n")
  message(FATAL_ERROR "with the forced value corrected, the tool printed (status ${result}):\n${banner}")
endif()

# An including build whose deferred call also waits to run last: configure
# ends, judged, and says that the call ran after the judgement.
configure_like_outer_build("${embedding}" "${BINARY_DIR}-defers" result log
  -DEMBEDDING_DEFERS_LAST=ON)
fold_lines("${log}" folded)
if(NOT result EQUAL 0 OR NOT folded MATCHES "tovrenik-info judged its build information before calls"
    OR NOT folded MATCHES "the call deferred to run last ran")
  message(FATAL_ERROR "with a call of the including build waiting to run "
    "last, configuring ended with status ${result}:\n${log}")
endif()

configure_like_outer_build("${embedding}" "${BINARY_DIR}-twice" result log
  -DEMBEDDING_INCLUDE_TWICE=ON)
fold_lines("${log}" folded)
if(result EQUAL 0 OR NOT folded MATCHES "tovrenik-info is already part of this build")
  message(FATAL_ERROR "including the tool twice was not refused clearly:\n${log}")
endif()

# Without GoogleTest, a larger build that asks for the tool's tests is told
# how to go on, and BUILD_TESTING=OFF, as told, turns them off.
set(no_googletest "${BINARY_DIR}-no-googletest")
configure_like_outer_build("${embedding}" "${no_googletest}" result log
  -DEMBEDDING_WITH_TESTS=ON -DBUILD_TESTING=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
fold_lines("${log}" folded)
if(result EQUAL 0 OR NOT folded MATCHES "or configure with -DBUILD_TESTING=OFF to build without tests")
  message(FATAL_ERROR "the tool's tests without GoogleTest did not stop configure with advice:\n${log}")
endif()
configure_again_like_outer_build("${embedding}" "${no_googletest}" result log -DBUILD_TESTING=OFF)
if(NOT result EQUAL 0 OR EXISTS "${no_googletest}/tovrenik_info/tests/CTestTestfile.cmake")
  message(FATAL_ERROR "with BUILD_TESTING=OFF as advised, configuring ended with "
    "status ${result}, the tool's tests in it or not:\n${log}")
endif()

# One of the tool's tests that needs nothing built, run from the including
# build's folder. That build turns BUILD_TESTING on for itself, which the
# settings of the build under test turn off.
set(tool_test "tovrenik_info.configure_refuses.tab_in_feature")
configure_like_outer_build("${embedding}" "${BINARY_DIR}-with-tests" result log
  -DEMBEDDING_WITH_TESTS=ON -DBUILD_TESTING=ON)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring the including build with the tool's tests failed:\n${log}")
endif()
# It found the GoogleTest that the build under test found, however that was
# found: its package, or its headers and libraries.
set(gtest_variables GTest_DIR GTEST_INCLUDE_DIR GTEST_LIBRARY GTEST_MAIN_LIBRARY)
include("${GTEST_FOUND}")
load_cache("${BINARY_DIR}-with-tests" READ_WITH_PREFIX nested_ ${gtest_variables})
foreach(variable IN LISTS gtest_variables)
  if(NOT "${nested_${variable}}" STREQUAL "${outer_${variable}}")
    message(FATAL_ERROR "the including build found GoogleTest with ${variable} "
      "\"${nested_${variable}}\", where the build under test has \"${outer_${variable}}\"")
  endif()
endforeach()
set(config_arguments "")
if(NOT CONFIG STREQUAL "")
  set(config_arguments -C "${CONFIG}")
endif()
execute_process(
  COMMAND "${CMAKE_CTEST_COMMAND}" ${config_arguments} -R "^${tool_test}$"
  WORKING_DIRECTORY "${BINARY_DIR}-with-tests"
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0 OR NOT log MATCHES "100% tests passed, 0 tests failed out of 1\n")
  message(FATAL_ERROR "the including build's ctest did not run ${tool_test}:\n${log}")
endif()
