// The seven question generators, one per exercise, and the dispatch from an exercise number.
// Each writes the statement into the memo, lays out the slots it uses, draws its data,
// marks the given slots and writes the expected values.
#pragma once

#include "core/slots.h"

void ExercisePipe(double rho, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven);
void ExerciseOrifice(double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven);
void ExerciseSiphon(double rho, double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven);
void ExercisePump(double rho, double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven);
void ExercisePitot(double rho, double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven);
void ExerciseVenturi(double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven);
void ExerciseVenturiVertical(double rho, double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven);

// An emptying time in seconds coded as whole hours plus minutes / 100, the minutes rounded to
// whole minutes and carried into the hour when they reach 60.
double EmptyingTimeCode(double seconds);

// Calls the generator of exercise `iExercise` (none for a number outside 1 to 7).
void RunGenerator(int iExercise, double density, double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven);
