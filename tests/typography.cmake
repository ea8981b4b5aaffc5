# SPDX-License-Identifier: GPL-3.0-or-later
# The typography of both programs' messages and of the sheets, in French and in English.
rivulon2_add_test(tst_typography SOURCES tst_typography.cpp)
target_compile_definitions(tst_typography PRIVATE
    RIVULON2_SHEET="$<TARGET_FILE:rivulon2-sheet>" RIVULON2_WINDOW="$<TARGET_FILE:rivulon2>")
add_dependencies(tst_typography rivulon2-sheet rivulon2 rivulon2_translations)
