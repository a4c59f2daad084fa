# SPDX-License-Identifier: BSD-3-Clause

# tovrenik_info_find_problem(<name> <value> <type> <out_reason> <out_shown>)
#
# Sets <out_reason> to why <value> of <name>, held in the CMake cache as
# <type> (empty for a normal variable), cannot reach the banner intact, or to
# nothing; and <out_shown> to <value> with each character that a rule names
# made visible (\n, \x1b, \u2028), cut to 200 bytes, for a message. Lists
# are judged by entry, as CMake splits them, in time linear in their size.
function(tovrenik_info_find_problem name value type out_reason out_shown)
  string(REGEX MATCH "_(BACKENDS|FEATURES)$" list "${name}")  # one of the lists
  foreach(hex IN ITEMS 1 2 1f 7f 80 81 8a 8f 90 9a 9f a0 a8 a9 af bf c2 df e0 e1 e2 e3 ec ed ee ef f0 f1 f3 f4 ff)
    math(EXPR code "0x${hex}")
    string(ASCII ${code} 0x${hex})
  endforeach()
  set(reason "")
  # Whatever its help says, and however it came: a refusal's reason may be
  # lost, but the placeholder never reaches the banner.
  if(value MATCHES "<refused: give [A-Z_]+ a new value>")
    set(reason "holds the placeholder of a refusal made earlier, whose reason is lost")
  endif()
  set(shown "${value}")
  if(value MATCHES "[^!-~]")  # a blank, a control or a byte beyond ASCII
    # Each rule: what it finds (a regular expression over the bytes, where a
    # byte outside UTF-8 stands between 0x01 and 0x02) and what that is, its
    # code at the @. A control ends a line or starts a terminal escape, as a
    # byte 0x80 to 0x9F outside UTF-8 does for terminals of 8-bit text; a
    # space makes a reader that splits on white space miscount entries.
    set(breaks ", which a line of the banner must not hold")
    set(splits " in a list entry, which would then read as two entries")
    set(rules
      "\n|a line feed${breaks}"
      "\r|a carriage return${breaks}"
      "\t|a tab${breaks}"
      "[${0x1}-${0x1f}${0x7f}]|a control character@${breaks}"
      "${0xc2}[${0x80}-${0x9f}]|a control character@${breaks}"
      "${0xe2}${0x80}[${0xa8}${0xa9}]|a line or paragraph separator@${breaks}"
      "${0x1}[${0x80}-${0x9f}]${0x2}|a byte@ outside UTF-8, a control to terminals that read 8-bit text")
    if(list)
      list(APPEND rules " |a blank${splits}"
        "${0xc2}${0xa0}|${0xe1}${0x9a}${0x80}|${0xe2}${0x80}[${0x80}-${0x8a}${0xaf}]|${0xe2}${0x81}${0x9f}|${0xe3}${0x80}${0x80}|a space@${splits}"
        "${0x1}${0xa0}${0x2}|a byte@ outside UTF-8 (a no-break space in Latin-1)${splits}")
    endif()
    foreach(rule IN LISTS rules)
      string(REGEX REPLACE "[|][^|]*$" "" pattern "${rule}")
      string(REGEX REPLACE ".*[|]" "" what "${rule}")
      if(pattern MATCHES "[${0x80}-${0xff}]" AND NOT value MATCHES "[${0x80}-${0xff}]")
        continue()
      elseif(pattern MATCHES "[${0x80}-${0xff}]" AND NOT shown MATCHES "[${0x1}${0x2}]")
        # Once the controls are shown: each character beyond ASCII between
        # 0x01 and 0x02, a well-formed UTF-8 sequence as one, a byte alone.
        set(tail "[${0x80}-${0xbf}]")
        string(CONCAT unit
          "([${0xc2}-${0xdf}]${tail}|${0xe0}[${0xa0}-${0xbf}]${tail}"
          "|[${0xe1}-${0xec}${0xee}${0xef}]${tail}${tail}|${0xed}[${0x80}-${0x9f}]${tail}"
          "|${0xf0}[${0x90}-${0xbf}]${tail}${tail}|[${0xf1}-${0xf3}]${tail}${tail}${tail}"
          "|${0xf4}[${0x80}-${0x8f}]${tail}${tail}|[${0x80}-${0xff}])")
        string(REGEX REPLACE "${unit}" "${0x1}\\1${0x2}" shown "${shown}")
      endif()
      string(REGEX MATCHALL "${pattern}" found "${shown}")
      list(REMOVE_DUPLICATES found)
      foreach(sequence IN LISTS found)
        # Shown as \xhh, or as \uXXXX: the code point of 2 or 3 bytes of UTF-8.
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
        string(REPLACE "${sequence}" "${visible}" shown "${shown}")
      endforeach()
    endforeach()
    string(REGEX REPLACE "[${0x1}${0x2}]" "" shown "${shown}")
  endif()

  set(longest 65535)  # every C++ compiler accepts a literal of 65536 characters
  set(too_long "more than the ${longest} bytes that every C++ compiler accepts in one string literal")
  # clang works out a constant list of string_views in about three of its
  # constexpr steps an entry, of the 1048576 it takes by default.
  set(most_entries 100000)
  string(LENGTH "${value}" length)
  list(LENGTH value count)
  list(JOIN value "${0x1}" joined)
  set(entry_length 0)  # of the first entry too long, where a list is long
  if(list AND length GREATER longest)
    foreach(entry IN LISTS value)
      string(LENGTH "${entry}" entry_length)
      if(entry_length GREATER longest)
        break()
      endif()
    endforeach()
  endif()
  # Last, what the cache itself would change: it strips the single quotes
  # that enclose a value when it reads it back, and takes a PATH or a
  # FILEPATH for a file path, which it may rewrite.
  if(NOT reason STREQUAL "")
  elseif(NOT list AND length GREATER longest)
    set(reason "is ${length} bytes long, ${too_long}")
  elseif(list AND count GREATER 0 AND "${0x1}${joined}${0x1}" MATCHES "${0x1}${0x1}")
    set(reason "has an empty entry, which would leave a stray blank on the banner")
  elseif(list AND count GREATER most_entries)
    set(reason "has ${count} entries, more than the ${most_entries} that every C++ compiler takes in one list of constants at its default limits")
  elseif(entry_length GREATER longest)
    set(reason "has an entry ${entry_length} bytes long, ${too_long}")
  elseif(type MATCHES "^(FILE)?PATH$")
    set(reason "has type ${type}, as which CMake takes it for a file path and may rewrite it; give it as a STRING")
  elseif(NOT type STREQUAL "" AND value MATCHES "^'.*'$" AND NOT value STREQUAL "'")
    set(reason "is enclosed in single quotes, which CMake's cache strips when it reads the value back")
  endif()

  string(SUBSTRING "${shown}" 0 200 cut)
  if(NOT cut STREQUAL shown)
    # On a character's boundary, and not inside a \xhh or \uXXXX shown for one.
    string(CONCAT split "([${0xc2}-${0xdf}]|[${0xe0}-${0xef}][${0x80}-${0xbf}]?"
      "|[${0xf0}-${0xf4}][${0x80}-${0xbf}]?[${0x80}-${0xbf}]?|\\\\(x.?|u.?.?.?)?)$")
    string(REGEX REPLACE "${split}" "" cut "${cut}")
    set(shown "${cut}...")
  endif()
  set(${out_reason} "${reason}" PARENT_SCOPE)
  set(${out_shown} "${shown}" PARENT_SCOPE)
endfunction()
