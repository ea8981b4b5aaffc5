// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 5: the flow speed of a liquid in a pipe measured with a Pitot tube, and the volume
// and mass flows that follow from it.
#include "exercises/models.h"

#include <cmath>

namespace {

// How the Pitot tube's relations are worked: as they should be, or with one of a learner's mistakes.
struct PitotWork {
    double g, rho;
    double two = 2;         // the 2 of 2·g·h
    bool root = true;       // V = √(2·g·h), not 2·g·h
    double hPerMm = 0.001;  // h from mm to m (1: left in mm)
    double dPerMm = 0.001;  // d from mm to m (1: left in mm)
    double quarter = 0.25;  // S = π·d²/4 (1: the diameter taken for the radius)
    double flowUnit = 1;    // Qv put in m³/s into Qm (1000: left in L/s)
};

struct PitotResults {
    double v, qv, qm;  // m/s, m³/s, kg/s
};

// The speed from the difference h (mm) of the levels, the volume and mass flows in the pipe of
// diameter d (mm).
PitotResults Pitot(double h, double d, const PitotWork& w)
{
    // Pitot: the difference of the levels in the two tubes is the speed head, V² = 2gh.
    const double square = ((w.two * w.g) * h) * w.hPerMm;
    const double v = w.root ? std::sqrt(square) : square;
    const double dMetres = d * w.dPerMm;
    const double qv = dMetres * dMetres * Pi * w.quarter * v;
    const double qm = ((w.rho * (qv * w.flowUnit)) * 1000) * 0.001;
    return {v, qv, qm};
}

void PitotMistakes(TMistakeList& list, double h, double d, const PitotWork& right, QChar separator)
{
    const auto with = [&](auto change) {
        PitotWork w = right;
        change(w);
        return Pitot(h, d, w);
    };
    // slots: 5 the speed, 8 the volume flow, 9 the mass flow
    const auto chain = [&](const char* kind, const TSays& says, const PitotResults& m, bool speed) {
        if (speed)
            list.Add(5, kind, says, m.v);
        list.Add(8, kind, says, m.qv * 1000);
        list.Add(9, kind, says, m.qm);
    };
    for (double other : Gravities)
        if (other != right.g)
            chain(Mistake::Gravity, Says::Gravity(other, separator), with([&](PitotWork& w) { w.g = other; }), true);
    chain(Mistake::Factor2, Says::Factor2Torricelli(Tr("Unit", "h"), Tr("Pitot", "V")),
        with([](PitotWork& w) { w.two = 1; }), true);
    chain(Mistake::Root, Says::RootTorricelli(Tr("Unit", "h"), Tr("Pitot", "V")),
        with([](PitotWork& w) { w.root = false; }), true);
    chain(Mistake::Unit, {Tr("Pitot", "en laissant h en mm"), Tr("Pitot", "la conversion de h en m (1 mm = 10⁻³ m)")},
        with([](PitotWork& w) { w.hPerMm = 1; }), true);
    chain(Mistake::Radius, Says::DiameterForRadius(), with([](PitotWork& w) { w.quarter = 1; }), false);
    chain(Mistake::Unit, Says::DiameterLeftInMm(), with([](PitotWork& w) { w.dPerMm = 1; }), false);
    const PitotResults a = with([](PitotWork&) {});
    // The area taken 1000 times too large.
    chain(Mistake::AreaUnit, Says::AreaFromMm2(), {a.v, a.qv * 1000, a.qm * 1000}, false);
    // The mouth of tube A faces the flow: the liquid stops there, but the speed asked is the flow's.
    list.Add(5, Mistake::Stagnation,
        {Tr("Pitot", "en donnant la vitesse au point d’arrêt, à l’entrée du tube A"),
            Tr("Pitot", "que la case demande la vitesse de l’écoulement en A, celle que le tube mesure, V = √(2·g·h)"),
            true},
        0);
    list.Add(8, Mistake::Unit, Says::FlowInCubicMetres(), a.qv);
    list.Add(9, Mistake::Unit, Says::FlowLeftInLitres(), with([](PitotWork& w) { w.flowUnit = 1000; }).qm);
    list.Add(9, Mistake::Unit,
        {Tr("Pitot", "en écrivant le débit massique en t/s"),
            Tr("Pitot", "l’unité de la case, le kg/s (1 t = 1000 kg)")},
        a.qm / 1000);
    list.Add(9, Mistake::Density, {Tr("Pitot", "en oubliant la masse volumique"), Tr("Pitot", "Qm = ρ·Qv")},
        with([](PitotWork& w) { w.rho = 1; }).qm);
    list.Add(
        9, Mistake::OtherFluid, Says::OtherFluid(), with([&](PitotWork& w) { w.rho = OtherDensity(right.rho); }).qm);

    // The worked solution's results: V, then Qv in L/s.
    const double area = (d * 0.001) * (d * 0.001) * Pi * 0.25;
    list.Chain([=](TCarry& carry) {
        TRealArray got = NoValues();
        got[5] = got[6] = carry(a.v);
        got[8] = carry(area * got[5] * 1000);
        got[9] = right.rho * got[8] * 0.001;
        return got;
    });
    list.Carried(8, {5}, area * Typed(5) * 1000);
    list.Carried(9, {8}, right.rho * Typed(8) * 0.001);
}

}  // namespace

TQuestion PitotQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double rho = in.fluid.Density;
    const double g = in.g;
    TQuestion q;
    using enum TRole;

    const double p1 = 100000;
    const double p2 = 100000;
    // Drawn in tenths of a millimetre: 10.0 to 100.0 mm.
    const double h = double(draws.Draw(901) + 100) / 10;
    const double d = double(draws.Draw(51) + 25);
    const PitotWork right{g, rho};
    const PitotResults a = Pitot(h, d, right);
    const double v = a.v;
    const double qv = a.qv;
    const double qm = a.qm;

    q.Slot(1, Given, p1 / 100000);
    q.Slot(2, Given, p2 / 100000);
    q.Slot(3, Given, Caption::Diameter(u"d"_s), Tr("Unit", "mm"), d);
    q.Hide(4);
    // A faces the current: the liquid is at rest there. The speed asked is the flow's, where the
    // tubes are, and one field asks it.
    q.Slot(5, Asked, Caption::Speed(u"V"_s), v);
    q.Hide(6, v);
    q.Slot(7, Given, Caption::Height(u"h"_s), Tr("Unit", "mm"), h).Show();
    q.Slot(8, Asked, Caption::Flow(u"Qv"_s), Tr("Unit", "L/s"), qv * 1000).Show();
    q.Slot(9, Asked, Caption::Flow(u"Qm"_s), Tr("Unit", "kg/s"), qm).Show();

    TSteps s(in.separator);
    s.Text(Tr("Pitot",
        "Fluide parfait, écoulement permanent\u00A0; liquide au repos dans les tubes, ouverts à l’air "
        "libre\u00A0: P₁ = P₂ = Patm aux surfaces libres 1 et 2"));
    s.Text(Tr("Pitot",
        "Bernoulli le long de la ligne de courant qui aboutit au point d’arrêt A (VA = 0)\u00A0: "
        "P + ½·ρ·V² = PA, où P est la pression de l’écoulement, celle que mesure le tube B"));
    s.Text(Tr("Pitot",
        "Hydrostatique dans les tubes (liquide au repos) et dans la section droite de la conduite\u00A0: "
        "PA − P = ρ·g·h"));
    const TTerm speed = Use(s.Line(
        Tr("Pitot", "Pitot"), Tr("Pitot", "V = √(2·g·h)"), u"√(2 × %1 × %2)"_s, {Known(g), Known(h, -3)},
        [](const double* x) { return std::sqrt(2 * x[0] * x[1]); }, Answer(Tr("Unit", "m/s"), {5}, v)));
    const TTerm flow = Use(s.Flow(Tr("Pitot", "Débit volumique dans la conduite de diamètre d"),
        Tr("Pitot", "Qv = π·d²/4·V"), d, speed, qv * 1000, {8}));
    s.Line(
        Tr("Pitot", "Débit massique"), Tr("Pitot", "Qm = ρ·Qv"), u"%1 × %2"_s, {Known(rho), flow},
        [](const double* x) { return x[0] * x[1]; }, Answer(Tr("Unit", "kg/s"), {9}, qm));

    const QString statement = Tr("Pitot",
        "Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans une conduite de diamètre d à l’aide "
        "de deux tubes ouverts à l’air libre (surfaces libres 1 et 2 du liquide à Patm). Le tube débouchant en A "
        "est orienté face au courant, celui débouchant en B le long des lignes de courant\u00A0: c’est le principe "
        "du tube de Pitot. En supposant l’écoulement permanent, calculer la vitesse V du fluide dans la conduite, "
        "au niveau des tubes, et ses débits volumique et massique.");
    return CloseQuestion(
        q, in, statement, s, [&](TMistakeList& mistakes) { PitotMistakes(mistakes, h, d, right, in.separator); });
}
