# SPDX-License-Identifier: BSD-3-Clause
# Run by project(): sets the suffix in the cache enclosed in single quotes,
# which the cache would strip when it reads the value back.
set(TOVRENIK_VERSION_SUFFIX "'rc1'" CACHE STRING "")
