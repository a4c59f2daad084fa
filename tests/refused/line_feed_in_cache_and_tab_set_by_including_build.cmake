# SPDX-License-Identifier: BSD-3-Clause
# For tests/embedding: a bad value in the cache, and another that the
# including build sets as a normal variable.
set(TOVRENIK_VERSION_SUFFIX "rc\n1" CACHE STRING "" FORCE)
set(EMBEDDING_FEATURES "logging;che\tcks" CACHE STRING "" FORCE)
