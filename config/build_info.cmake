# SPDX-License-Identifier: BSD-3-Clause
# The build information's way to the header and to install, in the order it runs: 1. before
# project(); 2. after it, and as it ends, in the project folder (the tool's top one, which a
# larger build may include); 3. as the top folder ends; 4. at install, from a copy in the build folder.
include("${CMAKE_CURRENT_LIST_DIR}/rules.cmake")

# The values in banner order, each one's kind and default (the version's the project's).
macro(_tovrenik_info_values)
  set(tovrenik_info_names TOVRENIK_VERSION TOVRENIK_VERSION_SUFFIX TOVRENIK_BACKENDS TOVRENIK_FEATURES)
  set(kind_TOVRENIK_VERSION text)
  set(kind_TOVRENIK_VERSION_SUFFIX text)
  set(kind_TOVRENIK_BACKENDS list)
  set(kind_TOVRENIK_FEATURES list)
  get_property(default_TOVRENIK_VERSION GLOBAL PROPERTY TOVRENIK_INFO_PROJECT_VERSION)
  set(default_TOVRENIK_VERSION_SUFFIX "")
  set(default_TOVRENIK_BACKENDS mpi)
  set(default_TOVRENIK_FEATURES "")
endmacro()

# Refuses the entry of <name>: its placeholder, and help with why (<details>) and what to do.
function(_tovrenik_info_refuse_entry name details out_refusal)
  string(CONCAT advice "${name} is in the CMake cache of this build folder. "
    "Give it anew with -D${name}=<value> (on the command line, or in the "
    "preset that gives it), or remove it with -U${name} for its default. A "
    "-C script's set(${name} ... CACHE ...) replaces the entry only with "
    "FORCE, or after -U${name} given before the -C. Where code sets it (a "
    "toolchain file, a project include, a dependency provider or the build "
    "that includes tovrenik-info), correct it there, and give -U${name} with "
    "the next configure, as a set() without FORCE keeps the entry.")
  tovrenik_info_placeholder_of(${name} placeholder help)
  set(${name} "${placeholder}" CACHE STRING "${help}${details}\n${advice}" FORCE)
  set(${out_refusal} "${name} ${details}\n${advice}" PARENT_SCOPE)
endfunction()

# 1. tovrenik_info_refuse_cut_values(): refuses each entry that CMake marked
# cut at a line feed as it saved the cache of a configure that stopped.
function(tovrenik_info_refuse_cut_values)
  set(saved "")
  if(EXISTS "${CMAKE_BINARY_DIR}/CMakeCache.txt")
    file(READ "${CMAKE_BINARY_DIR}/CMakeCache.txt" saved)
  endif()
  _tovrenik_info_values()
  foreach(name IN LISTS tovrenik_info_names)
    string(FIND "${saved}" "\n# WARNING: Value of ${name} contained a newline" cut)
    if(DEFINED CACHE{${name}} AND NOT cut EQUAL -1)
      _tovrenik_info_refuse_entry(${name} "was cut at a line feed when CMake saved the cache of a configure that stopped before tovrenik-info could judge it." unused)
    endif()
  endforeach()
endfunction()

# 2. tovrenik_info_declare_build_info(): each value's default entry (the version
# has one once given), the INTERFACE library for tovrenik_info_add_tool, 3 and 4.
function(tovrenik_info_declare_build_info)
  set_property(GLOBAL PROPERTY TOVRENIK_INFO_PROJECT_VERSION "${PROJECT_VERSION}")
  _tovrenik_info_values()
  set(TOVRENIK_VERSION_SUFFIX "${default_TOVRENIK_VERSION_SUFFIX}" CACHE STRING "Text shown in parentheses after the version, such as rc1; may be empty")
  set(TOVRENIK_BACKENDS "${default_TOVRENIK_BACKENDS}" CACHE STRING "Backends the library's build includes, a CMake list in banner order")
  set(TOVRENIK_FEATURES "${default_TOVRENIK_FEATURES}" CACHE STRING "Features the library's build includes, a CMake list in banner order")
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/tovrenik_info_build_info")
  _tovrenik_info_build_info_library(tovrenik_info_build_info "${dir}")
  # Installing compares <stamp>.configured, written with the header, and .built.
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set_target_properties(tovrenik_info_build_info PROPERTIES
    TOVRENIK_INFO_STAMP "${dir}/tovrenik-info$<$<BOOL:${multi_config}>:-$<CONFIG>>")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_info.cmake" "${dir}/build_info.cmake" COPYONLY)  # for 4
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/rules.cmake" "${dir}/rules.cmake" COPYONLY)
  set_property(GLOBAL PROPERTY TOVRENIK_INFO_ROUNDS 0)
  cmake_language(DEFER CALL _tovrenik_info_note_never_set)
endfunction()

# As the project folder ends, in its scope, which alone tells a value never set from one set
# empty: notes each never set, unless a call deferred after this may set it yet; then defers 3.
function(_tovrenik_info_note_never_set)
  _tovrenik_info_values()
  cmake_language(DEFER GET_CALL_IDS later)
  foreach(name IN LISTS tovrenik_info_names)
    if(later STREQUAL "" AND NOT DEFINED ${name})
      set_property(GLOBAL APPEND PROPERTY TOVRENIK_INFO_NEVER_SET ${name})
    endif()
  endforeach()
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _tovrenik_info_judge)
endfunction()

# tovrenik_info_write_build_info(<target> <dir> <version> <suffix> <backends>
# <features>): the tests' own values, unjudged, as <target>'s, in <dir>.
function(tovrenik_info_write_build_info target dir version suffix backends features)
  _tovrenik_info_build_info_library(${target} "${dir}")
  set(value_TOVRENIK_VERSION "${version}")
  set(value_TOVRENIK_VERSION_SUFFIX "${suffix}")
  set(value_TOVRENIK_BACKENDS "${backends}")
  set(value_TOVRENIK_FEATURES "${features}")
  _tovrenik_info_write_header("${dir}" unused)
endfunction()

# Makes <target> the INTERFACE library that has the main routine include the
# header in <dir> by its absolute path, which no include directory can shadow
# (an option: CMake drops a definition holding a '#').
function(_tovrenik_info_build_info_library target dir)
  add_library(${target} INTERFACE)
  target_compile_options(${target} INTERFACE "-DTOVRENIK_INFO_BUILD_INFO=\"${dir}/build_info.hpp\"")
  set_target_properties(${target} PROPERTIES TOVRENIK_INFO_DIR "${dir}")
endfunction()

# 3. Once the calls deferred after it have run (it outwaits 16 rounds), judges
# each value as the project folder sees it; writes the header if none is refused.
function(_tovrenik_info_judge)
  get_property(rounds GLOBAL PROPERTY TOVRENIK_INFO_ROUNDS)
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" GET_CALL_IDS later)
  if(NOT later STREQUAL "" AND rounds LESS 16)
    math(EXPR rounds "${rounds} + 1")
    set_property(GLOBAL PROPERTY TOVRENIK_INFO_ROUNDS ${rounds})
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _tovrenik_info_judge)
    return()
  elseif(NOT later STREQUAL "")
    message(WARNING "tovrenik-info judged its build information before calls deferred to the end of the "
      "configure, as they kept deferring themselves after it 16 times: a value they set is not in the tool built now.")
  endif()
  get_property(project_folder GLOBAL PROPERTY TOVRENIK_INFO_PROJECT_FOLDER)
  get_property(never_set GLOBAL PROPERTY TOVRENIK_INFO_NEVER_SET)
  _tovrenik_info_values()
  set(refused FALSE)
  foreach(name IN LISTS tovrenik_info_names)
    # A normal variable apart from the entry hides it; neither, the default.
    get_directory_property(value_${name} DIRECTORY "${project_folder}" DEFINITION ${name})
    set(at 0)
    if(NOT DEFINED CACHE{${name}} AND value_${name} STREQUAL "" AND NOT name IN_LIST never_set)
      get_directory_property(variables DIRECTORY "${project_folder}" VARIABLES)
      string(FIND ";${variables};" ";${name};" at)  # in the text, as a name may hold '['
    endif()
    if(NOT DEFINED CACHE{${name}} AND (name IN_LIST never_set OR at EQUAL -1))
      set(value_${name} "${default_${name}}")
    endif()
    _tovrenik_info_judge_value(${name} ${kind_${name}} "${value_${name}}" refused)
  endforeach()
  if(NOT refused)
    get_target_property(dir tovrenik_info_build_info TOVRENIK_INFO_DIR)
    _tovrenik_info_write_header("${dir}" header)
    string(SHA256 digest "${header}")
    get_target_property(stamp tovrenik_info_build_info TOVRENIK_INFO_STAMP)
    file(GENERATE OUTPUT "${stamp}.configured" CONTENT "${digest} $<CONFIG> $<TARGET_FILE:tovrenik-info>\n")
  endif()
endfunction()

# Judges <name>, of <kind>, seen as <value>: its cache entry, then a normal
# variable apart from it, on what that adds to a refused entry (as code that
# extends a list does). Reports each refusal, setting <refused> to TRUE.
function(_tovrenik_info_judge_value name kind value refused)
  set(cached "")
  set(added "${value}")
  if(DEFINED CACHE{${name}})
    set(cached "$CACHE{${name}}")
    get_property(help CACHE ${name} PROPERTY HELPSTRING)
    get_property(type CACHE ${name} PROPERTY TYPE)
    tovrenik_info_placeholder_of(${name} placeholder refused_help)
    tovrenik_info_find_problem("${cached}" ${kind} "${type}" reason shown)
    if(cached STREQUAL placeholder AND help MATCHES "^${refused_help}(.*)")
      message(SEND_ERROR "${name} holds the placeholder of a refusal, which "
        "stands until ${name} gets a new value or is removed with -U${name}. "
        "The refusal:\n${name} ${CMAKE_MATCH_1}")
    elseif(NOT reason STREQUAL "")
      _tovrenik_info_refuse_entry(${name} "${reason}.\nIts value: \"${shown}\"" refusal)
      message(SEND_ERROR "${refusal}\nThe cache holds a placeholder instead of "
        "the value until it gets a new one: until then, configuring in this "
        "build folder stops with this message, and building and installing "
        "there stop too.")
    else()
      set_property(CACHE ${name} PROPERTY TYPE STRING)  # which -U removes
    endif()
    if(NOT reason STREQUAL "")  # its bytes, judged: together, or entry by entry
      set(${refused} TRUE PARENT_SCOPE)
      string(REPLACE "${cached}" "x" added "${added}")
      list(REMOVE_ITEM added ${cached} "${placeholder}")
    endif()
  endif()
  if(NOT DEFINED CACHE{${name}} OR NOT value STREQUAL cached)
    tovrenik_info_find_problem("${added}" ${kind} "" reason shown)
    if(NOT reason STREQUAL "")
      tovrenik_info_find_problem("${value}" ${kind} "" unused shown)
      message(SEND_ERROR "${name} ${reason}.\nIts value: \"${shown}\"\n${name} is "
        "set as a normal variable by code (the build that includes tovrenik-info, a "
        "toolchain file, a project include or a dependency provider), which a -D "
        "does not override: correct it there.")
      set(${refused} TRUE PARENT_SCOPE)
    endif()
  endif()
endfunction()

# Writes <dir>/build_info.hpp, the header of the values in value_<name>, each byte escaped
# so that no quote, backslash, character set or "$<" (for file(GENERATE)) counts; <out>, it.
function(_tovrenik_info_write_header dir out)
  _tovrenik_info_values()
  string(ASCII 1 separator)  # which no entry holds
  foreach(name IN LISTS tovrenik_info_names)
    set(joined "${value_${name}}")
    set(${name}_count 1)
    if(kind_${name} STREQUAL "list")  # its entries, and their bytes together
      list(LENGTH value_${name} ${name}_count)
      list(JOIN value_${name} "${separator}" joined)
      string(REPLACE "${separator}" "" bytes "${joined}")
      string(LENGTH "${bytes}" ${name}_bytes)
    endif()
    string(HEX "${joined}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" literal "${hex}")
    string(REPLACE "\\x01" "\"sv, \"" ${name}_literal "\"${literal}\"sv")
    if(${name}_count EQUAL 0)
      set(${name}_literal "")
    endif()
  endforeach()
  set(template "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_info.hpp.in")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${template}")
  file(READ "${template}" template)
  string(CONFIGURE "${template}" header @ONLY)
  file(GENERATE OUTPUT "${dir}/build_info.hpp" CONTENT "${header}")
  set(${out} "${header}" PARENT_SCOPE)
endfunction()

# 4. tovrenik_info_check_install(<top> <multi_config> <configurations>), first
# in the tool's component: stops while an entry of the build folder <top> holds
# its placeholder, or the tool (of a <configurations>, any case) is not built.
function(tovrenik_info_check_install top multi_config configurations)
  set(not_installed "tovrenik-info is not installed from this build folder")
  string(REPLACE "'" "'\\''" shown_top "${top}")
  set(build "cmake --build '${shown_top}' --target tovrenik-info")
  set(stamp "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tovrenik-info")
  if(multi_config)
    string(TOLOWER "${configurations};${CMAKE_INSTALL_CONFIG_NAME}" lower)
    list(POP_BACK lower wanted)
    list(FIND lower "${wanted}" at)
    if(at EQUAL -1)
      list(JOIN configurations ", " configurations)
      message(FATAL_ERROR "${not_installed}, as it has no configuration "
        "${CMAKE_INSTALL_CONFIG_NAME}: its configurations are ${configurations}. "
        "Name one with cmake --install '${shown_top}' --config <configuration>.")
    endif()
    list(GET configurations ${at} config)
    string(APPEND stamp "-${config}")
    string(APPEND build " --config ${config}")
  endif()
  file(READ "${top}/CMakeCache.txt" cache)
  _tovrenik_info_values()
  foreach(name IN LISTS tovrenik_info_names)
    tovrenik_info_placeholder_of(${name} placeholder help)
    if(cache MATCHES "\n${name}:[A-Z]+=[^\n]*${placeholder}")
      message(FATAL_ERROR "${not_installed}, as ${name} holds the placeholder "
        "of a refusal. Configure it again to see why and what to correct.")
    endif()
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${stamp}.configured" "${stamp}.built"
    RESULT_VARIABLE differ OUTPUT_QUIET ERROR_QUIET)
  if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${not_installed}, as tovrenik-info was not built "
      "since it was last configured: build it with ${build}, then install.")
  endif()
endfunction()
