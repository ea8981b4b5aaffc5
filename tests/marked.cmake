# SPDX-License-Identifier: GPL-3.0-or-later
# No text escapes translation: the window played through and every format of the sheet, in the
# test language whose texts are all marked.
rivulon2_add_test(tst_marked_texts SOURCES tst_marked_texts.cpp GUI)
target_compile_definitions(tst_marked_texts PRIVATE RIVULON2_DATA_DIR="${RIVULON2_DATA_DIR}"
    RIVULON2_SHEET="$<TARGET_FILE:rivulon2-sheet>" RIVULON2_WINDOW="$<TARGET_FILE:rivulon2>")
add_dependencies(tst_marked_texts rivulon2-sheet rivulon2 rivulon2_translations rivulon2_pseudo_translation)
