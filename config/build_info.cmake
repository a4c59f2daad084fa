# SPDX-License-Identifier: BSD-3-Clause
# The build information: TOVRENIK_VERSION, TOVRENIK_VERSION_SUFFIX,
# TOVRENIK_BACKENDS and TOVRENIK_FEATURES, the rules they must meet, and the
# C++ header written from them.
#
# tovrenik_info_check_cached_build_info(<dir>)
#   Called before project(). Judges the values that the CMake cache holds
#   before anything else can stop configure: CMake saves the cache even when
#   it stops, cutting a value at a line feed, and what it kept could pass the
#   next configure. Refuses, too, a value that changed in the cache after the
#   last judgement and was saved so. Reports every value it refuses, and
#   lets configure go on to the gate, which reports the values that
#   project() or an including build set. Also records what it saw, for the
#   gate's messages.
#
# tovrenik_info_add_build_info(<target> <dir>)
#   The gate: judges the four values exactly as the banner will print them,
#   whatever set them, and the values in the cache even where a normal
#   variable hides them, as they would show once nothing hides them. Writes
#   the values as C++ constants into <dir>/build_info.hpp. <target> becomes
#   an INTERFACE library whose properties TOVRENIK_INFO_DIR,
#   TOVRENIK_INFO_VERSION and TOVRENIK_INFO_BANNER hold that folder, the
#   version and the banner that a tool built with it prints.
#
# tovrenik_info_judge_again_at_the_end(<dir>)
#   Judges the cache once more when everything else in the configure has
#   run: a value set there after the gate wrote <dir>'s header is refused.
#
# Every byte of a value reaches the banner unchanged. Values that would break
# the banner's three lines or its blank-separated lists, that no C++ compiler
# need accept, or that CMake has changed or would change are refused, each
# bad one naming its variable, where it came from and what to correct. Every
# refusal also refuses the build information in <dir>: its header stops any
# compile with #error, and the files listed in <dir>/made-*.txt (the tool,
# its object file and its man page, made from earlier values) are removed,
# so that nothing builds or installs from values other than those judged.
# Every check takes time in proportion to a value's size.

include_guard(GLOBAL)

# The four values, the help of their cache entries, and the mark of a
# refusal, for every scope that judges them: the deferred judgement runs in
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

# Sets <out> to <text> with each character beyond ASCII between the control
# characters 0x01 and 0x02, which <text> must not hold: each well-formed UTF-8
# sequence as one unit, and each other byte alone, so that a single byte
# between the two is one that is no part of a UTF-8 character. One regular
# expression scans the text once.
function(_tovrenik_info_mark_units text out)
  foreach(code IN ITEMS 128 143 144 159 160 191 194 223 224 225 236 237 238 239 240 241 243 244 255)
    math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
    string(ASCII ${code} ${hex})
  endforeach()
  set(tail "[${0x80}-${0xbf}]")
  string(CONCAT unit
    "([${0xc2}-${0xdf}]${tail}"
    "|${0xe0}[${0xa0}-${0xbf}]${tail}"
    "|[${0xe1}-${0xec}]${tail}${tail}"
    "|${0xed}[${0x80}-${0x9f}]${tail}"
    "|[${0xee}-${0xef}]${tail}${tail}"
    "|${0xf0}[${0x90}-${0xbf}]${tail}${tail}"
    "|[${0xf1}-${0xf3}]${tail}${tail}${tail}"
    "|${0xf4}[${0x80}-${0x8f}]${tail}${tail}"
    "|[${0x80}-${0xff}])")
  string(ASCII 1 open)
  string(ASCII 2 close)
  string(REGEX REPLACE "${unit}" "${open}\\1${close}" marked "${text}")
  set(${out} "${marked}" PARENT_SCOPE)
endfunction()

# Sets <out> to <marked>, as _tovrenik_info_mark_units gives it, with each
# byte from <first> to <last> that is no part of a UTF-8 character shown as
# \xhh and the marks removed, and <out_first> to the first such byte's code
# in hexadecimal, 0x9b say, or to nothing.
function(_tovrenik_info_show_marked_bytes marked first last out out_first)
  string(ASCII 1 open)
  string(ASCII 2 close)
  set(first_at -1)
  set(first_hex "")
  foreach(code RANGE ${first} ${last})
    string(ASCII ${code} byte)
    string(FIND "${marked}" "${open}${byte}${close}" at)
    if(NOT at EQUAL -1)
      math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
      if(first_at EQUAL -1 OR at LESS first_at)
        set(first_at ${at})
        set(first_hex "${hex}")
      endif()
      string(REPLACE "0x" "\\x" visible "${hex}")
      string(REPLACE "${open}${byte}${close}" "${visible}" marked "${marked}")
    endif()
  endforeach()
  string(REPLACE "${open}" "" marked "${marked}")
  string(REPLACE "${close}" "" marked "${marked}")
  set(${out} "${marked}" PARENT_SCOPE)
  set(${out_first} "${first_hex}" PARENT_SCOPE)
endfunction()

# Sets <out> to <text> with every byte that is not part of well-formed UTF-8
# shown as \xhh, for output that must be UTF-8, such as the man page.
function(_tovrenik_info_show_bytes_not_utf8 text out)
  string(ASCII 128 first)
  string(ASCII 255 last)
  if(NOT text MATCHES "[${first}-${last}]")
    set(${out} "${text}" PARENT_SCOPE)
    return()
  endif()
  _tovrenik_info_mark_units("${text}" marked)
  _tovrenik_info_show_marked_bytes("${marked}" 128 255 shown first)
  set(${out} "${shown}" PARENT_SCOPE)
endfunction()

# Sets <out_name> to the name of the first character in <text> that would end
# a banner line or start a terminal escape for some reader, or to nothing, and
# <out_shown> to <text> with every such character made visible. These are the
# ASCII controls; in UTF-8 the C1 controls and the line and paragraph
# separators; and a byte from 0x80 to 0x9F that is no part of a UTF-8
# character, which a terminal reading 8-bit text takes for a C1 control. Each
# search scans <text> once, so the time is linear.
function(_tovrenik_info_find_line_breakers text out_name out_shown)
  # Each entry: the bytes of the character, its name and its visible form.
  set(breakers "10|line feed|\\n" "13|carriage return|\\r" "9|tab|\\t" "127|control character 0x7f|\\x7f")
  foreach(code RANGE 1 31)
    if(NOT code MATCHES "^(9|10|13)$")
      math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
      string(REGEX REPLACE "^0x(.)$" "0x0\\1" hex "${hex}")
      string(REPLACE "0x" "" hex "${hex}")
      list(APPEND breakers "${code}|control character 0x${hex}|\\x${hex}")
    endif()
  endforeach()
  foreach(code RANGE 128 159)  # U+0080 to U+009F, the C1 controls
    math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" hex "${hex}")
    string(TOUPPER "${hex}" hex)
    if(code EQUAL 133)
      set(name "next line (U+0085)")
    else()
      set(name "control character U+00${hex}")
    endif()
    list(APPEND breakers "194 ${code}|${name}|\\u00${hex}")
  endforeach()
  list(APPEND breakers
    "226 128 168|line separator (U+2028)|\\u2028"
    "226 128 169|paragraph separator (U+2029)|\\u2029")

  set(first_at -1)
  set(first_name "")
  set(shown "${text}")
  foreach(breaker IN LISTS breakers)
    string(REPLACE "|" ";" breaker "${breaker}")
    list(GET breaker 0 bytes)
    list(GET breaker 1 name)
    list(GET breaker 2 visible)
    string(REPLACE " " ";" bytes "${bytes}")
    string(ASCII ${bytes} sequence)
    string(FIND "${text}" "${sequence}" at)
    if(at EQUAL -1)
      continue()
    endif()
    if(first_at EQUAL -1 OR at LESS first_at)
      set(first_at ${at})
      set(first_name "${name}")
    endif()
    string(REPLACE "${sequence}" "${visible}" shown "${shown}")
  endforeach()

  # Every control is visible in <shown> by now, so the marks can go there.
  string(ASCII 128 c1_first)
  string(ASCII 159 c1_last)
  if(shown MATCHES "[${c1_first}-${c1_last}]")
    _tovrenik_info_mark_units("${shown}" marked)
    _tovrenik_info_show_marked_bytes("${marked}" 128 159 shown byte)
    if(first_name STREQUAL "" AND NOT byte STREQUAL "")
      set(first_name "byte ${byte} outside UTF-8, a C1 control on terminals that read 8-bit text")
    endif()
  endif()
  set(${out_name} "${first_name}" PARENT_SCOPE)
  set(${out_shown} "${shown}" PARENT_SCOPE)
endfunction()

# Sets <out_literal> to a C++ string literal holding exactly the bytes of
# <text>. Each replacement scans the text once, so the time is linear.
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
  set(${out_literal} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Sets <out_sequence> to the first space character in <text>, of the blank
# and the other Unicode space separators, <out_name> to its name and
# <out_visible> to the form that shows it; all three are empty when there is
# none. Readers that split on white space, as Python's str.split() does,
# would cut a list entry holding one in two.
function(_tovrenik_info_find_space text out_sequence out_name out_visible)
  set(spaces
    "32|a blank| "
    "194 160|a no-break space (U+00A0)|\\u00A0"
    "225 154 128|an ogham space mark (U+1680)|\\u1680"
    "226 128 128|an en quad (U+2000)|\\u2000"
    "226 128 129|an em quad (U+2001)|\\u2001"
    "226 128 130|an en space (U+2002)|\\u2002"
    "226 128 131|an em space (U+2003)|\\u2003"
    "226 128 132|a three-per-em space (U+2004)|\\u2004"
    "226 128 133|a four-per-em space (U+2005)|\\u2005"
    "226 128 134|a six-per-em space (U+2006)|\\u2006"
    "226 128 135|a figure space (U+2007)|\\u2007"
    "226 128 136|a punctuation space (U+2008)|\\u2008"
    "226 128 137|a thin space (U+2009)|\\u2009"
    "226 128 138|a hair space (U+200A)|\\u200A"
    "226 128 175|a narrow no-break space (U+202F)|\\u202F"
    "226 129 159|a medium mathematical space (U+205F)|\\u205F"
    "227 128 128|an ideographic space (U+3000)|\\u3000")
  foreach(space IN LISTS spaces)
    string(REPLACE "|" ";" space "${space}")
    list(GET space 0 bytes)
    string(REPLACE " " ";" bytes "${bytes}")
    string(ASCII ${bytes} sequence)
    string(FIND "${text}" "${sequence}" at)
    if(NOT at EQUAL -1)
      list(GET space 1 name)
      list(GET space 2 visible)
      set(${out_sequence} "${sequence}" PARENT_SCOPE)
      set(${out_name} "${name}" PARENT_SCOPE)
      set(${out_visible} "${visible}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_sequence} "" PARENT_SCOPE)
  set(${out_name} "" PARENT_SCOPE)
  set(${out_visible} "" PARENT_SCOPE)
endfunction()

# Sets <out_reason> to why <value> of <variable> cannot reach the banner
# intact, or to nothing, and <out_shown> to <value> with its line breakers
# made visible. The backends' and features' entries are checked as CMake
# splits the lists.
function(_tovrenik_info_find_problem variable value out_reason out_shown)
  set(longest 65535)  # every C++ compiler accepts a literal of 65536 characters
  set(literal_limit "more than the ${longest} that every C++ compiler accepts in one string literal")
  set(reason "")
  _tovrenik_info_find_line_breakers("${value}" breaker shown)
  string(LENGTH "${value}" length)
  if(NOT breaker STREQUAL "")
    set(reason "holds a ${breaker}, which would break the banner's three lines")
  elseif(NOT variable MATCHES "^TOVRENIK_(BACKENDS|FEATURES)$")
    if(length GREATER longest)
      set(reason "is ${length} bytes long, ${literal_limit}")
    endif()
  else()
    # The entries joined by a control character, which the value does not
    # hold: one string, searched once for every check.
    string(ASCII 1 separator)
    list(JOIN value "${separator}" joined)
    _tovrenik_info_find_space("${joined}" space space_name space_visible)
    string(FIND "${separator}${joined}${separator}" "${separator}${separator}" empty_at)
    list(LENGTH value count)
    if(count GREATER 0 AND NOT empty_at EQUAL -1)
      set(reason "has an empty entry, which would leave a stray blank on the banner")
    elseif(NOT space STREQUAL "")
      foreach(entry IN LISTS value)
        string(FIND "${entry}" "${space}" at)
        if(NOT at EQUAL -1)
          string(REPLACE "${space}" "${space_visible}" entry "${entry}")
          string(LENGTH "${entry}" entry_length)
          if(entry_length GREATER 60)
            string(SUBSTRING "${entry}" 0 60 entry)
            string(APPEND entry "...")
          endif()
          set(reason "entry \"${entry}\" holds ${space_name}, so it would read as two entries")
          break()
        endif()
      endforeach()
    elseif(length GREATER longest)
      foreach(entry IN LISTS value)
        string(LENGTH "${entry}" entry_length)
        if(entry_length GREATER longest)
          set(reason "has an entry ${entry_length} bytes long, ${literal_limit}")
          break()
        endif()
      endforeach()
    endif()
  endif()
  set(${out_reason} "${reason}" PARENT_SCOPE)
  set(${out_shown} "${shown}" PARENT_SCOPE)
endfunction()

# Sets <out> to the placeholder that stands in the cache for a refused value
# of <variable>. The cache may not keep the refused value itself (it cuts a
# value at a line feed, drops a final carriage return and strips enclosing
# single quotes), and what it kept might pass the next configure.
function(_tovrenik_info_placeholder variable out)
  set(${out} "<refused: give ${variable} a new value>" PARENT_SCOPE)
endfunction()

# Sets <out> to what to correct when <variable> is refused, for a value that
# <source> set:
#   cache          the cache of this build folder, holding it before
#                  project() ran;
#   cache_project  the cache, set during this configure after that;
#   cache_later    the cache, set after the build information was written;
#   cache_stopped  the cache, set in a configure that CMake stopped before
#                  the build information was judged;
#   normal         a normal variable, set before this project began;
#   normal_project a normal variable, set while project() ran.
function(_tovrenik_info_advice variable source out)
  set(project_code "a toolchain file, a project include (CMAKE_PROJECT_INCLUDE and its kin) or a dependency provider")
  if(source STREQUAL "cache" AND NOT tovrenik_info_included)
    string(CONCAT advice
      "${variable} comes from the CMake cache of this build folder: correct it "
      "where it was given, with -D${variable}=<value> on the command line, or "
      "in the preset or -C script that gives it.")
  elseif(source STREQUAL "cache")
    string(CONCAT advice
      "${variable} comes from the CMake cache of this build folder, where a "
      "-D, a preset, a -C script or the build that includes tovrenik-info "
      "put it: correct it there, with -D${variable}=<value> if you gave it, "
      "or where that build sets it, as a -D cannot override a value it "
      "FORCEs into the cache.")
  elseif(source STREQUAL "cache_project")
    string(CONCAT advice
      "${variable} was set in the CMake cache during this configure, by "
      "${project_code}: correct it there. The cache keeps the entry, so one "
      "set without FORCE takes a new value only once the entry is removed "
      "with -U${variable}.")
  elseif(source STREQUAL "cache_later")
    string(CONCAT advice
      "${variable} was set in the CMake cache after tovrenik-info wrote its "
      "build information, by code that runs later in this configure (a "
      "dependency provider, or the build that includes tovrenik-info, after "
      "add_subdirectory()): correct it there, or set it before tovrenik-info "
      "is included.")
  elseif(source STREQUAL "cache_stopped")
    string(CONCAT advice
      "Give it again, such as -D${variable}=<value>, or remove it with "
      "-U${variable}, so that whatever set it sets it anew.")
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
  string(LENGTH "${shown}" shown_length)
  if(shown_length GREATER 200)
    string(SUBSTRING "${shown}" 0 200 shown)
    string(APPEND shown "...")
  endif()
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

# Judges the value of <variable> in the cache, which <source> set (see
# _tovrenik_info_advice); sets <out_refused> to TRUE if it is refused. An
# entry still holding the placeholder of an earlier refusal is refused again,
# once a configure. The cache keeps values as STRINGs: a PATH or FILEPATH has
# been rewritten by CMake and is refused; another type is made a STRING, so
# that -U removes it. An accepted entry gets the help of the value, which
# also tells that it was judged.
function(_tovrenik_info_judge_cached variable source out_refused)
  _tovrenik_info_is_placeholder(${variable} placeholder)
  if(placeholder)
    get_property(refused GLOBAL PROPERTY TOVRENIK_INFO_REFUSED)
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
    set(${out_refused} TRUE PARENT_SCOPE)
    return()
  endif()

  set(value "$CACHE{${variable}}")
  get_property(type CACHE ${variable} PROPERTY TYPE)
  _tovrenik_info_find_problem(${variable} "${value}" reason shown)
  string(LENGTH "${value}" length)
  if(type MATCHES "^(FILE)?PATH$")
    set(reason "was given with type ${type}, so CMake rewrote it as a path before tovrenik-info saw it; give it as a STRING")
  elseif(reason STREQUAL "" AND value MATCHES "^'.*'$" AND length GREATER 1)
    set(reason "is enclosed in single quotes, which CMake's cache strips when it reads the value back, so the banner would change on the next configure")
  endif()
  if(NOT reason STREQUAL "")
    _tovrenik_info_advice(${variable} ${source} advice)
    _tovrenik_info_refuse(${variable} "${shown}" "${reason}" "${advice}" TRUE)
    set(${out_refused} TRUE PARENT_SCOPE)
    return()
  endif()
  if(NOT type MATCHES "^(STRING|UNINITIALIZED)$")
    set_property(CACHE ${variable} PROPERTY TYPE STRING)
  endif()
  set_property(CACHE ${variable} PROPERTY HELPSTRING "${_tovrenik_info_doc_${variable}}")
  set(${out_refused} FALSE PARENT_SCOPE)
endfunction()

# Refuses the build information of this build folder, and that in <dir>, if
# another: each header stops any compile that includes it with #error, naming
# <variables>, and each file made from earlier values, as made-*.txt there
# lists them, one a line, is removed.
function(_tovrenik_info_refuse_build_info dir variables)
  set(header "// SPDX-License-Identifier: BSD-3-Clause\n")
  string(APPEND header "// This build information was refused; nothing is built from it.\n")
  foreach(variable IN LISTS variables)
    string(APPEND header "#error \"tovrenik-info: ${variable} was refused. "
      "Configure this build folder again to see why and what to correct.\"\n")
  endforeach()
  _tovrenik_info_remove_made("${dir}" "${header}")
  if(NOT dir STREQUAL tovrenik_info_build_info_dir)
    _tovrenik_info_remove_made("${tovrenik_info_build_info_dir}" "${header}")
  endif()
endfunction()

# Removes the files that the made-*.txt in <dir> list, and writes <header>
# there. A path may hold any character: it is never put in a list, which
# would split it at a semicolon or join two at a bracket, and the folder is
# matched literally.
function(_tovrenik_info_remove_made dir header)
  set(pattern "${dir}")
  foreach(special IN ITEMS "[" "*" "?")
    string(REPLACE "${special}" "[${special}]" pattern "${pattern}")
  endforeach()
  file(GLOB made_lists RELATIVE "${dir}" "${pattern}/made-*.txt")
  foreach(made_list IN LISTS made_lists)
    file(READ "${dir}/${made_list}" made)
    while(NOT made STREQUAL "")
      string(FIND "${made}" "\n" end)
      string(SUBSTRING "${made}" 0 ${end} path)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${made}" ${end} -1 made)
      if(IS_ABSOLUTE "${path}")
        file(REMOVE "${path}")
      endif()
    endwhile()
  endforeach()
  file(WRITE "${dir}/build_info.hpp" "${header}")
endfunction()

# Records in the cache what it holds of the build information as judged just
# now, for the next configure to tell what changed there since.
function(_tovrenik_info_record_judged)
  _tovrenik_info_cache_record(record)
  set(_TOVRENIK_INFO_JUDGED "${record}" CACHE INTERNAL
    "The build information in the cache as tovrenik-info last judged it")
endfunction()

# Sets <out> to what the cache holds for the build information: a hash of
# each value, or - where there is none.
function(_tovrenik_info_cache_record out)
  set(record "")
  foreach(variable IN LISTS _tovrenik_info_variables)
    set(seen "-")
    if(DEFINED CACHE{${variable}})
      string(SHA256 seen "$CACHE{${variable}}")
    endif()
    list(APPEND record "${seen}")
  endforeach()
  set(${out} "${record}" PARENT_SCOPE)
endfunction()

# Sets <out> to the variables whose entry in the cache changed since
# tovrenik-info last judged it: set, removed or given another value.
function(_tovrenik_info_changed_since_judged out)
  set(judged "$CACHE{_TOVRENIK_INFO_JUDGED}")
  _tovrenik_info_cache_record(now)
  set(changed "")
  foreach(variable IN LISTS _tovrenik_info_variables)
    list(POP_FRONT judged seen)
    list(POP_FRONT now current)
    if(NOT "${current}" STREQUAL "${seen}")
      list(APPEND changed ${variable})
    endif()
  endforeach()
  set(${out} "${changed}" PARENT_SCOPE)
endfunction()

function(tovrenik_info_check_cached_build_info dir)
  set(tovrenik_info_included TRUE)
  if(CMAKE_SOURCE_DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    set(tovrenik_info_included FALSE)
  endif()
  set(tovrenik_info_included ${tovrenik_info_included} PARENT_SCOPE)
  set(tovrenik_info_build_info_dir "${dir}")

  # A value that changed in the cache since tovrenik-info last judged it, and
  # was saved so, was set after that judgement: in a configure that CMake
  # stopped before the gate, by a call deferred past the end of a configure,
  # or by a -C script that failed. CMake may have cut or rewritten it when it
  # saved the cache, so it is refused, unless given anew in this configure:
  # on the command line (which gives the entry CMake's help), or by a build
  # that includes the tool, before it does (which makes it differ from what
  # was saved). An edit of an entry keeps this file's help and is judged as
  # given, unless CMake marked the saved value as cut at a line feed.
  set(unjudged "")
  _tovrenik_info_changed_since_judged(changed)
  set(saved "")
  if(EXISTS "${CMAKE_BINARY_DIR}/CMakeCache.txt")
    # load_cache reads the values, but for whether an empty one is there.
    load_cache("${CMAKE_BINARY_DIR}" READ_WITH_PREFIX tovrenik_info_saved_
      ${_tovrenik_info_variables})
    file(READ "${CMAKE_BINARY_DIR}/CMakeCache.txt" saved)
  endif()
  foreach(variable IN LISTS changed)
    if(NOT DEFINED CACHE{${variable}}
        OR NOT saved MATCHES "\n${variable}:[A-Z]+="
        OR NOT "$CACHE{${variable}}" STREQUAL "${tovrenik_info_saved_${variable}}")
      continue()
    endif()
    get_property(help CACHE ${variable} PROPERTY HELPSTRING)
    string(FIND "${help}" "${_tovrenik_info_refusal_mark}" mark_at)
    if(help STREQUAL "No help, variable specified on the command line.")
      continue()
    elseif((help STREQUAL "${_tovrenik_info_doc_${variable}}" OR mark_at EQUAL 0)
        AND NOT saved MATCHES "\n${variable}:[A-Z]+=[^\n]*\n# WARNING: Value of ${variable} ")
      continue()
    endif()
    list(APPEND unjudged ${variable})
  endforeach()

  # A placeholder in the cache is safe there, and left for the gate, where
  # what project() sets may have replaced it.
  set(refused_variables "")
  foreach(variable IN LISTS _tovrenik_info_variables)
    if(NOT DEFINED CACHE{${variable}})
      continue()
    endif()
    _tovrenik_info_is_placeholder(${variable} placeholder)
    if(variable IN_LIST unjudged)
      _tovrenik_info_find_problem(${variable} "$CACHE{${variable}}" reason shown)
      _tovrenik_info_advice(${variable} cache_stopped advice)
      _tovrenik_info_refuse(${variable} "${shown}"
        "was set in the CMake cache after tovrenik-info last judged it, and saved so, by a configure that CMake stopped or by code that ran after it, so CMake may have cut or rewritten it when it saved the cache"
        "${advice}" TRUE)
      list(APPEND refused_variables ${variable})
    elseif(NOT placeholder)
      _tovrenik_info_judge_cached(${variable} cache refused)
      if(refused)
        list(APPEND refused_variables ${variable})
      endif()
    endif()
  endforeach()
  # What the gate's messages compare with to tell who set a value.
  foreach(variable IN LISTS _tovrenik_info_variables)
    if(DEFINED CACHE{${variable}})
      set(tovrenik_info_cached_${variable} "$CACHE{${variable}}" PARENT_SCOPE)
    endif()
    if(DEFINED ${variable} AND (NOT DEFINED CACHE{${variable}}
        OR NOT "${${variable}}" STREQUAL "$CACHE{${variable}}"))
      set(tovrenik_info_normal_${variable} "${${variable}}" PARENT_SCOPE)
    endif()
  endforeach()
  if(refused_variables)
    _tovrenik_info_refuse_build_info("${dir}" "${refused_variables}")
  endif()
  _tovrenik_info_record_judged()
endfunction()

# Sets <out> to <text> as a quoted argument of CMake code, for code that is
# written now and run later: it reads as <text>, byte for byte.
function(tovrenik_info_quoted text out)
  foreach(special IN ITEMS "\\" "\"" "$")
    string(REPLACE "${special}" "\\${special}" text "${text}")
  endforeach()
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Sets <out_count> and <out_literals> to the number of entries of the list in
# <variable> and their C++ literals, separated by commas, and <out_shown> to
# the entries as the banner shows them, each after one blank. The entries are
# escaped together, joined by a control character that none of them holds.
function(_tovrenik_info_list_literals variable out_count out_literals out_shown)
  list(LENGTH ${variable} count)
  set(literals "")
  set(shown "")
  if(count GREATER 0)
    string(ASCII 1 separator)
    list(JOIN ${variable} "${separator}" joined)
    _tovrenik_info_literal("${joined}" literals)
    string(REPLACE "${separator}" "\", \"" literals "${literals}")
    string(REPLACE "${separator}" " " shown " ${joined}")
  endif()
  set(${out_count} ${count} PARENT_SCOPE)
  set(${out_literals} "${literals}" PARENT_SCOPE)
  set(${out_shown} "${shown}" PARENT_SCOPE)
endfunction()

function(tovrenik_info_add_build_info target dir)
  set(refused_variables "")
  foreach(variable IN LISTS _tovrenik_info_variables)
    if(DEFINED CACHE{${variable}})
      # Set during this configure unless the check before project() saw it so.
      set(source cache_project)
      if(DEFINED tovrenik_info_cached_${variable}
          AND "$CACHE{${variable}}" STREQUAL "${tovrenik_info_cached_${variable}}")
        set(source cache)
      endif()
      _tovrenik_info_judge_cached(${variable} ${source} refused)
      if(refused)
        list(APPEND refused_variables ${variable})
      endif()
      if("${${variable}}" STREQUAL "$CACHE{${variable}}")
        continue()
      endif()
    endif()
    # A normal variable, which the banner shows.
    set(source normal_project)
    if(DEFINED tovrenik_info_normal_${variable}
        AND "${${variable}}" STREQUAL "${tovrenik_info_normal_${variable}}")
      set(source normal)
    endif()
    _tovrenik_info_find_problem(${variable} "${${variable}}" reason shown)
    if(NOT reason STREQUAL "")
      _tovrenik_info_advice(${variable} ${source} advice)
      _tovrenik_info_refuse(${variable} "${shown}" "${reason}" "${advice}" FALSE)
      list(APPEND refused_variables ${variable})
    endif()
  endforeach()
  _tovrenik_info_record_judged()
  # What the check before project() refused stops this configure too, even
  # where project() has since set the value anew.
  get_property(reported GLOBAL PROPERTY TOVRENIK_INFO_REFUSED)
  list(APPEND refused_variables ${reported})
  if(refused_variables)
    list(REMOVE_DUPLICATES refused_variables)
    _tovrenik_info_refuse_build_info("${dir}" "${refused_variables}")
    message(FATAL_ERROR
      "tovrenik-info: configuring stops, as the build information above was refused.")
  endif()

  _tovrenik_info_literal("${TOVRENIK_VERSION}" version_literal)
  _tovrenik_info_literal("${TOVRENIK_VERSION_SUFFIX}" suffix_literal)
  _tovrenik_info_list_literals(TOVRENIK_BACKENDS
    backend_count backend_literals backend_entries)
  _tovrenik_info_list_literals(TOVRENIK_FEATURES
    feature_count feature_literals feature_entries)
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build_info.hpp.in"
    "${dir}/build_info.hpp" @ONLY)

  add_library(${target} INTERFACE)
  # The banner a tool built with this information prints, for the man page
  # and the checks of the installed tool.
  string(CONCAT banner
    "Tovrenik ${TOVRENIK_VERSION} (${TOVRENIK_VERSION_SUFFIX})\n"
    "Backends:${backend_entries}\n"
    "Features:${feature_entries}\n")
  set_target_properties(${target} PROPERTIES
    TOVRENIK_INFO_DIR "${dir}"
    TOVRENIK_INFO_VERSION "${TOVRENIK_VERSION}"
    TOVRENIK_INFO_BANNER "${banner}")
endfunction()

# Judges the cache again once everything that runs in this configure has run:
# a dependency provider, or a build that includes the tool, may set a value
# there after the build information of <dir> was written, and the tool built
# from it would not show that value. Such a value is refused, and so is the
# build information, until a configure writes it from that value.
function(tovrenik_info_judge_again_at_the_end dir)
  # A deferred call's arguments are read when it runs, so the folder goes in
  # as text.
  tovrenik_info_quoted("${dir}" dir)
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY \"\${CMAKE_SOURCE_DIR}\" CALL
    _tovrenik_info_judge_changed ${dir})")
endfunction()

function(_tovrenik_info_judge_changed dir)
  # Calls deferred after this one, by the build that includes the tool say,
  # run first: this one goes to the end again until it is the last.
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" GET_CALL_IDS later)
  if(later)
    tovrenik_info_judge_again_at_the_end("${dir}")
    return()
  endif()
  _tovrenik_info_constants()
  set(tovrenik_info_build_info_dir "${dir}")
  _tovrenik_info_changed_since_judged(refused_variables)
  foreach(variable IN LISTS refused_variables)
    if(NOT DEFINED CACHE{${variable}})
      message(SEND_ERROR "${variable} was removed from the CMake cache after "
        "tovrenik-info wrote its build information, by code that runs later "
        "in this configure, so the tool would not show what the next "
        "configure takes. Configure again.")
      continue()
    endif()
    _tovrenik_info_judge_cached(${variable} cache_later refused)
    if(NOT refused)
      _tovrenik_info_advice(${variable} cache_later advice)
      message(SEND_ERROR "${advice} The tool built now would not show it: "
        "configure again, and the value is judged and taken.")
    endif()
  endforeach()
  _tovrenik_info_record_judged()
  if(refused_variables)
    _tovrenik_info_refuse_build_info("${dir}" "${refused_variables}")
    message(FATAL_ERROR
      "tovrenik-info: configuring stops, as the build information above was refused.")
  endif()
endfunction()
