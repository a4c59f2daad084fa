# SPDX-License-Identifier: BSD-3-Clause
# A version of 19 characters, six of them emoji that a terminal shows two
# columns wide: 25 columns, too many for the man page's footer.
string(ASCII 226 152 149 hot_beverage)
string(REPEAT "${hot_beverage}" 6 beverages)
set(TOVRENIK_VERSION "1.4.2-release${beverages}" CACHE STRING "" FORCE)
