// Exercise 4: water pumped from a lake into a basin. Variant 0 gives the flow and the efficiency
// and asks the speed and the electrical power; variant 1 gives the speed and asks the flow and
// the useful power.
#include "exercises/models.h"
#include "exercises/steps.h"

#include <array>
#include <cmath>

namespace {

// Slot 11 sits one row below slot 10 in the layout; variant 0 keeps it there, under the
// efficiency, and variant 1 lifts it into the row of the hidden efficiency.
constexpr int RowHeight = 40;

// The statement of each kind of question, made once.
const QString& Statement(int variant)
{
    static const std::array<QString, 2> texts = [] {
        const QString opening
            = u"Un bassin est rempli en pompant de l'eau (supposé fluide parfait) à travers une conduite de diamètre d à partir d'un lac. "_s
            + u"On suppose que la vitesse d’aspiration est égale à la vitesse de refoulement. "_s;
        return std::array<QString, 2>{opening
                + u"On veut déterminer la vitesse d'écoulement V₂ et, en négligeant toutes les pertes de charge, la puissance "_s
                + u"électrique de la pompe."_s,
            opening
                + u"On veut déterminer le débit volumique Q₂  et, en négligeant toutes les pertes de charge, la puissance utile de la pompe."_s};
    }();
    return texts[std::size_t(variant)];
}

}  // namespace

TQuestion PumpQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double rho = in.fluid.Density;
    const double g = in.g;
    TQuestion q;
    TLayoutChange& slot = q.layout;

    const int variant = draws.Draw(2);
    q.variant = variant;
    const bool flowGiven = variant == 0;

    slot[4].Show(false);
    for (int k = 7; k <= 9; ++k)
        slot[k].Show(true);
    // The efficiency has no unit: its unit label stays hidden in both variants.
    slot[10].captionShown = slot[10].editShown = flowGiven ? TShow::Show : TShow::Hide;
    slot[11].Show(true);
    slot[11].place = TSlotChange::TPlace{5, flowGiven ? RowHeight : 0};

    const double P1 = 100000;
    const double P2 = 100000;
    const double Z1 = double(-(draws.Draw(26) + 50)) / 10;
    const double Z2 = double(draws.Draw(21) + 20);
    // Equal pressures and speeds at both ends: the pump's head is the difference of the levels.
    const double head = std::fabs(Z1) + Z2;

    double Q = 0, d = 0, V = 0, eta = 0, P = 0;
    if (flowGiven) {
        do {
            Q = (double(draws.Draw(61) + 40) / 10) / 1000;
            d = double(draws.Draw(201) + 150);
            const double diameter = d * 0.001;
            V = (4 * Q) / ((diameter * diameter) * Pi);
        } while (!(0.25 <= V && V <= 0.5));
        eta = double(draws.Draw(11) + 75) / 100;
        P = (head * ((Q * rho) * g)) / eta;
    } else {
        do {
            V = double(draws.Draw(26) + 25) / 100;
            d = double(draws.Draw(201) + 150);
            const double diameter = d * 0.001;
            Q = (diameter * diameter) * Pi * 0.25 * V;
        } while (!(0.004 <= Q && Q <= 0.01));
        P = head * ((Q * rho) * g);
    }

    slot[3].Captions(u"Diamètre d"_s, u"mm"_s);
    slot[7].Captions(u"Niveau Z₁"_s, u"m"_s);
    slot[8].Captions(u"Niveau Z₂"_s, u"m"_s);
    slot[9].Captions(u"Débit Q₂"_s, u"L/s"_s);
    slot[11].caption = flowGiven ? u"Puissance Pe"_s : u"Puissance Pu"_s;
    if (flowGiven)
        slot[10].caption = u"Rendement η"_s;

    if (flowGiven)
        q.given = {true, true, true, false, false, false, true, true, true, true, false};
    else
        q.given = {true, true, true, false, true, false, true, true, false, false, false};

    q.values[1] = P1 / 100000;
    q.values[2] = P2 / 100000;
    q.values[3] = d;
    q.values[5] = V;
    q.values[6] = V;
    q.values[7] = Z1;
    q.values[8] = Z2;
    q.values[9] = Q * 1000;
    if (flowGiven)
        q.values[10] = eta;
    q.values[11] = P * 0.001;

    TSteps s(in.separator);
    const auto headLine = [&] {
        s.Add(u"Bernoulli avec la pompe"_s,
            {u"H = Z₂ − Z₁"_s, Fill(u"%1 − (%2)"_s, {s.N(Z2), s.N(Z1)}), WithUnit(s.N(head), u"m"_s)});
    };
    if (flowGiven) {
        s.Add(u"Continuité"_s,
            {u"V₁ = V₂ = 4·Q₂/(π·d²)"_s, Fill(u"4 × %1 / (π × (%2)²)"_s, {s.Milli(Q * 1000), s.Milli(d)}),
                WithUnit(s.N(V), u"m/s"_s)},
            {5, 6});
        headLine();
        s.Add(u"Puissance électrique"_s,
            {u"Pe = ρ·g·Q₂·H/η"_s,
                Fill(u"%1 × %2 × %3 × %4 / %5"_s, {s.N(rho), s.N(g), s.Milli(Q * 1000), s.N(head), s.N(eta)}),
                WithUnit(s.N(P * 0.001) + u"·10³"_s, u"W"_s), WithUnit(s.N(P * 0.001), u"kW"_s)},
            {11});
    } else {
        s.Add(u"Vitesses égales"_s, {u"V₂ = V₁"_s, WithUnit(s.N(V), u"m/s"_s)}, {6});
        s.AddFlow(u"Continuité"_s, u"Q₂ = π·d²/4·V₁"_s, d, V, Q * 1000, {9});
        headLine();
        s.Add(u"Puissance utile"_s,
            {u"Pu = ρ·g·Q₂·H"_s, Fill(u"%1 × %2 × %3 × %4"_s, {s.N(rho), s.N(g), s.Milli(Q * 1000), s.N(head)}),
                WithUnit(s.N(P * 0.001) + u"·10³"_s, u"W"_s), WithUnit(s.N(P * 0.001), u"kW"_s)},
            {11});
    }
    q.statement = Statement(variant);
    q.steps = s.Take();
    return q;
}
