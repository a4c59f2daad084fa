# SPDX-License-Identifier: BSD-3-Clause
# Renders the man page MAN_PAGE with each formatter that GROFF and MANDOC
# name, as a terminal of 80 and of 60 columns shows it: groff writing UTF-8
# and ASCII, as man runs it in and outside a UTF-8 locale, and mandoc, the
# formatter of the BSDs and macOS. Each reads the page on its standard input,
# so that the page's path plays no part. Passes only if none warns (mandoc's
# lint included), if the example shows the reference banner of the
# project's VERSION, and if the footer names "Tovrenik VERSION" and, apart
# from it, the date. Run with cmake -P; with GROFF and MANDOC both empty, the
# check is skipped.

if(NOT GROFF AND NOT MANDOC)
  message("SKIPPED: neither groff nor mandoc is installed, so the man page "
    "cannot be rendered")
  return()
endif()
set(banner_lines "Tovrenik ${VERSION} ()" "Backends: mpi" "Features:")

# Stops the check unless <page>, as <formatter> rendered it, shows the
# banner and the footer.
function(expect_page formatter page)
  # mandoc marks bold and italic text by overstriking.
  string(ASCII 8 backspace)
  string(REGEX REPLACE "[^\n]${backspace}" "" page "${page}")
  set(shown "\n")
  foreach(line IN LISTS banner_lines)
    string(APPEND shown " *${line}\n")
  endforeach()
  string(REPLACE "." "[.]" shown "${shown}")
  string(REPLACE "(" "[(]" shown "${shown}")
  string(REPLACE ")" "[)]" shown "${shown}")
  if(NOT page MATCHES "\n *[$] tovrenik-info${shown}")
    message(FATAL_ERROR "${formatter} does not show the banner as the example:\n${page}")
  endif()
  string(REPLACE "." "[.]" version "${VERSION}")
  if(NOT page MATCHES "\nTovrenik ${version}  +[0-9]+-[0-9]+-[0-9]+  +TOVRENIK-INFO[(]1[)]\n*$")
    message(FATAL_ERROR "${formatter} does not show the footer \"Tovrenik "
      "${VERSION}\" apart from the date:\n${page}")
  endif()
endfunction()

foreach(columns IN ITEMS 80 60)
  # groff as man runs it, with a line two columns shorter.
  math(EXPR line_length "${columns} - 2")
  foreach(device IN ITEMS utf8 ascii)
    if(GROFF)
      execute_process(
        COMMAND "${GROFF}" -man -T${device} -ww -rLL=${line_length}n -P-cbou
        INPUT_FILE "${MAN_PAGE}"
        RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
      if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "groff -T${device} rendered the man page with warnings:\n${warnings}")
      endif()
      expect_page("groff -T${device} at ${columns} columns" "${page}")
    endif()
    if(MANDOC)
      execute_process(COMMAND "${MANDOC}" -T${device} -Owidth=${columns}
        INPUT_FILE "${MAN_PAGE}"
        RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE errors)
      if(NOT result EQUAL 0)
        message(FATAL_ERROR "mandoc -T${device} cannot render the man page:\n${errors}")
      endif()
      expect_page("mandoc -T${device} at ${columns} columns" "${page}")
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
