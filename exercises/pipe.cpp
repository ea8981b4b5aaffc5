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

const TSays RadiiNotSquared{u"en n’élevant pas au carré le rapport des rayons"_s, u"S₁/S₂ = (R₁/R₂)²"_s};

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
        {u"en laissant les pressions en bar"_s, u"la conversion des pressions en Pa (1 bar = 10⁵ Pa)"_s},
        ExitSpeed(p1 / 100000, p2 / 100000, r, rho), r);
    both(Mistake::Square, RadiiNotSquared, ExitSpeed(p1, p2, ratio, rho), ratio);
    both(Mistake::Factor2, {u"en oubliant le ½ de ½·ρ·V²"_s, u"que Bernoulli s’écrit P + ½·ρ·V² = constante"_s},
        ExitSpeed(p1, p2, r, rho, 1), r);
    both(Mistake::Root, {u"en oubliant la racine carrée"_s, u"que Bernoulli donne V₂², pas V₂"_s},
        ExitSpeed(p1, p2, r, rho, 2, false), r);
    both(Mistake::Density, {u"en oubliant la masse volumique"_s, u"le terme ½·ρ·V² de Bernoulli"_s},
        ExitSpeed(p1, p2, r, 1), r);
    both(Mistake::OtherFluid, Says::OtherFluid, ExitSpeed(p1, p2, r, OtherDensity(rho)), r);
    both(Mistake::Gauge, {u"en prenant P₂ relative (nulle) et P₁ absolue"_s, u"que les deux pressions sont absolues"_s},
        ExitSpeed(p1, 0, r, rho), r);
    both(Mistake::SpeedHead, {u"en négligeant V₁ dans Bernoulli"_s, u"V₁ = V₂/r, que donne la continuité"_s},
        std::sqrt(((p1 - p2) * 2) / rho), r);
    // V₂ right, the continuity wrong.
    const double v2 = ExitSpeed(p1, p2, r, rho);
    list.Add(5, Mistake::Ratio, Says::RatioInverted, v2 * r);
    list.Add(5, Mistake::Square, RadiiNotSquared, v2 / ratio);
    list.Add(5, Mistake::SameSpeed,
        {u"en prenant la même vitesse dans les deux sections"_s, u"la continuité, V₁ = V₂/r"_s}, v2);

    // The worked solution's results: the ratio of the sections, then V₂.
    list.Chain([=](TCarry& carry) {
        TRealArray got = NoValues();
        const double sections = carry(r);
        got[6] = carry(ExitSpeed(p1, p2, sections, rho));
        got[5] = got[6] / sections;
        return got;
    });
    list.Carried(5, {6}, [=](const TRealArray& typed) { return typed[6] / r; });
}

// The convergent's length asked: slots 4 (the exit size), 6 (V₂) and 8 (l). `radii`: the sizes
// are radii in mm, else sections in mm².
void LengthMistakes(TMistakeList& list, bool radii, int k, double v1, double v2, double size1, double alpha)
{
    list.Add(6, Mistake::Ratio, {u"en divisant la vitesse par k"_s, u"que le convergent multiplie la vitesse par k"_s},
        v1 / k);
    const double speeds = v2 / v1;
    const auto lengths = [&](const char* kind, const TSays& says, double r1, double r2) {
        list.Add(8, kind, says, ConvergentLength(r1, r2, alpha));
    };
    double r1 = size1, r2 = 0;
    const double tangent = std::tan(alpha * DegToRad);
    if (radii) {
        r2 = r1 / std::sqrt(speeds);
        const TSays root{u"en oubliant la racine carrée"_s, u"R₂/R₁ = √(S₂/S₁)"_s};
        list.Add(4, Mistake::Root, root, r1 / speeds);
        lengths(Mistake::Root, root, r1, r1 / speeds);
        list.Add(4, Mistake::Ratio, Says::RatioInverted, r1 * std::sqrt(speeds));
        lengths(Mistake::Ratio, Says::RatioInverted, r1, r1 * std::sqrt(speeds));
        list.Add(4, Mistake::Unit, {u"en écrivant le rayon en m"_s, u"l’unité de la case, le mm"_s}, r2 / 1000);
        lengths(Mistake::Diameter, {u"en prenant les rayons pour des diamètres"_s, u"l = (R₁ − R₂)/tan α"_s}, r1 / 2,
            r2 / 2);

        // The worked solution's results: R₂, and tan α as a calculator gives it.
        list.Chain([=](TCarry& carry) {
            TRealArray got = NoValues();
            got[6] = v2;
            got[4] = carry(size1 / std::sqrt(v2 / v1));
            got[8] = (size1 - got[4]) / carry(tangent);
            return got;
        });
        list.Carried(4, {6}, [=](const TRealArray& typed) { return size1 / std::sqrt(typed[6] / v1); });
        list.Carried(8, {4}, [=](const TRealArray& typed) { return (size1 - typed[4]) / tangent; });
    } else {
        const double s1 = size1;
        const double s2 = s1 / speeds;
        r1 = std::sqrt(s1 / Pi);
        r2 = std::sqrt(s2 / Pi);
        list.Add(4, Mistake::Ratio, Says::RatioInverted, s1 * speeds);
        lengths(Mistake::Ratio, Says::RatioInverted, r1, std::sqrt(s1 * speeds / Pi));
        const TSays square{u"avec un carré de trop"_s, u"que les sections suivent V₁/V₂ et les rayons sa racine"_s};
        list.Add(4, Mistake::Square, square, s1 / (speeds * speeds));
        lengths(Mistake::Square, square, r1, std::sqrt(s1 / (speeds * speeds) / Pi));
        list.Add(4, Mistake::Unit,
            {u"en écrivant la section en m²"_s, u"l’unité de la case, le mm² (1 mm² = 10⁻⁶ m²)"_s}, s2 / 1000000);
        lengths(Mistake::Radius, {u"en prenant le diamètre pour le rayon"_s, u"R = √(S/π)"_s}, std::sqrt(4 * s1 / Pi),
            std::sqrt(4 * s2 / Pi));
        lengths(Mistake::Root, {u"en oubliant la racine carrée"_s, u"R = √(S/π)"_s}, s1 / Pi, s2 / Pi);
        // The sections taken to m² with 10⁻³, the radii then brought back to mm.
        lengths(
            Mistake::AreaUnit, Says::AreaFromMm2, std::sqrt(s1 * 0.001 / Pi) * 1000, std::sqrt(s2 * 0.001 / Pi) * 1000);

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
        list.Carried(4, {6}, [=](const TRealArray& typed) { return s1 / (typed[6] / v1); });
        list.Carried(
            8, {4}, [=](const TRealArray& typed) { return (std::sqrt(s1 / Pi) - std::sqrt(typed[4] / Pi)) / tangent; });
    }
    list.Add(8, Mistake::Angle, {u"en prenant l’angle en radians"_s, u"le réglage de la calculatrice, en degrés"_s},
        ConvergentLength(r1, r2, alpha, 1));
    list.Add(8, Mistake::Unit, {u"en écrivant la longueur en m"_s, u"l’unité de la case, le mm"_s},
        ConvergentLength(r1, r2, alpha) / 1000);
}

const QString Opening
    = u"Un fluide, supposé parfait et à une pression donnée, est acheminé dans une conduite en position horizontale. "_s;

const QString& ExitSpeedStatement()
{
    static const QString text = Opening
        + u"La vitesse du fluide est augmentée par la présence d’un convergent dont les sections d’entrée et de "
          u"sortie ont des rayons connus. Calculer la vitesse du fluide à l’entrée et à la sortie du convergent."_s;
    return text;
}

// The statement of the length question, its factor k (2 to 5) written in, asking the exit
// radius or the exit section. Each is made once.
const QString& LengthStatement(int k, bool radii)
{
    static const std::array<QString, 8> texts = [] {
        // No pressure is given here: the opening says none.
        const QString sentence
            = u"Un fluide, supposé parfait, est acheminé dans une conduite en position horizontale. "_s
            + u"On veut accélérer le fluide de sorte que sa vitesse soit multipliée par %1. Pour cela, la conduite "
              u"comporte un convergent dont la paroi fait l’angle α avec l’axe. "_s;
        const QString asked[] = {
            u"Calculer la section S₂ de sortie, la vitesse V₂ à la sortie et la longueur l du convergent."_s,
            u"Calculer le rayon R₂ de sortie, la vitesse V₂ à la sortie et la longueur l du convergent."_s,
        };
        std::array<QString, 8> made;
        for (int factor = 2; factor <= 5; ++factor)
            for (int form = 0; form < 2; ++form)
                made[std::size_t((factor - 2) * 2 + form)] = Fill(sentence + asked[form], {QString::number(factor)});
        return made;
    }();
    return texts[std::size_t((k - 2) * 2 + (radii ? 1 : 0))];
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
        s.Text(u"Continuité (fluide incompressible, écoulement permanent)\u00A0: S₁·V₁ = S₂·V₂, la vitesse multipliée "
               u"par k divise la section par k"_s);
        const TTerm exitSpeed = Use(s.Line(
            QString(), u"V₂ = k·V₁"_s, u"%1 × %2"_s, {Known(k), Known(v1)}, [](const double* x) { return x[0] * x[1]; },
            Answer(u"m/s"_s, {6}, v2)));
        radii = draws.Draw(3) != 0;
        TTerm inner, outer;
        if (radii) {
            r1 = draws.Draw(11) + 10;
            r2 = r1 / std::sqrt(v2 / v1);
            inner = Known(r1);
            outer = Use(s.Line(
                u"Continuité"_s, u"R₂ = R₁/√(V₂/V₁)"_s, u"%1 / √(%2 / %3)"_s, {inner, exitSpeed, Known(v1)},
                [](const double* x) { return x[0] / std::sqrt(x[1] / x[2]); }, Answer(u"mm"_s, {4}, r2)));
        } else {
            s1 = (draws.Draw(91) + 30) * 10;
            s2 = s1 / (v2 / v1);
            r1 = std::sqrt(s1 / Pi);
            r2 = std::sqrt(s2 / Pi);
            const TTerm exitSection = Use(s.Line(
                u"Continuité"_s, u"S₂ = S₁/(V₂/V₁)"_s, u"%1 / (%2 / %3)"_s, {Known(s1), exitSpeed, Known(v1)},
                [](const double* x) { return x[0] / (x[1] / x[2]); }, Answer(u"mm²"_s, {4}, s2)));
            const TWork radius = [](const double* x) { return std::sqrt(x[0] / Pi); };
            inner = Use(s.Line(QString(), u"R₁ = √(S₁/π)"_s, u"√(%1 / π)"_s, {Known(s1)}, radius, Worked(u"mm"_s)));
            outer = Use(s.Line(QString(), u"R₂ = √(S₂/π)"_s, u"√(%1 / π)"_s, {exitSection}, radius, Worked(u"mm"_s)));
        }
        alpha = draws.Draw(21) + 5;
        l = ConvergentLength(r1, r2, alpha);
        s.Line(
            u"Tronc de cône dont la paroi fait l’angle α avec l’axe"_s, u"l = (R₁ − R₂)/tan α"_s,
            u"(%1 − %2) / tan %3°"_s, {inner, outer, Known(alpha)},
            [](const double* x) { return (x[0] - x[1]) / std::tan(x[2] * DegToRad); }, Answer(u"mm"_s, {8}, l));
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
        s.Text(u"Bernoulli (fluide parfait, écoulement permanent, conduite horizontale)\u00A0: "
               u"P₁ + ½·ρ·V₁² = P₂ + ½·ρ·V₂²"_s);
        s.Text(u"Continuité\u00A0: S₁·V₁ = S₂·V₂, d’où V₁ = V₂/r"_s);
        const TTerm sections = Use(s.Line(u"Rapport des sections"_s, u"r = S₁/S₂ = (R₁/R₂)²"_s, u"(%1 / %2)²"_s,
            {Known(r1), Known(r2)}, [](const double* x) { return (x[0] / x[1]) * (x[0] / x[1]); }));
        const TTerm exitSpeed = Use(s.Line(
            u"Bernoulli et continuité"_s, u"V₂ = √((P₁ − P₂)·2·r²/((r² − 1)·ρ))"_s,
            u"√((%1 − %2) × 10⁵ × 2 × %3² / ((%3² − 1) × %4))"_s,
            {Known(p1 / 100000), Known(p2 / 100000), sections, Known(rho)},
            [](const double* x) {
                return std::sqrt((x[0] - x[1]) * 100000 * 2 * x[2] * x[2] / ((x[2] * x[2] - 1) * x[3]));
            },
            Answer(u"m/s"_s, {6}, v2)));
        s.Line(
            u"Continuité"_s, u"V₁ = V₂/r"_s, u"%1 / %2"_s, {exitSpeed, sections},
            [](const double* x) { return x[0] / x[1]; }, Answer(u"m/s"_s, {5}, v1));
    }

    // The length question takes no pressure: its drawn pressures would contradict Bernoulli's
    // equation with its speeds, so they are not shown.
    q.Slot(1, Given, p1 / 100000).Show(!lengthQuestion);
    q.Slot(2, Given, p2 / 100000).Show(!lengthQuestion);
    if (radii) {
        q.Slot(3, Given, u"Rayon R₁"_s, u"mm"_s, r1);
        q.Slot(4, lengthQuestion ? Asked : Given, u"Rayon R₂"_s, u"mm"_s, r2);
    } else {
        q.Slot(3, Given, u"Section S₁"_s, u"mm²"_s, s1);
        q.Slot(4, Asked, u"Section S₂"_s, u"mm²"_s, s2);
    }
    q.Slot(5, lengthQuestion ? Given : Asked, v1);
    q.Slot(6, Asked, v2);
    if (lengthQuestion) {
        q.Slot(7, Given, u"Angle α"_s, u"°"_s, alpha).Show();
        q.Slot(8, Asked, u"Longueur l"_s, u"mm"_s, l).Show();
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
