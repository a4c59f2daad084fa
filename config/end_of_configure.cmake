# SPDX-License-Identifier: BSD-3-Clause
# The build information as the configure ends, once everything else in it
# has run: each value as the tool's own folder sees it, whatever set it and
# whenever. Judged here once, it is written here once: the header and the
# man page.

include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/build_info.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../doc/man_page.cmake")

# tovrenik_info_judge_at_end(<target> <tool_dir>)
#
# Judges, at the end of the configure, the build information of <target>,
# made by tovrenik_info_write_build_info's kin in config/, as the folder of
# the tool's sources <tool_dir> sees it, and writes it.
function(tovrenik_info_judge_at_end target tool_dir)
  _tovrenik_info_defer_judgement(${target} "${tool_dir}" 0)
endfunction()

# Defers the judgement to the end of the top folder, to run after <rounds>
# deferrals. A deferred call's arguments are read when it runs, so the
# folder goes in as text.
function(_tovrenik_info_defer_judgement target tool_dir rounds)
  tovrenik_info_quoted("${tool_dir}" tool_dir)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"\${CMAKE_SOURCE_DIR}\" CALL
    _tovrenik_info_judge_at_end ${target} ${tool_dir} ${rounds})")
endfunction()

function(_tovrenik_info_judge_at_end target tool_dir rounds)
  # Calls deferred after this one, by the build that includes the tool say,
  # run first: this one goes to the end again while there are any, but a
  # bounded number of times, as another call may do the same.
  set(most_rounds 16)
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" GET_CALL_IDS later)
  if(later AND rounds LESS most_rounds)
    math(EXPR rounds "${rounds} + 1")
    _tovrenik_info_defer_judgement(${target} "${tool_dir}" ${rounds})
    return()
  endif()

  get_target_property(dir ${target} TOVRENIK_INFO_DIR)
  get_directory_property(project_version DIRECTORY "${tool_dir}" DEFINITION PROJECT_VERSION)
  # The variables the tool's folder sees, normal or in the cache; a normal
  # one that stands apart from the cache hides its entry there.
  get_directory_property(defined DIRECTORY "${tool_dir}" VARIABLES)
  set(code_advice "by a toolchain file, a project include (CMAKE_PROJECT_INCLUDE and its kin) or a dependency provider")
  if(NOT tool_dir STREQUAL CMAKE_SOURCE_DIR)
    set(code_advice "by the build that includes tovrenik-info, or ${code_advice}")
  endif()
  tovrenik_info_variables(variables)
  # What the judgement as the configure started refused, and reported then,
  # stays refused, also where code has set a value since; a normal variable
  # that the build including the tool made from it, extending a list say,
  # holds its bytes too, and is judged once the entry is given anew.
  _tovrenik_info_refused_by_header("${dir}/build_info.hpp" refused)
  set(refused_at_start "${refused}")
  foreach(variable IN LISTS variables)
    tovrenik_info_default(${variable} "${project_version}" value_${variable})
    set(normal FALSE)
    if(variable IN_LIST defined)
      get_directory_property(value_${variable} DIRECTORY "${tool_dir}" DEFINITION ${variable})
      if(NOT DEFINED CACHE{${variable}} OR NOT value_${variable} STREQUAL "$CACHE{${variable}}")
        set(normal TRUE)
      endif()
    endif()
    if(normal AND NOT variable IN_LIST refused_at_start)
      _tovrenik_info_find_problem(${variable} "${value_${variable}}" reason shown)
      if(NOT reason STREQUAL "")
        _tovrenik_info_refuse(${variable} "${shown}" "${reason}"
          "${variable} is set as a normal variable ${code_advice}, which a -D on the command line does not override: correct it there."
          FALSE)
        list(APPEND refused ${variable})
      endif()
    endif()
    # The entry in the cache, also where a normal variable hides it, as the
    # next configure takes it. Any bad entry it started with holds the
    # placeholder, so code of this one has set this one: also where it has
    # put a value in place of the placeholder.
    set(placeholder FALSE)
    if(DEFINED CACHE{${variable}})
      _tovrenik_info_is_placeholder(${variable} placeholder)
    endif()
    if(DEFINED CACHE{${variable}} AND NOT placeholder)
      get_property(type CACHE ${variable} PROPERTY TYPE)
      _tovrenik_info_find_problem(${variable} "$CACHE{${variable}}" reason shown)
      if(reason STREQUAL "")
        _tovrenik_info_find_cache_problem("$CACHE{${variable}}" "${type}" reason)
      endif()
      if(NOT reason STREQUAL "")
        _tovrenik_info_refuse(${variable} "${shown}" "${reason}"
          "${variable} was set in the CMake cache during this configure, ${code_advice}: correct it there, and give -U${variable} with the next configure, as the cache keeps the entry and a set() without FORCE does not replace it."
          TRUE)
        list(APPEND refused ${variable})
      endif()
    endif()
  endforeach()
  if(refused)
    list(REMOVE_DUPLICATES refused)
    _tovrenik_info_refuse_build_info("${dir}" "${refused}")
    message(FATAL_ERROR "tovrenik-info: configuring stops, as the build information above was refused.")
  endif()

  _tovrenik_info_cache_digest(cache_digest)
  _tovrenik_info_write_values("${dir}" "${value_TOVRENIK_VERSION}"
    "${value_TOVRENIK_VERSION_SUFFIX}" "${value_TOVRENIK_BACKENDS}"
    "${value_TOVRENIK_FEATURES}" "${cache_digest}" version banner)
  # The man page, after the header: a configure stopped between the two
  # leaves one made from another header, which installing sees.
  tovrenik_info_write_man_page("${project_version}" "${version}" "${banner}"
    "${dir}/tovrenik-info.1")
  _tovrenik_info_record_made("${dir}/made-man-page.cmake" "${CMAKE_BINARY_DIR}"
    "${dir}/build_info.hpp" "${dir}/tovrenik-info.1")
  if(later)
    message(WARNING "tovrenik-info judged its build information before calls "
      "that this build deferred to the end of the configure, as they kept "
      "deferring themselves after it ${most_rounds} times: a value they set "
      "in the CMake cache is not in the tool built now, and where they set "
      "an entry, building the tool stops, saying to configure again, as the "
      "cache then holds other values than the tool's were judged from.")
  endif()
endfunction()
