# SPDX-License-Identifier: BSD-3-Clause
# Text that reads like bytes that are not UTF-8 as the man page shows them,
# \xff and \xfe, and backslashes; all of it UTF-8, so the page shows it
# exactly, and says nothing of such bytes.
set(TOVRENIK_VERSION [[1.4\xff\xfe2]] CACHE STRING "" FORCE)
set(TOVRENIK_VERSION_SUFFIX [[a\\b\]] CACHE STRING "" FORCE)
