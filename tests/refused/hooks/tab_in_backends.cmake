# SPDX-License-Identifier: BSD-3-Clause
# Run by the first project(), as a dependency provider is: sets the backends
# as a normal variable, with a tab.
set(TOVRENIK_BACKENDS "mpi;sh\tmem")
