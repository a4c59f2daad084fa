# SPDX-License-Identifier: BSD-3-Clause
# The rules that the build information must meet to reach the banner intact,
# and the text functions they need: each takes a value and gives a reason,
# or nothing, and touches nothing else. Every check takes time in proportion
# to a value's size.

include_guard(GLOBAL)
# The functions keep the policies they are defined with, also where cmake -P
# runs them: an empty entry of a list counts.
cmake_policy(VERSION 3.22...3.25)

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
    "227 128 128|an ideographic space (U+3000)|\\u3000"
    # Where _tovrenik_info_find_problem has put it for a byte 0xA0 outside
    # UTF-8, which readers of Latin-1 take for a no-break space.
    "3|a byte 0xa0 outside UTF-8, a no-break space to readers of Latin-1|\\xa0")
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

# Sets <out> to <text>, or to its first <most> bytes and an ellipsis where
# it is longer, for a message.
function(_tovrenik_info_shorten text most out)
  string(LENGTH "${text}" length)
  if(length GREATER most)
    string(SUBSTRING "${text}" 0 ${most} text)
    string(APPEND text "...")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets <out_reason> to why <value> of <variable> cannot reach the banner
# intact, or to nothing, and <out_shown> to <value> with its line breakers
# made visible. The backends' and features' entries are checked as CMake
# splits the lists.
function(_tovrenik_info_find_problem variable value out_reason out_shown)
  set(longest 65535)  # every C++ compiler accepts a literal of 65536 characters
  set(literal_limit "more than the ${longest} that every C++ compiler accepts in one string literal")
  # clang works out a constant list of string_views in about three of its
  # constexpr steps an entry, of the 1048576 it takes by default: some 300000
  # entries with libstdc++, 250000 with libc++.
  set(most_entries 100000)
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
    # hold, as it holds none: one string, searched once for every check.
    string(ASCII 4 separator)
    list(JOIN value "${separator}" joined)
    # A byte 0xA0 that is no part of a UTF-8 character stands as 0x03 from
    # here on, for _tovrenik_info_find_space.
    string(ASCII 160 byte_a0)
    string(FIND "${joined}" "${byte_a0}" at)
    if(NOT at EQUAL -1)
      string(ASCII 1 open)
      string(ASCII 2 close)
      string(ASCII 3 lone_a0)
      _tovrenik_info_mark_units("${joined}" joined)
      string(REPLACE "${open}${byte_a0}${close}" "${lone_a0}" joined "${joined}")
      string(REPLACE "${open}" "" joined "${joined}")
      string(REPLACE "${close}" "" joined "${joined}")
    endif()
    _tovrenik_info_find_space("${joined}" space space_name space_visible)
    string(FIND "${separator}${joined}${separator}" "${separator}${separator}" empty_at)
    list(LENGTH value count)
    if(count GREATER 0 AND NOT empty_at EQUAL -1)
      set(reason "has an empty entry, which would leave a stray blank on the banner")
    elseif(NOT space STREQUAL "")
      # The entry around the first such space.
      string(FIND "${joined}" "${space}" at)
      string(SUBSTRING "${joined}" 0 ${at} before)
      string(SUBSTRING "${joined}" ${at} -1 after)
      string(FIND "${before}" "${separator}" start REVERSE)
      math(EXPR start "${start} + 1")
      string(SUBSTRING "${before}" ${start} -1 before)
      string(FIND "${after}" "${separator}" end)
      string(SUBSTRING "${after}" 0 ${end} after)
      string(REPLACE "${space}" "${space_visible}" entry "${before}${after}")
      _tovrenik_info_shorten("${entry}" 60 entry)
      set(reason "entry \"${entry}\" holds ${space_name}, so it would read as two entries")
    elseif(count GREATER most_entries)
      set(reason "has ${count} entries, more than the ${most_entries} that every C++ compiler takes in one list of constants at its default limits")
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

# Sets <out_reason> to why <value>, held in the CMake cache as an entry of
# <type>, cannot stay there as it is, or to nothing: CMake's cache strips the
# single quotes that enclose a value when it reads it back, and takes a value
# of type PATH or FILEPATH for a file path, which it may rewrite (set() with
# that type makes a relative path absolute).
function(_tovrenik_info_find_cache_problem value type out_reason)
  set(reason "")
  string(LENGTH "${value}" length)
  if(type MATCHES "^(FILE)?PATH$")
    set(reason "has type ${type}, as which CMake takes it for a file path and may rewrite it; give it as a STRING")
  elseif(value MATCHES "^'.*'$" AND length GREATER 1)
    set(reason "is enclosed in single quotes, which CMake's cache strips when it reads the value back, so the banner would change on the next configure")
  endif()
  set(${out_reason} "${reason}" PARENT_SCOPE)
endfunction()

# Sets <out_reason> to why the entry whose line in a saved CMakeCache.txt
# holds <written> after its =, which CMake read back as <value>, and marked
# as cut at a line feed if <cut>, does not give back the value that was saved,
# or to nothing. CMake writes a value as it is, in single quotes where it ends
# in a blank or a tab, and cuts it at a line feed, which it marks; a text that
# CMake would not write for the value it reads back was so changed (or
# written by hand). Text that ends in a blank or a tab outside quotes CMake
# never writes: that is an edit, read back as any edit is.
function(_tovrenik_info_find_saved_problem written value cut out_reason)
  set(reason "")
  if(cut)
    set(reason "was cut at a line feed when CMake saved the cache, which it marks there")
  elseif(NOT written MATCHES "[\t ]$")
    set(rewritten "${value}")
    if(value MATCHES "[\t ]$")
      set(rewritten "'${value}'")
    endif()
    if(NOT rewritten STREQUAL written)
      _tovrenik_info_find_line_breakers("${written}" breaker shown_written)
      _tovrenik_info_find_line_breakers("${value}" breaker shown_value)
      set(reason "is written in CMakeCache.txt as \"${shown_written}\", which CMake reads back as \"${shown_value}\", another value")
    endif()
  endif()
  set(${out_reason} "${reason}" PARENT_SCOPE)
endfunction()
