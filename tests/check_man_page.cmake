# SPDX-License-Identifier: BSD-3-Clause
# Renders a man page of the tool with each formatter that GROFF and MANDOC
# name: groff, as it is and told the page's encoding (-k), and mandoc, the
# formatter of the BSDs and macOS; each reads the page on its standard input,
# so that the page's path plays no part. Passes only if none warns, if the
# page's example shows the banner, and if its footer names the version,
# with a blank at least before the date, where that fits in 24 columns
# (see doc/man_page_text.cmake): both verbatim, but for bytes that are not
# UTF-8, which are shown as \xhh. Run with cmake -P; with GROFF and MANDOC
# both empty, the check is skipped.
#
# Either MAN_PAGE is the page, EXPECTED_BANNER a file holding the banner and
# VERSION the version; or PRELOAD preloads build information, with which the
# project at SOURCE_DIR is configured and built in BINARY_DIR like the build
# under test (see nested_build.cmake), and its page must show what its tool,
# run under EMULATOR if any, prints. FOOTER, if given, says what the footer
# names: "version", or "product" alone.

if(NOT GROFF AND NOT MANDOC)
  message("SKIPPED: neither groff nor mandoc is installed, so the man page "
    "cannot be rendered")
  return()
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../config/rules.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/../doc/man_page_text.cmake")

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
if(NOT FOOTER)
  _tovrenik_info_fits_in_columns("${version}" 24 fits)
  set(FOOTER product)
  if(fits)
    set(FOOTER version)
  endif()
endif()

# Checks the page as <formatter> rendered it into <page>. Its example shows
# each line of the banner whole, or one longer than groff can set as its
# first 30000 bytes, less the end of a character cut there, and an ellipsis,
# with a sentence saying so.
function(check_rendered_page formatter page)
  # Compare without the indentation, which is the formatter's choice.
  string(REGEX REPLACE "\n *" "\n" page "\n${page}")
  string(STRIP "${page}" page)
  string(FIND "${page}" "\n$ tovrenik-info\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "under ${formatter}, the man page has no example:\n${page}")
  endif()
  math(EXPR at "${at} + 17")
  string(SUBSTRING "${page}" ${at} -1 example)
  string(ASCII 226 128 166 ellipsis)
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
    if(expected_length GREATER 30000)
      string(LENGTH "${shown}" shown_length)
      math(EXPR kept "${shown_length} - 3")  # the ellipsis takes 3 bytes
      string(SUBSTRING "${shown}" ${kept} -1 end_of_line)
      string(SUBSTRING "${shown}" 0 ${kept} shown)
      string(SUBSTRING "${expected}" 0 ${kept} expected)
      string(FIND "${page}" "is shortened to about that many" said)
      if(kept LESS 29996 OR kept GREATER 30000 OR NOT end_of_line STREQUAL ellipsis
          OR said EQUAL -1)
        message(FATAL_ERROR "under ${formatter}, line ${line_number} of the "
          "man page's example, of ${expected_length} bytes, is not shortened to "
          "30000 with an ellipsis, said so: it keeps ${kept} and ends in "
          "\"${end_of_line}\"")
      endif()
    endif()
    if(NOT shown STREQUAL expected)
      message(FATAL_ERROR "under ${formatter}, line ${line_number} of the man "
        "page's example is not this build's banner line:\n${expected}\n"
        "The page shows:\n${shown}")
    endif()
  endforeach()
  string(FIND "${page}" "\n" last_line_at REVERSE)
  string(SUBSTRING "${page}" ${last_line_at} -1 footer)
  if(FOOTER STREQUAL "product")
    string(REGEX MATCH "^\nTovrenik +[0-9]" named "${footer}")
  else()
    # The version, whole, and at least one blank before the date.
    string(FIND "${footer}" "\nTovrenik ${version} " named)
    string(LENGTH "\nTovrenik ${version}" after_version)
    string(SUBSTRING "${footer}" ${after_version} -1 after_version)
    if(NOT named EQUAL 0 OR NOT after_version MATCHES "^ +[0-9]")
      set(named "")
    endif()
  endif()
  if(named STREQUAL "")
    message(FATAL_ERROR "under ${formatter}, the man page's footer does not "
      "name version ${version} as it should:${footer}")
  endif()
endfunction()

# groff as it is, which reads the page as Latin-1, and told the encoding.
foreach(options IN ITEMS "-man" "-k;-man")
  if(NOT GROFF)
    break()
  endif()
  execute_process(
    COMMAND "${GROFF}" ${options} -ww -Tutf8 -P-cbou
    INPUT_FILE "${MAN_PAGE}"
    RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
  list(JOIN options " " options)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff ${options} rendered the man page with warnings:\n${warnings}")
  endif()
  check_rendered_page("groff ${options}" "${page}")
endforeach()

if(MANDOC)
  execute_process(COMMAND "${MANDOC}" -Tlint -Wwarning
    INPUT_FILE "${MAN_PAGE}"
    RESULT_VARIABLE result OUTPUT_VARIABLE lint ERROR_VARIABLE lint)
  if(NOT result EQUAL 0 OR NOT lint STREQUAL "")
    message(FATAL_ERROR "mandoc finds fault with the man page:\n${lint}")
  endif()
  execute_process(COMMAND "${MANDOC}" -Tutf8
    INPUT_FILE "${MAN_PAGE}"
    RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "mandoc cannot render the man page:\n${errors}")
  endif()
  # mandoc marks bold and italic text by overstriking, a character and a
  # backspace before each marked one.
  string(ASCII 8 backspace)
  string(REGEX REPLACE "[^\n]${backspace}" "" page "${page}")
  check_rendered_page(mandoc "${page}")
endif()
