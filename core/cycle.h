// The question cycle: choosing the fluid of a question, reading and grading the answers,
// the score and the reveal of the expected values.
#pragma once

#include "core/slots.h"

// The fluid row of a new question: a draw of 0 or 1 for exercises 1, 2, 3 and 5, else water.
int ChooseFluid(int iExercise);

// True for the slot whose value is a time, typed and shown as h:mm (exercise 2, slot 9).
bool IsTimeSlot(int iExercise, int k);
// Reads every open slot into rAnswers: empty is -1, exercise 2's slot 9 is a time "h:mm".
// Throws EConvertError at the first text that is not a number.
void ReadAnswers(int iExercise, const TEditArray& edValues, TRealArray& rAnswers);
// Reads "h:mm" or "hh:mm" into hours + minutes / 100; any other shape leaves `answer` alone.
void ReadTimeAnswer(const QString& text, double& answer);
// True when answer and expected are the same once both are written by FormatValue.
bool SameDisplayedValue(double answer, double expected);
// Colours every wrong visible open slot red; true when all graded slots are right.
bool CompareAnswers(TEditArray& edValues, const TRealArray& rAnswers, const TRealArray& rValues);
// Success rate in percent, rounded half to even.
int SuccessRate(int iCorrect, int iQuestions);
// Writes the four score texts into the value column of the evaluation grid.
void ShowScore(int iQuestions, int iCorrect);
// An expected time (hours + minutes / 100) written as h:mm.
QString FormatTime(double time);
// Red slots turn yellow and show their expected values.
void RevealAnswers(int iExercise, TEditArray& edValues, const TRealArray& rValues);
