# Writes the rows of the HTML named character reference table as C++ from the list in
# HtmlEntities.txt, at build time:
#   cmake -DINPUT=<HtmlEntities.txt> -DOUTPUT=<HtmlEntityTable.inc> -P GenerateHtmlEntityTable.cmake
# Each row is {"name", u"text"}, in the list's order; the lookup searches the rows by halves, so
# a list out of order or with a name twice stops the build here, naming the two names.
cmake_minimum_required(VERSION 3.24)

if(NOT INPUT OR NOT OUTPUT)
  message(FATAL_ERROR "Set INPUT to the list of references and OUTPUT to the table to write")
endif()

# Only the reference lines: a comment may hold any character, the semicolon and brackets
# CMake's lists stumble on included.
file(STRINGS "${INPUT}" lines REGEX "^[^#]")
get_filename_component(input_name "${INPUT}" NAME)

# A code point is U+ and four to six hexadecimal digits (CMake's expressions count no repeats).
set(digit "[0-9A-Fa-f]")
set(code_point "U\\+${digit}${digit}${digit}${digit}${digit}?${digit}?")

set(rows "")
set(previous "")
set(count 0)
foreach(line IN LISTS lines)
  math(EXPR count "${count} + 1")
  if(NOT line MATCHES "^([A-Za-z][A-Za-z0-9]*)\t(${code_point}( ${code_point})*)$")
    message(FATAL_ERROR "${INPUT}: reference ${count} (\"${line}\") is not a name, a tab and U+ code points")
  endif()
  set(name "${CMAKE_MATCH_1}")
  string(REPLACE " " ";" codes "${CMAKE_MATCH_2}")
  if(NOT previous STREQUAL "" AND NOT previous STRLESS name)
    message(FATAL_ERROR "${INPUT}: \"${name}\" comes after \"${previous}\"; the names must be sorted in byte order, each once")
  endif()
  set(previous "${name}")

  set(text "")
  foreach(code IN LISTS codes)
    string(SUBSTRING "${code}" 2 -1 hex)
    string(TOUPPER "${hex}" hex)
    math(EXPR value "0x${hex}")
    if(value GREATER 0x10FFFF OR (value GREATER_EQUAL 0xD800 AND value LESS_EQUAL 0xDFFF) OR value EQUAL 0)
      message(FATAL_ERROR "${INPUT}: \"${name}\" names ${code}, which is not a character")
    endif()
    # Printable ASCII stands as itself, so the table reads like the text it holds; everything
    # else is a universal character name.
    if(value EQUAL 0x22 OR value EQUAL 0x5C)
      string(ASCII ${value} character)
      string(APPEND text "\\${character}")
    elseif(value GREATER_EQUAL 0x20 AND value LESS 0x7F)
      string(ASCII ${value} character)
      string(APPEND text "${character}")
    elseif(value EQUAL 0x0A)
      string(APPEND text "\\n")
    elseif(value EQUAL 0x09)
      string(APPEND text "\\t")
    else()
      string(REGEX REPLACE "^0+" "" hex "${hex}")
      string(LENGTH "${hex}" digits)
      if(value GREATER 0xFFFF)
        set(prefix "\\U")
        set(width 8)
      else()
        set(prefix "\\u")
        set(width 4)
      endif()
      math(EXPR padding "${width} - ${digits}")
      string(REPEAT "0" ${padding} zeros)
      string(APPEND text "${prefix}${zeros}${hex}")
    endif()
  endforeach()
  string(APPEND rows "    {\"${name}\", u\"${text}\"},\n")
endforeach()

if(count EQUAL 0)
  message(FATAL_ERROR "${INPUT} holds no references")
endif()
file(WRITE "${OUTPUT}" "// Generated from ${input_name} by GenerateHtmlEntityTable.cmake; edit the list, not this file.\n${rows}")
