# SPDX-License-Identifier: BSD-3-Clause
# A byte 0x9b alone, no part of a UTF-8 character: CSI to an 8-bit terminal.
string(ASCII 155 control_sequence_introducer)
set(TOVRENIK_VERSION_SUFFIX "rc${control_sequence_introducer}1" CACHE STRING "" FORCE)
