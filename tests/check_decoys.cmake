# SPDX-License-Identifier: BSD-3-Clause
# In WORK_DIR, sets a decoy beside or inside a build folder of the project at
# SOURCE_DIR, configured and built like the build under test (see
# nested_build.cmake), then changes that folder's values, and refuses one:
# the decoy, a file that no build of that folder made, or made elsewhere,
# must survive both with its bytes. DECOY is one of:
#   output_path_line  a file of the user's named by the first line of an
#                     output folder given with a line feed in it
#   copied_folder     the original of a copy of the folder, configured anew
#                     with other values (the copy's cache removed, as CMake
#                     refuses one made elsewhere): its tool and man page
#   hard_linked_folder
#                     the same, of a copy made of hard links (cp -al), whose
#                     files the copy's configure must replace, not rewrite:
#                     what the original's configure wrote, and its tool
#   installed_tool    the tool another folder installed where this one once
#                     built its tool
#   install_prefix    the tool installed into a prefix inside the folder
#   nested_build      a tool built by another build folder inside it
# Run with cmake -P; EMULATOR runs a tool that was cross-built.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

file(REMOVE_RECURSE "${WORK_DIR}")
set(binary "${WORK_DIR}/build")
set(decoy_folder "")

# Configures <dir> like the build under test, fresh, with the further
# arguments given, stopping the check if that fails.
function(configure_fresh dir)
  configure_like_outer_build("${SOURCE_DIR}" "${dir}" result log ${ARGN})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring ${dir} with [${ARGN}] failed:\n${log}")
  endif()
endfunction()

# Builds <dir>, stopping the check if that fails.
function(build dir)
  build_like_outer_build("${dir}" result log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "building ${dir} failed:\n${log}")
  endif()
endfunction()

# Installs <dir> into <prefix>, stopping the check if that fails.
function(install_into dir prefix)
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${dir}" --config "${CONFIG}" --prefix "${prefix}"
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "installing ${dir} into ${prefix} failed:\n${log}")
  endif()
endfunction()

if(DECOY STREQUAL "output_path_line")
  set(decoy "${WORK_DIR}/notes.txt")
  file(WRITE "${decoy}" "the user's own notes\n")
  # Make cannot build with such a folder, nor Ninja before CMake 3.29 (after,
  # Ninja's build drops the line feed); configuring can.
  configure_fresh("${binary}" "-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${decoy}\n${WORK_DIR}/bin")
elseif(DECOY MATCHES "^(copied|hard_linked)_folder$")
  set(original "${WORK_DIR}/original")
  configure_fresh("${original}")
  build("${original}")
  set(copy -a)
  set(made "tovrenik-info(\\.1)?")
  if(DECOY STREQUAL "hard_linked_folder")
    set(copy -al)
    set(made "(tovrenik-info|tovrenik_info_build_info/.*)")
  endif()
  files_named("${original}" "${made}" decoys)
  list(TRANSFORM decoys PREPEND "${original}/")
  set(decoy_folder "${original}")
  execute_process(COMMAND cp ${copy} "${original}" "${binary}" RESULT_VARIABLE result)
  file(REMOVE "${binary}/CMakeCache.txt")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${binary}"
      -G "${GENERATOR}" -C "${OUTER_BUILD}" ${generator_arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring the copy failed:\n${log}")
  endif()
elseif(DECOY STREQUAL "installed_tool")
  set(prefix "${WORK_DIR}/prefix")
  configure_fresh("${binary}" "-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${prefix}/bin")
  build("${binary}")
  configure_again_like_outer_build("${SOURCE_DIR}" "${binary}" result log
    -UCMAKE_RUNTIME_OUTPUT_DIRECTORY)
  build("${binary}")
  configure_fresh("${WORK_DIR}/other" -DTOVRENIK_FEATURES=other)
  build("${WORK_DIR}/other")
  install_into("${WORK_DIR}/other" "${prefix}")
  set(decoy "${prefix}/bin/tovrenik-info")
elseif(DECOY STREQUAL "install_prefix")
  configure_fresh("${binary}")
  build("${binary}")
  install_into("${binary}" "${binary}/prefix")
  set(decoy "${binary}/prefix/bin/tovrenik-info")
elseif(DECOY STREQUAL "nested_build")
  configure_fresh("${binary}")
  build("${binary}")
  configure_fresh("${binary}/nested" -DTOVRENIK_FEATURES=nested)
  build("${binary}/nested")
  files_named("${binary}/nested" "tovrenik-info(\\.1)?" decoys)
  list(TRANSFORM decoys PREPEND "${binary}/nested/")
  set(decoy_folder "${binary}/nested")
else()
  message(FATAL_ERROR "no such decoy: ${DECOY}")
endif()
if(NOT DEFINED decoys)
  set(decoys "${decoy}")
endif()

# The decoys are there, and what they hold.
list(LENGTH decoys count)
if(count EQUAL 0)
  message(FATAL_ERROR "the check found no decoy to watch")
endif()
foreach(file IN LISTS decoys)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "the decoy ${file} is not there to begin with")
  endif()
  file(SHA256 "${file}" digest_${count})
  math(EXPR count "${count} - 1")
endforeach()

foreach(features IN ITEMS changed "refused\ttab")
  configure_again_like_outer_build("${SOURCE_DIR}" "${binary}" result log
    "-DTOVRENIK_FEATURES=${features}")
  list(LENGTH decoys count)
  foreach(file IN LISTS decoys)
    set(digest "")
    if(EXISTS "${file}")
      file(SHA256 "${file}" digest)
    endif()
    if(NOT digest STREQUAL digest_${count})
      message(FATAL_ERROR "configuring with the features \"${features}\" "
        "removed or changed ${file}")
    endif()
    math(EXPR count "${count} - 1")
  endforeach()
endforeach()

# The original of a copy, or the nested build, still installs what it built.
if(decoy_folder)
  install_staged("${decoy_folder}" "${decoy_folder}-staged" result log installed)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${decoy_folder} no longer installs:\n${log}")
  endif()
endif()

# A copy and its original, each given new values and built in turn, each
# print their own, though the build tool's record of what the tool's object
# includes was copied, or is shared through hard links. Each step: the
# folder, the features it is given, or none, and whether it is built then.
if(DECOY MATCHES "^(copied|hard_linked)_folder$")
  set(features_of_original changed)
  foreach(step IN ITEMS original:later: copy:own:build original::build copy:newer:build)
    string(REGEX MATCH "^([^:]*):([^:]*):(.*)$" step "${step}")
    set(folder "${CMAKE_MATCH_1}")
    set(features "${CMAKE_MATCH_2}")
    set(build "${CMAKE_MATCH_3}")
    set(dir "${original}")
    if(folder MATCHES "^copy$")
      set(dir "${binary}")
    endif()
    if(features)
      set(features_of_${folder} "${features}")
      configure_again_like_outer_build("${SOURCE_DIR}" "${dir}" result log "-DTOVRENIK_FEATURES=${features}")
    endif()
    if(build)
      build_and_run_tool("${dir}" result banner)
      if(NOT result EQUAL 0 OR NOT banner MATCHES "\nFeatures: ${features_of_${folder}}\n$")
        message(FATAL_ERROR "the ${folder}'s tool, built after the features "
          "${features_of_${folder}}, printed (status ${result}):\n${banner}")
      endif()
    endif()
  endforeach()
endif()
