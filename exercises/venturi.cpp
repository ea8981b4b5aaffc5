// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 6: the horizontal Venturi tube. From the level difference h between the tubes in the
// main pipe A and the throat B, the learner finds the speeds in A and B and the volume flow;
// in one variant the throat diameter is replaced by the area ratio stated in the text.
#include "exercises/models.h"

#include <cmath>

namespace {

// Cross-section in m² of a diameter in mm; `perMm` 1 leaves it in mm, `quarter` 1 takes it for a radius.
double Section(double x, double perMm = 0.001, double quarter = 0.25)
{
    const double metres = x * perMm;
    return metres * metres * Pi * quarter;
}

// How the Venturi tube's relations are worked: as they should be, or with one of a learner's mistakes.
struct VenturiWork {
    double g;
    double two = 2;         // the 2 of 2·g·h
    bool root = true;       // VA = √(…), not its square
    double hPerMm = 0.001;  // h from mm to m (1: left in mm)
    bool squared = true;    // α² in Bernoulli, not α
    double perMm = 0.001;   // D from mm to m in the flow (1: left in mm)
    double quarter = 0.25;  // SA = π·D²/4 in the flow (1: the diameter taken for the radius)
};

struct VenturiResults {
    double vA, vB, flow;  // m/s, m/s, m³/s
};

// Bernoulli between A and B with the continuity V_B = α·V_A, for the difference h (mm) of the
// levels; `ratio` makes V_B of V_A, D (mm) is the main pipe's diameter.
VenturiResults Venturi(double h, double alpha, double ratio, double D, const VenturiWork& w)
{
    const double square = (((w.two * w.g) * h) * w.hPerMm) / ((w.squared ? alpha * alpha : alpha) - 1);
    const double vA = w.root ? std::sqrt(square) : square;
    return {vA, ratio * vA, Section(D, w.perMm, w.quarter) * vA};
}

void VenturiMistakes(TMistakeList& list, bool ratioStated, double h, double bigD, double smallD, double alpha,
    double ratio, double g, QChar separator)
{
    const VenturiWork right{g};
    const auto with = [&](auto change) {
        VenturiWork w = right;
        change(w);
        return Venturi(h, alpha, ratio, bigD, w);
    };
    const auto chain = [&](const char* kind, const TSays& says, const VenturiResults& m, bool speeds) {
        if (speeds) {
            list.Add(5, kind, says, m.vA);
            list.Add(6, kind, says, m.vB);
        }
        list.Add(8, kind, says, m.flow * 1000);
    };
    for (double other : Gravities)
        if (other != g)
            chain(Mistake::Gravity, Says::Gravity(other, separator), with([&](VenturiWork& w) { w.g = other; }), true);
    chain(Mistake::Factor2, {Tr("Venturi", "en oubliant le facteur 2 de 2·g·h"), Tr("Venturi", "VB² − VA² = 2·g·h")},
        with([](VenturiWork& w) { w.two = 1; }), true);
    chain(Mistake::Root,
        {Tr("Venturi", "en oubliant la racine carrée"), Tr("Venturi", "que Bernoulli donne VA², pas VA")},
        with([](VenturiWork& w) { w.root = false; }), true);
    chain(Mistake::Unit,
        {Tr("Venturi", "en laissant h en mm"), Tr("Venturi", "la conversion de h en m (1 mm = 10⁻³ m)")},
        with([](VenturiWork& w) { w.hPerMm = 1; }), true);
    chain(Mistake::Square,
        {Tr("Venturi", "en oubliant le carré de α dans Bernoulli"), Tr("Venturi", "VB² − VA² = (α² − 1)·VA²")},
        with([](VenturiWork& w) { w.squared = false; }), true);
    if (!ratioStated) {
        // α taken as D/d, in Bernoulli and in the continuity.
        const double plain = bigD / smallD;
        chain(Mistake::Square,
            {Tr("Venturi", "en n’élevant pas au carré le rapport des diamètres"), Tr("Venturi", "α = SA/SB = (D/d)²")},
            Venturi(h, plain, plain, bigD, right), true);
    }
    chain(Mistake::Radius, {Tr("Venturi", "en prenant le diamètre D pour le rayon"), Tr("Venturi", "SA = π·D²/4")},
        with([](VenturiWork& w) { w.quarter = 1; }), false);
    chain(Mistake::Unit, Says::DiameterLeftInMm(), with([](VenturiWork& w) { w.perMm = 1; }), false);
    const VenturiResults a = with([](VenturiWork&) {});
    // Torricelli's or Pitot's V = √(2·g·h) taken for one of the speeds, the other from the continuity.
    const double pitot = std::sqrt(((2 * g) * h) * 0.001);
    const QString bernoulli = Tr("Venturi", "que Bernoulli entre A et B donne VA = √(2·g·h/(α² − 1))");
    chain(Mistake::PitotRelation, {Tr("Venturi", "en prenant pour VA la relation de Pitot, √(2·g·h)"), bernoulli},
        {pitot, ratio * pitot, Section(bigD) * pitot}, true);
    chain(Mistake::SpeedHead,
        {Tr("Venturi", "en négligeant VA dans Bernoulli"), Tr("Venturi", "VB² − VA² = 2·g·h, avec VB = α·VA")},
        {pitot / ratio, pitot, Section(bigD) * (pitot / ratio)}, true);
    list.Add(6, Mistake::SameSpeed,
        {Tr("Venturi", "en prenant la même vitesse en A et en B"), Tr("Venturi", "la continuité, VB = α·VA")}, a.vA);
    list.Add(6, Mistake::Ratio, Says::RatioInverted(), a.vA / ratio);
    list.Add(8, Mistake::Unit, Says::FlowInCubicMetres(), a.flow);
    list.Add(8, Mistake::AreaUnit, Says::AreaFromMm2(), a.flow * 1000 * 1000);
    list.Add(8, Mistake::Section,
        {Tr("Venturi", "avec la section de B et la vitesse en A"), Tr("Venturi", "Q = SA·VA = SB·VB")},
        Section(smallD) * a.vA * 1000);
    if (ratioStated) {
        list.Add(
            4, Mistake::Root, {Tr("Venturi", "en oubliant la racine carrée"), Tr("Venturi", "d = D/√α")}, bigD / alpha);
        list.Add(4, Mistake::Ratio,
            {Tr("Venturi", "en inversant le rapport des sections"), Tr("Venturi", "SB = SA/α, plus petite que SA")},
            bigD * std::sqrt(alpha));
        list.Add(4, Mistake::Unit,
            {Tr("Venturi", "en écrivant le diamètre en m"), Tr("Venturi", "l’unité de la case, le mm")}, smallD / 1000);
    }

    // The worked solution's results: α (written, unless the statement gives it), then VA.
    list.Chain([=](TCarry& carry) {
        TRealArray got = NoValues();
        const double a2 = ratioStated ? alpha : carry(alpha);
        if (ratioStated)
            got[4] = bigD / std::sqrt(alpha);
        got[5] = carry(std::sqrt((((2 * g) * h) * 0.001) / (a2 * a2 - 1)));
        got[6] = (ratioStated ? ratio : a2) * got[5];
        got[8] = Section(bigD) * got[5] * 1000;
        return got;
    });
    list.Carried(6, {5}, ratio * Typed(5));
    list.Carried(8, {5}, Section(bigD) * Typed(5) * 1000);
}

QString Opening()
{
    return Tr("Venturi",
        "Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi\u00A0: conduite "
        "principale A de diamètre D, étranglement de diamètre d en B. Deux tubes ouverts à l’air libre débouchent l’un "
        "en A, l’autre en B (surfaces libres 1 et 2 du liquide à Patm).");
}

QString Statement()
{
    return Opening() + u' '
        + Tr("Venturi",
            "À partir de la dénivellation h entre les deux tubes, calculer la vitesse du fluide en A et en B et son "
            "débit volumique.");
}

// The ratio of the sections, %1, to be written in.
QString RatioStatement()
{
    return Opening() + u' '
        + Tr("Venturi",
            "Sachant que la section de A vaut %1 fois celle de B, et à partir de la dénivellation h entre les deux "
            "tubes, calculer le diamètre d de l’étranglement, la vitesse du fluide en A et en B et son débit "
            "volumique.");
}

}  // namespace

TQuestion VenturiQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double g = in.g;
    TQuestion q;
    using enum TRole;

    const int variant = draws.Draw(2);
    q.variant = variant;
    const bool ratioStated = variant == 1;

    QString statement = ratioStated ? RatioStatement() : Statement();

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
    s.Text(Tr("Venturi",
        "Fluide parfait, écoulement permanent, tube horizontal\u00A0; liquide au repos dans les tubes, ouverts à "
        "l’air libre\u00A0: P₁ = P₂ = Patm aux surfaces libres 1 et 2"));
    TTerm ratio;
    if (ratioStated) {
        // The stated ratio is truncated, not rounded; the throat is then the one that matches it.
        alpha = std::trunc(alpha * 10) / 10;
        sB = sA / alpha;
        smallD = std::sqrt((4 * sB) / Pi) * 1000;
        statement = Fill(RatioStatement(), {FormatValue(alpha, in.separator)});
        ratio = Known(alpha);
        s.Line(
            Tr("Venturi", "Rapport des sections, α = SA/SB = (D/d)²"), Tr("Venturi", "d = D/√α"), u"%1 / √%2"_s,
            {Known(bigD), ratio}, [](const double* x) { return x[0] / std::sqrt(x[1]); },
            Answer(Tr("Unit", "mm"), {4}, smallD));
    } else {
        ratio = Use(s.Line(Tr("Venturi", "Rapport des sections"), Tr("Venturi", "α = SA/SB = (D/d)²"), u"(%1 / %2)²"_s,
            {Known(bigD), Known(smallD)}, [](const double* x) { return (x[0] / x[1]) * (x[0] / x[1]); }));
    }

    const VenturiResults a = Venturi(h, alpha, sA / sB, bigD, VenturiWork{g});
    const double vA = a.vA;
    const double vB = a.vB;
    const double flow = a.flow;

    q.Slot(1, Given, p1 / 100000);
    q.Slot(2, Given, p2 / 100000);
    q.Slot(3, Given, Caption::Diameter(u"D"_s), Tr("Unit", "mm"), bigD);
    q.Slot(4, ratioStated ? Asked : Given, Caption::Diameter(u"d"_s), Tr("Unit", "mm"), smallD);
    q.Slot(5, Asked, Caption::SpeedAt(u"A"_s), vA);
    q.Slot(6, Asked, Caption::SpeedAt(u"B"_s), vB);
    q.Slot(7, Given, Caption::Height(u"h"_s), Tr("Unit", "mm"), h).Show();
    q.Slot(8, Asked, Caption::Flow(u"Q"_s), Tr("Unit", "L/s"), flow * 1000).Show();

    s.Text(Tr("Venturi",
        "Bernoulli entre A et B\u00A0: PA + ½·ρ·VA² = PB + ½·ρ·VB²\u00A0; hydrostatique dans les "
        "tubes\u00A0: PA − PB = ρ·g·h\u00A0; continuité\u00A0: SA·VA = SB·VB, VB = α·VA"));
    const TTerm speedA = Use(s.Line(
        Tr("Venturi", "Bernoulli et continuité"), Tr("Venturi", "VA = √(2·g·h/(α² − 1))"),
        u"√(2 × %1 × %2 / (%3² − 1))"_s, {Known(g), Known(h, -3), ratio},
        [](const double* x) { return std::sqrt(2 * x[0] * x[1] / (x[2] * x[2] - 1)); },
        Answer(Tr("Unit", "m/s"), {5}, vA)));
    s.Line(
        Tr("Venturi", "Continuité"), Tr("Venturi", "VB = α·VA"), u"%1 × %2"_s, {ratio, speedA},
        [](const double* x) { return x[0] * x[1]; }, Answer(Tr("Unit", "m/s"), {6}, vB));
    s.Flow(Tr("Venturi", "Débit volumique"), Tr("Venturi", "Q = π·D²/4·VA"), bigD, speedA, flow * 1000, {8});

    return CloseQuestion(q, in, std::move(statement), s, [&](TMistakeList& mistakes) {
        VenturiMistakes(mistakes, ratioStated, h, bigD, smallD, alpha, sA / sB, g, in.separator);
    });
}
