// SPDX-License-Identifier: GPL-3.0-or-later
// What the models share to write their worked solutions. A line reads "law : relation = numbers =
// result", and a learner with a calculator gets its result from the numbers it prints: a value
// worked out in one line is put into the next ones as that line writes it, with as many figures
// as the results that follow from it need, and a result rounded for the answer shows the
// rounding ("2,7817·10⁻³ m³/s ≈ 2,782 L/s").
#pragma once

#include "exercises/question.h"

#include <initializer_list>

// Puts the pieces in place of %1 to %9. QString::arg would read "%1²" as marker 12, the
// superscript being a digit to it.
QString Fill(const QString& pattern, std::initializer_list<QStringView> pieces);
QString Fill(const QString& pattern, const QStringView* pieces, qsizetype count);

// A value worked out by one line of a solution, to be put into later lines.
struct TWorked {
    int line = -1;
};

// A number put into a line: given (written as the window writes it, exact) or worked out in an
// earlier line (written as that line writes it).
struct TTerm {
    double value = 0;  // given: the value as written, before its power of ten
    int power = 0;     // given: written followed by ·10^power ("45,3·10⁻³" for 45,3 mm in m)
    int worked = -1;   // worked: the line that gives it
};

inline TTerm Known(double value, int power = 0)
{
    return {value, power, -1};
}
inline TTerm Use(TWorked worked)
{
    return {0, 0, worked.line};
}

// What a line works out, how it writes it and which asked slots it answers.
struct TResult {
    QString unit;         // of the result as the line computes it: "m/s", "m³/s", "Pa", "s"; empty for a ratio
    int power = 0;        // the result written as a number times 10^power: −3 writes 0,002783 m³/s as 2,783·10⁻³
    QList<int> slots;     // the asked slots it gives
    double expected = 0;  // their expected value, in their unit (a time: hours + minutes / 100)
    QString slotUnit;     // their unit when it is not `unit`: "L/s", "bar", "kW"
    double perUnit = 1;   // the result in `unit` times this is in `slotUnit`
    bool time = false;    // the result is in seconds and the slot a time, typed h:mm
};

// An intermediate value, in `unit`.
inline TResult Worked(const QString& unit = QString())
{
    TResult r;
    r.unit = unit;
    return r;
}
// The answer to `slots`, in the line's own unit.
inline TResult Answer(const QString& unit, QList<int> slots, double expected)
{
    TResult r = Worked(unit);
    r.slots = std::move(slots);
    r.expected = expected;
    return r;
}
// The answer to `slots` in `slotUnit`: the result in `unit`, written as a number times 10^power,
// times `perUnit`.
inline TResult Answer(
    const QString& unit, int power, QList<int> slots, double expected, const QString& slotUnit, double perUnit)
{
    TResult r = Answer(unit, std::move(slots), expected);
    r.power = power;
    r.slotUnit = slotUnit;
    r.perUnit = perUnit;
    return r;
}
// The answer to a time slot (hours + minutes / 100), worked out in seconds.
inline TResult TimeAnswer(QList<int> slots, double code)
{
    TResult r = Answer(Tr("Unit", "s"), std::move(slots), code);
    r.time = true;
    return r;
}

// Works a line's result out of its terms' values as the line writes them (each times its power of ten).
using TWork = double (*)(const double* x);

class TSteps {
public:
    explicit TSteps(QChar separator) : fSeparator(separator) { fLines.reserve(9); }

    // A number as the window writes it, with the typographic minus sign.
    QString N(double x) const;

    // A line with no arithmetic in it: a law and its hypotheses, a value known without
    // working ("P₁ = P₂ = Patm = 1 bar"), a remark.
    void Text(const QString& text, QList<int> slots = {});
    // A line "law : relation = numbers = result": the terms fill %1 to %9 of `pattern`, `work`
    // computes the result from them, `result` says how to write it. The law may be empty.
    TWorked Line(const QString& law, const QString& relation, const QString& pattern,
        std::initializer_list<TTerm> terms, TWork work, const TResult& result = Worked());
    // The volume flow through a pipe of diameter `d` mm at the speed `speed`, answering the slots
    // in L/s: "Q₂ = π·d²/4·V₂ = π × (20·10⁻³)² / 4 × 8,859 = 2,783·10⁻³ m³/s = 2,783 L/s".
    TWorked Flow(const QString& law, const QString& relation, double d, TTerm speed, double litres, QList<int> slots);

    // The lines, their figures chosen so that every result follows from what its line prints.
    QList<TSolutionStep> Take();

private:
    struct Pending {
        QString text;  // a line with no arithmetic
        QString law, relation, pattern;
        std::array<TTerm, 9> terms{};
        int termCount = 0;
        TWork work = nullptr;
        TResult result;
        QList<int> slots;
        int figures = 4;      // significant figures of the result as written
        int floor = 0;        // fewest decimals it is written with
        double written = 0;   // the result as written, in its unit
        double mantissa = 0;  // the same before its power of ten
        int decimals = 0;     // of the written number before its power of ten
        double answer = 0;    // the answer its slots expect, as the grading writes it
        QString shown;        // the written number, as the later lines put it in
    };
    double TermValue(const TTerm& term) const;
    QString TermText(const TTerm& term) const;
    QString Written(const Pending& line) const;
    void WorkOut(Pending& line) const;
    bool Answers(const Pending& line) const;
    QString Render(const Pending& line) const;

    QChar fSeparator;
    QList<Pending> fLines;
};

inline constexpr double Patm = 100000;  // Pa, also 1 bar
