// SPDX-License-Identifier: GPL-3.0-or-later
// Listing a question's mistakes, one message per value, and reading typed answers with them.
#include "exercises/mistakes.h"

#include "exercises/display.h"
#include "exercises/table.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

double TCarry::operator()(double x)
{
    const int index = fCount++;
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

bool WithinRounding(const TQuestion& question, int timeSlot, int k, double value);

// A value that the window writes with fewer than three significant figures, such as 0,00022,
// within a factor of ten of the right one: so many slips write it too that naming a mistake for
// it would more often be false than true. (A unit's factor of 1000 is told however it is written.)
bool Vague(double value, double right)
{
    if (value == 0 || right == 0 || std::fabs(std::log10(std::fabs(value / right))) >= 1)
        return false;
    return std::fabs(DisplayedValue(value)) * std::pow(10.0, ValueDecimals(value)) < 99.5;
}

// Whether the texts of two values differ in one of their last two digits alone, as a slip of the
// pen makes them: a worked-out mistake that gives such a value is no likelier than the slip, and is
// not named. (A leading digit changed, as by a pressure taken relative, 1,392 bar written 0,392, is
// far likelier the mistake.)
bool OneDigitOff(double value, double right, bool time)
{
    const QString a = time ? FormatTime(value) : FormatValue(value, u'.');
    const QString b = time ? FormatTime(right) : FormatValue(right, u'.');
    if (a.size() != b.size())
        return false;
    qsizetype at = -1;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i) != b.at(i)) {
            if (at >= 0 || !a.at(i).isDigit() || !b.at(i).isDigit())
                return false;
            at = i;
        }
    if (at < 0)
        return false;
    int after = 0;
    for (qsizetype i = at + 1; i < a.size(); ++i)
        after += a.at(i).isDigit() ? 1 : 0;
    return after <= 1;
}

}  // namespace

void TMistakeList::MoveInto(TQuestion& question)
{
    // The spread of rounding: each carried result moved on its own, both ways; the moves add up.
    question.chain = std::move(fChain);
    question.exact.fill(NoValue);
    question.spread.fill(0);
    if (question.chain) {
        TCarry exact;
        question.exact = question.chain(exact);
        const int count = exact.Count();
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

bool WithinRounding(const TQuestion& question, int timeSlot, int k, double value)
{
    const double spread = question.spread[std::size_t(k)];
    if (k == timeSlot)
        return spread > 0 && NearTime(value, question.exact[std::size_t(k)], spread);
    return spread > 0 && Near(value, question.Value(k), spread);
}

}  // namespace

bool WithinRounding(const TQuestion& question, int k, double value)
{
    return WithinRounding(question, question.timeSlot, k, value);
}

bool TellsApart(const TQuestion& question, int timeSlot, const TMistake& m)
{
    const int k = m.slot;
    // A plain number in the time slot never reads as a time, so never as the right one.
    if (m.number && k == timeSlot)
        return true;
    const double right = question.Value(k);
    if (DisplayedValue(m.value) == DisplayedValue(right) || WithinRounding(question, timeSlot, k, m.value))
        return false;
    if (m.plain)
        return true;
    const bool time = k == timeSlot;
    return !(!time && Vague(m.value, right)) && !OneDigitOff(m.value, right, time);
}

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
            reading.kind = TReading::Mistake;
            reading.mistake = &m;
            return reading;
        }
    }
    if (!number && WithinRounding(question, k, value))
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
