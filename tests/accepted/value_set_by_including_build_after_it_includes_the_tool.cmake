# SPDX-License-Identifier: BSD-3-Clause
# The including build sets the features as a normal variable before it
# includes the tool, and to another value after, in its own folder alone.
set(EMBEDDING_SET_AFTER "late" CACHE STRING "")
