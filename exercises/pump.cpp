// Exercise 4: water pumped from a lake into a basin. Variant 0 gives the flow and the efficiency
// and asks the speed and the electrical power; variant 1 gives the speed and asks the flow and
// the useful power.
#include "exercises/exercises.h"

#include "ui/main_window.h"

#include <cmath>

namespace {

// Slot 11 sits one row below slot 10 in the layout; variant 0 keeps it there, under the
// efficiency, and variant 1 lifts it into the row of the hidden efficiency.
constexpr int RowHeight = 40;

QString Statement(int variant)
{
    QString text
        = u"Un bassin est rempli en pompant de l'eau (supposé fluide parfait) à travers une conduite de diamètre d à partir d'un lac. "_s
        + u"On suppose que la vitesse d’aspiration est égale à la vitesse de refoulement. "_s;
    if (variant == 0)
        text
            += u"On veut déterminer la vitesse d'écoulement V₂ et, en négligeant toutes les pertes de charge, la puissance "_s
            + u"électrique de la pompe."_s;
    else
        text
            += u"On veut déterminer le débit volumique Q₂  et, en négligeant toutes les pertes de charge, la puissance utile de la pompe."_s;
    return text;
}

}  // namespace

void ExercisePump(double rho, double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven)
{
    TfRivulon2& form = *fRivulon2;

    const int variant = Draw(2);

    edDetails.Lines.Clear();
    edDetails.Lines.Add(Statement(variant));

    form.SlotControls(4).SetVisible(false);
    for (int k = 7; k <= 9; ++k)
        form.SlotControls(k).SetVisible(true);
    const int offset = variant == 0 ? RowHeight : 0;
    // The efficiency has no unit: its unit label stays hidden in both variants.
    form.laSup4.SetVisible(variant == 0);
    form.edSup4.SetVisible(variant == 0);
    form.SlotControls(11).SetVisible(true);

    form.laSup5.SetTop(form.laSpeed1.Top() + offset);
    form.edSup5.SetTop(form.edSpeed1.Top() + offset);
    form.laUSup5.SetTop(form.laUSpeed1.Top() + offset);

    const double P1 = 100000;
    const double P2 = 100000;
    const double Z1 = double(-(Draw(26) + 50)) / 10;
    const double Z2 = double(Draw(21) + 20);

    double Q = 0, d = 0, V = 0, eta = 0, P = 0;
    if (variant == 0) {
        do {
            Q = (double(Draw(61) + 40) / 10) / 1000;
            d = double(Draw(201) + 150);
            const double diameter = d * 0.001;
            V = (4 * Q) / ((diameter * diameter) * Pi);
        } while (!(0.25 <= V && V <= 0.5));
        eta = double(Draw(11) + 75) / 100;
        P = ((std::fabs(Z1) + Z2) * ((Q * rho) * g)) / eta;
    } else {
        do {
            V = double(Draw(26) + 25) / 100;
            d = double(Draw(201) + 150);
            const double diameter = d * 0.001;
            Q = (diameter * diameter) * Pi * 0.25 * V;
        } while (!(0.004 <= Q && Q <= 0.01));
        P = (std::fabs(Z1) + Z2) * ((Q * rho) * g);
    }

    form.laEntry.SetCaption(u"Diamètre d"_s);
    form.laUEntry.SetCaption(u"mm"_s);
    form.laSup1.SetCaption(u"Niveau Z₁"_s);
    form.laUSup1.SetCaption(u"m"_s);
    form.laSup2.SetCaption(u"Niveau Z₂"_s);
    form.laUSup2.SetCaption(u"m"_s);
    form.laSup3.SetCaption(u"Débit Q₂"_s);
    form.laUSup3.SetCaption(u"L/s"_s);
    form.laSup5.SetCaption(variant == 0 ? u"Puissance Pe"_s : u"Puissance Pu"_s);
    if (variant == 0)
        form.laSup4.SetCaption(u"Rendement η"_s);

    if (variant == 0)
        SetGivenFlags({true, true, true, false, false, false, true, true, true, true, false}, bGiven);
    else
        SetGivenFlags({true, true, true, false, true, false, true, true, false, false, false}, bGiven);

    rValues[1] = P1 / 100000;
    rValues[2] = P2 / 100000;
    rValues[3] = d;
    rValues[5] = V;
    rValues[6] = V;
    rValues[7] = Z1;
    rValues[8] = Z2;
    rValues[9] = Q * 1000;
    if (variant == 0)
        rValues[10] = eta;
    rValues[11] = P * 0.001;
}
