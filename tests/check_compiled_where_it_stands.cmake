# SPDX-License-Identifier: BSD-3-Clause
# Configures a copy of the tool's sources at SOURCE_DIR, in WORK_DIR, like
# the build under test (see nested_build.cmake), with a compilation database.
# Passes only if the database compiles the copy's tool/main.cpp where it
# stands, and if a header put beside it, included by a quoted name, is found
# there: its #error stops the build, naming both files. Run with cmake -P.

include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

set(source "${WORK_DIR}/source")
set(binary "${WORK_DIR}/build")
copy_tool_sources("${source}")
configure_like_outer_build("${source}" "${binary}" result log
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring failed:\n${log}")
endif()
if(NOT EXISTS "${binary}/compile_commands.json")
  message("SKIPPED: the generator ${GENERATOR} writes no compilation database")
  return()
endif()
file(READ "${binary}/compile_commands.json" database)
string(FIND "${database}" "\"file\": \"${source}/tool/main.cpp\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the compilation database has no entry for ${source}/tool/main.cpp:\n${database}")
endif()

set(marker "tovrenik_info_test: the header beside the main routine")
file(WRITE "${source}/tool/beside.hpp" "#error ${marker}\n")
file(READ "${source}/tool/main.cpp" main)
file(WRITE "${source}/tool/main.cpp" "#include \"beside.hpp\"\n${main}")
build_like_outer_build("${binary}" result log --target tovrenik-info)
foreach(expected IN ITEMS "${source}/tool/main.cpp:1" "${source}/tool/beside.hpp:1" "${marker}")
  string(FIND "${log}" "${expected}" at)
  if(result EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the build (status ${result}) did not stop naming ${expected}:\n${log}")
  endif()
endforeach()
