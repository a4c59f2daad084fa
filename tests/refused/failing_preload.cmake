# SPDX-License-Identifier: BSD-3-Clause
# A -C script that fails: CMake stops before the project's code runs, and
# saves the cache with what the rest of the command line gave.
message(FATAL_ERROR "This preload fails, as the test asks.")
