# SPDX-License-Identifier: BSD-3-Clause
# Configures, builds and installs the project at SOURCE_DIR in BINARY_DIR like
# the build under test (see nested_build.cmake) with the features "old", then
# builds it with "new", gives the tool and the man page built the times of
# those installed, as a rebuild within the same second does, and installs
# again. Passes only if the tool installed then prints the new features and
# the man page installed is the one built, installing as MODE says:
#   whole      cmake --install
#   component  --component tovrenik_info
#   config     --config, in another letter case than the configuration's
#   destdir    into DESTDIR
#   strip      --strip
# Run with cmake -P; EMULATOR runs a tool that was cross-built.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

set(prefix "${BINARY_DIR}-prefix")
set(installed "${prefix}")
set(environment "")
set(config_arguments "")
if(NOT CONFIG STREQUAL "")
  set(config_arguments --config "${CONFIG}")
endif()
set(arguments --prefix "${prefix}" ${config_arguments})
if(MODE STREQUAL "component")
  list(APPEND arguments --component tovrenik_info)
elseif(MODE STREQUAL "config")
  # A build of one configuration installs its one tool for any name.
  set(config "${CONFIG}")
  if(config STREQUAL "")
    set(config "Release")
  endif()
  string(TOLOWER "${config}" lower)
  string(TOUPPER "${config}" config)
  if(NOT lower STREQUAL CONFIG)
    set(config "${lower}")
  endif()
  set(arguments --prefix "${prefix}" --config "${config}")
elseif(MODE STREQUAL "destdir")
  set(environment "DESTDIR=${BINARY_DIR}-staged")
  set(arguments --prefix /usr/local ${config_arguments})
  set(installed "${BINARY_DIR}-staged/usr/local")
elseif(MODE STREQUAL "strip")
  list(APPEND arguments --strip)
endif()

# Configures and builds with <features>, then installs, stopping the check
# where any of them fails.
function(build_and_install features)
  configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
    "-DTOVRENIK_FEATURES=${features}")
  if(result EQUAL 0)
    build_like_outer_build("${BINARY_DIR}" result log)
  endif()
  if(result EQUAL 0)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env ${environment}
        "${CMAKE_COMMAND}" --install "${BINARY_DIR}" ${arguments}
      RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  endif()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "with the features \"${features}\", configuring, "
      "building or installing failed:\n${log}")
  endif()
endfunction()

file(REMOVE_RECURSE "${prefix}" "${BINARY_DIR}-staged")
configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log)
build_and_install(old)
set(tool "${installed}/bin/tovrenik-info")
set(page "${installed}/share/man/man1/tovrenik-info.1")
set(built_page "${BINARY_DIR}/tovrenik-info.1")
files_named("${BINARY_DIR}" "tovrenik-info" built_tool)
configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  -DTOVRENIK_FEATURES=new)
build_like_outer_build("${BINARY_DIR}" result log)
foreach(pair IN ITEMS "${BINARY_DIR}/${built_tool}|${tool}" "${built_page}|${page}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 built)
  list(GET pair 1 copy)
  execute_process(COMMAND touch -r "${copy}" "${built}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "could not give ${built} the time of ${copy}")
  endif()
endforeach()
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env ${environment}
    "${CMAKE_COMMAND}" --install "${BINARY_DIR}" ${arguments}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
execute_process(COMMAND ${EMULATOR} "${tool}" RESULT_VARIABLE tool_result OUTPUT_VARIABLE banner)
file(READ "${page}" page_text)
file(READ "${built_page}" built_page_text)
if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: new\n"
    OR NOT page_text STREQUAL built_page_text)
  set(same_page FALSE)
  if(page_text STREQUAL built_page_text)
    set(same_page TRUE)
  endif()
  message(FATAL_ERROR "installed again with [${arguments}], the tool printed "
    "(status ${tool_result}):\n${banner}\nThe man page installed is the one "
    "built: ${same_page}. The install ended with status ${result}:\n${log}")
endif()
