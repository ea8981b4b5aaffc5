// Exercise 1: a fluid flowing through a horizontal pipe narrowed by a conical convergent.
// Either the exit speed is asked (pressures and radii given, Bernoulli with continuity), or the
// speed is to be multiplied by a factor and the exit size and the convergent's length are asked.
#include "exercises/exercises.h"

#include "ui/main_window.h"

#include <cmath>

namespace {

void SetSizeCaptions(const QString& entry, const QString& exit, const QString& unit)
{
    fRivulon2->laEntry.SetCaption(entry);
    fRivulon2->laUEntry.SetCaption(unit);
    fRivulon2->laExit.SetCaption(exit);
    fRivulon2->laUExit.SetCaption(unit);
}

}  // namespace

void ExercisePipe(double rho, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven)
{
    TfRivulon2& form = *fRivulon2;

    const int v = Draw(3);
    const bool lengthQuestion = v == 0;

    QString statement = u"Un fluide, supposé parfait et à une pression donnée, est acheminé dans une conduite "
                        u"en position horizontale. "_s;
    if (lengthQuestion)
        statement += u"On veut accélérer le fluide de sorte que sa vitesse soit multipliée par 4. Pour cela, "
                     u"la conduite comporte un convergent "_s
                     u"caractérisé par l’angle α. Calculer la longueur du convergent."_s;
    else
        statement += u"La vitesse du fluide est augmenté par la présence d'un convergent avec des section "
                     u"d'entrée et de sortie de rayon connu. "_s
                     u"Calculez la vitesse du fluide à la sortie de la conduite."_s;

    const TfRivulon2::Slot angle = form.SlotControls(7);
    const TfRivulon2::Slot length = form.SlotControls(8);
    angle.SetVisible(lengthQuestion);
    length.SetVisible(lengthQuestion);
    if (lengthQuestion) {
        angle.caption->SetCaption(u"Angle α"_s);
        angle.unit->SetCaption(u"°"_s);
        length.caption->SetCaption(u"Longueur l"_s);
        length.unit->SetCaption(u"mm"_s);
    }

    edDetails.Lines.Clear();
    edDetails.Lines.Add(statement);

    const double p1 = (double(Draw(101) + 200) / 100) * 100000;
    const double p2 = 100000;
    double v1 = double(Draw(31) + 20) / 10;
    double v2 = 0;
    double r1 = 0, r2 = 0;
    double s1 = 0, s2 = 0;
    double alpha = 0, l = 0;

    if (lengthQuestion) {
        const int k = Draw(4) + 2;
        v2 = k * v1;
        for (int i = 2; i <= 5; ++i)
            edDetails.SetText(
                ReplaceFirst(edDetails.Text(), u"par "_s + QString::number(i), u"par "_s + QString::number(k)));
        const int sizeForm = Draw(3);
        if (sizeForm != 0) {
            SetSizeCaptions(u"Rayon R₁"_s, u"Rayon R₂"_s, u"mm"_s);
            r1 = Draw(11) + 10;
            r2 = r1 / std::sqrt(v2 / v1);
        } else {
            SetSizeCaptions(u"Section S₁"_s, u"Section S₂"_s, u"mm²"_s);
            s1 = (Draw(91) + 30) * 10;
            s2 = s1 / (v2 / v1);
            r1 = std::sqrt(s1 / Pi);
            r2 = std::sqrt(s2 / Pi);
        }
        alpha = Draw(21) + 5;
        // The wall makes the angle alpha with the axis of the truncated cone.
        l = (r1 - r2) / std::tan(alpha * DegToRad);
    } else {
        SetSizeCaptions(u"Rayon R₁"_s, u"Rayon R₂"_s, u"mm"_s);
        // Narrow convergents (less than 2 mm between the radii) are drawn again.
        do {
            r1 = Draw(11) + 10;
            r2 = Draw(6) + 5;
        } while (r1 - r2 < 2);
        const double q = r1 / r2;
        const double r = q * q;  // ratio of the sections
        const double a = (r * r) * 2;
        const double b = r * r - 1;
        v2 = std::sqrt(((p1 - p2) * (a / b)) / rho);
        v1 = v2 / r;
    }

    if (lengthQuestion)
        SetGivenFlags({true, true, true, false, true, false, true, false, false, false, false}, bGiven);
    else
        SetGivenFlags({true, true, true, true, false, false, false, false, false, false, false}, bGiven);

    rValues[1] = p1 / 100000;
    rValues[2] = p2 / 100000;
    if (form.laEntry.Caption().left(5) == u"Rayon") {
        rValues[3] = r1;
        rValues[4] = r2;
    } else {
        rValues[3] = s1;
        rValues[4] = s2;
    }
    rValues[5] = v1;
    rValues[6] = v2;
    if (lengthQuestion) {
        rValues[7] = alpha;
        rValues[8] = l;
    }
}
