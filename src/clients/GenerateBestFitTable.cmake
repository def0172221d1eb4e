# Turns the best-fit table of code page 20127 (bestfit20127.txt: one mapping a line, code point, ASCII
# byte, the character and its replacement, separated by tabs) into a sorted C++ array.
# Run as: cmake -DINPUT=<table> -DOUTPUT=<header> -P GenerateBestFitTable.cmake
# A line that is neither a comment nor a well-formed mapping stops the build, as does a code point that
# is out of order, repeated or already ASCII: the folding looks the table up by binary search.

if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "GenerateBestFitTable.cmake needs -DINPUT=... and -DOUTPUT=...")
endif()

file(READ "${INPUT}" text)
# Work on "\n"-prefixed lines so that every line, the first included, starts with a line feed.
string(REPLACE "\r" "" text "${text}")
string(REGEX REPLACE "\n#[^\n]*" "" data "\n${text}")

set(row "\nU\\+([0-9A-F][0-9A-F][0-9A-F][0-9A-F])\t0x([0-7][0-9A-F])\t[^\t\n]+\t[^\t\n]+")
string(REGEX REPLACE "${row}" "" rest "${data}")
if(rest MATCHES "[^\n]")
  string(REGEX MATCH "[^\n]+" bad "${rest}")
  message(FATAL_ERROR "${INPUT}: a line is not a mapping: '${bad}'")
endif()

# Only the code point and the byte are taken: the character columns may hold ';' or '[', which
# CMake lists cannot carry.
string(REGEX MATCHALL "\nU\\+[0-9A-F][0-9A-F][0-9A-F][0-9A-F]\t0x[0-7][0-9A-F]" rows "${data}")
set(body "")
set(count 0)
set(previous 127)
foreach(r IN LISTS rows)
  string(REGEX REPLACE "\nU\\+([0-9A-F]+)\t0x([0-9A-F]+)" "\\1" code "${r}")
  string(REGEX REPLACE "\nU\\+([0-9A-F]+)\t0x([0-9A-F]+)" "\\2" byte "${r}")
  math(EXPR value "0x${code}")
  if(NOT value GREATER previous)
    message(FATAL_ERROR "${INPUT}: U+${code} is out of order, repeated or ASCII")
  endif()
  set(previous ${value})
  string(APPEND body "    {0x${code}, 0x${byte}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${INPUT}: no mappings")
endif()

get_filename_component(source_name "${INPUT}" NAME)
file(WRITE "${OUTPUT}"
"// Generated at build time from ${source_name}; edit that file, not this one.
#pragma once

#include <array>

namespace orvana::bestfit {

// A character above ASCII and the ASCII byte it is written as; sorted by code point.
struct Entry {
    char16_t codePoint;
    char16_t ascii;
};

inline constexpr std::array<Entry, ${count}> kTable{{
${body}}};

}  // namespace orvana::bestfit
")
