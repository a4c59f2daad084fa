# SPDX-License-Identifier: BSD-3-Clause
# A version of 11 digits and two watches (U+231A), which a terminal shows two
# columns wide though most symbols beside them are one: 15 columns, too many
# for the man page's footer.
string(ASCII 226 140 154 watch)
set(TOVRENIK_VERSION "12345678901${watch}${watch}" CACHE STRING "" FORCE)
