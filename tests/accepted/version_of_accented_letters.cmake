# SPDX-License-Identifier: BSD-3-Clause
# A version of 13 letters of two bytes each: 26 bytes, but 13 columns, which
# fit in the man page's footer. The features hold characters of four bytes,
# of two columns and of none, written as roff escapes too.
string(ASCII 195 169 e_acute)
string(REPEAT "${e_acute}" 13 version)
set(TOVRENIK_VERSION "${version}" CACHE STRING "" FORCE)
string(ASCII 240 159 152 128 grinning_face)
string(ASCII 230 151 165 230 156 172 japan)
string(ASCII 204 129 combining_acute)
set(TOVRENIK_FEATURES "${grinning_face};${japan};cafe${combining_acute}" CACHE STRING "" FORCE)
