# SPDX-License-Identifier: BSD-3-Clause
# For tests/embedding, which FORCEs this into the cache in a call it defers
# after it includes the tool, to the end of its own configure.
set(EMBEDDING_FORCED_DEFERRED "logging\nchecks" CACHE STRING "" FORCE)
