# SPDX-License-Identifier: BSD-3-Clause
# Configures the project at SOURCE_DIR in BINARY_DIR like the build under test
# (see nested_build.cmake), with the cache preloaded from PRELOAD if any, and passes
# only if configuring succeeds; with BUILD, only if the tool then builds
# there, and runs, under EMULATOR if any, printing the banner of the values
# that PRELOAD gives (the defaults, with the project's VERSION, for those it
# leaves); with EXPECTED_LINE, only if it prints that as one of its lines.
# Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

set(preload "")
if(PRELOAD)
  set(preload -C "${PRELOAD}")
endif()
configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log ${preload})
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${log}")
endif()
# Sets <out> to the banner of the values that the script <preload> sets in
# the cache, run here as CMake runs it, and of the defaults for the others:
# each list joined as the tool prints it, in time linear in its size.
function(banner_of_values preload out)
  if(preload)
    include("${preload}")
  endif()
  set(default_VERSION "${VERSION}")
  set(default_VERSION_SUFFIX "")
  set(default_BACKENDS "mpi")
  set(default_FEATURES "")
  foreach(name IN ITEMS VERSION VERSION_SUFFIX BACKENDS FEATURES)
    set(${name} "${default_${name}}")
    if(DEFINED CACHE{TOVRENIK_${name}})
      set(${name} "$CACHE{TOVRENIK_${name}}")
    endif()
  endforeach()
  foreach(name IN ITEMS BACKENDS FEATURES)
    list(JOIN ${name} " " ${name})
    if(NOT ${name} STREQUAL "")
      set(${name} " ${${name}}")
    endif()
  endforeach()
  set(${out} "Tovrenik ${VERSION} (${VERSION_SUFFIX})\nBackends:${BACKENDS}\nFeatures:${FEATURES}\n"
    PARENT_SCOPE)
endfunction()

# With BUILD, the tool builds and prints the banner of the values, byte for
# byte.
if(BUILD)
  build_and_run_tool("${BINARY_DIR}" result banner --target tovrenik-info)
  banner_of_values("${PRELOAD}" expected)
  if(NOT result EQUAL 0 OR NOT banner STREQUAL expected)
    string(LENGTH "${banner}" printed)
    string(LENGTH "${expected}" wanted)
    string(SUBSTRING "${banner}" 0 300 start)
    string(SUBSTRING "${expected}" 0 300 expected_start)
    message(FATAL_ERROR "the tool built ended with status ${result} and printed "
      "${printed} bytes, not the ${wanted} of the values; they start:\n${start}\n"
      "where the values' start:\n${expected_start}")
  endif()
endif()
if(DEFINED EXPECTED_LINE)
  build_and_run_tool("${BINARY_DIR}" result banner --target tovrenik-info)
  string(FIND "\n${banner}" "\n${EXPECTED_LINE}\n" at)
  if(NOT result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the tool printed (status ${result}):\n${banner}")
  endif()
endif()
