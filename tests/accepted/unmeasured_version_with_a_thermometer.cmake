# SPDX-License-Identifier: BSD-3-Clause
# A version of 13 digits and a thermometer (U+1F321), which a terminal shows
# one column wide though the pictographs beside it are two: 14 columns,
# which fit in the man page's footer.
string(ASCII 240 159 140 161 thermometer)
set(TOVRENIK_VERSION "1234567890123${thermometer}" CACHE STRING "" FORCE)
