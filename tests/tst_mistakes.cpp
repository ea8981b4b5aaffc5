// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's typical mistakes: over many questions of every exercise and each g, every value
// that mistakes give reads as one message, typed as the display rule writes it; the conceptual
// mistakes are named wherever their values can be told; a learner who works every relation right
// but carries rounded results is never given a mistake's name, nor is a value one unit off; the
// figures of how often each mistake can be told from the right answer; a worked orifice question
// diagnosed field by field, its time typed in every shape; the time's mistakes as a field in
// minutes takes them.
#include "exercises/display.h"
#include "exercises/mistakes.h"
#include "exercises/series.h"
#include "tests/support/fixture.h"
#include "ui/slot_view.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <random>

namespace {

// The answer fields of a question, as the window holds them once it is drawn: the given slots
// locked, the hidden ones hidden.
struct Fields {
    std::array<std::unique_ptr<TEdit>, SlotCount + 1> edits;
    TEditArray array{};
    TPresentedRows rows;
    Fields(const TQuestion& q, const TSlotLayout& layout) : rows(PresentedRows(q, layout))
    {
        for (int k = 0; k <= SlotCount; ++k) {
            edits[std::size_t(k)] = std::make_unique<TEdit>(u"ed"_s + QString::number(k));
            array[std::size_t(k)] = edits[std::size_t(k)].get();
        }
        for (int k = 1; k <= SlotCount; ++k) {
            TEdit& edit = *array[std::size_t(k)];
            edit.SetVisible(layout[std::size_t(k)].editVisible);
            edit.SetReadOnly(q.Given(k));
            edit.SetText(Asked(k) ? q.ExpectedText(k) : FormatValue(q.Value(k)));
        }
    }
    bool Asked(int k) const { return array[std::size_t(k)]->Visible() && !array[std::size_t(k)]->ReadOnly(); }
    // The diagnosis of the fields as they read, graded as the window grades them.
    TDiagnosis Grade(const TQuestion& q) const
    {
        TRealArray answers{};
        ReadAnswers(q.timeSlot, array, answers);
        return DiagnoseAnswers(q, rows, array, answers);
    }
};

// The text a learner types for the value v of slot k, written with `rounding`.
QString Typed(const TQuestion& q, int k, double v, TRounding rounding)
{
    if (k == q.timeSlot)
        return FormatTime(EmptyingTimeCode(v));
    return FormatValue(Rounded(v, rounding), q.separator);
}

// The conceptual mistakes that each exercise's numbers can reveal.
QList<QString> ConceptualKinds(int exercise)
{
    using namespace Mistake;
    const QList<QList<const char*>> kinds{{SameSpeed, AreaUnit},
        {StandardAtmosphere, JetPressure, FallingLevel, AreaUnit, SameSpeed},
        {StandardAtmosphere, JetPressure, Atmospheric, Height, SameSpeed, AreaUnit}, {Head, AreaUnit},
        {Stagnation, AreaUnit}, {PitotRelation, SameSpeed, AreaUnit},
        {Atmospheric, StandardAtmosphere, PitotRelation, SameSpeed}};
    QList<QString> names;
    for (const char* kind : kinds.value(exercise - 1))
        names << QString::fromLatin1(kind);
    return names;
}

// How often a mistake could be told from the right answer, per exercise, slot and mistake.
struct Count {
    int offered = 0, distinct = 0;
};
std::map<QString, Count>& Figures()
{
    static std::map<QString, Count> figures;
    return figures;
}
// Values one unit off that read as a mistake's value, per kind of mistake.
std::map<QString, int>& Coincidences()
{
    static std::map<QString, int> coincidences;
    return coincidences;
}
int gOffTyped = 0;

void Tally(const TQuestion& q, const TSlotLayout& layout, const TMistake& m, bool distinct)
{
    for (qsizetype i = 0; i < m.causes.size(); ++i) {
        const QString key = u"%1 %2 | %3 (%4) | %5"_s.arg(q.exercise)
                                .arg(Exercise(q.exercise).name, -16)
                                .arg(layout[std::size_t(m.slot)].caption, -13)
                                .arg(m.slot)
                                .arg(QString::fromLatin1(m.kinds.value(i, m.kind)) + u": "_s + m.causes.at(i));
        Count& c = Figures()[key];
        ++c.offered;
        c.distinct += distinct ? 1 : 0;
    }
}

// A value one unit off in the last decimal that the slot shows for the right value; a minute
// for a time.
QString OneUnitOff(const TQuestion& q, int k, int sign)
{
    const double value = q.Value(k);
    if (k == q.timeSlot)
        return FormatTime(value + sign * 0.01);
    const double shown = StrToFloat(FormatValue(value));
    return FormatValue(shown + sign * std::pow(10.0, -ValueDecimals(value)), q.separator);
}

}  // namespace

class TestMistakes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase()
    {
        // The figures, for the notes: written beside the test program.
        QFile file(QCoreApplication::applicationDirPath() + u"/mistakes-figures.txt"_s);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            return;
        QString text = u"exercise | slot | mistake: distinguishable / offered\n"_s;
        for (const auto& [key, c] : Figures())
            text += u"%1: %2 / %3 (%4 %)\n"_s.arg(key)
                        .arg(c.distinct)
                        .arg(c.offered)
                        .arg(100.0 * c.distinct / c.offered, 0, 'f', 1);
        text += u"\nvalues one unit off typed: %1; of them read as a mistake's value:\n"_s.arg(gOffTyped);
        for (const auto& [kind, n] : Coincidences())
            text += u"  %1: %2 (%3 %)\n"_s.arg(kind).arg(n).arg(100.0 * n / gOffTyped, 0, 'f', 2);
        file.write(text.toUtf8());
        qInfo("figures written to %s", qPrintable(file.fileName()));
    }

    void everyMistakeIsTold_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<double>("g");
        QTest::addColumn<QChar>("decimal");
        for (int n = 1; n <= ExerciseCount(); ++n) {
            const QString name = Exercise(n).name;
            QTest::newRow(qPrintable(name + u", g 9.8"_s)) << n << 9.8 << QChar(u',');
            QTest::newRow(qPrintable(name + u", g 9.81"_s)) << n << 9.81 << QChar(u',');
            QTest::newRow(qPrintable(name + u", g 10, point"_s)) << n << 10.0 << QChar(u'.');
        }
    }
    // For a thousand seeds: each value that mistakes give in an asked slot, typed as the display
    // rule writes it, is graded wrong and told by its one message, which names each mistake that
    // gives it; no two values of a slot share a message's place; mistakes are left out only where
    // their values cannot be told (TellsApart), and each conceptual one is named; the right value
    // is graded right; learners who carry the worked solution's results
    // rounded (as the window writes them, to three significant figures, or either at random) are
    // told their answers are rounded, or follow from their earlier ones, never a mistake's name;
    // a value one unit off is named only where it reads as some mistake's value.
    void everyMistakeIsTold()
    {
        QFETCH(int, exercise);
        QFETCH(double, g);
        QFETCH(QChar, decimal);
        SeparatorScope separators(decimal, decimal == u',' ? u' ' : u',');
        const QList<QString> conceptual = ConceptualKinds(exercise);
        QMap<QString, int> conceptualNamed;
        std::mt19937_64 random(exercise);
        for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
            TQuestionSeries series(CreatedSlotLayout(), g, decimal, seed);
            series.Choose(exercise);
            const TQuestion& q = series.Next();
            const TSlotLayout& layout = series.Layout();
            Fields fields(q, layout);
            const QString where = u"seed %1"_s.arg(seed);

            const TDiagnosis right = fields.Grade(q);
            for (int k = 1; k <= SlotCount; ++k)
                QVERIFY2(!right[std::size_t(k)].wrong, qPrintable(where + u", slot %1"_s.arg(k)));

            // The learner's chain works out the right values.
            QVERIFY(q.chain);
            for (int k = 1; k <= SlotCount; ++k) {
                const double worked = q.exact[std::size_t(k)];
                if (!fields.Asked(k) || !std::isfinite(worked))
                    continue;
                const double value = k == q.timeSlot ? EmptyingTimeCode(worked) : worked;
                QVERIFY2(SameDisplayedValue(value, q.Value(k)),
                    qPrintable(where + u", slot %1: %2"_s.arg(k).arg(worked, 0, 'g', 17)));
            }

            // Kept apart exactly where they cannot be told: read as the right value, within what
            // rounding gives, and for a value worked out, one slip away or too coarsely written.
            for (const TMistake& m : q.indistinct) {
                QVERIFY2(!TellsApart(q, q.timeSlot, m),
                    qPrintable(where + u", slot %1, "_s.arg(m.slot) + QString::fromLatin1(m.kind)));
                // A plain value is left out only where it reads as the right one or as rounding gives.
                if (m.plain)
                    QVERIFY(SameDisplayedValue(m.value, q.Value(m.slot)) || WithinRounding(q, m.slot, m.value));
                Tally(q, layout, m, false);
            }
            for (qsizetype i = 0; i < q.mistakes.size(); ++i) {
                const TMistake& m = q.mistakes.at(i);
                const QString at
                    = where + u", slot %1, %2: "_s.arg(m.slot).arg(QString::fromLatin1(m.kind)) + q.MistakeText(m);
                QVERIFY2(fields.Asked(m.slot), qPrintable(at + u" is not asked"_s));
                // "Votre valeur est celle qu’on obtient … : vérifiez …", in French typography and
                // in characters that a Moodle feedback takes as they are.
                QVERIFY2(m.message.startsWith(u"Votre valeur est celle qu’on obtient "_s)
                        && m.message.contains(u"\u00a0: vérifiez "_s) && m.message.endsWith(u'.'),
                    qPrintable(at + u" "_s + m.message));
                for (const QString& c : {u"~"_s, u"}"_s, u"#"_s, u"\\"_s, u"\""_s, u" :"_s, u" ;"_s, u" ?"_s, u" !"_s})
                    QVERIFY2(!m.message.contains(c), qPrintable(at + u" "_s + m.message));
                QCOMPARE(m.causes.size(), m.kinds.size());
                for (const QString& cause : m.causes)
                    QVERIFY2(m.message.contains(cause), qPrintable(at + u" "_s + m.message));
                for (const char* kind : m.kinds)
                    if (conceptual.contains(QString::fromLatin1(kind)))
                        ++conceptualNamed[QString::fromLatin1(kind)];
                // Told apart from the right value, and from what rounding gives.
                QVERIFY2((m.number && m.slot == q.timeSlot) || !SameDisplayedValue(m.value, q.Value(m.slot)),
                    qPrintable(at));
                QVERIFY2((m.number && m.slot == q.timeSlot) || !WithinRounding(q, m.slot, m.value), qPrintable(at));
                QVERIFY2(TellsApart(q, q.timeSlot, m), qPrintable(at));
                // One message for one value.
                for (qsizetype j = 0; j < i; ++j) {
                    const TMistake& other = q.mistakes.at(j);
                    QVERIFY2(
                        other.slot != m.slot || other.number != m.number || !SameDisplayedValue(other.value, m.value),
                        qPrintable(at + u" | "_s + other.message));
                }
                Tally(q, layout, m, true);
                TEdit& edit = *fields.array[std::size_t(m.slot)];
                edit.SetText(q.MistakeText(m));
                const TSlotDiagnosis told = fields.Grade(q)[std::size_t(m.slot)];
                edit.SetText(q.ExpectedText(m.slot));
                QVERIFY2(told.wrong, qPrintable(at + u" graded right"_s));
                QCOMPARE(told.message, m.message);
            }

            // Learners who carry the worked solution's results rounded.
            for (int learner = 0; learner < 3; ++learner) {
                const TRounding rounding = learner == 0 ? TRounding::Shown : TRounding::Figures;
                TCarry carry(rounding, learner == 2 ? &random : nullptr);
                const TRealArray got = q.chain(carry);
                for (int k = 1; k <= SlotCount; ++k)
                    if (fields.Asked(k) && std::isfinite(got[std::size_t(k)]))
                        fields.array[std::size_t(k)]->SetText(
                            Typed(q, k, got[std::size_t(k)], learner == 1 ? TRounding::Figures : TRounding::Shown));
                const TDiagnosis told = fields.Grade(q);
                for (int k = 1; k <= SlotCount; ++k) {
                    const TSlotDiagnosis& slot = told[std::size_t(k)];
                    QVERIFY2(!slot.wrong || slot.carried || slot.message == Says::Rounding(),
                        qPrintable(where + u", learner %1, slot %2: "_s.arg(learner).arg(k) + slot.typed + u" "_s
                            + slot.message));
                    fields.array[std::size_t(k)]->SetText(
                        fields.Asked(k) ? q.ExpectedText(k) : fields.array[std::size_t(k)]->Text());
                }
            }

            for (int k = 1; k <= SlotCount; ++k) {
                if (!fields.Asked(k))
                    continue;
                TEdit& edit = *fields.array[std::size_t(k)];
                for (int sign : {-1, 1}) {
                    const QString off = OneUnitOff(q, k, sign);
                    edit.SetText(off);
                    const TSlotDiagnosis told = fields.Grade(q)[std::size_t(k)];
                    // Below 0.0001 and 0.001 the display rule writes fewer decimals, so that one
                    // unit more may read as the right value again.
                    if (!told.wrong || told.message.isEmpty() || told.message == Says::Rounding())
                        continue;
                    ++gOffTyped;
                    // Named only as a mistake whose value reads the same, typed in the same shape.
                    double read = 0;
                    if (k == q.timeSlot)
                        ReadTimeAnswer(off, read);
                    else
                        read = StrToFloat(off);
                    const TMistake* same = nullptr;
                    for (const TMistake& m : q.mistakes)
                        if (m.slot == k && m.message == told.message && !m.number && SameDisplayedValue(read, m.value))
                            same = &m;
                    QVERIFY2(same, qPrintable(where + u", slot %1: "_s.arg(k) + off + u" "_s + told.message));
                    ++Coincidences()[QString::fromLatin1(same->kind)];
                }
                edit.SetText(q.ExpectedText(k));
            }
        }
        for (const QString& kind : conceptual)
            QVERIFY2(conceptualNamed.value(kind) > 0, qPrintable(kind + u" never named"_s));
    }

    // The value a number reads as, worked out without its text, is the one its text reads back
    // as: at the halves that the display rule rounds away from zero, around its changes of
    // decimals, for large and negative values and a million values of every size.
    void displayedValueAsWrittenAndRead_data()
    {
        QTest::addColumn<double>("x");
        for (double x : {0.0, -0.0, 1.0, 0.0625, 1.0625, 2.1875, -0.015625, -1.234375, 0.29, 0.07, 0.001, 0.00099,
                 0.0001, 0.000099995, 0.00009999, 2.5, 0.125, 1e-300, -3.14159, 1234567.8915, 562949953421311.7, 1e15,
                 -1e17, 4.5e15 + 0.5, 123.4565, 0.0004999999999999999})
            QTest::newRow(qPrintable(QString::number(x, 'g', 17))) << x;
    }
    void displayedValueAsWrittenAndRead()
    {
        QFETCH(double, x);
        SeparatorScope separators(u',', u' ');
        QCOMPARE(DisplayedValue(x), StrToFloat(FormatValue(x)));
    }
    void displayedValueOfManyValues()
    {
        SeparatorScope separators(u'.', u',');
        std::mt19937_64 random(20);
        for (int i = 0; i < 1000000; ++i) {
            // Values of every size, and values near the halves of their last decimal.
            const double scale = std::pow(10.0, int(random() % 24) - 8);
            double x = double(random() % 2000000) / 1000000 * scale;
            if (i % 3 == 0)
                x = (double(random() % 100000) + 0.5) / std::pow(10.0, int(random() % 6));
            if (i % 2)
                x = -x;
            QVERIFY2(DisplayedValue(x) == StrToFloat(FormatValue(x)), qPrintable(QString::number(x, 'g', 17)));
        }
    }

    void orificeQuestionDiagnosed_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("kinds");
        // g = 9.8, D = 2 m, d = 20 mm, H = 4 m: V₂ = 8,854 m/s, Q₂ = 2,782 L/s, t = 4517,5 s, 1:15.
        // "rounding": the right method with rounded results.
        QTest::newRow("right speed") << 6 << u"8,854"_s << QStringList{};
        QTest::newRow("2 of 2gH forgotten") << 6 << u"6,261"_s << QStringList{u"factor2"_s};
        QTest::newRow("root forgotten") << 6 << u"78,4"_s << QStringList{u"root"_s};
        QTest::newRow("g = 10") << 6 << u"8,944"_s << QStringList{u"gravity"_s};
        QTest::newRow("g = 9.81, within rounding") << 6 << u"8,859"_s << QStringList{u"rounding"_s};
        QTest::newRow("three figures") << 6 << u"8,85"_s << QStringList{u"rounding"_s};
        QTest::newRow("wrong, not a known mistake") << 6 << u"8,5"_s << QStringList{};
        QTest::newRow("flow in m³/s") << 8 << u"0,003"_s << QStringList{u"unit"_s};
        QTest::newRow("d taken for the radius") << 8 << u"11,127"_s << QStringList{u"radius"_s};
        QTest::newRow("area from mm² with 10⁻³") << 8 << u"2781,685"_s << QStringList{u"area-unit"_s};
        QTest::newRow("pressure in Pa") << 1 << u"100000"_s << QStringList{u"unit"_s};
        QTest::newRow("gauge pressure") << 2 << u"0"_s << QStringList{u"gauge"_s};
        QTest::newRow("Patm as 1,013 bar") << 1 << u"1,013"_s << QStringList{u"standard-atmosphere"_s};
        QTest::newRow("the jet at the bottom's pressure") << 2 << u"1,392"_s << QStringList{u"jet-pressure"_s};
        QTest::newRow("right time") << 9 << u"1:15"_s << QStringList{};
        QTest::newRow("time in decimal hours") << 9 << u"1,255"_s << QStringList{u"decimal-hours"_s};
        QTest::newRow("decimal hours, two decimals") << 9 << u"1,25"_s << QStringList{u"decimal-hours"_s};
        // 1,25 h written 1:25 is one slip away from 1:15 here: not named.
        QTest::newRow("decimal hours written h:mm, a slip away") << 9 << u"1:25"_s << QStringList{};
        QTest::newRow("decimal hours with a point") << 9 << u"1.25"_s << QStringList{};
        QTest::newRow("time in seconds") << 9 << u"4518"_s << QStringList{u"unit"_s};
        QTest::newRow("time in minutes") << 9 << u"75"_s << QStringList{u"unit"_s};
        QTest::newRow("D taken for the radius") << 9 << u"5:01"_s << QStringList{u"radius"_s};
        QTest::newRow("d taken for the radius, time") << 9 << u"0:19"_s << QStringList{u"radius"_s};
        QTest::newRow("the level falling") << 9 << u"2:31"_s << QStringList{u"falling-level"_s};
        QTest::newRow("time off by a minute, within rounding") << 9 << u"1:16"_s << QStringList{u"rounding"_s};
        QTest::newRow("time off by two minutes") << 9 << u"1:17"_s << QStringList{};
        QTest::newRow("a time that is no number") << 9 << u"1h15"_s << QStringList{};
    }
    // One question of known numbers, each field typed as a learner may: the mistakes named by
    // their kinds, the rounded value told so, none for the right value or an unknown error.
    void orificeQuestionDiagnosed()
    {
        QFETCH(int, slot);
        QFETCH(QString, typed);
        QFETCH(QStringList, kinds);
        SeparatorScope separators(u',', u' ');
        TQuestion q;
        {
            ScriptedDraws draws{0, 0, 0, 10, 6};  // water, variant 0, D = 2 m, d = 20 mm, H = 4 m
            q = DrawQuestion(2, SharedDraws(), 9.8, u',');
        }
        QCOMPARE(q.ExpectedText(9), u"1:15"_s);
        TSlotLayout layout = CreatedSlotLayout();
        ApplyLayout(ExerciseStartLayout(), layout);
        ApplyLayout(q, layout);
        Fields fields(q, layout);
        fields.array[std::size_t(slot)]->SetText(typed);
        const TSlotDiagnosis told = fields.Grade(q)[std::size_t(slot)];
        QCOMPARE(told.wrong, typed != q.ExpectedText(slot));
        if (kinds == QStringList{u"rounding"_s}) {
            QCOMPARE(told.message, Says::Rounding());
            return;
        }
        QString expected;
        for (const TMistake& m : q.mistakes)
            if (m.slot == slot && m.message == told.message)
                for (const char* kind : m.kinds)
                    if (kinds.contains(QLatin1String(kind)))
                        expected = m.message;
        QCOMPARE(told.message, expected);
        QCOMPARE(told.message.isEmpty(), kinds.isEmpty());
        // No message gives the right value away.
        if (q.ExpectedText(slot).size() >= 3)
            QVERIFY(!told.message.contains(q.ExpectedText(slot)));
    }

    // Two mistakes that give the same value are told in one message naming both: the power in
    // W, and the flow left in L/s, multiply the kilowatts alike.
    void sameValueNamesBoth()
    {
        SeparatorScope separators(u',', u' ');
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            TQuestionSeries series(CreatedSlotLayout(), 9.81, u',', seed);
            series.Choose(4);
            const TQuestion& q = series.Next();
            Fields fields(q, series.Layout());
            fields.array[11]->SetText(FormatValue(q.Value(11) * 1000));
            const QString told = fields.Grade(q)[11].message;
            QVERIFY2(told.startsWith(u"Votre valeur est celle qu’on obtient "_s), qPrintable(told));
            QVERIFY2(told.contains(u"en écrivant la puissance en W"_s), qPrintable(told));
            QVERIFY2(told.contains(Says::FlowLeftInLitres().cause), qPrintable(told));
            QVERIFY2(told.contains(u", ou bien "_s), qPrintable(told));
        }
    }

    // A value read as Patm itself is told as such alone, however another mistake reaches it: the
    // top of the siphon taken at Patm, and P_A of the vertical Venturi taken as Patm, are never
    // told "en oubliant la masse volumique".
    void plainValueToldAlone_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("slot");
        QTest::newRow("siphon, P₃") << 3 << 2;
        QTest::newRow("vertical Venturi, P_A") << 7 << 1;
        QTest::newRow("vertical Venturi, P_B") << 7 << 2;
    }
    void plainValueToldAlone()
    {
        QFETCH(int, exercise);
        QFETCH(int, slot);
        SeparatorScope separators(u',', u' ');
        int told = 0;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            TQuestionSeries series(CreatedSlotLayout(), 9.8, u',', seed);
            series.Choose(exercise);
            const TQuestion& q = series.Next();
            Fields fields(q, series.Layout());
            if (!fields.Asked(slot) || series.Layout()[std::size_t(slot)].caption.contains(u'₂'))
                continue;
            fields.array[std::size_t(slot)]->SetText(u"1"_s);
            const TSlotDiagnosis diagnosis = fields.Grade(q)[std::size_t(slot)];
            QVERIFY2(diagnosis.message.contains(u"la pression atmosphérique"_s), qPrintable(diagnosis.message));
            QVERIFY2(!diagnosis.message.contains(u"masse volumique"_s), qPrintable(diagnosis.message));
            ++told;
        }
        QVERIFY(told > 20);
    }

    // The time's mistakes in a field that takes minutes: each a number of minutes, none the
    // right one, one message each, none telling of h:mm or of the time in minutes.
    void timeMistakesInMinutes()
    {
        SeparatorScope separators(u',', u' ');
        int listed = 0;
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            TQuestionSeries series(CreatedSlotLayout(), 9.8, u',', seed);
            series.Choose(2);
            const TQuestion& q = series.Next();
            if (q.variant == 1)
                continue;
            const double minutes
                = std::floor(q.Value(9)) * 60 + std::round((q.Value(9) - std::floor(q.Value(9))) * 100);
            const QList<TMistake> field = FieldMistakes(q, 9, TField::Minutes);
            for (qsizetype i = 0; i < field.size(); ++i) {
                const TMistake& m = field.at(i);
                QVERIFY2(!m.number, qPrintable(m.message));
                QVERIFY2(!SameDisplayedValue(m.value, minutes), qPrintable(m.message));
                QVERIFY2(std::fabs(m.value - q.exact[9] / 60) > 0.5, qPrintable(m.message));
                QVERIFY2(!m.message.contains(u"h:mm"_s) && !m.message.contains(u"le temps en minutes"_s),
                    qPrintable(m.message));
                for (qsizetype j = 0; j < i; ++j)
                    QVERIFY(!SameDisplayedValue(field.at(j).value, m.value));
                ++listed;
            }
        }
        QVERIFY(listed > 1000);
    }
};

QTEST_GUILESS_MAIN(TestMistakes)
#include "tst_mistakes.moc"
