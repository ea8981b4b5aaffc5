// Worked solutions: how each asked value of the question on screen is reached, in French, with
// the question's own numbers.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TfRivulon2;

// One line of a worked solution: the relation in symbols, the numbers put in and the result with
// its unit, as in "Torricelli : V₂ = √(2·g·H) = √(2 × 9,81 × 4) = 8,859 m/s". The result is the
// text after the line's last " = ", up to the unit.
struct TSolutionStep {
    QString Text;
    // The asked slots whose expected value this line's result gives, written as the grading
    // writes it (FormatValue; exercise 2's time as h:mm). Empty for an intermediate quantity.
    QList<int> Slots;
};

// The worked solution of the question that `form` shows, read right after "Question" drew it:
// the exercise and its variant from the window's layout and statement, the given values from
// rValues, the fluid from edFluidName, and g as passed (the rGravity the question was drawn
// with). One step per relation, in the order a learner works; every asked slot that is shown
// is the result of exactly one step. Empty when no exercise is current.
QList<TSolutionStep> WorkedSteps(const TfRivulon2& form, double g);

// The lines of WorkedSteps, for a sheet or a quiz feedback.
QStringList WorkedSolution(const TfRivulon2& form, double g);
