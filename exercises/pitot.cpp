// Exercise 5: the flow speed of a liquid in a pipe measured with a Pitot tube, and the volume
// and mass flows that follow from it.
#include "exercises/models.h"
#include "exercises/steps.h"

#include <cmath>

TQuestion PitotQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double rho = in.fluid.Density;
    const double g = in.g;
    TQuestion q;
    TLayoutChange& slot = q.layout;

    for (int k = 7; k <= 9; ++k)
        slot[k].Show(true);

    const double p1 = 100000;
    const double p2 = 100000;
    // Drawn in tenths of a millimetre: 10.0 to 100.0 mm.
    const double h = double(draws.Draw(901) + 100) / 10;
    // Pitot: the difference of the levels in the two tubes is the speed head, V² = 2gh.
    const double v = std::sqrt(((2 * g) * h) * 0.001);
    const double d = double(draws.Draw(51) + 25);
    const double dMetres = d * 0.001;
    const double qv = dMetres * dMetres * Pi * 0.25 * v;
    const double qm = ((rho * qv) * 1000) * 0.001;

    slot[5].caption = u"Vitesse en A"_s;
    slot[6].caption = u"Vitesse en B"_s;
    slot[3].Captions(u"Diamètre d"_s, u"mm"_s);
    slot[4].Show(false);
    slot[7].Captions(u"Hauteur h"_s, u"mm"_s);
    slot[8].Captions(u"Débit Qv"_s, u"L/s"_s);
    slot[9].Captions(u"Débit Qm"_s, u"kg/s"_s);

    q.given = {true, true, true, false, false, false, true, false, false, false, false};

    q.values[1] = p1 / 100000;
    q.values[2] = p2 / 100000;
    q.values[3] = d;
    q.values[5] = v;
    q.values[6] = v;
    q.values[7] = h;
    q.values[8] = qv * 1000;
    q.values[9] = qm;

    TSteps s(in.separator);
    s.Add(u"Pitot"_s,
        {u"VA = VB = √(2·g·h)"_s, Fill(u"√(2 × %1 × %2)"_s, {s.N(g), s.Milli(h)}), WithUnit(s.N(v), u"m/s"_s)}, {5, 6});
    s.AddFlow(u"Débit volumique"_s, u"Qv = π·d²/4·VA"_s, d, v, qv * 1000, {8});
    s.Add(u"Débit massique"_s,
        {u"Qm = ρ·Qv"_s, Fill(u"%1 × %2"_s, {s.N(rho), s.Milli(qv * 1000)}), WithUnit(s.N(qm), u"kg/s"_s)}, {9});

    static const QString statement
        = u"Mesure de la vitesse d'écoulement d'un fluide, supposé parfait, dans une conduite à l'aide de deux tubes de diamètre d "_s
        + u"plongeant dans le liquide. Le tube débouchant en A est orienté face au courant, celui débouchant en B le long des lignes de courant. "_s
        + u"C'est d'après ce principe que fonctionne le tube de Pitot. En supposant que l'écoulement est permanent, "_s
        + u"calculer la vitesse d'écoulement en A et en B, ainsi que le débit volumique et massique du fluide"_s;
    q.statement = statement;
    q.steps = s.Take();
    return q;
}
