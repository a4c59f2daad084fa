# SPDX-License-Identifier: BSD-3-Clause
# For tests/embedding, which inserts an entry of its own between those of
# the cached list before it includes the tool.
set(TOVRENIK_FEATURES "logging;open mpi" CACHE STRING "" FORCE)
set(EMBEDDING_INSERTED_FEATURE "gpu" CACHE STRING "" FORCE)
