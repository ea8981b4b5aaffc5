// What the models share to write their worked solutions: the numbers as the window writes them,
// in the question's separator, and the lines "law : relation = numbers = result".
#pragma once

#include "exercises/question.h"

#include <initializer_list>

// Puts the pieces in place of %1 to %9. QString::arg would read "%1²" as marker 12, the
// superscript being a digit to it.
QString Fill(const QString& pattern, std::initializer_list<QString> pieces);
QString WithUnit(const QString& value, const QString& unit);

class TSteps {
public:
    explicit TSteps(QChar separator) : fSeparator(separator) { }
    // A number as FormatValue writes it.
    QString N(double x) const { return FormatValue(x, fSeparator); }
    // A value in thousandths of the SI unit (mm, L/s) written in that unit: 45,3·10⁻³.
    QString Milli(double x) const { return N(x) + u"·10⁻³"_s; }
    // A line "law : a = b = … = result": the law may be empty, the chain holds the relation, the
    // numbers put in and the results, joined by " = ".
    void Add(const QString& law, std::initializer_list<QString> chain, QList<int> slots = {});
    // A volume flow through a pipe of diameter `d` mm at `speed`, the result in L/s:
    // "Q₂ = π·d²/4·V₂ = π × (20·10⁻³)² / 4 × 8,859 = 2,783·10⁻³ m³/s = 2,783 L/s".
    void AddFlow(const QString& law, const QString& relation, double d, double speed, double litres, QList<int> slots);
    QList<TSolutionStep> Take() { return std::move(fSteps); }

private:
    QChar fSeparator;
    QList<TSolutionStep> fSteps;
};

inline constexpr double Patm = 100000;  // Pa, also 1 bar
