// Exercise 1: a fluid flowing through a horizontal pipe narrowed by a conical convergent.
// Either the exit speed is asked (pressures and radii given, Bernoulli with continuity), or the
// speed is to be multiplied by a factor and the exit size and the convergent's length are asked.
#include "exercises/models.h"
#include "exercises/steps.h"

#include <array>
#include <cmath>

namespace {

// Bernoulli for a horizontal pipe, P₁ + ½ρV₁² = P₂ + ½ρV₂², with the continuity V₁ = V₂ / r,
// r being the ratio of the sections.
double ExitSpeed(double p1, double p2, double r, double rho)
{
    const double a = (r * r) * 2;
    const double b = r * r - 1;
    return std::sqrt(((p1 - p2) * (a / b)) / rho);
}

// The wall of the truncated cone makes the angle alpha with its axis.
double ConvergentLength(double r1, double r2, double alphaDegrees)
{
    return (r1 - r2) / std::tan(alphaDegrees * DegToRad);
}

const QString Opening
    = u"Un fluide, supposé parfait et à une pression donnée, est acheminé dans une conduite en position horizontale. "_s;

const QString& ExitSpeedStatement()
{
    static const QString text = Opening
        + u"La vitesse du fluide est augmenté par la présence d'un convergent avec des section d'entrée et de sortie "
          u"de rayon connu. Calculez la vitesse du fluide à la sortie de la conduite."_s;
    return text;
}

// The statement of the length question, its factor k (2 to 5) written in: the factor 4 of the
// sentence is replaced, "par 2" to "par 5" in turn, by "par k". Each is made once.
const QString& LengthStatement(int k)
{
    static const std::array<QString, 4> texts = [] {
        const QString sentence = Opening
            + u"On veut accélérer le fluide de sorte que sa vitesse soit multipliée par 4. Pour cela, la conduite "
              u"comporte un convergent caractérisé par l’angle α. Calculer la longueur du convergent."_s;
        std::array<QString, 4> made;
        for (int factor = 2; factor <= 5; ++factor) {
            QString text = sentence;
            for (int i = 2; i <= 5; ++i)
                text = ReplaceFirst(text, u"par "_s + QString::number(i), u"par "_s + QString::number(factor));
            made[std::size_t(factor - 2)] = text;
        }
        return made;
    }();
    return texts[std::size_t(k - 2)];
}

}  // namespace

TQuestion PipeQuestion(const TDrawInputs& in)
{
    TDraws& draws = in.draws;
    const double rho = in.fluid.Density;
    TQuestion q;
    TLayoutChange& slot = q.layout;

    const int v = draws.Draw(3);
    const bool lengthQuestion = v == 0;
    q.variant = v;

    QString statement = lengthQuestion ? LengthStatement(4) : ExitSpeedStatement();

    slot[7].Show(lengthQuestion);
    slot[8].Show(lengthQuestion);
    if (lengthQuestion) {
        slot[7].Captions(u"Angle α"_s, u"°"_s);
        slot[8].Captions(u"Longueur l"_s, u"mm"_s);
    }

    const double p1 = (double(draws.Draw(101) + 200) / 100) * 100000;
    const double p2 = 100000;
    double v1 = double(draws.Draw(31) + 20) / 10;
    double v2 = 0;
    double r1 = 0, r2 = 0;
    double s1 = 0, s2 = 0;
    double alpha = 0, l = 0;
    bool radii = true;
    TSteps s(in.separator);

    if (lengthQuestion) {
        const int k = draws.Draw(4) + 2;
        v2 = k * v1;
        statement = LengthStatement(k);
        s.Add(QString(),
            {u"V₂ = k·V₁"_s, Fill(u"%1 × %2"_s, {QString::number(k), s.N(v1)}), WithUnit(s.N(v2), u"m/s"_s)}, {6});
        radii = draws.Draw(3) != 0;
        if (radii) {
            slot[3].Captions(u"Rayon R₁"_s, u"mm"_s);
            slot[4].Captions(u"Rayon R₂"_s, u"mm"_s);
            r1 = draws.Draw(11) + 10;
            r2 = r1 / std::sqrt(v2 / v1);
            s.Add(u"Continuité"_s,
                {u"R₂ = R₁/√(V₂/V₁)"_s, Fill(u"%1 / √(%2 / %3)"_s, {s.N(r1), s.N(v2), s.N(v1)}),
                    WithUnit(s.N(r2), u"mm"_s)},
                {4});
        } else {
            slot[3].Captions(u"Section S₁"_s, u"mm²"_s);
            slot[4].Captions(u"Section S₂"_s, u"mm²"_s);
            s1 = (draws.Draw(91) + 30) * 10;
            s2 = s1 / (v2 / v1);
            r1 = std::sqrt(s1 / Pi);
            r2 = std::sqrt(s2 / Pi);
            s.Add(u"Continuité"_s,
                {u"S₂ = S₁/(V₂/V₁)"_s, Fill(u"%1 / (%2 / %3)"_s, {s.N(s1), s.N(v2), s.N(v1)}),
                    WithUnit(s.N(s2), u"mm²"_s)},
                {4});
            s.Add(QString(), {u"R₁ = √(S₁/π)"_s, Fill(u"√(%1 / π)"_s, {s.N(s1)}), WithUnit(s.N(r1), u"mm"_s)});
            s.Add(QString(), {u"R₂ = √(S₂/π)"_s, Fill(u"√(%1 / π)"_s, {s.N(s2)}), WithUnit(s.N(r2), u"mm"_s)});
        }
        alpha = draws.Draw(21) + 5;
        l = ConvergentLength(r1, r2, alpha);
        s.Add(QString(),
            {u"l = (R₁ − R₂)/tan α"_s, Fill(u"(%1 − %2) / tan %3°"_s, {s.N(r1), s.N(r2), s.N(alpha)}),
                WithUnit(s.N(l), u"mm"_s)},
            {8});
    } else {
        slot[3].Captions(u"Rayon R₁"_s, u"mm"_s);
        slot[4].Captions(u"Rayon R₂"_s, u"mm"_s);
        // Narrow convergents (less than 2 mm between the radii) are drawn again.
        do {
            r1 = draws.Draw(11) + 10;
            r2 = draws.Draw(6) + 5;
        } while (r1 - r2 < 2);
        const double ratio = r1 / r2;
        const double r = ratio * ratio;  // ratio of the sections
        v2 = ExitSpeed(p1, p2, r, rho);
        v1 = v2 / r;
        s.Add(
            u"Rapport des sections"_s, {u"r = S₁/S₂ = (R₁/R₂)²"_s, Fill(u"(%1 / %2)²"_s, {s.N(r1), s.N(r2)}), s.N(r)});
        s.Add(u"Bernoulli et continuité"_s,
            {u"V₂ = √((P₁ − P₂)·2·r²/((r² − 1)·ρ))"_s,
                Fill(u"√((%1 − %2) × 10⁵ × 2 × %3² / ((%3² − 1) × %4))"_s,
                    {s.N(p1 / 100000), s.N(p2 / 100000), s.N(r), s.N(rho)}),
                WithUnit(s.N(v2), u"m/s"_s)},
            {6});
        s.Add(
            u"Continuité"_s, {u"V₁ = V₂/r"_s, Fill(u"%1 / %2"_s, {s.N(v2), s.N(r)}), WithUnit(s.N(v1), u"m/s"_s)}, {5});
    }

    if (lengthQuestion)
        q.given = {true, true, true, false, true, false, true, false, false, false, false};
    else
        q.given = {true, true, true, true, false, false, false, false, false, false, false};

    q.values[1] = p1 / 100000;
    q.values[2] = p2 / 100000;
    q.values[3] = radii ? r1 : s1;
    q.values[4] = radii ? r2 : s2;
    q.values[5] = v1;
    q.values[6] = v2;
    if (lengthQuestion) {
        q.values[7] = alpha;
        q.values[8] = l;
    }
    q.statement = std::move(statement);
    q.steps = s.Take();
    return q;
}
