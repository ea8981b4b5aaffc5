// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 3: a siphon drains a large open tank. Variant 0 asks the outlet speed, the flow and
// the pressure at the top B of the siphon; variant 1 gives a whole flow in L/s and asks the
// depth of the outlet and the greatest height that B may have.
#include "exercises/models.h"
#include "exercises/torricelli.h"

#include <array>
#include <cmath>

namespace {

// How the siphon's relations are worked: Torricelli's at the outlet, and those of the top B.
struct SiphonWork : TorricelliWork {
    double rho;
    double patm = 100000;  // the atmosphere's pressure in Pa (1: left in bar; 0: gauge pressures)
    double speedHead = 1;  // the speed head at B in units of H (0: forgotten; 2: the ½ forgotten)
};

struct SiphonResults {
    double V2, Q, H, P3, hMax;
};

// The outlet speed, flow, depth H of the outlet, pressure at the top B (h above the surface) and
// greatest height of B, for a siphon of diameter d (mm): from H, or with `flowGiven` from Q (m³/s).
SiphonResults Siphon(bool flowGiven, double d, double H, double h, double Q, const SiphonWork& w)
{
    const TorricelliResults t = Torricelli(flowGiven, d, H, Q, w);
    // Between the free surface and B: the speed head at B equals H.
    const double P3 = w.patm - (w.speedHead * t.H + h) * (w.g * w.rho);
    const double hMax = w.patm / (w.g * w.rho) - w.speedHead * t.H;
    return {t.V2, t.Q, t.H, P3, hMax};
}

void SiphonMistakes(TMistakeList& list, bool flowGiven, double d, double H, double h, double Q, const SiphonWork& right,
    QChar separator)
{
    TSays standard = Says::StandardAtmosphere(separator);
    standard.plain = true;
    const QString openAir = Tr("Siphon", "que le jet sort à l’air libre, à la pression Patm");
    // The outlet's pressure: slot 1 when the depth is given, 2 when the flow is.
    const int outlet = flowGiven ? 2 : 1;
    const double column = ((right.rho * right.g) * H) / 100000;
    for (int k : {1, 2}) {
        if (k == 2 && !flowGiven)
            continue;
        list.Add(k, Mistake::Unit, Says::PressureInPa(), 100000);
        list.Add(k, Mistake::Gauge, Says::OpenAirGauge(), 0);
        list.Add(k, Mistake::StandardAtmosphere, standard, 1.013);
    }
    // The jet leaves in the open air: its pressure is Patm, neither the depth's nor lowered by its speed.
    list.Add(outlet, Mistake::JetPressure,
        {Tr("Siphon", "en prenant à la sortie la pression de sa profondeur, Patm + ρ·g·H"), openAir}, 1 + column);
    list.Add(outlet, Mistake::JetPressure, {Tr("Siphon", "en retranchant ½·ρ·V₂² de Patm à la sortie"), openAir},
        1 - column);

    const auto with = [&](auto change) {
        SiphonWork w = right;
        change(w);
        return Siphon(flowGiven, d, H, h, Q, w);
    };
    const SiphonResults a = with([](SiphonWork&) {});
    const TSays radius{Tr("Siphon", "en prenant le diamètre d pour le rayon"), Tr("Siphon", "S = π·d²/4")};
    const TSays density{Tr("Siphon", "en oubliant la masse volumique"),
        flowGiven ? Tr("Siphon", "h max = Patm/(ρ·g) − H") : Tr("Siphon", "P₃ = Patm − ρ·g·(H + h)")};
    const TSays speedHead{Tr("Siphon", "en oubliant l’énergie cinétique en B"), Tr("Siphon", "½·ρ·V₂² = ρ·g·H")};
    const double r = (0.001 * d) * 0.5;
    const double g = right.g, rho = right.rho;

    if (flowGiven) {
        // The flow given: H from it, then the greatest height of B.
        const auto both = [&](const char* kind, const TSays& says, const SiphonResults& m) {
            list.Add(7, kind, says, m.H);
            list.Add(8, kind, says, m.hMax);
        };
        both(Mistake::Radius, radius, with([](SiphonWork& w) { w.orificeHalf = 1; }));
        both(Mistake::Unit, Says::DiameterLeftInMm(), with([](SiphonWork& w) { w.perMm = 1; }));
        both(Mistake::Unit, Says::FlowLeftInLitres(), with([](SiphonWork& w) { w.flowUnit = 1000; }));
        // The area taken 1000 times too large: the speed 1000 times too small, H a million times.
        both(Mistake::AreaUnit, Says::AreaFromMm2(),
            {a.V2 / 1000, a.Q, a.H / 1000000, a.P3, right.patm / (g * rho) - a.H / 1000000});
        for (double other : Gravities)
            if (other != g)
                both(Mistake::Gravity, Says::Gravity(other, separator), with([&](SiphonWork& w) { w.g = other; }));
        both(Mistake::Factor2, {Tr("Siphon", "en oubliant le facteur 2 de 2·g·H"), Tr("Siphon", "H = V₂²/(2·g)")},
            with([](SiphonWork& w) { w.two = 1; }));
        both(Mistake::Square, {Tr("Siphon", "en oubliant le carré de V₂"), Tr("Siphon", "H = V₂²/(2·g)")},
            with([](SiphonWork& w) { w.square = false; }));
        list.Add(8, Mistake::Density, density, with([](SiphonWork& w) { w.rho = 1; }).hMax);
        list.Add(8, Mistake::OtherFluid, Says::OtherFluid(),
            with([&](SiphonWork& w) { w.rho = OtherDensity(right.rho); }).hMax);
        list.Add(8, Mistake::Unit,
            {Tr("Siphon", "en laissant Patm en bar"), Tr("Siphon", "la conversion de Patm en Pa (1 bar = 10⁵ Pa)")},
            with([](SiphonWork& w) { w.patm = 1; }).hMax);
        list.Add(8, Mistake::StandardAtmosphere, Says::StandardAtmosphere(separator),
            with([](SiphonWork& w) { w.patm = 101300; }).hMax);
        list.Add(8, Mistake::Gauge,
            {Tr("Siphon", "en prenant relative la pression nulle au sommet B"),
                Tr("Siphon", "que la pression qui s’y annule est absolue")},
            with([](SiphonWork& w) { w.patm = 0; }).hMax);
        list.Add(8, Mistake::SpeedHead, speedHead, with([](SiphonWork& w) { w.speedHead = 0; }).hMax);

        // The worked solution's results: V₂ from the flow, then H.
        list.Chain([=](TCarry& carry) {
            TRealArray got = NoValues();
            const double V2 = carry(Q / ((r * r) * Pi));
            got[7] = carry((V2 * V2) / (2 * g));
            got[8] = right.patm / (g * rho) - got[7];
            return got;
        });
        list.Carried(8, {7}, right.patm / (g * rho) - Typed(7));
        return;
    }

    // The depth given: V₂, Q₂ and the pressure at B.
    const auto chain = [&](const char* kind, const TSays& says, const SiphonResults& m, bool speed) {
        if (speed)
            list.Add(6, kind, says, m.V2);
        list.Add(9, kind, says, 1000 * m.Q);
    };
    for (double other : Gravities) {
        if (other == g)
            continue;
        const SiphonResults m = with([&](SiphonWork& w) { w.g = other; });
        chain(Mistake::Gravity, Says::Gravity(other, separator), m, true);
        list.Add(2, Mistake::Gravity, Says::Gravity(other, separator), m.P3 / 100000);
    }
    chain(Mistake::Factor2, Says::Factor2Torricelli(Tr("Siphon", "H"), Tr("Siphon", "V₂")),
        with([](SiphonWork& w) { w.two = 1; }), true);
    chain(Mistake::Root, Says::RootTorricelli(Tr("Siphon", "H"), Tr("Siphon", "V₂")),
        with([](SiphonWork& w) { w.root = false; }), true);
    chain(Mistake::Radius, radius, with([](SiphonWork& w) { w.orificeHalf = 1; }), false);
    chain(Mistake::Unit, Says::DiameterLeftInMm(), with([](SiphonWork& w) { w.perMm = 1; }), false);
    list.Add(9, Mistake::AreaUnit, Says::AreaFromMm2(), 1000 * (1000 * a.Q));
    list.Add(9, Mistake::Unit, Says::FlowInCubicMetres(), a.Q);
    // Torricelli with the height of the top B: above the surface, or above the outlet.
    const QString outletDepth = Tr("Siphon", "que Torricelli prend la profondeur H de la sortie sous la surface");
    const auto fromHeight = [&](double height) {
        const double speed = std::sqrt((2 * g) * height);
        return SiphonResults{speed, (r * r) * (speed * Pi), H, a.P3, a.hMax};
    };
    chain(Mistake::Height, {Tr("Siphon", "en prenant dans Torricelli la hauteur h du sommet B"), outletDepth},
        fromHeight(h), true);
    chain(Mistake::Height,
        {Tr("Siphon", "en prenant dans Torricelli la hauteur du sommet B au-dessus de la sortie, H + h"), outletDepth},
        fromHeight(H + h), true);
    list.Add(5, Mistake::SameSpeed,
        {Tr("Siphon", "en prenant à la surface la vitesse de la sortie"),
            Tr("Siphon", "la continuité, la surface du grand réservoir ne descendant qu’à peine (V₁ ≈ 0)")},
        a.V2);

    list.Add(2, Mistake::Unit, Says::PressureInPa(), a.P3);
    list.Add(2, Mistake::Gauge,
        {Tr("Siphon", "en donnant la pression relative"),
            Tr("Siphon", "que la case attend la pression absolue, Patm comprise")},
        with([](SiphonWork& w) { w.patm = 0; }).P3 / 100000);
    // B is above the surface, in a liquid that moves: its pressure is below Patm.
    list.Add(2, Mistake::Atmospheric,
        {Tr("Siphon", "en prenant au sommet B la pression atmosphérique"),
            Tr("Siphon", "P₃ = Patm − ρ·g·(H + h), plus basse que Patm au-dessus de la surface"), true},
        1);
    list.Add(2, Mistake::StandardAtmosphere, Says::StandardAtmosphere(separator),
        with([](SiphonWork& w) { w.patm = 101300; }).P3 / 100000);
    list.Add(2, Mistake::Density, density, with([](SiphonWork& w) { w.rho = 1; }).P3 / 100000);
    list.Add(2, Mistake::OtherFluid, Says::OtherFluid(),
        with([&](SiphonWork& w) { w.rho = OtherDensity(right.rho); }).P3 / 100000);
    list.Add(2, Mistake::SpeedHead, speedHead, with([](SiphonWork& w) { w.speedHead = 0; }).P3 / 100000);
    list.Add(2, Mistake::Factor2,
        {Tr("Siphon", "en oubliant le ½ de ½·ρ·V₂² au sommet B"), Tr("Siphon", "½·ρ·V₂² = ρ·g·H")},
        with([](SiphonWork& w) { w.speedHead = 2; }).P3 / 100000);

    // The worked solution's results: V₂, then Q₂; P₃ from the given heights alone.
    list.Chain([=](TCarry& carry) {
        TRealArray got = NoValues();
        got[6] = carry(a.V2);
        got[9] = 1000 * ((r * r) * (got[6] * Pi));
        got[2] = a.P3 / 100000;
        return got;
    });
    list.Carried(9, {6}, 1000 * ((r * r) * (Typed(6) * Pi)));
}

// The statement of each kind of question.
QString Statement(int variant)
{
    const QString opening = Tr("Siphon",
        "Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le niveau du "
        "fluide dans le réservoir variant très lentement) et contenant un fluide, supposé parfait. Le réservoir et le "
        "siphon sont supposés ouverts à l’atmosphère.");
    return opening + u' '
        + (variant == 0 ? Tr("Siphon",
               "La sortie 2 est à la profondeur H sous la surface libre 1, le sommet B du siphon à la hauteur h "
               "au-dessus d’elle. On veut déterminer les vitesses V₁, V₂, la pression P₂ et le débit volumique Q₂ en "
               "sortie du siphon. Quelle est la pression P₃ au sommet B\u00A0?")
                        : Tr("Siphon",
                            "Connaissant le débit volumique Q₂ en sortie, on veut déterminer les pressions P₁, P₂ aux "
                            "points 1 (surface libre) et 2 (sortie) et la profondeur H de la sortie sous la surface "
                            "libre. Quelle est la hauteur maximale h du sommet B du siphon au-dessus de cette "
                            "surface\u00A0?"));
}

}  // namespace

TQuestion SiphonQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double rho = in.fluid.Density;
    const double g = in.g;
    TQuestion q;
    using enum TRole;

    const int v = draws.Draw(2);
    q.variant = v;
    const bool flowGiven = v == 1;

    const QString& statement = Statement(v);

    const double P1 = 100000;
    const double P2 = 100000;

    const SiphonWork right{{g}, rho};
    double D, d, H, h, V1, V2, Q, P3, hMax;
    for (;;) {
        D = draws.Draw(5) + 2;
        d = draws.Draw(11) + 10;
        H = (draws.Draw(7) + 4) * 0.5;
        h = (draws.Draw(31) + 20) / 100.0;

        V1 = 0;
        SiphonResults a = Siphon(false, d, H, h, 0, right);
        if (flowGiven) {
            // A whole number of litres per second is given; the depth follows from it.
            a = Siphon(true, d, H, h, RoundHalfEven(a.Q * 1000) / 1000, right);
        }
        V2 = a.V2;
        Q = a.Q;
        H = a.H;
        P3 = a.P3;
        hMax = a.hMax;

        // B must stay below the height where its pressure would vanish, and the flow must reach 1 L/s.
        if (h < hMax && Q >= 0.001)
            break;
    }

    if (!flowGiven) {
        q.Slot(1, Asked, Caption::Pressure(u"P₂"_s), P2 / 100000);
        q.Slot(2, Asked, Caption::Pressure(u"P₃"_s), P3 / 100000);
    } else {
        q.Slot(1, Asked, Caption::Pressure(u"P₁"_s), P1 / 100000);
        q.Slot(2, Asked, Caption::Pressure(u"P₂"_s), P2 / 100000);
    }
    q.Slot(3, Given, Caption::Diameter(u"D"_s), Tr("Unit", "m"), D);
    q.Slot(4, Given, Caption::Diameter(u"d"_s), Tr("Unit", "mm"), d);
    // With the flow given, the speeds are neither asked nor shown.
    q.Slot(5, Asked, V1).Show(!flowGiven);
    q.Slot(6, Asked, V2).Show(!flowGiven);
    q.Slot(7, flowGiven ? Asked : Given, Caption::Height(u"H"_s), Tr("Unit", "m"), H).Show();
    if (!flowGiven)
        q.Slot(8, Given, Caption::Height(u"h"_s), Tr("Unit", "m"), h).Show();
    else
        q.Slot(8, Asked, Caption::MaximumHeight(), Tr("Unit", "m"), hMax).Show();
    q.Slot(9, flowGiven ? Given : Asked, Caption::Flow(u"Q₂"_s), Tr("Unit", "L/s"), 1000 * Q).Show();

    TSteps s(in.separator);
    const QString bernoulli = Tr("Siphon",
        "Bernoulli entre la surface libre (1) et la sortie (2), fluide parfait, écoulement "
        "permanent\u00A0: P₁ + ½·ρ·V₁² + ρ·g·z₁ = P₂ + ½·ρ·V₂² + ρ·g·z₂, avec z₁ − z₂ = H");
    if (!flowGiven) {
        s.Text(Tr("Siphon", "Sortie à l’air libre\u00A0: P₂ = Patm = 1 bar"), {1});
        s.Text(bernoulli);
        s.Text(Tr("Siphon", "Niveau quasi constant\u00A0: V₁ = 0 m/s"), {5});
        const TTerm speed = Use(s.Line(
            Tr("Siphon", "Torricelli"), Tr("Siphon", "V₂ = √(2·g·H)"), u"√(2 × %1 × %2)"_s, {Known(g), Known(H)},
            [](const double* x) { return std::sqrt(2 * x[0] * x[1]); }, Answer(Tr("Unit", "m/s"), {6}, V2)));
        s.Flow(Tr("Siphon", "Continuité"), Tr("Siphon", "Q₂ = π·d²/4·V₂"), d, speed, 1000 * Q, {9});
        s.Text(Tr("Siphon",
            "Bernoulli entre la surface libre et le point B, à la hauteur h au-dessus d’elle, où la vitesse est "
            "V₂\u00A0: Patm = P₃ + ½·ρ·V₂² + ρ·g·h, avec ½·ρ·V₂² = ρ·g·H"));
        s.Line(
            QString(), Tr("Siphon", "P₃ = Patm − ρ·g·(H + h)"), u"10⁵ − %1 × %2 × (%3 + %4)"_s,
            {Known(rho), Known(g), Known(H), Known(h)},
            [](const double* x) { return 100000 - x[0] * x[1] * (x[2] + x[3]); },
            Answer(Tr("Unit", "Pa"), 0, {2}, P3 / 100000, Tr("Unit", "bar"), 1e-5));
    } else {
        s.Text(Tr("Siphon", "Surface libre et sortie à l’air libre\u00A0: P₁ = P₂ = Patm = 1 bar"), {1, 2});
        s.Text(bernoulli);
        const TTerm speed = Use(s.Line(
            Tr("Siphon", "Continuité"), Tr("Siphon", "V₂ = Q₂/(π·d²/4)"), u"%1 / (π × (%2)² / 4)"_s,
            {Known(1000 * Q, -3), Known(d, -3)}, [](const double* x) { return x[0] / (Pi * x[1] * x[1] / 4); },
            Worked(Tr("Unit", "m/s"))));
        const TTerm depth = Use(s.Line(
            Tr("Siphon", "Torricelli (V₁ = 0)"), Tr("Siphon", "H = V₂²/(2·g)"), u"%1² / (2 × %2)"_s, {speed, Known(g)},
            [](const double* x) { return x[0] * x[0] / (2 * x[1]); }, Answer(Tr("Unit", "m"), {7}, H)));
        s.Text(Tr("Siphon",
            "Bernoulli entre la surface libre et le point B\u00A0: P₃ = Patm − ρ·g·(H + h), qui diminue quand h "
            "augmente\u00A0; la pression absolue ne peut pas descendre sous zéro\u00A0: P₃ ≥ 0"));
        s.Line(
            Tr("Siphon", "Pression nulle en B"), Tr("Siphon", "h max = Patm/(ρ·g) − H"), u"10⁵ / (%1 × %2) − %3"_s,
            {Known(rho), Known(g), depth}, [](const double* x) { return 100000 / (x[0] * x[1]) - x[2]; },
            Answer(Tr("Unit", "m"), {8}, hMax));
        s.Text(rho < 1000
                ? Tr("Siphon",
                    "Remarque\u00A0: bien avant que la pression en B ne s’annule, le liquide s’y vaporise "
                    "dès qu’elle atteint sa pression de vapeur saturante, plusieurs dizaines de kPa pour "
                    "l’essence, très volatile\u00A0: le siphon se désamorce, et la hauteur h réellement "
                    "possible est nettement plus faible.")
                : Tr("Siphon",
                    "Remarque\u00A0: le liquide se vaporise en B dès que la pression y atteint sa pression "
                    "de vapeur saturante (2,3 kPa pour l’eau à 20\u00A0°C), un peu avant de s’annuler\u00A0: la "
                    "hauteur h réellement possible est un peu plus faible."));
    }
    return CloseQuestion(q, in, statement, s,
        [&](TMistakeList& mistakes) { SiphonMistakes(mistakes, flowGiven, d, H, h, Q, right, in.separator); });
}
