# SPDX-License-Identifier: BSD-3-Clause
# Cache entries of a larger build's own, under names that hold an unbalanced
# bracket or a semicolon, as a -C script may set them, beside values given:
# a list of the names would read them wrongly.
set("OPT[1" ON CACHE STRING "")
set("OPT;3;TOVRENIK_VERSION" ON CACHE STRING "")
set(TOVRENIK_BACKENDS "mpi;cuda" CACHE STRING "")
