// Exercise 5: the flow speed of a liquid in a pipe measured with a Pitot tube, and the volume
// and mass flows that follow from it.
#include "exercises/exercises.h"

#include "platform/runtime.h"
#include "ui/main_window.h"

#include <cmath>

void ExercisePitot(double rho, double g, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven)
{
    TfRivulon2& form = *fRivulon2;

    const QString statement
        = u"Mesure de la vitesse d'écoulement d'un fluide, supposé parfait, dans une conduite à l'aide de deux tubes de diamètre d "_s
        + u"plongeant dans le liquide. Le tube débouchant en A est orienté face au courant, celui débouchant en B le long des lignes de courant. "_s
        + u"C'est d'après ce principe que fonctionne le tube de Pitot. En supposant que l'écoulement est permanent, "_s
        + u"calculer la vitesse d'écoulement en A et en B, ainsi que le débit volumique et massique du fluide"_s;
    edDetails.Lines.Clear();
    edDetails.Lines.Add(statement);

    for (int k = 7; k <= 9; ++k)
        form.SlotControls(k).SetVisible(true);

    const double p1 = 100000;
    const double p2 = 100000;
    // Drawn in tenths of a millimetre: 10.0 to 100.0 mm.
    const double h = double(Draw(901) + 100) / 10;
    const double v = std::sqrt(((2 * g) * h) * 0.001);
    const double d = double(Draw(51) + 25);
    const double dMetres = d * 0.001;
    const double qv = dMetres * dMetres * Pi * 0.25 * v;

    form.laSpeed1.SetCaption(u"Vitesse en A"_s);
    form.laSpeed2.SetCaption(u"Vitesse en B"_s);
    form.laEntry.SetCaption(u"Diamètre d"_s);
    form.laUEntry.SetCaption(u"mm"_s);

    form.SlotControls(4).SetVisible(false);

    form.laSup1.SetCaption(u"Hauteur h"_s);
    form.laUSup1.SetCaption(u"mm"_s);
    form.laSup2.SetCaption(u"Débit Qv"_s);
    form.laUSup2.SetCaption(u"L/s"_s);
    form.laSup3.SetCaption(u"Débit Qm"_s);
    form.laUSup3.SetCaption(u"kg/s"_s);

    SetGivenFlags({true, true, true, false, false, false, true, false, false, false, false}, bGiven);

    rValues[1] = p1 / 100000;
    rValues[2] = p2 / 100000;
    rValues[3] = d;
    rValues[5] = v;
    rValues[6] = v;
    rValues[7] = h;
    rValues[8] = qv * 1000;
    rValues[9] = ((rho * qv) * 1000) * 0.001;
}
