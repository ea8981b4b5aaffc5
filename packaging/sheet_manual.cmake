# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a manual page of rivulon2-sheet from its template and the program's own --help in the
# page's language: the page's OPTIONS section is the help's list of options, so that the two say
# the same, whatever the language of the build's own locale. The other placeholders of the
# template are left for the installation to fill in.
#   cmake -DSHEET=program -DLANGUAGE=fr|en -DTEMPLATE=page.in -DOUTPUT=page.in -P sheet_manual.cmake
if(NOT LANGUAGE MATCHES "^(fr|en)$")
    message(FATAL_ERROR "LANGUAGE must be fr or en, not '${LANGUAGE}'")
endif()
execute_process(COMMAND "${SHEET}" --lang ${LANGUAGE} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SHEET} --lang ${LANGUAGE} --help failed (${status})")
endif()

# The help's ";" would split CMake's lists: held as another character while the lines are read.
string(ASCII 1 semicolon)
string(REPLACE ";" "${semicolon}" help "${help}")
string(REPLACE "\n" ";" lines "${help}")

# Text as groff reads it: option names in bold, "-" as a minus, the non-breaking spaces kept.
function(groff_text text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "(^|[ (])(--?[a-z][-a-z+]*)" "\\1\\\\fB\\2\\\\fR" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REPLACE " " "\\~" text "${text}")   # U+00A0, no-break space
    string(REPLACE " " "\\~" text "${text}")   # U+202F, narrow no-break space
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(section "")
set(paragraph "")
set(in_options FALSE)
foreach(line IN LISTS lines)
    string(REPLACE "${semicolon}" ";" line "${line}")
    if(line MATCHES "^  (-[-a-z]+(, -[-a-z]+)?)( ([A-Z]+))? *(.*)$")
        # An option: "  -o, --output FICHIER   Le fichier…" (FILE in English)
        if(NOT paragraph STREQUAL "")
            groff_text("${paragraph}" paragraph)
            string(APPEND section "${paragraph}\n")
        endif()
        set(in_options TRUE)
        set(names "${CMAKE_MATCH_1}")
        set(value "${CMAKE_MATCH_4}")
        set(paragraph "${CMAKE_MATCH_5}")
        string(REPLACE "-" "\\-" names "${names}")
        string(REGEX REPLACE "(\\\\-[-a-z\\\\]+)" "\\\\fB\\1\\\\fR" names "${names}")
        if(NOT value STREQUAL "")
            string(APPEND names " \\fI${value}\\fR")
        endif()
        string(APPEND section ".TP\n${names}\n")
    elseif(in_options AND line MATCHES "^   +(.*)$")
        string(APPEND paragraph " ${CMAKE_MATCH_1}")
        string(STRIP "${paragraph}" paragraph)
    elseif(in_options)
        break()  # the blank line after the options
    endif()
endforeach()
if(NOT paragraph STREQUAL "")
    groff_text("${paragraph}" paragraph)
    string(APPEND section "${paragraph}\n")
endif()
if(section STREQUAL "")
    message(FATAL_ERROR "no option found in the output of ${SHEET} --help")
endif()

file(READ "${TEMPLATE}" page)
string(REPLACE "@RIVULON2_SHEET_OPTIONS@\n" "${section}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
