# SPDX-License-Identifier: BSD-3-Clause
# A version of 12 East Asian characters: 12 characters, but 24 columns on a
# terminal, too wide for the man page's footer on a terminal of 60 columns.
string(ASCII 230 151 165 sun)
string(REPEAT "${sun}" 12 version)
set(TOVRENIK_VERSION "${version}" CACHE STRING "" FORCE)
