// The catalogue of exercises (menu captions, introductory texts, pictures), the table of
// fluids, and the start of an exercise.
#pragma once

#include "core/slots.h"

inline constexpr int ExerciseCount = 7;

struct TFluid {
    QString Name;
    double Density;  // kg/m³
};

extern const std::array<TFluid, 3> aFluids;

// The menu caption of exercise n (1 to 7).
QString ExerciseCaption(int n);
// The text shown when exercise n is chosen, before its first question.
QString IntroText(int n);
// "fluides" n ".jpg", looked up in the working folder.
QString ExercisePictureName(int n);

// Shows the exercise's text and picture, resets the slots, the default slot layout and the score.
void StartExercise(int iExercise, const QString& text, TMemo& edDetails, TEditArray& edValues, TRealArray& rValues,
    TRealArray& rAnswers, TBoolArray& bGiven, int& iQuestions, int& iCorrect);
