# SPDX-License-Identifier: BSD-3-Clause
# For tests/embedding, which FORCEs this into the cache after it includes the
# tool, once the tool's project folder is done.
set(EMBEDDING_FORCED_AFTER "logging\nchecks" CACHE STRING "" FORCE)
