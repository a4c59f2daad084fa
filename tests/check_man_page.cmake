# SPDX-License-Identifier: BSD-3-Clause
# Renders a man page of the tool with each formatter that GROFF and MANDOC
# name, as a terminal of 80 and of 60 columns shows it: groff writing UTF-8,
# as it is and told the page's encoding (-k), and writing ASCII, as man runs
# it outside a UTF-8 locale; mandoc, the formatter of the BSDs and macOS,
# writing UTF-8 and ASCII. Each reads the page on its standard input, so
# that the page's path plays no part. Passes only if none warns, and if:
# - the page's example shows the banner verbatim, but for bytes that are not
#   UTF-8, shown as \xhh; where groff writes ASCII, with each character beyond
#   it as its mark, <U+XXXX>;
# - beside an example that holds characters beyond ASCII, and only there, the
#   page says that it is exact in a UTF-8 locale, as mandoc writing ASCII
#   shows such a character as something else;
# - the footer names the version and then, after a blank at least, the date:
#   the whole version where it takes at most 14 columns, else its first
#   columns and three dots, never cut inside a character or a \xhh; where
#   groff writes ASCII, with its marks, each taking its own columns. The
#   columns come from this check's own table below.
# Run with cmake -P; with GROFF and MANDOC both empty, the check is skipped.
#
# Either MAN_PAGE is the page, EXPECTED_BANNER a file holding the banner and
# VERSION the version; or PRELOAD preloads build information, with which the
# project at SOURCE_DIR is configured and built in BINARY_DIR like the build
# under test (see nested_build.cmake), and its page must show what its tool,
# run under EMULATOR if any, prints. FOOTER, if given, says what the footer
# names in UTF-8: the "whole" version, or a "shortened" one.

if(NOT GROFF AND NOT MANDOC)
  message("SKIPPED: neither groff nor mandoc is installed, so the man page "
    "cannot be rendered")
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../config/rules.cmake")

if(PRELOAD)
  include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")
  configure_like_outer_build("${SOURCE_DIR}" "${BINARY_DIR}" result log
    -C "${PRELOAD}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring with ${PRELOAD} failed:\n${log}")
  endif()
  build_and_run_tool("${BINARY_DIR}" result banner)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the tool built with ${PRELOAD} failed (status ${result})")
  endif()
  load_cache("${BINARY_DIR}" READ_WITH_PREFIX "" TOVRENIK_VERSION)
  set(VERSION "${TOVRENIK_VERSION}")
  set(MAN_PAGE "${BINARY_DIR}/doc/tovrenik-info.1")
else()
  file(READ "${EXPECTED_BANNER}" banner)
endif()

_tovrenik_info_show_bytes_not_utf8("${banner}" banner)
_tovrenik_info_show_bytes_not_utf8("${VERSION}" version)
string(ASCII 194 lead_first)
string(ASCII 244 lead_last)
string(ASCII 128 continuation_first)
string(ASCII 191 continuation_last)
set(character "[${lead_first}-${lead_last}][${continuation_first}-${continuation_last}]+")

# Sets <out> to <text> with each character beyond ASCII as its mark,
# <U+XXXX>: its code point in at least four hexadecimal digits.
function(tovrenik_info_marked text out)
  string(REGEX MATCHALL "${character}" characters "${text}")
  list(REMOVE_DUPLICATES characters)
  foreach(one IN LISTS characters)
    # The lead byte keeps 5, 4 or 3 bits of a character of 2, 3 or 4 bytes.
    string(HEX "${one}" bytes)
    string(REGEX MATCHALL ".." bytes "${bytes}")
    list(POP_FRONT bytes lead)
    list(LENGTH bytes more)
    math(EXPR code "0x${lead} & (0x3f >> ${more})")
    foreach(byte IN LISTS bytes)
      math(EXPR code "(${code} << 6) | (0x${byte} & 0x3f)")
    endforeach()
    math(EXPR code "${code}" OUTPUT_FORMAT HEXADECIMAL)
    string(TOUPPER "${code}" code)
    string(REPLACE "0X" "000" code "${code}")
    string(REGEX REPLACE "^0*(....+)$" "\\1" code "${code}")
    string(REPLACE "${one}" "<U+${code}>" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets <out> to what the footer names of <text> after "Tovrenik ": all of
# it if it takes at most 14 columns, or else its longest start of at most
# 11 and three dots. With <marks> set, <text> holds marks, each of as many
# columns as it has characters. A \xhh takes
# four columns; a character beyond ASCII one, or two where its block is one
# of those below, that a terminal shows two columns wide. Coarser than a
# terminal's own table, they still hold the wide characters of the fixtures
# and of versions that a build is likely to be given.
function(tovrenik_info_expected_footer text marks out)
  set(wide_blocks 1100-115F 2614-2615 2E80-303E 3041-33FF 3400-4DBF 4E00-9FFF
    A000-A4CF AC00-D7A3 F900-FAFF FE30-FE4F FF00-FF60 FFE0-FFE6 1F300-1F64F
    1F900-1F9FF 20000-3FFFD)
  set(columns 0)
  set(kept "")
  set(rest "${text}")
  while(NOT rest STREQUAL "")
    if(marks AND rest MATCHES "^<U\\+[0-9A-F]+>")
      set(unit "${CMAKE_MATCH_0}")
    elseif(rest MATCHES "^(\\\\x[0-9a-f][0-9a-f]|${character}|.)")
      set(unit "${CMAKE_MATCH_1}")
    endif()
    string(LENGTH "${unit}" width)
    string(SUBSTRING "${rest}" ${width} -1 rest)
    if(unit MATCHES "^${character}$")
      tovrenik_info_marked("${unit}" code)
      string(REGEX REPLACE "<U\\+(.*)>" "0x\\1" code "${code}")
      math(EXPR code "${code}")
      set(width 1)
      foreach(block IN LISTS wide_blocks)
        string(REGEX MATCH "(.*)-(.*)" block "${block}")
        math(EXPR first "0x${CMAKE_MATCH_1}")
        math(EXPR last "0x${CMAKE_MATCH_2}")
        if(code GREATER_EQUAL first AND code LESS_EQUAL last)
          set(width 2)
        endif()
      endforeach()
    endif()
    math(EXPR columns "${columns} + ${width}")
    if(columns GREATER 14)
      set(${out} "${kept}..." PARENT_SCOPE)
      return()
    elseif(NOT columns GREATER 11)
      string(APPEND kept "${unit}")
    endif()
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

tovrenik_info_expected_footer("${version}" "" footer_in_utf8)
tovrenik_info_marked("${version}" marked_version)
tovrenik_info_expected_footer("${marked_version}" TRUE footer_in_ascii)
if(footer_in_utf8 STREQUAL version)
  set(footer whole)
else()
  set(footer shortened)
endif()
if(FOOTER AND NOT FOOTER STREQUAL footer)
  message(FATAL_ERROR "by this check's table, the footer names a ${footer} "
    "version, where the test was told it names a ${FOOTER} one: \"${version}\"")
endif()
set(beyond_ascii FALSE)
if(banner MATCHES "${character}")
  set(beyond_ascii TRUE)
endif()

# Checks the page as <formatter> rendered it into <page>. Its example shows
# each line of the banner, with its characters beyond ASCII marked if
# <marks> is set, whole, or one longer than groff can set as its first 7500
# bytes as shown, less the end of a character cut there, and three dots,
# with a sentence saying so. Its footer names <footer>.
function(tovrenik_info_check_rendered_page formatter page marks footer)
  # Compare without the indentation, which is the formatter's choice.
  string(REGEX REPLACE "\n *" "\n" page "\n${page}")
  string(STRIP "${page}" page)
  string(FIND "${page}" "\n$ tovrenik-info\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "under ${formatter}, the man page has no example:\n${page}")
  endif()
  math(EXPR at "${at} + 17")
  string(SUBSTRING "${page}" ${at} -1 example)
  set(rest "${banner}")
  foreach(line_number RANGE 1 3)
    string(FIND "${rest}" "\n" end)
    string(SUBSTRING "${rest}" 0 ${end} expected)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(FIND "${example}" "\n" end)
    string(SUBSTRING "${example}" 0 ${end} shown)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${example}" ${end} -1 example)
    string(LENGTH "${expected}" expected_length)
    if(expected_length GREATER 7500)
      # A start of 7496 to 7500 bytes, and the dots.
      string(LENGTH "${shown}" kept)
      math(EXPR kept "${kept} - 3")
      string(SUBSTRING "${shown}" ${kept} -1 end_of_line)
      string(SUBSTRING "${shown}" 0 ${kept} shown)
      tovrenik_info_flat("${page}" flat)
      string(FIND "${flat}" "is shortened to about that many, and ends in three dots." said)
      set(start_shown FALSE)
      foreach(start_length RANGE 7496 7500)
        string(SUBSTRING "${expected}" 0 ${start_length} start)
        if(marks)
          tovrenik_info_marked("${start}" start)
        endif()
        if(start STREQUAL shown)
          set(start_shown TRUE)
        endif()
      endforeach()
      if(NOT start_shown OR NOT end_of_line STREQUAL "..." OR said EQUAL -1)
        message(FATAL_ERROR "under ${formatter}, line ${line_number} of the "
          "man page's example, of ${expected_length} bytes, is not its first "
          "7500 bytes and three dots, said so: it ends in \"${end_of_line}\"")
      endif()
      set(expected "${shown}")
    elseif(marks)
      tovrenik_info_marked("${expected}" expected)
    endif()
    if(NOT shown STREQUAL expected)
      message(FATAL_ERROR "under ${formatter}, line ${line_number} of the man "
        "page's example is not this build's banner line:\n${expected}\n"
        "The page shows:\n${shown}")
    endif()
  endforeach()
  tovrenik_info_check_locale_sentence("${formatter}" "${page}")
  string(FIND "${page}" "\n" last_line_at REVERSE)
  string(SUBSTRING "${page}" ${last_line_at} -1 shown)
  set(named "\nTovrenik ${footer}")
  string(LENGTH "${named}" length)
  string(SUBSTRING "${shown}" 0 ${length} start)
  if(start STREQUAL named)
    string(SUBSTRING "${shown}" ${length} -1 after)
  endif()
  if(NOT start STREQUAL named OR NOT after MATCHES "^ +2026-12-10 ")
    message(FATAL_ERROR "under ${formatter}, the man page's footer does not "
      "name \"Tovrenik ${footer}\" and a blank before the date:${shown}")
  endif()
endfunction()

# Sets <out> to the text of <page> as one line, with one blank between words,
# and each word that a formatter hyphenated at the end of a line whole again.
function(tovrenik_info_flat page out)
  string(ASCII 226 128 144 hyphen)
  string(REGEX REPLACE "([a-z])(-|${hyphen})\n *([a-z])" "\\1\\3" page "${page}")
  string(REGEX REPLACE "[ \n]+" " " page "${page}")
  set(${out} "${page}" PARENT_SCOPE)
endfunction()

# Checks that the page rendered by <formatter> into <page> says where its
# example is exact if the banner holds characters beyond ASCII, and only then.
function(tovrenik_info_check_locale_sentence formatter page)
  tovrenik_info_flat("${page}" page)
  string(FIND "${page}" "In a UTF-8 locale, the example shows every value exactly" said)
  if(beyond_ascii AND said EQUAL -1)
    message(FATAL_ERROR "under ${formatter}, the man page does not say that "
      "its example of characters beyond ASCII is exact only in a UTF-8 "
      "locale:\n${page}")
  elseif(NOT beyond_ascii AND NOT said EQUAL -1)
    message(FATAL_ERROR "under ${formatter}, the man page says where its "
      "example is exact, though it is ASCII")
  endif()
endfunction()

# Each formatter as a terminal of each width has it: groff, as man runs it,
# with a line two columns shorter.
foreach(columns IN ITEMS 80 60)
  math(EXPR line_length "${columns} - 2")
  foreach(options IN ITEMS "-man;-Tutf8" "-k;-man;-Tutf8" "-man;-Tascii")
    if(NOT GROFF)
      break()
    endif()
    execute_process(
      COMMAND "${GROFF}" ${options} -ww -rLL=${line_length}n -P-cbou
      INPUT_FILE "${MAN_PAGE}"
      RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
    list(JOIN options " " options)
    set(formatter "groff ${options} at ${columns} columns")
    if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
      message(FATAL_ERROR "${formatter} rendered the man page with warnings:\n${warnings}")
    endif()
    if(options MATCHES "ascii")
      tovrenik_info_check_rendered_page("${formatter}" "${page}" TRUE "${footer_in_ascii}")
    else()
      tovrenik_info_check_rendered_page("${formatter}" "${page}" "" "${footer_in_utf8}")
    endif()
  endforeach()

  if(NOT MANDOC)
    continue()
  endif()
  foreach(device IN ITEMS utf8 ascii)
    execute_process(COMMAND "${MANDOC}" -T${device} -Owidth=${columns}
      INPUT_FILE "${MAN_PAGE}"
      RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE errors)
    set(formatter "mandoc -T${device} at ${columns} columns")
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${formatter} cannot render the man page:\n${errors}")
    endif()
    # mandoc marks bold and italic text by overstriking, a character and a
    # backspace before each marked one.
    string(ASCII 8 backspace)
    string(REGEX REPLACE "[^\n]${backspace}" "" page "${page}")
    # Writing ASCII, mandoc shows a character beyond it as something else,
    # which the page must say.
    if(device STREQUAL "ascii" AND beyond_ascii)
      tovrenik_info_check_locale_sentence("${formatter}" "${page}")
    else()
      tovrenik_info_check_rendered_page("${formatter}" "${page}" "" "${footer_in_utf8}")
    endif()
  endforeach()
endforeach()

if(MANDOC)
  execute_process(COMMAND "${MANDOC}" -Tlint -Wwarning
    INPUT_FILE "${MAN_PAGE}"
    RESULT_VARIABLE result OUTPUT_VARIABLE lint ERROR_VARIABLE lint)
  if(NOT result EQUAL 0 OR NOT lint STREQUAL "")
    message(FATAL_ERROR "mandoc finds fault with the man page:\n${lint}")
  endif()
endif()
