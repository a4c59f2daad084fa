# SPDX-License-Identifier: BSD-3-Clause
# A version of 13 East Asian characters: 13 characters, but 26 columns on a
# terminal, too wide for the man page's footer.
string(ASCII 230 151 165 sun)
string(REPEAT "${sun}" 13 version)
set(TOVRENIK_VERSION "${version}" CACHE STRING "" FORCE)
