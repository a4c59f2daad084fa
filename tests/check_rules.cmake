# SPDX-License-Identifier: BSD-3-Clause
# The rules of the build information, each a function from a value to a
# reason, checked directly on a table of values: one case for each class of
# value that README.md says configuring refuses or takes, and of saved
# cache lines that CONTRIBUTING.md says it refuses, and those that sit at a
# class's edge. What CMake itself changes on a value's way to the
# rules (a line feed or quotes on the command line, a cut in the saved cache)
# is for the tests that configure. Run with cmake -P.

cmake_minimum_required(VERSION 3.22)
include("${CMAKE_CURRENT_LIST_DIR}/../config/rules.cmake")

set(failures "")

# Sets <out> to <text> with each <hh> replaced by the byte whose code it
# gives in hexadecimal.
function(decode text out)
  string(REGEX MATCHALL "<[0-9a-f][0-9a-f]>" escapes "${text}")
  list(REMOVE_DUPLICATES escapes)
  foreach(escape IN LISTS escapes)
    string(SUBSTRING "${escape}" 1 2 hex)
    math(EXPR code "0x${hex}")
    string(ASCII ${code} byte)
    string(REPLACE "${escape}" "${byte}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Records a failure of the case <name> unless the reason <reason> holds
# <expected>, or with <expected> empty, is empty too.
function(expect_reason name reason expected)
  string(FIND "${reason}" "${expected}" at)
  if((expected STREQUAL "" AND NOT reason STREQUAL "") OR at EQUAL -1)
    set_property(GLOBAL APPEND_STRING PROPERTY rules_failures
      "${name}: the reason is \"${reason}\", not one with \"${expected}\"\n")
  endif()
endfunction()

# A value <value> of <variable>, held with the cache type <type> (or none),
# with <hh> for a byte: refused for a reason holding <reason>, or taken
# with <reason> empty; and, if given, shown in the message as <shown>.
function(value_case name variable type value reason)
  decode("${value}" value)
  _tovrenik_info_find_problem(${variable} "${value}" found shown)
  if(found STREQUAL "" AND NOT type STREQUAL "")
    _tovrenik_info_find_cache_problem("${value}" "${type}" found)
  endif()
  expect_reason("${name}" "${found}" "${reason}")
  if(ARGC GREATER 5 AND NOT shown STREQUAL ARGV5)
    set_property(GLOBAL APPEND_STRING PROPERTY rules_failures
      "${name}: the value is shown as \"${shown}\", not \"${ARGV5}\"\n")
  endif()
endfunction()

# A line of a saved CMakeCache.txt that holds <written> after its =, which
# CMake reads back as <read>, marked as cut at a line feed if <cut>:
# refused for a reason holding <reason>, or taken with <reason> empty.
function(saved_case name written read cut reason)
  decode("${written}" written)
  decode("${read}" read)
  _tovrenik_info_find_saved_problem("${written}" "${read}" ${cut} found)
  expect_reason("${name}" "${found}" "${reason}")
endfunction()

# Characters that would end a banner line or start a terminal escape.
value_case(line_feed TOVRENIK_VERSION_SUFFIX "" "rc<0a>1" "holds a line feed" "rc\\n1")
value_case(carriage_return TOVRENIK_VERSION "" "1.4.2<0d>" "holds a carriage return")
value_case(tab TOVRENIK_FEATURES "" "a<09>b" "holds a tab")
value_case(escape_in_backend TOVRENIK_BACKENDS "" "mpi<1b>[0m" "holds a control character 0x1b")
value_case(delete TOVRENIK_VERSION "" "1<7f>" "holds a control character 0x7f")
value_case(next_line_in_suffix TOVRENIK_VERSION_SUFFIX "" "rc1<c2><85>Backends: fake"
  "holds a next line (U+0085)" "rc1\\u0085Backends: fake")
value_case(csi_in_backend TOVRENIK_BACKENDS "" "mpi<c2><9b>31m" "holds a control character U+009B")
value_case(raw_csi_byte_in_suffix TOVRENIK_VERSION_SUFFIX "" "rc<9b>1"
  "holds a byte 0x9b outside UTF-8" "rc\\x9b1")
value_case(line_separator_in_feature TOVRENIK_FEATURES "" "logging<e2><80><a8>checks"
  "holds a line separator (U+2028)")
value_case(paragraph_separator_in_version TOVRENIK_VERSION "" "1.4.2<e2><80><a9>"
  "holds a paragraph separator (U+2029)")
# Text beyond ASCII that is none of them passes: UTF-8, Latin-1, and bytes
# from 0x80 to 0x9F inside a UTF-8 character.
value_case(utf8 TOVRENIK_VERSION_SUFFIX "" "caf<c3><a9> <e2><82><ac> <f0><9f><98><80>" "")
value_case(latin1 TOVRENIK_VERSION_SUFFIX "" "d<e9><e0>" "")
value_case(latin1_no_break_byte_in_version TOVRENIK_VERSION "" "1<a0>2" "")

# List entries that a reader splitting on white space would miscount.
value_case(blank_in_backend TOVRENIK_BACKENDS "" "mpi;open mpi" "entry \"open mpi\" holds a blank")
value_case(blank_in_version TOVRENIK_VERSION "" "1.4.2 beta" "")
value_case(no_break_space_in_feature TOVRENIK_FEATURES "" "logging;open<c2><a0>mp"
  "entry \"open\\u00A0mp\" holds a no-break space (U+00A0)")
value_case(em_space_in_backend TOVRENIK_BACKENDS "" "open<e2><80><83>mpi"
  "entry \"open\\u2003mpi\" holds an em space (U+2003)")
value_case(ideographic_space_in_feature TOVRENIK_FEATURES "" "open<e3><80><80>mp"
  "entry \"open\\u3000mp\" holds an ideographic space (U+3000)")
value_case(ogham_space_in_feature TOVRENIK_FEATURES "" "a<e1><9a><80>b" "holds an ogham space mark (U+1680)")
value_case(narrow_no_break_space_in_feature TOVRENIK_FEATURES "" "a<e2><80><af>b"
  "holds a narrow no-break space (U+202F)")
value_case(lone_no_break_byte_in_feature TOVRENIK_FEATURES "" "open<a0>mp"
  "entry \"open\\xa0mp\" holds a byte 0xa0 outside UTF-8, a no-break space to readers of Latin-1")
value_case(zero_width_space_in_feature TOVRENIK_FEATURES "" "a<e2><80><8b>b" "")
value_case(empty_backend_entry TOVRENIK_BACKENDS "" "mpi;;shmem" "has an empty entry")
value_case(empty_feature_entry TOVRENIK_FEATURES "" "logging;" "has an empty entry")
value_case(empty_first_entry TOVRENIK_FEATURES "" ";logging" "has an empty entry")
value_case(empty_list TOVRENIK_FEATURES "" "" "")
value_case(empty_version TOVRENIK_VERSION "" "" "")

# Lengths that every C++ compiler takes.
string(REPEAT "x" 65535 longest)
value_case(longest_version TOVRENIK_VERSION "" "${longest}" "")
value_case(version_too_long TOVRENIK_VERSION "" "${longest}x" "is 65536 bytes long, more than the 65535")
value_case(longest_entry TOVRENIK_FEATURES "" "a;${longest}" "")
value_case(feature_entry_too_long TOVRENIK_FEATURES "" "a;${longest}x" "has an entry 65536 bytes long")
string(REPEAT "x;" 99999 entries)
value_case(most_entries TOVRENIK_FEATURES "" "${entries}x" "")
value_case(too_many_features TOVRENIK_FEATURES "" "${entries}x;x"
  "has 100001 entries, more than the 100000 that every C++ compiler takes in one list of constants")

# What the cache would change: enclosing single quotes, and the types it
# takes for file paths.
value_case(quoted_suffix TOVRENIK_VERSION_SUFFIX STRING "'rc1'"
  "is enclosed in single quotes, which CMake's cache strips")
value_case(two_quotes TOVRENIK_VERSION_SUFFIX STRING "''" "is enclosed in single quotes")
value_case(one_quote TOVRENIK_VERSION_SUFFIX STRING "'" "")
value_case(quote_inside TOVRENIK_VERSION_SUFFIX STRING "rc'1'" "")
value_case(path_typed_suffix TOVRENIK_VERSION_SUFFIX PATH "rc1"
  "has type PATH, as which CMake takes it for a file path and may rewrite it")
value_case(filepath_typed_features TOVRENIK_FEATURES FILEPATH "logging" "has type FILEPATH")
foreach(type IN ITEMS STRING UNINITIALIZED BOOL INTERNAL STATIC)
  value_case(${type}_typed_features TOVRENIK_FEATURES ${type} "logging" "")
endforeach()

# A line of the saved cache that does not give back what was saved.
saved_case(cut rc rc TRUE "was cut at a line feed when CMake saved the cache")
saved_case(cut_to_nothing "<0d>" "" TRUE "was cut at a line feed")
saved_case(carriage_return_dropped "rc1<0d>" rc1 FALSE "is written in CMakeCache.txt as \"rc1\\r\", which CMake reads back as \"rc1\"")
saved_case(quotes_stripped "'rc1'" rc1 FALSE "which CMake reads back as \"rc1\", another value")
saved_case(blank_kept_in_quotes "'rc1 '" "rc1 " FALSE "")
saved_case(as_written rc1 rc1 FALSE "")
saved_case(blank_left_by_an_edit "rc1  " rc1 FALSE "")

get_property(failures GLOBAL PROPERTY rules_failures)
if(failures)
  message(FATAL_ERROR "the rules judged these values otherwise than expected:\n${failures}")
endif()
