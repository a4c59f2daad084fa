# SPDX-License-Identifier: BSD-3-Clause
# Configures and builds the project at SOURCE_DIR in BINARY_DIR like the build
# under test (see nested_build.cmake), then gives it a value that is refused.
# Passes only if building everything, building the tool alone and installing
# all fail there, naming the refused variable, and install nothing; if
# installing fails so with each of the four values refused alone; if, given a
# good value again, installing fails until the tool is built from it, and
# then installs it; and if, in a folder of one configuration, a tool built as
# another build type from other values does not install as if built from the
# values configured last. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log)
build_like_outer_build("${BINARY_DIR}" build_result log)
if(NOT result EQUAL 0 OR NOT build_result EQUAL 0)
  message(FATAL_ERROR "the first, good configure or build failed:\n${log}")
endif()

# Stops the check unless <result> is not 0 and <log> names the refused value
# of <name>.
function(expect_refused what name)
  fold_lines("${log}" folded)
  if(result EQUAL 0 OR NOT folded MATCHES "${name} (holds a tab|holds the placeholder|was refused)")
    message(FATAL_ERROR "${what} was not refused (status ${result}):\n${log}")
  endif()
endfunction()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}"
    "-DTOVRENIK_FEATURES=logging;che\tcks"
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
expect_refused("configuring with a tab in the features" TOVRENIK_FEATURES)
foreach(target IN ITEMS all tovrenik-info)
  build_like_outer_build("${BINARY_DIR}" result log --target ${target})
  expect_refused("building ${target}" TOVRENIK_FEATURES)
endforeach()
set(destdir "${BINARY_DIR}-staged")
install_staged("${BINARY_DIR}" "${destdir}" result log installed)
expect_refused("installing" TOVRENIK_FEATURES)
if(installed)
  message(FATAL_ERROR "installing after the refusal installed ${installed}")
endif()
# Each of the other three refused alone, the one before returned to its
# default: installing stops, naming it.
set(refused TOVRENIK_FEATURES)
foreach(name IN ITEMS TOVRENIK_BACKENDS TOVRENIK_VERSION_SUFFIX TOVRENIK_VERSION)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}"
      -U${refused} "-D${name}=a\tb"
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  expect_refused("configuring with a tab in ${name}" ${name})
  install_staged("${BINARY_DIR}" "${destdir}" result log installed)
  expect_refused("installing with ${name} refused" ${name})
  if(installed)
    message(FATAL_ERROR "installing with ${name} refused installed ${installed}")
  endif()
  set(refused ${name})
endforeach()

# Stops the check unless installing fails, installs nothing, and says that
# the tool was not built since the last configure, after <what>.
function(expect_install_refused what)
  install_staged("${BINARY_DIR}" "${destdir}" result log installed)
  fold_lines("${log}" folded)
  if(result EQUAL 0 OR installed OR NOT folded MATCHES "was not built since it was last configured")
    message(FATAL_ERROR "${what}, installing ended with status ${result} and "
      "installed [${installed}]:\n${log}")
  endif()
endfunction()

# A good value again: installing before the tool is built again would put
# the tool of the values before. Text that looks like a refusal is a value
# like any other.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}"
    -U${refused} "-DTOVRENIK_FEATURES=#error;Refused"
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring with a good value failed:\n${log}")
endif()
expect_install_refused("before building the new values")
build_and_run_tool("${BINARY_DIR}" result banner)
install_staged("${BINARY_DIR}" "${destdir}" result log installed)
if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: #error Refused\n"
    OR NOT installed MATCHES "/bin/tovrenik-info(;|$)")
  message(FATAL_ERROR "after building the new values, installing ended with "
    "status ${result}, installed [${installed}], the tool printed:\n${banner}\n${log}")
endif()

# A folder of one configuration keeps one tool, whatever the build type:
# building another type from other values, then going back to the first
# values, leaves a tool that must not install as if built from them.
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
  expect_install_refused("with a tool built as Debug from other values")
endif()
