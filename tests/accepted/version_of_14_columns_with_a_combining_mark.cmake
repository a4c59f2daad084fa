# SPDX-License-Identifier: BSD-3-Clause
# A version of 14 of groff's columns, the last a combining mark, which fits
# in the man page's footer; mandoc writing ASCII shows the mark as <?>.
string(ASCII 204 129 combining_acute)
set(TOVRENIK_VERSION "123456789012e${combining_acute}" CACHE STRING "" FORCE)
