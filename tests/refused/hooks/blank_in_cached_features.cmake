# SPDX-License-Identifier: BSD-3-Clause
# Run by project(): sets the features in the cache, as a package manager's
# generated code may, with an entry holding a blank.
set(TOVRENIK_FEATURES "logging;open mpi" CACHE STRING "")
