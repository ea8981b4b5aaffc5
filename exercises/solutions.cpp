// Worked solutions of the seven exercises. Each recomputes the question's quantities from its
// given values with the generator's own arithmetic, in the generator's order, so that every
// result it prints is the expected value that the grading compares with.
#include "exercises/solutions.h"

#include "core/catalogue.h"
#include "core/cycle.h"
#include "core/slots.h"
#include "exercises/exercises.h"
#include "platform/runtime.h"
#include "ui/main_window.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr double Patm = 100000;  // Pa, also 1 bar

// Puts the pieces in place of %1 to %9. QString::arg would read "%1²" as marker 12, the
// superscript being a digit to it.
QString Fill(const QString& pattern, std::initializer_list<QString> pieces)
{
    const QList<QString> list(pieces);
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' && i + 1 < pattern.size() && pattern.at(i + 1) >= u'1' && pattern.at(i + 1) <= u'9') {
            text += list.at(pattern.at(i + 1).unicode() - u'1');
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

QString N(double x)
{
    return FormatValue(x);
}

// A value in thousandths of the SI unit (mm, L/s) written in that unit: 45,3·10⁻³.
QString Milli(double x)
{
    return FormatValue(x) + u"·10⁻³"_s;
}

QString WithUnit(const QString& value, const QString& unit)
{
    return unit.isEmpty() ? value : value + u' ' + unit;
}

class TSolution {
public:
    // A line "law : a = b = … = result": the law may be empty, the chain holds the relation,
    // the numbers put in and the results, joined by " = ".
    void Add(const QString& law, std::initializer_list<QString> chain, QList<int> slots = {})
    {
        QString text = law.isEmpty() ? QString() : law + u" : "_s;
        bool first = true;
        for (const QString& piece : chain) {
            if (!first)
                text += u" = "_s;
            text += piece;
            first = false;
        }
        fSteps.append({text, std::move(slots)});
    }
    QList<TSolutionStep> Steps() const { return fSteps; }

private:
    QList<TSolutionStep> fSteps;
};

// A volume flow through a pipe of diameter `d` mm at `speed`, the result in L/s:
// "Q₂ = π·d²/4·V₂ = π × (20·10⁻³)² / 4 × 8,859 = 2,783·10⁻³ m³/s = 2,783 L/s".
void AddFlow(
    TSolution& s, const QString& law, const QString& relation, double d, double speed, double litres, QList<int> slots)
{
    s.Add(law,
        {relation, Fill(u"π × (%1)² / 4 × %2"_s, {Milli(d), N(speed)}), WithUnit(Milli(litres), u"m³/s"_s),
            WithUnit(N(litres), u"L/s"_s)},
        std::move(slots));
}

double Density(const TfRivulon2& f)
{
    for (const TFluid& fluid : aFluids)
        if (fluid.Name == f.edFluidName.Text())
            return fluid.Density;
    return StrToFloat(f.edFluidDensity.Text());
}

// The piece of the statement between `before` and `after`.
QString StatementPiece(const TfRivulon2& f, const QString& before, const QString& after)
{
    const QString text = f.edDetails.Text();
    const qsizetype start = text.indexOf(before);
    if (start < 0)
        throw EConvertError(Fill(u"no \"%1\" in the statement"_s, {before}));
    const qsizetype from = start + before.size();
    const qsizetype end = text.indexOf(after, from);
    return text.mid(from, end < 0 ? -1 : end - from);
}

// ---- Exercise 1: pipe with a convergent ------------------------------------------------------

void SolvePipe(const TfRivulon2& f, TSolution& s)
{
    const TRealArray& v = f.rValues;
    const double rho = Density(f);
    if (!f.edSup1.Visible()) {
        // Exit speed: Bernoulli for a horizontal pipe with the continuity V₁ = V₂ / r.
        const double p1 = v[1] * 100000;
        const double p2 = v[2] * 100000;
        const double r1 = v[3], r2 = v[4];
        const double q = r1 / r2;
        const double r = q * q;
        const double a = (r * r) * 2;
        const double b = r * r - 1;
        const double v2 = std::sqrt(((p1 - p2) * (a / b)) / rho);
        const double v1 = v2 / r;
        s.Add(u"Rapport des sections"_s, {u"r = S₁/S₂ = (R₁/R₂)²"_s, Fill(u"(%1 / %2)²"_s, {N(r1), N(r2)}), N(r)});
        s.Add(u"Bernoulli et continuité"_s,
            {u"V₂ = √((P₁ − P₂)·2·r²/((r² − 1)·ρ))"_s,
                Fill(u"√((%1 − %2) × 10⁵ × 2 × %3² / ((%3² − 1) × %4))"_s, {N(v[1]), N(v[2]), N(r), N(rho)}),
                WithUnit(N(v2), u"m/s"_s)},
            {6});
        s.Add(u"Continuité"_s, {u"V₁ = V₂/r"_s, Fill(u"%1 / %2"_s, {N(v2), N(r)}), WithUnit(N(v1), u"m/s"_s)}, {5});
        return;
    }

    // Convergent length: the factor k is in the statement, the speed ratio fixes the exit size.
    const int k = StatementPiece(f, u"multipliée par "_s, u"."_s).toInt();
    const double v1 = v[5];
    const double v2 = k * v1;
    const double alpha = v[7];
    s.Add(QString(), {u"V₂ = k·V₁"_s, Fill(u"%1 × %2"_s, {QString::number(k), N(v1)}), WithUnit(N(v2), u"m/s"_s)}, {6});
    double r1, r2;
    if (f.laEntry.Caption().left(5) == u"Rayon") {
        r1 = v[3];
        r2 = r1 / std::sqrt(v2 / v1);
        s.Add(u"Continuité"_s,
            {u"R₂ = R₁/√(V₂/V₁)"_s, Fill(u"%1 / √(%2 / %3)"_s, {N(r1), N(v2), N(v1)}), WithUnit(N(r2), u"mm"_s)}, {4});
    } else {
        const double s1 = v[3];
        const double s2 = s1 / (v2 / v1);
        r1 = std::sqrt(s1 / Pi);
        r2 = std::sqrt(s2 / Pi);
        s.Add(u"Continuité"_s,
            {u"S₂ = S₁/(V₂/V₁)"_s, Fill(u"%1 / (%2 / %3)"_s, {N(s1), N(v2), N(v1)}), WithUnit(N(s2), u"mm²"_s)}, {4});
        s.Add(QString(), {u"R₁ = √(S₁/π)"_s, Fill(u"√(%1 / π)"_s, {N(s1)}), WithUnit(N(r1), u"mm"_s)});
        s.Add(QString(), {u"R₂ = √(S₂/π)"_s, Fill(u"√(%1 / π)"_s, {N(s2)}), WithUnit(N(r2), u"mm"_s)});
    }
    // The wall of the truncated cone makes the angle α with its axis.
    const double l = (r1 - r2) / std::tan(alpha * DegToRad);
    s.Add(QString(),
        {u"l = (R₁ − R₂)/tan α"_s, Fill(u"(%1 − %2) / tan %3°"_s, {N(r1), N(r2), N(alpha)}), WithUnit(N(l), u"mm"_s)},
        {8});
}

// ---- Exercise 2: draining a tank through an orifice ------------------------------------------

void SolveOrifice(const TfRivulon2& f, double g, TSolution& s)
{
    const TRealArray& v = f.rValues;
    const bool flowGiven = f.bGiven[8];
    const bool steadyLevel = f.edDetails.Text().contains(u"ne varie que très lentement"_s);
    const double D = v[3], d = v[4];
    const double R = D * 0.5;
    const double r = (0.001 * d) * 0.5;

    s.Add(u"Surfaces à l'air libre"_s, {u"P₁ = P₂ = Patm"_s, WithUnit(N(Patm / 100000), u"bar"_s)}, {1, 2});

    double H, V2, Q;
    if (flowGiven) {
        // The flow is a whole number of litres per second; the height follows from it.
        Q = RoundHalfEven(v[8]) / 1000;
        V2 = Q / ((r * r) * Pi);
        H = (V2 * V2) / (2 * g);
        s.Add(u"Niveau quasi constant"_s, {u"V₁"_s, WithUnit(N(0), u"m/s"_s)}, {5});
        s.Add(u"Continuité"_s,
            {u"V₂ = Q₂/(π·d²/4)"_s, Fill(u"%1 / (π × (%2)² / 4)"_s, {Milli(v[8]), Milli(d)}),
                WithUnit(N(V2), u"m/s"_s)},
            {6});
        s.Add(u"Torricelli"_s, {u"H = V₂²/(2·g)"_s, Fill(u"%1² / (2 × %2)"_s, {N(V2), N(g)}), WithUnit(N(H), u"m"_s)},
            {7});
        return;
    }

    H = v[7];
    if (steadyLevel) {
        V2 = std::sqrt((2 * g) * H);
        s.Add(u"Niveau quasi constant"_s, {u"V₁"_s, WithUnit(N(0), u"m/s"_s)}, {5});
        s.Add(u"Torricelli"_s, {u"V₂ = √(2·g·H)"_s, Fill(u"√(2 × %1 × %2)"_s, {N(g), N(H)}), WithUnit(N(V2), u"m/s"_s)},
            {6});
    } else {
        // Bernoulli between the free surface and the orifice, with V₁ = (d/D)²·V₂.
        const double q = r / R;
        const double q2 = q * q;
        V2 = std::sqrt(((2 * g) * H) / (1 - q2 * q2));
        const double V1 = (q * q) * V2;
        s.Add(u"Bernoulli et continuité"_s,
            {u"V₂ = √(2·g·H/(1 − (d/D)⁴))"_s,
                Fill(u"√(2 × %1 × %2 / (1 − (%3 / %4)⁴))"_s, {N(g), N(H), Milli(d), N(D)}), WithUnit(N(V2), u"m/s"_s)},
            {6});
        s.Add(u"Continuité"_s,
            {u"V₁ = (d/D)²·V₂"_s, Fill(u"(%1 / %2)² × %3"_s, {Milli(d), N(D), N(V2)}), WithUnit(N(V1), u"m/s"_s)}, {5});
    }
    Q = (r * r) * (V2 * Pi);
    AddFlow(s, u"Continuité"_s, u"Q₂ = π·d²/4·V₂"_s, d, V2, 1000 * Q, {8});
    const double S = (R * R) * Pi;
    const double T = (S * H) / Q;
    s.Add(QString(), {u"S = π·D²/4"_s, Fill(u"π × %1² / 4"_s, {N(D)}), WithUnit(N(S), u"m²"_s)});
    s.Add(QString(),
        {u"t = S·H/Q₂"_s, Fill(u"%1 × %2 / (%3)"_s, {N(S), N(H), Milli(1000 * Q)}), WithUnit(N(T), u"s"_s),
            WithUnit(N(T / 3600), u"h"_s), FormatTime(EmptyingTimeCode(T))},
        {9});
}

// ---- Exercise 3: draining a tank through a siphon --------------------------------------------

void SolveSiphon(const TfRivulon2& f, double g, TSolution& s)
{
    const TRealArray& v = f.rValues;
    const double rho = Density(f);
    const double d = v[4];
    const double r = (0.001 * d) * 0.5;

    if (f.bGiven[7]) {
        // Speed, flow and the pressure at the top B.
        const double H = v[7], h = v[8];
        const double V2 = std::sqrt((2 * g) * H);
        const double Q = (r * r) * (V2 * Pi);
        const double P3 = 100000 - (H + h) * (g * rho);
        s.Add(u"Sortie à l'air libre"_s, {u"P₂ = Patm"_s, WithUnit(N(Patm / 100000), u"bar"_s)}, {1});
        s.Add(u"Niveau quasi constant"_s, {u"V₁"_s, WithUnit(N(0), u"m/s"_s)}, {5});
        s.Add(u"Torricelli"_s, {u"V₂ = √(2·g·H)"_s, Fill(u"√(2 × %1 × %2)"_s, {N(g), N(H)}), WithUnit(N(V2), u"m/s"_s)},
            {6});
        AddFlow(s, u"Continuité"_s, u"Q₂ = π·d²/4·V₂"_s, d, V2, 1000 * Q, {9});
        s.Add(u"Bernoulli entre la surface et B"_s,
            {u"P₃ = Patm − ρ·g·(H + h)"_s, Fill(u"10⁵ − %1 × %2 × (%3 + %4)"_s, {N(rho), N(g), N(H), N(h)}),
                WithUnit(N(P3 / 100000) + u"·10⁵"_s, u"Pa"_s), WithUnit(N(P3 / 100000), u"bar"_s)},
            {2});
        return;
    }

    // A whole flow in litres per second is given: the depth of the outlet and the highest top.
    const double Q = RoundHalfEven(v[9]) / 1000;
    const double V2 = Q / ((r * r) * Pi);
    const double H = (V2 * V2) / (2 * g);
    const double hMax = 100000 / (g * rho) - H;
    s.Add(u"Surface et sortie à l'air libre"_s, {u"P₁ = P₂ = Patm"_s, WithUnit(N(Patm / 100000), u"bar"_s)}, {1, 2});
    s.Add(u"Continuité"_s,
        {u"V₂ = Q₂/(π·d²/4)"_s, Fill(u"%1 / (π × (%2)² / 4)"_s, {Milli(v[9]), Milli(d)}), WithUnit(N(V2), u"m/s"_s)});
    s.Add(u"Torricelli"_s, {u"H = V₂²/(2·g)"_s, Fill(u"%1² / (2 × %2)"_s, {N(V2), N(g)}), WithUnit(N(H), u"m"_s)}, {7});
    s.Add(u"Pression nulle en B"_s,
        {u"h max = Patm/(ρ·g) − H"_s, Fill(u"10⁵ / (%1 × %2) − %3"_s, {N(rho), N(g), N(H)}), WithUnit(N(hMax), u"m"_s)},
        {8});
}

// ---- Exercise 4: filling a basin with a pump -------------------------------------------------

void SolvePump(const TfRivulon2& f, double g, TSolution& s)
{
    const TRealArray& v = f.rValues;
    const double rho = Density(f);
    const double d = v[3];
    const double dm = d * 0.001;
    const double Z1 = v[7], Z2 = v[8];
    // Equal pressures and speeds at both ends: the pump's head is the difference of the levels.
    const double head = std::fabs(Z1) + Z2;
    const auto headLine = [&] {
        s.Add(u"Bernoulli avec la pompe"_s,
            {u"H = Z₂ − Z₁"_s, Fill(u"%1 − (%2)"_s, {N(Z2), N(Z1)}), WithUnit(N(head), u"m"_s)});
    };

    if (f.bGiven[10]) {
        // The flow was drawn in tenths of a litre per second.
        const double Q = (RoundHalfEven(v[9] * 10) / 10) / 1000;
        const double V = (4 * Q) / ((dm * dm) * Pi);
        const double eta = v[10];
        const double P = (head * ((Q * rho) * g)) / eta;
        s.Add(u"Continuité"_s,
            {u"V₁ = V₂ = 4·Q₂/(π·d²)"_s, Fill(u"4 × %1 / (π × (%2)²)"_s, {Milli(v[9]), Milli(d)}),
                WithUnit(N(V), u"m/s"_s)},
            {5, 6});
        headLine();
        s.Add(u"Puissance électrique"_s,
            {u"Pe = ρ·g·Q₂·H/η"_s, Fill(u"%1 × %2 × %3 × %4 / %5"_s, {N(rho), N(g), Milli(v[9]), N(head), N(eta)}),
                WithUnit(N(P * 0.001) + u"·10³"_s, u"W"_s), WithUnit(N(P * 0.001), u"kW"_s)},
            {11});
        return;
    }

    const double V = v[5];
    const double Q = (dm * dm) * Pi * 0.25 * V;
    const double P = head * ((Q * rho) * g);
    s.Add(u"Vitesses égales"_s, {u"V₂ = V₁"_s, WithUnit(N(V), u"m/s"_s)}, {6});
    AddFlow(s, u"Continuité"_s, u"Q₂ = π·d²/4·V₁"_s, d, V, Q * 1000, {9});
    headLine();
    s.Add(u"Puissance utile"_s,
        {u"Pu = ρ·g·Q₂·H"_s, Fill(u"%1 × %2 × %3 × %4"_s, {N(rho), N(g), Milli(Q * 1000), N(head)}),
            WithUnit(N(P * 0.001) + u"·10³"_s, u"W"_s), WithUnit(N(P * 0.001), u"kW"_s)},
        {11});
}

// ---- Exercise 5: Pitot tube ------------------------------------------------------------------

void SolvePitot(const TfRivulon2& f, double g, TSolution& s)
{
    const TRealArray& v = f.rValues;
    const double rho = Density(f);
    const double d = v[3], h = v[7];
    const double V = std::sqrt(((2 * g) * h) * 0.001);
    const double dm = d * 0.001;
    const double qv = dm * dm * Pi * 0.25 * V;
    const double qm = ((rho * qv) * 1000) * 0.001;
    s.Add(u"Pitot"_s, {u"VA = VB = √(2·g·h)"_s, Fill(u"√(2 × %1 × %2)"_s, {N(g), Milli(h)}), WithUnit(N(V), u"m/s"_s)},
        {5, 6});
    AddFlow(s, u"Débit volumique"_s, u"Qv = π·d²/4·VA"_s, d, V, qv * 1000, {8});
    s.Add(u"Débit massique"_s,
        {u"Qm = ρ·Qv"_s, Fill(u"%1 × %2"_s, {N(rho), Milli(qv * 1000)}), WithUnit(N(qm), u"kg/s"_s)}, {9});
}

// ---- Exercise 6: Venturi tube ----------------------------------------------------------------

// Cross-section in m² of a diameter in mm.
double Section(double x)
{
    const double metres = x * 0.001;
    return metres * metres * Pi * 0.25;
}

void SolveVenturi(const TfRivulon2& f, double g, TSolution& s)
{
    const TRealArray& v = f.rValues;
    const double D = v[3], h = v[7];
    const double sA = Section(D);
    double sB, alpha;
    if (f.bGiven[4]) {
        const double d = v[4];
        sB = Section(d);
        alpha = sA / sB;
        s.Add(u"Rapport des sections"_s, {u"α = SA/SB = (D/d)²"_s, Fill(u"(%1 / %2)²"_s, {N(D), N(d)}), N(alpha)});
    } else {
        // The ratio is stated, already cut to one decimal; the throat is the one that matches it.
        alpha = StrToFloat(StatementPiece(f, u" vaut "_s, u" fois "_s));
        sB = sA / alpha;
        const double d = std::sqrt((4 * sB) / Pi) * 1000;
        s.Add(u"Rapport des sections"_s,
            {u"d = D/√α"_s, Fill(u"%1 / √%2"_s, {N(D), N(alpha)}), WithUnit(N(d), u"mm"_s)}, {4});
    }
    const double vA = std::sqrt((((2 * g) * h) * 0.001) / (alpha * alpha - 1));
    const double vB = (sA / sB) * vA;
    const double q = Section(D) * vA;
    s.Add(u"Bernoulli et continuité"_s,
        {u"VA = √(2·g·h/(α² − 1))"_s, Fill(u"√(2 × %1 × %2 / (%3² − 1))"_s, {N(g), Milli(h), N(alpha)}),
            WithUnit(N(vA), u"m/s"_s)},
        {5});
    s.Add(u"Continuité"_s, {u"VB = α·VA"_s, Fill(u"%1 × %2"_s, {N(alpha), N(vA)}), WithUnit(N(vB), u"m/s"_s)}, {6});
    AddFlow(s, u"Débit volumique"_s, u"Q = π·D²/4·VA"_s, D, vA, q * 1000, {8});
}

// ---- Exercise 7: vertical Venturi tube -------------------------------------------------------

void SolveVenturiVertical(const TfRivulon2& f, double g, TSolution& s)
{
    const TRealArray& v = f.rValues;
    const double rho = Density(f);
    const double D = v[3], d = v[4];
    const double ZA = v[7], ZB = v[8], ZA2 = v[9], ZB2 = v[10];
    const double PA = ((ZA2 - ZA) * (rho * g)) + Patm;
    const double PB = ((ZB2 - ZB) * (rho * g)) + Patm;
    const double ratio = D / d;
    const double alpha = ratio * ratio;
    const double delta = ((ZA - ZB) * g) + ((PA - PB) / rho);
    const double VB = std::sqrt(delta * ((alpha * alpha * 2) / (alpha * alpha - 1)));
    const double VA = (1 / alpha) * VB;
    s.Add(u"Hydrostatique"_s,
        {u"PA = Patm + ρ·g·(ZA' − ZA)"_s, Fill(u"10⁵ + %1 × %2 × (%3 − %4)"_s, {N(rho), N(g), N(ZA2), N(ZA)}),
            WithUnit(N(PA / 100000) + u"·10⁵"_s, u"Pa"_s), WithUnit(N(PA / 100000), u"bar"_s)},
        {1});
    s.Add(u"Hydrostatique"_s,
        {u"PB = Patm + ρ·g·(ZB' − ZB)"_s, Fill(u"10⁵ + %1 × %2 × (%3 − %4)"_s, {N(rho), N(g), N(ZB2), N(ZB)}),
            WithUnit(N(PB / 100000) + u"·10⁵"_s, u"Pa"_s), WithUnit(N(PB / 100000), u"bar"_s)},
        {2});
    s.Add(u"Rapport des sections"_s, {u"α = (D/d)²"_s, Fill(u"(%1 / %2)²"_s, {N(D), N(d)}), N(alpha)});
    // The pressure terms reduce to the difference of the levels in the tubes.
    s.Add(u"Bernoulli"_s,
        {u"Δ = (VB² − VA²)/2"_s, u"g·(ZA − ZB) + (PA − PB)/ρ"_s, u"g·(ZA' − ZB')"_s,
            Fill(u"%1 × (%2 − %3)"_s, {N(g), N(ZA2), N(ZB2)}), WithUnit(N(delta), u"m²/s²"_s)});
    s.Add(u"Bernoulli et continuité"_s,
        {u"VB = √(2·Δ·α²/(α² − 1))"_s, Fill(u"√(2 × %1 × %2² / (%2² − 1))"_s, {N(delta), N(alpha)}),
            WithUnit(N(VB), u"m/s"_s)},
        {6});
    s.Add(u"Continuité"_s, {u"VA = VB/α"_s, Fill(u"%1 / %2"_s, {N(VB), N(alpha)}), WithUnit(N(VA), u"m/s"_s)}, {5});
}

}  // namespace

QList<TSolutionStep> WorkedSteps(const TfRivulon2& form, double g)
{
    TSolution s;
    switch (form.iExercise) {
    case 1: SolvePipe(form, s); break;
    case 2: SolveOrifice(form, g, s); break;
    case 3: SolveSiphon(form, g, s); break;
    case 4: SolvePump(form, g, s); break;
    case 5: SolvePitot(form, g, s); break;
    case 6: SolveVenturi(form, g, s); break;
    case 7: SolveVenturiVertical(form, g, s); break;
    default: break;
    }
    return s.Steps();
}

QStringList WorkedSolution(const TfRivulon2& form, double g)
{
    QStringList lines;
    for (const TSolutionStep& step : WorkedSteps(form, g))
        lines << step.Text;
    return lines;
}
