// Placeholder until the generator is written: it asks nothing.
#include "exercises/exercises.h"

#include "ui/main_window.h"

void ExercisePitot([[maybe_unused]] double rho, [[maybe_unused]] double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven)
{
    (void)edDetails;
    (void)rValues;
    (void)bGiven;
}
