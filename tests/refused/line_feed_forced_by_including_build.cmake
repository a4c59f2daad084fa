# SPDX-License-Identifier: BSD-3-Clause
# For tests/embedding, which FORCEs this into the cache before it includes
# the tool.
set(EMBEDDING_FORCED_FEATURES "logging\nchecks" CACHE STRING "" FORCE)
