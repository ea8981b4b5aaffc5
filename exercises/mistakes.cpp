// SPDX-License-Identifier: GPL-3.0-or-later
// Listing a question's mistakes, one message per value, and reading typed answers with them.
#include "exercises/mistakes.h"

#include "exercises/display.h"
#include "exercises/table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr QChar Nbsp = u'\u00a0';

const double NoValue = std::numeric_limits<double>::quiet_NaN();

// Half a unit of the third significant figure of x; 0 where three figures write it whole.
double FiguresSpread(double x)
{
    if (x == 0 || !std::isfinite(x) || Rounded(x, TRounding::Figures) == x)
        return 0;
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 2);
}

// The whole minutes of a time coded as hours + minutes / 100.
double CodeMinutes(double code)
{
    const double hours = std::floor(code + 1e-9);
    return hours * 60 + std::round((code - hours) * 100);
}

// Whether x reads within `spread` of `right`, once written by the display rule: the right value
// moved by rounding, then written with the decimals the window writes.
bool Near(double x, double right, double spread)
{
    if (!std::isfinite(x) || !std::isfinite(right) || !std::isfinite(spread))
        return false;
    // The answer is written with the decimals the window writes for the right value: three at
    // least, a value with fewer being exact.
    const double unit = std::pow(10.0, -std::max(3, ValueDecimals(right)));
    // A hair of tolerance for the arithmetic of the bound itself.
    return std::fabs(x - right) <= spread + unit / 2 + 1e-12 * std::fabs(right);
}

// Whether the time code `code` reads within `spread` seconds of `seconds`, once rounded to
// whole minutes.
bool NearTime(double code, double seconds, double spread)
{
    if (!std::isfinite(code) || !std::isfinite(seconds) || !std::isfinite(spread))
        return false;
    return std::fabs(CodeMinutes(code) - seconds / 60) <= spread / 60 + 0.5 + 1e-9;
}

// "a, b et c": `last` joins the last two items, "%1 et %2".
QString Joined(const QStringList& items, const QString& last)
{
    if (items.size() < 2)
        return items.value(0);
    QStringList first = items;
    const QString end = first.takeLast();
    return QString(last).arg(first.join(u", "_s), end);
}

// The time slot's plain numbers, as a field of either kind tells them.
TSays TimeNumberSays(TTyped typed, TField field)
{
    if (field == TField::Minutes) {
        if (typed == TTyped::Seconds)
            return {Tr("Mistakes", "en laissant le temps en secondes"),
                Tr("Mistakes", "l’unité de la case, la minute (1 min = 60 s)")};
        return {Tr("Mistakes", "en donnant le temps en heures"),
            Tr("Mistakes", "l’unité de la case, la minute (1 h = 60 min)")};
    }
    switch (typed) {
    case TTyped::Seconds:
        return {Tr("Mistakes", "en laissant le temps en secondes"),
            Tr("Mistakes", "l’écriture demandée, h:mm (1 h = 3600 s)")};
    case TTyped::Minutes:
        return {Tr("Mistakes", "en donnant le temps en minutes"),
            Tr("Mistakes", "l’écriture demandée, h:mm (1 h = 60 min)")};
    default:
        return {Tr("Mistakes", "en écrivant le temps en heures décimales"),
            Tr("Mistakes", "l’écriture demandée, h:mm, la partie décimale convertie en minutes (1 h = 60 min)")};
    }
}

// Makes one entry of each value: mistakes in the same slot, typed in the same shape, whose values
// read the same. `plain`: which of them give a plain value (none where empty).
QList<TMistake> OnePerValue(const QList<TMistake>& mistakes, const std::vector<bool>& plain = {})
{
    struct Group {
        TMistake merged;
        double shown;
        bool plain;
    };
    std::vector<Group> groups;
    for (qsizetype i = 0; i < mistakes.size(); ++i) {
        const TMistake& m = mistakes.at(i);
        const double value = DisplayedValue(m.value);
        auto group = std::find_if(groups.begin(), groups.end(),
            [&](const Group& g) { return g.merged.slot == m.slot && g.merged.number == m.number && g.shown == value; });
        const bool isPlain = !plain.empty() && plain[std::size_t(i)];
        if (group == groups.end()) {
            groups.push_back({m, value, isPlain});
            continue;
        }
        // A plain value is read alone; a value reached by working keeps every way to it.
        if (group->plain && !isPlain)
            continue;
        if (isPlain && !group->plain) {
            *group = {m, value, true};
            continue;
        }
        TMistake& merged = group->merged;
        for (qsizetype c = 0; c < m.causes.size(); ++c) {
            if (merged.causes.contains(m.causes.at(c)))
                continue;
            merged.causes << m.causes.at(c);
            merged.kinds << m.kinds.at(c);
        }
        for (const QString& check : m.checks)
            if (!merged.checks.contains(check))
                merged.checks << check;
    }
    QList<TMistake> result;
    result.reserve(qsizetype(groups.size()));
    for (Group& g : groups) {
        g.merged.kind = g.merged.kinds.value(0, g.merged.kind);
        g.merged.message = Says::Message(g.merged.causes, g.merged.checks);
        result.append(std::move(g.merged));
    }
    return result;
}

}  // namespace

double Rounded(double x, TRounding rounding)
{
    if (!std::isfinite(x))
        return x;
    switch (rounding) {
    case TRounding::Exact: return x;
    case TRounding::Shown: return DisplayedValue(x);
    case TRounding::Figures: {
        if (x == 0)
            return 0;
        const int exponent = int(std::floor(std::log10(std::fabs(x))));
        const double power = std::pow(10.0, 2 - exponent);
        return std::round(x * power) / power;
    }
    }
    return x;
}

TRealArray NoValues()
{
    TRealArray values;
    values.fill(NoValue);
    return values;
}

double RoundingSpread(double x)
{
    if (!std::isfinite(x))
        return 0;
    const double shown = DisplayedValue(x) == x ? 0 : 0.5 * std::pow(10.0, -ValueDecimals(x));
    return std::max(shown, FiguresSpread(x));
}

TCarry TCarry::Moving(int index, double sign)
{
    TCarry carry;
    carry.fMoved = index;
    carry.fSign = sign;
    return carry;
}

TCarry TCarry::Writing(const std::vector<TRounding>* ways, std::vector<std::vector<Written>>* written)
{
    TCarry carry;
    carry.fWays = ways;
    carry.fWritten = written;
    return carry;
}

double TCarry::operator()(double x)
{
    const int index = fCount++;
    if (fWays && std::size_t(index) < fWays->size()) {
        // Result i takes one value per way of writing the results before it: a few, looked up.
        std::vector<Written>& seen = (*fWritten)[std::size_t(index)];
        auto at = std::find_if(seen.begin(), seen.end(), [x](const Written& w) { return w.x == x; });
        if (at == seen.end())
            seen.push_back({x, Rounded(x, TRounding::Shown), Rounded(x, TRounding::Figures)});
        else
            std::iter_swap(at, seen.end() - 1);  // the last given, last
        const Written& w = seen.back();
        switch ((*fWays)[std::size_t(index)]) {
        case TRounding::Exact: return x;
        case TRounding::Shown: return w.shown;
        case TRounding::Figures: return w.figures;
        }
    }
    if (index == fMoved)
        return x + fSign * RoundingSpread(x);
    if (fRandom) {
        static constexpr TRounding ways[] = {TRounding::Exact, TRounding::Shown, TRounding::Figures};
        return Rounded(x, ways[(*fRandom)() % 3]);
    }
    return Rounded(x, fRounding);
}

void TMistakeList::Add(int slot, const char* kind, const TSays& says, double value)
{
    TMistake m;
    m.slot = slot;
    m.kind = kind;
    m.value = value;
    m.causes = {says.cause};
    m.checks = {says.check};
    m.kinds = {kind};
    Put(std::move(m), says.plain);
}

void TMistakeList::AddTime(int slot, const char* kind, const TSays& says, double seconds)
{
    // h:mm holds one or two digits of hours.
    if (!std::isfinite(seconds) || seconds < 0 || seconds >= 100 * 3600.0)
        return;
    const double time = EmptyingTimeCode(seconds);
    if (time < 100)
        Add(slot, kind, says, time);
}

void TMistakeList::AddNumber(int slot, TTyped typed, double value)
{
    const TSays says = TimeNumberSays(typed, TField::AsWindow);
    TMistake m;
    m.slot = slot;
    m.kind = typed == TTyped::Hours ? Mistake::DecimalHours : Mistake::Unit;
    m.value = value;
    m.number = true;
    m.typed = typed;
    m.causes = {says.cause};
    m.checks = {says.check};
    m.kinds = {m.kind};
    Put(std::move(m), false);
}

void TMistakeList::Carried(int slot, QList<int> from, const TRelation& value)
{
    fCarried.append({slot, std::move(from), value});
}

void TMistakeList::Put(TMistake mistake, bool plain)
{
    if (!std::isfinite(mistake.value))
        return;
    const double shown = DisplayedValue(mistake.value);
    fEntries.push_back({std::move(mistake), shown, plain});
}

namespace {

bool WithinRounding(const TQuestion& question, int timeSlot, int k, double value, int decimals);

// A value that the window writes with fewer than three significant figures, such as 0,00022,
// within a factor of ten of the right one: so many slips write it too that naming a mistake for
// it would more often be false than true. (A unit's factor of 1000 is told however it is written.)
bool Vague(double value, double right)
{
    if (value == 0 || right == 0 || std::fabs(std::log10(std::fabs(value / right))) >= 1)
        return false;
    return std::fabs(DisplayedValue(value)) * std::pow(10.0, ValueDecimals(value)) < 99.5;
}

// Where the texts of two values differ in one digit alone, how many digits follow it; -1 where
// they differ otherwise or not at all.
int DigitsAfterSlip(double value, double right, bool time)
{
    const QString a = time ? FormatTime(value) : FormatValue(value, u'.');
    const QString b = time ? FormatTime(right) : FormatValue(right, u'.');
    if (a.size() != b.size())
        return -1;
    qsizetype at = -1;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i) != b.at(i)) {
            if (at >= 0 || !a.at(i).isDigit() || !b.at(i).isDigit())
                return -1;
            at = i;
        }
    if (at < 0)
        return -1;
    int after = 0;
    for (qsizetype i = at + 1; i < a.size(); ++i)
        after += a.at(i).isDigit() ? 1 : 0;
    return after;
}

// Whether the texts of two values differ in one of their last two digits alone, as a slip of the
// pen makes them: a worked-out mistake that gives such a value is no likelier than the slip, and is
// not named.
bool OneDigitOff(double value, double right, bool time)
{
    const int after = DigitsAfterSlip(value, right, time);
    return after >= 0 && after <= 1;
}

}  // namespace

void TMistakeList::MoveInto(TQuestion& question)
{
    question.chain = std::move(fChain);
    question.exact.fill(NoValue);
    question.spread.fill(0);
    for (int k = 0; k <= SlotCount; ++k) {
        question.reached[std::size_t(k)].clear();
    }
    if (question.chain) {
        TCarry exact;
        question.exact = question.chain(exact);
        const int count = exact.Count();
        // What a learner who rounds works out: every way of writing each carried result. The ways
        // are counted as an odometer does, the last result turning fastest, skipping a way that
        // writes the result as another way already did (the chains are short: five results, 243
        // ways, at most).
        std::vector<TRounding> ways(std::size_t(count), TRounding::Exact);
        std::vector<std::vector<TCarry::Written>> written(static_cast<std::size_t>(count));
        for (;;) {
            TCarry carry = TCarry::Writing(&ways, &written);
            const TRealArray got = question.chain(carry);
            for (int k = 1; k <= SlotCount; ++k)
                if (std::isfinite(got[std::size_t(k)]) && std::isfinite(question.exact[std::size_t(k)]))
                    question.reached[std::size_t(k)].append(got[std::size_t(k)]);
            int turned = count - 1;
            for (; turned >= 0; --turned) {
                TRounding& way = ways[std::size_t(turned)];
                if (written[std::size_t(turned)].empty())
                    continue;  // not worked out in this chain: no other way to write it
                const TCarry::Written& w = written[std::size_t(turned)].back();
                if (way == TRounding::Exact && w.shown != w.x) {
                    way = TRounding::Shown;
                    break;
                }
                if (way != TRounding::Figures && w.figures != w.x && w.figures != w.shown) {
                    way = TRounding::Figures;
                    break;
                }
                way = TRounding::Exact;
            }
            if (turned < 0)
                break;
        }
        for (int k = 1; k <= SlotCount; ++k) {
            QList<double>& reached = question.reached[std::size_t(k)];
            std::sort(reached.begin(), reached.end());
            reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
        }

        // Whatever the carried results are: each moved on its own, both ways, by as much as
        // writing it rounded can move it; the moves add up.
        for (int i = 0; i < count; ++i) {
            TRealArray most{};
            for (double sign : {-1.0, 1.0}) {
                TCarry moving = TCarry::Moving(i, sign);
                const TRealArray moved = question.chain(moving);
                for (std::size_t k = 1; k <= SlotCount; ++k)
                    if (std::isfinite(moved[k]) && std::isfinite(question.exact[k]))
                        most[k] = std::max(most[k], std::fabs(moved[k] - question.exact[k]));
            }
            for (std::size_t k = 1; k <= SlotCount; ++k)
                question.spread[k] += most[k];
        }
        // The answer itself written with three significant figures (a time is written h:mm).
        for (int k = 1; k <= SlotCount; ++k)
            if (k != fTimeSlot && std::isfinite(question.exact[std::size_t(k)]))
                question.spread[std::size_t(k)] += FiguresSpread(question.exact[std::size_t(k)]);
    }
    question.carried = std::move(fCarried);

    question.mistakes.clear();
    question.indistinct.clear();
    QList<TMistake> named;
    std::vector<bool> plain;
    named.reserve(qsizetype(fEntries.size()));
    for (Entry& e : fEntries) {
        e.mistake.plain = e.plain;
        if (!TellsApart(question, fTimeSlot, e.mistake))
            question.indistinct.append(std::move(e.mistake));
        else {
            named.append(std::move(e.mistake));
            plain.push_back(e.plain);
        }
    }
    fEntries.clear();
    question.mistakes = OnePerValue(named, plain);
}

namespace {

// The values worked out by a learner who rounds that may read as `value`: within 2 % and 0,002
// of it (the window's last decimal and the third significant figure move a value less), in the time
// slot (seconds against a time code) within two minutes. The reached values are sorted.
std::pair<const double*, const double*> Candidates(const TQuestion& question, int timeSlot, int k, double value)
{
    const QList<double>& reached = question.reached[std::size_t(k)];
    double low, high;
    if (k == timeSlot) {
        const double minutes = CodeMinutes(value);
        low = (minutes - 2) * 60;
        high = (minutes + 2) * 60;
    } else {
        const double tolerance = 0.02 * std::fabs(value) + 0.002;
        low = value - tolerance;
        high = value + tolerance;
    }
    const double* begin = reached.constData();
    const double* end = begin + reached.size();
    const double* first = std::lower_bound(begin, end, low);
    return {first, std::upper_bound(first, end, high)};
}

// How a learner who rounds types a value worked out: as the window writes it, or with three
// figures; in the time slot (seconds), the whole minutes.
std::array<double, 2> TypedForms(int timeSlot, int k, double v)
{
    if (k == timeSlot) {
        const double minutes = CodeMinutes(EmptyingTimeCode(v));
        return {minutes, minutes};
    }
    return {DisplayedValue(v), DisplayedValue(Rounded(v, TRounding::Figures))};
}

// Whether `value` (in the time slot, a time code) is what a learner who rounds types: a value
// such a learner works out, written as the window writes it, with three figures, or with
// `decimals` decimals (fewer or more than the window writes, three figures at least).
bool WithinRounding(const TQuestion& question, int timeSlot, int k, double value, int decimals)
{
    if (!std::isfinite(value))
        return false;
    const auto [first, last] = Candidates(question, timeSlot, k, value);
    const double read = k == timeSlot ? CodeMinutes(value) : DisplayedValue(value);
    for (const double* v = first; v != last; ++v) {
        const std::array<double, 2> forms = TypedForms(timeSlot, k, *v);
        if (forms[0] == read || forms[1] == read)
            return true;
    }
    if (k == timeSlot)
        return false;
    // Fewer decimals than the window writes, but three significant figures at least: 1,34 for
    // 1,338 is a rounded answer, 1 is not.
    const double power = std::pow(10.0, decimals);
    const double written = std::round(value * power);
    if (std::fabs(written) < 100)
        return false;
    return std::any_of(first, last, [&](double v) { return std::round(v * power) == written; });
}

// How many decimals a number is written with.
int WrittenDecimals(const QString& text)
{
    const qsizetype point = std::max(text.lastIndexOf(u','), text.lastIndexOf(u'.'));
    if (point < 0)
        return 0;
    int decimals = 0;
    for (qsizetype i = point + 1; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        ++decimals;
    return decimals;
}

}  // namespace

bool WithinRounding(const TQuestion& question, int k, double value)
{
    return WithinRounding(question, question.timeSlot, k, value, ValueDecimals(value));
}

bool TellsApart(const TQuestion& question, int timeSlot, const TMistake& m)
{
    const int k = m.slot;
    // A plain number in the time slot never reads as a time, so never as the right one.
    if (m.number && k == timeSlot)
        return true;
    const double right = question.Value(k);
    if (DisplayedValue(m.value) == DisplayedValue(right)
        || WithinRounding(question, timeSlot, k, m.value, ValueDecimals(m.value)))
        return false;
    if (m.plain)
        return true;
    const bool time = k == timeSlot;
    return !(!time && Vague(m.value, right)) && !OneDigitOff(m.value, right, time);
}

QList<double> RoundedTyped(const TQuestion& question, int k)
{
    QList<double> typed;
    for (double v : question.reached[std::size_t(k)])
        for (double form : TypedForms(question.timeSlot, k, v))
            typed << form;
    std::sort(typed.begin(), typed.end());
    typed.erase(std::unique(typed.begin(), typed.end()), typed.end());
    return typed;
}

bool OneSlipAway(const TQuestion& question, const TMistake& m)
{
    if (m.number && m.slot == question.timeSlot)
        return false;
    return DigitsAfterSlip(m.value, question.Value(m.slot), m.slot == question.timeSlot) >= 0;
}

namespace {

// Whether another wrong answer, out of the time slot, reads as a mistake of one of m's kinds.
bool Repeated(const TQuestion& question, const TMistake& m, const TRealArray& answers, const TBoolArray& wrong)
{
    for (const TMistake& other : question.mistakes) {
        const int j = other.slot;
        if (j == m.slot || j == question.timeSlot || !wrong[std::size_t(j)]
            || !SameDisplayedValue(answers[std::size_t(j)], other.value))
            continue;
        for (const char* kind : other.kinds)
            if (std::any_of(m.kinds.begin(), m.kinds.end(), [&](const char* k) { return qstrcmp(k, kind) == 0; }))
                return true;
    }
    return false;
}

}  // namespace

TReading ReadWrongAnswer(
    const TQuestion& question, int k, const QString& typed, const TRealArray& answers, const TBoolArray& wrong)
{
    TReading reading;
    if (typed.trimmed().isEmpty())
        return reading;
    const bool time = k == question.timeSlot;
    bool number = false;
    double value = answers[std::size_t(k)];
    if (time) {
        // Read as the grading reads a time; a text of another shape is read as a plain number.
        double code = NoValue;
        try {
            ReadTimeAnswer(typed, code);
        } catch (const EConvertError&) {
            return reading;
        }
        number = std::isnan(code);
        if (number && !TryStrToFloat(typed, value))
            return reading;
        if (!number)
            value = code;
    }

    // Follows from wrong earlier answers: the slot worked out from what was typed there.
    if (!number) {
        for (const TCarriedSlot& c : question.carried) {
            if (c.slot != k)
                continue;
            QList<int> wrongFrom;
            bool typedAll = true;
            for (int j : c.from) {
                typedAll = typedAll && answers[std::size_t(j)] != -1.0;
                if (wrong[std::size_t(j)])
                    wrongFrom << j;
            }
            if (wrongFrom.isEmpty() || !typedAll)
                continue;
            const double worked = c.value(answers);
            if (!std::isfinite(worked))
                continue;
            // As far as the typed earlier answers, rounded as written, and the slot's own
            // carried results can take it.
            double spread = question.spread[std::size_t(k)];
            for (int j : c.from) {
                TRealArray moved = answers;
                moved[std::size_t(j)] += RoundingSpread(answers[std::size_t(j)]);
                const double other = c.value(moved);
                if (std::isfinite(other))
                    spread += std::fabs(other - worked);
            }
            if (time ? NearTime(value, worked, spread) : Near(value, worked, spread)) {
                reading.kind = TReading::Carried;
                reading.from = wrongFrom;
                return reading;
            }
        }
    }

    for (const TMistake& m : question.mistakes) {
        if (m.slot != k || (time && m.number != number))
            continue;
        if (SameDisplayedValue(value, m.value)) {
            if (OneSlipAway(question, m) && !Repeated(question, m, answers, wrong))
                return reading;
            reading.kind = TReading::Mistake;
            reading.mistake = &m;
            return reading;
        }
    }
    if (!number && WithinRounding(question, question.timeSlot, k, value, time ? 0 : WrittenDecimals(typed)))
        reading.kind = TReading::Rounding;
    return reading;
}

TAnswerVerdicts JudgeAnswers(
    const TQuestion& question, const TPresentedRows& rows, const TTypedTexts& typed, const TRealArray& answers)
{
    TAnswerVerdicts verdicts{};
    for (const TPresentedRow& row : rows) {
        TAnswerVerdict& v = verdicts[std::size_t(row.slot)];
        v.asked = row.Asked();
        v.wrong = v.asked && !SameDisplayedValue(answers[std::size_t(row.slot)], row.value);
    }
    ReadWrongAnswers(verdicts, question, rows, typed, answers);
    return verdicts;
}

void ReadWrongAnswers(TAnswerVerdicts& verdicts, const TQuestion& question, const TPresentedRows& rows,
    const TTypedTexts& typed, const TRealArray& answers)
{
    TBoolArray wrong{};
    for (std::size_t k = 1; k <= SlotCount; ++k)
        wrong[k] = verdicts[k].wrong;
    for (int k = 1; k <= SlotCount; ++k) {
        TAnswerVerdict& v = verdicts[std::size_t(k)];
        v.reading = TReading();
        v.message.clear();
        v.carried = false;
        if (!v.wrong)
            continue;
        v.reading = ReadWrongAnswer(question, k, typed[std::size_t(k)], answers, wrong);
        v.carried = v.reading.kind == TReading::Carried;
        switch (v.reading.kind) {
        case TReading::Mistake: v.message = v.reading.mistake->message; break;
        case TReading::Rounding: v.message = Says::Rounding(); break;
        case TReading::Carried: {
            QStringList from;
            for (int j : v.reading.from)
                from << rows[std::size_t(j - 1)].caption;
            v.message = Says::Carried(from);
            break;
        }
        case TReading::Unknown: break;
        }
    }
}

QList<TMistake> FieldMistakes(const TQuestion& question, int k, TField field)
{
    QList<TMistake> list;
    for (const TMistake& m : question.mistakes)
        if (m.slot == k)
            list.append(m);
    if (field == TField::AsWindow || k != question.timeSlot)
        return list;
    // A field in minutes: every mistake is a number of minutes there.
    QList<TMistake> minutes;
    for (TMistake m : list) {
        if (m.number) {
            if (m.typed == TTyped::Minutes)
                continue;
            const TSays says = TimeNumberSays(m.typed, field);
            m.causes = {says.cause};
            m.checks = {says.check};
        } else
            m.value = CodeMinutes(m.value);
        m.number = false;
        minutes.append(std::move(m));
    }
    return OnePerValue(minutes);
}

QString MistakeName(const TMistake& mistake)
{
    QStringList causes = mistake.causes;
    const QString last = causes.isEmpty() ? QString() : causes.takeLast();
    return causes.isEmpty() ? last : Tr("Mistakes", "%1, ou bien %2").arg(causes.join(u", "_s), last);
}

double OtherDensity(double density)
{
    return density == aFluids[0].Density ? aFluids[1].Density : aFluids[0].Density;
}

namespace Says {

QString Message(const QStringList& causes, const QStringList& checks)
{
    //: Joins the last two of a list of checks or answers.
    const QString check = Joined(checks, Tr("Mistakes", "%1 et %2"));
    //: %1: how the value is obtained ("en oubliant la racine carrée"), %2: what to check.
    if (causes.size() <= 1)
        return Tr("Mistakes", "Votre valeur est celle qu’on obtient %1\u00a0: vérifiez %2.")
            .arg(causes.value(0), check);
    QStringList first = causes;
    const QString last = first.takeLast();
    return Tr("Mistakes", "Votre valeur est celle qu’on obtient %1, ou bien %2\u00a0: vérifiez %3.")
        .arg(first.join(u", "_s), last, check);
}

QString Rounding()
{
    return Tr("Mistakes",
        "Votre valeur s’écarte de la valeur attendue de ce que donnent des valeurs intermédiaires arrondies\u00a0: "
        "gardez toutes les décimales dans les calculs.");
}

QString Carried(const QStringList& captions)
{
    QStringList quoted;
    for (const QString& caption : captions)
        quoted << Tr("Mistakes", "«\u00a0%1\u00a0»", "a caption quoted").arg(caption);
    if (quoted.size() == 1)
        return Tr("Mistakes", "Votre valeur est cohérente avec votre réponse %1\u00a0: l’erreur est en amont.")
            .arg(quoted.first());
    return Tr("Mistakes", "Votre valeur est cohérente avec vos réponses %1\u00a0: l’erreur est en amont.")
        .arg(Joined(quoted, Tr("Mistakes", "%1 et %2")));
}

TSays Gravity(double other, QChar separator)
{
    return {Tr("Mistakes", "en prenant g = %1 m/s²").arg(FormatValue(other, separator)),
        Tr("Mistakes", "la valeur de g que donne la question")};
}

TSays Factor2Torricelli(const QString& symbol, const QString& speed)
{
    return {Tr("Mistakes", "en oubliant le facteur 2 de 2·g·%1").arg(symbol),
        Tr("Mistakes", "%1 = √(2·g·%2)").arg(speed, symbol)};
}

TSays RootTorricelli(const QString& symbol, const QString& speed)
{
    return {Tr("Mistakes", "en oubliant la racine carrée"), Tr("Mistakes", "%1 = √(2·g·%2)").arg(speed, symbol)};
}

TSays StandardAtmosphere(QChar separator)
{
    return {Tr("Mistakes", "en prenant Patm = %1 bar").arg(FormatValue(1.013, separator)),
        Tr("Mistakes", "la pression atmosphérique de l’exercice, Patm = 1 bar (10⁵ Pa)")};
}

TSays PressureInPa()
{
    return {
        Tr("Mistakes", "en écrivant la pression en Pa"), Tr("Mistakes", "l’unité de la case, le bar (1 bar = 10⁵ Pa)")};
}

TSays OpenAirGauge()
{
    return {Tr("Mistakes", "en donnant la pression relative, nulle à l’air libre"),
        Tr("Mistakes", "que la case attend la pression absolue, Patm à l’air libre"), true};
}

TSays FlowInCubicMetres()
{
    return {Tr("Mistakes", "en écrivant le débit en m³/s"),
        Tr("Mistakes", "l’unité de la case, le L/s (1 m³/s = 1000 L/s)")};
}

TSays FlowLeftInLitres()
{
    return {Tr("Mistakes", "en laissant le débit en L/s dans le calcul"),
        Tr("Mistakes", "la conversion du débit en m³/s (1 L/s = 10⁻³ m³/s)")};
}

TSays DiameterLeftInMm()
{
    return {Tr("Mistakes", "en laissant le diamètre en mm dans le calcul"),
        Tr("Mistakes", "la conversion du diamètre en m (1 mm = 10⁻³ m)")};
}

TSays AreaFromMm2()
{
    return {Tr("Mistakes", "en convertissant la section de mm² en m² avec 10⁻³"),
        Tr("Mistakes", "que 1 mm² = 10⁻⁶ m² (le carré de 1 mm = 10⁻³ m)")};
}

TSays DiameterForRadius()
{
    return {Tr("Mistakes", "en prenant le diamètre pour le rayon"), Tr("Mistakes", "S = π·d²/4")};
}

TSays OtherFluid()
{
    return {Tr("Mistakes", "avec la masse volumique de l’autre liquide"),
        Tr("Mistakes", "ρ, celle du liquide de la question")};
}

TSays RatioInverted()
{
    return {Tr("Mistakes", "en inversant le rapport des sections"),
        Tr("Mistakes", "que la vitesse est la plus grande dans la section la plus petite")};
}

}  // namespace Says
