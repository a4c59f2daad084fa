# SPDX-License-Identifier: BSD-3-Clause
# A version of 6 columns whose Greek letters mandoc writing ASCII shows by
# name, <beta><gamma>, longer than its <?> for a character it has no
# stand-in for: 17 columns, too many for the man page's footer.
string(ASCII 206 178 beta)
string(ASCII 206 179 gamma)
set(TOVRENIK_VERSION "1.0-${beta}${gamma}" CACHE STRING "" FORCE)
