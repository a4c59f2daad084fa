# SPDX-License-Identifier: BSD-3-Clause
# For check scripts that configure and build a project of their own the way
# the build under test was configured: OUTER_BUILD preloads its settings,
# GENERATOR and CONFIG name its generator and the configuration under test.

# With MAKE set, the builds use Unix Makefiles and that make instead of the
# generator of the build under test; a script checks that it exists.
set(generator_arguments "")
if(MAKE)
  set(GENERATOR "Unix Makefiles")
  set(generator_arguments "-DCMAKE_MAKE_PROGRAM=${MAKE}")
endif()

# Copies the tool's own sources, those its build reads, from SOURCE_DIR into
# the folder <dir>, made anew.
function(copy_tool_sources dir)
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  file(COPY "${SOURCE_DIR}/CMakeLists.txt" "${SOURCE_DIR}/LICENSE"
    "${SOURCE_DIR}/config" "${SOURCE_DIR}/tool" "${SOURCE_DIR}/doc"
    DESTINATION "${dir}")
endfunction()

# Configures <source> in a fresh <binary> like the build under test, with the
# further arguments given, and sets <out_result> to the exit status and
# <out_log> to everything cmake printed.
function(configure_like_outer_build source binary out_result out_log)
  file(REMOVE_RECURSE "${binary}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${binary}"
      -G "${GENERATOR}" -C "${OUTER_BUILD}" ${generator_arguments} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log TIMEOUT 600)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_log} "${log}" PARENT_SCOPE)
endfunction()

# Configures <binary>, made by configure_like_outer_build, again from
# <source> with the further arguments given, which pass through a list, so
# none may hold a semicolon; sets <out_result> and <out_log> as above.
function(configure_again_like_outer_build source binary out_result out_log)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${binary}" ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log TIMEOUT 600)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_log} "${log}" PARENT_SCOPE)
endfunction()

# Builds <binary> in the configuration under test, with the further
# arguments given (--target, say); sets <out_result> and <out_log> as above.
function(build_like_outer_build binary out_result out_log)
  set(config_arguments "")
  if(NOT CONFIG STREQUAL "")
    set(config_arguments --config "${CONFIG}")
  endif()
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --build "${binary}" ${config_arguments} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_log} "${log}" PARENT_SCOPE)
endfunction()

# Sets <out> to <text> with each run of blanks and line breaks folded into
# one blank: CMake wraps the lines of its messages.
function(fold_lines text out)
  string(REGEX REPLACE "[ \n]+" " " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Builds <binary> like the build under test, with the further arguments
# given, stopping the check if that fails, then runs the one tovrenik-info
# built there, under EMULATOR if any. Sets <out_result> to its exit status
# and <out_banner> to its output.
function(build_and_run_tool binary out_result out_banner)
  build_like_outer_build("${binary}" result log ${ARGN})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "building ${binary} failed:\n${log}")
  endif()
  files_named("${binary}" "tovrenik-info" tool)
  list(LENGTH tool tools)
  if(NOT tools EQUAL 1)
    message(FATAL_ERROR "expected one tovrenik-info in ${binary}, found: [${tool}]")
  endif()
  execute_process(COMMAND ${EMULATOR} "${binary}/${tool}"
    RESULT_VARIABLE result OUTPUT_VARIABLE banner)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_banner} "${banner}" PARENT_SCOPE)
endfunction()

# Sets <out> to the files under the folder <dir>, relative to it, sorted. The
# folder's path is matched literally, whatever characters it holds.
function(files_under dir out)
  set(pattern "${dir}")
  foreach(special IN ITEMS "[" "*" "?")
    string(REPLACE "${special}" "[${special}]" pattern "${pattern}")
  endforeach()
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${dir}" "${pattern}/*")
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Sets <out> to the files under the folder <dir>, relative to it, sorted,
# whose name, the part after the last slash, matches the regular expression
# <name>.
function(files_named dir name out)
  files_under("${dir}" files)
  list(FILTER files INCLUDE REGEX "(^|/)${name}$")
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# Installs <binary>, in the configuration under test, into a fresh staging
# folder <destdir> as a packager does, with the further arguments given
# (--component, say); sets <out_result> and <out_log> as above, and
# <out_installed> to the files installed there. The folder holds a file of
# the check's own before, which the search must see, so that one that finds
# nothing installed proves it.
function(install_staged binary destdir out_result out_log out_installed)
  set(config_arguments "")
  if(NOT CONFIG STREQUAL "")
    set(config_arguments --config "${CONFIG}")
  endif()
  file(REMOVE_RECURSE "${destdir}")
  set(seen ".staged by the check")
  file(WRITE "${destdir}/${seen}" "")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${destdir}"
      "${CMAKE_COMMAND}" --install "${binary}" ${config_arguments} ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  files_under("${destdir}" installed)
  list(FIND installed "${seen}" seen_at)
  if(seen_at EQUAL -1)
    message(FATAL_ERROR "the search of ${destdir} did not see its own ${seen}")
  endif()
  list(REMOVE_AT installed ${seen_at})
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_log} "${log}" PARENT_SCOPE)
  set(${out_installed} "${installed}" PARENT_SCOPE)
endfunction()
