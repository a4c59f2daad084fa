# SPDX-License-Identifier: BSD-3-Clause
# How the man page writes text, and how wide it is. The page is ASCII: each
# character beyond it is a string defined at the top of the page, which
# groff writing UTF-8 sets by its number (\N'n': exactly that character,
# where its name, \[uXXXX], may give another one that Unicode counts as
# equivalent) and mandoc, whose register .x is 0, by its name. So the page
# shows each character exactly under either, told the page's encoding or
# not. On groff's other devices, which cannot show it, the string is the
# character's mark, <U+XXXX>. Needs config/rules.cmake.

# Sets <out> to the characters beyond ASCII in <text>, each once. <text> must
# be ASCII and well-formed UTF-8 only, as _tovrenik_info_show_bytes_not_utf8
# leaves it.
function(_tovrenik_info_characters_beyond_ascii text out)
  string(ASCII 194 lead_first)
  string(ASCII 244 lead_last)
  string(ASCII 128 continuation_first)
  string(ASCII 191 continuation_last)
  string(REGEX MATCHALL "[${lead_first}-${lead_last}][${continuation_first}-${continuation_last}]+"
    characters "${text}")
  list(REMOVE_DUPLICATES characters)
  set(${out} "${characters}" PARENT_SCOPE)
endfunction()

# Sets <out> to the code point of the UTF-8 character <character>.
function(_tovrenik_info_code_point character out)
  string(HEX "${character}" hex)
  string(LENGTH "${hex}" digits)
  math(EXPR last "${digits} - 2")
  string(SUBSTRING "${hex}" 0 2 lead)
  # A lead byte keeps 5, 4 or 3 bits for a character of 2, 3 or 4 bytes.
  math(EXPR code "0x${lead} & (0xff >> (${digits} / 2 + 1))")
  foreach(at RANGE 2 ${last} 2)
    string(SUBSTRING "${hex}" ${at} 2 continuation)
    math(EXPR code "(${code} << 6) | (0x${continuation} & 0x3f)")
  endforeach()
  set(${out} ${code} PARENT_SCOPE)
endfunction()

# Sets <out> to the name of the string that stands in the page for the
# character of code point <code>, tovrenik-u and its code in hexadecimal.
function(_tovrenik_info_roff_string code out)
  math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex}" 2 -1 hex)
  string(TOUPPER "${hex}" hex)
  string(LENGTH "${hex}" digits)
  if(digits LESS 4)
    math(EXPR missing "4 - ${digits}")
    string(SUBSTRING "000" 0 ${missing} zeros)
    set(hex "${zeros}${hex}")
  endif()
  set(${out} "tovrenik-u${hex}" PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE if the character of code point <code> is one that a
# terminal shows two columns wide, as glibc 2.36's wcwidth() has it: East
# Asian wide and fullwidth characters and emoji.
function(_tovrenik_info_is_wide code out)
  foreach(range IN ITEMS
      1100-115F 231A-231B 2329-232A 23E9-23EC 23F0-23F0 23F3-23F3 25FD-25FE
      2614-2615 2648-2653 267F-267F 2693-2693 26A1-26A1 26AA-26AB 26BD-26BE
      26C4-26C5 26CE-26CE 26D4-26D4 26EA-26EA 26F2-26F3 26F5-26F5 26FA-26FA
      26FD-26FD 2705-2705 270A-270B 2728-2728 274C-274C 274E-274E 2753-2755
      2757-2757 2795-2797 27B0-27B0 27BF-27BF 2B1B-2B1C 2B50-2B50 2B55-2B55
      2E80-2E99 2E9B-2EF3 2F00-2FD5 2FF0-2FFB 3000-3029 302E-303E 3041-3096
      309B-30FF 3105-312F 3131-318E 3190-31E3 31F0-321E 3220-A48C A490-A4C6
      A960-A97C AC00-D7A3 F900-FA6D FA70-FAD9 FE10-FE19 FE30-FE52 FE54-FE66
      FE68-FE6B FF01-FF60 FFE0-FFE6 16FE0-16FE3 16FF0-16FF1 17000-187F7
      18800-18CD5 18D00-18D08 1AFF0-1AFF3 1AFF5-1AFFB 1AFFD-1AFFE 1B000-1B122
      1B150-1B152 1B164-1B167 1B170-1B2FB 1F004-1F004 1F0CF-1F0CF 1F18E-1F18E
      1F191-1F19A 1F200-1F202 1F210-1F23B 1F240-1F248 1F250-1F251 1F260-1F265
      1F300-1F320 1F32D-1F335 1F337-1F37C 1F37E-1F393 1F3A0-1F3CA 1F3CF-1F3D3
      1F3E0-1F3F0 1F3F4-1F3F4 1F3F8-1F43E 1F440-1F440 1F442-1F4FC 1F4FF-1F53D
      1F54B-1F54E 1F550-1F567 1F57A-1F57A 1F595-1F596 1F5A4-1F5A4 1F5FB-1F64F
      1F680-1F6C5 1F6CC-1F6CC 1F6D0-1F6D2 1F6D5-1F6D7 1F6DD-1F6DF 1F6EB-1F6EC
      1F6F4-1F6FC 1F7E0-1F7EB 1F7F0-1F7F0 1F90C-1F93A 1F93C-1F945 1F947-1F9FF
      1FA70-1FA74 1FA78-1FA7C 1FA80-1FA86 1FA90-1FAAC 1FAB0-1FABA 1FAC0-1FAC5
      1FAD0-1FAD9 1FAE0-1FAE7 1FAF0-1FAF6 20000-2A6DF 2A700-2B738 2B740-2B81D
      2B820-2CEA1 2CEB0-2EBE0 2F800-2FA1D 30000-3134A)
    string(REGEX MATCH "^(.*)-(.*)$" range "${range}")
    math(EXPR first "0x${CMAKE_MATCH_1}")
    math(EXPR final "0x${CMAKE_MATCH_2}")
    if(code GREATER_EQUAL first AND code LESS_EQUAL final)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Sets <out> to the most columns that mandoc writing ASCII gives the
# character of code point <code>. Writing ASCII, which mandoc cannot tell
# from UTF-8, it shows the character as an ASCII stand-in, e for U+00E9
# say, or where it has none (an older mandoc has fewer) as <?>. A few
# stand-ins are longer than <?>: mandoc 1.14.6's, by their columns.
function(_tovrenik_info_mandoc_ascii_columns code out)
  math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
  string(TOUPPER "${hex}" hex)
  string(REPLACE "0X" "" hex "${hex}")
  foreach(longer IN ITEMS
      "4 39E 3A0 3BC 3BD 3BE 3C0 3D6 2021 2111 211C 21B5"
      "5 3A6 3A8 3B7 3C1 3C4 3C6 3C7 3C8 3D5 2202 2211"
      "6 3B2 3B6 3B9 221A"
      "7 B5 393 394 398 3A3 3A9 3B1 3B3 3B4 3B8 3BA 3C2 3C3 3C9 3D1 2135 2207 2220 222A"
      "8 B0 39B 3BB"
      "9 A7 3B5 3C5 3F5 2200 220F"
      "10 2030 221E 222B"
      "11 B6 220B 2210 2234"
      "12 2208 2284"
      "14 2203 2229 2285"
      "15 2282 22A5"
      "16 2209"
      "17 221D 2283 2286"
      "19 2287")
    if(" ${longer} " MATCHES "^ ([0-9]+) (.* )?${hex} ")
      set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} 3 PARENT_SCOPE)
endfunction()

# Sets <out> to <text> as the page shows it: each byte that is not part of
# well-formed UTF-8 as \xhh, and where <bytes_shown> is set, as it is for
# all text of a page whose banner holds such a byte, each backslash doubled
# first, so that a \xhh the banner spells is not taken for a byte.
function(_tovrenik_info_page_text text bytes_shown out)
  if(bytes_shown)
    string(REPLACE "\\" "\\\\" text "${text}")
  endif()
  _tovrenik_info_show_bytes_not_utf8("${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets <out> to <text>, as _tovrenik_info_page_text gives it with
# <bytes_shown>, where it takes no more than <most> columns for <reader>; or
# else to its longest start that leaves room for three dots, which every
# formatter shows alike, and the dots. It is never cut inside a character,
# nor, with <bytes_shown>, inside a \xhh or a doubled backslash. For the
# reader "terminal", a character beyond ASCII takes a column, as groff
# counts one, or two where a terminal shows it two wide; a combining mark
# takes one of groff's columns though a terminal puts it on the character
# before. For "marks", it takes the columns of its mark (see
# _tovrenik_info_roff_strings); for "mandoc", the most that mandoc writing
# ASCII gives it, which is no less than a terminal's two.
function(_tovrenik_info_first_columns text most reader bytes_shown out)
  math(EXPR room "${most} - 3")
  string(ASCII 194 lead_first)
  string(ASCII 244 lead_last)
  string(ASCII 128 continuation_first)
  string(ASCII 191 continuation_last)
  set(unit_pattern "[${lead_first}-${lead_last}][${continuation_first}-${continuation_last}]+|.")
  if(bytes_shown)
    set(unit_pattern "\\\\\\\\|\\\\x[0-9a-f][0-9a-f]|${unit_pattern}")
  endif()
  set(columns 0)
  set(kept "")
  set(rest "${text}")
  while(NOT rest STREQUAL "")
    string(REGEX MATCH "^(${unit_pattern})" unit "${rest}")
    string(LENGTH "${unit}" length)
    string(SUBSTRING "${rest}" ${length} -1 rest)
    set(width ${length})  # ASCII characters: one, a \xhh or a pair
    if(unit MATCHES "^[${lead_first}-${lead_last}]")
      _tovrenik_info_code_point("${unit}" code)
      if(reader STREQUAL "marks")
        _tovrenik_info_roff_string(${code} name)
        string(REPLACE "tovrenik-u" "<U+" mark "${name}>")
        string(LENGTH "${mark}" width)
      elseif(reader STREQUAL "mandoc")
        _tovrenik_info_mandoc_ascii_columns(${code} width)
      else()
        _tovrenik_info_is_wide(${code} wide)
        set(width 1)
        if(wide)
          set(width 2)
        endif()
      endif()
    endif()
    math(EXPR columns "${columns} + ${width}")
    if(columns GREATER most)
      set(${out} "${kept}..." PARENT_SCOPE)
      return()
    elseif(NOT columns GREATER room)
      string(APPEND kept "${unit}")
    endif()
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets <out> to <text> as groff and mandoc print it, byte for byte where the
# bytes are UTF-8: a backslash would start an escape, a plain hyphen may be
# typeset as a dash, and a character beyond ASCII is its string, which
# _tovrenik_info_roff_strings defines. A byte that is not UTF-8 is shown as
# \xhh. Appends to the list named <codes_name> the code points of those
# characters.
function(_tovrenik_info_roff_text text out codes_name)
  _tovrenik_info_show_bytes_not_utf8("${text}" text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  _tovrenik_info_characters_beyond_ascii("${text}" characters)
  set(used "${${codes_name}}")
  foreach(character IN LISTS characters)
    _tovrenik_info_code_point("${character}" code)
    _tovrenik_info_roff_string(${code} name)
    string(REPLACE "${character}" "\\*[${name}]" text "${text}")
    list(APPEND used ${code})
  endforeach()
  list(REMOVE_DUPLICATES used)
  set(${out} "${text}" PARENT_SCOPE)
  set(${codes_name} "${used}" PARENT_SCOPE)
endfunction()

# Sets <out> to the requests that define the string of each character whose
# code point the list <codes> holds, as the top of the page explains.
function(_tovrenik_info_roff_strings codes out)
  set(strings "")
  foreach(code IN LISTS codes)
    _tovrenik_info_roff_string(${code} name)
    string(REPLACE "tovrenik-u" "" hex "${name}")
    _tovrenik_info_roff_device_string(${name}
      "<U+${hex}>" "\\N'${code}'" "\\[u${hex}]" strings)
  endforeach()
  set(${out} "${strings}" PARENT_SCOPE)
endfunction()

# Appends to <out_name> the requests that define the string <name> as <utf8>
# where groff writes UTF-8 (its device, the string .T, is utf8), as <mandoc>
# under mandoc, whose register .x is 0, and as <other> on groff's other
# devices, such as ascii, which man uses outside a UTF-8 locale. Each request
# stands alone: mandoc runs a request nested in a false condition.
function(_tovrenik_info_roff_device_string name other utf8 mandoc out_name)
  set(${out_name} "${${out_name}}.ds ${name} ${other}
.if '\\*(.T'utf8' .ds ${name} ${utf8}
.if !\\n(.x .ds ${name} ${mandoc}
" PARENT_SCOPE)
endfunction()

# Sets <out> to <text>, a line of roff text in no-fill mode, as input lines
# of at most about 8000 bytes, each but the last ending in \c, which joins
# the next to the same output line. mandoc stops expanding strings after
# about 1000 in one input line, and each character beyond ASCII is one. A
# line is broken before a backslash, where an escape starts, or where there
# is none, anywhere; each line after the first starts with \&, so that none
# starts a request.
function(_tovrenik_info_roff_input_lines text out)
  set(most 8000)
  set(lines "")
  string(LENGTH "${text}" length)
  while(length GREATER most)
    string(SUBSTRING "${text}" 0 ${most} line)
    string(FIND "${line}" "\\" at REVERSE)
    if(at LESS 1)
      set(at ${most})
    endif()
    string(SUBSTRING "${text}" 0 ${at} line)
    string(SUBSTRING "${text}" ${at} -1 text)
    string(APPEND lines "${line}\\c\n\\&")
    math(EXPR length "${length} - ${at}")
  endwhile()
  set(${out} "${lines}${text}" PARENT_SCOPE)
endfunction()
