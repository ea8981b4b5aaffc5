// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 2: an open cylindrical tank drains through a small orifice at its base. Three kinds
// of question: steady level (Torricelli), steady level with a given whole-litre flow, and
// Bernoulli with the speed of the free surface kept.
#include "exercises/models.h"
#include "exercises/torricelli.h"

#include "exercises/display.h"

#include <array>
#include <cmath>

namespace {

// Longest emptying time a question may ask, in seconds (5 h).
constexpr double LongestTime = 18000;
// Smallest flow a question may have, in m³/s (1 L/s).
constexpr double SmallestFlow = 0.001;

// How the tank's relations are worked: Torricelli's at the orifice, and the tank's diameter D.
struct TankWork : TorricelliWork {
    double tankHalf = 0.5;  // R = D/2
};

struct TankResults {
    double V1, V2, Q, H, T;
};

// The speeds, flow, height and emptying time of a tank of diameter D (m) with an orifice of
// diameter d (mm): from the height H, or in variant 1 from the flow Q (m³/s).
TankResults Drain(int variant, double D, double d, double H, double Q, const TankWork& w)
{
    const double R = D * w.tankHalf;
    if (variant == 1) {
        const TorricelliResults t = Torricelli(true, d, H, Q, w);
        return {0, t.V2, t.Q, t.H, (((R * R) * Pi) * t.H) / t.Q};
    }
    double ratio = 0;
    double surface = 1;
    if (variant == 2) {
        // Bernoulli between the free surface and the orifice, V₂² − V₁² = 2gH, with V₁ = (r/R)²·V₂.
        ratio = OutletRadius(d, w) / R;
        const double ratio2 = ratio * ratio;
        surface = 1 - ratio2 * ratio2;
    }
    const TorricelliResults t = Torricelli(false, d, H, Q, w, surface);
    return {(ratio * ratio) * t.V2, t.V2, t.Q, H, (((R * R) * Pi) * H) / t.Q};
}

// The time slot's own mistakes: the time in decimal hours, seconds or minutes rather than h:mm,
// each typed with the decimals the display rule writes or, as learners round them, with two
// decimals of an hour (as h:mm has) or in whole seconds and minutes.
void TimeMistakes(TMistakeList& list, double T)
{
    const double hundredths = RoundHalfEven(T / 36) / 100;
    list.AddNumber(9, TTyped::Hours, T / 3600);
    list.AddNumber(9, TTyped::Hours, hundredths);
    list.Add(9, Mistake::DecimalHours,
        {Tr("Orifice", "en lisant les décimales des heures comme des minutes"),
            Tr("Orifice", "la conversion en minutes de la partie décimale (1 h = 60 min)")},
        hundredths);
    list.AddNumber(9, TTyped::Seconds, T);
    list.AddNumber(9, TTyped::Seconds, RoundHalfEven(T));
    list.AddNumber(9, TTyped::Minutes, T / 60);
    list.AddNumber(9, TTyped::Minutes, RoundHalfEven(T / 60));
}

void OrificeMistakes(
    TMistakeList& list, int v, double D, double d, double H, double Q, double g, double rho, QChar separator)
{
    TSays standard = Says::StandardAtmosphere(separator);
    standard.plain = true;
    for (int k : {1, 2}) {
        list.Add(k, Mistake::Unit, Says::PressureInPa(), 100000);
        list.Add(k, Mistake::Gauge, Says::OpenAirGauge(), 0);
        list.Add(k, Mistake::StandardAtmosphere, standard, 1.013);
    }
    // The jet leaves in the open air: its pressure is Patm, neither the bottom's nor lowered by its speed.
    const double column = ((rho * g) * H) / 100000;
    const QString openAir = Tr("Orifice", "que le jet sort à l’air libre, à la pression Patm");
    list.Add(2, Mistake::JetPressure,
        {Tr("Orifice", "en prenant au jet la pression du fond du réservoir, Patm + ρ·g·H"), openAir}, 1 + column);
    list.Add(2, Mistake::JetPressure, {Tr("Orifice", "en retranchant ½·ρ·V₂² de Patm au jet"), openAir}, 1 - column);

    const TankWork right{{g}};
    const TankResults a = Drain(v, D, d, H, Q, right);
    const auto with = [&](auto change) {
        TankWork w = right;
        change(w);
        return Drain(v, D, d, H, Q, w);
    };
    const TSays orificeRadius{Tr("Orifice", "en prenant le diamètre d pour le rayon"), Tr("Orifice", "S = π·d²/4")};
    const TSays tankRadius{Tr("Orifice", "en prenant le diamètre D pour le rayon"), Tr("Orifice", "S = π·D²/4")};
    const double r = (0.001 * d) * 0.5;
    const double R = D * 0.5;

    if (v == 1) {
        // The flow given: V₂ from it, then H.
        const auto speedAndHeight = [&](const char* kind, const TSays& says, const TankResults& m) {
            list.Add(6, kind, says, m.V2);
            list.Add(7, kind, says, m.H);
        };
        speedAndHeight(Mistake::Radius, orificeRadius, with([](TankWork& w) { w.orificeHalf = 1; }));
        speedAndHeight(Mistake::Unit, Says::DiameterLeftInMm(), with([](TankWork& w) { w.perMm = 1; }));
        speedAndHeight(Mistake::Unit, Says::FlowLeftInLitres(), with([](TankWork& w) { w.flowUnit = 1000; }));
        // The area taken 1000 times too large: the speed 1000 times too small.
        speedAndHeight(Mistake::AreaUnit, Says::AreaFromMm2(), {a.V1, a.V2 / 1000, a.Q, a.H / 1000000, a.T});
        for (double other : Gravities)
            if (other != g)
                list.Add(
                    7, Mistake::Gravity, Says::Gravity(other, separator), with([&](TankWork& w) { w.g = other; }).H);
        list.Add(7, Mistake::Factor2,
            {Tr("Orifice", "en oubliant le facteur 2 de 2·g·H"), Tr("Orifice", "H = V₂²/(2·g)")},
            with([](TankWork& w) { w.two = 1; }).H);
        list.Add(7, Mistake::Square, {Tr("Orifice", "en oubliant le carré de V₂"), Tr("Orifice", "H = V₂²/(2·g)")},
            with([](TankWork& w) { w.square = false; }).H);

        list.Chain([=](TCarry& carry) {
            TRealArray got = NoValues();
            got[6] = carry(Q / ((r * r) * Pi));
            got[7] = (got[6] * got[6]) / (2 * g);
            return got;
        });
        list.Carried(7, {6}, (Typed(6) * Typed(6)) / (2 * g));
        return;
    }

    // The height given: V₂, Q₂ and the time follow from it; in variant 2, V₁ too.
    const auto chain = [&](const char* kind, const TSays& says, const TankResults& m, bool speed) {
        if (v == 2)
            list.Add(5, kind, says, m.V1);
        if (speed)
            list.Add(6, kind, says, m.V2);
        list.Add(8, kind, says, 1000 * m.Q);
        list.AddTime(9, kind, says, m.T);
    };
    for (double other : Gravities)
        if (other != g)
            chain(Mistake::Gravity, Says::Gravity(other, separator), with([&](TankWork& w) { w.g = other; }), true);
    chain(Mistake::Factor2, Says::Factor2Torricelli(Tr("Orifice", "H"), Tr("Orifice", "V₂")),
        with([](TankWork& w) { w.two = 1; }), true);
    chain(Mistake::Root, Says::RootTorricelli(Tr("Orifice", "H"), Tr("Orifice", "V₂")),
        with([](TankWork& w) { w.root = false; }), true);
    chain(Mistake::Radius, orificeRadius, with([](TankWork& w) { w.orificeHalf = 1; }), false);
    chain(Mistake::Unit, Says::DiameterLeftInMm(), with([](TankWork& w) { w.perMm = 1; }), false);
    // The orifice's area taken 1000 times too large.
    list.Add(8, Mistake::AreaUnit, Says::AreaFromMm2(), 1000 * (a.Q * 1000));
    list.AddTime(9, Mistake::AreaUnit, Says::AreaFromMm2(), a.T / 1000);
    list.Add(8, Mistake::Unit, Says::FlowInCubicMetres(), a.Q);
    if (v == 2) {
        // The surface taken as still: V₁ written 0. (V₂ by Torricelli differs from Bernoulli's by
        // (d/D)⁴ ≤ 10⁻⁸ of itself, which no shown decimal tells.)
        list.Add(5, Mistake::SpeedHead,
            {Tr("Orifice", "en négligeant la vitesse de la surface"),
                Tr("Orifice", "V₁ = (d/D)²·V₂, que Bernoulli garde"), true},
            0);
        const double ratio = (0.001 * d) / D;
        list.Add(5, Mistake::Ratio, Says::RatioInverted(), a.V2 / (ratio * ratio));
        list.Add(5, Mistake::Square,
            {Tr("Orifice", "en n’élevant pas au carré le rapport des diamètres"), Tr("Orifice", "V₁ = (d/D)²·V₂")},
            ratio * a.V2);
        list.Add(5, Mistake::Unit,
            {Tr("Orifice", "avec d en mm et D en m"), Tr("Orifice", "que les deux diamètres sont dans la même unité")},
            (d / D) * (d / D) * a.V2);
        list.Add(5, Mistake::SameSpeed,
            {Tr("Orifice", "en prenant la même vitesse à la surface et à l’orifice"),
                Tr("Orifice", "la continuité, V₁ = (d/D)²·V₂")},
            a.V2);
    }
    const TankResults tank = with([](TankWork& w) { w.tankHalf = 1; });
    if (v == 2)
        list.Add(5, Mistake::Radius, tankRadius, tank.V1);
    list.AddTime(9, Mistake::Radius, tankRadius, tank.T);
    list.AddTime(9, Mistake::Unit,
        {Tr("Orifice", "en laissant le débit en L/s dans t = S·H/Q₂"),
            Tr("Orifice", "la conversion du débit en m³/s (1 L/s = 10⁻³ m³/s)")},
        a.T / 1000);
    // The level falling as the tank empties: the flow falls with √H, and the tank empties in
    // twice the time of a steady flow.
    list.AddTime(9, Mistake::FallingLevel,
        {Tr("Orifice", "en calculant le vidage réel, le niveau baissant"),
            Tr("Orifice", "que la question suppose le débit constant, t = S·H/Q₂")},
        2 * a.T);
    TimeMistakes(list, a.T);

    // The worked solution's results: V₂, Q₂ in L/s, the tank's section, the time in seconds, then in hours.
    list.Chain([=](TCarry& carry) {
        TRealArray got = NoValues();
        got[6] = carry(a.V2);
        if (v == 2)
            got[5] = (((0.001 * d) / D) * ((0.001 * d) / D)) * got[6];
        got[8] = carry(1000 * ((r * r) * (got[6] * Pi)));
        const double S = carry((R * R) * Pi);
        const double T = carry((S * H) / (got[8] / 1000));
        got[9] = carry(T / 3600) * 3600;
        return got;
    });
    if (v == 2)
        list.Carried(5, {6}, (((0.001 * d) / D) * ((0.001 * d) / D)) * Typed(6));
    list.Carried(8, {6}, 1000 * ((r * r) * (Typed(6) * Pi)));
    list.Carried(9, {8}, (((R * R) * Pi) * H) / (Typed(8) / 1000));
}

// The statement of each kind of question.
QString Statement(int variant)
{
    const QString opening = Tr("Orifice",
        "Un réservoir cylindrique de diamètre D, ouvert à l’air libre, contient un fluide, supposé parfait, qui "
        "s’écoule par un petit orifice de diamètre d, situé à sa base.");
    const QString slowly = Tr("Orifice",
        "Comme D est beaucoup plus grand que d, on peut considérer que le niveau dans le réservoir ne varie que très "
        "lentement.");
    const QString timed = Tr("Orifice",
        "On veut déterminer les pressions P₁, P₂ et les vitesses V₁, V₂ aux points 1 (surface libre) et 2 (jet), le "
        "débit volumique Q₂ en sortie de l’orifice, ainsi que le temps de vidage du réservoir, en supposant ce débit "
        "constant.");
    switch (variant) {
    case 0: return opening + u' ' + slowly + u' ' + timed;
    case 1:
        return opening + u' ' + slowly + u' '
            + Tr("Orifice",
                "Connaissant le débit volumique Q₂ en sortie, on veut déterminer les pressions P₁, P₂ et les vitesses "
                "V₁, V₂ aux points 1 (surface libre) et 2 (jet), ainsi que la hauteur H de la surface libre "
                "au-dessus de l’orifice.");
    default:
        return opening + u' ' + Tr("Orifice", "La vitesse V₁ de descente de la surface libre n’est pas négligée.")
            + u' ' + timed;
    }
}

}  // namespace

TQuestion OrificeQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double g = in.g;
    TQuestion q;
    using enum TRole;

    const int v = draws.Draw(3);
    q.variant = v;
    const bool flowGiven = v == 1;
    const bool steadyLevel = v == 0 || v == 1;

    const QString statement = Statement(v);

    const double P1 = 100000;
    const double P2 = 100000;

    double D, d, H, V1, V2, Q, T;
    // The height as drawn: variant 1 gives the flow instead, and the height follows from it.
    double drawnH;
    do {
        D = draws.Draw(5) + 2;
        d = draws.Draw(11) + 10;
        drawnH = (draws.Draw(7) + 2) * 0.5;
        TankResults a = Drain(flowGiven ? 0 : v, D, d, drawnH, 0, TankWork{{g}});
        if (flowGiven) {
            // A whole number of litres per second is given.
            a = Drain(1, D, d, drawnH, RoundHalfEven(a.Q * 1000) / 1000, TankWork{{g}});
        }
        V1 = a.V1;
        V2 = a.V2;
        Q = a.Q;
        H = a.H;
        T = Q < SmallestFlow ? 0 : a.T;
    } while (!(T <= LongestTime && Q >= SmallestFlow));

    q.Slot(1, Asked, P1 / 100000);
    q.Slot(2, Asked, P2 / 100000);
    q.Slot(3, Given, Caption::Diameter(u"D"_s), Tr("Unit", "m"), D);
    q.Slot(4, Given, Caption::Diameter(u"d"_s), Tr("Unit", "mm"), d);
    q.Slot(5, Asked, V1);
    q.Slot(6, Asked, V2);
    q.Slot(7, flowGiven ? Asked : Given, Caption::Height(u"H"_s), Tr("Unit", "m"), H).Show();
    q.Slot(8, flowGiven ? Given : Asked, Caption::Flow(u"Q₂"_s), Tr("Unit", "L/s"), 1000 * Q).Show();
    // Written for every kind of question, though the steady-flow one neither shows nor grades it:
    // without the time asked, its slot is hidden with whatever captions it had.
    const double time = EmptyingTimeCode(T);
    if (flowGiven)
        q.Hide(9, time);
    else
        q.Slot(9, Asked, Caption::Time(u"t"_s), Tr("Unit", "hh:mm"), time).Show();

    TSteps s(in.separator);
    s.Text(Tr("Orifice", "Surface libre et jet à l’air libre\u00A0: P₁ = P₂ = Patm = 1 bar"), {1, 2});
    s.Text(Tr("Orifice",
        "Bernoulli entre la surface libre (1) et l’orifice (2), fluide parfait, écoulement permanent\u00A0: "
        "P₁ + ½·ρ·V₁² + ρ·g·z₁ = P₂ + ½·ρ·V₂² + ρ·g·z₂, avec z₁ − z₂ = H"));
    if (flowGiven) {
        s.Text(Tr("Orifice", "Niveau quasi constant\u00A0: V₁ = 0 m/s"), {5});
        const TTerm speed = Use(s.Line(
            Tr("Orifice", "Continuité"), Tr("Orifice", "V₂ = Q₂/(π·d²/4)"), u"%1 / (π × (%2)² / 4)"_s,
            {Known(1000 * Q, -3), Known(d, -3)}, [](const double* x) { return x[0] / (Pi * x[1] * x[1] / 4); },
            Answer(Tr("Unit", "m/s"), {6}, V2)));
        s.Line(
            Tr("Orifice", "Torricelli (V₁ = 0)"), Tr("Orifice", "H = V₂²/(2·g)"), u"%1² / (2 × %2)"_s,
            {speed, Known(g)}, [](const double* x) { return x[0] * x[0] / (2 * x[1]); },
            Answer(Tr("Unit", "m"), {7}, H));
    } else {
        TTerm speed;
        if (steadyLevel) {
            s.Text(Tr("Orifice", "Niveau quasi constant\u00A0: V₁ = 0 m/s"), {5});
            speed = Use(s.Line(
                Tr("Orifice", "Torricelli"), Tr("Orifice", "V₂ = √(2·g·H)"), u"√(2 × %1 × %2)"_s, {Known(g), Known(H)},
                [](const double* x) { return std::sqrt(2 * x[0] * x[1]); }, Answer(Tr("Unit", "m/s"), {6}, V2)));
        } else {
            s.Text(Tr("Orifice", "Continuité\u00A0: S₁·V₁ = S₂·V₂, d’où V₁ = (d/D)²·V₂ et V₂² − V₁² = 2·g·H"));
            speed = Use(s.Line(
                Tr("Orifice", "Bernoulli et continuité"), Tr("Orifice", "V₂ = √(2·g·H/(1 − (d/D)⁴))"),
                u"√(2 × %1 × %2 / (1 − (%3 / %4)⁴))"_s, {Known(g), Known(H), Known(d, -3), Known(D)},
                [](const double* x) {
                    const double q = x[2] / x[3];
                    return std::sqrt(2 * x[0] * x[1] / (1 - q * q * q * q));
                },
                Answer(Tr("Unit", "m/s"), {6}, V2)));
            s.Line(
                Tr("Orifice", "Continuité"), Tr("Orifice", "V₁ = (d/D)²·V₂"), u"(%1 / %2)² × %3"_s,
                {Known(d, -3), Known(D), speed}, [](const double* x) { return (x[0] / x[1]) * (x[0] / x[1]) * x[2]; },
                Answer(Tr("Unit", "m/s"), {5}, V1));
        }
        const TTerm flow
            = Use(s.Flow(Tr("Orifice", "Continuité"), Tr("Orifice", "Q₂ = π·d²/4·V₂"), d, speed, 1000 * Q, {8}));
        const TTerm section = Use(s.Line(
            QString(), Tr("Orifice", "S = π·D²/4"), u"π × %1² / 4"_s, {Known(D)},
            [](const double* x) { return Pi * x[0] * x[0] / 4; }, Worked(Tr("Unit", "m²"))));
        s.Line(
            Tr("Orifice", "Vidange à débit constant"), Tr("Orifice", "t = S·H/Q₂"), u"%1 × %2 / (%3)"_s,
            {section, Known(H), flow}, [](const double* x) { return x[0] * x[1] / x[2]; }, TimeAnswer({9}, time));
        s.Text(Tr("Orifice",
            "Remarque\u00A0: le temps est calculé à débit constant, comme le suppose l’énoncé. En réalité le "
            "niveau baisse et le débit diminue avec lui\u00A0: la vidange complète dure deux fois plus "
            "longtemps, t = 2·S·H/Q₂."));
    }
    s.Text(Tr("Orifice",
        "Remarque\u00A0: la contraction du jet à la sortie de l’orifice est négligée. Pour un orifice en mince "
        "paroi, la section du jet se réduit à 60 à 65\u00A0% environ de celle de l’orifice, et le débit réel "
        "d’autant."));
    return CloseQuestion(q, in, statement, s,
        [&](TMistakeList& mistakes) { OrificeMistakes(mistakes, v, D, d, H, Q, g, in.fluid.Density, in.separator); });
}
