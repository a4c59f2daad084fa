# SPDX-License-Identifier: BSD-3-Clause
# The property that the banner never lies: whatever values are given, through
# whatever source, in whatever sequence of configures on one build folder,
# either each bad value is refused by name and nothing builds or installs
# there, or the tool prints exactly the banner that the values make, and
# installs. Each case configures, builds and installs the tool in a folder of
# its own, like the build under test (see nested_build.cmake), and is judged
# by an oracle written from the README's rules, not from the project's CMake
# code.
#
# Run with cmake -P. OUTER_BUILD, GENERATOR, CONFIG and EMULATOR are as for
# nested_build.cmake; SOURCE_DIR holds the tool's sources, VERSION is the project's version, and
# WORK_DIR is a folder to work in. With REGRESSIONS, a file of cases written
# with tovrenik_info_property_case(), those cases run; without it, random
# ones, from the seed TOVRENIK_INFO_TEST_SEED (a fresh one if unset), as many
# as TOVRENIK_INFO_TEST_CASES says (30 if unset). A case that fails is
# printed in the form REGRESSIONS takes.
#
# A case is a kind, alone (the tool's own project) or included (a larger
# build that includes it), and steps, each with deliveries of values: a
# source, a variable and a value. The steps:
#   STEP    a configure
#   BREAK   a configure that CMake stops at the end of the tool's project(),
#           as fixtures/stop_in_project.cmake makes it
#   FAIL_C  a configure whose last -C script fails (refused/failing_preload.cmake),
#           so that CMake stops before the project's code runs
#   ADVICE  a configure that does what the refusals of the step before
#           advise, as their messages say when it runs: it must end them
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
# The oracle: the README's rules

# Sets <out> to <value> as CMake reads it from a -D on the command line or a
# line of CMakeCache.txt: trailing blanks, tabs and carriage returns dropped,
# unless the value holds nothing else, then one pair of enclosing single
# quotes.
function(as_cmake_reads_a_line value out)
  string(REGEX REPLACE "[ \t\r]+$" "" trimmed "${value}")
  if(NOT trimmed STREQUAL "")
    set(value "${trimmed}")
  endif()
  enclosed_in_quotes("${value}" enclosed)
  if(enclosed)
    string(LENGTH "${value}" length)
    math(EXPR inner "${length} - 2")
    string(SUBSTRING "${value}" 1 ${inner} value)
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
  string(LENGTH "${value}" length)
  if(variable MATCHES "^TOVRENIK_(BACKENDS|FEATURES)$")
    set(spaces " (20|c2 a0|e1 9a 80|e2 80 8[0-9a]|e2 80 af|e2 81 9f|e3 80 80)")
    set(entries 0)
    foreach(entry IN LISTS value)
      math(EXPR entries "${entries} + 1")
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

# The model of one build folder's cache: for each variable, whether it has an
# entry (model_has_<V>), its value, its type, and whether it holds a refused
# value's placeholder, marked as such.

# Sets <out> to the text that stands in the cache for a refused value of
# <variable>.
function(placeholder_of variable out)
  set(${out} "<refused: give ${variable} a new value>" PARENT_SCOPE)
endfunction()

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
endmacro()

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

# Sets <out> to TRUE if CMake, reading back the entry whose line holds
# <written> after its =, gets another value than the one it wrote so: text
# CMake would write, but not for the value it reads back.
function(read_back_differs written out)
  set(differs FALSE)
  if(NOT written MATCHES "[ \t]$")
    as_cmake_reads_a_line("${written}" value)
    as_cmake_writes_a_line("${value}" rewritten)
    if(NOT rewritten STREQUAL written)
      set(differs TRUE)
    endif()
  endif()
  set(${out} ${differs} PARENT_SCOPE)
endfunction()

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

# Sets the entry of <variable> to the value that the variable named <value>
# holds, of <type>, as a -D, a FORCE or a new entry does: a refusal's mark
# goes with the old help. (A macro's arguments are substituted as text, so
# values travel by name.)
macro(model_set_entry variable value type)
  set(model_has_${variable} TRUE)
  set(model_value_${variable} "${${value}}")
  set(model_type_${variable} "${type}")
  set(model_marked_${variable} FALSE)
endmacro()

# Refuses the entry of <variable>: it holds the placeholder, marked as such.
# model_refusals lists the refusal with its kind, model_refusal_kind: entry,
# or late for the judgement at the end.
macro(model_refuse_entry variable)
  list(APPEND model_refused ${variable})
  list(APPEND model_refusals "${variable}|${model_refusal_kind}")
  placeholder_of(${variable} model_value_${variable})
  set(model_marked_${variable} TRUE)
endmacro()

# Judges the entry of <variable>, as the check before project() (<stage>
# check) and the gate do; appends it to model_refused if refused, and keeps
# the placeholder. The check leaves a placeholder to the gate, as project()
# may set a new value.
macro(model_judge_entry variable stage)
  if(model_has_${variable})
    placeholder_of(${variable} model_placeholder)
    if(model_marked_${variable} AND model_value_${variable} STREQUAL model_placeholder)
      if(NOT "${stage}" STREQUAL "check")
        list(APPEND model_refused ${variable})
        list(APPEND model_refusals "${variable}|${model_refusal_kind}")
      endif()
    else()
      breaks_a_rule(${variable} "${model_value_${variable}}" model_bad)
      enclosed_in_quotes("${model_value_${variable}}" model_quoted)
      if(model_quoted)
        set(model_bad TRUE)
      endif()
      if(model_type_${variable} MATCHES "^(PATH|FILEPATH)$")
        set(model_bad TRUE)
      endif()
      if(model_bad)
        model_refuse_entry(${variable})
      endif()
      set(model_type_${variable} STRING)
    endif()
  endif()
endmacro()

# Applies a code delivery that sets <variable> to the value that the
# variable named <value> holds, <how> being "" (a normal variable), CACHE or
# FORCE.
macro(model_code_sets variable value how)
  if("${how}" STREQUAL "")
    set(model_normal_${variable} "${${value}}")
    set(model_has_normal_${variable} TRUE)
  elseif("${how}" STREQUAL "FORCE" OR NOT model_has_${variable})
    model_set_entry(${variable} ${value} STRING)
  endif()
endmacro()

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
        20 20 20 09 0a 0d 01 1b 1f 7f              # blanks and ASCII controls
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
    # A line of CMakeCache.txt cannot hold a line break.
    if(source STREQUAL "EDIT" AND piece MATCHES "^(0a|0d)$")
      set(piece 2d)
    endif()
    list(APPEND pieces "h${piece}")
  endforeach()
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
  random(4 steps)
  foreach(step RANGE 0 ${steps})
    random(100 what)
    set(word STEP)
    if(step GREATER 0 AND what LESS 10 AND kind STREQUAL "alone")
      set(word BREAK)
    elseif(step GREATER 0 AND what LESS 18)
      set(word FAIL_C)
    elseif(step GREATER 0 AND what LESS 30)
      # Worked out when it runs, from the messages of the step before.
      list(APPEND case ADVICE)
      set(earlier "")
      continue()
    endif()
    # Code: kept, changed or dropped; none runs in a step that CMake stops.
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
    set(deliveries "")
    if(word STREQUAL "STEP")
      set(deliveries ${code})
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
      if(step GREATER 0)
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
    if(item MATCHES "^(STEP|BREAK|FAIL_C|ADVICE)$")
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
# advise for each variable in <refused>: -D a new value, -U, correcting the
# code that sets it, or nothing but configuring again. The code of the step
# before, <before>, is kept, but for the values it corrects. The new value,
# "advised", is good for every variable.
function(advised_deliveries log refused before out)
  set(good h61647669736564)
  fold_lines("${log}" folded)
  set(corrected "")
  set(cache "")
  foreach(variable IN LISTS refused)
    set(forced FALSE)
    set(forced_source FALSE)
    foreach(item IN LISTS before)
      if(item MATCHES "_FORCE$")
        set(forced_source TRUE)
      elseif(item STREQUAL variable AND forced_source)
        set(forced TRUE)
      else()
        set(forced_source FALSE)
      endif()
    endforeach()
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
      string(FIND "${advice}" "Configure again" again)
      if(advice MATCHES "after tovrenik-info wrote its build information" AND NOT again EQUAL -1)
        # Taken as it stands by the next configure.
      elseif(advice MATCHES "give the corrected value before tovrenik-info writes")
        list(APPEND corrected ${variable})
        set(give TRUE)
      elseif(advice MATCHES "during this configure, by a toolchain file")
        list(APPEND corrected ${variable})
        set(remove TRUE)
      elseif(advice MATCHES "is set as a normal variable")
        list(APPEND corrected ${variable})
      elseif(advice MATCHES "Give it anew, such as -D${variable}=")
        set(give TRUE)
      elseif(advice MATCHES "comes from the CMake cache of this build folder")
        # A -D, unless code FORCEs the value, which no -D overrides.
        if(forced)
          list(APPEND corrected ${variable})
          set(remove TRUE)
        else()
          set(give TRUE)
        endif()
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
  list(LENGTH before count)
  set(at 0)
  while(at LESS count)
    list(GET before ${at} source)
    math(EXPR variable_at "${at} + 1")
    math(EXPR token_at "${at} + 2")
    list(GET before ${variable_at} variable)
    list(GET before ${token_at} token)
    math(EXPR at "${at} + 3")
    if(source MATCHES "^(TOOLCHAIN|INCLUDE|PROVIDER|PARENT_AFTER|PARENT)(_CACHE|_FORCE|_UNSET)?$")
      if(variable IN_LIST corrected AND NOT source MATCHES "_UNSET$")
        set(token ${good})
      endif()
      list(APPEND code ${source} ${variable} ${token})
    endif()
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
  file(MAKE_DIRECTORY "${tool}")
  file(COPY "${SOURCE_DIR}/CMakeLists.txt" "${SOURCE_DIR}/LICENSE"
    "${SOURCE_DIR}/config" "${SOURCE_DIR}/tool" "${SOURCE_DIR}/doc"
    DESTINATION "${tool}")
  set(source "${tool}")
  if(kind STREQUAL "included")
    set(source "${dir}/parent")
  endif()

  # Set once, after the build's own settings, on the first configure: the
  # case's toolchain file and project include run the build's own first, and
  # its provider comes after the build's; each step writes them anew.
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
  set(generated FALSE)  # a configure has written build files
  # The step before, for one that follows its advice.
  set(step_before_deliveries "")
  set(step_before_log "")
  set(step_before_refused "")
  set(step_before_refusals "")
  list(APPEND items STEP)  # ends the last step
  set(deliveries "")
  set(word "")
  foreach(item IN LISTS items)
    if(NOT item MATCHES "^(STEP|BREAK|FAIL_C|ADVICE)$")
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

# Runs one step of run_case: its <word> with its <deliveries>.
macro(run_step)
  if(word STREQUAL "ADVICE")
    advised_deliveries("${step_before_log}" "${step_before_refused}"
      "${step_before_deliveries}" deliveries)
  endif()
  string(CONCAT toolchain_code
    "if(TOVRENIK_INFO_TEST_TOOLCHAIN)\n"
    "  include(\"\${TOVRENIK_INFO_TEST_TOOLCHAIN}\")\n"
    "endif()\n"
    "list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TOVRENIK_INFO_TEST_TOOLCHAIN)\n")
  set(include_code "if(TOVRENIK_INFO_TEST_PROJECT_INCLUDE)\n  include(\"\${TOVRENIK_INFO_TEST_PROJECT_INCLUDE}\")\nendif()\n")
  set(provider_code "")
  set(parent_code "")
  set(parent_after_code "")
  set(c_code "")
  set(preset_variables "")
  set(edits "")
  # Each argument in a variable of its own, passed quoted: a list would split
  # a value at a semicolon, or join two at a bracket.
  set(argument_count 0)
  foreach(variable IN LISTS variables)
    set(model_has_normal_${variable} FALSE)
    set(model_normal_${variable} "")
  endforeach()

  # What the step delivers, into the files and arguments that carry it.
  set(code_deliveries "")
  set(cache_deliveries "")
  list(LENGTH deliveries count)
  set(at 0)
  while(at LESS count)
    list(GET deliveries ${at} delivery_source)
    math(EXPR at "${at} + 1")
    list(GET deliveries ${at} delivery_variable)
    math(EXPR at "${at} + 1")
    list(GET deliveries ${at} delivery_token)
    math(EXPR at "${at} + 1")
    decode_value("${delivery_token}" delivery_value)
    if(delivery_source MATCHES "^(TOOLCHAIN|INCLUDE|PROVIDER|PARENT_AFTER|PARENT)(_CACHE|_FORCE|_UNSET)?$")
      set(delivery_where ${CMAKE_MATCH_1})
      string(REPLACE "_" "" delivery_how "${CMAKE_MATCH_2}")
      value_code(${delivery_variable} "${delivery_token}" "${delivery_how}" delivery_code)
      string(TOLOWER "${delivery_where}" delivery_where)
      string(APPEND ${delivery_where}_code "${delivery_code}")
      list(APPEND code_deliveries "${delivery_where}|${delivery_variable}|${delivery_how}|${delivery_token}")
      continue()
    endif()
    list(APPEND cache_deliveries "${delivery_source}|${delivery_variable}|${delivery_token}")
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
    elseif(delivery_source STREQUAL "EDIT")
      list(APPEND edits "${delivery_variable}")
      set(edit_${delivery_variable} "${delivery_value}")
    endif()
  endwhile()
  foreach(slot RANGE 1 8)
    if(slot GREATER argument_count)
      set(argument_${slot} --no-warn-unused-cli)
    endif()
  endforeach()

  file(WRITE "${dir}/toolchain.cmake" "${toolchain_code}")
  file(WRITE "${dir}/project_include.cmake" "${include_code}")
  file(WRITE "${dir}/provider.cmake" "${provider_code}")
  if(kind STREQUAL "included")
    file(WRITE "${source}/CMakeLists.txt"
      "cmake_minimum_required(VERSION 3.22...3.25)\n"
      "project(tovrenik_info_property_parent LANGUAGES CXX)\n"
      "${parent_code}"
      "add_subdirectory([==[${tool}]==] tovrenik_info)\n"
      "${parent_after_code}"
      "tovrenik_info_write_build_info(property_other_info\n"
      "  \"\${CMAKE_CURRENT_BINARY_DIR}/other_info\" other \"\" \"\" \"\")\n")
  endif()
  foreach(variable IN LISTS edits)
    file(READ "${binary}/CMakeCache.txt" cache)
    set(line "${variable}:STRING=${edit_${variable}}")
    string(REGEX MATCH "\n${variable}:[A-Z]+=[^\n]*" old "${cache}")
    if(old STREQUAL "")
      string(APPEND cache "${line}\n")
    else()
      string(FIND "${cache}" "${old}" old_at)
      string(LENGTH "${old}" old_length)
      string(SUBSTRING "${cache}" 0 ${old_at} before)
      math(EXPR after_at "${old_at} + ${old_length}")
      string(SUBSTRING "${cache}" ${after_at} -1 after)
      set(cache "${before}\n${line}${after}")
    endif()
    file(WRITE "${binary}/CMakeCache.txt" "${cache}")
  endforeach()

  set(command "${CMAKE_COMMAND}" -S "${source}")
  if(NOT preset_variables STREQUAL "")
    string(SUBSTRING "${preset_variables}" 1 -1 preset_variables)
    json_text("${binary}" json_binary)
    json_text("${GENERATOR}" json_generator)
    file(WRITE "${source}/CMakeUserPresets.json"
      "{\"version\":3,\"configurePresets\":[{\"name\":\"property\","
      "\"generator\":\"${json_generator}\",\"binaryDir\":\"${json_binary}\","
      "\"cacheVariables\":{${preset_variables}}}]}\n")
    list(APPEND command --preset property)
  else()
    list(APPEND command -B "${binary}")
    if(step EQUAL 1)
      list(APPEND command -G "${GENERATOR}")
    endif()
  endif()
  if(step EQUAL 1)
    list(APPEND command -C "${OUTER_BUILD}" -C "${dir}/hooks.cmake")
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
  endif()
  execute_process(COMMAND ${command} "${argument_1}" "${argument_2}" "${argument_3}"
      "${argument_4}" "${argument_5}" "${argument_6}" "${argument_7}" "${argument_8}"
    RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
  file(REMOVE "${source}/CMakeUserPresets.json")
  set(step_before_log "${log}")
  set(step_before_deliveries "${deliveries}")

  # Judged against what CMake and the tool did.
  model_step()
  if(word STREQUAL "ADVICE")
    # No value may be refused again as it was (a value in the cache, or a
    # normal variable), but what a part of the configure that the refusals
    # stopped before refuses, or what a value hid that is corrected now.
    foreach(refusal IN LISTS step_before_refusals)
      if(refusal IN_LIST model_refusals AND NOT refusal MATCHES "[|]late$")
        case_failed("${case}" ${step}
          "following the advice of the step before did not end the refusal ${refusal}" "${log}")
      endif()
    endforeach()
  endif()
  set(step_before_refused "${model_refused}")
  set(step_before_refusals "${model_refusals}")
  if(word MATCHES "^(BREAK|FAIL_C)$")
    expect_named_as_refused("a configure that CMake stops")
    if(result EQUAL 0)
      case_failed("${case}" ${step} "a configure that CMake stops succeeded" "${log}")
    endif()
  elseif(model_refused)
    set_property(GLOBAL APPEND PROPERTY property_refusals ${step})
    expect_named_as_refused("configuring")
    expect_nothing_made_or_installed("configuring")
    # Building configures again as the folder stands, if it ever had build
    # files: the code runs as in this step, on the cache this one left.
    build_like_outer_build("${binary}" result log)
    if(NOT generated)
      if(result EQUAL 0)
        case_failed("${case}" ${step} "building a folder never configured "
          "without a refusal succeeded" "${log}")
      endif()
      expect_nothing_made_or_installed("building")
    else()
      set(cache_deliveries "")
      model_step()
      if(model_refused)
        expect_named_as_refused("building after the refusal")
        expect_nothing_made_or_installed("building after the refusal")
      else()
        expect_banner_built_and_installed("building after the refusal")
      endif()
    endif()
  else()
    if(NOT result EQUAL 0)
      case_failed("${case}" ${step} "configuring failed, expected the banner" "${log}")
    endif()
    set(generated TRUE)
    build_like_outer_build("${binary}" result log)
    expect_banner_built_and_installed("building")
  endif()
endmacro()

# The oracle: what the step <word> with <cache_deliveries> and
# <code_deliveries> leaves in the model's cache, and in model_refused, what
# it refuses (in model_refused_late, what the judgement at the end does), or
# in expected, the banner. First the cache as the command line and an edit
# leave it, then what an including build sets, the check before project(),
# what project() runs, the defaults, the gate, and what the including build
# sets after it; then the cache as saved.
macro(model_step)
  set(model_refused "")
  set(model_refused_late "")
  set(model_refusals "")
  set(model_refusal_kind entry)
  foreach(delivery IN LISTS cache_deliveries)
    string(REPLACE "|" ";" delivery "${delivery}")
    list(GET delivery 0 delivery_source)
    list(GET delivery 1 delivery_variable)
    list(GET delivery 2 delivery_token)
    decode_value("${delivery_token}" delivery_value)
    if(delivery_source STREQUAL "U")
      # CMake's -U leaves entries of type STATIC, which only a configure
      # that stopped before the tool's checks leaves there.
      if(NOT "${model_type_${delivery_variable}}" STREQUAL "STATIC")
        set(model_has_${delivery_variable} FALSE)
        set(model_marked_${delivery_variable} FALSE)
      endif()
    elseif(delivery_source STREQUAL "EDIT")
      # The line's new text, under the entry's old help, if any, and above
      # whatever CMake wrote below the old one.
      if(NOT model_saved_has_${delivery_variable})
        set(model_marked_${delivery_variable} FALSE)
        set(model_saved_cut_${delivery_variable} FALSE)
      endif()
      set(model_saved_has_${delivery_variable} TRUE)
      set(model_saved_written_${delivery_variable} "${delivery_value}")
      as_cmake_reads_a_line("${delivery_value}" delivery_value)
      set(model_has_${delivery_variable} TRUE)
      set(model_value_${delivery_variable} "${delivery_value}")
      set(model_type_${delivery_variable} STRING)
    elseif(delivery_source STREQUAL "C")
      model_set_entry(${delivery_variable} delivery_value STRING)
    elseif(delivery_source STREQUAL "PRESET")
      model_set_entry(${delivery_variable} delivery_value UNINITIALIZED)
    else()
      as_cmake_reads_a_line("${delivery_value}" delivery_value)
      string(REGEX REPLACE "^D_?" "" delivery_type "${delivery_source}")
      model_set_entry(${delivery_variable} delivery_value "${delivery_type}")
    endif()
  endforeach()
  set(model_stages toolchain_before parent check toolchain provider include defaults gate)
  if(word STREQUAL "FAIL_C")
    set(model_stages "")  # the last -C script stops CMake before all of them
  endif()
  foreach(where IN LISTS model_stages)
    if(where STREQUAL "check")
      # A value taken as the saved cache holds it, which CMake would not
      # read back as written, is refused before anything else.
      foreach(variable IN LISTS variables)
        placeholder_of(${variable} model_placeholder)
        if(model_has_${variable} AND model_saved_has_${variable}
            AND NOT (model_marked_${variable} AND model_value_${variable} STREQUAL model_placeholder))
          as_cmake_reads_a_line("${model_saved_written_${variable}}" model_read_back)
          read_back_differs("${model_saved_written_${variable}}" model_differs)
          if(model_value_${variable} STREQUAL model_read_back
              AND (model_saved_cut_${variable} OR model_differs))
            model_refuse_entry(${variable})
          elseif(NOT model_value_${variable} STREQUAL model_read_back
              AND model_saved_cut_${variable} AND kind STREQUAL "included")
            # Set anew, on the command line or by the including build, which
            # may have made it from what CMake kept: it cannot be told.
            model_refuse_entry(${variable})
          endif()
        endif()
        model_judge_entry(${variable} check)
      endforeach()
      if(word STREQUAL "BREAK")
        break()
      endif()
    elseif(where STREQUAL "gate")
      foreach(variable IN LISTS variables)
        model_judge_entry(${variable} gate)
      endforeach()
    elseif(where STREQUAL "defaults")
      foreach(variable IN LISTS variables)
        if(NOT model_has_${variable} AND NOT variable STREQUAL "TOVRENIK_VERSION")
          default_of(${variable} default_value)
          model_set_entry(${variable} default_value STRING)
        endif()
      endforeach()
    else()
      # The toolchain file runs in the including build's project(), before
      # the tool's; in a build of the tool alone, in its project().
      set(code_where "${where}")
      if(where STREQUAL "toolchain_before")
        if(NOT kind STREQUAL "included")
          continue()
        endif()
        set(code_where toolchain)
      elseif(where STREQUAL "toolchain" AND kind STREQUAL "included")
        continue()
      endif()
      foreach(delivery IN LISTS code_deliveries)
        string(REPLACE "|" ";" delivery "${delivery}")
        list(GET delivery 0 delivery_where)
        if(delivery_where STREQUAL code_where)
          list(GET delivery 1 delivery_variable)
          list(GET delivery 2 delivery_how)
          list(GET delivery 3 delivery_token)
          decode_value("${delivery_token}" delivery_value)
          model_code_sets(${delivery_variable} delivery_value "${delivery_how}")
        endif()
      endforeach()
    endif()
  endforeach()
  if(word MATCHES "^(STEP|ADVICE)$")
    foreach(variable IN LISTS variables)
      set(model_effective_${variable} "${model_value_${variable}}")
      set(model_shows_normal_${variable} FALSE)
      if(model_has_normal_${variable})
        if(NOT model_has_${variable}
            OR NOT model_normal_${variable} STREQUAL model_value_${variable})
          set(model_shows_normal_${variable} TRUE)
          set(model_effective_${variable} "${model_normal_${variable}}")
          breaks_a_rule(${variable} "${model_normal_${variable}}" model_bad)
          if(model_bad)
            list(APPEND model_refused ${variable})
            list(APPEND model_refusals "${variable}|normal")
          endif()
        endif()
      elseif(NOT model_has_${variable})
        default_of(${variable} model_effective_${variable})
      endif()
      set(model_gate_has_${variable} ${model_has_${variable}})
      set(model_gate_value_${variable} "${model_value_${variable}}")
    endforeach()
    # What the including build sets in the cache after it included the
    # tool, once the gate has passed, is judged at the end of the configure:
    # refused if the tool does not show what the next configure takes, or,
    # where a normal variable shows instead, if bad.
    if(NOT model_refused)
      set(model_refusal_kind late)
      foreach(delivery IN LISTS code_deliveries)
        string(REPLACE "|" ";" delivery "${delivery}")
        list(GET delivery 0 delivery_where)
        if(delivery_where STREQUAL "parent_after")
          list(GET delivery 1 delivery_variable)
          list(GET delivery 2 delivery_how)
          list(GET delivery 3 delivery_token)
          if(delivery_how STREQUAL "UNSET")
            set(model_has_${delivery_variable} FALSE)
            set(model_marked_${delivery_variable} FALSE)
          else()
            decode_value("${delivery_token}" delivery_value)
            model_set_entry(${delivery_variable} delivery_value STRING)
          endif()
        endif()
      endforeach()
      foreach(variable IN LISTS variables)
        if(NOT model_shows_normal_${variable})
          set(model_next "${model_value_${variable}}")
          if(NOT model_has_${variable})
            default_of(${variable} model_next)
          endif()
          if(NOT model_next STREQUAL model_effective_${variable})
            list(APPEND model_refused_late ${variable})
            if(model_has_${variable})
              model_judge_entry(${variable} later)
            endif()
          endif()
        elseif(model_has_${variable} AND (NOT model_gate_has_${variable}
            OR NOT model_value_${variable} STREQUAL model_gate_value_${variable}))
          set(model_refused_before "${model_refused}")
          model_judge_entry(${variable} later)
          if(NOT model_refused STREQUAL model_refused_before)
            list(APPEND model_refused_late ${variable})
          endif()
        endif()
      endforeach()
      foreach(variable IN LISTS model_refused_late)
        list(APPEND model_refused ${variable})
        list(APPEND model_refusals "${variable}|late")
      endforeach()
      set(model_refusal_kind entry)
    endif()
  endif()
  list(REMOVE_DUPLICATES model_refused)
  list(SORT model_refused)

  banner_of("${model_effective_TOVRENIK_VERSION}" "${model_effective_TOVRENIK_VERSION_SUFFIX}"
    "${model_effective_TOVRENIK_BACKENDS}" "${model_effective_TOVRENIK_FEATURES}" expected)
  model_save_cache()
endmacro()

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

# Stops the case unless, after <what>, the folder holds no tool or man page,
# and installing fails and installs nothing. The search sees the cache in the
# folder, so it would see a tool there.
macro(expect_nothing_made_or_installed what)
  files_under("${binary}" made)
  if(NOT "CMakeCache.txt" IN_LIST made)
    case_failed("${case}" ${step} "after ${what}, the search of the folder "
      "did not see its CMakeCache.txt: [${made}]" "")
  endif()
  list(FILTER made INCLUDE REGEX "(^|/)tovrenik-info(\\.1)?$")
  if(made)
    case_failed("${case}" ${step} "after ${what}, the folder holds [${made}]" "")
  endif()
  install_staged("${binary}" "${dir}/staged" result log installed)
  if(result EQUAL 0 OR installed)
    case_failed("${case}" ${step} "after ${what}, installing ended with "
      "status ${result} and installed [${installed}]" "${log}")
  endif()
endmacro()

# Stops the case unless <what>, which set result and log, built the tool, and
# it and the tool installed print <expected> with status 0.
macro(expect_banner_built_and_installed what)
  if(NOT result EQUAL 0)
    case_failed("${case}" ${step} "${what} failed" "${log}")
  endif()
  install_staged("${binary}" "${dir}/staged" result log installed)
  if(NOT result EQUAL 0)
    case_failed("${case}" ${step} "installing after ${what} failed" "${log}")
  endif()
  files_named("${binary}" "tovrenik-info" built)
  list(FILTER installed INCLUDE REGEX "/bin/tovrenik-info$")
  list(LENGTH built built_count)
  list(LENGTH installed installed_count)
  if(NOT built_count EQUAL 1 OR NOT installed_count EQUAL 1)
    case_failed("${case}" ${step} "expected one tool built and one installed, "
      "found [${built}] and [${installed}]" "")
  endif()
  foreach(program IN ITEMS "${binary}/${built}" "${dir}/staged/${installed}")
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
if(REGRESSIONS)
  include("${REGRESSIONS}")
  get_property(cases GLOBAL PROPERTY property_cases)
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
  string(REGEX MATCHALL "\\|(STEP|BREAK|FAIL_C|ADVICE)" case_steps "${case}")
  list(LENGTH case_steps case_steps)
  math(EXPR steps "${steps} + ${case_steps}")
  file(REMOVE_RECURSE "${WORK_DIR}/${index}")
endforeach()
string(TIMESTAMP ended "%s")
math(EXPR seconds "${ended} - ${started}")
get_property(refusals GLOBAL PROPERTY property_refusals)
list(LENGTH refusals refusals)
message("property: ${index} cases, ${steps} configures (${refusals} refused), "
  "held in ${seconds} s")
