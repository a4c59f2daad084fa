# SPDX-License-Identifier: BSD-3-Clause
# The build information: TOVRENIK_VERSION, TOVRENIK_VERSION_SUFFIX,
# TOVRENIK_BACKENDS and TOVRENIK_FEATURES, as the C++ header of a tool.
#
# Its folder is all that is known of it, and every moment reads it there:
#   build_info.hpp   the header: the four values as C++ constants and the
#                    digest of the cache entries they were judged from; or,
#                    while they are refused, an #error naming the refused
#                    variables, which stops any compile
#   values.cmake     the version and the banner, for the tests
#   made-*.cmake     each file made from it (a tool, the man page): where,
#                    its digest and that of the header it was made from
#
# The moments, each in a file of this folder:
#   before_project.cmake    the cache as the configure starts
#   end_of_configure.cmake  every value as the banner shows it; writes the
#                           header and the man page
#   at_build.cmake          before a tool is linked, and after
#   at_install.cmake        before the tool's files are installed

include_guard(GLOBAL)
# The functions keep the policies they are defined with, also where cmake -P
# or an install script, which set none, runs them.
cmake_policy(VERSION 3.22...3.25)
include("${CMAKE_CURRENT_LIST_DIR}/rules.cmake")

# Sets <out> to the names of the four values.
function(tovrenik_info_variables out)
  set(${out} TOVRENIK_VERSION TOVRENIK_VERSION_SUFFIX TOVRENIK_BACKENDS
    TOVRENIK_FEATURES PARENT_SCOPE)
endfunction()

# Sets <out> to the value that <variable> takes where nothing sets it:
# TOVRENIK_VERSION follows the project's <version>.
function(tovrenik_info_default variable version out)
  set(default "")
  if(variable STREQUAL "TOVRENIK_VERSION")
    set(default "${version}")
  elseif(variable STREQUAL "TOVRENIK_BACKENDS")
    set(default "mpi")
  endif()
  set(${out} "${default}" PARENT_SCOPE)
endfunction()

# Sets <out> to the help of the cache entry of <variable>.
function(tovrenik_info_help variable out)
  set(TOVRENIK_VERSION "Version shown after the name; unset, the project's version")
  set(TOVRENIK_VERSION_SUFFIX "Text shown in parentheses after the version, such as rc1; may be empty")
  set(TOVRENIK_BACKENDS "Backends the library's build includes, a CMake list in banner order")
  set(TOVRENIK_FEATURES "Features the library's build includes, a CMake list in banner order")
  set(${out} "${${variable}}" PARENT_SCOPE)
endfunction()

# A refused value's cache entry holds the placeholder, and its help starts
# with the mark and tells why; a -D, a preset or a FORCEd set() replaces the
# help, an edit replaces the value, and either ends the refusal. The cache
# may not keep the refused value itself: it cuts a value at a line feed,
# drops a final carriage return and strips enclosing single quotes.
function(_tovrenik_info_refusal_mark out)
  set(${out} "Refused by tovrenik-info: " PARENT_SCOPE)
endfunction()
function(_tovrenik_info_placeholder variable out)
  set(${out} "<refused: give ${variable} a new value>" PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE if the cache entry of <variable> holds the placeholder
# of a refusal.
function(_tovrenik_info_is_placeholder variable out)
  get_property(help CACHE ${variable} PROPERTY HELPSTRING)
  _tovrenik_info_refusal_mark(mark)
  string(FIND "${help}" "${mark}" mark_at)
  _tovrenik_info_placeholder(${variable} placeholder)
  if(mark_at EQUAL 0 AND "$CACHE{${variable}}" STREQUAL placeholder)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# Reports that <variable>, shown as <shown>, <reason>, with <advice>, for the
# configure to stop. With <in_cache> TRUE, the refused cache entry is
# replaced by the placeholder, as a STRING whose help keeps the message, so
# that the refusal stands until the value changes.
function(_tovrenik_info_refuse variable shown reason advice in_cache)
  _tovrenik_info_shorten("${shown}" 200 shown)
  set(details "${reason}.\nIts value: \"${shown}\"\n${advice}")
  set(until "Until then, configuring in this build folder stops with this message, and building or installing there stops, naming ${variable}.")
  if(in_cache)
    _tovrenik_info_placeholder(${variable} placeholder)
    set_property(CACHE ${variable} PROPERTY VALUE "${placeholder}")
    set_property(CACHE ${variable} PROPERTY TYPE STRING)
    _tovrenik_info_refusal_mark(mark)
    set_property(CACHE ${variable} PROPERTY HELPSTRING "${mark}${details}")
    set(until "The cache holds a placeholder instead of the value. ${until}")
  endif()
  message(SEND_ERROR "${variable} ${details}\n${until}")
endfunction()

# Sets <out> to <text> as a quoted argument of CMake code, for code that is
# written now and run later: it reads as <text>, byte for byte.
function(tovrenik_info_quoted text out)
  foreach(special IN ITEMS "\\" "\"" "$")
    string(REPLACE "${special}" "\\${special}" text "${text}")
  endforeach()
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Sets <out> to <value> as the next configure reads it from the line that
# CMake writes for it in CMakeCache.txt: cut at a line feed, in single
# quotes where it then ends in a blank or a tab; read with the carriage
# return that ends the line dropped, then trailing blanks, tabs and carriage
# returns unless nothing else is left, then one pair of enclosing quotes.
function(_tovrenik_info_as_saved value out)
  string(FIND "${value}" "\n" line_feed)
  if(NOT line_feed EQUAL -1)
    string(SUBSTRING "${value}" 0 ${line_feed} value)
  endif()
  if(NOT value MATCHES "[\t ]$")
    string(REGEX REPLACE "\r$" "" value "${value}")
    string(REGEX REPLACE "[\r\t ]+$" "" trimmed "${value}")
    if(NOT trimmed STREQUAL "")
      set(value "${trimmed}")
    endif()
    string(LENGTH "${value}" length)
    if(length GREATER 1 AND value MATCHES "^'.*'$")
      math(EXPR length "${length} - 2")
      string(SUBSTRING "${value}" 1 ${length} value)
    endif()
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE if the cache entry <name> of <type> counts for the
# digest of a cache: one that CMake keeps for the user across configures
# (not INTERNAL or STATIC), under a name that it writes as it is.
function(_tovrenik_info_counts_for_digest name type out)
  set(counts FALSE)
  if(NOT type MATCHES "^(INTERNAL|STATIC)$" AND name MATCHES "^[A-Za-z_][^:=\"]*$")
    set(counts TRUE)
  endif()
  set(${out} ${counts} PARENT_SCOPE)
endfunction()

# Sets <out> to the digest of the CMake cache as it stands, taken as the next
# configure will take it from CMakeCache.txt: each entry that counts, by
# name and value. Whatever set a value the banner shows, code of the
# configure may have made it from any of them.
function(_tovrenik_info_cache_digest out)
  get_cmake_property(names CACHE_VARIABLES)
  list(SORT names)
  set(entries "")
  foreach(name IN LISTS names)
    get_property(type CACHE ${name} PROPERTY TYPE)
    _tovrenik_info_counts_for_digest("${name}" "${type}" counts)
    if(counts)
      _tovrenik_info_as_saved("$CACHE{${name}}" value)
      string(LENGTH "${value}" length)
      string(APPEND entries "${name}=${length}:${value}\n")
    endif()
  endforeach()
  string(SHA256 digest "${entries}")
  set(${out} "${digest}" PARENT_SCOPE)
endfunction()

# Sets <out> to the digest of the cache saved in the CMakeCache.txt of the
# folder <top>, as _tovrenik_info_cache_digest takes one, the values as
# CMake's own reader takes them (the last line of a name counts), or to
# nothing where there is none.
function(_tovrenik_info_saved_cache_digest top out)
  set(${out} "" PARENT_SCOPE)
  if(NOT EXISTS "${top}/CMakeCache.txt")
    return()
  endif()
  file(READ "${top}/CMakeCache.txt" saved)
  string(REGEX MATCHALL "\n[A-Za-z_][^:=\"\n]*:[A-Z]+=" lines "\n${saved}")
  set(names "")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^\n(.*):([A-Z]+)=$" line "${line}")
    set(name "${CMAKE_MATCH_1}")
    _tovrenik_info_counts_for_digest("${name}" "${CMAKE_MATCH_2}" counts)
    list(REMOVE_ITEM names "${name}")
    if(counts)
      list(APPEND names "${name}")
    endif()
    unset(loaded_${name})
  endforeach()
  list(SORT names)
  load_cache("${top}" READ_WITH_PREFIX loaded_ ${names})
  set(entries "")
  foreach(name IN LISTS names)
    # CMake's reader defines nothing for an empty value.
    set(value "")
    if(DEFINED loaded_${name})
      set(value "${loaded_${name}}")
    endif()
    string(LENGTH "${value}" length)
    string(APPEND entries "${name}=${length}:${value}\n")
  endforeach()
  string(SHA256 digest "${entries}")
  set(${out} "${digest}" PARENT_SCOPE)
endfunction()

# Sets <out> to the digest of the cache that the header <header> was judged
# from, or to nothing where it holds none: one refused, or one written for
# values of a test's own.
function(_tovrenik_info_header_cache_digest header out)
  set(digest "")
  if(EXISTS "${header}")
    file(STRINGS "${header}" line REGEX "^// Made from the CMake cache of digest [0-9a-f]+$")
    string(REGEX REPLACE ".* " "" digest "${line}")
  endif()
  set(${out} "${digest}" PARENT_SCOPE)
endfunction()

# Sets <prefix><name>, for each of the four values that has an entry in the
# CMakeCache.txt saved in the folder <top>, to the value that CMake's own
# reader takes from it, and leaves the others undefined. That reader defines
# nothing for an empty value, so an entry is told from none by its line.
function(_tovrenik_info_read_saved_cache top prefix)
  tovrenik_info_variables(variables)
  foreach(variable IN LISTS variables)
    unset(${prefix}${variable} PARENT_SCOPE)
  endforeach()
  if(NOT EXISTS "${top}/CMakeCache.txt")
    return()
  endif()
  load_cache("${top}" READ_WITH_PREFIX loaded_ ${variables})
  file(READ "${top}/CMakeCache.txt" saved)
  foreach(variable IN LISTS variables)
    string(FIND "\n${saved}" "\n${variable}:" at)
    if(NOT at EQUAL -1)
      set(value "")
      if(DEFINED loaded_${variable})
        set(value "${loaded_${variable}}")
      endif()
      set(${prefix}${variable} "${value}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# Records in <record> that the files given after <header> (a tool and its
# objects, or a man page) were made from the header <header>: the header's
# digest, and each file's path, relative to the top build folder <top>
# where it is inside it (so that a copy of the folder names its own), and
# its digest.
function(_tovrenik_info_record_made record top header)
  file(SHA256 "${header}" header_digest)
  set(text "set(made_from ${header_digest})\nset(made_files \"\")\nset(made_digests \"\")\n")
  foreach(file IN LISTS ARGN)
    file(SHA256 "${file}" digest)
    cmake_path(IS_PREFIX top "${file}" NORMALIZE inside)
    if(inside)
      file(RELATIVE_PATH file "${top}" "${file}")
    endif()
    tovrenik_info_quoted("${file}" quoted)
    string(APPEND text "list(APPEND made_files ${quoted})\nlist(APPEND made_digests ${digest})\n")
  endforeach()
  file(WRITE "${record}" "${text}")
endfunction()

# Sets <out_files> to the files that <record> names, as paths in the top
# build folder <top>, and <out_digests> and <out_from> to their digests and
# the digest of the header they were made from, or all to nothing where
# there is no record.
function(_tovrenik_info_read_record record top out_files out_digests out_from)
  set(made_files "")
  set(made_digests "")
  set(made_from "")
  if(EXISTS "${record}")
    include("${record}")
  endif()
  set(files "")
  foreach(file IN LISTS made_files)
    if(NOT IS_ABSOLUTE "${file}")
      set(file "${top}/${file}")
    endif()
    cmake_path(NORMAL_PATH file)
    list(APPEND files "${file}")
  endforeach()
  set(${out_files} "${files}" PARENT_SCOPE)
  set(${out_digests} "${made_digests}" PARENT_SCOPE)
  set(${out_from} "${made_from}" PARENT_SCOPE)
endfunction()

# Removes each file that <record> names, but for those in the list <keep>,
# where it is one that a build in the top build folder <top> made: inside
# that folder, and holding the bytes it was made with. Anything else is
# kept: a file copied, moved or replaced since, or one outside the folder.
function(_tovrenik_info_remove_recorded record top keep)
  _tovrenik_info_read_record("${record}" "${top}" files digests from)
  set(kept "")
  foreach(file IN LISTS keep)
    cmake_path(NORMAL_PATH file)
    list(APPEND kept "${file}")
  endforeach()
  file(REAL_PATH "${top}" real_top)
  foreach(file digest IN ZIP_LISTS files digests)
    if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}" OR file IN_LIST kept)
      continue()
    endif()
    file(REAL_PATH "${file}" real_file)
    cmake_path(IS_PREFIX real_top "${real_file}" NORMALIZE inside)
    file(SHA256 "${file}" file_digest)
    if(inside AND file_digest STREQUAL digest)
      file(REMOVE "${file}")
    endif()
  endforeach()
endfunction()

# Sets <out> to <path> as a pattern of file(GLOB) that matches it alone,
# whatever characters it holds.
function(_tovrenik_info_glob_literal path out)
  foreach(special IN ITEMS "[" "*" "?")
    string(REPLACE "${special}" "[${special}]" path "${path}")
  endforeach()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# Removes every file made from the build information in <dir> that a build
# in the top build folder <top> made, and their records.
function(_tovrenik_info_remove_made dir top)
  _tovrenik_info_glob_literal("${dir}" pattern)
  file(GLOB records "${pattern}/made-*.cmake")
  foreach(record IN LISTS records)
    _tovrenik_info_remove_recorded("${record}" "${top}" "")
    file(REMOVE "${record}")
  endforeach()
endfunction()

# Writes <header> as the header of the build information in <dir> where it
# holds other bytes, first removing every file made from the one before.
function(_tovrenik_info_write_header dir header)
  set(before "")
  if(EXISTS "${dir}/build_info.hpp")
    file(READ "${dir}/build_info.hpp" before)
  endif()
  if(NOT header STREQUAL before)
    _tovrenik_info_remove_made("${dir}" "${CMAKE_BINARY_DIR}")
    file(WRITE "${dir}/build_info.hpp" "${header}")
  endif()
endfunction()

# Refuses the build information in <dir> for the list <variables>: its
# header stops any compile with #error naming them, and no file made from it
# is left. The header is the folder's one record of a refusal, which the
# judgement at the end and installing read.
function(_tovrenik_info_refuse_build_info dir variables)
  set(header "// SPDX-License-Identifier: BSD-3-Clause\n")
  foreach(variable IN LISTS variables)
    string(APPEND header "#error \"tovrenik-info: ${variable} was refused. "
      "Configure this build folder again to see why and what to correct.\"\n")
  endforeach()
  _tovrenik_info_write_header("${dir}" "${header}")
endfunction()

# Sets <out> to the variables that the header <header> was refused for, or
# to nothing.
function(_tovrenik_info_refused_by_header header out)
  set(refused "")
  if(EXISTS "${header}")
    file(STRINGS "${header}" refused REGEX "^#error \"tovrenik-info: [A-Z_]+ was refused")
    list(TRANSFORM refused REPLACE "^#error \"tovrenik-info: ([A-Z_]+) was refused.*" "\\1")
  endif()
  set(${out} "${refused}" PARENT_SCOPE)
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

# Sets <out_count> and <out_bytes> to the number of entries of the list
# <entries> and of their bytes together, <out_literals> to their C++
# literals, separated by commas, and <out_shown> to the entries as the banner
# shows them, each after one blank. The entries are escaped together, joined
# by a control character that none of them holds.
function(_tovrenik_info_list_literals entries out_count out_bytes out_literals out_shown)
  list(LENGTH entries count)
  set(bytes 0)
  set(literals "")
  set(shown "")
  if(count GREATER 0)
    string(ASCII 1 separator)
    list(JOIN entries "${separator}" joined)
    string(LENGTH "${joined}" bytes)
    math(EXPR bytes "${bytes} - (${count} - 1)")
    _tovrenik_info_literal("${joined}" literals)
    string(REPLACE "${separator}" "\"sv, \"" literals "${literals}")
    string(REPLACE "${separator}" " " shown " ${joined}")
  endif()
  set(${out_count} ${count} PARENT_SCOPE)
  set(${out_bytes} ${bytes} PARENT_SCOPE)
  set(${out_literals} "${literals}" PARENT_SCOPE)
  set(${out_shown} "${shown}" PARENT_SCOPE)
endfunction()

# Writes the four values, as given, into <dir>: the header, with the digest
# <cache_digest> of the cache entries they were judged from, if any, and
# values.cmake. Sets <out_version> and <out_banner> to the version and the
# banner that a tool built with it prints.
function(_tovrenik_info_write_values dir version suffix backends features cache_digest
    out_version out_banner)
  _tovrenik_info_literal("${version}" version_literal)
  _tovrenik_info_literal("${suffix}" suffix_literal)
  _tovrenik_info_list_literals("${backends}" backend_count backend_bytes backend_literals backend_entries)
  _tovrenik_info_list_literals("${features}" feature_count feature_bytes feature_literals feature_entries)
  set(cache_record "")
  if(NOT cache_digest STREQUAL "")
    set(cache_record "// Made from the CMake cache of digest ${cache_digest}\n")
  endif()
  file(READ "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_info.hpp.in" template)
  string(CONFIGURE "${template}" header @ONLY)
  _tovrenik_info_write_header("${dir}" "${header}")

  string(CONCAT banner
    "Tovrenik ${version} (${suffix})\n"
    "Backends:${backend_entries}\n"
    "Features:${feature_entries}\n")
  tovrenik_info_quoted("${version}" quoted_version)
  tovrenik_info_quoted("${banner}" quoted_banner)
  file(WRITE "${dir}/values.cmake" "set(tovrenik_info_version ${quoted_version})\n"
    "set(tovrenik_info_banner ${quoted_banner})\n")
  set(${out_version} "${version}" PARENT_SCOPE)
  set(${out_banner} "${banner}" PARENT_SCOPE)
endfunction()

# tovrenik_info_write_build_info(<target> <dir> <version> <suffix> <backends> <features>)
#
# Writes the four values, as given and unjudged, as the build information in
# <dir>, and makes <target> an INTERFACE library whose property
# TOVRENIK_INFO_DIR names that folder, for tovrenik_info_add_tool. The tests
# build the main routine with values of their own this way.
function(tovrenik_info_write_build_info target dir version suffix backends features)
  add_library(${target} INTERFACE)
  set_target_properties(${target} PROPERTIES TOVRENIK_INFO_DIR "${dir}")
  _tovrenik_info_write_values("${dir}" "${version}" "${suffix}" "${backends}"
    "${features}" "" version banner)
endfunction()
