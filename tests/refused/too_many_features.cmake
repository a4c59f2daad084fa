# SPDX-License-Identifier: BSD-3-Clause
# One feature more than a list may hold.
string(REPEAT "x;" 100000 features)
set(TOVRENIK_FEATURES "${features}x" CACHE STRING "" FORCE)
