// SPDX-License-Identifier: GPL-3.0-or-later
// Worked solutions: over many random questions of every exercise and kind, each asked slot is the
// result of one line, written as the grading writes its expected value; one hand-checked solution
// per exercise; and the emptying time whose minutes carry into the hour.

#include "exercises/display.h"
#include "tests/support/fixture.h"
#include "ui/slot_view.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <optional>

#include <vector>

namespace {

// What a line gives: the text after its last " = " or " ≈ ", up to the unit; of a time written
// "1 h 15 min (1:15)", the time as typed.
QString ResultOf(const QString& line)
{
    const qsizetype at = std::max(line.lastIndexOf(u" = "_s), line.lastIndexOf(u" ≈ "_s));
    if (at < 0)
        return QString();
    const QString result = line.mid(at + 3);
    static const QRegularExpression time(u"\\((\\d+:\\d\\d)\\)$"_s);
    if (const QRegularExpressionMatch m = time.match(result); m.hasMatch())
        return m.captured(1);
    return result.section(u' ', 0, 0);
}

// The kind of question on screen, told from its layout and statement.
QString KindOf(const TfRivulon2& f)
{
    // The names returned must match those listed in resultsAreTheGradedValues_data word for word,
    // since the test compares the two sets. bGiven is indexed by slot number, from 1.
    switch (f.iExercise) {
    case 1:
        if (!f.edSup1.Visible())
            return u"vitesse de sortie"_s;
        return f.laEntry.Caption().startsWith(u"Section"_s) ? u"longueur, sections"_s : u"longueur, rayons"_s;
    case 2:
        if (f.bGiven[8])
            return u"débit donné"_s;
        return f.edDetails.Text().contains(u"très lentement"_s) ? u"niveau constant"_s : u"Bernoulli"_s;
    case 3: return f.bGiven[7] ? u"pression en B"_s : u"hauteur maximale"_s;
    case 4: return f.bGiven[10] ? u"puissance électrique"_s : u"puissance utile"_s;
    case 6: return f.bGiven[4] ? u"diamètre donné"_s : u"rapport donné"_s;
    default: return u"unique"_s;
    }
}

QStringList ReadFixture(const QString& name)
{
    QFile file(QStringLiteral(SOLUTIONS_DATA_DIR) + u'/' + name);
    // A file that can't be opened comes back as one line naming it, so handChecked fails on its
    // first comparison and shows the path.
    if (!file.open(QIODevice::ReadOnly))
        return {u"cannot read "_s + file.fileName()};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The newline that ends a text file makes split() add an empty last entry, which would upset
    // the count of lines.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The arithmetic of a worked-solution line, read back from its text as a learner keys it into a
// calculator: numbers with the question's separator and their powers of ten (·10⁻³), × / + −,
// ² ³ ⁴ and other superscript powers, √, π, tan of an angle in degrees, brackets.
class Arithmetic {
public:
    Arithmetic(const QString& text, QChar separator) : fText(text), fSeparator(separator) { }

    // The value, when the whole text is arithmetic; `literal` tells a number written alone.
    std::optional<double> Value(bool* literal = nullptr, double* resolution = nullptr)
    {
        fAt = 0;
        fNumbers = 0;
        fOperators = 0;
        const std::optional<double> value = Sum();
        Blanks();
        if (!value || fAt != fText.size())
            return std::nullopt;
        if (literal)
            *literal = fNumbers == 1 && fOperators == 0;
        if (resolution)
            *resolution = fResolution;
        return value;
    }

private:
    void Blanks()
    {
        while (fAt < fText.size() && fText.at(fAt).isSpace())
            ++fAt;
    }
    bool Take(QStringView token)
    {
        Blanks();
        if (!QStringView(fText).sliced(fAt).startsWith(token))
            return false;
        fAt += token.size();
        return true;
    }
    std::optional<int> Superscript()
    {
        static const QString digits = u"⁰¹²³⁴⁵⁶⁷⁸⁹"_s;
        int sign = 1, value = 0, count = 0;
        if (fAt < fText.size() && fText.at(fAt) == u'⁻') {
            sign = -1;
            ++fAt;
        }
        while (fAt < fText.size() && digits.contains(fText.at(fAt))) {
            value = value * 10 + int(digits.indexOf(fText.at(fAt)));
            ++fAt;
            ++count;
        }
        if (count == 0)
            return std::nullopt;
        return sign * value;
    }
    std::optional<double> Sum()
    {
        std::optional<double> left = Product();
        while (left) {
            if (Take(u"+")) {
                const std::optional<double> right = Product();
                left = right ? std::optional(*left + *right) : std::nullopt;
            } else if (Take(u"−") || Take(u"-")) {
                const std::optional<double> right = Product();
                left = right ? std::optional(*left - *right) : std::nullopt;
            } else
                break;
            ++fOperators;
        }
        return left;
    }
    std::optional<double> Product()
    {
        std::optional<double> left = Unary();
        while (left) {
            if (Take(u"×")) {
                const std::optional<double> right = Unary();
                left = right ? std::optional(*left * *right) : std::nullopt;
            } else if (Take(u"/")) {
                const std::optional<double> right = Unary();
                left = right ? std::optional(*left / *right) : std::nullopt;
            } else
                break;
            ++fOperators;
        }
        return left;
    }
    std::optional<double> Unary()
    {
        Blanks();
        if (Take(u"√")) {
            ++fOperators;
            const std::optional<double> x = Unary();
            return x ? std::optional(std::sqrt(*x)) : std::nullopt;
        }
        if (Take(u"tan ")) {
            ++fOperators;
            const std::optional<double> x = Unary();
            return x && fDegrees ? std::optional(std::tan(*x * 3.141592653589793 / 180)) : std::nullopt;
        }
        if (fAt < fText.size() && (fText.at(fAt) == u'−' || fText.at(fAt) == u'-')) {
            ++fAt;
            const std::optional<double> x = Unary();
            return x ? std::optional(-*x) : std::nullopt;
        }
        return Power();
    }
    std::optional<double> Power()
    {
        std::optional<double> x = Primary();
        while (x && fAt < fText.size()) {
            const std::optional<int> power = Superscript();
            if (!power)
                break;
            x = std::pow(*x, *power);
            ++fOperators;
        }
        return x;
    }
    std::optional<double> Primary()
    {
        Blanks();
        fDegrees = false;
        if (Take(u"π"))
            return 3.141592653589793;
        if (Take(u"(")) {
            const std::optional<double> x = Sum();
            if (!x || !Take(u")"))
                return std::nullopt;
            return x;
        }
        const qsizetype start = fAt;
        while (fAt < fText.size() && (fText.at(fAt).isDigit() && fText.at(fAt).unicode() < 128))
            ++fAt;
        if (fAt == start)
            return std::nullopt;
        int decimals = 0;
        if (fAt + 1 < fText.size() && fText.at(fAt) == fSeparator && fText.at(fAt + 1).unicode() < 128
            && fText.at(fAt + 1).isDigit()) {
            ++fAt;
            while (fAt < fText.size() && fText.at(fAt).unicode() < 128 && fText.at(fAt).isDigit()) {
                ++fAt;
                ++decimals;
            }
        }
        double x = QString(fText.mid(start, fAt - start)).replace(fSeparator, u'.').toDouble();
        int power = 0;
        if (QStringView(fText).sliced(fAt).startsWith(u"·10")) {
            fAt += 3;
            const std::optional<int> p = Superscript();
            if (!p)
                return std::nullopt;
            power = *p;
            x *= std::pow(10.0, power);
        }
        if (fAt < fText.size() && fText.at(fAt) == u'°') {
            ++fAt;
            fDegrees = true;
        }
        ++fNumbers;
        fResolution = std::pow(10.0, power - decimals);
        return x;
    }

    QString fText;
    QChar fSeparator;
    qsizetype fAt = 0;
    int fNumbers = 0, fOperators = 0;
    double fResolution = 1;
    bool fDegrees = false;
};

// One side of a line's "=" or "≈": its arithmetic, or its number, in the unit it names.
struct Piece {
    QString text;
    bool arithmetic = false, literal = false;
    double value = 0, resolution = 1;  // in SI units, or in the piece's unit when it has no SI factor
    double perSi = 0;                  // the unit's size in SI units; 0 for no unit
    bool time = false;                 // "1 h 15 min (1:15)": value in seconds
    QString typedTime;                 // its "1:15"
};

Piece ReadPiece(const QString& text, QChar separator)
{
    static const QList<std::pair<QString, double>> units = {{u"m/s"_s, 1}, {u"m³/s"_s, 1}, {u"L/s"_s, 1e-3},
        {u"mm²"_s, 1e-6}, {u"mm"_s, 1e-3}, {u"m²/s²"_s, 1}, {u"m²"_s, 1}, {u"m"_s, 1}, {u"Pa"_s, 1}, {u"bar"_s, 1e5},
        {u"kW"_s, 1e3}, {u"W"_s, 1}, {u"kg/s"_s, 1}, {u"s"_s, 1}, {u"min"_s, 60}};
    Piece piece;
    piece.text = text;
    static const QRegularExpression time(u"^(\\d+) h (\\d+) min \\((\\d+:\\d\\d)\\)$"_s);
    if (const QRegularExpressionMatch m = time.match(text); m.hasMatch()) {
        piece.arithmetic = piece.literal = piece.time = true;
        piece.value = (m.captured(1).toDouble() * 60 + m.captured(2).toDouble()) * 60;
        piece.resolution = 60;
        piece.perSi = 1;
        piece.typedTime = m.captured(3);
        return piece;
    }
    QString number = text;
    for (const auto& [unit, size] : units)
        if (text.endsWith(u' ' + unit)) {
            number = text.chopped(unit.size() + 1);
            piece.perSi = size;
            break;
        }
    const std::optional<double> value = Arithmetic(number, separator).Value(&piece.literal, &piece.resolution);
    if (!value)
        return piece;
    piece.arithmetic = true;
    const double size = piece.perSi > 0 ? piece.perSi : 1;
    piece.value = *value * size;
    piece.resolution *= size;
    return piece;
}

// What is wrong with a line's arithmetic, or nothing. `answer` is the text the line's last result
// must read as, by the display rule (FormatValue; a time as h:mm), when it gives an asked slot.
QString CheckLine(const QString& line, QChar separator, const QString& answer, int* checks)
{
    // The law before the line's last " : ", then the pieces between " = " and " ≈ ".
    QString chain = line;
    const qsizetype law = chain.lastIndexOf(u"\u00A0: "_s);
    if (law >= 0)
        chain = chain.mid(law + 3);
    static const QRegularExpression links(u" [=≈] "_s);
    const QStringList texts = chain.split(links);
    QList<Piece> pieces;
    for (const QString& text : texts)
        pieces.append(ReadPiece(text, separator));
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const Piece& from = pieces.at(i);
        const Piece& to = pieces.at(i + 1);
        if (!from.arithmetic)
            continue;
        if (!to.arithmetic || !to.literal) {
            if (!from.literal)
                return u"«\u00A0%1\u00A0» is worked out into no number"_s.arg(from.text);
            continue;
        }
        if (from.literal && from.perSi == 0 && to.perSi == 0)
            continue;  // a ratio restated
        // A side without a unit is in the unit of the next one.
        const double value = from.perSi > 0 || to.perSi == 0 ? from.value : from.value * to.perSi;
        ++*checks;
        const double off = std::fabs(value - to.value);
        if (off > 0.5 * to.resolution * (1 + 1e-7) + 1e-12 * std::fabs(to.value))
            return u"«\u00A0%1\u00A0» is %2, not «\u00A0%3\u00A0»"_s.arg(from.text).arg(value, 0, 'g', 12).arg(to.text);
        const bool answers = i + 2 == pieces.size() && !answer.isEmpty();
        // A worked value halfway at its last printed figure is written with the figure that ends
        // it ("4409,1 s = 73,485 min"): rounded, it leaves the reader to guess which way.
        if (!answers && !to.time && std::fabs(off - 0.5 * to.resolution) < 1e-7 * to.resolution)
            return u"«\u00A0%1\u00A0» is %2, halfway: «\u00A0%3\u00A0» hides a rounding"_s.arg(from.text)
                .arg(value, 0, 'g', 12)
                .arg(to.text);
        if (answers) {
            // The answer as the window writes it, from the value that the line rounds.
            // Compared as numbers: 1,78 and 1,780 are the same rounding, the decimals shown aside.
            const auto number = [&](const QString& text) { return QString(text).replace(separator, u'.').toDouble(); };
            const QString shown = to.time ? FormatTime(EmptyingTimeCode(value))
                                          : FormatValue(value / (to.perSi > 0 ? to.perSi : 1), separator);
            const QString printed = to.time ? to.typedTime : QString(to.text).replace(u'−', u'-').section(u' ', 0, 0);
            // A value halfway between two answers (63250 Pa, 0,6325 bar) is answered away from
            // zero (0,633), whichever way its double errs.
            const double step = to.resolution / (to.perSi > 0 ? to.perSi : 1);
            const double rounded = value / (to.perSi > 0 ? to.perSi : 1);
            const bool tie = !to.time && std::fabs(std::fabs(rounded - number(printed)) - step / 2) < 1e-9 * step;
            const bool same = to.time
                ? shown == printed
                : number(shown) == number(printed) && (!tie || std::fabs(number(printed)) > std::fabs(rounded));
            if (!same || printed != answer)
                return u"«\u00A0%1\u00A0» shows «\u00A0%2\u00A0», the display rule «\u00A0%3\u00A0», the answer «\u00A0%4\u00A0»"_s
                    .arg(line, printed, shown, answer);
        }
    }
    return QString();
}

// The numbers of a line's arithmetic that come from nowhere: each must be a given value as the
// question shows it, a number of its statement, g, ρ, a constant of the relations (1, 2, 4, the
// 10 of 10⁵) or a result printed by an earlier line, which `known` gathers as the lines go.
QStringList StrayNumbers(const QString& line, QChar separator, QSet<QString>& known)
{
    static const QString superscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹⁻"_s;
    const QRegularExpression number(u"(?<![\\d·])\\d+(?:%1\\d+)?"_s.arg(QRegularExpression::escape(separator)));
    QString chain = line;
    if (const qsizetype law = chain.lastIndexOf(u"\u00A0: "_s); law >= 0)
        chain = chain.mid(law + 3);
    static const QRegularExpression links(u" [=≈] "_s);
    QStringList stray;
    for (const QString& text : chain.split(links)) {
        const Piece piece = ReadPiece(text, separator);
        if (!piece.arithmetic)
            continue;
        for (const QRegularExpressionMatch& m : number.globalMatch(text)) {
            const QString n = m.captured();
            const qsizetype after = m.capturedEnd();
            if (piece.literal)
                known.insert(n);
            else if (!known.contains(n)
                && !(n == u"10"_s && after < text.size() && superscripts.contains(text.at(after))))
                stray << n;
        }
    }
    return stray;
}

// What a question shows and states, for StrayNumbers: its given values as the window writes
// them, the numbers of its statement, g, ρ and the constants of the relations.
QSet<QString> ShownNumbers(const TQuestion& q, QChar separator)
{
    TSlotLayout layout = CreatedSlotLayout();
    ApplyLayout(ExerciseStartLayout(), layout);
    ApplyLayout(StartLayout(q.exercise), layout);
    ApplyLayout(q, layout);
    QSet<QString> known{u"1"_s, u"2"_s, u"4"_s, FormatValue(q.g, separator), QString::number(q.fluid.Density)};
    for (const TPresentedRow& row : PresentedRows(q, layout))
        if (row.Given())
            known.insert(QString(row.text).remove(u'-'));
    const QRegularExpression number(u"\\d+(?:%1\\d+)?"_s.arg(QRegularExpression::escape(separator)));
    for (const QRegularExpressionMatch& m : number.globalMatch(q.statement))
        known.insert(m.captured());
    return known;
}
}  // namespace

class TestSolutions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resultsAreTheGradedValues_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QStringList>("kinds");
        const QStringList kinds[] = {
            {u"longueur, rayons"_s, u"longueur, sections"_s, u"vitesse de sortie"_s},
            {u"Bernoulli"_s, u"débit donné"_s, u"niveau constant"_s},
            {u"hauteur maximale"_s, u"pression en B"_s},
            {u"puissance utile"_s, u"puissance électrique"_s},
            {u"unique"_s},
            {u"diamètre donné"_s, u"rapport donné"_s},
            {u"unique"_s},
        };
        // Every exercise of the table; one whose kinds are not listed here is checked all the same,
        // all but the kinds it draws.
        for (int n = 1; n <= ExerciseCount(); ++n) {
            const QStringList listed = n <= int(std::size(kinds)) ? kinds[n - 1] : QStringList();
            QTest::addRow("exercise %d, comma", n) << n << QChar(u',') << listed;
            QTest::addRow("exercise %d, point", n) << n << QChar(u'.') << listed;
        }
    }
    void resultsAreTheGradedValues()
    {
        QFETCH(int, exercise);
        QFETCH(QChar, separator);
        QFETCH(QStringList, kinds);
        WindowFixture w(separator, separator == u',' ? u' ' : u',');
        TfRivulon2& f = w.f();
        w.Choose(exercise);
        QSet<QString> seen;
        std::uint32_t seed = 1000u * std::uint32_t(exercise);
        for (int round = 0; round < 300; ++round) {
            for (const double g : {9.8, 9.81, 10.0}) {
                ChooseGravity(f, g);
                w.Ask(++seed);
                const QString why = u"seed %1, g %2"_s.arg(seed).arg(g);
                seen.insert(KindOf(f));
                const QList<TSolutionStep> steps = f.Question().steps;
                QVERIFY2(!steps.isEmpty(), qPrintable(why));
                for (const TSolutionStep& step : steps) {
                    QVERIFY2(
                        step.Slots.isEmpty() || !ResultOf(step.Text).isEmpty(), qPrintable(why + u": "_s + step.Text));
                    QVERIFY2(!step.Text.contains(u"nan"_s, Qt::CaseInsensitive)
                            && !step.Text.contains(u"inf"_s, Qt::CaseInsensitive),
                        qPrintable(why + u": "_s + step.Text));
                }
                for (int k = 1; k <= SlotCount; ++k) {
                    const TEdit& edit = *f.edValues[k];
                    const bool asked = edit.Visible() && !edit.ReadOnly();
                    QStringList results;
                    for (const TSolutionStep& step : steps)
                        if (step.Slots.contains(k))
                            results << ResultOf(step.Text);
                    const QStringList expected
                        = asked ? QStringList{ExpectedText(exercise, k, f.rValues[k])} : QStringList{};
                    QVERIFY2(results == expected,
                        qPrintable(u"%1, slot %2: lines give [%3], grading expects [%4]"_s.arg(
                            why, QString::number(k), results.join(u", "_s), expected.join(u", "_s))));
                }
                // Grades the question, so that the next click draws again.
                f.btQuestion.Click();
            }
        }
        QStringList seenKinds = seen.values();
        seenKinds.sort();
        kinds.sort();
        if (!kinds.isEmpty())
            QCOMPARE(seenKinds, kinds);
    }

    // Every line of many questions of every exercise and kind: what it prints follows from the
    // numbers it prints, and an answer reads as the grading writes it.
    void everyLineFollowsFromItsNumbers_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("kinds");
        // Every exercise of the table; one not listed here is checked all but the number of its kinds.
        const int kinds[] = {3, 3, 2, 2, 1, 2, 1};
        for (int n = 1; n <= ExerciseCount(); ++n) {
            const int listed = n <= int(std::size(kinds)) ? kinds[n - 1] : 0;
            QTest::addRow("exercise %d, comma", n) << n << QChar(u',') << listed;
            QTest::addRow("exercise %d, point", n) << n << QChar(u'.') << listed;
        }
    }
    void everyLineFollowsFromItsNumbers()
    {
        QFETCH(int, exercise);
        QFETCH(QChar, separator);
        QFETCH(int, kinds);
        QSet<int> seen;
        for (const double g : {9.8, 9.81, 10.0}) {
            const std::uint32_t seed = 7000u * std::uint32_t(exercise) + std::uint32_t(g * 100);
            TRandom random(seed);
            for (int i = 0; i < 1500; ++i) {
                const TQuestion q = DrawQuestion(exercise, random, g, separator, false);
                seen.insert(q.variant);
                int checks = 0;
                QSet<QString> known = ShownNumbers(q, separator);
                for (const TSolutionStep& step : q.steps) {
                    const QString answer = step.Slots.isEmpty() ? QString() : q.ExpectedText(step.Slots.first());
                    const QString fault = CheckLine(step.Text, separator, answer, &checks);
                    QVERIFY2(fault.isEmpty(),
                        qPrintable(u"seed %1, question %2, g %3: %4"_s.arg(seed).arg(i).arg(g).arg(fault)));
                    const QStringList stray = StrayNumbers(step.Text, separator, known);
                    QVERIFY2(stray.isEmpty(),
                        qPrintable(u"seed %1, question %2, g %3: %4 neither given nor worked out in «\u00A0%5\u00A0»"_s
                                       .arg(seed)
                                       .arg(i)
                                       .arg(g)
                                       .arg(stray.join(u", "_s), step.Text)));
                }
                QVERIFY2(checks >= 2,
                    qPrintable(u"seed %1, question %2: %3 results checked"_s.arg(seed).arg(i).arg(checks)));
            }
        }
        if (kinds > 0)
            QCOMPARE(seen.size(), kinds);
    }

    // The remarks a teacher adds under the working: what the model leaves out.
    void remarksOfTheModel_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("remark");
        const QString constantFlow = u"la vidange complète dure deux fois plus longtemps"_s;
        const QString contraction = u"la contraction du jet à la sortie de l’orifice est négligée"_s;
        QTest::newRow("emptying at constant flow, steady level") << 2 << 0 << constantFlow;
        QTest::newRow("emptying at constant flow, surface speed kept") << 2 << 2 << constantFlow;
        QTest::newRow("jet contraction, steady level") << 2 << 0 << contraction;
        QTest::newRow("jet contraction, flow given") << 2 << 1 << contraction;
        QTest::newRow("jet contraction, surface speed kept") << 2 << 2 << contraction;
        QTest::newRow("siphon's liquid boils before zero pressure") << 3 << 1 << u"pression de vapeur saturante"_s;
    }
    void remarksOfTheModel()
    {
        QFETCH(int, exercise);
        QFETCH(int, variant);
        QFETCH(QString, remark);
        TRandom random(17);
        int seen = 0;
        for (int i = 0; i < 200; ++i) {
            const TQuestion q = DrawQuestion(exercise, random, 9.81, u',', false);
            if (q.variant != variant)
                continue;
            ++seen;
            const QStringList lines = q.Solution();
            QVERIFY2(!lines.filter(remark).isEmpty(), qPrintable(lines.join(u'\n')));
            // After the working it comments on.
            QVERIFY(lines.indexOf(lines.filter(remark).first()) > lines.indexOf(lines.filter(u" = "_s).first()));
        }
        QVERIFY(seen > 0);
    }

    void handChecked_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<double>("g");
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<QString>("file");
        // Draws: the fluid (exercises 1, 2, 3, 5), then the generator's, in its order.
        QTest::newRow("pipe, length, sections S₁ 800 mm², V₁ 3 m/s, k 4, α 10°")
            << 1 << 9.8 << std::vector<int>{0, 0, 50, 10, 2, 0, 50, 5} << u"exercise1.txt"_s;
        QTest::newRow("orifice, steady level, D 2 m, d 20 mm, H 4 m")
            << 2 << 9.81 << std::vector<int>{0, 0, 0, 10, 6} << u"exercise2.txt"_s;
        QTest::newRow("siphon, pressure at B, petrol, D 4 m, d 20 mm, H 3 m, h 0.3 m")
            << 3 << 9.8 << std::vector<int>{1, 0, 2, 10, 2, 10} << u"exercise3.txt"_s;
        QTest::newRow("pump, electrical power, Z₁ -6.3 m, Z₂ 27 m, Q 6.5 L/s, d 180 mm, η 0.8")
            << 4 << 9.81 << std::vector<int>{0, 13, 7, 25, 30, 5} << u"exercise4.txt"_s;
        QTest::newRow("Pitot, water, h 45.3 mm, d 40 mm")
            << 5 << 9.81 << std::vector<int>{0, 353, 15} << u"exercise5.txt"_s;
        // V = √1,4994 m/s is a hair under 1,2245: the line shows it with the fewest figures that
        // tell (it once wrote 1,224499898).
        QTest::newRow("Pitot, water, h 76.5 mm, d 38 mm, g 9.8")
            << 5 << 9.8 << std::vector<int>{0, 665, 13} << u"exercise5-near-half.txt"_s;
        QTest::newRow("Venturi, ratio stated, D 75 mm, d 30 mm, h 45.3 mm")
            << 6 << 9.81 << std::vector<int>{1, 353, 50, 5} << u"exercise6.txt"_s;
        // Its key once printed "8,5 × 0,089 = 0,760", which no calculator gives.
        QTest::newRow("Venturi, ratio 8.5 stated, D 73 mm, h 29 mm")
            << 6 << 9.81 << std::vector<int>{1, 190, 48, 0} << u"exercise6-ratio.txt"_s;
        QTest::newRow("vertical Venturi, ZB 0.3 m, ZA' 3.2 m, ZB' 2.5 m, D 60 mm, d 30 mm")
            << 7 << 9.81 << std::vector<int>{5, 120, 50, 35, 5} << u"exercise7.txt"_s;
    }
    void handChecked()
    {
        QFETCH(int, exercise);
        QFETCH(double, g);
        QFETCH(std::vector<int>, draws);
        QFETCH(QString, file);
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(exercise);
        ChooseGravity(f, g);
        {
            ScriptedDraws scripted(draws);
            f.btQuestion.Click();
            QCOMPARE(scripted.Remaining(), 0);
        }
        const QStringList lines = f.Question().Solution();
        const QStringList expected = ReadFixture(file);
        for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i)
            QCOMPARE(lines[i], expected[i]);
        QCOMPARE(lines.size(), expected.size());
    }

    // The minutes of the emptying time carry into the hour, as in the answer the grading expects.
    void emptyingTimeCarries_data()
    {
        QTest::addColumn<std::vector<int>>("draws");
        QTest::addColumn<QString>("time");
        // g 9.8; D = draw + 2 m, d = draw + 10 mm, H = (draw + 2) / 2 m.
        QTest::newRow("59.52 min is 1:00") << std::vector<int>{0, 0, 0, 10, 3} << u"1:00"_s;
        QTest::newRow("1 h 59.79 min is 2:00") << std::vector<int>{0, 0, 1, 10, 2} << u"2:00"_s;
    }
    void emptyingTimeCarries()
    {
        QFETCH(std::vector<int>, draws);
        QFETCH(QString, time);
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(2);
        ChooseGravity(f, 9.8);
        {
            ScriptedDraws scripted(draws);
            f.btQuestion.Click();
        }
        QString line;
        for (const TSolutionStep& step : f.Question().steps)
            if (step.Slots.contains(9))
                line = step.Text;
        QCOMPARE(ResultOf(line), time);
        QCOMPARE(FormatTime(f.rValues[9]), time);
    }
};

QTEST_GUILESS_MAIN(TestSolutions)
#include "tst_solutions.moc"
