# SPDX-License-Identifier: BSD-3-Clause
# The man page describes the build it comes with: its example is the banner
# the tool prints, and its footer names the configured version where that
# fits. The page is ASCII, each character beyond it a string that groff and
# mandoc both print exactly in UTF-8, and groff marks elsewhere (see
# man_page_text.cmake).

include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/man_page_text.cmake")

# tovrenik_info_write_man_page(<project_version> <version> <banner> <page>)
#
# Writes into <page>, where it holds other bytes, the man page of a tool of
# the project's release <project_version> that prints <banner>, <version>
# being the one it shows.
function(tovrenik_info_write_man_page project_version version banner page)
  set(codes "")  # of the characters that the page's strings stand for

  # A byte of the banner that is not part of a UTF-8 character shows as \xhh;
  # then the page says so, and shows each backslash of the banner doubled, so
  # that the text \xhh is not taken for a byte. Without one, every value shows
  # as it is.
  _tovrenik_info_show_bytes_not_utf8("${banner}" shown)
  set(bytes_shown FALSE)
  set(man_bytes ".\\\" The banner is UTF-8.")
  if(NOT shown STREQUAL banner)
    set(bytes_shown TRUE)
    string(CONCAT man_bytes
      ".PP\nHere, a byte of the banner that is no part of a UTF\\-8 character\n"
      "shows as \\exhh, its value in hexadecimal;\n"
      "so that no text is taken for one,\n"
      "each backslash of the banner shows doubled, as \\e\\e.")
  endif()

  # groff sets no character past column 32767, and a line of the banner can be
  # longer (a value may hold 65535 bytes, a list many). Such a line is shortened
  # to its first 7500 bytes as shown, ending in three dots, which every
  # formatter shows alike, and the page says so: no character takes more than
  # four columns a byte, even as its mark <U+XXXX>. The cut is moved back to
  # the start of a character, or of a \xhh or a doubled backslash.
  set(longest_line 7500)
  set(man_banner "")
  set(man_shortened ".\\\" Every line of the example is whole.")
  set(beyond_ascii FALSE)
  string(ASCII 128 continuation_first)
  string(ASCII 191 continuation_last)
  string(ASCII 192 lead_first)
  string(ASCII 255 lead_last)
  while(NOT banner STREQUAL "")
    string(FIND "${banner}" "\n" line_end)
    string(SUBSTRING "${banner}" 0 ${line_end} line)
    math(EXPR line_end "${line_end} + 1")
    string(SUBSTRING "${banner}" ${line_end} -1 banner)
    _tovrenik_info_page_text("${line}" ${bytes_shown} line)
    if(line MATCHES "[${lead_first}-${lead_last}]")
      set(beyond_ascii TRUE)
    endif()
    string(LENGTH "${line}" line_length)
    set(dots "")
    if(line_length GREATER longest_line)
      string(SUBSTRING "${line}" 0 ${longest_line} line)
      string(REGEX REPLACE
        "[${lead_first}-${lead_last}][${continuation_first}-${continuation_last}]*$"
        "" line "${line}")
      if(bytes_shown)
        # A backslash after an even number of them starts a \xhh or a pair.
        string(REGEX REPLACE "(^|[^\\])((\\\\\\\\)*)\\\\(x[0-9a-f]?)?$"
          "\\1\\2" line "${line}")
      endif()
      set(dots "...")
      string(CONCAT man_shortened
        ".PP\nThe tool prints every line whole;\nhere, a line longer than "
        "${longest_line} characters\nis shortened to about that many,\n"
        "and ends in three dots.")
    endif()
    _tovrenik_info_roff_text("${line}${dots}" line codes)
    _tovrenik_info_roff_input_lines("${line}" line)
    string(APPEND man_banner "${line}\n")
  endwhile()
  string(REGEX REPLACE "\n$" "" man_banner "${man_banner}")

  # Where a character of the banner cannot be shown, groff shows its mark and
  # mandoc something else, so the page says where the example is exact.
  set(man_locale ".\\\" The banner is ASCII.")
  if(beyond_ascii)
    string(CONCAT man_locale
      ".PP\nIn a UTF\\-8 locale, the example shows every value exactly;\n"
      "in another, a character beyond ASCII shows as its code point,\n"
      "such as <U+00E9>, or as other ASCII characters.")
  endif()

  # The footer puts the source on the left of the centred date, which leaves
  # room for 14 columns of version after "Tovrenik " at every width from 60
  # columns up: at 60, man starts the date at column 24 (groff with a line of
  # 58), and mandoc drops a source longer by two. A longer version is
  # shortened to fit, ending in three dots; it is in the example whole. The
  # version is counted as each formatter can show it: in a terminal's columns
  # where groff writes UTF-8, with the columns of each mark on groff's other
  # devices, and under mandoc, which writes ASCII and UTF-8 from the same
  # string, with the columns of mandoc's longest way to show each character.
  _tovrenik_info_page_text("${version}" ${bytes_shown} version)
  foreach(reader IN ITEMS terminal marks mandoc)
    _tovrenik_info_first_columns("${version}" 14 ${reader} ${bytes_shown} shown)
    _tovrenik_info_roff_text("Tovrenik ${shown}" source_${reader} codes)
    # It stands in a quoted macro argument, and groff prints the page number
    # for a % in a footer.
    string(REPLACE "\"" "\\(dq" source_${reader} "${source_${reader}}")
    string(REPLACE "%" "\\N'37'" source_${reader} "${source_${reader}}")
  endforeach()

  _tovrenik_info_roff_strings("${codes}" man_strings)
  _tovrenik_info_roff_device_string(tovrenik-source "${source_marks}"
    "${source_terminal}" "${source_mandoc}" man_strings)
  set(PROJECT_VERSION "${project_version}")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/tovrenik-info.1.in" "${page}" @ONLY)
endfunction()
