# SPDX-License-Identifier: BSD-3-Clause
# For tests/embedding: features given with a line feed, refused as the
# configure starts, and forced over their placeholder, with a tab, by the
# including build after it includes the tool: both are refused.
set(TOVRENIK_FEATURES "logging\nchecks" CACHE STRING "" FORCE)
set(EMBEDDING_FORCED_AFTER "late\ttab" CACHE STRING "" FORCE)
