# SPDX-License-Identifier: BSD-3-Clause
# A byte 0xA0 that is no part of a UTF-8 character: a no-break space to a
# reader of Latin-1, as U+00A0 is in UTF-8.
string(ASCII 160 no_break_space)
set(TOVRENIK_FEATURES "open${no_break_space}mp" CACHE STRING "" FORCE)
