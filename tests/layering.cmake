# SPDX-License-Identifier: GPL-3.0-or-later
# The layers as the build holds them: a header of the controls, of the window or of Qt Widgets is
# not found from the exercises' library, the window is not found from the sheet command, and the
# sheet's link line and program hold no window, no control and no Qt Widgets.

# rivulon2_include_probe(name target source PASS regex)   compiles `source` with the include path
# of `target` (transitively) and passes when the compiler's output matches `regex`.
function(rivulon2_include_probe name target source)
    cmake_parse_arguments(P "" "PASS" "" ${ARGN})
    set(dirs "$<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>")
    get_directory_property(definitions DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND "-D")
    add_test(NAME ${name}
        COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fPIC -fsyntax-only ${definitions} "-I$<JOIN:${dirs},;-I>"
                ${CMAKE_CURRENT_SOURCE_DIR}/layering/${source}
        COMMAND_EXPAND_LISTS)
    # The compiler's own words, whatever the developer's language (gcc-12-locales translates them).
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${P_PASS}" ENVIRONMENT LC_ALL=C)
endfunction()

set(missing "No such file or directory")
rivulon2_include_probe(layering_library_finds_its_own rivulon2_exercises includes_library.cpp PASS "^$")
rivulon2_include_probe(layering_library_refuses_controls rivulon2_exercises includes_controls.cpp
    PASS "platform/controls.h: ${missing}")
rivulon2_include_probe(layering_library_refuses_slot_view rivulon2_exercises includes_slot_view.cpp
    PASS "ui/slot_view.h: ${missing}")
rivulon2_include_probe(layering_library_refuses_widgets rivulon2_exercises includes_widgets.cpp
    PASS "QWidget: ${missing}")
rivulon2_include_probe(layering_sheet_refuses_window rivulon2_sheet includes_window.cpp
    PASS "ui/main_window.h: ${missing}")

add_test(NAME layering_sheet_links_no_window
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:rivulon2-sheet>
            -DLINK_FILE=${PROJECT_BINARY_DIR}/tools/sheet/CMakeFiles/rivulon2-sheet.dir/link.txt
            -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/check_links.cmake)
