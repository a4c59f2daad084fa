# SPDX-License-Identifier: BSD-3-Clause
# A version of 13 columns on a terminal, three of them emoji two columns
# wide, which fits in the man page's footer; but mandoc writing ASCII, as
# FreeBSD's and macOS's man run it in the C locale, shows each emoji as <?>,
# three columns, and reads the same footer for UTF-8.
string(ASCII 226 152 149 hot_beverage)
string(REPEAT "${hot_beverage}" 3 beverages)
set(TOVRENIK_VERSION "1.4.2-r${beverages}" CACHE STRING "" FORCE)
