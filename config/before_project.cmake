# SPDX-License-Identifier: BSD-3-Clause
# The build information as the configure starts: its entries in the CMake
# cache, before project() or anything else of the tool's can stop the
# configure. CMake saves the cache when it stops one, cutting a value at a
# line feed, so a value is judged before then: the next configure would take
# what CMake kept for a good value.

include_guard(GLOBAL)
include("${CMAKE_CURRENT_LIST_DIR}/build_info.cmake")

# Sets <out> to what to correct when the entry of <variable> in the cache
# is refused as it stood when the configure started; a build that includes
# the tool, with <included> TRUE, may have put it there too. Followed as it
# says, it ends the refusal at the next configure.
function(_tovrenik_info_cache_advice variable included out)
  string(CONCAT advice
    "${variable} comes from the CMake cache of this build folder: give it "
    "anew with -D${variable}=<value> on the command line or in the preset "
    "that gives it. A -C script's set(${variable} ... CACHE ...) replaces "
    "the entry only with FORCE, or with -U${variable} given before the -C.")
  if(included)
    string(APPEND advice " Where the build that includes tovrenik-info "
      "FORCEs it into the cache, which a -D cannot override, correct it "
      "there and give -U${variable} with the next configure, as a set() "
      "without FORCE leaves the entry as it is.")
  endif()
  set(${out} "${advice}" PARENT_SCOPE)
endfunction()

# Sets <out_written> to the text after the = of the last line of <variable>
# in the saved cache, whose text is <saved> and whose bytes are <saved_hex>,
# with a carriage return that ends it, which file(READ) drops from text;
# <out_found> to FALSE where there is none; <out_cut> to TRUE where CMake's
# mark that it cut the value at a line feed follows the line; <out_type> to
# its type; and <out_help> to the line of help above it, without its //.
function(_tovrenik_info_saved_line saved saved_hex variable out_found out_written out_cut out_type out_help)
  set(${out_found} FALSE PARENT_SCOPE)
  string(FIND "${saved}" "\n${variable}:" at REVERSE)
  if(at EQUAL -1)
    return()
  endif()
  string(SUBSTRING "${saved}" 0 ${at} before)
  string(FIND "${before}" "\n" help_at REVERSE)
  math(EXPR help_at "${help_at} + 1")
  string(SUBSTRING "${before}" ${help_at} -1 help)
  string(REGEX REPLACE "^//" "" help "${help}")
  set(${out_help} "${help}" PARENT_SCOPE)
  math(EXPR start "${at} + 1")
  string(SUBSTRING "${saved}" ${start} -1 line)
  string(FIND "${line}" "\n" end)
  set(after "")
  if(NOT end EQUAL -1)
    string(SUBSTRING "${line}" ${end} -1 after)
    string(SUBSTRING "${line}" 0 ${end} line)
  endif()
  string(FIND "${line}" "=" equals)
  string(SUBSTRING "${line}" 0 ${equals} type)
  string(REGEX REPLACE "^[^:]*:" "" type "${type}")
  set(${out_type} "${type}" PARENT_SCOPE)
  math(EXPR equals "${equals} + 1")
  string(SUBSTRING "${line}" ${equals} -1 written)
  # The same line among the bytes, the last as in the text.
  string(HEX "\n${line}" line_hex)
  string(FIND "${saved_hex}" "${line_hex}" hex_at REVERSE)
  math(EXPR odd "${hex_at} % 2")
  if(NOT hex_at EQUAL -1 AND odd EQUAL 0)
    string(LENGTH "${line_hex}" hex_length)
    math(EXPR hex_at "${hex_at} + ${hex_length}")
    string(SUBSTRING "${saved_hex}" ${hex_at} 4 ending)
    if(ending STREQUAL "0d0a")
      string(ASCII 13 carriage_return)
      string(APPEND written "${carriage_return}")
    endif()
  endif()
  string(FIND "${after}" "\n# WARNING: Value of ${variable} contained a newline" cut_at)
  set(cut FALSE)
  if(cut_at EQUAL 0)
    set(cut TRUE)
  endif()
  set(${out_found} TRUE PARENT_SCOPE)
  set(${out_written} "${written}" PARENT_SCOPE)
  set(${out_cut} ${cut} PARENT_SCOPE)
endfunction()

# tovrenik_info_check_before_project(<dir>)
#
# Judges each entry of the build information in the cache: one still holding
# the placeholder of a refusal, one that the saved CMakeCache.txt shows CMake
# changed when it saved it, and one that breaks a rule are refused, and hold
# the placeholder from then on; the build information in <dir> is refused at
# once, and the configure goes on to the end, to report whatever else is
# refused. An accepted entry is kept as a STRING, so that -U removes it
# whatever its type, with the help of the value.
function(tovrenik_info_check_before_project dir)
  set(included TRUE)
  if(CMAKE_SOURCE_DIR STREQUAL CMAKE_CURRENT_SOURCE_DIR)
    set(included FALSE)
  endif()
  tovrenik_info_variables(variables)
  # Where the cache this configure starts with is not the one the header was
  # judged from, what was made from it may not be what the next build makes:
  # it goes now, before anything can stop this configure.
  _tovrenik_info_cache_digest(starts_with)
  _tovrenik_info_header_cache_digest("${dir}/build_info.hpp" judged)
  if(NOT starts_with STREQUAL judged)
    _tovrenik_info_remove_made("${dir}" "${CMAKE_BINARY_DIR}")
  endif()
  # The saved cache: the values CMake's own reader takes from it, and its
  # text and bytes, for the marks CMake leaves there.
  _tovrenik_info_read_saved_cache("${CMAKE_BINARY_DIR}" saved_)
  set(saved "")
  set(saved_hex "")
  if(EXISTS "${CMAKE_BINARY_DIR}/CMakeCache.txt")
    file(READ "${CMAKE_BINARY_DIR}/CMakeCache.txt" saved)
    file(READ "${CMAKE_BINARY_DIR}/CMakeCache.txt" saved_hex HEX)
  endif()
  set(refused "")
  foreach(variable IN LISTS variables)
    if(NOT DEFINED CACHE{${variable}})
      continue()
    endif()
    set(value "$CACHE{${variable}}")
    _tovrenik_info_is_placeholder(${variable} placeholder)
    if(placeholder)
      get_property(help CACHE ${variable} PROPERTY HELPSTRING)
      _tovrenik_info_refusal_mark(mark)
      string(LENGTH "${mark}" mark_length)
      string(SUBSTRING "${help}" ${mark_length} -1 details)
      message(SEND_ERROR
        "${variable} was refused when this build folder was last configured:\n"
        "${variable} ${details}\nThe cache holds a placeholder instead of the value. "
        "Until ${variable} gets a new value or is removed with -U${variable}, "
        "configuring in this build folder stops with this message, and "
        "building or installing there stops, naming ${variable}.")
      list(APPEND refused ${variable})
      continue()
    endif()
    # A value taken as the saved cache holds it: what its line there shows.
    # One given on this command line, or in a preset, is told from it by the
    # help that CMake gives such a value, where the saved entry has another,
    # or by a type other than the saved one; one given with the very help
    # and type saved cannot be told. One that
    # CMake cut, set anew before this judgement, may have been made from what
    # CMake kept by the build that includes the tool, where the command line
    # cannot be told from it.
    set(reason "")
    set(advice "Give it anew, such as -D${variable}=<value>, or remove it with -U${variable}, so that whatever set it sets it again.")
    _tovrenik_info_saved_line("${saved}" "${saved_hex}" ${variable}
      found written cut saved_type saved_help)
    get_property(help CACHE ${variable} PROPERTY HELPSTRING)
    get_property(type CACHE ${variable} PROPERTY TYPE)
    set(command_line_help "No help, variable specified on the command line.")
    set(given FALSE)
    if(help STREQUAL command_line_help AND (NOT saved_help STREQUAL command_line_help
        OR NOT type STREQUAL saved_type))
      set(given TRUE)
    endif()
    if(found AND DEFINED saved_${variable})
      if(value STREQUAL "${saved_${variable}}" AND NOT given)
        _tovrenik_info_find_saved_problem("${written}" "${value}" ${cut} reason)
        if(help STREQUAL command_line_help)
          string(CONCAT advice "If it was given just now, with -D${variable} or in "
            "a preset, CMake's cache cannot tell it from what it kept. The entry "
            "now holds a placeholder, which the next configure tells from any "
            "value given: give ${variable} its value with -D${variable}=<value> "
            "then, or remove it with -U${variable}, so that whatever set it sets "
            "it again.")
        endif()
      elseif(cut AND included AND NOT given)
        set(reason "was cut at a line feed when CMake saved the cache, which it marks there, and set anew before tovrenik-info could judge it: on the command line, or by the build that includes tovrenik-info, which may have made it from what CMake kept")
      endif()
    endif()
    if(NOT reason STREQUAL "")
      _tovrenik_info_find_line_breakers("${value}" breaker shown)
      _tovrenik_info_refuse(${variable} "${shown}" "${reason}" "${advice}" TRUE)
      list(APPEND refused ${variable})
      continue()
    endif()
    _tovrenik_info_find_problem(${variable} "${value}" reason shown)
    if(reason STREQUAL "")
      _tovrenik_info_find_cache_problem("${value}" "${type}" reason)
    endif()
    if(NOT reason STREQUAL "")
      _tovrenik_info_cache_advice(${variable} ${included} advice)
      _tovrenik_info_refuse(${variable} "${shown}" "${reason}" "${advice}" TRUE)
      list(APPEND refused ${variable})
      continue()
    endif()
    if(NOT type MATCHES "^(STRING|UNINITIALIZED)$")
      set_property(CACHE ${variable} PROPERTY TYPE STRING)
    endif()
    tovrenik_info_help(${variable} help)
    set_property(CACHE ${variable} PROPERTY HELPSTRING "${help}")
  endforeach()
  # The header says, for the judgement at the end, whether this judgement
  # refused anything: one refused by a configure before gives way to one
  # that stops any compile until the end writes the values.
  _tovrenik_info_refused_by_header("${dir}/build_info.hpp" refused_before)
  if(refused)
    _tovrenik_info_refuse_build_info("${dir}" "${refused}")
  elseif(refused_before)
    _tovrenik_info_write_header("${dir}" "// SPDX-License-Identifier: BSD-3-Clause\n#error \"tovrenik-info: the build information of this build folder is not judged yet: configure it again.\"\n")
  endif()
endfunction()
