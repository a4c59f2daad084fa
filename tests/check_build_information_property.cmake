# SPDX-License-Identifier: BSD-3-Clause
# The property that the banner never lies: whatever values are given, through
# whatever source, in whatever sequence of configures on one build folder,
# either each bad value is refused by name, building stops, and installing
# stops while a refused cache entry holds its placeholder (and otherwise
# installs the tool of the last configure that finished, or stops), or the
# tool prints exactly the banner that the values make, and installs; and
# whatever point a configure stops at, the build gives the tool of the last
# configure that finished, or configures again first, and installing installs
# that tool or stops. Nothing is removed. Each case configures, builds and
# installs the tool in a folder of its own (after each build also over what
# it installed before, with the times of those files, as a rebuild in the
# same second leaves them), like the build under test (see
# nested_build.cmake), and is judged by an oracle written from the promises
# of README.md, not from the project's CMake code.
#
# Run with cmake -P. OUTER_BUILD, GENERATOR, CONFIG and EMULATOR are as for
# nested_build.cmake; SOURCE_DIR holds the tool's sources, VERSION is the
# project's version, and WORK_DIR is a folder to work in. With REGRESSIONS, a
# file of cases written with tovrenik_info_property_case(), those cases run;
# without it, random ones, from the seed TOVRENIK_INFO_TEST_SEED (a fresh one
# if unset), as many as TOVRENIK_INFO_TEST_CASES says (30 if unset). A case
# that fails is printed in the form REGRESSIONS takes.
#
# A case is a kind, alone (the tool's own project) or included (a larger
# build that includes it), and steps, each with deliveries of values: a
# source, a variable and a value. The steps:
#   STEP    a configure
#   ADVICE  a configure that does what the refusals of the configure before
#           advise, as their messages say when it runs: it must end them
#   BREAK   a configure that CMake stops at the end of the tool's project(),
#           as fixtures/stop_in_project.cmake makes it, saving the cache
#   FAIL_C  a configure whose last -C script fails (refused/failing_preload.cmake),
#           so that CMake stops before the project's code runs, saving the
#           cache
#   STOP_<point>_<signal>
#           a configure killed with SIGINT or SIGKILL (INT, KILL) at the end
#           of the tool's project() (PROJECT), in the first call deferred to
#           the end of the configure (DEFERRED), in one deferred after every
#           other (LAST), or as CMake saves the cache (SAVE, where strace is
#           there to stop it), so that nothing is saved
#   COPY    a copy of the build folder (cp -a, without its CMakeCache.txt),
#           configured with the deliveries and built; the folder copied must
#           keep its tool, and install it
# Only STEP and ADVICE carry code (the toolchain file, project include,
# provider and including build): the other steps keep it as the last of them
# wrote it, so that a tool built before a stop was built from the same code.
# Values are written as pieces joined by dots, each h<hex bytes> or
# h<hex bytes>*<repeats>, or x for nothing. The sources:
#   D, D_STRING, D_STATIC, D_BOOL, D_INTERNAL, D_PATH  -D, untyped or typed
#   C             a -C script's set(... CACHE STRING "" FORCE)
#   PRESET        a preset's cacheVariables
#   EDIT          a hand edit of the value's line in CMakeCache.txt
#   U             -U (the value is ignored), which keeps an entry of type STATIC
#   TOOLCHAIN, INCLUDE, PROVIDER, PARENT
#                 set() as a normal variable, by the toolchain file, a
#                 project include (CMAKE_PROJECT_INCLUDE), a dependency
#                 provider (CMAKE_PROJECT_TOP_LEVEL_INCLUDES), or the
#                 including build before it includes the tool; with _CACHE,
#                 set(... CACHE STRING ""), with _FORCE, the same with FORCE.
#   PARENT_AFTER_FORCE, PARENT_AFTER_UNSET
#                 set(... CACHE STRING "" FORCE), or unset(... CACHE), by
#                 the including build after it includes the tool; it then
#                 writes build information of its own, as the tests do.
#   OUT           CMAKE_RUNTIME_OUTPUT_DIRECTORY, in a STEP, in place of
#                 the variable: INSIDE, a folder of the build folder;
#                 OUTSIDE, one beside it; DECOY, a path whose first line
#                 names a file the case wrote in the build folder, a copy of
#                 its tool (see line_feed_dropped); NONE, -U. What the build
#                 put outside, and the decoy, must survive.
# The toolchain file, project include, provider and including build set only
# what their step delivers, so a step that keeps their values repeats them.

cmake_minimum_required(VERSION 3.22)
include("${CMAKE_CURRENT_LIST_DIR}/nested_build.cmake")

set(variables TOVRENIK_VERSION TOVRENIK_VERSION_SUFFIX TOVRENIK_BACKENDS TOVRENIK_FEATURES)
set(longest 65535)
set(providers_exist TRUE)
if(CMAKE_VERSION VERSION_LESS 3.24)
  set(providers_exist FALSE)  # CMAKE_PROJECT_TOP_LEVEL_INCLUDES came with 3.24
endif()
# An output path holding a line feed (OUT DECOY): CMake saves it cut at the
# line feed, so every configure after names the decoy, a file, and its build
# cannot link there. The configure that was given it writes the whole path
# into the build files: Make's, and Ninja's up to CMake 3.25, cannot be read
# then; Ninja's from CMake 3.29 escape the line feed as a line continuation,
# so that build drops it and puts the tool in the path without it. Checked
# with 3.22.1, 3.25.1, 3.29.3, 3.31.0 and 4.3.1; 3.26 to 3.28 were not.
set(line_feed_dropped FALSE)
if(GENERATOR MATCHES "^Ninja" AND CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
  set(line_feed_dropped TRUE)
endif()
set(stop_points PROJECT DEFERRED LAST SAVE)
set(stop_signals INT KILL)

# ---------------------------------------------------------------------------
# Values

# Sets <out_codes> to the decimal codes of the bytes that <piece>, one piece
# of a value, names, and <out_repeats> to how often they repeat.
function(piece_bytes piece out_codes out_repeats)
  if(NOT piece MATCHES "^h([0-9a-f]+)(\\*([0-9]+))?$")
    message(FATAL_ERROR "not a piece of a value: ${piece}")
  endif()
  set(repeats 1)
  if(CMAKE_MATCH_3)
    set(repeats ${CMAKE_MATCH_3})
  endif()
  string(REGEX MATCHALL ".." pairs "${CMAKE_MATCH_1}")
  set(codes "")
  foreach(pair IN LISTS pairs)
    math(EXPR byte "0x${pair}")
    list(APPEND codes ${byte})
  endforeach()
  set(${out_codes} "${codes}" PARENT_SCOPE)
  set(${out_repeats} ${repeats} PARENT_SCOPE)
endfunction()

# Sets <out> to the bytes that the value <token> stands for.
function(decode_value token out)
  set(value "")
  if(NOT token STREQUAL "x")
    string(REPLACE "." ";" pieces "${token}")
    foreach(piece IN LISTS pieces)
      piece_bytes("${piece}" codes repeats)
      string(ASCII ${codes} bytes)
      string(REPEAT "${bytes}" ${repeats} bytes)
      string(APPEND value "${bytes}")
    endforeach()
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Sets <out> to CMake code that sets <variable> to the value <token>: as a
# normal variable, or with <how> CACHE or FORCE, in the cache; with UNSET,
# that removes it from the cache.
function(value_code variable token how out)
  set(code "set(tovrenik_info_test_value \"\")\n")
  if(NOT token STREQUAL "x")
    string(REPLACE "." ";" pieces "${token}")
    foreach(piece IN LISTS pieces)
      piece_bytes("${piece}" codes repeats)
      string(REPLACE ";" " " codes "${codes}")
      string(APPEND code
        "string(ASCII ${codes} tovrenik_info_test_piece)\n"
        "string(REPEAT \"\${tovrenik_info_test_piece}\" ${repeats} tovrenik_info_test_piece)\n"
        "string(APPEND tovrenik_info_test_value \"\${tovrenik_info_test_piece}\")\n")
    endforeach()
  endif()
  set(cache "")
  if(how STREQUAL "CACHE")
    set(cache " CACHE STRING \"\"")
  elseif(how STREQUAL "FORCE")
    set(cache " CACHE STRING \"\" FORCE")
  endif()
  string(APPEND code "set(${variable} \"\${tovrenik_info_test_value}\"${cache})\n")
  if(how STREQUAL "UNSET")
    set(code "unset(${variable} CACHE)\n")
  endif()
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

# Sets <out> to <value> as a JSON string's contents, with $ as a preset's
# ${dollar}, so that no macro expands.
function(json_text value out)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "$" "\${dollar}" value "${value}")
  foreach(code RANGE 1 31)
    string(ASCII ${code} control)
    string(FIND "${value}" "${control}" at)
    if(NOT at EQUAL -1)
      math(EXPR hex "${code}" OUTPUT_FORMAT HEXADECIMAL)
      string(REGEX REPLACE "^0x" "" hex "${hex}")
      string(LENGTH "${hex}" digits)
      if(digits EQUAL 1)
        set(hex "0${hex}")
      endif()
      string(REPLACE "${control}" "\\u00${hex}" value "${value}")
    endif()
  endforeach()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------
# The oracle: the README's promise

# Sets <out> to the text of a -D's value as CMake takes it: trailing blanks,
# tabs and carriage returns dropped, unless the text holds nothing else, then
# one pair of enclosing single quotes stripped.
function(as_cmake_parses text out)
  string(REGEX REPLACE "[ \t\r]+$" "" trimmed "${text}")
  if(NOT trimmed STREQUAL "")
    set(text "${trimmed}")
  endif()
  enclosed_in_quotes("${text}" enclosed)
  if(enclosed)
    string(LENGTH "${text}" length)
    math(EXPR inner "${length} - 2")
    string(SUBSTRING "${text}" 1 ${inner} text)
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets <out> to the value that CMake reads from a line of CMakeCache.txt
# holding <text> after its =: the line reader first drops one carriage return
# that ends the line, as it reads CR LF line ends, then the text is taken as
# a -D's. A line holding only "\r" so reads as "", not "\r".
function(as_cmake_reads_a_line text out)
  string(REGEX REPLACE "\r$" "" text "${text}")
  as_cmake_parses("${text}" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Sets <out> to the text after the = that CMake writes into CMakeCache.txt for
# <value>: the value cut at its first line feed, in single quotes where it
# then ends in a blank or a tab.
function(as_cmake_writes_a_line value out)
  string(FIND "${value}" "\n" line_feed)
  if(NOT line_feed EQUAL -1)
    string(SUBSTRING "${value}" 0 ${line_feed} value)
  endif()
  if(value MATCHES "[ \t]$")
    set(value "'${value}'")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE if <value> begins and ends with a single quote, which
# CMake's cache strips when it reads the value back.
function(enclosed_in_quotes value out)
  set(enclosed FALSE)
  string(LENGTH "${value}" length)
  if(length GREATER_EQUAL 2)
    string(SUBSTRING "${value}" 0 1 first)
    math(EXPR last_at "${length} - 1")
    string(SUBSTRING "${value}" ${last_at} 1 last)
    if(first STREQUAL "'" AND last STREQUAL "'")
      set(enclosed TRUE)
    endif()
  endif()
  set(${out} ${enclosed} PARENT_SCOPE)
endfunction()

# Sets <out> to <value>'s bytes in hexadecimal, each after a blank.
function(spaced_hex value out)
  string(HEX "${value}" hex)
  string(REGEX REPLACE "(..)" " \\1" hex "${hex}")
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE if <value> of <variable> breaks a rule that holds
# whatever set it, FALSE if not.
function(breaks_a_rule variable value out)
  set(bad FALSE)
  spaced_hex("${value}" hex)
  set(x "[0-9a-f]")
  set(tail "[89ab]${x}")
  # ASCII controls; C1 controls, line and paragraph separators in UTF-8.
  if(hex MATCHES " (0${x}|1${x}|7f)" OR hex MATCHES " c2 [89]${x}"
      OR hex MATCHES " e2 80 a[89]")
    set(bad TRUE)
  endif()
  # A byte from 0x80 to 0x9F left once every well-formed UTF-8 character is
  # taken out.
  string(CONCAT utf8
    " (c[2-9a-f]|d${x}) ${tail}"
    "| e0 [ab]${x} ${tail}| (e[1-9a-c]|e[ef]) ${tail} ${tail}| ed [89]${x} ${tail}"
    "| f0 [9ab]${x} ${tail} ${tail}| f[1-3] ${tail} ${tail} ${tail}| f4 8${x} ${tail} ${tail}")
  string(REGEX REPLACE "${utf8}" " u" outside_utf8 "${hex}")
  if(outside_utf8 MATCHES " [89]${x}")
    set(bad TRUE)
  endif()
  # A refusal's placeholder, any variable's, is no value, however it came.
  foreach(placeholder_variable IN LISTS variables)
    placeholder_of(${placeholder_variable} placeholder)
    string(FIND "${value}" "${placeholder}" placeholder_at)
    if(NOT placeholder_at EQUAL -1)
      set(bad TRUE)
    endif()
  endforeach()
  string(LENGTH "${value}" length)
  if(variable MATCHES "^TOVRENIK_(BACKENDS|FEATURES)$")
    set(spaces " (20|c2 a0|e1 9a 80|e2 80 8[0-9a]|e2 80 af|e2 81 9f|e3 80 80)")
    foreach(entry IN LISTS value)
      spaced_hex("${entry}" entry_hex)
      string(LENGTH "${entry}" entry_length)
      # A byte 0xA0 outside UTF-8 is a no-break space to readers of Latin-1.
      string(REGEX REPLACE "${utf8}" " u" entry_outside_utf8 "${entry_hex}")
      if(entry STREQUAL "" OR entry_hex MATCHES "${spaces}" OR entry_length GREATER longest
          OR entry_outside_utf8 MATCHES " a0")
        set(bad TRUE)
      endif()
    endforeach()
  elseif(length GREATER longest)
    set(bad TRUE)
  endif()
  set(${out} ${bad} PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE if <value>, held in a cache entry of <type>, breaks a
# rule or has a problem that only a cache entry has: a file path's type, or
# enclosing single quotes, which the cache strips when it reads it back.
function(bad_in_the_cache variable value type out)
  breaks_a_rule(${variable} "${value}" bad)
  enclosed_in_quotes("${value}" quoted)
  if(quoted OR type MATCHES "^(PATH|FILEPATH)$")
    set(bad TRUE)
  endif()
  set(${out} ${bad} PARENT_SCOPE)
endfunction()

# Sets <out> to the banner that <version>, <suffix>, <backends> and
# <features> make.
function(banner_of version suffix backends features out)
  set(banner "Tovrenik ${version} (${suffix})\nBackends:")
  foreach(entry IN LISTS backends)
    string(APPEND banner " ${entry}")
  endforeach()
  string(APPEND banner "\nFeatures:")
  foreach(entry IN LISTS features)
    string(APPEND banner " ${entry}")
  endforeach()
  set(${out} "${banner}\n" PARENT_SCOPE)
endfunction()

# Sets <out> to the value of <variable> where nothing sets it.
function(default_of variable out)
  set(default "")
  if(variable STREQUAL "TOVRENIK_VERSION")
    set(default "${VERSION}")
  elseif(variable STREQUAL "TOVRENIK_BACKENDS")
    set(default "mpi")
  endif()
  set(${out} "${default}" PARENT_SCOPE)
endfunction()

# Sets <out> to the text that stands in the cache for a refused value of
# <variable>.
function(placeholder_of variable out)
  set(${out} "<refused: give ${variable} a new value>" PARENT_SCOPE)
endfunction()

# The model of one build folder's cache, for each variable: whether it has an
# entry (model_has_<V>), its value, its type, and whether its help is a
# refusal's (marked); and its last line in the saved CMakeCache.txt: whether
# there is one, its text after the = (written), and whether CMake marked it
# cut at a line feed. And the banner of the last configure that finished
# (model_finished), which the build shows where it does not configure again.
macro(model_reset)
  foreach(variable IN LISTS variables)
    set(model_has_${variable} FALSE)
    set(model_value_${variable} "")
    set(model_type_${variable} "")
    set(model_marked_${variable} FALSE)
    set(model_saved_has_${variable} FALSE)
    set(model_saved_written_${variable} "")
    set(model_saved_cut_${variable} FALSE)
  endforeach()
  set(model_finished "")
endmacro()

# Sets the entry of <variable> to the value that the variable named <value>
# holds, of <type>, as a -D, a preset, a FORCE or a new entry does: its help
# is new, so a refusal's mark goes. (A macro's arguments are substituted as
# text, so values travel by name.)
macro(model_set_entry variable value type)
  set(model_has_${variable} TRUE)
  set(model_value_${variable} "${${value}}")
  set(model_type_${variable} "${type}")
  set(model_marked_${variable} FALSE)
endmacro()

# Puts the placeholder of a refusal in the entry of <variable>.
macro(model_placeholder variable)
  placeholder_of(${variable} model_value_${variable})
  set(model_type_${variable} STRING)
  set(model_marked_${variable} TRUE)
endmacro()

# Sets <out> to TRUE if the entry of <variable> holds the placeholder of a
# refusal: its value and its help say so.
function(model_holds_placeholder variable out)
  placeholder_of(${variable} placeholder)
  set(holds FALSE)
  if(model_has_${variable} AND model_marked_${variable}
      AND model_value_${variable} STREQUAL placeholder)
    set(holds TRUE)
  endif()
  set(${out} ${holds} PARENT_SCOPE)
endfunction()

# Refuses <variable>, for the reason <kind>. model_refusals lists each
# refusal with its kind, for a configure that follows the advice.
macro(model_refuse variable kind)
  list(APPEND model_refused ${variable})
  list(APPEND model_refusals "${variable}|${kind}")
endmacro()

# The cache as the command line, -C scripts, a preset and edits of
# CMakeCache.txt leave it, from <cache_deliveries>.
macro(model_take_deliveries)
  foreach(delivery IN LISTS cache_deliveries)
    string(REPLACE "|" ";" delivery "${delivery}")
    list(GET delivery 0 delivery_source)
    list(GET delivery 1 delivery_variable)
    list(GET delivery 2 delivery_token)
    decode_value("${delivery_token}" delivery_value)
    if(delivery_source STREQUAL "U")
      if(NOT "${model_type_${delivery_variable}}" STREQUAL "STATIC")
        set(model_has_${delivery_variable} FALSE)
        set(model_marked_${delivery_variable} FALSE)
      endif()
    elseif(delivery_source STREQUAL "EDIT")
      # The line's new text, under the entry's old help, if any, and above
      # whatever CMake wrote below the old line, its mark of a cut among it.
      if(NOT model_saved_has_${delivery_variable})
        set(model_marked_${delivery_variable} FALSE)
        set(model_saved_cut_${delivery_variable} FALSE)
      endif()
      set(model_saved_has_${delivery_variable} TRUE)
      set(model_saved_written_${delivery_variable} "${delivery_value}")
      as_cmake_reads_a_line("${delivery_value}" model_value_${delivery_variable})
      set(model_has_${delivery_variable} TRUE)
      set(model_type_${delivery_variable} STRING)
    elseif(delivery_source STREQUAL "C")
      model_set_entry(${delivery_variable} delivery_value STRING)
    elseif(delivery_source STREQUAL "PRESET")
      model_set_entry(${delivery_variable} delivery_value UNINITIALIZED)
    else()
      as_cmake_parses("${delivery_value}" delivery_value)
      string(REGEX REPLACE "^D_?" "" delivery_type "${delivery_source}")
      if(delivery_type STREQUAL "")
        set(delivery_type UNINITIALIZED)
      endif()
      model_set_entry(${delivery_variable} delivery_value ${delivery_type})
    endif()
  endforeach()
endmacro()

# The code of <code_deliveries> that runs at <where>: a set() of a normal
# variable, a set() in the cache, which without FORCE leaves an entry as it
# is, or an unset() of the entry.
macro(model_run_code where)
  foreach(delivery IN LISTS code_deliveries)
    string(REPLACE "|" ";" delivery "${delivery}")
    list(GET delivery 0 delivery_where)
    if(delivery_where STREQUAL "${where}")
      list(GET delivery 1 delivery_variable)
      list(GET delivery 2 delivery_how)
      list(GET delivery 3 delivery_token)
      decode_value("${delivery_token}" delivery_value)
      if(delivery_how STREQUAL "UNSET")
        set(model_has_${delivery_variable} FALSE)
        set(model_marked_${delivery_variable} FALSE)
      elseif(delivery_how STREQUAL "")
        set(model_normal_${delivery_variable} "${delivery_value}")
        set(model_has_normal_${delivery_variable} TRUE)
      elseif(delivery_how STREQUAL "FORCE" OR NOT model_has_${delivery_variable})
        model_set_entry(${delivery_variable} delivery_value STRING)
      endif()
    endif()
  endforeach()
endmacro()

# Before the tool's project(): each entry whose line in the saved
# CMakeCache.txt CMake marked as cut at a line feed holds a placeholder from
# then on, whatever this configure gave it.
macro(model_mark_cut_values)
  foreach(variable IN LISTS variables)
    if(model_has_${variable} AND model_saved_has_${variable} AND model_saved_cut_${variable})
      model_placeholder(${variable})
    endif()
  endforeach()
endmacro()

# The judgement as the configure ends, of the value the tool's project folder
# sees (a normal variable that stands apart from the cache entry, else the
# entry, else the default), which goes into model_seen_<V>, and of the entry
# itself: one holding a placeholder under a refusal's help stays refused; one
# that breaks a rule (the placeholder under other help among them), or that
# the cache would change, is refused and holds one; one accepted is kept as a
# STRING, so that -U removes it. A normal variable is refused only for the
# bytes it holds beside those of a refused entry.
macro(model_judge_as_the_configure_ends)
  foreach(variable IN LISTS variables)
    set(model_entry_refused FALSE)
    set(model_entry "${model_value_${variable}}")
    if(model_has_${variable})
      model_holds_placeholder(${variable} model_placeholder_held)
      bad_in_the_cache(${variable} "${model_value_${variable}}" "${model_type_${variable}}" model_bad)
      if(model_placeholder_held)
        model_refuse(${variable} placeholder)
        set(model_entry_refused TRUE)
      elseif(model_bad)
        model_refuse(${variable} entry)
        model_placeholder(${variable})
        set(model_entry_refused TRUE)
      else()
        set(model_type_${variable} STRING)
      endif()
    endif()
    if(model_has_normal_${variable} AND (NOT model_has_${variable}
        OR NOT model_normal_${variable} STREQUAL model_entry))
      set(model_seen_${variable} "${model_normal_${variable}}")
      set(model_added "${model_normal_${variable}}")
      if(model_entry_refused)
        placeholder_of(${variable} model_placeholder_text)
        string(REPLACE "${model_entry}" "x" model_added "${model_added}")
        list(REMOVE_ITEM model_added ${model_entry} "${model_placeholder_text}")
      endif()
      breaks_a_rule(${variable} "${model_added}" model_bad)
      if(model_bad)
        model_refuse(${variable} normal)
      endif()
    elseif(model_has_${variable})
      set(model_seen_${variable} "${model_entry}")
    else()
      default_of(${variable} model_seen_${variable})
    endif()
  endforeach()
endmacro()

# The cache as CMake saves it when a configure ends, however it ends, and
# loads it on the next: each value as it reads back what it wrote.
macro(model_save_cache)
  foreach(variable IN LISTS variables)
    set(model_saved_has_${variable} ${model_has_${variable}})
    if(model_has_${variable})
      as_cmake_writes_a_line("${model_value_${variable}}" model_saved_written_${variable})
      set(model_saved_cut_${variable} FALSE)
      string(FIND "${model_value_${variable}}" "\n" model_line_feed)
      if(NOT model_line_feed EQUAL -1)
        set(model_saved_cut_${variable} TRUE)
      endif()
      as_cmake_reads_a_line("${model_saved_written_${variable}}" model_value_${variable})
    endif()
  endforeach()
endmacro()

# The oracle: one configure, <word> (STEP, BREAK or FAIL_C), with
# <cache_deliveries> and <code_deliveries>, as README.md says. The cache as
# the configure starts: what it loads, then the command line, -C scripts, a
# preset and edits; in an including build, its toolchain file and its code
# before it includes the tool. Then the cut values' placeholders, then the
# code that runs in the configure in its order, the tool's own defaults
# among it, then the judgement at the end; then the cache as saved. Sets
# model_refused to the refused variables, model_refusals to each refusal
# with its kind, and expected to the banner of the values seen, which is
# the banner of the last configure that finished where none is refused.
macro(model_configure word)
  set(model_refused "")
  set(model_refusals "")
  foreach(variable IN LISTS variables)
    set(model_has_normal_${variable} FALSE)
    set(model_normal_${variable} "")
    set(model_seen_${variable} "")
  endforeach()
  model_take_deliveries()
  # A failing -C script stops CMake before any of the project's code.
  if(NOT "${word}" STREQUAL "FAIL_C")
    # An including build's project() reads the toolchain file.
    if(kind STREQUAL "included")
      model_run_code(toolchain)
      model_run_code(parent)
    endif()
    model_mark_cut_values()
    # The tool's project(): the toolchain file of a build of the tool alone,
    # then its provider, then its project include.
    if(kind STREQUAL "alone")
      model_run_code(toolchain)
      model_run_code(provider)
      model_run_code(include)
    endif()
    # BREAK stops at the end of the tool's project().
    if(NOT "${word}" STREQUAL "BREAK")
      foreach(variable IN LISTS variables)
        if(NOT model_has_${variable} AND NOT variable STREQUAL "TOVRENIK_VERSION")
          default_of(${variable} model_default)
          model_set_entry(${variable} model_default STRING)
        endif()
      endforeach()
      model_run_code(parent_after)
      model_judge_as_the_configure_ends()
    endif()
  endif()
  list(REMOVE_DUPLICATES model_refused)
  list(SORT model_refused)
  banner_of("${model_seen_TOVRENIK_VERSION}" "${model_seen_TOVRENIK_VERSION_SUFFIX}"
    "${model_seen_TOVRENIK_BACKENDS}" "${model_seen_TOVRENIK_FEATURES}" expected)
  if(NOT model_refused AND NOT "${word}" MATCHES "^(BREAK|FAIL_C)$")
    set(model_finished "${expected}")
  endif()
  model_save_cache()
endmacro()

# Sets <out> to TRUE if an entry in the saved cache holds a placeholder,
# whatever its help, which stops installing.
function(model_placeholder_saved out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(variable IN LISTS variables)
    placeholder_of(${variable} placeholder)
    if(model_has_${variable} AND model_value_${variable} STREQUAL placeholder)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# ---------------------------------------------------------------------------
# Random cases

function(random below out)
  get_property(state GLOBAL PROPERTY property_random_state)
  math(EXPR state "(${state} * 1103515245 + 12345) % 2147483648")
  set_property(GLOBAL PROPERTY property_random_state ${state})
  math(EXPR drawn "(${state} / 65536) % ${below}")
  set(${out} ${drawn} PARENT_SCOPE)
endfunction()

# Sets <out> to one of the arguments after <out>, at random.
function(random_item out)
  list(LENGTH ARGN count)
  random(${count} at)
  list(GET ARGN ${at} item)
  set(${out} "${item}" PARENT_SCOPE)
endfunction()

# Sets <out> to a piece of a value, in hexadecimal: mostly text that passes,
# and, unless <clean>, the characters the rules are about.
function(random_piece clean out)
  random(100 kind)
  if(NOT clean)
    random(100 worse)
    if(worse LESS 35)
      random_item(piece
        20 20 20 09 0a 0d 0d0a 01 1b 1f 7f         # blanks and ASCII controls
        c285 c29b c280 c29f 9b 85 80 9f 8d         # C1 in UTF-8 and raw
        e280a8 e280a9                              # line and paragraph separators
        c2a0 e19a80 e28080 e28083 e2808a e280af e2819f e38080  # spaces
        c080 eda080 f4908080 e2 f09f98)            # not UTF-8, holding 0x80-0x9F
      set(${out} "${piece}" PARENT_SCOPE)
      return()
    endif()
  endif()
  if(kind LESS 55)
    random_item(piece 61 62 63 6d 70 69 78 7a 30 31 34 32 2e 2d 2b 5f 41 5a)
  elseif(kind LESS 80)
    random_item(piece 3b 5c3b 5b 5d 5c 22 27 24 40 23 3f 3f3f3d 3f3f2f
      247b787d 40786040 243c313a783e 5b5b 5d5d 3d
      236572726f72)  # the #error that a refused header holds
  else()
    random_item(piece c3a9 e282ac e697a5 f09f9880 e2809b c39b  # UTF-8
      ff fe e9 a0 c3 e0 f5)                                  # Latin-1, stray
  endif()
  set(${out} "${piece}" PARENT_SCOPE)
endfunction()

# Sets <out> to a random value for <variable>, for <source>.
function(random_value variable source out)
  random(100 shape)
  if(shape LESS 8)
    set(${out} "x" PARENT_SCOPE)
    return()
  elseif(shape LESS 12)
    # The text that stands in the cache for a refused value.
    placeholder_of(${variable} placeholder)
    string(HEX "${placeholder}" placeholder)
    set(${out} "h${placeholder}" PARENT_SCOPE)
    return()
  endif()
  random(100 clean)
  if(clean LESS 80)
    set(clean TRUE)
  else()
    set(clean FALSE)
  endif()
  random(8 count)
  math(EXPR count "${count} + 1")
  set(pieces "")
  foreach(i RANGE 1 ${count})
    random_piece(${clean} piece)
    list(APPEND pieces "h${piece}")
  endforeach()
  # Now and then beginning with CR LF, which CMake cuts to a lone carriage
  # return when it saves the value, and its line reader takes for a line end.
  if(shape LESS 15)
    list(INSERT pieces 0 h0d0a)
  endif()
  # Now and then enclosed in single quotes, which the cache strips.
  if(shape GREATER 85 AND shape LESS 94)
    list(INSERT pieces 0 h27)
    list(APPEND pieces h27)
  endif()
  # Now and then, as long as a value or entry may be, or a byte longer.
  if(shape GREATER 93)
    random_item(length 65534 65535 65536)
    if(variable MATCHES "^TOVRENIK_(BACKENDS|FEATURES)$")
      list(APPEND pieces "h3b" "h78*${length}")
    else()
      list(JOIN pieces "." joined)
      decode_value("${joined}" so_far)
      string(LENGTH "${so_far}" so_far)
      math(EXPR length "${length} - ${so_far}")
      if(length GREATER 0)
        list(APPEND pieces "h78*${length}")
      endif()
    endif()
  endif()
  # A line of CMakeCache.txt cannot hold a line feed.
  if(source STREQUAL "EDIT")
    list(TRANSFORM pieces REPLACE "^h(0d)?0a$" "h2d")
  endif()
  list(JOIN pieces "." token)
  set(${out} "${token}" PARENT_SCOPE)
endfunction()

# Sets <out> to a random case, as tovrenik_info_property_case() takes it.
function(random_case out)
  random(100 kind)
  set(kind alone)
  set(code_sources TOOLCHAIN INCLUDE)
  if(providers_exist)
    list(APPEND code_sources PROVIDER)
  endif()
  if(kind LESS 30)
    set(kind included)
    set(code_sources PARENT PARENT TOOLCHAIN PARENT_AFTER)
  endif()
  set(case "${kind}")
  set(code "")  # the code deliveries that the steps keep
  set(earlier "")  # the variables that the step before gave
  set(left_out FALSE)  # an output path was given that later steps should leave
  random(4 steps)
  foreach(step RANGE 0 ${steps})
    # Each kind of step has its share of the steps after the first.
    random(100 what)
    set(word STEP)
    if(step GREATER 0 AND what LESS 8)
      set(word BREAK)
    elseif(step GREATER 0 AND what LESS 15)
      set(word FAIL_C)
    elseif(step GREATER 0 AND what LESS 25)
      # Worked out when it runs, from the messages of the configure before.
      list(APPEND case ADVICE)
      set(earlier "")
      continue()
    elseif(step GREATER 0 AND what LESS 35)
      random_item(point ${stop_points})
      random_item(signal ${stop_signals})
      set(word STOP_${point}_${signal})
    elseif(step GREATER 0 AND what LESS 40)
      set(word COPY)
    endif()
    set(deliveries "")
    if(word STREQUAL "STEP")
      # Code: kept, changed or dropped.
      random(100 change)
      if(step EQUAL 0 OR change LESS 35)
        set(code "")
        set(given "")
        random(4 count)
        while(count GREATER 0)
          math(EXPR count "${count} - 1")
          random_item(variable ${variables})
          if(NOT variable IN_LIST given)
            random_item(source ${code_sources})
            random_item(how "" "" _CACHE _FORCE)
            set(token x)
            if(source STREQUAL "PARENT_AFTER")
              random_item(how _FORCE _FORCE _UNSET)
            endif()
            if(NOT how STREQUAL "_UNSET")
              random_value(${variable} ${source} token)
            endif()
            list(APPEND code ${source}${how} ${variable} ${token})
            list(APPEND given ${variable})
          endif()
        endwhile()
      endif()
      set(deliveries ${code})
      # Now and then an output path for the tool, which later steps leave.
      random(100 output)
      if(output LESS 8)
        random_item(where INSIDE INSIDE OUTSIDE OUTSIDE DECOY NONE)
        list(APPEND deliveries OUT ${where} x)
        if(where MATCHES "OUTSIDE|DECOY")
          set(left_out TRUE)
        endif()
      elseif(left_out AND output LESS 50)
        list(APPEND deliveries OUT NONE x)
        set(left_out FALSE)
      endif()
    endif()
    # The cache: a -D, a -C script, a preset, an edit, or -U, one a variable.
    random(4 count)
    if(step GREATER 0 AND what GREATER 80)
      set(count 0)  # configure again as it stands
    endif()
    set(given "")
    while(count GREATER 0)
      math(EXPR count "${count} - 1")
      # Half the time a variable the step before gave, so that values follow
      # one another: a new value after a refusal, -U after a typed -D.
      random(2 again)
      if(again AND earlier)
        random_item(variable ${earlier})
      else()
        random_item(variable ${variables})
      endif()
      if(variable IN_LIST given)
        continue()
      endif()
      list(APPEND given ${variable})
      set(sources D D D D_STRING D_STRING D_STATIC D_STATIC D_BOOL D_INTERNAL D_PATH
        C C PRESET PRESET)
      # A copy starts with no cache.
      if(step GREATER 0 AND NOT word STREQUAL "COPY")
        list(APPEND sources EDIT EDIT U U U)
      endif()
      random_item(source ${sources})
      set(token x)
      if(NOT source STREQUAL "U")
        random_value(${variable} ${source} token)
      endif()
      list(APPEND deliveries ${source} ${variable} ${token})
    endwhile()
    list(APPEND case ${word} ${deliveries})
    set(earlier ${given})
  endforeach()
  list(JOIN case "|" case)
  set(${out} "${case}" PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------
# Running a case

set(step_words "STEP|ADVICE|BREAK|FAIL_C|COPY|STOP_(PROJECT|DEFERRED|LAST|SAVE)_(INT|KILL)")

# Adds a case, written as its kind and its steps; see the top of this file.
function(tovrenik_info_property_case kind)
  list(JOIN ARGN "|" steps)
  set_property(GLOBAL APPEND PROPERTY property_cases "${kind}|${steps}")
endfunction()

# Sets <out> to <case> as tovrenik_info_property_case() takes it.
function(case_as_code case out)
  string(REPLACE "|" ";" items "${case}")
  list(POP_FRONT items kind)
  set(code "tovrenik_info_property_case(${kind}")
  set(line "")
  foreach(item IN LISTS items)
    if(item MATCHES "^(${step_words})$")
      string(APPEND code "${line}")
      set(line "\n  ${item}")
    else()
      string(APPEND line " ${item}")
    endif()
  endforeach()
  set(${out} "${code}${line})" PARENT_SCOPE)
endfunction()

# Stops with what went wrong in <case>, its step <step>, and <log>.
function(case_failed case step what log)
  case_as_code("${case}" code)
  string(LENGTH "${log}" length)
  if(length GREATER 6000)
    string(SUBSTRING "${log}" 0 6000 log)
    string(APPEND log "...")
  endif()
  get_property(seed GLOBAL PROPERTY property_seed)
  message(FATAL_ERROR "${seed}step ${step}: ${what}\n"
    "The case, for the regressions:\n${code}\n\nLog:\n${log}")
endfunction()

# Sets <out> to <value> in hexadecimal, cut short, for a message.
function(shown_hex value out)
  string(HEX "${value}" hex)
  string(LENGTH "${hex}" length)
  if(length GREATER 400)
    string(SUBSTRING "${hex}" 0 400 hex)
    string(APPEND hex "...")
  endif()
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

# Sets <out> to the deliveries of a step that does what the messages in <log>
# advise for each variable in <refused>: -D a new value, or correct the code
# that sets it, and -U where that code sets the cache entry. The code
# <before>, as deliveries, is kept, but for the values it corrects. The new
# value, "advised", is good for every variable.
function(advised_deliveries log refused before out)
  set(good h61647669736564)
  fold_lines("${log}" folded)
  set(corrected "")
  set(cache "")
  foreach(variable IN LISTS refused)
    # Code that sets the cache entry, which a -D does not override where it
    # FORCEs it.
    set(in_cache FALSE)
    set(rest ${before})
    while(rest)
      list(POP_FRONT rest source code_variable token)
      if(source MATCHES "_(CACHE|FORCE)$" AND code_variable STREQUAL variable)
        set(in_cache TRUE)
      endif()
    endwhile()
    # Each message that names it, as a value in the cache and as a normal
    # variable may both be refused.
    set(rest "${folded}")
    set(messages 0)
    set(give FALSE)
    set(remove FALSE)
    while(TRUE)
      string(FIND "${rest}" "(message): ${variable} " at)
      if(at EQUAL -1)
        break()
      endif()
      math(EXPR messages "${messages} + 1")
      string(SUBSTRING "${rest}" ${at} -1 advice)
      string(FIND "${advice}" " Call Stack " end)
      string(SUBSTRING "${advice}" ${end} -1 rest)
      string(SUBSTRING "${advice}" 0 ${end} advice)
      if(advice MATCHES "${variable} is in the CMake cache of this build folder[.] Give it anew with -D${variable}=.* Where code sets it")
        if(in_cache)
          list(APPEND corrected ${variable})
          set(remove TRUE)
        else()
          set(give TRUE)
        endif()
      elseif(advice MATCHES "${variable} is set as a normal variable by code")
        list(APPEND corrected ${variable})
      else()
        case_failed("${case}" ${step} "the advice for ${variable} is none that the test knows: ${advice}" "${log}")
      endif()
    endwhile()
    if(messages EQUAL 0)
      case_failed("${case}" ${step} "no message names the refused ${variable}" "${log}")
    endif()
    if(remove)
      list(APPEND cache U ${variable} x)
    elseif(give)
      list(APPEND cache D ${variable} ${good})
    endif()
  endforeach()
  set(code "")
  set(rest ${before})
  while(rest)
    list(POP_FRONT rest source variable token)
    if(variable IN_LIST corrected AND NOT source MATCHES "_UNSET$")
      set(token ${good})
    endif()
    list(APPEND code ${source} ${variable} ${token})
  endwhile()
  set(${out} ${code} ${cache} PARENT_SCOPE)
endfunction()

function(run_case index case)
  string(REPLACE "|" ";" items "${case}")
  list(POP_FRONT items kind)
  set(dir "${WORK_DIR}/${index}")
  file(REMOVE_RECURSE "${dir}")
  set(tool "${dir}/tool")
  set(binary "${dir}/build")
  copy_tool_sources("${tool}")
  set(source "${tool}")
  if(kind STREQUAL "included")
    set(source "${dir}/parent")
  endif()

  # Set once, after the build's own settings, on the first configure: the
  # case's toolchain file and project include run the build's own first, and
  # its provider comes after the build's; STEP and ADVICE write them anew.
  string(CONCAT hooks
    "set(TOVRENIK_INFO_TEST_TOOLCHAIN \"\${CMAKE_TOOLCHAIN_FILE}\" CACHE FILEPATH \"\")\n"
    "set(CMAKE_TOOLCHAIN_FILE [==[${dir}/toolchain.cmake]==] CACHE FILEPATH \"\" FORCE)\n")
  if(kind STREQUAL "alone")
    string(APPEND hooks
      "set(TOVRENIK_INFO_TEST_PROJECT_INCLUDE \"\${CMAKE_PROJECT_INCLUDE}\" CACHE FILEPATH \"\")\n"
      "set(CMAKE_PROJECT_INCLUDE [==[${dir}/project_include.cmake]==] CACHE FILEPATH \"\" FORCE)\n")
    if(providers_exist)
      string(APPEND hooks
        "list(APPEND CMAKE_PROJECT_TOP_LEVEL_INCLUDES [==[${dir}/provider.cmake]==])\n"
        "set(CMAKE_PROJECT_TOP_LEVEL_INCLUDES \"\${CMAKE_PROJECT_TOP_LEVEL_INCLUDES}\" CACHE STRING \"\" FORCE)\n")
    endif()
  endif()
  file(WRITE "${dir}/hooks.cmake" "${hooks}")

  model_reset()
  set(step 0)
  # The code as the last STEP or ADVICE wrote it: as deliveries, and as the
  # model takes it.
  set(disk_code "")
  set(code_deliveries "")
  write_code_files()
  # The configure before, for one that follows its advice.
  set(step_before_log "")
  set(step_before_refused "")
  set(step_before_refusals "")
  # Where the build puts the tool: the default or a folder inside the build
  # folder (""), one outside it (outside, out_path), a path it cannot build
  # to (broken), as the saved cache says; or, until the next configure, the
  # decoy's path without its line feed (dropped, out_path).
  set(out_state "")
  set(out_path "")
  # Files that no configure, build or install may remove, each <path>|<its
  # SHA-256>, or <path>| where the build may write it again.
  set(survivors "")
  # The tool that the folder last built and installed, and its banner.
  set(built_tool "")
  set(built_banner "")
  list(APPEND items STEP)  # ends the last step
  set(deliveries "")
  set(word "")
  foreach(item IN LISTS items)
    if(NOT item MATCHES "^(${step_words})$")
      list(APPEND deliveries "${item}")
      continue()
    endif()
    if(NOT word STREQUAL "")
      math(EXPR step "${step} + 1")
      run_step()
    endif()
    set(word ${item})
    set(deliveries "")
  endforeach()
endfunction()

# Writes the toolchain file, project include, provider and including build
# of <code_deliveries>.
macro(write_code_files)
  string(CONCAT toolchain_code
    "if(TOVRENIK_INFO_TEST_TOOLCHAIN)\n"
    "  include(\"\${TOVRENIK_INFO_TEST_TOOLCHAIN}\")\n"
    "endif()\n"
    "list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOVRENIK_INFO_TEST_TOOLCHAIN)\n")
  set(include_code "if(TOVRENIK_INFO_TEST_PROJECT_INCLUDE)\n  include(\"\${TOVRENIK_INFO_TEST_PROJECT_INCLUDE}\")\nendif()\n")
  set(provider_code "")
  set(parent_code "")
  set(parent_after_code "")
  foreach(delivery IN LISTS code_deliveries)
    string(REPLACE "|" ";" delivery "${delivery}")
    list(GET delivery 0 delivery_where)
    list(GET delivery 1 delivery_variable)
    list(GET delivery 2 delivery_how)
    list(GET delivery 3 delivery_token)
    value_code(${delivery_variable} "${delivery_token}" "${delivery_how}" delivery_code)
    string(APPEND ${delivery_where}_code "${delivery_code}")
  endforeach()
  file(WRITE "${dir}/toolchain.cmake" "${toolchain_code}")
  file(WRITE "${dir}/project_include.cmake" "${include_code}")
  file(WRITE "${dir}/provider.cmake" "${provider_code}")
  if(kind STREQUAL "included")
    file(WRITE "${source}/CMakeLists.txt"
      "cmake_minimum_required(VERSION 3.22...4.3)\n"
      "project(tovrenik_info_property_parent LANGUAGES CXX)\n"
      "${parent_code}"
      "add_subdirectory([==[${tool}]==] tovrenik_info)\n"
      "${parent_after_code}"
      "tovrenik_info_write_build_info(property_other_info\n"
      "  \"\${CMAKE_CURRENT_BINARY_DIR}/other_info\" other \"\" \"\" \"\")\n")
  endif()
endmacro()

# Runs one step of run_case: its <word> with its <deliveries>.
macro(run_step)
  if(word STREQUAL "ADVICE")
    advised_deliveries("${step_before_log}" "${step_before_refused}" "${disk_code}" deliveries)
  endif()
  # What the step delivers: code, values for the cache, an output path.
  set(step_code "")
  set(step_code_deliveries "")
  set(cache_deliveries "")
  set(out_where "")
  set(rest ${deliveries})
  while(rest)
    list(POP_FRONT rest delivery_source delivery_variable delivery_token)
    # A case kept from a CMake with dependency providers: here none runs.
    if(delivery_source MATCHES "^PROVIDER" AND NOT providers_exist)
      set_property(GLOBAL APPEND PROPERTY property_unprovided ${step})
      continue()
    endif()
    if(delivery_source MATCHES "^(TOOLCHAIN|INCLUDE|PROVIDER|PARENT_AFTER|PARENT)(_CACHE|_FORCE|_UNSET)?$")
      string(TOLOWER "${CMAKE_MATCH_1}" delivery_where)
      string(REPLACE "_" "" delivery_how "${CMAKE_MATCH_2}")
      list(APPEND step_code ${delivery_source} ${delivery_variable} ${delivery_token})
      list(APPEND step_code_deliveries "${delivery_where}|${delivery_variable}|${delivery_how}|${delivery_token}")
    elseif(delivery_source STREQUAL "OUT")
      set(out_where ${delivery_variable})
    else()
      list(APPEND cache_deliveries "${delivery_source}|${delivery_variable}|${delivery_token}")
    endif()
  endwhile()
  if(word MATCHES "^(STEP|ADVICE)$")
    set(disk_code "${step_code}")
    set(code_deliveries "${step_code_deliveries}")
    write_code_files()
  elseif(step_code OR NOT out_where STREQUAL "")
    case_failed("${case}" ${step} "${word} takes no code and no output path: "
      "it keeps those of the STEP or ADVICE before" "")
  endif()

  if(word STREQUAL "COPY")
    run_copy()
  elseif(word MATCHES "^STOP_SAVE_" AND NOT strace_works)
    set_property(GLOBAL APPEND PROPERTY property_untried ${step})
  else()
    run_configure_step()
  endif()

  # Nothing is ever removed: neither what the build wrote, nor what it did
  # not.
  foreach(survivor IN LISTS survivors)
    string(REGEX REPLACE "[|].*" "" survivor_path "${survivor}")
    string(REGEX REPLACE ".*[|]" "" survivor_digest "${survivor}")
    if(NOT EXISTS "${survivor_path}")
      case_failed("${case}" ${step} "after the step, ${survivor_path} is gone" "")
    endif()
    file(SHA256 "${survivor_path}" digest)
    if(NOT survivor_digest STREQUAL "" AND NOT digest STREQUAL survivor_digest)
      case_failed("${case}" ${step} "after the step, ${survivor_path} holds other bytes" "")
    endif()
  endforeach()
endmacro()

# Configures the folder configure_folder with the step's cache deliveries,
# and the arguments out_argument and stop_argument; with <fresh> TRUE, as a
# folder with no cache yet. Sets result and log. (A macro's arguments are
# substituted as text, so paths and values travel by name.)
macro(run_configure fresh)
  set(c_code "")
  set(preset_variables "")
  # Each argument in a variable of its own, passed quoted: a list would split
  # a value at a semicolon, or join two at a bracket.
  set(argument_count 0)
  foreach(delivery IN LISTS cache_deliveries)
    string(REPLACE "|" ";" delivery "${delivery}")
    list(GET delivery 0 delivery_source)
    list(GET delivery 1 delivery_variable)
    list(GET delivery 2 delivery_token)
    decode_value("${delivery_token}" delivery_value)
    if(delivery_source MATCHES "^D(_(.*))?$")
      set(delivery_type "")
      if(CMAKE_MATCH_2)
        set(delivery_type ":${CMAKE_MATCH_2}")
      endif()
      math(EXPR argument_count "${argument_count} + 1")
      set(argument_${argument_count} "-D${delivery_variable}${delivery_type}=${delivery_value}")
    elseif(delivery_source STREQUAL "U")
      math(EXPR argument_count "${argument_count} + 1")
      set(argument_${argument_count} "-U${delivery_variable}")
    elseif(delivery_source STREQUAL "C")
      value_code(${delivery_variable} "${delivery_token}" FORCE delivery_code)
      string(APPEND c_code "${delivery_code}")
    elseif(delivery_source STREQUAL "PRESET")
      json_text("${delivery_value}" delivery_json)
      string(APPEND preset_variables ",\"${delivery_variable}\":\"${delivery_json}\"")
    endif()
  endforeach()
  foreach(slot RANGE 1 8)
    if(slot GREATER argument_count)
      set(argument_${slot} --no-warn-unused-cli)
    endif()
  endforeach()

  set(command "${CMAKE_COMMAND}" -S "${source}")
  if(NOT preset_variables STREQUAL "")
    string(SUBSTRING "${preset_variables}" 1 -1 preset_variables)
    json_text("${configure_folder}" json_binary)
    json_text("${GENERATOR}" json_generator)
    file(WRITE "${source}/CMakeUserPresets.json"
      "{\"version\":3,\"configurePresets\":[{\"name\":\"property\","
      "\"generator\":\"${json_generator}\",\"binaryDir\":\"${json_binary}\","
      "\"cacheVariables\":{${preset_variables}}}]}\n")
    list(APPEND command --preset property)
  else()
    list(APPEND command -B "${configure_folder}")
    if(${fresh})
      list(APPEND command -G "${GENERATOR}")
    endif()
  endif()
  if(${fresh})
    list(APPEND command -C "${OUTER_BUILD}" -C "${dir}/hooks.cmake" ${generator_arguments})
  endif()
  if(NOT c_code STREQUAL "")
    file(WRITE "${dir}/values.cmake" "${c_code}")
    list(APPEND command -C "${dir}/values.cmake")
  endif()
  if(word STREQUAL "BREAK")
    list(APPEND command
      "-DCMAKE_PROJECT_tovrenik_info_INCLUDE=${CMAKE_CURRENT_LIST_DIR}/fixtures/stop_in_project.cmake")
  elseif(word STREQUAL "FAIL_C")
    list(APPEND command -C "${CMAKE_CURRENT_LIST_DIR}/refused/failing_preload.cmake")
  elseif(word MATCHES "^STOP_SAVE_(.*)$")
    # The first rename of a configure whose compilers are known is the one
    # that puts the saved cache in place; in a new folder, one of the first
    # check of the compiler comes first.
    set(command "${strace_program}" -qq -o /dev/null -e trace=/^rename
      -e "inject=/^rename:error=EIO:signal=${stop_signal_${CMAKE_MATCH_1}}:when=1" ${command})
  endif()
  execute_process(COMMAND ${command} "${argument_1}" "${argument_2}" "${argument_3}"
      "${argument_4}" "${argument_5}" "${argument_6}" "${argument_7}" "${argument_8}"
      "${out_argument}" "${stop_argument}"
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  file(REMOVE "${source}/CMakeUserPresets.json")
endmacro()

# Runs a step that configures the case's build folder: STEP, ADVICE, BREAK,
# FAIL_C or STOP_*.
macro(run_configure_step)
  set(fresh FALSE)
  if(NOT EXISTS "${binary}/CMakeCache.txt")
    set(fresh TRUE)
    # No cache to edit.
    list(FILTER cache_deliveries EXCLUDE REGEX "^EDIT[|]")
  endif()
  foreach(delivery IN LISTS cache_deliveries)
    if(NOT delivery MATCHES "^EDIT[|]([A-Z_]+)[|](.*)$")
      continue()
    endif()
    set(variable ${CMAKE_MATCH_1})
    decode_value("${CMAKE_MATCH_2}" edit)
    file(READ "${binary}/CMakeCache.txt" cache)
    set(line "${variable}:STRING=${edit}")
    # Not string(REGEX MATCH), whose result loses the backslash of a "\;"
    # in CMake 4.3 (not in 3.31); CMAKE_MATCH_0 keeps it.
    set(old "")
    if(cache MATCHES "\n${variable}:[A-Z]+=[^\n]*")
      set(old "${CMAKE_MATCH_0}")
    endif()
    if(old STREQUAL "")
      string(APPEND cache "${line}\n")
    else()
      string(FIND "${cache}" "${old}" old_at)
      if(old_at EQUAL -1)
        case_failed("${case}" ${step} "the edit of CMakeCache.txt lost ${variable}" "")
      endif()
      string(LENGTH "${old}" old_length)
      string(SUBSTRING "${cache}" 0 ${old_at} before)
      math(EXPR after_at "${old_at} + ${old_length}")
      string(SUBSTRING "${cache}" ${after_at} -1 after)
      set(cache "${before}\n${line}${after}")
    endif()
    file(WRITE "${binary}/CMakeCache.txt" "${cache}")
  endforeach()

  # An output path for the tool; the model of the four values knows nothing
  # of it, so it is kept here.
  set(out_argument --no-warn-unused-cli)
  set(out_next_state "${out_state}")
  set(out_next_path "${out_path}")
  if(out_state STREQUAL "dropped")
    set(out_next_state broken)  # the saved cache names the decoy
  endif()
  set(out_variable CMAKE_RUNTIME_OUTPUT_DIRECTORY)
  if(out_where STREQUAL "INSIDE")
    set(out_next_path "${binary}/bin-${step}")
    set(out_argument "-D${out_variable}=${out_next_path}")
    set(out_next_state inside)
  elseif(out_where STREQUAL "OUTSIDE")
    set(out_next_path "${dir}/outside-${step}")
    set(out_argument "-D${out_variable}=${out_next_path}")
    set(out_next_state outside)
  elseif(out_where STREQUAL "DECOY")
    # The first line of the path names a file in the build folder holding
    # the bytes of its tool: CMake keeps that line when it saves the path,
    # and no build may write to it or remove it.
    set(decoy "${binary}/decoy-${step}")
    if(NOT built_tool STREQUAL "" AND EXISTS "${built_tool}")
      file(COPY_FILE "${built_tool}" "${decoy}")
    else()
      file(WRITE "${decoy}" "a decoy, which no build writes\n")
    endif()
    file(SHA256 "${decoy}" digest)
    list(APPEND survivors "${decoy}|${digest}")
    set(out_argument "-D${out_variable}=${decoy}\nbin")
    set(out_next_state broken)
    if(line_feed_dropped)
      set(out_next_state dropped)
      set(out_next_path "${decoy}bin")
    endif()
  elseif(out_where STREQUAL "NONE")
    set(out_argument "-U${out_variable}")
    set(out_next_state "")
  elseif(NOT out_where STREQUAL "")
    case_failed("${case}" ${step} "no output path is called ${out_where}" "")
  endif()

  # A stop in the tool's project(), or in a call deferred to the end of the
  # configure, once or until every other deferred call has run. It takes
  # itself out of the cache first, as a configure that ends before the stop
  # saves the cache.
  set(stop_argument --no-warn-unused-cli)
  if(word MATCHES "^STOP_(PROJECT|DEFERRED|LAST)_(INT|KILL)$")
    set(stop_kill "execute_process(COMMAND sh -c \"kill -${stop_signal_${CMAKE_MATCH_2}} \$PPID\")\n")
    set(stop_code "unset(CMAKE_PROJECT_tovrenik_info_INCLUDE CACHE)\n")
    if(CMAKE_MATCH_1 STREQUAL "PROJECT")
      string(APPEND stop_code "${stop_kill}")
    else()
      set(rounds 0)
      if(CMAKE_MATCH_1 STREQUAL "LAST")
        set(rounds 40)
      endif()
      string(APPEND stop_code
        "function(tovrenik_info_test_stop rounds)\n"
        "  cmake_language(DEFER DIRECTORY \"\${CMAKE_SOURCE_DIR}\" GET_CALL_IDS later)\n"
        "  if(later AND rounds GREATER 0)\n"
        "    math(EXPR rounds \"\${rounds} - 1\")\n"
        "    cmake_language(EVAL CODE \"cmake_language(DEFER DIRECTORY \\\"\\\${CMAKE_SOURCE_DIR}\\\" CALL tovrenik_info_test_stop \${rounds})\")\n"
        "    return()\n"
        "  endif()\n"
        "  ${stop_kill}"
        "endfunction()\n"
        "cmake_language(DEFER DIRECTORY \"\${CMAKE_SOURCE_DIR}\" CALL tovrenik_info_test_stop ${rounds})\n")
    endif()
    file(WRITE "${dir}/stop.cmake" "${stop_code}")
    set(stop_argument "-DCMAKE_PROJECT_tovrenik_info_INCLUDE=${dir}/stop.cmake")
  endif()

  set(configure_folder "${binary}")
  run_configure(${fresh})

  if(word MATCHES "^STOP_")
    if(NOT result MATCHES "^(User interrupt|Subprocess killed)$")
      case_failed("${case}" ${step} "the configure was not stopped (status ${result})" "${log}")
    endif()
    # Nothing saved: the cache holds what it did, and the edits.
    set_property(GLOBAL APPEND PROPERTY property_stops ${step})
    list(FILTER cache_deliveries INCLUDE REGEX "^EDIT[|]")
    model_take_deliveries()
    judge_after_a_stop()
  elseif(word MATCHES "^(BREAK|FAIL_C)$")
    set(out_state "${out_next_state}")
    model_configure(${word})
    set(step_before_log "${log}")
    set(step_before_refused "${model_refused}")
    set(step_before_refusals "${model_refusals}")
    expect_named_as_refused("a configure that CMake stops")
    if(result EQUAL 0)
      case_failed("${case}" ${step} "a configure that CMake stops succeeded" "${log}")
    endif()
    expect_install_as_promised("a configure that CMake stops")
  else()
    model_configure(STEP)
    if(model_refused AND out_next_state STREQUAL "dropped")
      set(out_next_state broken)  # no build files were written
    endif()
    set(out_state "${out_next_state}")
    set(out_path "${out_next_path}")
    if(word STREQUAL "ADVICE")
      # No value may be refused again as it was, for the same reason.
      foreach(refusal IN LISTS step_before_refusals)
        if(refusal IN_LIST model_refusals)
          case_failed("${case}" ${step}
            "following the advice of the configure before did not end the refusal ${refusal}" "${log}")
        endif()
      endforeach()
    endif()
    set(step_before_log "${log}")
    set(step_before_refused "${model_refused}")
    set(step_before_refusals "${model_refusals}")
    judge_a_configure()
  endif()
endmacro()

# Judges a configure that ran to its end, and a build after it.
macro(judge_a_configure)
  if(model_refused)
    set_property(GLOBAL APPEND PROPERTY property_refusals ${step})
    expect_named_as_refused("configuring")
    expect_install_as_promised("configuring")
    # Building configures again as the folder stands, where it has build
    # files that can: the code runs as in this step, on the cache this one
    # left. Without, it fails.
    build_like_outer_build("${binary}" result log)
    if(NOT log MATCHES "-- Configuring (done|incomplete)")
      if(result EQUAL 0)
        case_failed("${case}" ${step} "building after the refusal succeeded "
          "without configuring again" "${log}")
      endif()
    else()
      set(cache_deliveries "")
      model_configure(STEP)
      if(model_refused)
        expect_named_as_refused("building after the refusal")
        expect_install_as_promised("building after the refusal")
      else()
        expect_banner_built_and_installed("building after the refusal")
      endif()
    endif()
  else()
    if(NOT result EQUAL 0)
      case_failed("${case}" ${step} "configuring failed, expected the banner" "${log}")
    endif()
    build_like_outer_build("${binary}" result log)
    expect_banner_built_and_installed("building")
  endif()
endmacro()

# Judges the build folder after a configure stopped before it saved the
# cache. A build that does not configure again gives the tool of the last
# configure that finished; one that configures again is judged as that
# configure.
macro(judge_after_a_stop)
  expect_install_as_promised("the stop")
  build_like_outer_build("${binary}" result log)
  set(step_before_log "")
  set(step_before_refused "")
  set(step_before_refusals "")
  if(log MATCHES "-- Configuring (done|incomplete)")
    set(cache_deliveries "")
    if(out_state STREQUAL "dropped")
      set(out_state broken)  # configured from the saved cache
    endif()
    model_configure(STEP)
    set(step_before_log "${log}")
    set(step_before_refused "${model_refused}")
    set(step_before_refusals "${model_refusals}")
    if(model_refused)
      expect_named_as_refused("building after the stop")
      expect_install_as_promised("building after the stop")
    else()
      expect_banner_built_and_installed("building after the stop")
    endif()
  elseif(result EQUAL 0 AND NOT out_state STREQUAL "broken")
    set(expected "${model_finished}")
    expect_tool_prints("building after the stop")
    expect_install_as_promised("a build after the stop")
  endif()
endmacro()

# Copies the build folder, configures the copy with the step's deliveries and
# builds it; then the folder copied must keep the tool it had, and install it.
macro(run_copy)
  set(copy "${dir}/copy")
  file(REMOVE_RECURSE "${copy}")
  if(EXISTS "${binary}")
    execute_process(COMMAND cp -a "${binary}" "${copy}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      case_failed("${case}" ${step} "cp -a of the build folder ended with status ${result}" "")
    endif()
    # CMake refuses a cache that another folder saved.
    file(REMOVE "${copy}/CMakeCache.txt")
  endif()
  set_property(GLOBAL APPEND PROPERTY property_copies ${step})
  judge_the_copy()
  file(REMOVE_RECURSE "${copy}")
  if(NOT built_tool STREQUAL "")
    if(NOT EXISTS "${built_tool}")
      case_failed("${case}" ${step} "configuring and building a copy of the build "
        "folder removed the tool of the folder copied, ${built_tool}" "${log}")
    endif()
    set(expected "${built_banner}")
    set(built_path "${built_tool}")
    set(installed "")
    run_tools_built_and_installed("the folder copied")
  endif()
  expect_install_as_promised("the folder copied")
endmacro()

# The copy, on a model of its own: a new cache, and its tool in a folder of
# its own, as the copy holds the tools it was copied with.
function(judge_the_copy)
  model_reset()
  list(FILTER cache_deliveries EXCLUDE REGEX "^EDIT[|]")
  set(binary "${copy}")
  set(out_state copy)
  set(out_path "${copy}/copy-bin")
  set(out_argument "-DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${out_path}")
  set(stop_argument --no-warn-unused-cli)
  set(configure_folder "${copy}")
  run_configure(TRUE)
  model_configure(STEP)
  if(model_refused)
    # Its build files are still those of the folder copied: it is not built.
    expect_named_as_refused("configuring the copy")
  else()
    if(NOT result EQUAL 0)
      case_failed("${case}" ${step} "configuring the copy failed, expected the banner" "${log}")
    endif()
    build_like_outer_build("${copy}" result log)
    expect_banner_built_and_installed("building the copy")
  endif()
endfunction()

# Stops the case unless <what> failed naming exactly the variables in
# model_refused.
macro(expect_named_as_refused what)
  string(REGEX MATCHALL "\n  TOVRENIK_[A-Z_]+ (holds|has|is|was|entry)[ \n]" named "${log}")
  list(TRANSFORM named REPLACE "^\n  (TOVRENIK_[A-Z_]+) .*" "\\1")
  list(REMOVE_DUPLICATES named)
  list(SORT named)
  if((NOT word MATCHES "^(BREAK|FAIL_C)$" AND result EQUAL 0) OR NOT "${named}" STREQUAL "${model_refused}")
    case_failed("${case}" ${step} "${what} named [${named}] as refused "
      "(status ${result}), expected [${model_refused}]" "${log}")
  endif()
endmacro()

# Stops the case unless installing, after <what>, stops where an entry of the
# saved cache holds a refusal's placeholder, and installs nothing then; and
# otherwise fails, installing nothing, or installs a tool that prints the
# banner of the last configure that finished.
macro(expect_install_as_promised what)
  install_staged("${binary}" "${dir}/staged" result log installed)
  model_placeholder_saved(held)
  if((held AND result EQUAL 0) OR (NOT result EQUAL 0 AND installed))
    case_failed("${case}" ${step} "after ${what}, with a placeholder in the "
      "cache: ${held}, installing ended with status ${result} and installed "
      "[${installed}]" "${log}")
  elseif(result EQUAL 0)
    set(expected_before "${expected}")
    set(expected "${model_finished}")
    set(built_path "")
    run_tools_built_and_installed("installing after ${what}")
    set(expected "${expected_before}")
  endif()
endmacro()

# Sets built_path to the one tool that the build put where the output path
# says, after <what>.
macro(find_built_tool what)
  set(tool_folder "${binary}")
  if(out_state MATCHES "^(inside|outside|copy|dropped)$")
    set(tool_folder "${out_path}")
  endif()
  files_named("${tool_folder}" "tovrenik-info" built)
  # Where the build puts it by default, the tools it put into folders of
  # programs before stay beside it.
  if(out_state STREQUAL "")
    list(FILTER built EXCLUDE REGEX "^bin-[0-9]+/")
    if(line_feed_dropped)
      list(FILTER built EXCLUDE REGEX "^decoy-[0-9]+bin/")
    endif()
  endif()
  list(LENGTH built built_count)
  if(NOT built_count EQUAL 1)
    case_failed("${case}" ${step} "after ${what}, expected one tool in ${tool_folder}, "
      "found [${built}]" "")
  endif()
  set(built_path "${tool_folder}/${built}")
endmacro()

# Stops the case unless the tool that <what> built prints <expected>.
macro(expect_tool_prints what)
  find_built_tool("${what}")
  set(installed "")
  run_tools_built_and_installed("${what}")
endmacro()

# Stops the case unless <what>, which set result and log, built the tool, and
# it and the tool installed print <expected> with status 0. A build to a path
# that CMake cannot build to is not judged. Where the build dropped the line
# feed of the path, installing looks for the tool at the path CMake was
# given, so it installs the tool built or stops.
macro(expect_banner_built_and_installed what)
  set(built_tool "")
  if(NOT out_state STREQUAL "broken")
    if(NOT result EQUAL 0)
      case_failed("${case}" ${step} "${what} failed" "${log}")
    endif()
    find_built_tool("${what}")
    if(out_state STREQUAL "dropped")
      set(installed "")
      run_tools_built_and_installed("${what}")
      set(built_tool "${built_path}")
      expect_install_as_promised("${what}")
      set(built_path "${built_tool}")
    else()
      install_staged("${binary}" "${dir}/staged" result log installed)
      if(NOT result EQUAL 0)
        case_failed("${case}" ${step} "installing after ${what} failed" "${log}")
      endif()
      run_tools_built_and_installed("${what}")
      expect_reinstalled_in_the_same_second("${what}")
      set(built_tool "${built_path}")
    endif()
    set(built_banner "${expected}")
    # No later step removes it, wherever the build put it.
    if(NOT "${built_path}|" IN_LIST survivors)
      list(APPEND survivors "${built_path}|")
    endif()
  endif()
endmacro()

# Installs the tool built_path and its man page again over what earlier
# steps of the case installed, with the times of those installed, as a
# rebuild within the same second gives them: stops the case unless the tool
# installed prints <expected> and the man page installed is the one built.
macro(expect_reinstalled_in_the_same_second what)
  set(reinstalled "${dir}/reinstalled")
  files_named("${binary}" "tovrenik-info[.]1" page_built)
  set(page_built "${binary}/${page_built}")
  foreach(pair IN ITEMS "${built_path}|${reinstalled}/bin/tovrenik-info"
      "${page_built}|${reinstalled}/share/man/man1/tovrenik-info.1")
    string(REGEX REPLACE "[|].*" "" from "${pair}")
    string(REGEX REPLACE ".*[|]" "" to "${pair}")
    if(EXISTS "${to}")
      execute_process(COMMAND touch -r "${to}" "${from}")
    endif()
  endforeach()
  set(config_arguments "")
  if(NOT CONFIG STREQUAL "")
    set(config_arguments --config "${CONFIG}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${binary}" --prefix "${reinstalled}"
      ${config_arguments}
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  execute_process(COMMAND ${EMULATOR} "${reinstalled}/bin/tovrenik-info"
    RESULT_VARIABLE tool_result OUTPUT_FILE "${dir}/banner")
  file(READ "${dir}/banner" banner)
  file(READ "${page_built}" page_text)
  file(READ "${reinstalled}/share/man/man1/tovrenik-info.1" installed_page_text)
  if(NOT result EQUAL 0 OR NOT tool_result EQUAL 0 OR NOT banner STREQUAL expected
      OR NOT page_text STREQUAL installed_page_text)
    shown_hex("${banner}" banner)
    case_failed("${case}" ${step} "after ${what}, installing again over the "
      "files installed before, with their times, ended with status ${result}; "
      "the tool installed printed, in hexadecimal:\n${banner}\n" "${log}")
  endif()
endmacro()

# Stops the case unless the tool built_path, if any, and the one tool among
# installed, if any installed, print <expected> with status 0, after <what>.
macro(run_tools_built_and_installed what)
  set(programs "")
  if(NOT built_path STREQUAL "")
    list(APPEND programs "${built_path}")
  endif()
  if(installed)
    list(FILTER installed INCLUDE REGEX "/bin/tovrenik-info$")
    list(LENGTH installed installed_count)
    if(NOT installed_count EQUAL 1)
      case_failed("${case}" ${step} "after ${what}, expected one tool installed, "
        "found [${installed}]" "")
    endif()
    list(APPEND programs "${dir}/staged/${installed}")
  endif()
  foreach(program IN LISTS programs)
    execute_process(COMMAND ${EMULATOR} "${program}"
      RESULT_VARIABLE result OUTPUT_FILE "${dir}/banner" ERROR_VARIABLE log)
    file(READ "${dir}/banner" banner)
    if(NOT result EQUAL 0 OR NOT banner STREQUAL expected)
      shown_hex("${banner}" banner)
      shown_hex("${expected}" expected)
      case_failed("${case}" ${step} "after ${what}, ${program} ended with "
        "status ${result} and printed, in hexadecimal:\n${banner}\n"
        "instead of\n${expected}" "${log}")
    endif()
  endforeach()
endmacro()

# ---------------------------------------------------------------------------

string(TIMESTAMP started "%s")
file(MAKE_DIRECTORY "${WORK_DIR}")

# A configure is stopped with SIGINT where that stops CMake: a process that a
# shell starts in the background ignores it.
set(stop_signal_INT INT)
set(stop_signal_KILL KILL)
file(WRITE "${WORK_DIR}/interrupt.cmake" "execute_process(COMMAND sh -c \"kill -INT \$PPID\")\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -P "${WORK_DIR}/interrupt.cmake"
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result STREQUAL "User interrupt")
  set(stop_signal_INT KILL)
  message("property: SIGINT does not stop CMake here (status ${result}), "
    "so the configures to stop with it are stopped with SIGKILL")
endif()
# A configure is stopped as it saves the cache where strace can stop it there.
set(strace_works FALSE)
find_program(strace_program strace)
if(strace_program)
  file(WRITE "${WORK_DIR}/renamed" "")
  execute_process(COMMAND "${strace_program}" -qq -o /dev/null -e trace=/^rename
      -e inject=/^rename:error=EIO:signal=KILL:when=1
      "${CMAKE_COMMAND}" -E rename "${WORK_DIR}/renamed" "${WORK_DIR}/renamed-again"
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(result STREQUAL "Subprocess killed")
    set(strace_works TRUE)
  else()
    set(strace_reason "strace could not stop a rename (status ${result}: ${log})")
  endif()
else()
  set(strace_reason "strace is missing")
endif()
if(NOT strace_works)
  message("property: configures stopped as CMake saves the cache are not tried here: ${strace_reason}")
endif()

if(REGRESSIONS)
  include("${REGRESSIONS}")
  get_property(cases GLOBAL PROPERTY property_cases)
  if(cases STREQUAL "")
    message(FATAL_ERROR "${REGRESSIONS} holds no case to run")
  endif()
  set_property(GLOBAL PROPERTY property_seed "")
  message("property: ${REGRESSIONS}")
else()
  set(seed "$ENV{TOVRENIK_INFO_TEST_SEED}")
  if(seed STREQUAL "")
    string(RANDOM LENGTH 9 ALPHABET 0123456789 seed)
    string(REGEX REPLACE "^0+(.)" "\\1" seed "${seed}")
  endif()
  set(count "$ENV{TOVRENIK_INFO_TEST_CASES}")
  if(count STREQUAL "")
    set(count 30)
  endif()
  if(NOT seed MATCHES "^[0-9]+$" OR NOT count MATCHES "^[0-9]+$")
    message(FATAL_ERROR "TOVRENIK_INFO_TEST_SEED and TOVRENIK_INFO_TEST_CASES "
      "take whole numbers, not \"${seed}\" and \"${count}\"")
  endif()
  math(EXPR state "${seed} % 2147483648")
  set_property(GLOBAL PROPERTY property_random_state ${state})
  set_property(GLOBAL PROPERTY property_seed "seed ${seed}, ")
  # No case is no check: ctest reports it as skipped, with the reason, so
  # that a leftover setting cannot pass for a run.
  if(count EQUAL 0)
    message("SKIPPED: TOVRENIK_INFO_TEST_CASES=0 asks for no case of the "
      "property test; unset it, or give a number above 0, to run it")
    return()
  endif()
  message("property: seed ${seed}, ${count} cases "
    "(TOVRENIK_INFO_TEST_SEED=${seed} TOVRENIK_INFO_TEST_CASES=${count} repeats them)")
  set(cases "")
  foreach(index RANGE 1 ${count})
    random_case(case)
    list(APPEND cases "${case}")
  endforeach()
endif()

set(index 0)
set(steps 0)
get_property(seed_text GLOBAL PROPERTY property_seed)
foreach(case IN LISTS cases)
  math(EXPR index "${index} + 1")
  set_property(GLOBAL PROPERTY property_seed "${seed_text}case ${index}, ")
  run_case(${index} "${case}")
  string(REGEX MATCHALL "[|](${step_words})" case_steps "${case}")
  list(LENGTH case_steps case_steps)
  math(EXPR steps "${steps} + ${case_steps}")
  file(REMOVE_RECURSE "${WORK_DIR}/${index}")
endforeach()
string(TIMESTAMP ended "%s")
math(EXPR seconds "${ended} - ${started}")
foreach(counted IN ITEMS refusals stops copies untried unprovided)
  get_property(${counted} GLOBAL PROPERTY property_${counted})
  list(LENGTH ${counted} ${counted})
endforeach()
set(untried_text "")
if(untried GREATER 0)
  set(untried_text ", ${untried} to stop as the cache is saved not tried")
endif()
if(unprovided GREATER 0)
  string(APPEND untried_text ", values from a dependency provider left "
    "out, as this CMake has none: ${unprovided}")
endif()
message("property: ${index} cases, ${steps} configures (${refusals} refused; "
  "${stops} stopped by a signal; copies of the folder: ${copies}${untried_text}), "
  "held in ${seconds} s")
