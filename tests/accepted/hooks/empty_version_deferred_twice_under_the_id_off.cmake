# SPDX-License-Identifier: BSD-3-Clause
# Run by project(): defers a call that defers, again to the end of this
# folder and under the ID "off", setting the version empty.
cmake_language(DEFER CALL cmake_language DEFER ID off CALL set TOVRENIK_VERSION "")
