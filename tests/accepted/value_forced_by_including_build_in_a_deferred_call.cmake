# SPDX-License-Identifier: BSD-3-Clause
# The including build forces the features into the cache before it includes
# the tool, and again in a call it defers to the end of the configure.
set(EMBEDDING_FORCED_FEATURES "early" CACHE STRING "")
set(EMBEDDING_FORCED_DEFERRED "late" CACHE STRING "")
