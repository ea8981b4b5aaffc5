// Exercise 6: the horizontal Venturi tube. From the level difference h between the tubes in the
// main pipe A and the throat B, the learner finds the speeds in A and B and the volume flow;
// in one variant the throat diameter is replaced by the area ratio stated in the text.
#include "exercises/models.h"
#include "exercises/steps.h"

#include <cmath>

namespace {

// Cross-section in m² of a diameter in mm.
double Section(double x)
{
    const double metres = x * 0.001;
    return metres * metres * Pi * 0.25;
}

const QString Opening
    = u"Mesure de la vitesse d'écoulement d'un fluide, supposé parfait, dans un tube de Venturi, constitué d' une conduite principale A de "_s
    + u"diamètre D et subissant un étranglement de diamètre d en B. Deux tubes plongent dans la conduite ayant leur extrémité dans A resp. dans B. "_s;
const QString Closing
    = u"calculer la vitesse du fluide dans les parties A et B du tube et le débit volumique du fluide."_s;

const QString& Statement()
{
    static const QString text = Opening + u"Lisant le dénivellation h, "_s + Closing;
    return text;
}

// Still holds the place of the ratio, "#alpha#".
const QString& RatioStatement()
{
    static const QString text = Opening
        + u"Sachant que la section de la conduite A vaut #alpha# fois celle de l'étranglement B et lisant le dénivellation h, "_s
        + Closing;
    return text;
}

}  // namespace

TQuestion VenturiQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double g = in.g;
    TQuestion q;
    TLayoutChange& slot = q.layout;

    const int variant = draws.Draw(2);
    q.variant = variant;
    const bool ratioStated = variant == 1;

    QString statement = ratioStated ? RatioStatement() : Statement();

    slot[7].Show(true);
    slot[8].Show(true);

    const double p1 = 100000;
    const double p2 = 100000;
    const double h = double(draws.Draw(901) + 100) / 10;

    // Only a throat at most two thirds of the main pipe makes a readable difference of levels.
    double bigD = 0;
    double smallD = 0;
    do {
        bigD = double(draws.Draw(51) + 25);
        smallD = double(draws.Draw(51) + 25);
    } while (!(1.5 * smallD <= bigD));

    TSteps s(in.separator);
    const double sA = Section(bigD);
    double sB = Section(smallD);
    double alpha = sA / sB;

    if (ratioStated) {
        // The stated ratio is truncated, not rounded; the throat is then the one that matches it.
        alpha = std::trunc(alpha * 10) / 10;
        sB = sA / alpha;
        smallD = std::sqrt((4 * sB) / Pi) * 1000;
        statement = ReplaceFirst(statement, u"#alpha#"_s, FormatValue(alpha, in.separator));
        s.Add(u"Rapport des sections"_s,
            {u"d = D/√α"_s, Fill(u"%1 / √%2"_s, {s.N(bigD), s.N(alpha)}), WithUnit(s.N(smallD), u"mm"_s)}, {4});
    } else {
        s.Add(u"Rapport des sections"_s,
            {u"α = SA/SB = (D/d)²"_s, Fill(u"(%1 / %2)²"_s, {s.N(bigD), s.N(smallD)}), s.N(alpha)});
    }

    // Bernoulli between A and B with the continuity V_B = α·V_A.
    const double vA = std::sqrt((((2 * g) * h) * 0.001) / (alpha * alpha - 1));
    const double vB = (sA / sB) * vA;
    const double flow = Section(bigD) * vA;

    slot[3].Captions(u"Diamètre D"_s, u"mm"_s);
    slot[4].Captions(u"Diamètre d"_s, u"mm"_s);
    slot[7].Captions(u"Hauteur h"_s, u"mm"_s);
    slot[5].caption = u"Vitesse en A"_s;
    slot[6].caption = u"Vitesse en B"_s;
    slot[8].Captions(u"Débit Q"_s, u"L/s"_s);

    q.given = {true, true, true, !ratioStated, false, false, true, false, false, false, false};

    q.values[1] = p1 / 100000;
    q.values[2] = p2 / 100000;
    q.values[3] = bigD;
    q.values[4] = smallD;
    q.values[7] = h;
    q.values[5] = vA;
    q.values[6] = vB;
    q.values[8] = flow * 1000;

    s.Add(u"Bernoulli et continuité"_s,
        {u"VA = √(2·g·h/(α² − 1))"_s, Fill(u"√(2 × %1 × %2 / (%3² − 1))"_s, {s.N(g), s.Milli(h), s.N(alpha)}),
            WithUnit(s.N(vA), u"m/s"_s)},
        {5});
    s.Add(
        u"Continuité"_s, {u"VB = α·VA"_s, Fill(u"%1 × %2"_s, {s.N(alpha), s.N(vA)}), WithUnit(s.N(vB), u"m/s"_s)}, {6});
    s.AddFlow(u"Débit volumique"_s, u"Q = π·D²/4·VA"_s, bigD, vA, flow * 1000, {8});

    q.statement = std::move(statement);
    q.steps = s.Take();
    return q;
}
