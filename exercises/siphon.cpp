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
    const QString openAir = u"que le jet sort à l’air libre, à la pression Patm"_s;
    // The outlet's pressure: slot 1 when the depth is given, 2 when the flow is.
    const int outlet = flowGiven ? 2 : 1;
    const double column = ((right.rho * right.g) * H) / 100000;
    for (int k : {1, 2}) {
        if (k == 2 && !flowGiven)
            continue;
        list.Add(k, Mistake::Unit, Says::PressureInPa, 100000);
        list.Add(k, Mistake::Gauge, Says::OpenAirGauge, 0);
        list.Add(k, Mistake::StandardAtmosphere, standard, 1.013);
    }
    // The jet leaves in the open air: its pressure is Patm, neither the depth's nor lowered by its speed.
    list.Add(outlet, Mistake::JetPressure,
        {u"en prenant à la sortie la pression de sa profondeur, Patm + ρ·g·H"_s, openAir}, 1 + column);
    list.Add(outlet, Mistake::JetPressure, {u"en retranchant ½·ρ·V₂² de Patm à la sortie"_s, openAir}, 1 - column);

    const auto with = [&](auto change) {
        SiphonWork w = right;
        change(w);
        return Siphon(flowGiven, d, H, h, Q, w);
    };
    const SiphonResults a = with([](SiphonWork&) {});
    const TSays radius{u"en prenant le diamètre d pour le rayon"_s, u"S = π·d²/4"_s};
    const TSays density{
        u"en oubliant la masse volumique"_s, flowGiven ? u"h max = Patm/(ρ·g) − H"_s : u"P₃ = Patm − ρ·g·(H + h)"_s};
    const TSays speedHead{u"en oubliant l’énergie cinétique en B"_s, u"½·ρ·V₂² = ρ·g·H"_s};
    const double r = (0.001 * d) * 0.5;
    const double g = right.g, rho = right.rho;

    if (flowGiven) {
        // The flow given: H from it, then the greatest height of B.
        const auto both = [&](const char* kind, const TSays& says, const SiphonResults& m) {
            list.Add(7, kind, says, m.H);
            list.Add(8, kind, says, m.hMax);
        };
        both(Mistake::Radius, radius, with([](SiphonWork& w) { w.orificeHalf = 1; }));
        both(Mistake::Unit, Says::DiameterLeftInMm, with([](SiphonWork& w) { w.perMm = 1; }));
        both(Mistake::Unit, Says::FlowLeftInLitres, with([](SiphonWork& w) { w.flowUnit = 1000; }));
        // The area taken 1000 times too large: the speed 1000 times too small, H a million times.
        both(Mistake::AreaUnit, Says::AreaFromMm2,
            {a.V2 / 1000, a.Q, a.H / 1000000, a.P3, right.patm / (g * rho) - a.H / 1000000});
        for (double other : Gravities)
            if (other != g)
                both(Mistake::Gravity, Says::Gravity(other, separator), with([&](SiphonWork& w) { w.g = other; }));
        both(Mistake::Factor2, {u"en oubliant le facteur 2 de 2·g·H"_s, u"H = V₂²/(2·g)"_s},
            with([](SiphonWork& w) { w.two = 1; }));
        both(Mistake::Square, {u"en oubliant le carré de V₂"_s, u"H = V₂²/(2·g)"_s},
            with([](SiphonWork& w) { w.square = false; }));
        list.Add(8, Mistake::Density, density, with([](SiphonWork& w) { w.rho = 1; }).hMax);
        list.Add(8, Mistake::OtherFluid, Says::OtherFluid,
            with([&](SiphonWork& w) { w.rho = OtherDensity(right.rho); }).hMax);
        list.Add(8, Mistake::Unit, {u"en laissant Patm en bar"_s, u"la conversion de Patm en Pa (1 bar = 10⁵ Pa)"_s},
            with([](SiphonWork& w) { w.patm = 1; }).hMax);
        list.Add(8, Mistake::StandardAtmosphere, Says::StandardAtmosphere(separator),
            with([](SiphonWork& w) { w.patm = 101300; }).hMax);
        list.Add(8, Mistake::Gauge,
            {u"en prenant relative la pression nulle au sommet B"_s, u"que la pression qui s’y annule est absolue"_s},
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
        list.Carried(8, {7}, [=](const TRealArray& typed) { return right.patm / (g * rho) - typed[7]; });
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
    chain(Mistake::Factor2, Says::Factor2Torricelli(u"H"_s, u"V₂"_s), with([](SiphonWork& w) { w.two = 1; }), true);
    chain(Mistake::Root, Says::RootTorricelli(u"H"_s, u"V₂"_s), with([](SiphonWork& w) { w.root = false; }), true);
    chain(Mistake::Radius, radius, with([](SiphonWork& w) { w.orificeHalf = 1; }), false);
    chain(Mistake::Unit, Says::DiameterLeftInMm, with([](SiphonWork& w) { w.perMm = 1; }), false);
    list.Add(9, Mistake::AreaUnit, Says::AreaFromMm2, 1000 * (1000 * a.Q));
    list.Add(9, Mistake::Unit, Says::FlowInCubicMetres, a.Q);
    // Torricelli with the height of the top B: above the surface, or above the outlet.
    const QString outletDepth = u"que Torricelli prend la profondeur H de la sortie sous la surface"_s;
    const auto fromHeight = [&](double height) {
        const double speed = std::sqrt((2 * g) * height);
        return SiphonResults{speed, (r * r) * (speed * Pi), H, a.P3, a.hMax};
    };
    chain(
        Mistake::Height, {u"en prenant dans Torricelli la hauteur h du sommet B"_s, outletDepth}, fromHeight(h), true);
    chain(Mistake::Height,
        {u"en prenant dans Torricelli la hauteur du sommet B au-dessus de la sortie, H + h"_s, outletDepth},
        fromHeight(H + h), true);
    list.Add(5, Mistake::SameSpeed,
        {u"en prenant à la surface la vitesse de la sortie"_s,
            u"la continuité, la surface du grand réservoir ne descendant qu’à peine (V₁ ≈ 0)"_s},
        a.V2);

    list.Add(2, Mistake::Unit, Says::PressureInPa, a.P3);
    list.Add(2, Mistake::Gauge,
        {u"en donnant la pression relative"_s, u"que la case attend la pression absolue, Patm comprise"_s},
        with([](SiphonWork& w) { w.patm = 0; }).P3 / 100000);
    // B is above the surface, in a liquid that moves: its pressure is below Patm.
    list.Add(2, Mistake::Atmospheric,
        {u"en prenant au sommet B la pression atmosphérique"_s,
            u"P₃ = Patm − ρ·g·(H + h), plus basse que Patm au-dessus de la surface"_s, true},
        1);
    list.Add(2, Mistake::StandardAtmosphere, Says::StandardAtmosphere(separator),
        with([](SiphonWork& w) { w.patm = 101300; }).P3 / 100000);
    list.Add(2, Mistake::Density, density, with([](SiphonWork& w) { w.rho = 1; }).P3 / 100000);
    list.Add(2, Mistake::OtherFluid, Says::OtherFluid,
        with([&](SiphonWork& w) { w.rho = OtherDensity(right.rho); }).P3 / 100000);
    list.Add(2, Mistake::SpeedHead, speedHead, with([](SiphonWork& w) { w.speedHead = 0; }).P3 / 100000);
    list.Add(2, Mistake::Factor2, {u"en oubliant le ½ de ½·ρ·V₂² au sommet B"_s, u"½·ρ·V₂² = ρ·g·H"_s},
        with([](SiphonWork& w) { w.speedHead = 2; }).P3 / 100000);

    // The worked solution's results: V₂, then Q₂; P₃ from the given heights alone.
    list.Chain([=](TCarry& carry) {
        TRealArray got = NoValues();
        got[6] = carry(a.V2);
        got[9] = 1000 * ((r * r) * (got[6] * Pi));
        got[2] = a.P3 / 100000;
        return got;
    });
    list.Carried(9, {6}, [=](const TRealArray& typed) { return 1000 * ((r * r) * (typed[6] * Pi)); });
}

// The statement of each kind of question, made once.
const QString& Statement(int variant)
{
    static const std::array<QString, 2> texts = [] {
        const QString opening
            = u"Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le niveau "
              u"du fluide dans le réservoir variant très lentement) et contenant un fluide, supposé parfait. Le "
              u"réservoir et le siphon sont supposés ouverts à l’atmosphère. "_s;
        return std::array<QString, 2>{opening
                + u"On veut déterminer la vitesse d’écoulement V₂ et le débit volumique Q₂ en sortie du siphon. "
                  u"Quelle est la pression P₃ au point B\u00A0?"_s,
            opening
                + u"Connaissant le débit volumique Q₂ en sortie, on veut déterminer la profondeur H de la sortie "
                  u"sous la surface libre. Quelle est la hauteur maximale h du point B au-dessus de cette "
                  u"surface\u00A0?"_s};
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
        q.Slot(1, Asked, u"Pression P₂"_s, P2 / 100000);
        q.Slot(2, Asked, u"Pression P₃"_s, P3 / 100000);
    } else {
        q.Slot(1, Asked, u"Pression P₁"_s, P1 / 100000);
        q.Slot(2, Asked, u"Pression P₂"_s, P2 / 100000);
    }
    q.Slot(3, Given, u"Diamètre D"_s, u"m"_s, D);
    q.Slot(4, Given, u"Diamètre d"_s, u"mm"_s, d);
    // With the flow given, the speeds are neither asked nor shown.
    q.Slot(5, Asked, V1).Show(!flowGiven);
    q.Slot(6, Asked, V2).Show(!flowGiven);
    q.Slot(7, flowGiven ? Asked : Given, u"Hauteur H"_s, u"m"_s, H).Show();
    if (!flowGiven)
        q.Slot(8, Given, u"Hauteur h"_s, u"m"_s, h).Show();
    else
        q.Slot(8, Asked, u"h maximale"_s, u"m"_s, hMax).Show();
    q.Slot(9, flowGiven ? Given : Asked, u"Débit Q₂"_s, u"L/s"_s, 1000 * Q).Show();

    TSteps s(in.separator);
    const QString bernoulli = u"Bernoulli entre la surface libre (1) et la sortie (2), fluide parfait, écoulement "
                              u"permanent\u00A0: P₁ + ½·ρ·V₁² + ρ·g·z₁ = P₂ + ½·ρ·V₂² + ρ·g·z₂, avec z₁ − z₂ = H"_s;
    if (!flowGiven) {
        s.Text(u"Sortie à l’air libre\u00A0: P₂ = Patm = 1 bar"_s, {1});
        s.Text(bernoulli);
        s.Text(u"Niveau quasi constant\u00A0: V₁ = 0 m/s"_s, {5});
        const TTerm speed = Use(s.Line(
            u"Torricelli"_s, u"V₂ = √(2·g·H)"_s, u"√(2 × %1 × %2)"_s, {Known(g), Known(H)},
            [](const double* x) { return std::sqrt(2 * x[0] * x[1]); }, Answer(u"m/s"_s, {6}, V2)));
        s.Flow(u"Continuité"_s, u"Q₂ = π·d²/4·V₂"_s, d, speed, 1000 * Q, {9});
        s.Text(u"Bernoulli entre la surface libre et le point B, à la hauteur h au-dessus d’elle, où la vitesse est "
               u"V₂\u00A0: Patm = P₃ + ½·ρ·V₂² + ρ·g·h, avec ½·ρ·V₂² = ρ·g·H"_s);
        s.Line(
            QString(), u"P₃ = Patm − ρ·g·(H + h)"_s, u"10⁵ − %1 × %2 × (%3 + %4)"_s,
            {Known(rho), Known(g), Known(H), Known(h)},
            [](const double* x) { return 100000 - x[0] * x[1] * (x[2] + x[3]); },
            Answer(u"Pa"_s, 0, {2}, P3 / 100000, u"bar"_s, 1e-5));
    } else {
        s.Text(u"Surface libre et sortie à l’air libre\u00A0: P₁ = P₂ = Patm = 1 bar"_s, {1, 2});
        s.Text(bernoulli);
        const TTerm speed = Use(s.Line(
            u"Continuité"_s, u"V₂ = Q₂/(π·d²/4)"_s, u"%1 / (π × (%2)² / 4)"_s, {Known(1000 * Q, -3), Known(d, -3)},
            [](const double* x) { return x[0] / (Pi * x[1] * x[1] / 4); }, Worked(u"m/s"_s)));
        const TTerm depth = Use(s.Line(
            u"Torricelli (V₁ = 0)"_s, u"H = V₂²/(2·g)"_s, u"%1² / (2 × %2)"_s, {speed, Known(g)},
            [](const double* x) { return x[0] * x[0] / (2 * x[1]); }, Answer(u"m"_s, {7}, H)));
        s.Text(u"Bernoulli entre la surface libre et le point B\u00A0: P₃ = Patm − ρ·g·(H + h), qui diminue quand h "
               u"augmente\u00A0; la pression absolue ne peut pas descendre sous zéro\u00A0: P₃ ≥ 0"_s);
        s.Line(
            u"Pression nulle en B"_s, u"h max = Patm/(ρ·g) − H"_s, u"10⁵ / (%1 × %2) − %3"_s,
            {Known(rho), Known(g), depth}, [](const double* x) { return 100000 / (x[0] * x[1]) - x[2]; },
            Answer(u"m"_s, {8}, hMax));
        s.Text(rho < 1000
                ? u"Remarque\u00A0: bien avant que la pression en B ne s’annule, le liquide s’y vaporise "
                  u"dès qu’elle atteint sa pression de vapeur saturante, plusieurs dizaines de kPa pour "
                  u"l’essence, très volatile\u00A0: le siphon se désamorce, et la hauteur h réellement "
                  u"possible est nettement plus faible."_s
                : u"Remarque\u00A0: le liquide se vaporise en B dès que la pression y atteint sa pression "
                  u"de vapeur saturante (2,3 kPa pour l’eau à 20\u00A0°C), un peu avant de s’annuler\u00A0: la "
                  u"hauteur h réellement possible est un peu plus faible."_s);
    }
    return CloseQuestion(q, in, statement, s,
        [&](TMistakeList& mistakes) { SiphonMistakes(mistakes, flowGiven, d, H, h, Q, right, in.separator); });
}
