# SPDX-License-Identifier: BSD-3-Clause
# Renders a man page of the tool with each formatter that GROFF and MANDOC
# name, as a terminal of 80 and of 60 columns shows it: groff writing UTF-8,
# as it is and told the page's encoding (-k), and writing ASCII, as man runs
# it outside a UTF-8 locale; mandoc, the formatter of the BSDs and macOS,
# writing UTF-8 and ASCII. Each reads the page on its standard input, so
# that the page's path plays no part. Passes only if none warns, and if:
# - the page's example shows the banner verbatim, but for bytes that are not
#   UTF-8: where the banner holds one, each shows as \xhh, each backslash of
#   the banner doubled, and the page says so beside the example; where it
#   holds none, the page says nothing of them. Where groff writes ASCII, each
#   character beyond it shows as its mark, <U+XXXX>;
# - beside an example that holds characters beyond ASCII, and only there, the
#   page says that it is exact in a UTF-8 locale, as mandoc writing ASCII
#   shows such a character as something else;
# - in every rendering, the footer's left part is "Tovrenik " and the
#   version, shown as the example shows it, whole or cut where a character
#   (or a \xhh, or a doubled backslash) ends and followed by three dots; and
#   after it, a blank at least, and the date. Where ASCII stands for the
#   characters beyond it (groff's marks), the footer shows them so; where
#   mandoc writes ASCII, only "Tovrenik " and the blank before the date can
#   be told.
# - where this check's own table below knows the columns of each character
#   the footer counts, as it does for the fixtures' versions, the footer is
#   exactly the whole version where that takes at most 14 columns, else its
#   longest start of at most 11 and three dots: columns as a terminal shows
#   them where groff writes UTF-8 (a combining mark taking one, as groff
#   counts it), the columns of the marks where groff writes ASCII, and under
#   mandoc, which writes UTF-8 and ASCII from the same page, the most columns
#   that mandoc writing ASCII may show each character in.
# Run with cmake -P; with GROFF and MANDOC both empty, the check is skipped.
#
# Either MAN_PAGE is the page, and VALUES the values.cmake of its build
# information, which holds the banner and the version; or PRELOAD preloads build information, with which the
# project at SOURCE_DIR is configured and built in BINARY_DIR like the build
# under test (see nested_build.cmake), and its page must show what its tool,
# run under EMULATOR if any, prints. FOOTER, if given, says what the footer
# names where groff writes UTF-8 and MANDOC_FOOTER what it names under
# mandoc: the "whole" version or a "shortened" one; or FOOTER is
# "unmeasured", for a version of characters that this check's table does not
# hold.

if(NOT GROFF AND NOT MANDOC)
  message("SKIPPED: neither groff nor mandoc is installed, so the man page "
    "cannot be rendered")
  return()
endif()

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
  set(MAN_PAGE "${BINARY_DIR}/tovrenik_info_build_info/tovrenik-info.1")
else()
  include("${VALUES}")
  set(VERSION "${tovrenik_info_version}")
  set(banner "${tovrenik_info_banner}")
endif()

string(ASCII 194 lead_first)
string(ASCII 244 lead_last)
string(ASCII 128 continuation_first)
string(ASCII 191 continuation_last)
set(character "[${lead_first}-${lead_last}][${continuation_first}-${continuation_last}]+")

# Sets <out> to <text> as the page must show it, and <out_found> to whether
# <text> holds a byte that is no part of a well-formed UTF-8 character: each
# such byte shown as \xhh, and, where there is one or <double> is set, each
# backslash of <text> doubled. Each byte beyond ASCII is first written as its
# hexadecimal after the control character 0x01, which configure refuses in
# any value; the well-formed sequences are found in that hexadecimal, marked
# with 0x02 and written back as bytes, and what 0x01 marks is left.
function(tovrenik_info_show_bytes text double out out_found)
  string(ASCII 1 byte)
  string(ASCII 2 in_character)
  set(present "")
  foreach(code RANGE 128 255)
    string(ASCII ${code} raw)
    string(FIND "${text}" "${raw}" at)
    if(NOT at EQUAL -1)
      math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
      string(REPLACE "0x" "" hex "${hex}")
      string(REPLACE "${raw}" "${byte}${hex}" text "${text}")
      list(APPEND present ${code})
    endif()
  endforeach()
  # A lead byte is never a continuation, so each length is found apart.
  set(tail "[89ab][0-9a-f]")
  foreach(sequence IN ITEMS
      "c[2-9a-f]|d[0-9a-f];${tail}"
      "e0;[ab][0-9a-f];${tail}" "e[1-9a-cef];${tail};${tail}" "ed;[89][0-9a-f];${tail}"
      "f0;[9ab][0-9a-f];${tail};${tail}" "f[1-3];${tail};${tail};${tail}"
      "f4;8[0-9a-f];${tail};${tail}")
    set(pattern "")
    set(marked "")
    set(group 0)
    foreach(one IN LISTS sequence)
      math(EXPR group "${group} + 1")
      string(APPEND pattern "${byte}(${one})")
      string(APPEND marked "${in_character}\\${group}")
    endforeach()
    string(REGEX REPLACE "${pattern}" "${marked}" text "${text}")
  endforeach()
  set(found FALSE)
  string(FIND "${text}" "${byte}" at)
  if(NOT at EQUAL -1)
    set(found TRUE)
  endif()
  if(found OR double)
    string(REPLACE "\\" "\\\\" text "${text}")
  endif()
  string(REPLACE "${byte}" "\\x" text "${text}")
  foreach(code IN LISTS present)
    string(ASCII ${code} raw)
    math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "${in_character}" hex "${hex}")
    string(REPLACE "${hex}" "${raw}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
  set(${out_found} ${found} PARENT_SCOPE)
endfunction()

tovrenik_info_show_bytes("${banner}" FALSE banner bytes_shown)
tovrenik_info_show_bytes("${VERSION}" ${bytes_shown} version _)
set(unit "${character}|.")
if(bytes_shown)
  set(unit "\\\\\\\\|\\\\x[0-9a-f][0-9a-f]|${unit}")
endif()

# Sets <out> to the code point of the UTF-8 character <one>.
function(tovrenik_info_code_point one out)
  # The lead byte keeps 5, 4 or 3 bits of a character of 2, 3 or 4 bytes.
  string(HEX "${one}" bytes)
  string(REGEX MATCHALL ".." bytes "${bytes}")
  list(POP_FRONT bytes lead)
  list(LENGTH bytes more)
  math(EXPR code "0x${lead} & (0x3f >> ${more})")
  foreach(byte IN LISTS bytes)
    math(EXPR code "(${code} << 6) | (0x${byte} & 0x3f)")
  endforeach()
  set(${out} ${code} PARENT_SCOPE)
endfunction()

# Sets <out> to <text> with each character beyond ASCII as its mark,
# <U+XXXX>: its code point in at least four hexadecimal digits.
function(tovrenik_info_marked text out)
  string(REGEX MATCHALL "${character}" characters "${text}")
  list(REMOVE_DUPLICATES characters)
  foreach(one IN LISTS characters)
    tovrenik_info_code_point("${one}" code)
    math(EXPR code "${code}" OUTPUT_FORMAT HEXADECIMAL)
    string(TOUPPER "${code}" code)
    string(REPLACE "0X" "000" code "${code}")
    string(REGEX REPLACE "^0*(....+)$" "\\1" code "${code}")
    string(REPLACE "${one}" "<U+${code}>" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The characters whose columns this check knows, each range with the columns
# that the footer gives each of them where groff writes UTF-8 (as glibc's
# wcwidth() has them, one for a combining mark, as groff counts it) and the
# most that mandoc writing ASCII may show it in: 3 for <?>, which a mandoc
# without a stand-in for it shows, or its stand-in where that is longer
# (<beta>, <gamma>).
set(known_columns
  "00C0-00FF 1 3"  # Latin-1 letters
  "0300-036F 1 3"  # combining diacritical marks
  "03B2-03B2 1 6" "03B3-03B3 1 7"
  "2614-2615 2 3"  # umbrella with rain drops, hot beverage
  "4E00-9FFF 2 3")  # CJK unified ideographs

# Sets <out> to what the footer names of <text>, the version as shown, after
# "Tovrenik " for <reader>: "terminal" where groff writes UTF-8, "marks" where
# it writes ASCII, "mandoc" under mandoc. That is all of it if it takes at
# most 14 columns, or else its longest start of at most 11 and three dots,
# never cut inside a unit. Sets <out_known> to FALSE if the table above does
# not hold a character that the footer counts.
function(tovrenik_info_expected_footer text reader out out_known)
  set(columns 0)
  set(kept "")
  set(rest "${text}")
  while(NOT rest STREQUAL "")
    string(REGEX MATCH "^(${unit})" one "${rest}")
    string(LENGTH "${one}" width)
    string(SUBSTRING "${rest}" ${width} -1 rest)
    if(one MATCHES "^${character}$")
      tovrenik_info_code_point("${one}" code)
      if(reader STREQUAL "marks")
        tovrenik_info_marked("${one}" mark)
        string(LENGTH "${mark}" width)
      else()
        set(width "")
        foreach(row IN LISTS known_columns)
          string(REGEX MATCH "^(.*)-(.*) (.*) (.*)$" row "${row}")
          math(EXPR first "0x${CMAKE_MATCH_1}")
          math(EXPR last "0x${CMAKE_MATCH_2}")
          if(code GREATER_EQUAL first AND code LESS_EQUAL last)
            set(width ${CMAKE_MATCH_3})
            if(reader STREQUAL "mandoc")
              set(width ${CMAKE_MATCH_4})
            endif()
          endif()
        endforeach()
        if(width STREQUAL "")
          set(${out_known} FALSE PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
    math(EXPR columns "${columns} + ${width}")
    if(columns GREATER 14)
      set(${out} "${kept}..." PARENT_SCOPE)
      set(${out_known} TRUE PARENT_SCOPE)
      return()
    elseif(NOT columns GREATER 11)
      string(APPEND kept "${one}")
    endif()
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
  set(${out_known} TRUE PARENT_SCOPE)
endfunction()

set(footers_known TRUE)
foreach(reader IN ITEMS terminal marks mandoc)
  tovrenik_info_expected_footer("${version}" ${reader} footer_${reader} known)
  if(NOT known)
    set(footers_known FALSE)
  endif()
endforeach()
if(footers_known)
  tovrenik_info_marked("${footer_marks}" footer_marks)
  foreach(reader IN ITEMS terminal mandoc)
    set(said_${reader} whole)
    if(NOT footer_${reader} STREQUAL version)
      set(said_${reader} shortened)
    endif()
  endforeach()
  if(FOOTER AND NOT "${FOOTER}/${MANDOC_FOOTER}" STREQUAL "${said_terminal}/${said_mandoc}")
    message(FATAL_ERROR "by this check's table, the footer names a "
      "${said_terminal} version where groff writes UTF-8 and a ${said_mandoc} "
      "one under mandoc, where the test was told ${FOOTER} and "
      "${MANDOC_FOOTER}: \"${version}\"")
  endif()
elseif(FOOTER AND NOT FOOTER STREQUAL "unmeasured")
  message(FATAL_ERROR "the test was told the footer's columns, but this "
    "check's table does not hold every character of \"${version}\"")
endif()
if(FOOTER STREQUAL "unmeasured" AND footers_known)
  message(FATAL_ERROR "the test was told that this check's table does not "
    "hold every character of \"${version}\", but it does")
endif()
set(beyond_ascii FALSE)
if(banner MATCHES "${character}")
  set(beyond_ascii TRUE)
endif()

# Sets <out> to TRUE if <left>, the footer's left part, is "Tovrenik " and
# the version as <reader> shows it: whole, or a start of it that ends where a
# unit of it ends, and three dots.
function(tovrenik_info_names_version left reader out)
  set(${out} FALSE PARENT_SCOPE)
  set(whole "${version}")
  if(reader STREQUAL "marks")
    tovrenik_info_marked("${version}" whole)
  endif()
  if(left STREQUAL "Tovrenik ${whole}")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  if(NOT left MATCHES "^Tovrenik (.*)[.][.][.]$")
    return()
  endif()
  set(start "${CMAKE_MATCH_1}")
  string(LENGTH "${start}" length)
  # No unit is shown shorter than it is, so the start comes from at most as
  # many bytes of the version, and the unit it may end inside from 4 more.
  math(EXPR head "${length} + 4")
  string(SUBSTRING "${version}" 0 ${head} rest)
  set(shown "")
  string(LENGTH "${shown}" shown_length)
  while(shown_length LESS length AND NOT rest STREQUAL "")
    string(REGEX MATCH "^(${unit})" one "${rest}")
    string(LENGTH "${one}" one_length)
    string(SUBSTRING "${rest}" ${one_length} -1 rest)
    if(reader STREQUAL "marks")
      tovrenik_info_marked("${one}" one)
    endif()
    string(APPEND shown "${one}")
    string(LENGTH "${shown}" shown_length)
  endwhile()
  if(shown STREQUAL start AND NOT shown STREQUAL whole)
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# Checks the footer, the last line of <page>, that <formatter> rendered for
# <reader> ("terminal", "marks", "mandoc" or "mandoc_ascii").
function(tovrenik_info_check_footer formatter page reader)
  string(FIND "${page}" "\n" last_line_at REVERSE)
  math(EXPR last_line_at "${last_line_at} + 1")
  string(SUBSTRING "${page}" ${last_line_at} -1 shown)
  if(NOT shown MATCHES "^(.*[^ ]) +2026-12-10( |$)")
    message(FATAL_ERROR "under ${formatter}, the man page's footer has no "
      "left part with a blank after it before the date:\n${shown}")
  endif()
  set(left "${CMAKE_MATCH_1}")
  if(reader STREQUAL "mandoc_ascii")
    # Its stand-ins for characters beyond ASCII cannot be told; only
    # whether the footer names a version shortened, if the table knows.
    set(named TRUE)
    if(NOT left MATCHES "^Tovrenik( |$)")
      set(named FALSE)
    elseif(footers_known AND footer_mandoc MATCHES "[.][.][.]$"
        AND NOT footer_mandoc STREQUAL version AND NOT left MATCHES "[.][.][.]$")
      set(named FALSE)
    endif()
    set(expected "\"Tovrenik \" and the version, in ASCII")
  elseif(footers_known)
    if(reader STREQUAL "mandoc")
      set(expected "Tovrenik ${footer_mandoc}")
    else()
      set(expected "Tovrenik ${footer_${reader}}")
    endif()
    set(named FALSE)
    if(left STREQUAL expected)
      set(named TRUE)
    endif()
    set(expected "\"${expected}\"")
  else()
    tovrenik_info_names_version("${left}" ${reader} named)
    set(expected "\"Tovrenik \" and the version whole or its start and three dots")
  endif()
  if(NOT named)
    message(FATAL_ERROR "under ${formatter}, the man page's footer does not "
      "name ${expected} before a blank and the date:\n${shown}")
  endif()
endfunction()

# Checks the page as <formatter> rendered it into <page> for <reader>, as
# for tovrenik_info_check_footer. Its example shows each line of the banner,
# with its characters beyond ASCII marked for "marks", whole, or one longer
# than groff can set as its first 7500 bytes as shown, less the end of a
# unit cut there, and three dots, with a sentence saying so. Where mandoc
# writes ASCII ("mandoc_ascii", for a banner beyond ASCII), the example
# cannot be told.
function(tovrenik_info_check_rendered_page formatter page reader)
  # Compare without the indentation, which is the formatter's choice.
  string(REGEX REPLACE "\n *" "\n" page "\n${page}")
  string(STRIP "${page}" page)
  tovrenik_info_check_sentences("${formatter}" "${page}")
  tovrenik_info_check_footer("${formatter}" "${page}" ${reader})
  if(reader STREQUAL "mandoc_ascii")
    return()
  endif()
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
      # A start of 7496 to 7500 bytes that ends where a unit ends, and the
      # dots.
      string(LENGTH "${shown}" kept)
      math(EXPR kept "${kept} - 3")
      string(SUBSTRING "${shown}" ${kept} -1 end_of_line)
      string(SUBSTRING "${shown}" 0 ${kept} shown)
      tovrenik_info_flat("${page}" flat)
      string(FIND "${flat}" "is shortened to about that many, and ends in three dots." said)
      set(start_shown FALSE)
      foreach(start_length RANGE 7496 7500)
        string(SUBSTRING "${expected}" 0 ${start_length} start)
        string(SUBSTRING "${expected}" ${start_length} 1 next)
        if(next MATCHES "^[${continuation_first}-${continuation_last}]$"
            OR (bytes_shown AND start MATCHES "(^|[^\\])(\\\\\\\\)*\\\\(x[0-9a-f]?)?$"))
          continue()  # inside a character, a \xhh or a doubled backslash
        endif()
        if(reader STREQUAL "marks")
          tovrenik_info_marked("${start}" start)
        endif()
        if(start STREQUAL shown)
          set(start_shown TRUE)
        endif()
      endforeach()
      if(NOT start_shown OR NOT end_of_line STREQUAL "..." OR said EQUAL -1)
        message(FATAL_ERROR "under ${formatter}, line ${line_number} of the "
          "man page's example, of ${expected_length} bytes, is not its first "
          "7500 bytes or fewer, cut where a unit ends, and three dots, said "
          "so: it ends in \"${end_of_line}\"")
      endif()
      set(expected "${shown}")
    elseif(reader STREQUAL "marks")
      tovrenik_info_marked("${expected}" expected)
    endif()
    if(NOT shown STREQUAL expected)
      message(FATAL_ERROR "under ${formatter}, line ${line_number} of the man "
        "page's example is not this build's banner line:\n${expected}\n"
        "The page shows:\n${shown}")
    endif()
  endforeach()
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
# example is exact if the banner holds characters beyond ASCII, and how it
# shows bytes that are not UTF-8 if it holds one; each only then.
function(tovrenik_info_check_sentences formatter page)
  tovrenik_info_flat("${page}" page)
  foreach(case IN ITEMS
      "beyond_ascii|In a UTF-8 locale, the example shows every value exactly|that its example of characters beyond ASCII is exact only in a UTF-8 locale"
      "bytes_shown|Here, a byte of the banner that is no part of a UTF-8 character shows as \\xhh, its value in hexadecimal; so that no text is taken for one, each backslash of the banner shows doubled, as \\\\.|how it shows bytes that are not UTF-8 and that it doubles backslashes")
    string(REGEX MATCH "^([^|]*)[|]([^|]*)[|](.*)$" case "${case}")
    set(holds "${CMAKE_MATCH_1}")
    set(sentence "${CMAKE_MATCH_2}")
    set(what "${CMAKE_MATCH_3}")
    string(FIND "${page}" "${sentence}" said)
    if(${holds} AND said EQUAL -1)
      message(FATAL_ERROR "under ${formatter}, the man page does not say "
        "${what}:\n${page}")
    elseif(NOT ${holds} AND NOT said EQUAL -1)
      message(FATAL_ERROR "under ${formatter}, the man page says ${what}, "
        "though its banner gives no cause")
    endif()
  endforeach()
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
      tovrenik_info_check_rendered_page("${formatter}" "${page}" marks)
    else()
      tovrenik_info_check_rendered_page("${formatter}" "${page}" terminal)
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
    # backspace before each marked one, and so draws some stand-ins.
    string(ASCII 8 backspace)
    string(REGEX REPLACE "[^\n]${backspace}" "" page "${page}")
    # ASCII is shown alike in either.
    if(device STREQUAL "ascii" AND beyond_ascii)
      tovrenik_info_check_rendered_page("${formatter}" "${page}" mandoc_ascii)
    else()
      tovrenik_info_check_rendered_page("${formatter}" "${page}" mandoc)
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
