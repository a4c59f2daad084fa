# SPDX-License-Identifier: BSD-3-Clause
# The including build forces the features into the cache before it includes
# the tool, and again after.
set(EMBEDDING_FORCED_FEATURES "early" CACHE STRING "")
set(EMBEDDING_FORCED_AFTER "late" CACHE STRING "")
