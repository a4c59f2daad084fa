# SPDX-License-Identifier: BSD-3-Clause
# A version of 12 characters, four of them emoji that a terminal shows two
# columns wide: 16 columns, too many for the man page's footer on a terminal
# of 60 columns.
string(ASCII 226 152 149 hot_beverage)
string(REPEAT "${hot_beverage}" 4 beverages)
set(TOVRENIK_VERSION "1.4.2-rc${beverages}" CACHE STRING "" FORCE)
