// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing questions as the window does, on values.
#include "exercises/series.h"

#include "exercises/table.h"

TQuestionSeries::TQuestionSeries(const TSlotLayout& created, double g, QChar separator, std::uint32_t seed)
    : fRandom(seed), fSeed(seed), fGravity(g), fSeparator(separator), fLayout(created)
{
}

void TQuestionSeries::Choose(int exercise)
{
    ::Exercise(exercise);  // refuses a number outside the table
    fExercise = exercise;
    fIndex = 0;
    ApplyLayout(ExerciseStartLayout(), fLayout);
    ApplyLayout(StartLayout(exercise), fLayout);
}

void TQuestionSeries::Skip(std::uint64_t outputs)
{
    fRandom.Skip(outputs);
}

const TQuestion& TQuestionSeries::Next()
{
    const std::uint64_t position = fRandom.Taken();
    fQuestion = DrawQuestion(fExercise, fRandom, fGravity, fSeparator, fMistakes);
    fQuestion.origin = TQuestionOrigin{fExercise, fGravity, fSeed, position};
    ApplyLayout(fQuestion, fLayout);
    ++fIndex;
    return fQuestion;
}
