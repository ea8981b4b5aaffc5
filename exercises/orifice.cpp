// Exercise 2: an open cylindrical tank drains through a small orifice at its base. Three kinds
// of question: steady level (Torricelli), steady level with a given whole-litre flow, and
// Bernoulli with the speed of the free surface kept.
#include "exercises/exercises.h"

#include "platform/runtime.h"
#include "ui/main_window.h"

#include <cmath>

namespace {

// Longest emptying time a question may ask, in seconds (5 h).
constexpr double LongestTime = 18000;
// Smallest flow a question may have, in m³/s (1 L/s).
constexpr double SmallestFlow = 0.001;

}  // namespace

// Seconds as whole hours plus minutes / 100, the minutes rounded to whole minutes. Minutes that
// round up to 60 carry into the hour: 1 h 59.7 min is 2.00, never 1.60, which no learner could
// type as the time the reveal would show ("1:60").
double EmptyingTimeCode(double seconds)
{
    const double t = seconds / 3600;
    const double i = std::trunc(t);
    const double m = ((t - i) * 60) / 100;
    double hundredths = RoundHalfEven((i + m) * 100);
    if (hundredths - i * 100 >= 60)
        hundredths = (i + 1) * 100;
    return hundredths / 100;
}

void ExerciseOrifice(double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven)
{
    const int v = Draw(3);

    QString statement = u"Un réservoir cylindrique, ouvert à l'air libre, contient un fluide, supposé parfait, "
                        u"qui s'écoule par un petit orifice, situé à sa base. "_s;
    if (v == 0 || v == 1)
        statement += u"Comme D est beaucoup plus grand que d, on peut considérer que le niveau dans le "
                     u"réservoir ne varie que très lentement. "_s;
    if (v == 1)
        statement += u"Connaissant le débit volumique Q₂ en sortie, on veut déterminer à quelle hauteur de "
                     u"la surface du fluide se trouve l'orifice."_s;
    if (v == 0 || v == 2)
        statement += u"On veut déterminer la vitesse d'écoulement V₂ et le débit volumique Q₂ en sortie de "
                     u"l'orifice, ainsi que "_s
                     u"(supposant ce débit constant) le temps de vidage du réservoir."_s;
    edDetails.Lines.Clear();
    edDetails.Lines.Add(statement);

    fRivulon2->SlotControls(7).SetVisible(true);
    fRivulon2->SlotControls(8).SetVisible(true);
    if (v == 1) {
        // The time is not asked; its captions stay as they were.
        fRivulon2->SlotControls(9).SetVisible(false);
    } else {
        fRivulon2->SlotControls(9).SetVisible(true);
        fRivulon2->SlotControls(9).SetCaptions(u"Temps t"_s, u"hh:mm"_s);
    }

    const double P1 = 100000;
    const double P2 = 100000;

    double D, d, R, r, H, V1, V2, Q, T;
    do {
        D = Draw(5) + 2;
        d = Draw(11) + 10;
        R = D * 0.5;
        r = (0.001 * d) * 0.5;
        H = (Draw(7) + 2) * 0.5;
        if (v == 2) {
            const double q = r / R;
            const double q2 = q * q;
            V2 = std::sqrt(((2 * g) * H) / (1 - q2 * q2));
            V1 = (q * q) * V2;
            Q = (r * r) * (V2 * Pi);
        } else {
            V1 = 0;
            V2 = std::sqrt((2 * g) * H);
            Q = (r * r) * (V2 * Pi);
            if (v == 1) {
                Q = RoundHalfEven(Q * 1000) / 1000;
                V2 = Q / ((r * r) * Pi);
                H = (V2 * V2) / (2 * g);
            }
        }
        if (Q < SmallestFlow)
            T = 0;
        else
            T = (((R * R) * Pi) * H) / Q;
    } while (!(T <= LongestTime && Q >= SmallestFlow));

    fRivulon2->SlotControls(3).SetCaptions(u"Diamètre D"_s, u"m"_s);
    fRivulon2->SlotControls(4).SetCaptions(u"Diamètre d"_s, u"mm"_s);
    fRivulon2->SlotControls(7).SetCaptions(u"Hauteur H"_s, u"m"_s);
    fRivulon2->SlotControls(8).SetCaptions(u"Débit Q₂"_s, u"L/s"_s);

    if (v == 1)
        SetGivenFlags({false, false, true, true, false, false, false, true, false, false, false}, bGiven);
    else
        SetGivenFlags({false, false, true, true, false, false, true, false, false, false, false}, bGiven);

    rValues[1] = P1 / 100000;
    rValues[2] = P2 / 100000;
    rValues[3] = D;
    rValues[4] = d;
    rValues[5] = V1;
    rValues[6] = V2;
    rValues[7] = H;
    rValues[8] = 1000 * Q;
    // Written for every kind of question, though the steady-flow one neither shows nor grades it.
    rValues[9] = EmptyingTimeCode(T);
}
