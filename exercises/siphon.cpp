// Exercise 3: a siphon drains a large open tank. Variant 0 asks the outlet speed, the flow and
// the pressure at the top B of the siphon; variant 1 gives a whole flow in L/s and asks the
// depth of the outlet and the greatest height that B may have.
#include "exercises/models.h"
#include "exercises/steps.h"

#include <array>
#include <cmath>

namespace {

// The statement of each kind of question, made once.
const QString& Statement(int variant)
{
    static const std::array<QString, 2> texts = [] {
        const QString opening
            = u"Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le niveau du fluide dans le réservoir "_s
            + u"variant très lentement) et contenant un fluide, supposé parfait. Le réservoir et le siphon sont supposés ouverts à l’atmosphère. "_s;
        return std::array<QString, 2>{opening
                + u"On veut déterminer la vitesse d'écoulement V₂ et le débit volumique Q₂ en sortie du siphon. Quelle est "_s
                + u"la pression P₃ au point B?"_s,
            opening
                + u"Connaissant le débit volumique Q₂ en sortie, on veut déterminer à quelle hauteur H de la surface du fluide se trouve "_s
                + u"la sortie du siphon. Quelle est la valeur maximale que peut prendre la hauteur h?"_s};
    }();
    return texts[std::size_t(variant)];
}

}  // namespace

TQuestion SiphonQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double rho = in.fluid.Density;
    const double g = in.g;
    TQuestion q;
    TLayoutChange& slot = q.layout;

    const int v = draws.Draw(2);
    q.variant = v;
    const bool flowGiven = v == 1;

    const QString& statement = Statement(v);

    // With the flow given, the speeds are neither asked nor shown.
    slot[5].Show(!flowGiven);
    slot[6].Show(!flowGiven);
    for (int k = 7; k <= 9; ++k)
        slot[k].Show(true);

    const double P1 = 100000;
    const double P2 = 100000;

    double D, d, H, h, V1, V2, Q, P3, hMax;
    for (;;) {
        D = draws.Draw(5) + 2;
        d = draws.Draw(11) + 10;
        const double r = (0.001 * d) * 0.5;
        H = (draws.Draw(7) + 4) * 0.5;
        h = (draws.Draw(31) + 20) / 100.0;

        V1 = 0;
        V2 = std::sqrt((2 * g) * H);
        Q = (r * r) * (V2 * Pi);
        if (flowGiven) {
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

    slot[3].Captions(u"Diamètre D"_s, u"m"_s);
    slot[4].Captions(u"Diamètre d"_s, u"mm"_s);
    slot[7].Captions(u"Hauteur H"_s, u"m"_s);
    slot[8].unit = u"m"_s;
    slot[9].Captions(u"Débit Q₂"_s, u"L/s"_s);
    if (!flowGiven) {
        slot[1].caption = u"Pression P₂"_s;
        slot[2].caption = u"Pression P₃"_s;
        slot[8].caption = u"Hauteur h"_s;
    } else {
        slot[1].caption = u"Pression P₁"_s;
        slot[2].caption = u"Pression P₂"_s;
        slot[8].caption = u"h maximal"_s;
    }

    if (!flowGiven)
        q.given = {false, false, true, true, false, false, true, true, false, false, false};
    else
        q.given = {false, false, true, true, false, false, false, false, true, false, false};

    if (!flowGiven) {
        q.values[1] = P2 / 100000;
        q.values[2] = P3 / 100000;
    } else {
        q.values[1] = P1 / 100000;
        q.values[2] = P2 / 100000;
    }
    q.values[3] = D;
    q.values[4] = d;
    q.values[5] = V1;
    q.values[6] = V2;
    q.values[7] = H;
    q.values[8] = flowGiven ? hMax : h;
    q.values[9] = 1000 * Q;

    TSteps s(in.separator);
    if (!flowGiven) {
        s.Add(u"Sortie à l'air libre"_s, {u"P₂ = Patm"_s, WithUnit(s.N(Patm / 100000), u"bar"_s)}, {1});
        s.Add(u"Niveau quasi constant"_s, {u"V₁"_s, WithUnit(s.N(0), u"m/s"_s)}, {5});
        s.Add(u"Torricelli"_s,
            {u"V₂ = √(2·g·H)"_s, Fill(u"√(2 × %1 × %2)"_s, {s.N(g), s.N(H)}), WithUnit(s.N(V2), u"m/s"_s)}, {6});
        s.AddFlow(u"Continuité"_s, u"Q₂ = π·d²/4·V₂"_s, d, V2, 1000 * Q, {9});
        s.Add(u"Bernoulli entre la surface et B"_s,
            {u"P₃ = Patm − ρ·g·(H + h)"_s, Fill(u"10⁵ − %1 × %2 × (%3 + %4)"_s, {s.N(rho), s.N(g), s.N(H), s.N(h)}),
                WithUnit(s.N(P3 / 100000) + u"·10⁵"_s, u"Pa"_s), WithUnit(s.N(P3 / 100000), u"bar"_s)},
            {2});
    } else {
        s.Add(u"Surface et sortie à l'air libre"_s, {u"P₁ = P₂ = Patm"_s, WithUnit(s.N(Patm / 100000), u"bar"_s)},
            {1, 2});
        s.Add(u"Continuité"_s,
            {u"V₂ = Q₂/(π·d²/4)"_s, Fill(u"%1 / (π × (%2)² / 4)"_s, {s.Milli(1000 * Q), s.Milli(d)}),
                WithUnit(s.N(V2), u"m/s"_s)});
        s.Add(u"Torricelli"_s,
            {u"H = V₂²/(2·g)"_s, Fill(u"%1² / (2 × %2)"_s, {s.N(V2), s.N(g)}), WithUnit(s.N(H), u"m"_s)}, {7});
        s.Add(u"Pression nulle en B"_s,
            {u"h max = Patm/(ρ·g) − H"_s, Fill(u"10⁵ / (%1 × %2) − %3"_s, {s.N(rho), s.N(g), s.N(H)}),
                WithUnit(s.N(hMax), u"m"_s)},
            {8});
    }
    q.statement = statement;
    q.steps = s.Take();
    return q;
}
