# SPDX-License-Identifier: BSD-3-Clause
# Configures and builds the project at SOURCE_DIR in BINARY_DIR like the build
# under test (see nested_build.cmake), into two folders for programs in turn,
# which leaves a tool in the second alone, then gives it a value that is
# refused. Passes only if that leaves no tool
# and no man page in the folder, and if building everything, building the
# tool alone and installing all fail there, naming the refused variable, and
# install nothing; and if, given a good value again, or after a configure
# that stopped, installing fails until the tool is built from it. With MAKE
# set, the folder is built with Unix
# Makefiles and that make, whose tovrenik-info/fast builds the tool without
# configuring again. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

if(MAKE AND NOT EXISTS "${MAKE}")
  message("SKIPPED: make is not installed, so a Makefiles build cannot be tried")
  return()
endif()
# The good values are built twice, first into a folder of their own for
# programs, then where the build puts them by default.
configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  "-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${BINARY_DIR}/earlier-programs")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the first, good configure failed:\n${log}")
endif()
build_like_outer_build("${BINARY_DIR}" result log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the first, good build failed:\n${log}")
endif()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}" -UCMAKE_RUNTIME_OUTPUT_DIRECTORY
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
build_like_outer_build("${BINARY_DIR}" log_result log)
if(NOT result EQUAL 0 OR NOT log_result EQUAL 0)
  message(FATAL_ERROR "building the good values again elsewhere failed:\n${log}")
endif()

# Stops the check unless <result> is not 0 and <log> names the refused value.
function(expect_refused what)
  fold_lines("${log}" folded)
  if(result EQUAL 0 OR NOT folded MATCHES "TOVRENIK_FEATURES (holds a tab|was refused)")
    message(FATAL_ERROR "${what} was not refused (status ${result}):\n${log}")
  endif()
endfunction()

# Stops the check if a tool or man page is left in the folder.
function(expect_nothing_made_from_earlier_values after)
  files_named("${BINARY_DIR}" "tovrenik-info(\\.1)?" made)
  if(made)
    message(FATAL_ERROR "after ${after}, the folder still holds [${made}]")
  endif()
endfunction()

# The search above sees the tool and the man page that the good builds made:
# the tool built into the earlier folder was removed when it was built
# elsewhere.
files_named("${BINARY_DIR}" "tovrenik-info(\\.1)?" made)
list(LENGTH made made_count)
if(NOT made_count EQUAL 2 OR made MATCHES "earlier-programs/")
  message(FATAL_ERROR "after the good builds, the search for a tool and a "
    "man page found [${made}]")
endif()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}"
    "-DTOVRENIK_FEATURES=logging;che\tcks"
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
expect_refused("configuring with a tab in the features")
expect_nothing_made_from_earlier_values("the refusal")

set(config_arguments "")
if(NOT CONFIG STREQUAL "")
  set(config_arguments --config "${CONFIG}")
endif()
foreach(target IN ITEMS all tovrenik-info)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${BINARY_DIR}" --target ${target} ${config_arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  expect_refused("building ${target}")
  expect_nothing_made_from_earlier_values("building ${target}")
endforeach()
if(MAKE)
  execute_process(COMMAND "${MAKE}" tovrenik-info/fast
    WORKING_DIRECTORY "${BINARY_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  expect_refused("make tovrenik-info/fast")
  expect_nothing_made_from_earlier_values("make tovrenik-info/fast")
endif()

set(destdir "${BINARY_DIR}-staged")

# Stops the check unless <what>, installing, fails, installs nothing, and
# says <why>, by default that the tool was not built from the build
# information configured last.
function(expect_install_refused what)
  set(why "was not built from the build information configured last")
  if(ARGC GREATER 1)
    set(why "${ARGV1}")
  endif()
  install_staged("${BINARY_DIR}" "${destdir}" result log installed)
  fold_lines("${log}" folded)
  if(result EQUAL 0 OR installed OR NOT folded MATCHES "${why}")
    message(FATAL_ERROR "${what} ended with status ${result} and installed "
      "[${installed}]:\n${log}")
  endif()
endfunction()

install_staged("${BINARY_DIR}" "${destdir}" result log installed)
expect_refused("installing")
if(installed)
  message(FATAL_ERROR "installing after the refusal installed ${installed}")
endif()

# A good value again: installing before the tool is built again would put
# the tool of the values before beside a man page of the new ones. Text that
# looks like the refusal's #error is a value like any other.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}" "-DTOVRENIK_FEATURES=#error;checks"
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring with a good value failed:\n${log}")
endif()
expect_install_refused("installing before building the new values")
build_and_run_tool("${BINARY_DIR}" result banner)
install_staged("${BINARY_DIR}" "${destdir}" result log installed)
if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: #error checks\n"
    OR NOT installed MATCHES "/bin/tovrenik-info(;|$)")
  message(FATAL_ERROR "after building the new values, installing ended with "
    "status ${result}, installed [${installed}], the tool printed:\n${banner}\n${log}")
endif()

# A configure that stops in project(), after its first judgement, with a new
# value in the cache: the tool built from the values before does not install.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}" "-DTOVRENIK_FEATURES=later"
    "-DCMAKE_PROJECT_tovrenik_info_INCLUDE=${CMAKE_CURRENT_LIST_DIR}/fixtures/stop_in_project.cmake"
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
expect_install_refused("installing after a configure that stopped"
  "its last configure stopped before")
build_and_run_tool("${BINARY_DIR}" result banner)
if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: later\n")
  message(FATAL_ERROR "once configured again, the tool printed (status ${result}):\n${banner}")
endif()

# A single-config folder keeps one tool, whatever the build type: building
# another type from other values, then going back to the first values,
# leaves a tool that must not install as if built from them.
if(NOT GENERATOR MATCHES "Multi-Config")
  foreach(settings IN ITEMS "Debug|other" "Release|checks")
    string(REPLACE "|" ";" settings "${settings}")
    list(GET settings 0 build_type)
    list(GET settings 1 features)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}"
        "-DCMAKE_BUILD_TYPE=${build_type}" "-DTOVRENIK_FEATURES=${features}"
      RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "configuring ${build_type} failed:\n${log}")
    endif()
    if(build_type STREQUAL "Debug")
      build_like_outer_build("${BINARY_DIR}" result log)
    endif()
  endforeach()
  expect_install_refused("installing a tool built as Debug from other values")
endif()
