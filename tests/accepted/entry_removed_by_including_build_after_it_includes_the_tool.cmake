# SPDX-License-Identifier: BSD-3-Clause
# The including build removes the backends given from the cache once it has
# included the tool: the tool shows their default.
set(TOVRENIK_BACKENDS "shmem" CACHE STRING "")
set(EMBEDDING_UNSET_AFTER "TOVRENIK_BACKENDS" CACHE STRING "")
