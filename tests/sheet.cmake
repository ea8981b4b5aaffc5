# SPDX-License-Identifier: GPL-3.0-or-later
# The worksheet command's suite: it runs the built rivulon2-sheet, reads its output back and
# drives the real window offscreen to compare.
rivulon2_add_test(tst_sheet SOURCES tst_sheet.cpp GUI LIBRARIES rivulon2_sheet)
target_compile_definitions(tst_sheet PRIVATE RIVULON2_SHEET="$<TARGET_FILE:rivulon2-sheet>")
add_dependencies(tst_sheet rivulon2-sheet)

# The sheet's PDF read back with poppler's tools, also where the sheet's own font is missing and
# a desktop's face takes its place: each font set alone, without DejaVu.
rivulon2_font_set(noto_alone "Noto Sans" "Noto Sans Mono" FOLDERS /usr/share/fonts/truetype/noto)
rivulon2_font_set(liberation_alone "Liberation Sans" "Liberation Mono" FOLDERS /usr/share/fonts/truetype/liberation2)
rivulon2_font_set(cantarell_alone "Cantarell" "Cantarell" FOLDERS /usr/share/fonts/opentype/cantarell)
rivulon2_font_set(urw "Nimbus Sans" "Nimbus Mono PS" FOLDERS /usr/share/fonts/opentype/urw-base35)
rivulon2_add_test(tst_sheet_pdf SOURCES tst_sheet_pdf.cpp)
target_compile_definitions(tst_sheet_pdf PRIVATE
    RIVULON2_SHEET="$<TARGET_FILE:rivulon2-sheet>"
    RIVULON2_FONTS_fixed="${RIVULON2_FONTS_fixed}"
    RIVULON2_FONTS_noto="${RIVULON2_FONTS_noto_alone}"
    RIVULON2_FONTS_liberation="${RIVULON2_FONTS_liberation_alone}"
    RIVULON2_FONTS_cantarell_alone="${RIVULON2_FONTS_cantarell_alone}"
    RIVULON2_FONTS_urw="${RIVULON2_FONTS_urw}")
add_dependencies(tst_sheet_pdf rivulon2-sheet)

# The golden corpus: the sheet's jsonl for fixed seeds, checked against the kept digests once the
# members added since are stripped.
add_executable(golden_strip_fields golden/strip_fields.cpp)
set_target_properties(golden_strip_fields PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
add_test(NAME golden_corpus COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/golden/check_corpus.sh
         $<TARGET_FILE:rivulon2-sheet> $<TARGET_FILE:golden_strip_fields>)
set_tests_properties(golden_corpus PROPERTIES TIMEOUT 300)

# The sheet on a hostile machine: stopped by signals, a full disk (a small tmpfs of its own, in a
# mount namespace) or a file-size limit, outputs linked to each other, no fonts, no display. Where
# the file system has no unnamed temporary files, a library preloaded into the sheet makes them
# fail, as on NFS, CIFS or FUSE; another makes the sheet send itself a signal at a chosen call.
add_library(rivulon2_no_unnamed_tmpfile MODULE no_unnamed_tmpfile.cpp)
target_compile_options(rivulon2_no_unnamed_tmpfile PRIVATE -U_FORTIFY_SOURCE)
target_link_libraries(rivulon2_no_unnamed_tmpfile PRIVATE ${CMAKE_DL_LIBS})
add_library(rivulon2_stop_at_call MODULE stop_at_call.cpp)
target_link_libraries(rivulon2_stop_at_call PRIVATE ${CMAKE_DL_LIBS})
rivulon2_add_test(tst_sheet_hostile SOURCES tst_sheet_hostile.cpp)
target_compile_definitions(tst_sheet_hostile PRIVATE
    RIVULON2_SHEET="$<TARGET_FILE:rivulon2-sheet>"
    RIVULON2_NO_UNNAMED_TMPFILE="$<TARGET_FILE:rivulon2_no_unnamed_tmpfile>"
    RIVULON2_STOP_AT_CALL="$<TARGET_FILE:rivulon2_stop_at_call>")
add_dependencies(tst_sheet_hostile rivulon2-sheet rivulon2_no_unnamed_tmpfile rivulon2_stop_at_call)
