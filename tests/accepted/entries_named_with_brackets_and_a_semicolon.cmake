# SPDX-License-Identifier: BSD-3-Clause
# Cache entries of a larger build's own, under names that hold an unbalanced
# bracket or a semicolon, as a -C script may set them.
set("OPT[1" ON CACHE STRING "")
set("OPT]2" ON CACHE STRING "")
set("OPT;3" ON CACHE STRING "")
