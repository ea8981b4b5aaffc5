// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnosis of a graded question: the state of each asked slot in words (right, wrong, wrong
// but following from wrong earlier answers, right at a later try, revealed), what was typed in
// it and what a wrong answer reads as; the later tries of the wrong slots; and the explanation of
// the question that the window's panel shows from it.
#pragma once

#include "exercises/question.h"
#include "ui/slot_view.h"

#include <QStringList>

struct TSlotDiagnosis {
    bool asked = false;       // shown and open, so graded
    bool wrong = false;       // wrong at its last grading
    bool wrongFirst = false;  // wrong at the first grading, which the score counts
    bool carried = false;     // wrong, but follows from wrong earlier answers
    bool revealed = false;    // its expected value written in ("Résultat")
    QString typed;            // the field's text when it was last graded
    QString firstTyped;       // and at the first grading
    QString message;          // what a wrong answer reads as; empty when not recognised
};
using TDiagnosis = std::array<TSlotDiagnosis, SlotCount + 1>;  // slots 1 to 11

// Judges each slot as CompareAnswers does (an asked row whose answer does not read as its value)
// and reads what each wrong slot's text reads as.
TDiagnosis DiagnoseAnswers(
    const TQuestion& question, const TPresentedRows& rows, const TEditArray& edValues, const TRealArray& rAnswers);
// A later try: the slots still wrong are judged again from the answers as read now; those now
// right stay right. Returns how many became right.
int DiagnoseAgain(TDiagnosis& diagnosis, const TQuestion& question, const TPresentedRows& rows,
    const TEditArray& edValues, const TRealArray& rAnswers);

// What a graded slot's field tells when the pointer rests on it: its state in words, what a
// wrong answer reads as, and once revealed what was typed; empty for a slot not graded.
QString DiagnosisText(const TSlotDiagnosis& slot);
// The state of a graded slot in words, for assistive technology ("faux", "juste"...), then what a
// wrong answer reads as; empty for a slot not graded.
QString DiagnosisDescription(const TSlotDiagnosis& slot);

// The explanation of the question on the window, as lines of text.
struct TExplanation {
    QString code;  // the line of the question's code ("Code : —" for a question without one)
    bool graded = false;
    struct Answer {
        QString caption, typed, unit;
        QString state;    // in words: "juste", "faux"...
        QString message;  // what a wrong answer reads as; empty: right, or not recognised
        bool wrong = false;
        QString expected;  // once revealed, the expected value
    };
    QList<Answer> answers;  // the asked slots, in slot order
    int tries = 0;          // the later tries
    QString lastTry;        // how the last one went
    bool canRetry = false;  // wrong answers left to try again
    bool solutionShown = false;
    QStringList solution;  // the worked solution, once shown
};
// The explanation of a question from what the window holds of it: its rows, whether it is graded,
// the diagnosis, the later tries and whether the solution is shown.
struct TExplanationInputs {
    const TQuestion& question;
    const TPresentedRows& rows;
    bool graded = false;
    const TDiagnosis& diagnosis;
    int tries = 0;
    QString lastTry;
    bool solutionShown = false;
};
TExplanation ExplanationOf(const TExplanationInputs& in);

// The explanation's texts.
// The explanation's texts in the program's language; `code` is "Code : %1", the code to fill in.
struct TExplanationTexts {
    QString title, code, noCode, notGraded, allRight, answersHeading, noAnswer, notRecognised, solutionHeading;
    QString solutionHidden, retryHint, retry, showSolution;
};
const TExplanationTexts& ExplanationTexts();
// How a later try went: `corrected` fields of `tried` now right.
QString TryText(int tries, int corrected, int stillWrong);
