# SPDX-License-Identifier: BSD-3-Clause
# Banner lines of about 40000 bytes, longer than groff can set: the first
# with two-byte characters, where the man page's cut at 7500 falls inside
# one; the third with a byte that is not UTF-8, shown as \xff, where it falls
# inside that; the second with a backslash, which the page then shows
# doubled, where it falls between the two.
set(TOVRENIK_VERSION "1.4.2" CACHE STRING "" FORCE)
string(ASCII 195 169 e_acute)
string(REPEAT "${e_acute}" 20000 accents)
set(TOVRENIK_VERSION_SUFFIX "a${accents}" CACHE STRING "" FORCE)
string(REPEAT "b" 7489 before_backslash)
string(REPEAT "b" 32000 after_backslash)
set(TOVRENIK_BACKENDS "${before_backslash}\\${after_backslash}" CACHE STRING "" FORCE)
string(ASCII 255 not_utf8)
string(REPEAT "x" 7488 before)
string(REPEAT "y" 32000 after)
set(TOVRENIK_FEATURES "${before}${not_utf8}${after}" CACHE STRING "" FORCE)
