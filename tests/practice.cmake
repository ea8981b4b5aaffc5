# SPDX-License-Identifier: GPL-3.0-or-later
# The practice page in a real headless Chromium: its grading played against the window's over a
# table of typed texts, its controls through the keyboard and the accessibility tree, no request
# leaving the device, the contrast of its themes and its progress kept in the browser.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The page's data against the jsonl of the same options, and the file self-contained.
rivulon2_add_test(tst_practice SOURCES tst_practice.cpp LIBRARIES rivulon2_sheet)
add_dependencies(tst_practice rivulon2-sheet)

# Prints the window's verdicts on the table of typed texts of a sheet's questions.
add_executable(window_verdicts practice/window_verdicts.cpp)
target_link_libraries(window_verdicts PRIVATE rivulon2_test_support rivulon2_sheet)
target_compile_definitions(window_verdicts PRIVATE RIVULON2_TRANSLATIONS="${RIVULON2_DATA_DIR}/translations")
add_dependencies(window_verdicts rivulon2_translations)

add_test(NAME practice_page
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/practice/check_practice.py
            --sheet $<TARGET_FILE:rivulon2-sheet> --verdicts $<TARGET_FILE:window_verdicts>)
set_tests_properties(practice_page PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 ENVIRONMENT "LC_ALL=C.UTF-8")
