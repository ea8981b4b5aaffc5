# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' language: the locale, --lang, the translations the build compiles and the test
# language that marks every translated text.
rivulon2_add_test(tst_languages SOURCES tst_languages.cpp)
target_compile_definitions(tst_languages PRIVATE RIVULON2_DATA_DIR="${RIVULON2_DATA_DIR}"
    RIVULON2_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    RIVULON2_SHEET="$<TARGET_FILE:rivulon2-sheet>" RIVULON2_WINDOW="$<TARGET_FILE:rivulon2>")
add_dependencies(tst_languages rivulon2-sheet rivulon2 rivulon2_translations rivulon2_pseudo_translation)
