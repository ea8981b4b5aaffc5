// Exercise 6: the horizontal Venturi tube. From the level difference h between the tubes in the
// main pipe A and the throat B, the learner finds the speeds in A and B and the volume flow;
// in one variant the throat diameter is replaced by the area ratio stated in the text.
#include "exercises/exercises.h"

#include "ui/main_window.h"

#include <cmath>

namespace {

// Cross-section in m² of a diameter in mm.
double Section(double x)
{
    const double metres = x * 0.001;
    return metres * metres * Pi * 0.25;
}

}  // namespace

void ExerciseVenturi(double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven)
{
    TfRivulon2& f = *fRivulon2;
    const int variant = Draw(2);

    QString statement
        = u"Mesure de la vitesse d'écoulement d'un fluide, supposé parfait, dans un tube de Venturi, constitué d' une conduite principale A de "_s
        + u"diamètre D et subissant un étranglement de diamètre d en B. Deux tubes plongent dans la conduite ayant leur extrémité dans A resp. dans B. "_s;
    if (variant == 1)
        statement
            += u"Sachant que la section de la conduite A vaut #alpha# fois celle de l'étranglement B et lisant le dénivellation h, "_s;
    else
        statement += u"Lisant le dénivellation h, "_s;
    statement += u"calculer la vitesse du fluide dans les parties A et B du tube et le débit volumique du fluide."_s;
    edDetails.Lines.Clear();
    edDetails.Lines.Add(statement);

    fRivulon2->SlotControls(7).SetVisible(true);
    fRivulon2->SlotControls(8).SetVisible(true);

    const double p1 = 100000;
    const double p2 = 100000;
    const double h = double(Draw(901) + 100) / 10;

    // Only a throat at most two thirds of the main pipe makes a readable difference of levels.
    double bigD = 0;
    double smallD = 0;
    do {
        bigD = double(Draw(51) + 25);
        smallD = double(Draw(51) + 25);
    } while (!(1.5 * smallD <= bigD));

    const double sA = Section(bigD);
    double sB = Section(smallD);
    double alpha = sA / sB;

    if (variant == 1) {
        // The stated ratio is truncated, not rounded; the throat is then the one that matches it.
        alpha = std::trunc(alpha * 10) / 10;
        sB = sA / alpha;
        smallD = std::sqrt((4 * sB) / Pi) * 1000;
        edDetails.SetText(ReplaceFirst(edDetails.Text(), u"#alpha#"_s, FormatValue(alpha)));
    }

    const double vA = std::sqrt((((2 * g) * h) * 0.001) / (alpha * alpha - 1));
    const double vB = (sA / sB) * vA;
    const double q = Section(bigD) * vA;

    f.laEntry.SetCaption(u"Diamètre D"_s);
    f.laUEntry.SetCaption(u"mm"_s);
    f.laExit.SetCaption(u"Diamètre d"_s);
    f.laUExit.SetCaption(u"mm"_s);
    f.laSup1.SetCaption(u"Hauteur h"_s);
    f.laUSup1.SetCaption(u"mm"_s);
    f.laSpeed1.SetCaption(u"Vitesse en A"_s);
    f.laSpeed2.SetCaption(u"Vitesse en B"_s);
    f.laSup2.SetCaption(u"Débit Q"_s);
    f.laUSup2.SetCaption(u"L/s"_s);

    const bool throatGiven = variant == 0;
    SetGivenFlags({true, true, true, throatGiven, false, false, true, false, false, false, false}, bGiven);

    rValues[1] = p1 / 100000;
    rValues[2] = p2 / 100000;
    rValues[3] = bigD;
    rValues[4] = smallD;
    rValues[7] = h;
    rValues[5] = vA;
    rValues[6] = vB;
    rValues[8] = q * 1000;
}
