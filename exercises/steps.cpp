// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the lines of a worked solution, each result worked out of the numbers its line prints.
#include "exercises/steps.h"

#include "exercises/display.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

double Pow10(int power)
{
    return std::pow(10.0, power);
}

// "·10⁻³" for −3; nothing for 0.
QString PowerText(int power)
{
    if (power == 0)
        return QString();
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = u"·10"_s;
    if (power < 0)
        text += u'⁻';
    const QString figures = QString::number(std::abs(power));
    for (QChar c : figures)
        text += QChar(digits[c.unicode() - u'0']);
    return text;
}

// The typographic minus sign in place of the hyphen that number texts carry.
QString WithMinus(QString text)
{
    if (text.startsWith(u'-'))
        text[0] = QChar(0x2212);
    return text;
}

// The text of `value` with `decimals` decimals, trailing zeros dropped down to `floor` decimals.
QString Trimmed(double value, int decimals, int floor, QChar separator)
{
    QString text = FloatToStrFixed(value, decimals, separator);
    int shown = decimals;
    while (shown > floor && text.endsWith(u'0')) {
        text.chop(1);
        --shown;
    }
    if (shown == 0 && text.endsWith(separator))
        text.chop(1);
    return WithMinus(text);
}

// The value of a fixed-point text with the point, as written.
double ReadFixed(const QString& text)
{
    std::array<char, 64> bytes{};
    const qsizetype n = std::min<qsizetype>(text.size(), qsizetype(bytes.size()));
    for (qsizetype i = 0; i < n; ++i)
        bytes[std::size_t(i)] = char(text.at(i).unicode());
    double value = 0;
    std::from_chars(bytes.data(), bytes.data() + n, value);
    return value;
}

// A time code (hours + minutes / 100) as "1 h 15 min (1:15)".
QString SpokenTime(double code)
{
    const QString typed = FormatTime(code);
    const qsizetype colon = typed.indexOf(u':');
    //: A time in hours and minutes, then as h:mm: "1 h 15 min (1:15)".
    return Tr("Steps", "%1 h %2 min (%3)").arg(typed.left(colon), QString::number(typed.mid(colon + 1).toInt()), typed);
}

// A written value rounds to `answer` at `unit` by every rule: strictly nearer than half a unit,
// never on the half.
bool RoundsTo(double written, double answer, double unit)
{
    return std::fabs(written - answer) < 0.5 * unit * (1 - 1e-9);
}

// The minutes of a time line, as it writes them: two decimals, more where two would leave the
// reader unsure of the minute they round to (4409,1 s is 73,485 min, not 73,48; 59,4996 min is
// not 59,50).
double WrittenMinutes(double minutes, double answerMinutes, int* decimals = nullptr)
{
    int d = 2;
    double written = 0;
    for (;; ++d) {
        written = ReadFixed(FloatToStrFixed(minutes, d, u'.'));
        const double scaled = std::fabs(minutes) * std::pow(10.0, d);
        const bool halfway = std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-6;
        if (d == 6 || (!halfway && RoundsTo(written, answerMinutes, 1)))
            break;
    }
    if (decimals)
        *decimals = d;
    return written;
}

// The minutes of a time code, hours included.
double CodeMinutes(double code)
{
    const double hours = std::trunc(code);
    return hours * 60 + std::round((code - hours) * 100);
}

}  // namespace

QString Fill(const QString& pattern, std::initializer_list<QStringView> pieces)
{
    return Fill(pattern, pieces.begin(), qsizetype(pieces.size()));
}

QString Fill(const QString& pattern, const QStringView* pieces, qsizetype count)
{
    QString text;
    text.reserve(pattern.size() + 16 * count);
    const qsizetype n = pattern.size();
    qsizetype run = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const QChar next = pattern.at(i + 1);
        if (pattern.at(i) != u'%' || next < u'1' || next > u'9' || next.unicode() - u'1' >= count)
            continue;
        text += QStringView(pattern).sliced(run, i - run);
        text += pieces[next.unicode() - u'1'];
        run = i + 2;
        ++i;
    }
    text += QStringView(pattern).sliced(run);
    return text;
}

QString TSteps::N(double x) const
{
    return WithMinus(FormatValue(x, fSeparator));
}

void TSteps::Text(const QString& text, QList<int> slots)
{
    Pending line;
    line.text = text;
    line.slots = std::move(slots);
    fLines.append(std::move(line));
}

TWorked TSteps::Line(const QString& law, const QString& relation, const QString& pattern,
    std::initializer_list<TTerm> terms, TWork work, const TResult& result)
{
    Pending line;
    line.law = law;
    line.relation = relation;
    line.pattern = pattern;
    for (const TTerm& term : terms)
        line.terms[std::size_t(line.termCount++)] = term;
    line.work = work;
    line.result = result;
    line.slots = result.slots;
    if (!result.slots.isEmpty() && !result.time) {
        line.answer = ReadFixed(FormatValue(result.expected, u'.'));
        // Never fewer decimals than the answer has, in the line's own unit and power.
        const int shift = int(std::lround(std::log10(Pow10(result.power) * result.perUnit)));
        line.floor = std::max(0, ValueDecimals(result.expected) + shift);
    }
    fLines.append(std::move(line));
    return {int(fLines.size()) - 1};
}

TWorked TSteps::Flow(
    const QString& law, const QString& relation, double d, TTerm speed, double litres, QList<int> slots)
{
    return Line(
        law, relation, u"π × (%1)² / 4 × %2"_s, {Known(d, -3), speed},
        [](const double* x) { return Pi * x[0] * x[0] / 4 * x[1]; },
        Answer(Tr("Unit", "m³/s"), -3, std::move(slots), litres, Tr("Unit", "L/s"), 1000));
}

double TSteps::TermValue(const TTerm& term) const
{
    if (term.worked < 0)
        return term.value * Pow10(term.power);
    return fLines.at(term.worked).written;
}

QString TSteps::TermText(const TTerm& term) const
{
    if (term.worked < 0)
        return N(term.value) + PowerText(term.power);
    const Pending& line = fLines.at(term.worked);
    return line.shown + PowerText(line.result.power);
}

QString TSteps::Written(const Pending& line) const
{
    const TResult& r = line.result;
    // Where the result is the answer itself, the line writes it as the answer is written.
    if (!r.slots.isEmpty() && !r.time && r.slotUnit.isEmpty() && r.power == 0 && line.mantissa == line.answer)
        return N(r.expected);
    return WithMinus(FloatToStrFixed(line.mantissa, line.decimals, fSeparator));
}

void TSteps::WorkOut(Pending& line) const
{
    std::array<double, 9> x{};
    for (int i = 0; i < line.termCount; ++i)
        x[std::size_t(i)] = TermValue(line.terms[std::size_t(i)]);
    const double value = line.work(x.data());
    const double mantissa = value * Pow10(-line.result.power);
    int decimals = line.floor;
    if (mantissa != 0)
        decimals = std::max(decimals, line.figures - 1 - int(std::floor(std::log10(std::fabs(mantissa)))));
    decimals = std::clamp(decimals, 0, 12);
    // A value halfway between two texts (3,827 / 4 = 0,95675) is written with the figure that
    // ends it, so that no reader has to choose how it rounds.
    const double scaled = std::fabs(mantissa) * Pow10(decimals);
    if (decimals < 12 && std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-6)
        ++decimals;
    // The value as the line writes it, which the next lines take: its trailing zeros dropped down
    // to the fewest decimals it keeps.
    const QString text = FloatToStrFixed(mantissa, decimals, u'.');
    line.mantissa = ReadFixed(text);
    line.written = line.mantissa * Pow10(line.result.power);
    qsizetype end = text.size();
    while (decimals > line.floor && text.at(end - 1) == u'0') {
        --end;
        --decimals;
    }
    line.decimals = decimals;
}

bool TSteps::Answers(const Pending& line) const
{
    const TResult& r = line.result;
    if (r.time)
        return RoundsTo(WrittenMinutes(line.written / 60, CodeMinutes(r.expected)), CodeMinutes(r.expected), 1);
    // Strictly inside the answer's rounding interval, so that no tie is left to the reader.
    return RoundsTo(line.written * r.perUnit, line.answer, Pow10(-ValueDecimals(r.expected)));
}

QString TSteps::Render(const Pending& line) const
{
    const TResult& r = line.result;
    QString text;
    // The line made in one string: its pieces appended in place.
    text.reserve(line.law.size() + line.relation.size() + line.pattern.size() + 24 * line.termCount + 64);
    if (!line.law.isEmpty())
        //: Between a law and the relation it gives: "Torricelli : V₂ = √(2·g·H) = …".
        text.append(line.law).append(Tr("Steps", "\u00A0: "));
    std::array<QString, 9> terms;
    std::array<QStringView, 9> views;
    for (int i = 0; i < line.termCount; ++i) {
        terms[std::size_t(i)] = TermText(line.terms[std::size_t(i)]);
        views[std::size_t(i)] = terms[std::size_t(i)];
    }
    text.append(line.relation).append(u" = ").append(Fill(line.pattern, views.data(), line.termCount));
    text.append(u" = ").append(line.shown).append(PowerText(r.power));
    if (!r.unit.isEmpty())
        text.append(u' ').append(r.unit);
    if (r.slots.isEmpty())
        return text;
    if (r.time) {
        const double minutes = line.written / 60;
        int decimals = 2;
        WrittenMinutes(minutes, CodeMinutes(r.expected), &decimals);
        text += u" = "_s + Trimmed(minutes, decimals, 0, fSeparator) + u' ' + Tr("Unit", "min");
        text += (minutes == CodeMinutes(r.expected) ? u" = "_s : u" ≈ "_s) + SpokenTime(r.expected);
        return text;
    }
    const QString answer = N(r.expected);
    const bool sameUnit = r.slotUnit.isEmpty() && r.power == 0;
    if (sameUnit) {
        if (line.shown != answer)
            text += u" ≈ "_s + answer + (r.unit.isEmpty() ? QString() : u' ' + r.unit);
        return text;
    }
    const bool same = std::fabs(line.written * r.perUnit - line.answer) <= 1e-9 * std::max(1.0, std::fabs(line.answer));
    text += (same ? u" = "_s : u" ≈ "_s) + answer + u' ' + r.slotUnit;
    return text;
}

QList<TSolutionStep> TSteps::Take()
{
    // Written with four significant figures, and more where a result would not follow.
    for (int round = 0; round < 10; ++round) {
        for (Pending& line : fLines)
            if (line.work)
                WorkOut(line);
        // A result that misses its answer takes one more figure, and so does every value it was
        // worked out of, however far back.
        std::array<bool, 16> more{};
        bool all = true;
        for (qsizetype i = fLines.size() - 1; i >= 0; --i) {
            const Pending& line = fLines.at(i);
            const bool missed = line.work && !line.result.slots.isEmpty() && !Answers(line);
            all = all && !missed;
            if (!missed && !(i < qsizetype(more.size()) && more[std::size_t(i)]))
                continue;
            if (i < qsizetype(more.size()))
                more[std::size_t(i)] = true;
            for (int t = 0; t < line.termCount; ++t)
                if (const int worked = line.terms[std::size_t(t)].worked; worked >= 0 && worked < int(more.size()))
                    more[std::size_t(worked)] = true;
        }
        if (all)
            break;
        for (qsizetype i = 0; i < fLines.size() && i < qsizetype(more.size()); ++i)
            if (more[std::size_t(i)])
                ++fLines[i].figures;
    }
    for (Pending& line : fLines)
        if (line.work)
            line.shown = Written(line);
    QList<TSolutionStep> steps;
    steps.reserve(fLines.size());
    for (const Pending& line : fLines)
        steps.append({line.work ? Render(line) : line.text, line.slots});
    fLines.clear();
    return steps;
}
