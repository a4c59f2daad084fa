# SPDX-License-Identifier: BSD-3-Clause
# A version of 15 characters, the last a combining mark: 14 columns on a
# terminal, but 15 as groff sets them, too many for the man page's footer on
# a terminal of 60 columns. The features hold characters that Unicode counts
# as equivalent to others (a Greek question mark and a semicolon, ά and its
# compatibility twin, the Kelvin sign and K), which a formatter must not
# swap.
string(REPEAT "x" 13 letters)
string(ASCII 204 129 combining_acute)
set(TOVRENIK_VERSION "${letters}e${combining_acute}" CACHE STRING "" FORCE)
string(ASCII 205 190 greek_question_mark)
string(ASCII 206 172 alpha_with_tonos)
string(ASCII 225 189 177 alpha_with_oxia)
string(ASCII 226 132 170 kelvin_sign)
string(ASCII 226 137 170 much_less_than)
set(TOVRENIK_FEATURES
  "a${greek_question_mark}b;${alpha_with_tonos}${alpha_with_oxia};${kelvin_sign}K;${much_less_than}"
  CACHE STRING "" FORCE)
