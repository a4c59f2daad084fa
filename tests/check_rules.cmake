# SPDX-License-Identifier: BSD-3-Clause
# The rules of the build information, a function from a value to a reason,
# checked directly on a table: a case for each class of value that README.md
# says configuring refuses or takes, and one at each edge of a class. What
# CMake itself changes on a value's way to the rules (a cut at a line feed,
# the quotes a -D drops) is for the tests that configure. Run with cmake -P.

cmake_minimum_required(VERSION 3.22)
include("${CMAKE_CURRENT_LIST_DIR}/../config/rules.cmake")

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

# The case <name>: <value> of <kind>, held in the cache as <type> (or
# as a normal variable, with none), with <hh> for a byte, is refused for a
# reason holding <reason>, or taken where that is empty; and, if given, is
# shown in the message as <shown>, with <hh> for a byte.
function(value_case name kind type value reason)
  decode("${value}" value)
  tovrenik_info_find_problem("${value}" ${kind} "${type}" found shown)
  string(FIND "${found}" "${reason}" at)
  if((reason STREQUAL "" AND NOT found STREQUAL "") OR at EQUAL -1)
    set_property(GLOBAL APPEND_STRING PROPERTY rules_failures
      "${name}: the reason is \"${found}\", not one with \"${reason}\"\n")
  endif()
  if(ARGC GREATER 5)
    decode("${ARGV5}" expected)
    if(NOT shown STREQUAL expected)
      set_property(GLOBAL APPEND_STRING PROPERTY rules_failures
        "${name}: the value is shown as \"${shown}\", not \"${expected}\"\n")
    endif()
  endif()
endfunction()

# Characters that end a banner line or start a terminal escape, in any value,
# and the edges of their classes.
# The kinds of the version (V), the suffix (S), the backends (B) and the
# features (F).
set(V text)
set(S text)
set(B list)
set(F list)
value_case(line_feed ${S} "" "rc<0a>1" "holds a line feed" "rc\\n1")
value_case(carriage_return ${V} "" "1.4.2<0d>" "holds a carriage return" "1.4.2\\r")
value_case(tab ${F} "" "a<09>b" "holds a tab" "a\\tb")
value_case(first_control ${S} "" "<01>" "holds a control character 0x01" "\\x01")
value_case(escape_in_backend ${B} "" "mpi<1b>[0m" "holds a control character 0x1b" "mpi\\x1b[0m")
value_case(last_ascii_control ${V} "" "1<1f>" "holds a control character 0x1f")
value_case(delete ${V} "" "1<7f>" "holds a control character 0x7f" "1\\x7f")
value_case(tilde_and_blank_beside_the_controls ${S} "" "<20>~" "")
value_case(first_c1_control ${S} "" "rc<c2><80>" "holds a control character (U+0080)" "rc\\u0080")
value_case(next_line ${S} "" "rc1<c2><85>Backends: fake" "(U+0085)" "rc1\\u0085Backends: fake")
value_case(last_c1_control ${B} "" "mpi<c2><9f>" "holds a control character (U+009F)")
value_case(no_break_space_after_the_c1_controls ${V} "" "1<c2><a0>2" "")
value_case(line_separator ${F} "" "logging<e2><80><a8>checks" "holds a line or paragraph separator (U+2028)")
value_case(paragraph_separator ${V} "" "1.4.2<e2><80><a9>" "(U+2029)" "1.4.2\\u2029")
value_case(raw_c1_byte ${S} "" "rc<9b>1" "holds a byte 0x9b outside UTF-8" "rc\\x9b1")
value_case(raw_first_and_last_c1_bytes ${S} "" "<80>-<9f>" "holds a byte 0x80 outside UTF-8" "\\x80-\\x9f")
# Ill-formed UTF-8 is bytes outside it, whose continuation bytes are C1
# controls to such terminals: overlong forms, a code point beyond U+10FFFF,
# an encoded surrogate; and the well-formed sequences at their edges pass.
value_case(overlong_two_bytes ${S} "" "a<c0><80>" "holds a byte 0x80 outside UTF-8" "a<c0>\\x80")
value_case(overlong_three_bytes ${S} "" "a<e0><80><80>" "holds a byte 0x80 outside UTF-8" "a<e0>\\x80\\x80")
value_case(beyond_u10ffff ${S} "" "a<f4><90><80><80>" "holds a byte 0x90 outside UTF-8" "a<f4>\\x90\\x80\\x80")
value_case(encoded_surrogate ${S} "" "a<ed><a0><80>" "holds a byte 0x80 outside UTF-8" "a<ed><a0>\\x80")
value_case(utf8_next_to_the_ill_formed ${S} "" "<e0><a0><80><ed><9f><bf><ee><80><80><f0><90><80><80><f4><8f><bf><bf>" "")
# Every control is shown, and a character beyond ASCII around them is kept.
value_case(all_shown ${F} "" "<0a>caf<c3><a9><85><e2><80><85><c2><85>" "holds a line feed"
  "\\ncafé\\x85\\u2005\\u0085")
# Text beyond ASCII that is none of them passes: UTF-8, Latin-1, and bytes
# from 0x80 to 0x9F inside a UTF-8 character.
value_case(utf8 ${S} "" "caf<c3><a9> <e2><82><ac> <f0><9f><98><80>" "")
value_case(latin1 ${S} "" "d<e9><e0>" "")
value_case(latin1_no_break_byte_in_version ${V} "" "1<a0>2" "")
value_case(utf8_holding_bytes_0x80_to_0x9f ${F} "" "<e2><82><ac>;<c3><9b><e2><80><9b>" "")

# Spaces in a list entry, which a reader splitting on white space would take
# for two entries; in the version and the suffix they pass.
value_case(blank_in_backend ${B} "" "mpi;open mpi" "holds a blank in a list entry" "mpi;open mpi")
value_case(blank_in_version ${V} "" "1.4.2 beta" "")
value_case(no_break_space ${F} "" "logging;open<c2><a0>mp" "holds a space (U+00A0) in a list entry" "logging;open\\u00A0mp")
value_case(ogham_space ${F} "" "a<e1><9a><80>b" "holds a space (U+1680)")
foreach(code IN ITEMS 0 1 2 3 4 5 6 7 8 9 A)
  string(TOLOWER "8${code}" last)
  value_case(space_200${code} ${B} "" "a<e2><80><${last}>b" "holds a space (U+200${code})" "a\\u200${code}b")
endforeach()
value_case(zero_width_space_after_the_spaces ${F} "" "a<e2><80><8b>b" "")
value_case(narrow_no_break_space ${F} "" "a<e2><80><af>b" "holds a space (U+202F)")
value_case(medium_mathematical_space ${F} "" "a<e2><81><9f>b" "holds a space (U+205F)")
value_case(ideographic_space ${F} "" "open<e3><80><80>mp" "holds a space (U+3000)")
value_case(lone_no_break_byte ${F} "" "open<a0>mp" "holds a byte 0xa0 outside UTF-8 (a no-break space in Latin-1) in a list entry" "open\\xa0mp")
value_case(spaces_in_the_suffix ${S} "" "a b<c2><a0><e2><80><85><e3><80><80><a0>" "")

# Empty entries, which leave a stray blank.
value_case(empty_backend_entry ${B} "" "mpi;;shmem" "has an empty entry")
value_case(empty_last_entry ${F} "" "logging;" "has an empty entry")
value_case(empty_first_entry ${F} "" ";logging" "has an empty entry")
value_case(empty_list ${F} "" "" "")
value_case(empty_version ${V} "" "" "")
value_case(semicolon_in_the_suffix ${S} "" "rc;1" "")

# Lengths that every C++ compiler takes.
string(REPEAT "x" 65535 longest)
value_case(longest_version ${V} "" "${longest}" "")
value_case(version_too_long ${V} "" "${longest}x" "is 65536 bytes long, more than the 65535")
value_case(longest_entry ${F} "" "a;${longest}" "")
value_case(entry_too_long ${F} "" "a;${longest}x" "has an entry 65536 bytes long")
value_case(only_entry_too_long ${F} "" "${longest}x" "has an entry 65536 bytes long")
string(REPEAT "x;" 99999 entries)
value_case(most_entries ${F} "" "${entries}x" "")
value_case(too_many_entries ${F} "" "${entries}x;x" "has 100001 entries, more than the 100000")

# What the cache would change: enclosing single quotes, and the types it
# takes for file paths. A normal variable keeps them.
value_case(quoted_suffix ${S} STRING "'rc1'" "is enclosed in single quotes, which CMake's cache strips")
value_case(two_quotes ${S} STRING "''" "is enclosed in single quotes")
value_case(quoted_normal_variable ${S} "" "'rc1'" "")
value_case(one_quote ${S} STRING "'" "")
value_case(quote_inside ${S} STRING "rc'1'" "")
value_case(path_typed_suffix ${S} PATH "rc1" "has type PATH, as which CMake takes it for a file path")
value_case(filepath_typed_features ${F} FILEPATH "logging" "has type FILEPATH")
foreach(type IN ITEMS STRING UNINITIALIZED BOOL INTERNAL STATIC)
  value_case(${type}_typed_features ${F} ${type} "logging" "")
endforeach()

# The value as a message shows it: cut to 200 bytes, on a character's
# boundary, and not inside the escape shown for one.
string(REPEAT "y" 300 long)
string(REPEAT "y" 198 shown)
value_case(shown_cut ${F} "" "<09>${long}" "holds a tab" "\\t${shown}...")
string(REPEAT "y" 196 shown)
value_case(shown_cut_before_a_character_of_three_bytes ${V} "" "<09>${shown}<e2><82><ac>y"
  "holds a tab" "\\t${shown}...")
string(REPEAT "y" 194 shown)
value_case(shown_cut_before_an_escape ${F} "" "<09>${shown}<c2><a0>y" "holds a tab" "\\t${shown}...")
string(REPEAT "y" 196 shown)
value_case(shown_cut_after_a_character ${V} "" "<09>${shown}<c3><a9>y" "holds a tab" "\\t${shown}<c3><a9>...")

# A refusal's placeholder is no value, whatever help its entry has and
# however it came: alone, in a list that code built from it, or another
# variable's.
set(placeholder "<refused: give TOVRENIK_FEATURES a new value>")
value_case(placeholder ${F} STRING "${placeholder}" "holds the placeholder of a refusal made earlier")
value_case(placeholder_in_a_list ${F} "" "${placeholder};gpu" "holds the placeholder of a refusal made earlier")
value_case(placeholder_of_another_variable ${S} STRING "${placeholder}" "holds the placeholder of a refusal made earlier")
value_case(placeholder_like_text ${S} STRING "<refused: give them a new value>" "")

get_property(failures GLOBAL PROPERTY rules_failures)
if(failures)
  message(FATAL_ERROR "the rules judged these values otherwise than expected:\n${failures}")
endif()
