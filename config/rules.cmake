# SPDX-License-Identifier: BSD-3-Clause
# What a value of the build information must be to reach the banner intact.

# tovrenik_info_placeholder_of(<name> <out_value> <out_help>): the text in the
# entry of <name> for a value refused, never a value, and how its help starts.
function(tovrenik_info_placeholder_of name out_value out_help)
  set(${out_value} "<refused: give ${name} a new value>" PARENT_SCOPE)
  set(${out_help} "Refused by tovrenik-info: " PARENT_SCOPE)
endfunction()

# tovrenik_info_find_problem(<value> <kind> <type> <out_reason> <out_shown>):
# why <value>, of <kind> (text or list), cached as <type> (or "" if not), cannot
# reach the banner intact, in linear time; and how a message shows it.
function(tovrenik_info_find_problem value kind type out_reason out_shown)
  set(reason "")
  set(shown "${value}")
  if(value MATCHES "[^!-~]")  # a blank, a control or a byte beyond ASCII
    _tovrenik_info_find_characters("${value}" ${kind} reason shown)
  endif()
  set(longest 65535)  # every C++ compiler accepts a literal of 65536 characters
  set(too_long "more than the ${longest} bytes that every C++ compiler accepts in one string literal")
  # clang works out a constant list of string_views in about three of its
  # constexpr steps an entry, of the 1048576 it takes by default.
  set(most_entries 100000)
  string(LENGTH "${value}" length)
  list(LENGTH value count)
  list(FIND value "" empty_at)
  set(entry_length 0)  # of the first entry too long, where a list is long
  if(kind STREQUAL "list" AND length GREATER longest)
    foreach(entry IN LISTS value)
      string(LENGTH "${entry}" entry_length)
      if(entry_length GREATER longest)
        break()
      endif()
    endforeach()
  endif()
  # The placeholder first; last what the cache would change (rewrite a PATH, strip quotes).
  tovrenik_info_placeholder_of("[A-Z_]+" any_placeholder help)
  if(value MATCHES "${any_placeholder}")
    set(reason "holds the placeholder of a refusal made earlier, whose reason is lost")
  elseif(NOT reason STREQUAL "")
  elseif(kind STREQUAL "text" AND length GREATER longest)
    set(reason "is ${length} bytes long, ${too_long}")
  elseif(kind STREQUAL "list" AND NOT empty_at EQUAL -1)
    set(reason "has an empty entry, which would leave a stray blank on the banner")
  elseif(kind STREQUAL "list" AND count GREATER most_entries)
    set(reason "has ${count} entries, more than the ${most_entries} that every C++ compiler takes in one list of constants at its default limits")
  elseif(entry_length GREATER longest)
    set(reason "has an entry ${entry_length} bytes long, ${too_long}")
  elseif(type MATCHES "^(FILE)?PATH$")
    set(reason "has type ${type}, as which CMake takes it for a file path and may rewrite it; give it as a STRING")
  elseif(NOT type STREQUAL "" AND value MATCHES "^'.*'$" AND NOT value STREQUAL "'")
    set(reason "is enclosed in single quotes, which CMake's cache strips when it reads the value back")
  endif()
  string(SUBSTRING "${shown}" 0 200 cut)
  if(NOT cut STREQUAL shown)  # on a character's boundary, not inside \xhh or \uXXXX
    _tovrenik_info_bytes()
    string(REGEX REPLACE "([${byte_c2}-${byte_df}]|[${byte_e0}-${byte_ef}][${byte_80}-${byte_bf}]?|[${byte_f0}-${byte_f4}][${byte_80}-${byte_bf}]?[${byte_80}-${byte_bf}]?|\\\\(x.?|u.?.?.?)?)$"
      "" cut "${cut}")
    set(shown "${cut}...")
  endif()
  set(${out_reason} "${reason}" PARENT_SCOPE)
  set(${out_shown} "${shown}" PARENT_SCOPE)
endfunction()

# Sets byte_<hh> to the byte of code 0x<hh>, for each byte a rule names.
macro(_tovrenik_info_bytes)
  foreach(hex IN ITEMS 01 02 1f 7f 80 81 8a 8f 90 9a 9f a0 a8 a9 af bf c2 df e0 e1 e2 e3 ec ed ee ef f0 f1 f3 f4 ff)
    math(EXPR code "0x${hex}")
    string(ASCII ${code} byte_${hex})
  endforeach()
endmacro()

# The first rule about characters that <value> breaks, and it made visible. A
# rule: a regular expression (a byte outside UTF-8 marked by 0x01 and 0x02), and
# what it finds, its code at @. Controls end lines or start terminal escapes
# (0x80 to 0x9F alone, on 8-bit terminals); a space splits a list entry.
function(_tovrenik_info_find_characters value kind out_reason out_shown)
  _tovrenik_info_bytes()
  set(breaks ", which a line of the banner must not hold")
  set(splits " in a list entry, which would then read as two entries")
  set(rules "\n|a line feed${breaks}" "\r|a carriage return${breaks}" "\t|a tab${breaks}"
    "[${byte_01}-${byte_1f}${byte_7f}]|a control character@${breaks}"
    "${byte_c2}[${byte_80}-${byte_9f}]|a control character@${breaks}"
    "${byte_e2}${byte_80}[${byte_a8}${byte_a9}]|a line or paragraph separator@${breaks}"
    "${byte_01}[${byte_80}-${byte_9f}]${byte_02}|a byte@ outside UTF-8, a control to terminals that read 8-bit text")
  if(kind STREQUAL "list")
    list(APPEND rules " |a blank${splits}"
      "${byte_c2}${byte_a0}|${byte_e1}${byte_9a}${byte_80}|${byte_e2}${byte_80}[${byte_80}-${byte_8a}${byte_af}]|${byte_e2}${byte_81}${byte_9f}|${byte_e3}${byte_80}${byte_80}|a space@${splits}"
      "${byte_01}${byte_a0}${byte_02}|a byte@ outside UTF-8 (a no-break space in Latin-1)${splits}")
  endif()
  set(reason "")
  set(text "${value}")
  foreach(rule IN LISTS rules)
    string(REGEX REPLACE "[|][^|]*$" "" pattern "${rule}")
    string(REGEX REPLACE ".*[|]" "" what "${rule}")
    if(pattern MATCHES "[${byte_80}-${byte_ff}]" AND NOT value MATCHES "[${byte_80}-${byte_ff}]")
      continue()
    elseif(pattern MATCHES "[${byte_80}-${byte_ff}]" AND NOT text MATCHES "[${byte_01}${byte_02}]")
      # Once the controls (the marks) are shown, each character beyond ASCII marked.
      set(tail "[${byte_80}-${byte_bf}]")
      string(REGEX REPLACE "([${byte_c2}-${byte_df}]${tail}|${byte_e0}[${byte_a0}-${byte_bf}]${tail}|[${byte_e1}-${byte_ec}${byte_ee}${byte_ef}]${tail}${tail}|${byte_ed}[${byte_80}-${byte_9f}]${tail}|${byte_f0}[${byte_90}-${byte_bf}]${tail}${tail}|[${byte_f1}-${byte_f3}]${tail}${tail}${tail}|${byte_f4}[${byte_80}-${byte_8f}]${tail}${tail}|[${byte_80}-${byte_ff}])"
        "${byte_01}\\1${byte_02}" text "${text}")
    endif()
    string(REGEX MATCHALL "${pattern}" found "${text}")
    list(REMOVE_DUPLICATES found)
    foreach(sequence IN LISTS found)
      # A byte as 0x1b and \x1b, or 2 or 3 bytes of UTF-8 as (U+2028) and \u2028.
      string(HEX "${sequence}" hex)
      string(REGEX REPLACE "^01(..)02$" "\\1" hex "${hex}")
      set(code " 0x${hex}")
      set(visible "\\x${hex}")
      if(hex MATCHES "....")
        math(EXPR point "0x10000 | ((0x${hex} >> 4) & 0xf000) | ((0x${hex} >> 2) & 0xfc0) | (0x${hex} & 0x3f)" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${point}" 3 -1 point)
        string(TOUPPER "${point}" point)
        set(code " (U+${point})")
        set(visible "\\u${point}")
      endif()
      if("|0a\\n|0d\\r|09\\t|20 |" MATCHES "[|]${hex}([^|]*)")
        set(visible "${CMAKE_MATCH_1}")
      endif()
      if(reason STREQUAL "")
        string(REPLACE "@" "${code}" reason "holds ${what}")
      endif()
      string(REPLACE "${sequence}" "${visible}" text "${text}")
    endforeach()
  endforeach()
  string(REGEX REPLACE "[${byte_01}${byte_02}]" "" text "${text}")
  set(${out_reason} "${reason}" PARENT_SCOPE)
  set(${out_shown} "${text}" PARENT_SCOPE)
endfunction()
