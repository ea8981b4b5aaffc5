// Exercise 2: an open cylindrical tank drains through a small orifice at its base. Three kinds
// of question: steady level (Torricelli), steady level with a given whole-litre flow, and
// Bernoulli with the speed of the free surface kept.
#include "exercises/models.h"
#include "exercises/steps.h"

#include "core/cycle.h"

#include <array>
#include <cmath>

namespace {

// Longest emptying time a question may ask, in seconds (5 h).
constexpr double LongestTime = 18000;
// Smallest flow a question may have, in m³/s (1 L/s).
constexpr double SmallestFlow = 0.001;

// The statement of each kind of question, made once.
const QString& Statement(int variant)
{
    static const std::array<QString, 3> texts = [] {
        std::array<QString, 3> made;
        for (int v = 0; v < 3; ++v) {
            QString text = u"Un réservoir cylindrique, ouvert à l'air libre, contient un fluide, supposé parfait, "
                           u"qui s'écoule par un petit orifice, situé à sa base. "_s;
            if (v == 0 || v == 1)
                text += u"Comme D est beaucoup plus grand que d, on peut considérer que le niveau dans le "
                        u"réservoir ne varie que très lentement. "_s;
            if (v == 1)
                text += u"Connaissant le débit volumique Q₂ en sortie, on veut déterminer à quelle hauteur de "
                        u"la surface du fluide se trouve l'orifice."_s;
            else
                text += u"On veut déterminer la vitesse d'écoulement V₂ et le débit volumique Q₂ en sortie de "
                        u"l'orifice, ainsi que "_s
                        u"(supposant ce débit constant) le temps de vidage du réservoir."_s;
            made[std::size_t(v)] = text;
        }
        return made;
    }();
    return texts[std::size_t(variant)];
}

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

TQuestion OrificeQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double g = in.g;
    TQuestion q;
    TLayoutChange& slot = q.layout;

    const int v = draws.Draw(3);
    q.variant = v;
    const bool flowGiven = v == 1;
    const bool steadyLevel = v == 0 || v == 1;

    const QString& statement = Statement(v);

    slot[7].Show(true);
    slot[8].Show(true);
    // Without the time asked, its slot is hidden with whatever captions it had.
    slot[9].Show(!flowGiven);
    if (!flowGiven)
        slot[9].Captions(u"Temps t"_s, u"hh:mm"_s);

    const double P1 = 100000;
    const double P2 = 100000;

    double D, d, R, r, H, V1, V2, Q, T;
    do {
        D = draws.Draw(5) + 2;
        d = draws.Draw(11) + 10;
        R = D * 0.5;
        r = (0.001 * d) * 0.5;
        H = (draws.Draw(7) + 2) * 0.5;
        if (v == 2) {
            // Bernoulli between the free surface and the orifice, V₂² − V₁² = 2gH, with V₁ = (r/R)²·V₂.
            const double ratio = r / R;
            const double ratio2 = ratio * ratio;
            V2 = std::sqrt(((2 * g) * H) / (1 - ratio2 * ratio2));
            V1 = (ratio * ratio) * V2;
            Q = (r * r) * (V2 * Pi);
        } else {
            V1 = 0;
            V2 = std::sqrt((2 * g) * H);
            Q = (r * r) * (V2 * Pi);
            if (flowGiven) {
                // A whole number of litres per second is given; the height follows from it.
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

    slot[3].Captions(u"Diamètre D"_s, u"m"_s);
    slot[4].Captions(u"Diamètre d"_s, u"mm"_s);
    slot[7].Captions(u"Hauteur H"_s, u"m"_s);
    slot[8].Captions(u"Débit Q₂"_s, u"L/s"_s);

    if (flowGiven)
        q.given = {false, false, true, true, false, false, false, true, false, false, false};
    else
        q.given = {false, false, true, true, false, false, true, false, false, false, false};

    q.values[1] = P1 / 100000;
    q.values[2] = P2 / 100000;
    q.values[3] = D;
    q.values[4] = d;
    q.values[5] = V1;
    q.values[6] = V2;
    q.values[7] = H;
    q.values[8] = 1000 * Q;
    // Written for every kind of question, though the steady-flow one neither shows nor grades it.
    q.values[9] = EmptyingTimeCode(T);

    TSteps s(in.separator);
    s.Add(u"Surfaces à l'air libre"_s, {u"P₁ = P₂ = Patm"_s, WithUnit(s.N(Patm / 100000), u"bar"_s)}, {1, 2});
    if (flowGiven) {
        s.Add(u"Niveau quasi constant"_s, {u"V₁"_s, WithUnit(s.N(0), u"m/s"_s)}, {5});
        s.Add(u"Continuité"_s,
            {u"V₂ = Q₂/(π·d²/4)"_s, Fill(u"%1 / (π × (%2)² / 4)"_s, {s.Milli(1000 * Q), s.Milli(d)}),
                WithUnit(s.N(V2), u"m/s"_s)},
            {6});
        s.Add(u"Torricelli"_s,
            {u"H = V₂²/(2·g)"_s, Fill(u"%1² / (2 × %2)"_s, {s.N(V2), s.N(g)}), WithUnit(s.N(H), u"m"_s)}, {7});
    } else {
        if (steadyLevel) {
            s.Add(u"Niveau quasi constant"_s, {u"V₁"_s, WithUnit(s.N(0), u"m/s"_s)}, {5});
            s.Add(u"Torricelli"_s,
                {u"V₂ = √(2·g·H)"_s, Fill(u"√(2 × %1 × %2)"_s, {s.N(g), s.N(H)}), WithUnit(s.N(V2), u"m/s"_s)}, {6});
        } else {
            s.Add(u"Bernoulli et continuité"_s,
                {u"V₂ = √(2·g·H/(1 − (d/D)⁴))"_s,
                    Fill(u"√(2 × %1 × %2 / (1 − (%3 / %4)⁴))"_s, {s.N(g), s.N(H), s.Milli(d), s.N(D)}),
                    WithUnit(s.N(V2), u"m/s"_s)},
                {6});
            s.Add(u"Continuité"_s,
                {u"V₁ = (d/D)²·V₂"_s, Fill(u"(%1 / %2)² × %3"_s, {s.Milli(d), s.N(D), s.N(V2)}),
                    WithUnit(s.N(V1), u"m/s"_s)},
                {5});
        }
        s.AddFlow(u"Continuité"_s, u"Q₂ = π·d²/4·V₂"_s, d, V2, 1000 * Q, {8});
        const double S = (R * R) * Pi;
        s.Add(QString(), {u"S = π·D²/4"_s, Fill(u"π × %1² / 4"_s, {s.N(D)}), WithUnit(s.N(S), u"m²"_s)});
        s.Add(QString(),
            {u"t = S·H/Q₂"_s, Fill(u"%1 × %2 / (%3)"_s, {s.N(S), s.N(H), s.Milli(1000 * Q)}), WithUnit(s.N(T), u"s"_s),
                WithUnit(s.N(T / 3600), u"h"_s), FormatTime(q.values[9])},
            {9});
    }
    q.statement = statement;
    q.steps = s.Take();
    return q;
}
