// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 1: a fluid flowing through a horizontal pipe narrowed by a conical convergent.
// Either the exit speed is asked (pressures and radii given, Bernoulli with continuity), or the
// speed is to be multiplied by a factor and the exit size and the convergent's length are asked.
#include "exercises/models.h"

#include <array>
#include <cmath>

namespace {

// Bernoulli for a horizontal pipe, P₁ + ½ρV₁² = P₂ + ½ρV₂², with the continuity V₁ = V₂ / r,
// r being the ratio of the sections. `two` is the 2 that the ½ brings (1 when the ½ is forgotten);
// without `root`, the square root is forgotten.
double ExitSpeed(double p1, double p2, double r, double rho, double two = 2, bool root = true)
{
    const double a = (r * r) * two;
    const double b = r * r - 1;
    const double square = ((p1 - p2) * (a / b)) / rho;
    return root ? std::sqrt(square) : square;
}

// The wall of the truncated cone makes the angle alpha with its axis; `perDegree` turns the angle
// into radians (1 when degrees are taken for radians).
double ConvergentLength(double r1, double r2, double alphaDegrees, double perDegree = DegToRad)
{
    return (r1 - r2) / std::tan(alphaDegrees * perDegree);
}

TSays RadiiNotSquared()
{
    return {Tr("Pipe", "en n’élevant pas au carré le rapport des rayons"), Tr("Pipe", "S₁/S₂ = (R₁/R₂)²")};
}

// The exit speed asked from the pressures and the radii: slots 5 (V₁) and 6 (V₂).
void ExitSpeedMistakes(TMistakeList& list, double p1, double p2, double r1, double r2, double rho)
{
    const double ratio = r1 / r2;
    const double r = ratio * ratio;
    // A mistake made in Bernoulli carries into V₁ = V₂ / r.
    const auto both = [&](const char* kind, const TSays& says, double v2, double sections) {
        list.Add(6, kind, says, v2);
        list.Add(5, kind, says, v2 / sections);
    };
    both(Mistake::Unit,
        {Tr("Pipe", "en laissant les pressions en bar"),
            Tr("Pipe", "la conversion des pressions en Pa (1 bar = 10⁵ Pa)")},
        ExitSpeed(p1 / 100000, p2 / 100000, r, rho), r);
    both(Mistake::Square, RadiiNotSquared(), ExitSpeed(p1, p2, ratio, rho), ratio);
    both(Mistake::Factor2,
        {Tr("Pipe", "en oubliant le ½ de ½·ρ·V²"), Tr("Pipe", "que Bernoulli s’écrit P + ½·ρ·V² = constante")},
        ExitSpeed(p1, p2, r, rho, 1), r);
    both(Mistake::Root, {Tr("Pipe", "en oubliant la racine carrée"), Tr("Pipe", "que Bernoulli donne V₂², pas V₂")},
        ExitSpeed(p1, p2, r, rho, 2, false), r);
    both(Mistake::Density, {Tr("Pipe", "en oubliant la masse volumique"), Tr("Pipe", "le terme ½·ρ·V² de Bernoulli")},
        ExitSpeed(p1, p2, r, 1), r);
    both(Mistake::OtherFluid, Says::OtherFluid(), ExitSpeed(p1, p2, r, OtherDensity(rho)), r);
    both(Mistake::Gauge,
        {Tr("Pipe", "en prenant P₂ relative (nulle) et P₁ absolue"),
            Tr("Pipe", "que les deux pressions sont absolues")},
        ExitSpeed(p1, 0, r, rho), r);
    both(Mistake::SpeedHead,
        {Tr("Pipe", "en négligeant V₁ dans Bernoulli"), Tr("Pipe", "V₁ = V₂/r, que donne la continuité")},
        std::sqrt(((p1 - p2) * 2) / rho), r);
    // V₂ right, the continuity wrong.
    const double v2 = ExitSpeed(p1, p2, r, rho);
    list.Add(5, Mistake::Ratio, Says::RatioInverted(), v2 * r);
    list.Add(5, Mistake::Square, RadiiNotSquared(), v2 / ratio);
    list.Add(5, Mistake::SameSpeed,
        {Tr("Pipe", "en prenant la même vitesse dans les deux sections"), Tr("Pipe", "la continuité, V₁ = V₂/r")}, v2);

    // The worked solution's results: the ratio of the sections, then V₂.
    list.Chain([=](TCarry& carry) {
        TRealArray got = NoValues();
        const double sections = carry(r);
        got[6] = carry(ExitSpeed(p1, p2, sections, rho));
        got[5] = got[6] / sections;
        return got;
    });
    list.Carried(5, {6}, Typed(6) / r);
}

// The convergent's length asked: slots 4 (the exit size), 6 (V₂) and 8 (l). `radii`: the sizes
// are radii in mm, else sections in mm².
void LengthMistakes(TMistakeList& list, bool radii, int k, double v1, double v2, double size1, double alpha)
{
    list.Add(6, Mistake::Ratio,
        {Tr("Pipe", "en divisant la vitesse par k"), Tr("Pipe", "que le convergent multiplie la vitesse par k")},
        v1 / k);
    const double speeds = v2 / v1;
    const auto lengths = [&](const char* kind, const TSays& says, double r1, double r2) {
        list.Add(8, kind, says, ConvergentLength(r1, r2, alpha));
    };
    double r1 = size1, r2 = 0;
    const double tangent = std::tan(alpha * DegToRad);
    if (radii) {
        r2 = r1 / std::sqrt(speeds);
        const TSays root{Tr("Pipe", "en oubliant la racine carrée"), Tr("Pipe", "R₂/R₁ = √(S₂/S₁)")};
        list.Add(4, Mistake::Root, root, r1 / speeds);
        lengths(Mistake::Root, root, r1, r1 / speeds);
        list.Add(4, Mistake::Ratio, Says::RatioInverted(), r1 * std::sqrt(speeds));
        lengths(Mistake::Ratio, Says::RatioInverted(), r1, r1 * std::sqrt(speeds));
        list.Add(4, Mistake::Unit, {Tr("Pipe", "en écrivant le rayon en m"), Tr("Pipe", "l’unité de la case, le mm")},
            r2 / 1000);
        lengths(Mistake::Diameter,
            {Tr("Pipe", "en prenant les rayons pour des diamètres"), Tr("Pipe", "l = (R₁ − R₂)/tan α")}, r1 / 2,
            r2 / 2);

        // The worked solution's results: R₂, and tan α as a calculator gives it.
        list.Chain([=](TCarry& carry) {
            TRealArray got = NoValues();
            got[6] = v2;
            got[4] = carry(size1 / std::sqrt(v2 / v1));
            got[8] = (size1 - got[4]) / carry(tangent);
            return got;
        });
        list.Carried(4, {6}, size1 / Sqrt(Typed(6) / v1));
        list.Carried(8, {4}, (size1 - Typed(4)) / tangent);
    } else {
        const double s1 = size1;
        const double s2 = s1 / speeds;
        r1 = std::sqrt(s1 / Pi);
        r2 = std::sqrt(s2 / Pi);
        list.Add(4, Mistake::Ratio, Says::RatioInverted(), s1 * speeds);
        lengths(Mistake::Ratio, Says::RatioInverted(), r1, std::sqrt(s1 * speeds / Pi));
        const TSays square{
            Tr("Pipe", "avec un carré de trop"), Tr("Pipe", "que les sections suivent V₁/V₂ et les rayons sa racine")};
        list.Add(4, Mistake::Square, square, s1 / (speeds * speeds));
        lengths(Mistake::Square, square, r1, std::sqrt(s1 / (speeds * speeds) / Pi));
        list.Add(4, Mistake::Unit,
            {Tr("Pipe", "en écrivant la section en m²"), Tr("Pipe", "l’unité de la case, le mm² (1 mm² = 10⁻⁶ m²)")},
            s2 / 1000000);
        lengths(Mistake::Radius, {Tr("Pipe", "en prenant le diamètre pour le rayon"), Tr("Pipe", "R = √(S/π)")},
            std::sqrt(4 * s1 / Pi), std::sqrt(4 * s2 / Pi));
        lengths(
            Mistake::Root, {Tr("Pipe", "en oubliant la racine carrée"), Tr("Pipe", "R = √(S/π)")}, s1 / Pi, s2 / Pi);
        // The sections taken to m² with 10⁻³, the radii then brought back to mm.
        lengths(Mistake::AreaUnit, Says::AreaFromMm2(), std::sqrt(s1 * 0.001 / Pi) * 1000,
            std::sqrt(s2 * 0.001 / Pi) * 1000);

        // The worked solution's results: S₂, both radii, and tan α as a calculator gives it.
        list.Chain([=](TCarry& carry) {
            TRealArray got = NoValues();
            got[6] = v2;
            got[4] = carry(s1 / (v2 / v1));
            const double R1 = carry(std::sqrt(s1 / Pi));
            const double R2 = carry(std::sqrt(got[4] / Pi));
            got[8] = (R1 - R2) / carry(tangent);
            return got;
        });
        list.Carried(4, {6}, s1 / (Typed(6) / v1));
        list.Carried(8, {4}, (std::sqrt(s1 / Pi) - Sqrt(Typed(4) / Pi)) / tangent);
    }
    list.Add(8, Mistake::Angle,
        {Tr("Pipe", "en prenant l’angle en radians"), Tr("Pipe", "le réglage de la calculatrice, en degrés")},
        ConvergentLength(r1, r2, alpha, 1));
    list.Add(8, Mistake::Unit, {Tr("Pipe", "en écrivant la longueur en m"), Tr("Pipe", "l’unité de la case, le mm")},
        ConvergentLength(r1, r2, alpha) / 1000);
}

QString ExitSpeedStatement()
{
    return Tr("Pipe", "Un fluide, supposé parfait, est acheminé dans une conduite en position horizontale.") + u' '
        + Tr("Pipe",
            "La vitesse du fluide est augmentée par la présence d’un convergent dont les sections d’entrée et de "
            "sortie ont des rayons connus. Connaissant les pressions P₁ à l’entrée et P₂ à la sortie du convergent, "
            "calculer la vitesse du fluide à l’entrée et à la sortie du convergent.");
}

// The statement of the length question, its factor k (2 to 5) written in, asking the exit
// radius or the exit section.
QString LengthStatement(int k, bool radii)
{
    // No pressure is given here: the opening says none.
    return Tr("Pipe", "Un fluide, supposé parfait, est acheminé dans une conduite en position horizontale.") + u' '
        + Tr("Pipe",
            "On veut accélérer le fluide de sorte que sa vitesse soit multipliée par %1. Pour cela, la conduite "
            "comporte un convergent dont la paroi fait l’angle α avec l’axe.")
              .arg(k)
        + u' '
        + (radii ? Tr(
               "Pipe", "Calculer le rayon R₂ de sortie, la vitesse V₂ à la sortie et la longueur l du convergent.")
                 : Tr("Pipe",
                     "Calculer la section S₂ de sortie, la vitesse V₂ à la sortie et la longueur l du convergent."));
}

}  // namespace

TQuestion PipeQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double rho = in.fluid.Density;
    TQuestion q;
    using enum TRole;

    const int v = draws.Draw(3);
    const bool lengthQuestion = v == 0;
    q.variant = v;

    const double p1 = (double(draws.Draw(101) + 200) / 100) * 100000;
    const double p2 = 100000;
    double v1 = double(draws.Draw(31) + 20) / 10;
    double v2 = 0;
    double r1 = 0, r2 = 0;
    double s1 = 0, s2 = 0;
    double alpha = 0, l = 0;
    int k = 0;
    bool radii = true;
    TSteps s(in.separator);

    if (lengthQuestion) {
        k = draws.Draw(4) + 2;
        v2 = k * v1;
        s.Text(Tr("Pipe",
            "Continuité (fluide incompressible, écoulement permanent)\u00A0: S₁·V₁ = S₂·V₂, la vitesse multipliée "
            "par k divise la section par k"));
        const TTerm exitSpeed = Use(s.Line(
            QString(), Tr("Pipe", "V₂ = k·V₁"), u"%1 × %2"_s, {Known(k), Known(v1)},
            [](const double* x) { return x[0] * x[1]; }, Answer(Tr("Unit", "m/s"), {6}, v2)));
        radii = draws.Draw(3) != 0;
        TTerm inner, outer;
        if (radii) {
            r1 = draws.Draw(11) + 10;
            r2 = r1 / std::sqrt(v2 / v1);
            inner = Known(r1);
            outer = Use(s.Line(
                Tr("Pipe", "Continuité"), Tr("Pipe", "R₂ = R₁/√(V₂/V₁)"), u"%1 / √(%2 / %3)"_s,
                {inner, exitSpeed, Known(v1)}, [](const double* x) { return x[0] / std::sqrt(x[1] / x[2]); },
                Answer(Tr("Unit", "mm"), {4}, r2)));
        } else {
            s1 = (draws.Draw(91) + 30) * 10;
            s2 = s1 / (v2 / v1);
            r1 = std::sqrt(s1 / Pi);
            r2 = std::sqrt(s2 / Pi);
            const TTerm exitSection = Use(s.Line(
                Tr("Pipe", "Continuité"), Tr("Pipe", "S₂ = S₁/(V₂/V₁)"), u"%1 / (%2 / %3)"_s,
                {Known(s1), exitSpeed, Known(v1)}, [](const double* x) { return x[0] / (x[1] / x[2]); },
                Answer(Tr("Unit", "mm²"), {4}, s2)));
            const TWork radius = [](const double* x) { return std::sqrt(x[0] / Pi); };
            inner = Use(s.Line(
                QString(), Tr("Pipe", "R₁ = √(S₁/π)"), u"√(%1 / π)"_s, {Known(s1)}, radius, Worked(Tr("Unit", "mm"))));
            outer = Use(s.Line(QString(), Tr("Pipe", "R₂ = √(S₂/π)"), u"√(%1 / π)"_s, {exitSection}, radius,
                Worked(Tr("Unit", "mm"))));
        }
        alpha = draws.Draw(21) + 5;
        l = ConvergentLength(r1, r2, alpha);
        s.Line(
            Tr("Pipe", "Tronc de cône dont la paroi fait l’angle α avec l’axe"), Tr("Pipe", "l = (R₁ − R₂)/tan α"),
            Tr("Pipe", "(%1 − %2) / tan %3°"), {inner, outer, Known(alpha)},
            [](const double* x) { return (x[0] - x[1]) / std::tan(x[2] * DegToRad); },
            Answer(Tr("Unit", "mm"), {8}, l));
    } else {
        // Narrow convergents (less than 2 mm between the radii) are drawn again.
        do {
            r1 = draws.Draw(11) + 10;
            r2 = draws.Draw(6) + 5;
        } while (r1 - r2 < 2);
        const double ratio = r1 / r2;
        const double r = ratio * ratio;  // ratio of the sections
        v2 = ExitSpeed(p1, p2, r, rho);
        v1 = v2 / r;
        s.Text(Tr("Pipe",
            "Bernoulli (fluide parfait, écoulement permanent, conduite horizontale)\u00A0: "
            "P₁ + ½·ρ·V₁² = P₂ + ½·ρ·V₂²"));
        s.Text(Tr("Pipe", "Continuité\u00A0: S₁·V₁ = S₂·V₂, d’où V₁ = V₂/r"));
        const TTerm sections = Use(s.Line(Tr("Pipe", "Rapport des sections"), Tr("Pipe", "r = S₁/S₂ = (R₁/R₂)²"),
            u"(%1 / %2)²"_s, {Known(r1), Known(r2)}, [](const double* x) { return (x[0] / x[1]) * (x[0] / x[1]); }));
        const TTerm exitSpeed = Use(s.Line(
            Tr("Pipe", "Bernoulli et continuité"), Tr("Pipe", "V₂ = √((P₁ − P₂)·2·r²/((r² − 1)·ρ))"),
            u"√((%1 − %2) × 10⁵ × 2 × %3² / ((%3² − 1) × %4))"_s,
            {Known(p1 / 100000), Known(p2 / 100000), sections, Known(rho)},
            [](const double* x) {
                return std::sqrt((x[0] - x[1]) * 100000 * 2 * x[2] * x[2] / ((x[2] * x[2] - 1) * x[3]));
            },
            Answer(Tr("Unit", "m/s"), {6}, v2)));
        s.Line(
            Tr("Pipe", "Continuité"), Tr("Pipe", "V₁ = V₂/r"), u"%1 / %2"_s, {exitSpeed, sections},
            [](const double* x) { return x[0] / x[1]; }, Answer(Tr("Unit", "m/s"), {5}, v1));
    }

    // The length question takes no pressure: its drawn pressures would contradict Bernoulli's
    // equation with its speeds, so they are not shown.
    q.Slot(1, Given, p1 / 100000).Show(!lengthQuestion);
    q.Slot(2, Given, p2 / 100000).Show(!lengthQuestion);
    if (radii) {
        q.Slot(3, Given, Caption::Radius(u"R₁"_s), Tr("Unit", "mm"), r1);
        q.Slot(4, lengthQuestion ? Asked : Given, Caption::Radius(u"R₂"_s), Tr("Unit", "mm"), r2);
    } else {
        q.Slot(3, Given, Caption::Section(u"S₁"_s), Tr("Unit", "mm²"), s1);
        q.Slot(4, Asked, Caption::Section(u"S₂"_s), Tr("Unit", "mm²"), s2);
    }
    q.Slot(5, lengthQuestion ? Given : Asked, v1);
    q.Slot(6, Asked, v2);
    if (lengthQuestion) {
        q.Slot(7, Given, Caption::Angle(u"α"_s), u"°"_s, alpha).Show();
        q.Slot(8, Asked, Caption::Length(u"l"_s), Tr("Unit", "mm"), l).Show();
    } else {
        q.Hide(7);
        q.Hide(8);
    }

    const QString statement = lengthQuestion ? LengthStatement(k, radii) : ExitSpeedStatement();
    return CloseQuestion(q, in, statement, s, [&](TMistakeList& mistakes) {
        if (lengthQuestion)
            LengthMistakes(mistakes, radii, k, v1, v2, radii ? r1 : s1, alpha);
        else
            ExitSpeedMistakes(mistakes, p1, p2, r1, r2, rho);
    });
}
