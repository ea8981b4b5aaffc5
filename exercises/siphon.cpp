// Exercise 3: a siphon drains a large open tank. Variant 0 asks the outlet speed, the flow and
// the pressure at the top B of the siphon; variant 1 gives a whole flow in L/s and asks the
// depth of the outlet and the greatest height that B may have.
#include "exercises/exercises.h"

#include "ui/main_window.h"

#include <cmath>

void ExerciseSiphon(double rho, double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven)
{
    TfRivulon2& form = *fRivulon2;

    const int v = Draw(2);

    QString statement
        = u"Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le niveau du fluide dans le réservoir "_s
        + u"variant très lentement) et contenant un fluide, supposé parfait. Le réservoir et le siphon sont supposés ouverts à l’atmosphère. "_s;
    if (v == 0)
        statement
            += u"On veut déterminer la vitesse d'écoulement V₂ et le débit volumique Q₂ en sortie du siphon. Quelle est "_s
            + u"la pression P₃ au point B?"_s;
    else
        statement
            += u"Connaissant le débit volumique Q₂ en sortie, on veut déterminer à quelle hauteur H de la surface du fluide se trouve "_s
            + u"la sortie du siphon. Quelle est la valeur maximale que peut prendre la hauteur h?"_s;
    edDetails.Lines.Clear();
    edDetails.Lines.Add(statement);

    // Variant 1 gives the flow, so the speeds are neither asked nor shown.
    fRivulon2->SlotControls(5).SetVisible(v == 0);
    fRivulon2->SlotControls(6).SetVisible(v == 0);
    for (int k = 7; k <= 9; ++k)
        fRivulon2->SlotControls(k).SetVisible(true);

    const double P1 = 100000;
    const double P2 = 100000;

    double D, d, H, h, V1, V2, Q, P3, hMax;
    for (;;) {
        D = Draw(5) + 2;
        d = Draw(11) + 10;
        const double r = (0.001 * d) * 0.5;
        H = (Draw(7) + 4) * 0.5;
        h = (Draw(31) + 20) / 100.0;

        V1 = 0;
        V2 = std::sqrt((2 * g) * H);
        Q = (r * r) * (V2 * Pi);
        if (v == 1) {
            // A whole number of litres per second is given; the depth follows from it.
            Q = RoundHalfEven(Q * 1000) / 1000;
            V2 = Q / ((r * r) * Pi);
            H = (V2 * V2) / (2 * g);
        }

        // Between the free surface and B: the speed head at B equals H.
        P3 = 100000 - (H + h) * (g * rho);
        hMax = 100000 / (g * rho) - H;

        // B must stay below the height where its pressure would vanish, and the flow must reach 1 L/s.
        if (h < hMax && Q >= 0.001)
            break;
    }

    fRivulon2->SlotControls(3).SetCaptions(u"Diamètre D"_s, u"m"_s);
    fRivulon2->SlotControls(4).SetCaptions(u"Diamètre d"_s, u"mm"_s);
    fRivulon2->SlotControls(7).SetCaptions(u"Hauteur H"_s, u"m"_s);
    form.laUSup2.SetCaption(u"m"_s);
    fRivulon2->SlotControls(9).SetCaptions(u"Débit Q₂"_s, u"L/s"_s);
    if (v == 0) {
        form.laPressure1.SetCaption(u"Pression P₂"_s);
        form.laPressure2.SetCaption(u"Pression P₃"_s);
        form.laSup2.SetCaption(u"Hauteur h"_s);
    } else {
        form.laPressure1.SetCaption(u"Pression P₁"_s);
        form.laPressure2.SetCaption(u"Pression P₂"_s);
        form.laSup2.SetCaption(u"h maximal"_s);
    }

    if (v == 0)
        SetGivenFlags({false, false, true, true, false, false, true, true, false, false, false}, bGiven);
    else
        SetGivenFlags({false, false, true, true, false, false, false, false, true, false, false}, bGiven);

    if (v == 0) {
        rValues[1] = P2 / 100000;
        rValues[2] = P3 / 100000;
    } else {
        rValues[1] = P1 / 100000;
        rValues[2] = P2 / 100000;
    }
    rValues[3] = D;
    rValues[4] = d;
    rValues[5] = V1;
    rValues[6] = V2;
    rValues[7] = H;
    rValues[8] = v == 0 ? h : hMax;
    rValues[9] = 1000 * Q;
}
