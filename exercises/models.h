// SPDX-License-Identifier: GPL-3.0-or-later
// The models of the exercises: each draws one question from its draw source, in the order its
// draws have always been made, and computes its expected values and worked solution.
#pragma once

#include "exercises/display.h"
#include "exercises/mistakes.h"
#include "exercises/question.h"
#include "exercises/steps.h"
#include "exercises/window_texts.h"

TQuestion PipeQuestion(const TDrawInputs& inputs);
TQuestion OrificeQuestion(const TDrawInputs& inputs);
TQuestion SiphonQuestion(const TDrawInputs& inputs);
TQuestion PumpQuestion(const TDrawInputs& inputs);
TQuestion PitotQuestion(const TDrawInputs& inputs);
TQuestion VenturiQuestion(const TDrawInputs& inputs);
TQuestion VenturiVerticalQuestion(const TDrawInputs& inputs);

// The close of every model, once its slots are said: the statement and the worked solution go
// into the question and, where they are wanted, `listMistakes(TMistakeList&)` lists the typical
// mistakes, kept apart from those that read as the right values.
template <class ListMistakes>
TQuestion CloseQuestion(
    TQuestion& q, const TDrawInputs& in, QString statement, TSteps& steps, ListMistakes&& listMistakes)
{
    q.timeSlot = in.timeSlot;
    q.statement = std::move(statement);
    q.steps = steps.Take();
    if (in.mistakes) {
        TMistakeList mistakes(q, q.timeSlot);
        listMistakes(mistakes);
        mistakes.MoveInto(q);
    }
    return std::move(q);
}
