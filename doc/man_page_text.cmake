# SPDX-License-Identifier: BSD-3-Clause
# How the man page writes text: ASCII only, each character beyond it as
# roff's \[uXXXX], which groff and mandoc render alike whether or not they
# are told the page's encoding, and how many columns a terminal gives it.
# Needs config/rules.cmake.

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

# Sets <out_hex> to the code point of the UTF-8 character <character> in
# hexadecimal, upper case and at least four digits, as roff's \[uXXXX] takes
# it, and <out_columns> to the columns a terminal gives it: none for a
# combining mark or another character of no width, two for a wide East Asian
# character or an emoji, else one.
function(_tovrenik_info_code_point character out_hex out_columns)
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
  # Ranges of code points, each with the columns its characters take.
  set(columns 1)
  foreach(range IN ITEMS
      0:0300-036F 0:0483-0489 0:1AB0-1AFF 0:1DC0-1DFF 0:200B-200F 0:202A-202E
      0:2060-2064 0:20D0-20FF 0:FE00-FE0F 0:FE20-FE2F 0:FEFF-FEFF
      2:1100-115F 2:2E80-303E 2:3041-33FF 2:3400-4DBF 2:4E00-9FFF 2:A000-A4CF
      2:AC00-D7A3 2:F900-FAFF 2:FE30-FE4F 2:FF00-FF60 2:FFE0-FFE6
      2:1F000-1FAFF 2:20000-3FFFD)
    string(REGEX MATCH "^(.):(.*)-(.*)$" range "${range}")
    math(EXPR first "0x${CMAKE_MATCH_2}")
    math(EXPR final "0x${CMAKE_MATCH_3}")
    if(code GREATER_EQUAL first AND code LESS_EQUAL final)
      set(columns ${CMAKE_MATCH_1})
    endif()
  endforeach()
  math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex}" 2 -1 hex)
  string(TOUPPER "${hex}" hex)
  string(LENGTH "${hex}" digits)
  if(digits LESS 4)
    math(EXPR missing "4 - ${digits}")
    string(SUBSTRING "000" 0 ${missing} zeros)
    set(hex "${zeros}${hex}")
  endif()
  set(${out_hex} "${hex}" PARENT_SCOPE)
  set(${out_columns} ${columns} PARENT_SCOPE)
endfunction()

# Sets <out> to the columns that <text>, ASCII and well-formed UTF-8 only,
# takes on a terminal.
function(_tovrenik_info_columns text out)
  _tovrenik_info_characters_beyond_ascii("${text}" characters)
  foreach(character IN LISTS characters)
    _tovrenik_info_code_point("${character}" hex columns)
    string(REPEAT "x" ${columns} width)
    string(REPLACE "${character}" "${width}" text "${text}")
  endforeach()
  string(LENGTH "${text}" columns)
  set(${out} ${columns} PARENT_SCOPE)
endfunction()

# Sets <out> to <text> as groff and mandoc print it, byte for byte where the
# bytes are UTF-8: a backslash would start an escape, a plain hyphen may be
# typeset as a dash, and a character beyond ASCII is written as \[uXXXX]. A
# byte that is not UTF-8 is shown as \xhh.
function(_tovrenik_info_roff_text text out)
  _tovrenik_info_show_bytes_not_utf8("${text}" text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  _tovrenik_info_characters_beyond_ascii("${text}" characters)
  foreach(character IN LISTS characters)
    _tovrenik_info_code_point("${character}" hex columns)
    string(REPLACE "${character}" "\\[u${hex}]" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
