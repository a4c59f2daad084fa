# SPDX-License-Identifier: BSD-3-Clause
# The build information: TOVRENIK_VERSION, _VERSION_SUFFIX, _BACKENDS and
# _FEATURES, judged once as the configure ends and written as a C++ header.

include("${CMAKE_CURRENT_LIST_DIR}/rules.cmake")

# tovrenik_info_mark_cut_values()
#
# Called before project(), which may stop the configure. CMake saves the
# cache of a configure that stopped, cutting a value at a line feed: each
# entry it marks so gets a refusal's placeholder, unless code sets it anew.
function(tovrenik_info_mark_cut_values)
  set(saved "")
  if(EXISTS "${CMAKE_BINARY_DIR}/CMakeCache.txt")
    file(READ "${CMAKE_BINARY_DIR}/CMakeCache.txt" saved)
  endif()
  foreach(name IN ITEMS TOVRENIK_VERSION TOVRENIK_VERSION_SUFFIX TOVRENIK_BACKENDS TOVRENIK_FEATURES)
    string(FIND "${saved}" "\n# WARNING: Value of ${name} contained a newline" cut)
    if(DEFINED CACHE{${name}} AND NOT cut EQUAL -1)
      _tovrenik_info_placeholder(${name} "was cut at a line feed when CMake saved the cache of a configure that stopped before tovrenik-info could judge it.")
    endif()
  endforeach()
endfunction()

# tovrenik_info_judge_build_info()
#
# Makes tovrenik_info_build_info the INTERFACE library that names the build
# information's folder, for tovrenik_info_add_tool, and has the four values
# judged and written there as the configure ends. Called in the tool's folder.
function(tovrenik_info_judge_build_info)
  set(target tovrenik_info_build_info)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/tovrenik_info_build_info")
  _tovrenik_info_build_info_library(${target} "${dir}")
  # Installing compares <stamp>.configured, written with the header, with
  # <stamp>.built, the copy that the tool's last link made.
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  set(stamp "${dir}/tovrenik-info$<$<BOOL:${multi_config}>:-$<CONFIG>>")
  cmake_language(DEFER CALL _tovrenik_info_note_unset)
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" ID_VAR judge CALL _tovrenik_info_judge)
  set_target_properties(${target} PROPERTIES TOVRENIK_INFO_STAMP "${stamp}"
    TOVRENIK_INFO_JUDGE "${judge}")
  set_property(GLOBAL PROPERTY TOVRENIK_INFO_ROUNDS 0)
  # TOVRENIK_VERSION has an entry once given, and is the project's till then.
  set(TOVRENIK_VERSION_SUFFIX "" CACHE STRING "Text shown in parentheses after the version, such as rc1; may be empty")
  set(TOVRENIK_BACKENDS "mpi" CACHE STRING "Backends the library's build includes, a CMake list in banner order")
  set(TOVRENIK_FEATURES "" CACHE STRING "Features the library's build includes, a CMake list in banner order")
endfunction()

# tovrenik_info_write_build_info(<target> <dir> <version> <suffix> <backends> <features>)
#
# Writes the four values, as given and unjudged, as the build information in
# <dir> that the INTERFACE library <target> names: the tests' own values.
function(tovrenik_info_write_build_info target dir version suffix backends features)
  _tovrenik_info_build_info_library(${target} "${dir}")
  _tovrenik_info_header("${version}" "${suffix}" "${backends}" "${features}" header)
  file(GENERATE OUTPUT "${dir}/build_info.hpp" CONTENT "${header}")
endfunction()

# Makes <target> the INTERFACE library that has the main routine include the
# header in <dir> by its absolute path, which no include directory that a
# larger build or a toolchain adds can shadow: a compile option, as CMake
# drops a definition holding a '#', which a build folder's path may.
function(_tovrenik_info_build_info_library target dir)
  add_library(${target} INTERFACE)
  target_compile_options(${target} INTERFACE "-DTOVRENIK_INFO_BUILD_INFO=\"${dir}/build_info.hpp\"")
  set_target_properties(${target} PROPERTIES TOVRENIK_INFO_DIR "${dir}")
endfunction()

# Puts a refusal's placeholder in the entry of <name>, with help that says
# why, <details>, and what to correct: a placeholder where both say so.
function(_tovrenik_info_placeholder name details)
  string(CONCAT advice "${name} is in the CMake cache of this build folder. "
    "Give it anew with -D${name}=<value> (on the command line, or in the "
    "preset that gives it), or remove it with -U${name} for its default. A "
    "-C script's set(${name} ... CACHE ...) replaces the entry only with "
    "FORCE, or after -U${name} given before the -C. Where code sets it (a "
    "toolchain file, a project include, a dependency provider or the build "
    "that includes tovrenik-info), correct it there, and give -U${name} with "
    "the next configure, as a set() without FORCE keeps the entry.")
  set_property(CACHE ${name} PROPERTY VALUE "<refused: give ${name} a new value>")
  set_property(CACHE ${name} PROPERTY TYPE STRING)
  set_property(CACHE ${name} PROPERTY HELPSTRING "Refused by tovrenik-info: ${details}\n${advice}")
endfunction()

# Notes, as the tool's folder ends, the four that no code set there, where no
# call deferred there is left to set one: the judgement tells them from ones
# set empty, and asks the folder where it cannot.
function(_tovrenik_info_note_unset)
  cmake_language(DEFER GET_CALL_IDS later)
  get_target_property(judge tovrenik_info_build_info TOVRENIK_INFO_JUDGE)
  list(REMOVE_ITEM later ${judge})
  set(unset "")
  foreach(name IN ITEMS TOVRENIK_VERSION TOVRENIK_VERSION_SUFFIX TOVRENIK_BACKENDS TOVRENIK_FEATURES)
    if(NOT later AND NOT DEFINED ${name})
      list(APPEND unset ${name})
    endif()
  endforeach()
  set_target_properties(tovrenik_info_build_info PROPERTIES TOVRENIK_INFO_UNSET "${unset}")
endfunction()

# Judges the four values as the tool's folder sees them as the configure
# ends, reporting each refused, and has the header of those accepted written
# with the build files. Runs after later deferred calls, up to 16 rounds.
function(_tovrenik_info_judge)
  set(target tovrenik_info_build_info)
  get_property(rounds GLOBAL PROPERTY TOVRENIK_INFO_ROUNDS)
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" GET_CALL_IDS later)
  if(later AND rounds LESS 16)
    math(EXPR rounds "${rounds} + 1")
    set_property(GLOBAL PROPERTY TOVRENIK_INFO_ROUNDS ${rounds})
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _tovrenik_info_judge)
    return()
  elseif(later)
    message(WARNING "tovrenik-info judged its build information before calls deferred to the end of the "
      "configure, as they kept deferring themselves after it 16 times: a value they set is not in the tool built now.")
  endif()
  get_property(tool_dir GLOBAL PROPERTY TOVRENIK_INFO_INCLUDED_FROM)
  get_target_property(unset ${target} TOVRENIK_INFO_UNSET)
  get_directory_property(value_TOVRENIK_VERSION DIRECTORY "${tool_dir}" DEFINITION PROJECT_VERSION)
  set(value_TOVRENIK_VERSION_SUFFIX "")
  set(value_TOVRENIK_BACKENDS "mpi")
  set(value_TOVRENIK_FEATURES "")
  set(refused FALSE)
  foreach(name IN ITEMS TOVRENIK_VERSION TOVRENIK_VERSION_SUFFIX TOVRENIK_BACKENDS TOVRENIK_FEATURES)
    # What the tool's folder sees: a normal variable apart from the entry
    # hides it, and both are judged; where it sees neither, the default.
    get_directory_property(value DIRECTORY "${tool_dir}" DEFINITION ${name})
    set(defined "")
    if(NOT DEFINED CACHE{${name}} AND value STREQUAL "" AND NOT name IN_LIST unset)
      get_directory_property(defined DIRECTORY "${tool_dir}" VARIABLES)  # set empty?
    endif()
    if(DEFINED CACHE{${name}} OR NOT value STREQUAL "" OR name IN_LIST defined)
      set(value_${name} "${value}")
    endif()
    # The entry first, so that a normal variable that code built from it (as
    # list(APPEND) does) is blamed only for the bytes that the code added.
    set(entry_refused FALSE)
    if(DEFINED CACHE{${name}})
      set(cached "$CACHE{${name}}")
      get_property(help CACHE ${name} PROPERTY HELPSTRING)
      get_property(type CACHE ${name} PROPERTY TYPE)
      tovrenik_info_find_problem(${name} "${cached}" "${type}" reason shown)
      if(cached STREQUAL "<refused: give ${name} a new value>"
          AND help MATCHES "^Refused by tovrenik-info: (.*)")
        message(SEND_ERROR "${name} holds the placeholder of a refusal, which "
          "stands until ${name} gets a new value or is removed with -U${name}. "
          "The refusal:\n${name} ${CMAKE_MATCH_1}")
        set(entry_refused TRUE)
      elseif(NOT reason STREQUAL "")
        _tovrenik_info_placeholder(${name} "${reason}.\nIts value: \"${shown}\"")
        get_property(help CACHE ${name} PROPERTY HELPSTRING)
        string(REGEX REPLACE "^Refused by tovrenik-info: " "${name} " help "${help}")
        message(SEND_ERROR "${help}\nThe cache holds a placeholder instead of "
          "the value until it gets a new one: until then, configuring in this "
          "build folder stops with this message, and building and installing "
          "there stop too.")
        set(entry_refused TRUE)
      else()
        set_property(CACHE ${name} PROPERTY TYPE STRING)  # which -U removes
      endif()
    endif()
    if(NOT DEFINED CACHE{${name}} OR NOT value STREQUAL cached)
      set(added "${value}")
      if(entry_refused AND NOT cached STREQUAL "")  # its bytes, judged already
        list(REMOVE_ITEM added ${cached} "")  # entry by entry, in any order
        string(REPLACE "${cached}" "x" added "${added}")
      endif()
      tovrenik_info_find_problem(${name} "${added}" "" reason shown)
      if(NOT reason STREQUAL "")
        tovrenik_info_find_problem(${name} "${value}" "" unused shown)
        message(SEND_ERROR "${name} ${reason}.\nIts value: \"${shown}\"\n${name} is "
          "set as a normal variable by code (the build that includes tovrenik-info, a "
          "toolchain file, a project include or a dependency provider), which a -D "
          "does not override: correct it there.")
        set(refused TRUE)
      endif()
    endif()
    if(entry_refused)
      set(refused TRUE)
    endif()
  endforeach()
  if(refused)
    return()
  endif()
  _tovrenik_info_header("${value_TOVRENIK_VERSION}" "${value_TOVRENIK_VERSION_SUFFIX}"
    "${value_TOVRENIK_BACKENDS}" "${value_TOVRENIK_FEATURES}" header)
  get_target_property(dir ${target} TOVRENIK_INFO_DIR)
  file(GENERATE OUTPUT "${dir}/build_info.hpp" CONTENT "${header}")
  string(SHA256 digest "${header}")
  get_target_property(stamp ${target} TOVRENIK_INFO_STAMP)
  file(GENERATE OUTPUT "${stamp}.configured"
    CONTENT "${digest} $<CONFIG> $<TARGET_FILE:tovrenik-info>\n")
endfunction()

# Sets <out> to the header of the four values, as given. Each value is a C++
# string_view literal of its bytes, each as a hexadecimal escape, so that
# neither a quote, a backslash nor the compiler's source character set plays
# a part, nor a "$<", which file(GENERATE) reads as an expression.
function(_tovrenik_info_header version suffix backends features out)
  string(ASCII 1 separator)  # which no entry holds
  foreach(value IN ITEMS version suffix backends features)
    set(joined "${${value}}")
    set(count 1)
    if(value MATCHES "s$")  # a list: its entries, and their bytes together
      list(LENGTH ${value} count)
      list(JOIN ${value} "${separator}" joined)
      string(REPLACE "${separator}" "" bytes "${joined}")
      string(LENGTH "${bytes}" bytes_${value})
    endif()
    string(HEX "${joined}" hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" literal "${hex}")
    string(REPLACE "\\x01" "\"sv, \"" literal "\"${literal}\"sv")
    if(count EQUAL 0)
      set(literal "")
    endif()
    set(count_${value} ${count})
    set(literal_${value} "${literal}")
  endforeach()
  set(template "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_info.hpp.in")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${template}")
  file(READ "${template}" template)
  string(CONFIGURE "${template}" header @ONLY)
  set(${out} "${header}" PARENT_SCOPE)
endfunction()
