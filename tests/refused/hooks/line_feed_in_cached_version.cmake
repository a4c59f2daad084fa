# SPDX-License-Identifier: BSD-3-Clause
# Run by project(): sets a version with a line feed in the cache, without
# FORCE, as a package manager's generated code may.
set(TOVRENIK_VERSION "1.4.3\nrc" CACHE STRING "")
