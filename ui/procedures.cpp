// SPDX-License-Identifier: GPL-3.0-or-later
// The window's procedures over the slot view.
#include "ui/procedures.h"

#include "exercises/table.h"
#include "ui/main_window.h"
#include "ui/slot_view.h"

void ResetSlots(TEditArray& edValues, TRealArray& rValues, TRealArray& rAnswers, TBoolArray& bGiven, bool clearGrid)
{
    ResetSlots(fRivulon2->View(), edValues, rValues, rAnswers, bGiven, clearGrid);
}

void StartExercise(int iExercise, const QString& text, TMemo& edDetails, TEditArray& edValues, TRealArray& rValues,
    TRealArray& rAnswers, TBoolArray& bGiven, int& iQuestions, int& iCorrect)
{
    TExerciseView view = fRivulon2->View();
    view.details = &edDetails;
    StartExercise(
        view, ExercisePictureName(iExercise), text, edValues, rValues, rAnswers, bGiven, iQuestions, iCorrect);
    // The exercise's own captions, not those another exercise left.
    if (IsExercise(iExercise))
        ChangeSlots(StartLayout(iExercise), view);
}

void ShowScore(int iQuestions, int iCorrect)
{
    ShowScore(fRivulon2->sgEval, iQuestions, iCorrect);
}
