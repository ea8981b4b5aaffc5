// Exercise 7: a vertical Venturi tube with a piezometric tube above the pipe A and above the
// throat B. The levels and diameters are given; the absolute pressures at A and B and the two
// speeds are asked.
#include "exercises/exercises.h"

#include "ui/main_window.h"

#include <cmath>

void ExerciseVenturiVertical(double rho, double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven)
{
    const QString statement
        = u"Mesure de la vitesse d'écoulement d'un fluide, supposé parfait, dans un tube de Venturi vertical, "
          u"constitué d' une conduite "_s
          u"principale A de diamètre D et subissant un étranglement de diamètre d en B. Deux tubes plongent dans "
          u"la conduite ayant leur extrémité "_s
          u"dans A resp. dans B. Supposant que le fluide circule de bas en haut et que la pression au niveau des "
          u"surfaces libres est égale à Patm. "_s
          u"Mesurant les niveaux Z dans les tubes piézimétriques gradués, calculer la pression aux points A et B, "
          u"ainsi que la vitesse "_s
          u"d'écoulement dans les partie A et B du tube."_s;
    edDetails.Lines.Clear();
    edDetails.Lines.Add(statement);

    for (int k = 7; k <= 10; ++k)
        fRivulon2->SlotControls(k).SetVisible(true);

    // Each piezometric tube is open to the atmosphere at its free surface.
    const double rPatmA = 100000;
    const double rPatmB = 100000;

    // Levels in m. The draws are repeated until the liquid stands at least 0.5 m lower above the
    // throat than above the pipe, which also makes the pressure drop large enough for a real speed.
    double rZA = 0, rZB = 0, rZA2 = 0, rZB2 = 0, rPA = 0, rPB = 0;
    do {
        rZA = 0;
        rZB = double(Draw(26) + 25) / 100;
        rZA2 = double(Draw(201) + 200) / 100;
        rZB2 = double(Draw(201) + 200) / 100;
        rPA = ((rZA2 - rZA) * (rho * g)) + rPatmA;
        rPB = ((rZB2 - rZB) * (rho * g)) + rPatmB;
    } while (!(rZA2 - rZB2 >= 0.5 && rPA - rPB >= 0.05 && (rZB - rZA) * g < (rPA - rPB) / rho));

    // Diameters in mm; the throat is at most two thirds of the pipe.
    double rD = 0, rd = 0;
    do {
        rD = double(Draw(51) + 25);
        rd = double(Draw(51) + 25);
    } while (!(1.5 * rd <= rD));

    const double rRatio = rD / rd;
    const double rAlpha = rRatio * rRatio;

    // Bernoulli between A and B with continuity V_B = alpha * V_A: V_B^2 - V_A^2 = 2 * rDelta.
    const double rDelta = ((rZA - rZB) * g) + ((rPA - rPB) / rho);
    const double rVB = std::sqrt(rDelta * ((rAlpha * rAlpha * 2) / (rAlpha * rAlpha - 1)));
    const double rVA = (1 / rAlpha) * rVB;

    fRivulon2->SlotControls(1).caption->SetCaption(u"Pression en A"_s);
    fRivulon2->SlotControls(2).caption->SetCaption(u"Pression en B"_s);
    fRivulon2->SlotControls(5).caption->SetCaption(u"Vitesse en A"_s);
    fRivulon2->SlotControls(6).caption->SetCaption(u"Vitesse en B"_s);
    fRivulon2->SlotControls(3).SetCaptions(u"Diamètre D"_s, u"mm"_s);
    fRivulon2->SlotControls(4).SetCaptions(u"Diamètre d"_s, u"mm"_s);
    fRivulon2->SlotControls(7).SetCaptions(u"Niveau ZA"_s, u"m"_s);
    fRivulon2->SlotControls(8).SetCaptions(u"Niveau ZB"_s, u"m"_s);
    fRivulon2->SlotControls(9).SetCaptions(u"Niveau ZA'"_s, u"m"_s);
    fRivulon2->SlotControls(10).SetCaptions(u"Niveau ZB'"_s, u"m"_s);

    SetGivenFlags({false, false, true, true, false, false, true, true, true, true, false}, bGiven);

    rValues[1] = rPA / 100000;
    rValues[2] = rPB / 100000;
    rValues[3] = rD;
    rValues[4] = rd;
    rValues[5] = rVA;
    rValues[6] = rVB;
    rValues[7] = rZA;
    rValues[8] = rZB;
    rValues[9] = rZA2;
    rValues[10] = rZB2;
}
