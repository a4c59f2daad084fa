# SPDX-License-Identifier: BSD-3-Clause
# A version with emoji that a terminal shows two columns wide, 16 columns in
# all, too many for the man page's footer: characters whose columns the
# man-page check's own table does not hold.
string(ASCII 240 159 154 128 rocket)
string(REPEAT "${rocket}" 5 rockets)
set(TOVRENIK_VERSION "1.0.0-${rockets}" CACHE STRING "" FORCE)
