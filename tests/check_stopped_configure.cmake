# SPDX-License-Identifier: BSD-3-Clause
# Configures and builds the project at SOURCE_DIR in BINARY_DIR like the build
# under test (see nested_build.cmake) with the features "before", then
# configures it with the features "after" and stops that configure at POINT:
#   c_script               a -C script fails, before the project's code runs
#   project_include_before SIGKILL at the start of the tool's project()
#   project_include_after  FATAL_ERROR at the end of the tool's project()
#   deferred_call          SIGKILL in a call deferred to the end
#   after_the_judgement    SIGKILL after tovrenik-info's judgement at the end
#   cache_save             SIGKILL as CMake saves the cache
#   after_the_cache_save   SIGKILL once it saved the cache, before it writes
#                          the build files
#   during_generate        SIGKILL while it writes the build files
#   completed              not stopped
# the three before it with strace, which stops the configure at CMake's
# first, second and fourth rename of a file. With THROUGH "code", the
# features come from code, a project include, that makes them from a cache
# entry of its own, TOVRENIK_INFO_TEST_FEATURES; otherwise from -D. SETTINGS
# are -D of the first configure. Passes only if the saved cache then holds
# the features that the point implies (SAVED), and if building gives a tool
# that prints them, as configuring again then does. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

set(stop "")
set(wrapper "")
set(fixtures "${CMAKE_CURRENT_LIST_DIR}/fixtures")
set(kill_at "-DCMAKE_PROJECT_tovrenik_info_INCLUDE=${fixtures}/kill_configure.cmake"
  -DTOVRENIK_INFO_TEST_KILL)
if(POINT STREQUAL "c_script")
  set(stop -C "${CMAKE_CURRENT_LIST_DIR}/refused/failing_preload.cmake")
elseif(POINT STREQUAL "project_include_before")
  set(stop "-DCMAKE_PROJECT_tovrenik_info_INCLUDE_BEFORE=${fixtures}/kill_configure.cmake"
    -DTOVRENIK_INFO_TEST_KILL=now)
elseif(POINT STREQUAL "project_include_after")
  set(stop "-DCMAKE_PROJECT_tovrenik_info_INCLUDE=${fixtures}/stop_in_project.cmake")
elseif(POINT STREQUAL "deferred_call")
  set(stop ${kill_at}=at_the_end)
elseif(POINT STREQUAL "after_the_judgement")
  set(stop ${kill_at}=last)
elseif(POINT STREQUAL "completed")
else()
  find_program(strace strace)
  if(NOT strace)
    message("SKIPPED: strace is not installed, so a configure cannot be stopped at a rename")
    return()
  endif()
  set(rename_of_cache_save 1)
  set(rename_of_after_the_cache_save 2)
  set(rename_of_during_generate 4)
  set(wrapper "${strace}" -f -qq -o /dev/null -e trace=rename
    -e inject=rename:signal=KILL:when=${rename_of_${POINT}})
endif()

set(features TOVRENIK_FEATURES)
if(THROUGH STREQUAL "code")
  set(features TOVRENIK_INFO_TEST_FEATURES)
  list(APPEND SETTINGS "-DCMAKE_PROJECT_INCLUDE=${fixtures}/features_from_cache.cmake")
endif()
configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
  -D${features}=before ${SETTINGS})
build_and_run_tool("${BINARY_DIR}" result banner)
if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: before\n")
  message(FATAL_ERROR "the first, good build's tool printed (status ${result}):\n${banner}")
endif()

execute_process(
  COMMAND ${wrapper} "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}"
    -D${features}=after ${stop}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
load_cache("${BINARY_DIR}" READ_WITH_PREFIX saved_ ${features})
set(stopped FALSE)
if(NOT result EQUAL 0)
  set(stopped TRUE)
endif()
set(stops TRUE)
if(POINT STREQUAL "completed")
  set(stops FALSE)
endif()
if(NOT stopped STREQUAL stops OR NOT saved_${features} STREQUAL SAVED)
  message(FATAL_ERROR "the configure stopped at ${POINT} ended with status "
    "${result}, and the cache it left holds the features "
    "\"${saved_${features}}\", not \"${SAVED}\":\n${log}")
endif()
build_and_run_tool("${BINARY_DIR}" result banner)
if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: ${SAVED}\n")
  message(FATAL_ERROR "after a configure stopped at ${POINT}, the build's tool "
    "printed (status ${result}):\n${banner}")
endif()
configure_again_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring again after a configure stopped at ${POINT} failed:\n${log}")
endif()
build_and_run_tool("${BINARY_DIR}" result banner)
if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: ${SAVED}\n")
  message(FATAL_ERROR "configured again, the tool printed (status ${result}):\n${banner}")
endif()
