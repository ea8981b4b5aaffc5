// Which generator each exercise runs, with which inputs.
#include "exercises/exercises.h"

void RunGenerator(int iExercise, double density, double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven)
{
    switch (iExercise) {
    case 1: ExercisePipe(density, edDetails, rValues, bGiven); break;
    case 2: ExerciseOrifice(g, edDetails, rValues, bGiven); break;
    case 3: ExerciseSiphon(density, g, edDetails, rValues, bGiven); break;
    case 4: ExercisePump(density, g, edDetails, rValues, bGiven); break;
    case 5: ExercisePitot(density, g, edDetails, rValues, bGiven); break;
    case 6: ExerciseVenturi(g, edDetails, rValues, bGiven); break;
    case 7: ExerciseVenturiVertical(density, g, edDetails, rValues, bGiven); break;
    default: break;
    }
}
