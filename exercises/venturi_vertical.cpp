// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 7: a vertical Venturi tube with a piezometric tube above the pipe A and above the
// throat B. The levels and diameters are given; the absolute pressures at A and B and the two
// speeds are asked.
#include "exercises/models.h"

#include <cmath>

namespace {

// How the vertical Venturi tube's relations are worked: as they should be, or with one of a
// learner's mistakes.
struct VerticalWork {
    double g, rho;
    double patm = 100000;     // the pressure at the tubes' free surfaces, Pa (0: gauge pressures)
    bool throatLevel = true;  // the column above B measured from ZB, not from 0
    bool levels = true;       // Bernoulli keeps the heights g·(ZA − ZB)
    double two = 2;           // the 2 of VB² − VA² = 2·Δ
    bool root = true;         // VB = √(…), not its square
    bool squared = true;      // α² in Bernoulli, not α
};

struct VerticalResults {
    double PA, PB, VA, VB;  // Pa, Pa, m/s, m/s
};

// The pressures at A and B from the levels in the tubes (m), and the speeds for the ratio alpha
// of the sections.
VerticalResults Vertical(double ZA, double ZB, double ZA2, double ZB2, double alpha, const VerticalWork& w)
{
    // Hydrostatics in each tube.
    const double PA = ((ZA2 - ZA) * (w.rho * w.g)) + w.patm;
    const double PB = ((ZB2 - (w.throatLevel ? ZB : 0)) * (w.rho * w.g)) + w.patm;
    // Bernoulli between A and B with continuity V_B = alpha * V_A: V_B^2 - V_A^2 = 2 * Delta.
    const double delta = (w.levels ? (ZA - ZB) * w.g : 0) + ((PA - PB) / w.rho);
    const double a2 = w.squared ? alpha * alpha : alpha;
    const double square = delta * ((a2 * w.two) / (a2 - 1));
    const double VB = w.root ? std::sqrt(square) : square;
    return {PA, PB, (1 / alpha) * VB, VB};
}

void VerticalMistakes(TMistakeList& list, double ZA, double ZB, double ZA2, double ZB2, double D, double d,
    double alpha, const VerticalWork& right, QChar separator)
{
    const auto with = [&](auto change) {
        VerticalWork w = right;
        change(w);
        return Vertical(ZA, ZB, ZA2, ZB2, alpha, w);
    };
    const auto pressures = [&](const char* kind, const TSays& says, const VerticalResults& m) {
        list.Add(1, kind, says, m.PA / 100000);
        list.Add(2, kind, says, m.PB / 100000);
    };
    const auto speeds = [&](const char* kind, const TSays& says, const VerticalResults& m) {
        list.Add(5, kind, says, m.VA);
        list.Add(6, kind, says, m.VB);
    };
    const VerticalResults a = with([](VerticalWork&) {});
    for (double other : Gravities) {
        if (other == right.g)
            continue;
        const VerticalResults m = with([&](VerticalWork& w) { w.g = other; });
        pressures(Mistake::Gravity, Says::Gravity(other, separator), m);
        speeds(Mistake::Gravity, Says::Gravity(other, separator), m);
    }
    list.Add(1, Mistake::Unit, Says::PressureInPa(), a.PA);
    list.Add(2, Mistake::Unit, Says::PressureInPa(), a.PB);
    pressures(Mistake::Gauge,
        {Tr("VerticalVenturi", "en donnant la pression relative"),
            Tr("VerticalVenturi", "que la case attend la pression absolue, Patm comprise")},
        with([](VerticalWork& w) { w.patm = 0; }));
    pressures(Mistake::Density,
        {Tr("VerticalVenturi", "en oubliant la masse volumique"),
            Tr("VerticalVenturi", "P = Patm + ρ·g·h dans chaque tube")},
        with([](VerticalWork& w) { w.rho = 1; }));
    pressures(Mistake::StandardAtmosphere, Says::StandardAtmosphere(separator),
        with([](VerticalWork& w) { w.patm = 101300; }));
    // Patm holds at the tubes' free surfaces, not in the pipe below them.
    list.Add(1, Mistake::Atmospheric,
        {Tr("VerticalVenturi", "en prenant en A la pression atmosphérique"),
            Tr("VerticalVenturi",
                "que Patm règne à la surface libre du tube, au-dessus de A, PA = Patm + ρ·g·(ZA′ − ZA)"),
            true},
        1);
    list.Add(2, Mistake::Atmospheric,
        {Tr("VerticalVenturi", "en prenant en B la pression atmosphérique"),
            Tr("VerticalVenturi",
                "que Patm règne à la surface libre du tube, au-dessus de B, PB = Patm + ρ·g·(ZB′ − ZB)"),
            true},
        1);
    const TSays throat{Tr("VerticalVenturi", "en oubliant la cote ZB"),
        Tr("VerticalVenturi", "que la colonne au-dessus de B mesure ZB′ − ZB")};
    const VerticalResults column = with([](VerticalWork& w) { w.throatLevel = false; });
    list.Add(2, Mistake::Level, throat, column.PB / 100000);
    speeds(Mistake::Level, throat, column);
    speeds(Mistake::Level,
        {Tr("VerticalVenturi", "en oubliant les hauteurs dans Bernoulli"),
            Tr("VerticalVenturi", "le terme g·(ZA − ZB)")},
        with([](VerticalWork& w) { w.levels = false; }));
    speeds(Mistake::Factor2,
        {Tr("VerticalVenturi", "en oubliant le facteur 2"), Tr("VerticalVenturi", "VB² − VA² = 2·Δ")},
        with([](VerticalWork& w) { w.two = 1; }));
    speeds(Mistake::Root,
        {Tr("VerticalVenturi", "en oubliant la racine carrée"),
            Tr("VerticalVenturi", "que Bernoulli donne VB², pas VB")},
        with([](VerticalWork& w) { w.root = false; }));
    speeds(Mistake::Square,
        {Tr("VerticalVenturi", "en oubliant le carré de α dans Bernoulli"),
            Tr("VerticalVenturi", "VB² − VA² = (α² − 1)·VA²")},
        with([](VerticalWork& w) { w.squared = false; }));
    speeds(Mistake::Square,
        {Tr("VerticalVenturi", "en n’élevant pas au carré le rapport des diamètres"),
            Tr("VerticalVenturi", "α = (D/d)²")},
        Vertical(ZA, ZB, ZA2, ZB2, D / d, right));
    list.Add(5, Mistake::Ratio, Says::RatioInverted(), alpha * a.VB);
    // A speed from √(2·Δ), the other from the continuity.
    const double delta = right.g * (ZA2 - ZB2);
    const double pitot = std::sqrt(2 * delta);
    speeds(Mistake::PitotRelation,
        {Tr("VerticalVenturi", "en prenant pour VA la relation de Pitot, √(2·Δ)"),
            Tr("VerticalVenturi", "que Bernoulli entre A et B donne VB = √(2·Δ·α²/(α² − 1))")},
        {a.PA, a.PB, pitot, alpha * pitot});
    speeds(Mistake::SpeedHead,
        {Tr("VerticalVenturi", "en négligeant VA dans Bernoulli"),
            Tr("VerticalVenturi", "VB² − VA² = 2·Δ, avec VA = VB/α")},
        {a.PA, a.PB, pitot / alpha, pitot});
    list.Add(5, Mistake::SameSpeed,
        {Tr("VerticalVenturi", "en prenant la même vitesse en A et en B"),
            Tr("VerticalVenturi", "la continuité, VA = VB/α")},
        a.VB);

    // The worked solution's results: α, Δ, then VB; the pressures from the given levels alone.
    list.Chain([=](TCarry& carry) {
        TRealArray got = NoValues();
        got[1] = a.PA / 100000;
        got[2] = a.PB / 100000;
        const double a2 = carry(alpha);
        const double worked = carry(delta);
        got[6] = carry(std::sqrt((2 * worked) * (a2 * a2) / (a2 * a2 - 1)));
        got[5] = got[6] / a2;
        return got;
    });
    list.Carried(5, {6}, Typed(6) / alpha);
    // Bernoulli with the learner's own pressures.
    const TRelation fromPressures = (ZA - ZB) * right.g + ((Typed(1) - Typed(2)) * 100000) / right.rho;
    list.Carried(6, {1, 2}, Sqrt((2 * fromPressures) * (alpha * alpha) / (alpha * alpha - 1)));
}

}  // namespace

TQuestion VenturiVerticalQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double rho = in.fluid.Density;
    const double g = in.g;
    TQuestion q;
    using enum TRole;

    // Each piezometric tube is open to the atmosphere at its free surface.
    const double rPatmA = 100000;
    const double rPatmB = 100000;

    // Levels in m. The draws are repeated until the liquid stands at least 0.5 m lower above the
    // throat than above the pipe, which also makes the pressure drop large enough for a real speed.
    double rZA = 0, rZB = 0, rZA2 = 0, rZB2 = 0, rPA = 0, rPB = 0;
    do {
        rZA = 0;
        rZB = double(draws.Draw(26) + 25) / 100;
        rZA2 = double(draws.Draw(201) + 200) / 100;
        rZB2 = double(draws.Draw(201) + 200) / 100;
        // Hydrostatics in each tube.
        rPA = ((rZA2 - rZA) * (rho * g)) + rPatmA;
        rPB = ((rZB2 - rZB) * (rho * g)) + rPatmB;
    } while (!(rZA2 - rZB2 >= 0.5 && rPA - rPB >= 0.05 && (rZB - rZA) * g < (rPA - rPB) / rho));

    // Diameters in mm; the throat is at most two thirds of the pipe.
    double rD = 0, rd = 0;
    do {
        rD = double(draws.Draw(51) + 25);
        rd = double(draws.Draw(51) + 25);
    } while (!(1.5 * rd <= rD));

    const double rRatio = rD / rd;
    const double rAlpha = rRatio * rRatio;

    const VerticalWork right{g, rho};
    const VerticalResults a = Vertical(rZA, rZB, rZA2, rZB2, rAlpha, right);
    const double rVB = a.VB;
    const double rVA = a.VA;

    q.Slot(1, Asked, Caption::PressureAt(u"A"_s), rPA / 100000);
    q.Slot(2, Asked, Caption::PressureAt(u"B"_s), rPB / 100000);
    q.Slot(3, Given, Caption::Diameter(u"D"_s), Tr("Unit", "mm"), rD);
    q.Slot(4, Given, Caption::Diameter(u"d"_s), Tr("Unit", "mm"), rd);
    q.Slot(5, Asked, Caption::SpeedAt(u"A"_s), rVA);
    q.Slot(6, Asked, Caption::SpeedAt(u"B"_s), rVB);
    q.Slot(7, Given, Caption::Level(u"ZA"_s), Tr("Unit", "m"), rZA).Show();
    q.Slot(8, Given, Caption::Level(u"ZB"_s), Tr("Unit", "m"), rZB).Show();
    q.Slot(9, Given, Caption::Level(u"ZA′"_s), Tr("Unit", "m"), rZA2).Show();
    q.Slot(10, Given, Caption::Level(u"ZB′"_s), Tr("Unit", "m"), rZB2).Show();

    TSteps s(in.separator);
    const TWork column = [](const double* x) { return 100000 + x[0] * x[1] * (x[2] - x[3]); };
    s.Line(Tr("VerticalVenturi", "Hydrostatique dans le tube au-dessus de A (liquide au repos, surface libre à Patm)"),
        Tr("VerticalVenturi", "PA = Patm + ρ·g·(ZA′ − ZA)"), u"10⁵ + %1 × %2 × (%3 − %4)"_s,
        {Known(rho), Known(g), Known(rZA2), Known(rZA)}, column,
        Answer(Tr("Unit", "Pa"), 0, {1}, rPA / 100000, Tr("Unit", "bar"), 1e-5));
    s.Line(Tr("VerticalVenturi", "Hydrostatique dans le tube au-dessus de B"),
        Tr("VerticalVenturi", "PB = Patm + ρ·g·(ZB′ − ZB)"), u"10⁵ + %1 × %2 × (%3 − %4)"_s,
        {Known(rho), Known(g), Known(rZB2), Known(rZB)}, column,
        Answer(Tr("Unit", "Pa"), 0, {2}, rPB / 100000, Tr("Unit", "bar"), 1e-5));
    const TTerm ratio
        = Use(s.Line(Tr("VerticalVenturi", "Rapport des sections"), Tr("VerticalVenturi", "α = SA/SB = (D/d)²"),
            u"(%1 / %2)²"_s, {Known(rD), Known(rd)}, [](const double* x) { return (x[0] / x[1]) * (x[0] / x[1]); }));
    s.Text(Tr("VerticalVenturi",
        "Bernoulli entre A et B, fluide parfait, écoulement permanent\u00A0: "
        "PA + ½·ρ·VA² + ρ·g·ZA = PB + ½·ρ·VB² + ρ·g·ZB"));
    // The pressure terms reduce to the difference of the levels in the tubes.
    const TTerm delta = Use(s.Line(
        Tr("VerticalVenturi", "Bernoulli"),
        Tr("VerticalVenturi", "Δ = (VB² − VA²)/2 = g·(ZA − ZB) + (PA − PB)/ρ = g·(ZA′ − ZB′)"), u"%1 × (%2 − %3)"_s,
        {Known(g), Known(rZA2), Known(rZB2)}, [](const double* x) { return x[0] * (x[1] - x[2]); },
        Worked(Tr("VerticalVenturi", "m²/s²"))));
    s.Text(Tr("VerticalVenturi", "Continuité\u00A0: SA·VA = SB·VB, VB = α·VA"));
    const TTerm speedB = Use(s.Line(
        Tr("VerticalVenturi", "Bernoulli et continuité"), Tr("VerticalVenturi", "VB = √(2·Δ·α²/(α² − 1))"),
        u"√(2 × %1 × %2² / (%2² − 1))"_s, {delta, ratio},
        [](const double* x) { return std::sqrt(2 * x[0] * x[1] * x[1] / (x[1] * x[1] - 1)); },
        Answer(Tr("Unit", "m/s"), {6}, rVB)));
    s.Line(
        Tr("VerticalVenturi", "Continuité"), Tr("VerticalVenturi", "VA = VB/α"), u"%1 / %2"_s, {speedB, ratio},
        [](const double* x) { return x[0] / x[1]; }, Answer(Tr("Unit", "m/s"), {5}, rVA));

    const QString statement = Tr("VerticalVenturi",
        "Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi vertical\u00A0: "
        "conduite principale A de diamètre D, étranglement de diamètre d en B. Deux tubes piézométriques gradués "
        "débouchent l’un en A, l’autre en B\u00A0; la pression à leurs surfaces libres est égale à Patm. Le fluide "
        "circule de bas en haut. À partir des cotes ZA et ZB des points A et B et des niveaux ZA′ et ZB′ lus dans "
        "les tubes, calculer la pression aux points A et B, ainsi que la vitesse d’écoulement en A et en B.");
    return CloseQuestion(q, in, statement, s, [&](TMistakeList& mistakes) {
        VerticalMistakes(mistakes, rZA, rZB, rZA2, rZB2, rD, rd, rAlpha, right, in.separator);
    });
}
