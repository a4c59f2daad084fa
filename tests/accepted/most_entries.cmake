# SPDX-License-Identifier: BSD-3-Clause
# As many features as a list may hold, 100000 of 13 bytes each.
string(REPEAT "feature_entry;" 99999 features)
set(TOVRENIK_FEATURES "${features}feature_entry" CACHE STRING "" FORCE)
