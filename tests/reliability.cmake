# SPDX-License-Identifier: GPL-3.0-or-later
# Reliability checks: the long random session and the damaged pictures in the real window,
# the working folder left untouched, and the fuzz target's corpus replayed with every check.
rivulon2_add_test(tst_random_session SOURCES tst_random_session.cpp GUI)
rivulon2_add_test(tst_damaged_pictures SOURCES tst_damaged_pictures.cpp GUI)

# The fuzz targets' checks over their committed corpora, with any compiler (libFuzzer not needed).
add_executable(tst_reliability_corpus ${PROJECT_SOURCE_DIR}/fuzz/answer_text.cpp ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
target_link_libraries(tst_reliability_corpus PRIVATE rivulon2_exercises)
add_test(NAME tst_reliability_corpus COMMAND tst_reliability_corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/answer_text)
add_executable(tst_reliability_code_corpus ${PROJECT_SOURCE_DIR}/fuzz/question_code.cpp ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
target_link_libraries(tst_reliability_code_corpus PRIVATE rivulon2_exercises)
add_test(NAME tst_reliability_code_corpus COMMAND tst_reliability_code_corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/question_code)

# The program as a process: its command line, no display or one that does not answer, and a
# window under Xvfb that writes nothing and starts no session bus of its own.
add_test(NAME tst_startup
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tst_startup.sh $<TARGET_FILE:rivulon2> ${RIVULON2_DATA_DIR})
set_tests_properties(tst_startup PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
