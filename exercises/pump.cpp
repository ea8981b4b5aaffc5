// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 4: water pumped from a lake into a basin. Variant 0 gives the flow and the efficiency
// and asks the speed and the electrical power; variant 1 gives the speed and asks the flow and
// the useful power.
#include "exercises/models.h"

#include <array>
#include <cmath>

namespace {

// Slot 11 sits one row below slot 10 in the layout; variant 0 keeps it there, under the
// efficiency, and variant 1 lifts it into the row of the hidden efficiency.
constexpr int RowHeight = 40;

// The statement of each kind of question.
QString Statement(int variant)
{
    const QString opening = Tr("Pump",
        "Un bassin est rempli en pompant de l’eau (fluide supposé parfait) d’un lac à travers une conduite de diamètre "
        "d, qui va de son entrée 1, au niveau de la surface du lac, à sa sortie 2, à l’air libre au-dessus du bassin. "
        "Les niveaux Z₁ et Z₂ de ces deux points sont repérés à partir de l’axe de la pompe (Z = 0). On suppose que "
        "la vitesse d’aspiration est égale à la vitesse de refoulement.");
    return opening + u' '
        + (variant == 0
                ? Tr("Pump",
                    "On veut déterminer les vitesses d’écoulement V₁ et V₂ et, en négligeant toutes les pertes de "
                    "charge, la puissance électrique de la pompe.")
                : Tr("Pump",
                    "On veut déterminer la vitesse d’écoulement V₂, le débit volumique Q₂ et, en négligeant toutes les "
                    "pertes de charge, la puissance utile de la pompe."));
}

// How the pump's relations are worked: as they should be, or with one of a learner's mistakes.
struct PumpWork {
    double g, rho;
    double perMm = 0.001;   // d from mm to m (1: left in mm)
    double flowUnit = 1;    // a flow put in m³/s (1000: left in L/s)
    double quarter = 0.25;  // S = π·d²/4 (1: the diameter taken for the radius)
    enum { Divided, Multiplied, Forgotten } efficiency = Divided;
};

// The speed in the pipe of diameter d (mm) for the flow Q (m³/s): V = 4·Q/(π·d²).
double PumpSpeed(double Q, double d, const PumpWork& w)
{
    const double diameter = d * w.perMm;
    return ((Q * w.flowUnit) / w.quarter) / ((diameter * diameter) * Pi);
}

// The flow through the pipe of diameter d (mm) at the speed V: Q = π·d²/4·V, in m³/s.
double PumpFlow(double V, double d, const PumpWork& w)
{
    const double diameter = d * w.perMm;
    return (diameter * diameter) * Pi * w.quarter * V;
}

// The electrical power for the efficiency eta, or the useful one when eta is 0, in W; of a flow
// given (a double) or typed (a relation to the typed flow).
template <class Flow> Flow PumpPower(double head, Flow Q, double eta, const PumpWork& w)
{
    const Flow useful = head * (((Q * w.flowUnit) * w.rho) * w.g);
    if (eta == 0 || w.efficiency == PumpWork::Forgotten)
        return useful;
    return w.efficiency == PumpWork::Divided ? useful / eta : useful * eta;
}

void PumpMistakes(TMistakeList& list, bool flowGiven, double Z1, double Z2, double Q, double d, double V, double eta,
    const PumpWork& right, QChar separator)
{
    const double head = std::fabs(Z1) + Z2;
    const auto with = [&](auto change) {
        PumpWork w = right;
        change(w);
        return w;
    };
    const PumpWork radius = with([](PumpWork& w) { w.quarter = 1; });
    const PumpWork mm = with([](PumpWork& w) { w.perMm = 1; });
    const auto powerOf = [&](const char* kind, const TSays& says, double h, double flow, const PumpWork& w) {
        list.Add(11, kind, says, PumpPower(h, flow, eta, w) * 0.001);
    };
    if (flowGiven) {
        for (int k : {5, 6}) {
            list.Add(k, Mistake::Radius, Says::DiameterForRadius(), PumpSpeed(Q, d, radius));
            list.Add(k, Mistake::Unit, Says::FlowLeftInLitres(),
                PumpSpeed(Q, d, with([](PumpWork& w) { w.flowUnit = 1000; })));
            list.Add(k, Mistake::Unit, Says::DiameterLeftInMm(), PumpSpeed(Q, d, mm));
            // The area taken 1000 times too large: the speed 1000 times too small.
            list.Add(k, Mistake::AreaUnit, Says::AreaFromMm2(), PumpSpeed(Q, d, right) / 1000);
        }
        powerOf(Mistake::Efficiency,
            {Tr("Pump", "en multipliant par le rendement"), Tr("Pump", "Pe = Pu/η, plus grande que Pu")}, head, Q,
            with([](PumpWork& w) { w.efficiency = PumpWork::Multiplied; }));
        powerOf(Mistake::Efficiency,
            {Tr("Pump", "en oubliant le rendement"),
                Tr("Pump", "que la case attend la puissance électrique, Pe = Pu/η")},
            head, Q, with([](PumpWork& w) { w.efficiency = PumpWork::Forgotten; }));
    } else {
        list.Add(9, Mistake::Radius, Says::DiameterForRadius(), PumpFlow(V, d, radius) * 1000);
        list.Add(9, Mistake::Unit, Says::DiameterLeftInMm(), PumpFlow(V, d, mm) * 1000);
        list.Add(9, Mistake::Unit, Says::FlowInCubicMetres(), Q);
        list.Add(9, Mistake::AreaUnit, Says::AreaFromMm2(), Q * 1000 * 1000);
        powerOf(Mistake::Radius, Says::DiameterForRadius(), head, PumpFlow(V, d, radius), right);
        powerOf(Mistake::AreaUnit, Says::AreaFromMm2(), head, Q * 1000, right);
    }
    const double watts = PumpPower(head, Q, eta, right);
    list.Add(11, Mistake::Unit,
        {Tr("Pump", "en écrivant la puissance en W"), Tr("Pump", "l’unité de la case, le kW (1 kW = 1000 W)")}, watts);
    powerOf(Mistake::Unit, Says::FlowLeftInLitres(), head, Q, with([](PumpWork& w) { w.flowUnit = 1000; }));
    for (double other : Gravities)
        if (other != right.g)
            powerOf(
                Mistake::Gravity, Says::Gravity(other, separator), head, Q, with([&](PumpWork& w) { w.g = other; }));
    powerOf(Mistake::Density,
        {Tr("Pump", "en oubliant la masse volumique"),
            flowGiven ? Tr("Pump", "Pe = ρ·g·Q₂·H/η") : Tr("Pump", "Pu = ρ·g·Q₂·H")},
        head, Q, with([](PumpWork& w) { w.rho = 1; }));
    powerOf(Mistake::Level,
        {Tr("Pump", "en perdant le signe de Z₁"), Tr("Pump", "que le lac est sous la pompe, H = Z₂ − Z₁")}, Z2 + Z1, Q,
        right);
    // The head taken as the height of delivery alone, from the pump rather than from the lake.
    powerOf(Mistake::Head,
        {Tr("Pump", "en prenant pour hauteur Z₂ seul"),
            Tr("Pump", "que la pompe élève l’eau depuis le lac, H = Z₂ − Z₁")},
        Z2, Q, right);

    if (flowGiven) {
        // Nothing carried: V and Pe each from the given values.
        list.Chain([=](TCarry&) {
            TRealArray got = NoValues();
            got[5] = got[6] = V;
            got[11] = PumpPower(head, Q, eta, right) * 0.001;
            return got;
        });
    } else {
        // The worked solution's results: Q₂ in L/s, then Pu.
        list.Chain([=](TCarry& carry) {
            TRealArray got = NoValues();
            got[6] = V;
            got[9] = carry(PumpFlow(V, d, right) * 1000);
            got[11] = PumpPower(head, got[9] / 1000, eta, right) * 0.001;
            return got;
        });
        list.Carried(11, {9}, PumpPower(head, Typed(9) / 1000, eta, right) * 0.001);
    }
}

}  // namespace

TQuestion PumpQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double rho = in.fluid.Density;
    const double g = in.g;
    TQuestion q;
    using enum TRole;

    const int variant = draws.Draw(2);
    q.variant = variant;
    const bool flowGiven = variant == 0;

    const double P1 = 100000;
    const double P2 = 100000;
    const double Z1 = double(-(draws.Draw(26) + 50)) / 10;
    const double Z2 = double(draws.Draw(21) + 20);
    // Equal pressures and speeds at both ends: the pump's head is the difference of the levels.
    const double head = std::fabs(Z1) + Z2;

    const PumpWork right{g, rho};
    double Q = 0, d = 0, V = 0, eta = 0, P = 0;
    if (flowGiven) {
        do {
            Q = (double(draws.Draw(61) + 40) / 10) / 1000;
            d = double(draws.Draw(201) + 150);
            V = PumpSpeed(Q, d, right);
        } while (!(0.25 <= V && V <= 0.5));
        eta = double(draws.Draw(11) + 75) / 100;
    } else {
        do {
            V = double(draws.Draw(26) + 25) / 100;
            d = double(draws.Draw(201) + 150);
            Q = PumpFlow(V, d, right);
        } while (!(0.004 <= Q && Q <= 0.01));
    }
    P = PumpPower(head, Q, eta, right);

    q.Slot(1, Given, P1 / 100000);
    q.Slot(2, Given, P2 / 100000);
    q.Slot(3, Given, Caption::Diameter(u"d"_s), Tr("Unit", "mm"), d);
    q.Hide(4);
    q.Slot(5, flowGiven ? Asked : Given, V);
    q.Slot(6, Asked, V);
    q.Slot(7, Given, Caption::Level(u"Z₁"_s), Tr("Unit", "m"), Z1).Show();
    q.Slot(8, Given, Caption::Level(u"Z₂"_s), Tr("Unit", "m"), Z2).Show();
    q.Slot(9, flowGiven ? Given : Asked, Caption::Flow(u"Q₂"_s), Tr("Unit", "L/s"), Q * 1000).Show();
    // The efficiency has no unit: its unit label stays hidden in both variants.
    if (flowGiven)
        q.Slot(10, Given, Caption::Efficiency(u"η"_s), eta).ShowField(true);
    else
        q.Layout(10).ShowField(false);
    q.Slot(11, Asked, flowGiven ? Caption::Power(u"Pe"_s) : Caption::Power(u"Pu"_s), P * 0.001)
        .Show()
        .InRowOf(5, flowGiven ? RowHeight : 0);

    TSteps s(in.separator);
    s.Text(Tr("Pump",
        "Points 1 et 2 à l’air libre\u00A0: P₁ = P₂ = Patm\u00A0; vitesse d’aspiration égale à la vitesse de "
        "refoulement\u00A0: V₁ = V₂ = V"));
    const auto headLines = [&] {
        s.Text(Tr("Pump",
            "Bernoulli avec la hauteur manométrique H de la pompe, fluide parfait, pertes de charge "
            "négligées\u00A0: P₁/(ρ·g) + V₁²/(2·g) + Z₁ + H = P₂/(ρ·g) + V₂²/(2·g) + Z₂"));
        return Use(s.Line(
            Tr("Pump", "P₁ = P₂ et V₁ = V₂"), Tr("Pump", "H = Z₂ − Z₁"), u"%1 − (%2)"_s, {Known(Z2), Known(Z1)},
            [](const double* x) { return x[0] - x[1]; }, Worked(Tr("Unit", "m"))));
    };
    if (flowGiven) {
        s.Line(
            Tr("Pump", "Continuité"), Tr("Pump", "V₁ = V₂ = 4·Q₂/(π·d²)"), u"4 × %1 / (π × (%2)²)"_s,
            {Known(Q * 1000, -3), Known(d, -3)}, [](const double* x) { return 4 * x[0] / (Pi * x[1] * x[1]); },
            Answer(Tr("Unit", "m/s"), {5, 6}, V));
        const TTerm lift = headLines();
        s.Line(
            Tr("Pump", "Puissance électrique"), Tr("Pump", "Pe = ρ·g·Q₂·H/η"), u"%1 × %2 × %3 × %4 / %5"_s,
            {Known(rho), Known(g), Known(Q * 1000, -3), lift, Known(eta)},
            [](const double* x) { return x[0] * x[1] * x[2] * x[3] / x[4]; },
            Answer(Tr("Unit", "W"), 3, {11}, P * 0.001, Tr("Unit", "kW"), 0.001));
    } else {
        s.Text(Fill(Tr("Pump", "Vitesses égales\u00A0: V₂ = V₁ = %1 m/s"), {s.N(V)}), {6});
        const TTerm flow
            = Use(s.Flow(Tr("Pump", "Continuité"), Tr("Pump", "Q₂ = π·d²/4·V₁"), d, Known(V), Q * 1000, {9}));
        const TTerm lift = headLines();
        s.Line(
            Tr("Pump", "Puissance utile"), Tr("Pump", "Pu = ρ·g·Q₂·H"), u"%1 × %2 × %3 × %4"_s,
            {Known(rho), Known(g), flow, lift}, [](const double* x) { return x[0] * x[1] * x[2] * x[3]; },
            Answer(Tr("Unit", "W"), 3, {11}, P * 0.001, Tr("Unit", "kW"), 0.001));
    }

    return CloseQuestion(q, in, Statement(variant), s,
        [&](TMistakeList& mistakes) { PumpMistakes(mistakes, flowGiven, Z1, Z2, Q, d, V, eta, right, in.separator); });
}
