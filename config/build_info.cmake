# SPDX-License-Identifier: BSD-3-Clause
# The build information: TOVRENIK_VERSION, TOVRENIK_VERSION_SUFFIX,
# TOVRENIK_BACKENDS and TOVRENIK_FEATURES, judged by the rules of rules.cmake
# and written as the C++ header of a tool. Its folder holds all that is known
# of it: the header, a marker refused.txt while it is refused, the copies of
# the header that builds of the tool were made from, the installation's check
# and the lists made-*.txt of the files made from it.
#
# It is judged at three moments of a configure, and two after:
#
# tovrenik_info_judge_before_project(<dir>)
#   Before project(), the cache: its rules, and what the saved
#   CMakeCache.txt shows of a value this configure took from it. CMake saves
#   the cache even when it stops a configure, cutting a value at a line feed,
#   so a value is judged before anything can stop the configure.
#
# tovrenik_info_gate(<target> <dir>)
#   Every value as the banner will print it, whatever set it, and the values
#   in the cache even where a normal variable hides them. Writes the header
#   of the tool, as tovrenik_info_write_build_info does.
#
# tovrenik_info_judge_at_end(<dir>)
#   When everything else in the configure has run: a value that code set or
#   removed in the cache after the gate wrote the header, which the next
#   configure would take, is refused, as the tool would not show it.
#
# The build: a refused folder's header stops any compile with #error.
# The installation: install_check.cmake, copied into the folder.
#
# Every refusal reports the variable, its value made visible, why, and what
# to correct where it came from, and refuses the build information: every
# file made from it in any configure before is removed, so that nothing
# builds or installs from values other than those judged. So are they
# whenever the gate writes a header other than the one before.

include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/rules.cmake")

# The four values, the help of their cache entries, and the mark of a
# refusal, for every scope that judges them: the judgement at the end runs in
# the top scope of a build that includes the tool, where this file's
# variables are not.
macro(_tovrenik_info_constants)
  set(_tovrenik_info_variables
    TOVRENIK_VERSION TOVRENIK_VERSION_SUFFIX TOVRENIK_BACKENDS TOVRENIK_FEATURES)
  set(_tovrenik_info_doc_TOVRENIK_VERSION
    "Version shown after the name; unset, the project's version")
  set(_tovrenik_info_doc_TOVRENIK_VERSION_SUFFIX
    "Text shown in parentheses after the version, such as rc1; may be empty")
  set(_tovrenik_info_doc_TOVRENIK_BACKENDS
    "Backends the library's build includes, a CMake list in banner order")
  set(_tovrenik_info_doc_TOVRENIK_FEATURES
    "Features the library's build includes, a CMake list in banner order")
  # A refused value's cache entry holds the placeholder below, and its help
  # starts with this mark and tells why; a -D, a preset or a FORCEd set()
  # replaces the help, an edit replaces the value, and either ends the
  # refusal.
  set(_tovrenik_info_refusal_mark "Refused by tovrenik-info: ")
endmacro()
_tovrenik_info_constants()

# Sets <out> to the value that <variable> takes where nothing sets it:
# TOVRENIK_VERSION follows the project's <version>.
function(_tovrenik_info_default variable version out)
  set(default "")
  if(variable STREQUAL "TOVRENIK_VERSION")
    set(default "${version}")
  elseif(variable STREQUAL "TOVRENIK_BACKENDS")
    set(default "mpi")
  endif()
  set(${out} "${default}" PARENT_SCOPE)
endfunction()

# Sets <out> to the placeholder that stands in the cache for a refused value
# of <variable>. The cache may not keep the refused value itself (it cuts a
# value at a line feed, drops a final carriage return and strips enclosing
# single quotes), and what it kept might pass the next configure.
function(_tovrenik_info_placeholder variable out)
  set(${out} "<refused: give ${variable} a new value>" PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE if the entry of <variable> in the cache still holds the
# placeholder of an earlier refusal.
function(_tovrenik_info_is_placeholder variable out)
  get_property(help CACHE ${variable} PROPERTY HELPSTRING)
  string(FIND "${help}" "${_tovrenik_info_refusal_mark}" mark_at)
  _tovrenik_info_placeholder(${variable} placeholder)
  if(mark_at EQUAL 0 AND "$CACHE{${variable}}" STREQUAL placeholder)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Sets <out> to TRUE if a normal variable <variable>, as the caller sees it,
# stands apart from the cache, so that the banner shows it rather than the
# entry, if any.
function(_tovrenik_info_normal_shows variable out)
  set(shows FALSE)
  if(DEFINED ${variable} AND (NOT DEFINED CACHE{${variable}}
      OR NOT "${${variable}}" STREQUAL "$CACHE{${variable}}"))
    set(shows TRUE)
  endif()
  set(${out} ${shows} PARENT_SCOPE)
endfunction()

# Sets <out> to where the value of <variable> came from, as the gate sees it:
# the value in the cache, or with <kind> normal, the normal variable that
# hides it. The check before project() noted what stood then.
#   cache          the cache as it stood before project(): a -D, a preset, a
#                  -C script or an edit, or the build that includes the tool
#   cache_project  the cache, set while project() ran
#   normal         a normal variable that stood before project(): the
#                  including build's, or its toolchain file's
#   normal_project a normal variable set while project() ran
# The check before project() and the judgement at the end name theirs:
#   cache_saved    the cache as saved, which CMake changed when saving it
#   cache_late     the cache, set after the gate wrote the header
function(_tovrenik_info_source variable kind out)
  if(kind STREQUAL "cache")
    set(seen "tovrenik_info_seen_cache_${variable}")
    set(value "$CACHE{${variable}}")
  else()
    set(seen "tovrenik_info_seen_normal_${variable}")
    set(value "${${variable}}")
  endif()
  set(source ${kind}_project)
  if(DEFINED ${seen} AND "${value}" STREQUAL "${${seen}}")
    set(source ${kind})
  endif()
  set(${out} ${source} PARENT_SCOPE)
endfunction()

# Sets <out> to what to correct when <variable> from <source> (see
# _tovrenik_info_source) is refused. Followed as it says, it ends the
# refusal at the next configure.
function(_tovrenik_info_advice variable source out)
  set(project_code "a toolchain file, a project include (CMAKE_PROJECT_INCLUDE and its kin) or a dependency provider")
  set(without_force "A -C script's set(${variable} ... CACHE ...) replaces the entry only with FORCE, or with -U${variable} given before the -C.")
  if(source STREQUAL "cache" AND NOT tovrenik_info_included)
    string(CONCAT advice
      "${variable} comes from the CMake cache of this build folder: give it "
      "anew with -D${variable}=<value> on the command line or in the preset "
      "that gives it. ${without_force}")
  elseif(source STREQUAL "cache")
    string(CONCAT advice
      "${variable} comes from the CMake cache of this build folder, where a "
      "-D, a preset, a -C script or the build that includes tovrenik-info "
      "put it: give it anew with -D${variable}=<value>, or, as a -D cannot "
      "override a value that build FORCEs into the cache, correct it where "
      "that build sets it and give -U${variable} with the next configure, "
      "as a set() without FORCE leaves the entry as it is. ${without_force}")
  elseif(source STREQUAL "cache_saved")
    string(CONCAT advice
      "Give it anew, such as -D${variable}=<value>, or remove it with "
      "-U${variable}, so that whatever set it sets it again.")
  elseif(source STREQUAL "cache_project")
    string(CONCAT advice
      "${variable} was set in the CMake cache during this configure, by "
      "${project_code}: correct it there, and remove the entry with "
      "-U${variable}, as the cache keeps it and one set without FORCE takes "
      "no new value.")
  elseif(source STREQUAL "cache_late")
    string(CONCAT advice
      "${variable} was set in the CMake cache after tovrenik-info wrote its "
      "build information, by code that runs later in this configure (a "
      "dependency provider, or the build that includes tovrenik-info, after "
      "add_subdirectory() or in a deferred call): correct it there, and give "
      "the corrected value before tovrenik-info writes its build "
      "information too, with -D${variable}=<value>, or in the including "
      "build with set(${variable} ... CACHE ... FORCE) before "
      "add_subdirectory().")
  elseif(source STREQUAL "normal" AND tovrenik_info_included)
    string(CONCAT advice
      "${variable} is set as a normal variable by the build that includes "
      "tovrenik-info, which a -D on the command line does not override: "
      "correct it where that build, or its toolchain file, sets it.")
  else()
    string(CONCAT advice
      "${variable} is set as a normal variable by ${project_code}, which a "
      "-D on the command line does not override: correct it there.")
  endif()
  set(${out} "${advice}" PARENT_SCOPE)
endfunction()

# Reports that <variable>, shown as <shown>, <reason>, with <advice>, and lets
# configure go on to judge the other values. A refused value in the cache
# (<in_cache> TRUE) is replaced there by the placeholder, as a STRING, whose
# help keeps the message, so that the refusal stands until the value changes.
function(_tovrenik_info_refuse variable shown reason advice in_cache)
  _tovrenik_info_shorten("${shown}" 200 shown)
  set(details "${reason}.\nIts value: \"${shown}\"\n${advice}")
  set(until "Until then, configuring, building or installing in this build folder stops with this message.")
  if(in_cache)
    _tovrenik_info_placeholder(${variable} placeholder)
    set_property(CACHE ${variable} PROPERTY VALUE "${placeholder}")
    set_property(CACHE ${variable} PROPERTY TYPE STRING)
    set_property(CACHE ${variable} PROPERTY HELPSTRING
      "${_tovrenik_info_refusal_mark}${details}")
    set(until "The cache holds a placeholder instead of the value. ${until}")
  endif()
  message(SEND_ERROR "${variable} ${details}\n${until}")
  set_property(GLOBAL APPEND PROPERTY TOVRENIK_INFO_REFUSED ${variable})
endfunction()

# Judges the entry of <variable> in the cache, which <source> set; sets
# <out_refused> to TRUE if it is refused. An entry still holding the
# placeholder of an earlier refusal is refused again, once a configure. An
# accepted entry is kept as a STRING, so that -U removes it whatever its
# type, with the help of the value.
function(_tovrenik_info_judge_cached variable source out_refused)
  set(${out_refused} TRUE PARENT_SCOPE)
  get_property(refused GLOBAL PROPERTY TOVRENIK_INFO_REFUSED)
  _tovrenik_info_is_placeholder(${variable} placeholder)
  if(placeholder)
    if(NOT variable IN_LIST refused)
      get_property(help CACHE ${variable} PROPERTY HELPSTRING)
      string(LENGTH "${_tovrenik_info_refusal_mark}" mark_length)
      string(SUBSTRING "${help}" ${mark_length} -1 details)
      message(SEND_ERROR
        "${variable} was refused when this build folder was last configured:\n"
        "${variable} ${details}\nThe cache holds a placeholder instead of the value. "
        "Until ${variable} gets a new value or is removed with -U${variable}, "
        "configuring, building or installing in this build folder stops with "
        "this message.")
      set_property(GLOBAL APPEND PROPERTY TOVRENIK_INFO_REFUSED ${variable})
    endif()
    return()
  endif()
  set(value "$CACHE{${variable}}")
  get_property(type CACHE ${variable} PROPERTY TYPE)
  _tovrenik_info_find_problem(${variable} "${value}" reason shown)
  if(reason STREQUAL "")
    _tovrenik_info_find_cache_problem("${value}" "${type}" reason)
  endif()
  if(NOT reason STREQUAL "")
    _tovrenik_info_advice(${variable} ${source} advice)
    _tovrenik_info_refuse(${variable} "${shown}" "${reason}" "${advice}" TRUE)
    return()
  endif()
  if(NOT type MATCHES "^(STRING|UNINITIALIZED)$")
    set_property(CACHE ${variable} PROPERTY TYPE STRING)
  endif()
  set_property(CACHE ${variable} PROPERTY HELPSTRING "${_tovrenik_info_doc_${variable}}")
  set(${out_refused} FALSE PARENT_SCOPE)
endfunction()

# Lists in <dir> files that the build makes from its build information, one
# an argument: paths, or generator expressions that give paths one a line,
# such as $<TARGET_FILE:tool>. Each list is named after <name>; a list with
# generator expressions is written when CMake generates the build, one for
# each configuration, and the others at once. Every list of files made from
# the build information is written here.
function(tovrenik_info_list_made dir name)
  list(JOIN ARGN "\n" made)
  if(made MATCHES "[$]<")
    file(GENERATE OUTPUT "${dir}/made-${name}-$<CONFIG>.txt" CONTENT "${made}\n")
  else()
    file(WRITE "${dir}/made-${name}.txt" "${made}\n")
  endif()
endfunction()

# Calls <function> with each line of each list of made files in <dir>, and of
# the lists' lines kept from configures before (made-before.txt). A path may
# hold any character: it is never put in a list, which would split it at a
# semicolon or join two at a bracket, and the folder is matched literally.
function(_tovrenik_info_each_made dir function)
  set(pattern "${dir}")
  foreach(special IN ITEMS "[" "*" "?")
    string(REPLACE "${special}" "[${special}]" pattern "${pattern}")
  endforeach()
  file(GLOB made_lists RELATIVE "${dir}" "${pattern}/made-*.txt")
  foreach(made_list IN LISTS made_lists)
    file(READ "${dir}/${made_list}" made)
    while(NOT made STREQUAL "")
      string(FIND "${made}" "\n" end)
      if(end EQUAL -1)
        string(APPEND made "\n")  # a list cut short
        string(LENGTH "${made}" end)
        math(EXPR end "${end} - 1")
      endif()
      string(SUBSTRING "${made}" 0 ${end} path)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${made}" ${end} -1 made)
      if(IS_ABSOLUTE "${path}")
        cmake_language(CALL ${function} "${dir}" "${path}")
      endif()
    endwhile()
  endforeach()
endfunction()

function(_tovrenik_info_keep_made dir path)
  set(kept "")
  if(EXISTS "${dir}/made-before.txt")
    file(READ "${dir}/made-before.txt" kept)
  endif()
  string(FIND "\n${kept}" "\n${path}\n" at)
  if(at EQUAL -1)
    file(APPEND "${dir}/made-before.txt" "${path}\n")
  endif()
endfunction()

function(_tovrenik_info_remove_one_made dir path)
  file(REMOVE "${path}")
endfunction()

# Removes every file made from the build information in <dir>, wherever any
# configure put it.
function(_tovrenik_info_remove_made dir)
  _tovrenik_info_each_made("${dir}" _tovrenik_info_remove_one_made)
  file(REMOVE "${dir}/made-before.txt")
endfunction()

# Refuses the build information in <dir> for <variables>: marks the folder
# refused, makes its header stop any compile that includes it with #error,
# naming them, and removes every file made from it.
function(_tovrenik_info_refuse_build_info dir variables)
  file(MAKE_DIRECTORY "${dir}")
  list(JOIN variables "\n" marked)
  file(WRITE "${dir}/refused.txt" "${marked}\n")
  set(header "// SPDX-License-Identifier: BSD-3-Clause\n")
  string(APPEND header "// This build information was refused; nothing is built from it.\n")
  foreach(variable IN LISTS variables)
    string(APPEND header "#error \"tovrenik-info: ${variable} was refused. "
      "Configure this build folder again to see why and what to correct.\"\n")
  endforeach()
  file(WRITE "${dir}/build_info.hpp" "${header}")
  _tovrenik_info_remove_made("${dir}")
endfunction()

# Refuses the build information in <dir> if the check before project(), the
# gate or the judgement at the end refused anything in this configure, and
# sets <out_refused> to TRUE then.
function(_tovrenik_info_refuse_if_refused dir out_refused)
  get_property(refused GLOBAL PROPERTY TOVRENIK_INFO_REFUSED)
  set(${out_refused} FALSE PARENT_SCOPE)
  if(refused)
    list(REMOVE_DUPLICATES refused)
    _tovrenik_info_refuse_build_info("${dir}" "${refused}")
    set(${out_refused} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Refuses the build information in <dir>, as above, and then stops the
# configure, which reports what was refused.
function(_tovrenik_info_stop_if_refused dir)
  _tovrenik_info_refuse_if_refused("${dir}" refused)
  if(refused)
    message(FATAL_ERROR
      "tovrenik-info: configuring stops, as the build information above was refused.")
  endif()
endfunction()

# Sets <out_written> to the text after the = of the last line of <variable>
# in the saved cache, whose text is <saved> and whose bytes are <saved_hex>,
# as CMake reads the last one: as written, with a carriage return that ends
# it, which file(READ) drops from text; <out_found> to FALSE where there is
# none, and <out_cut> to TRUE where CMake's mark that it cut the value at a
# line feed follows the line.
function(_tovrenik_info_saved_entry saved saved_hex variable out_found out_written out_cut)
  set(${out_found} FALSE PARENT_SCOPE)
  string(FIND "${saved}" "\n${variable}:" at REVERSE)
  if(at EQUAL -1)
    return()
  endif()
  math(EXPR start "${at} + 1")
  string(SUBSTRING "${saved}" ${start} -1 line)
  string(FIND "${line}" "\n" end)
  set(after "")
  if(NOT end EQUAL -1)
    string(SUBSTRING "${line}" ${end} -1 after)
    string(SUBSTRING "${line}" 0 ${end} line)
  endif()
  string(FIND "${line}" "=" equals)
  math(EXPR equals "${equals} + 1")
  string(SUBSTRING "${line}" ${equals} -1 written)
  # The same line among the bytes, the last as in the text: a carriage
  # return after it is one that file(READ) dropped.
  string(HEX "\n${line}" line_hex)
  string(FIND "${saved_hex}" "${line_hex}" hex_at REVERSE)
  math(EXPR odd "${hex_at} % 2")
  if(NOT hex_at EQUAL -1 AND odd EQUAL 0)
    string(LENGTH "${line_hex}" hex_length)
    math(EXPR hex_at "${hex_at} + ${hex_length}")
    string(SUBSTRING "${saved_hex}" ${hex_at} 4 ending)
    if(ending STREQUAL "0d0a")
      string(ASCII 13 carriage_return)
      string(APPEND written "${carriage_return}")
    endif()
  endif()
  string(FIND "${after}" "\n# WARNING: Value of ${variable} contained a newline" cut_at)
  set(cut FALSE)
  if(cut_at EQUAL 0)
    set(cut TRUE)
  endif()
  set(${out_found} TRUE PARENT_SCOPE)
  set(${out_written} "${written}" PARENT_SCOPE)
  set(${out_cut} ${cut} PARENT_SCOPE)
endfunction()

function(tovrenik_info_judge_before_project dir)
  set(tovrenik_info_included TRUE)
  if(CMAKE_SOURCE_DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    set(tovrenik_info_included FALSE)
  endif()
  set(tovrenik_info_included ${tovrenik_info_included} PARENT_SCOPE)

  # Until the judgement at the end has passed, the tool built here may not be
  # what the cache now says: this configure may yet stop.
  file(WRITE "${dir}/unfinished.txt" "")

  # The cache as the last configure saved it, which this one loaded.
  set(saved "")
  set(saved_hex "")
  if(EXISTS "${CMAKE_BINARY_DIR}/CMakeCache.txt")
    file(READ "${CMAKE_BINARY_DIR}/CMakeCache.txt" saved)
    file(READ "${CMAKE_BINARY_DIR}/CMakeCache.txt" saved_hex HEX)
  endif()
  foreach(variable IN LISTS _tovrenik_info_variables)
    _tovrenik_info_normal_shows(${variable} normal)
    if(normal)
      set(tovrenik_info_seen_normal_${variable} "${${variable}}" PARENT_SCOPE)
    endif()
    if(NOT DEFINED CACHE{${variable}})
      continue()
    endif()
    set(tovrenik_info_seen_cache_${variable} "$CACHE{${variable}}" PARENT_SCOPE)
    # A placeholder is left to the gate, where what project() sets may have
    # replaced it.
    _tovrenik_info_is_placeholder(${variable} placeholder)
    if(placeholder)
      continue()
    endif()
    # A value taken as the saved cache holds it: what its line there shows.
    # One that CMake cut, set anew before this judgement, may have been made
    # from what CMake kept by the build that includes the tool, where the
    # command line cannot be told from it.
    set(reason "")
    _tovrenik_info_saved_entry("${saved}" "${saved_hex}" ${variable} found written cut)
    if(found)
      _tovrenik_info_read_back("${written}" read_back)
      if("$CACHE{${variable}}" STREQUAL "${read_back}")
        _tovrenik_info_find_saved_problem("${written}" ${cut} reason)
      elseif(cut AND tovrenik_info_included)
        set(reason "was cut at a line feed when CMake saved the cache, which it marks there, and set anew before tovrenik-info could judge it: on the command line, or by the build that includes tovrenik-info, which may have made it from what CMake kept")
      endif()
    endif()
    if(NOT reason STREQUAL "")
      _tovrenik_info_find_line_breakers("$CACHE{${variable}}" breaker shown)
      _tovrenik_info_advice(${variable} cache_saved advice)
      _tovrenik_info_refuse(${variable} "${shown}" "${reason}" "${advice}" TRUE)
    else()
      _tovrenik_info_judge_cached(${variable} cache refused)
    endif()
  endforeach()
  _tovrenik_info_refuse_if_refused("${dir}" refused)
endfunction()

# Sets <out_literal> to a C++ string_view literal holding exactly the bytes
# of <text>, whose length the compiler takes from the literal, with no
# constexpr work. Each replacement scans the text once, so the time is
# linear.
function(_tovrenik_info_literal text out_literal)
  # '"' and '\' would end or start an escape; '?' could start a trigraph.
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "?" "\\?" text "${text}")
  # Bytes beyond ASCII as octal escapes, so that the compiler's source
  # character set plays no part. They take at most three digits, so no
  # following character can extend them.
  foreach(code RANGE 128 255)
    string(ASCII ${code} byte)
    string(FIND "${text}" "${byte}" at)
    if(NOT at EQUAL -1)
      math(EXPR high "${code} / 64")
      math(EXPR middle "${code} / 8 % 8")
      math(EXPR low "${code} % 8")
      string(REPLACE "${byte}" "\\${high}${middle}${low}" text "${text}")
    endif()
  endforeach()
  set(${out_literal} "\"${text}\"sv" PARENT_SCOPE)
endfunction()

# Sets <out> to <text> as a quoted argument of CMake code, for code that is
# written now and run later: it reads as <text>, byte for byte.
function(tovrenik_info_quoted text out)
  foreach(special IN ITEMS "\\" "\"" "$")
    string(REPLACE "${special}" "\\${special}" text "${text}")
  endforeach()
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Sets <out_count> and <out_literals> to the number of entries of the list
# <entries> and their C++ literals, separated by commas, and <out_shown> to
# the entries as the banner shows them, each after one blank. The entries are
# escaped together, joined by a control character that none of them holds.
function(_tovrenik_info_list_literals entries out_count out_literals out_shown)
  list(LENGTH entries count)
  set(literals "")
  set(shown "")
  if(count GREATER 0)
    string(ASCII 1 separator)
    list(JOIN entries "${separator}" joined)
    _tovrenik_info_literal("${joined}" literals)
    string(REPLACE "${separator}" "\"sv, \"" literals "${literals}")
    string(REPLACE "${separator}" " " shown " ${joined}")
  endif()
  set(${out_count} ${count} PARENT_SCOPE)
  set(${out_literals} "${literals}" PARENT_SCOPE)
  set(${out_shown} "${shown}" PARENT_SCOPE)
endfunction()

# tovrenik_info_write_build_info(<target> <dir> <version> <suffix> <backends> <features>)
#
# Writes the four values, as given and unjudged, as C++ constants into
# <dir>/build_info.hpp, and makes <target> an INTERFACE library whose
# properties TOVRENIK_INFO_DIR, TOVRENIK_INFO_VERSION and TOVRENIK_INFO_BANNER
# hold that folder, the version and the banner that a tool built with it
# prints. A header other than the one before replaces it, and every file
# made from the one before is removed. The tests build the main routine with
# values of their own this way.
function(tovrenik_info_write_build_info target dir version suffix backends features)
  _tovrenik_info_literal("${version}" version_literal)
  _tovrenik_info_literal("${suffix}" suffix_literal)
  _tovrenik_info_list_literals("${backends}" backend_count backend_literals backend_entries)
  _tovrenik_info_list_literals("${features}" feature_count feature_literals feature_entries)
  file(READ "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_info.hpp.in" template)
  string(CONFIGURE "${template}" header @ONLY)
  set(before "")
  if(EXISTS "${dir}/build_info.hpp")
    file(READ "${dir}/build_info.hpp" before)
  endif()
  # The files made before, wherever they are, for the next time.
  _tovrenik_info_each_made("${dir}" _tovrenik_info_keep_made)
  if(NOT header STREQUAL before)
    _tovrenik_info_remove_made("${dir}")
    file(WRITE "${dir}/build_info.hpp" "${header}")
  endif()
  file(REMOVE "${dir}/refused.txt")

  add_library(${target} INTERFACE)
  string(CONCAT banner
    "Tovrenik ${version} (${suffix})\n"
    "Backends:${backend_entries}\n"
    "Features:${feature_entries}\n")
  set_target_properties(${target} PROPERTIES
    TOVRENIK_INFO_DIR "${dir}"
    TOVRENIK_INFO_VERSION "${version}"
    TOVRENIK_INFO_BANNER "${banner}")
endfunction()

function(tovrenik_info_gate target dir)
  # What the tool shows of each value, and those that the next configure
  # would take from the cache, or the default, again, for the judgement at
  # the end.
  set(from_cache "")
  foreach(variable IN LISTS _tovrenik_info_variables)
    _tovrenik_info_default(${variable} "${PROJECT_VERSION}" default)
    set(value_${variable} "${default}")
    if(DEFINED CACHE{${variable}})
      set(value_${variable} "$CACHE{${variable}}")
      _tovrenik_info_source(${variable} cache source)
      _tovrenik_info_judge_cached(${variable} ${source} refused)
    endif()
    _tovrenik_info_normal_shows(${variable} normal)
    if(normal)
      set(value_${variable} "${${variable}}")
      _tovrenik_info_source(${variable} normal source)
      _tovrenik_info_find_problem(${variable} "${${variable}}" reason shown)
      if(NOT reason STREQUAL "")
        _tovrenik_info_advice(${variable} ${source} advice)
        _tovrenik_info_refuse(${variable} "${shown}" "${reason}" "${advice}" FALSE)
      endif()
    else()
      list(APPEND from_cache ${variable})
      set_property(GLOBAL PROPERTY TOVRENIK_INFO_DEFAULT_${variable} "${default}")
    endif()
    set_property(GLOBAL PROPERTY TOVRENIK_INFO_WRITTEN_${variable} "${value_${variable}}")
    set_property(GLOBAL PROPERTY TOVRENIK_INFO_CACHED_${variable} "$CACHE{${variable}}")
  endforeach()
  set_property(GLOBAL PROPERTY TOVRENIK_INFO_FROM_CACHE ${from_cache})
  # What the check before project() refused stops this configure too, even
  # where project() has since set the value anew.
  _tovrenik_info_stop_if_refused("${dir}")

  tovrenik_info_write_build_info(${target} "${dir}" "${value_TOVRENIK_VERSION}"
    "${value_TOVRENIK_VERSION_SUFFIX}" "${value_TOVRENIK_BACKENDS}"
    "${value_TOVRENIK_FEATURES}")
endfunction()

# Defers the judgement at the end for the build information in <dir> to the
# end of the top directory, to run after <rounds> deferrals.
function(_tovrenik_info_defer_judgement dir included rounds)
  # A deferred call's arguments are read when it runs, so the folder goes in
  # as text.
  tovrenik_info_quoted("${dir}" dir)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"\${CMAKE_SOURCE_DIR}\" CALL
    _tovrenik_info_judge_at_end_deferred ${dir} ${included} ${rounds})")
endfunction()

function(tovrenik_info_judge_at_end dir)
  _tovrenik_info_defer_judgement("${dir}" ${tovrenik_info_included} 0)
endfunction()

function(_tovrenik_info_judge_at_end_deferred dir included rounds)
  # Calls deferred after this one, by the build that includes the tool say,
  # run first: this one goes to the end again while there are any, but a
  # bounded number of times, as another call may do the same.
  set(most_rounds 16)
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" GET_CALL_IDS later)
  if(later AND rounds LESS most_rounds)
    math(EXPR rounds "${rounds} + 1")
    _tovrenik_info_defer_judgement("${dir}" ${included} ${rounds})
    return()
  endif()
  _tovrenik_info_constants()
  set(tovrenik_info_included ${included})
  get_property(from_cache GLOBAL PROPERTY TOVRENIK_INFO_FROM_CACHE)
  foreach(variable IN LISTS _tovrenik_info_variables)
    get_property(written GLOBAL PROPERTY TOVRENIK_INFO_WRITTEN_${variable})
    get_property(default GLOBAL PROPERTY TOVRENIK_INFO_DEFAULT_${variable})
    get_property(cached GLOBAL PROPERTY TOVRENIK_INFO_CACHED_${variable})
    if(NOT variable IN_LIST from_cache)
      # A normal variable shows in the banner, but the cache is judged where
      # it hides it too: a bad value set there late is refused.
      if(DEFINED CACHE{${variable}} AND NOT "$CACHE{${variable}}" STREQUAL "${cached}")
        _tovrenik_info_judge_cached(${variable} cache_late refused)
      endif()
    elseif(NOT DEFINED CACHE{${variable}})
      if(NOT written STREQUAL default)
        _tovrenik_info_find_line_breakers("${default}" breaker shown)
        message(SEND_ERROR "${variable} was removed from the CMake cache after "
          "tovrenik-info wrote its build information, by code that runs later "
          "in this configure, so the tool built now would not show what the "
          "next configure takes, its default \"${shown}\". Configure again, "
          "without giving ${variable} on the command line or in a preset, "
          "which would give it back before tovrenik-info reads it: the next "
          "configure takes the default.")
        set_property(GLOBAL APPEND PROPERTY TOVRENIK_INFO_REFUSED ${variable})
      endif()
    elseif(NOT "$CACHE{${variable}}" STREQUAL "${written}")
      _tovrenik_info_judge_cached(${variable} cache_late refused)
      if(NOT refused)
        _tovrenik_info_find_line_breakers("$CACHE{${variable}}" breaker shown)
        message(SEND_ERROR "${variable} was set in the CMake cache after "
          "tovrenik-info wrote its build information, by code that runs later "
          "in this configure, to \"${shown}\", which the tool built now would "
          "not show. Configure again, without giving ${variable} on the "
          "command line or in a preset, which would replace it before "
          "tovrenik-info reads it: the next configure takes it.")
        set_property(GLOBAL APPEND PROPERTY TOVRENIK_INFO_REFUSED ${variable})
      endif()
    endif()
  endforeach()
  _tovrenik_info_stop_if_refused("${dir}")
  file(REMOVE "${dir}/unfinished.txt")
  if(later)
    message(WARNING "tovrenik-info judged its build information before calls "
      "that this build deferred to the end of the configure, as they kept "
      "deferring themselves after it ${most_rounds} times: a value they set "
      "in the CMake cache is not in the tool built now. Configure again to "
      "build it with such a value.")
  endif()
endfunction()
