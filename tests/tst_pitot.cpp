// SPDX-License-Identifier: GPL-3.0-or-later
// The Pitot tube exercise: its statement, the layout of its slots, its two draws and the speed,
// volume flow and mass flow it expects, played through the window model.
#include "exercises/series.h"
#include "tests/support/fixture.h"

#include <QTest>

#include <cmath>
#include <random>

namespace {

// Poses questions of exercise 5 and compares the window's fields and its rValues and bGiven
// arrays, both indexed by slot number, with worked figures. Several tests put a ScriptedDraws in
// place before the click on btQuestion, so that the question takes its fluid, height and diameter
// from that script in this order. Others seed the generator through Ask, or build a
// TQuestionSeries or call DrawExercise with no window at all. The same button asks and grades in
// turn, so a test that asks several questions through it must grade or answer each one before the
// next click. Heights and diameters are held in millimetres, speeds in m/s, volume flows in L/s
// and mass flows in kg/s.
const QString Statement
    = u"Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans une conduite de diamètre d à l’aide de "
      u"deux tubes ouverts à l’air libre (surfaces libres 1 et 2 du liquide à Patm). Le tube débouchant en A est "
      u"orienté face au courant, celui débouchant en B le long des lignes de courant\u00A0: c’est le principe du tube "
      u"de Pitot. En supposant l’écoulement permanent, calculer la vitesse V du fluide dans la conduite, au niveau des "
      u"tubes, et ses débits volumique et massique."_s;

// The value written with as many significant digits as the worked figure shows, so that a
// figure quoted as 1.1847 matches 1.18467...
QString AsFigure(double value, const QString& figure)
{
    // Counts the significant digits of the figure: "0.942754" becomes "0942754" without its point,
    // then "942754" without its leading zero, hence 6 digits.
    QString digits = figure;
    digits.remove(u'.');
    // Leading zeros are not significant and would ask for one digit too many. Zeros inside or at
    // the end of the figure stay and count.
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    // The 'g' format drops trailing zeros, so an expected figure must not end in a decimal zero:
    // "1.50" would ask for 3 digits and get back "1.5".
    return QString::number(value, 'g', int(digits.size()));
}

// The controls whose captions the exercise sets, given junk texts so that every one it leaves
// alone shows up.
void Scramble(TfRivulon2& f)
{
    // The number in each text shows which slot it came from, and statementAndSlots expects
    // "caption 4" and "unit 4" to survive in slot 4.
    for (int k : {3, 4, 7, 8, 9}) {
        const TfRivulon2::Slot slot = f.SlotControls(k);
        slot.caption->SetCaption(u"caption %1"_s.arg(k));
        slot.unit->SetCaption(u"unit %1"_s.arg(k));
    }
}

}  // namespace

// QTest fills a table from the slot whose name ends in _data, then runs the slot of the same name
// once per row. The window tests build a WindowFixture of their own, so no question is carried
// from one run to the next.
class TestPitot : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows hold raw draws beside the values they must become: the height is (draw + 100) / 10
    // mm and the diameter draw + 25 mm. Draws 353 and 15 thus give 45.3 mm and 40 mm.
    void workedExamples_data()
    {
        QTest::addColumn<double>("g");
        QTest::addColumn<int>("fluidDraw");
        QTest::addColumn<int>("heightDraw");
        QTest::addColumn<int>("diameterDraw");
        QTest::addColumn<QString>("fluid");
        QTest::addColumn<QString>("density");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("shownH");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("volumeFlow");
        QTest::addColumn<QString>("massFlow");

        // With h = 0.0453 m, V = √(2 × 9.81 × 0.0453) = 0.942754 m/s. A 40 mm pipe has a section
        // of about 0.00125664 m², hence 1.1847 L/s, which for water is also 1.1847 kg/s.
        QTest::newRow("water, g 9.81, h 45.3, d 40") << 9.81 << 0 << 353 << 15 << u"eau"_s << u"1000"_s << 45.3 << 40.0
                                                     << u"45,3"_s << u"0.942754"_s << u"1.1847"_s << u"1.1847"_s;
        // Both draws are the last of their ranges, 900 of 0 to 900 and 50 of 0 to 50. The mass
        // flow is 0.7 times the volume flow, as petrol weighs 0.7 kg per litre.
        QTest::newRow("petrol, g 10, highest h 100.0, widest d 75")
            << 10.0 << 1 << 900 << 50 << u"essence"_s << u"700"_s << 100.0 << 75.0 << u"100"_s << u"1.41421"_s
            << u"6.2478"_s << u"4.37346"_s;
        QTest::newRow("petrol, g 9.8, lowest h 10.0, narrowest d 25")
            << 9.8 << 1 << 0 << 0 << u"essence"_s << u"700"_s << 10.0 << 25.0 << u"10"_s << u"0.442719"_s
            << u"0.217319"_s << u"0.152123"_s;
    }
    void workedExamples()
    {
        QFETCH(double, g);
        QFETCH(int, fluidDraw);
        QFETCH(int, heightDraw);
        QFETCH(int, diameterDraw);
        QFETCH(QString, fluid);
        QFETCH(QString, density);
        QFETCH(double, h);
        QFETCH(double, d);
        QFETCH(QString, shownH);
        QFETCH(QString, speed);
        QFETCH(QString, volumeFlow);
        QFETCH(QString, massFlow);

        WindowFixture w;
        TfRivulon2& f = w.f();
        ChooseGravity(f, g);
        w.Choose(5);
        // The script must exist before the click and follow the order in which the question draws.
        // Swapping height and diameter here would give other values, not an error about the order.
        ScriptedDraws draws{fluidDraw, heightDraw, diameterDraw};
        f.btQuestion.Click();
        QCOMPARE(w.reports.errors, QStringList());
        // Nothing left over means that the question took all three draws, so the values below come
        // from this row.
        QCOMPARE(draws.Remaining(), 0);

        QCOMPARE(f.edFluidName.Text(), fluid);
        QCOMPARE(f.edFluidDensity.Text(), density);
        QCOMPARE(f.rValues[1], 1.0);
        QCOMPARE(f.rValues[2], 1.0);
        QCOMPARE(f.rValues[3], d);
        QCOMPARE(f.rValues[7], h);
        QCOMPARE(AsFigure(f.rValues[5], speed), speed);
        // Slot 6 is hidden in this exercise but still receives the speed of slot 5.
        QCOMPARE(f.rValues[6], f.rValues[5]);
        QCOMPARE(AsFigure(f.rValues[8], volumeFlow), volumeFlow);
        QCOMPARE(AsFigure(f.rValues[9], massFlow), massFlow);
        // In rValues, -1 marks a slot to which the exercise writes no value.
        for (int k : {4, 10, 11})
            QCOMPARE(f.rValues[k], -1.0);

        QCOMPARE(f.edPressure1.Text(), u"1"_s);
        QCOMPARE(f.edPressure2.Text(), u"1"_s);
        // The diameter is a whole number, so QString::number gives the shown text without regard
        // to the decimal separator. The height can have a decimal and needs the row's own text,
        // with its comma.
        QCOMPARE(f.edEntry.Text(), QString::number(d));
        QCOMPARE(f.edSup1.Text(), shownH);
        QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
    }

    // One row per slot, so that a failure names the slot. Visible and given are separate: slots 5,
    // 8 and 9 are visible but asked, and slots 4, 6, 10 and 11 are hidden and not given.
    void statementAndSlots_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("given");

        QTest::newRow("1 pressure") << 1 << u"Pression P₁"_s << u"bar"_s << true << true;
        QTest::newRow("2 pressure") << 2 << u"Pression P₂"_s << u"bar"_s << true << true;
        QTest::newRow("3 diameter") << 3 << u"Diamètre d"_s << u"mm"_s << true << true;
        QTest::newRow("4 unused, left alone") << 4 << u"caption 4"_s << u"unit 4"_s << false << false;
        QTest::newRow("5 the flow's speed") << 5 << u"Vitesse V"_s << u"m/s"_s << true << false;
        QTest::newRow("6 unused, one field asks the speed") << 6 << u"Vitesse V₂"_s << u"m/s"_s << false << false;
        QTest::newRow("7 height") << 7 << u"Hauteur h"_s << u"mm"_s << true << true;
        QTest::newRow("8 volume flow") << 8 << u"Débit Qv"_s << u"L/s"_s << true << false;
        QTest::newRow("9 mass flow") << 9 << u"Débit Qm"_s << u"kg/s"_s << true << false;
        QTest::newRow("10 unused") << 10 << u"Rendement η"_s << u"unit"_s << false << false;
        QTest::newRow("11 unused") << 11 << u"Puissance P"_s << u"kW"_s << false << false;
    }
    void statementAndSlots()
    {
        QFETCH(int, k);
        QFETCH(QString, caption);
        QFETCH(QString, unit);
        QFETCH(bool, visible);
        QFETCH(bool, given);

        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(5);
        // Scrambling comes after the choice of the exercise and before the question, so that the
        // right captions found below must have been set by the question itself.
        Scramble(f);
        w.Ask(7);
        QCOMPARE(w.reports.errors, QStringList());

        QCOMPARE(f.edDetails.Lines.List(), QStringList{Statement});
        const TfRivulon2::Slot slot = f.SlotControls(k);
        QCOMPARE(slot.caption->Caption(), caption);
        QCOMPARE(slot.unit->Caption(), unit);
        QCOMPARE(slot.caption->Visible(), visible);
        QCOMPARE(slot.edit->Visible(), visible);
        QCOMPARE(slot.unit->Visible(), visible);
        QCOMPARE(f.bGiven[k], given);
        // A given slot is locked, cream coloured and filled in; an asked one is editable, in the
        // default colour and empty. The hidden slots must also be editable and empty.
        QCOMPARE(slot.edit->ReadOnly(), given);
        QCOMPARE(slot.edit->Color(), given ? clCream : clDefault);
        QCOMPARE(slot.edit->Text().isEmpty(), !given);
    }

    void drawsHeightThenDiameterAfterTheFluid_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        // The seeds include both ends of the 32-bit range, 0 and 4294967295.
        for (std::uint32_t seed : {0u, 1u, 42u, 5489u, 123456789u, 4294967295u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void drawsHeightThenDiameterAfterTheFluid()
    {
        QFETCH(std::uint32_t, seed);
        // The same generator, drawn by hand: the fluid among 2, the height among 901 tenths from
        // 10.0 mm, then the diameter among 51 whole millimetres from 25.
        std::mt19937 mt(seed);
        // Scales a 32-bit output to 0..n-1 by keeping the high half of a 64-bit product: an output
        // of 2147483648 with n = 901 gives 450. In 32 bits the product would overflow.
        auto draw = [&mt](std::uint64_t n) { return int((std::uint64_t(mt()) * n) >> 32); };
        const int fluid = draw(2);
        // The offset is added to the whole number of tenths before the one division, so that 353
        // gives 453 / 10. These three draws advance the same generator, so their statements must
        // keep this order.
        const double h = double(draw(901) + 100) / 10;
        const double d = double(draw(51) + 25);

        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(5);
        w.Ask(seed);
        QCOMPARE(w.reports.errors, QStringList());
        QCOMPARE(f.edFluidName.Text(), fluid == 0 ? u"eau"_s : u"essence"_s);
        QCOMPARE(f.rValues[7], h);
        QCOMPARE(f.rValues[3], d);
    }

    void generatorTakesExactlyTwoDraws()
    {
        WindowFixture w;
        w.Choose(5);
        // The fluid takes the first value and the exercise the next two, so the 7 must be left. A
        // third draw by the exercise would use it and bring the remainder to 0.
        ScriptedDraws draws{0, 353, 15, 7};
        w.f().btQuestion.Click();
        QCOMPARE(w.reports.errors, QStringList());
        QCOMPARE(draws.Remaining(), 1);
    }

    void heightShownWithOneDecimalOrNone_data()
    {
        QTest::addColumn<int>("heightDraw");
        QTest::addColumn<QString>("text");
        // The height becomes (353 + 100) / 10 = 45.3, shown with a comma, while 350 gives 45 and
        // must show neither comma nor zero.
        QTest::newRow("45.3") << 353 << u"45,3"_s;
        QTest::newRow("45 whole") << 350 << u"45"_s;
        QTest::newRow("10.1") << 1 << u"10,1"_s;
        QTest::newRow("99.9") << 899 << u"99,9"_s;
    }
    void heightShownWithOneDecimalOrNone()
    {
        QFETCH(int, heightDraw);
        QFETCH(QString, text);
        WindowFixture w;
        w.Choose(5);
        ScriptedDraws draws{0, heightDraw, 0};
        w.f().btQuestion.Click();
        QCOMPARE(w.reports.errors, QStringList());
        QCOMPARE(w.f().edSup1.Text(), text);
    }

    void everyHeightKeepsItsTenths()
    {
        // A tenth that came out as 45.29999... would be shown with three decimals.
        for (int n = 0; n <= 900; ++n) {
            // DrawExercise is handed its fluid, so the script starts at the height and has no
            // fluid draw. A fresh script serves each of the 901 heights.
            ScriptedDraws draws{n, 0};
            const TQuestion q = DrawExercise(5, {SharedDraws(), 9.8, aFluids[0], u','});
            const int tenths = n + 100;
            // The expected text is built from whole numbers alone, so no rounding can creep into
            // it: n = 353 gives 453 tenths, hence "45,3", and n = 0 gives 100, hence "10".
            const QString expected
                = tenths % 10 == 0 ? QString::number(tenths / 10) : u"%1,%2"_s.arg(tenths / 10).arg(tenths % 10);
            QVERIFY2(FormatValue(q.Value(7), u',') == expected, qPrintable(u"height draw %1"_s.arg(n)));
        }
    }

    void fluidChangesOnlyTheMassFlow()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(5);
        TRealArray values[2];
        for (int fluid : {0, 1}) {
            // Both questions share a height of 71.2 mm and a diameter of 58 mm, so a difference
            // between the two sets of values can come from the fluid alone. The fluid's draw also
            // serves as the index in values.
            ScriptedDraws draws{fluid, 612, 33};
            f.btQuestion.Click();
            values[fluid] = f.rValues;
            f.btQuestion.Click();  // grades the empty answers, to be ready for the next question
        }
        QCOMPARE(w.reports.errors, QStringList());
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(values[1][k], values[0][k]);
        // Water's mass flow in kg/s is its volume flow in L/s; petrol weighs 0.7 as much.
        QCOMPARE(values[0][9], values[0][8]);
        QCOMPARE(values[1][9], 0.7 * values[0][9]);
    }

    void speedFollowsPitotRelation_data()
    {
        QTest::addColumn<double>("g");
        QTest::newRow("9.80") << 9.8;
        QTest::newRow("9.81") << 9.81;
        QTest::newRow("10.00") << 10.0;
    }
    void speedFollowsPitotRelation()
    {
        QFETCH(double, g);
        WindowFixture w;
        TfRivulon2& f = w.f();
        ChooseGravity(f, g);
        w.Choose(5);
        // Takes the lowest, a middle and the highest height, 10, 58 and 100 mm, all with a
        // diameter of 20 + 25 = 45 mm.
        for (int heightDraw : {0, 480, 900}) {
            ScriptedDraws draws{0, heightDraw, 20};
            f.btQuestion.Click();
            const double h = f.rValues[7] * 0.001;
            const double v = f.rValues[5];
            // Squaring a rounded square root need not give back the exact product. QCOMPARE on
            // doubles allows a tiny relative difference, which this comparison relies on.
            QCOMPARE(v * v, 2 * g * h);
            // Volume flow = speed times the section of a 45 mm tube, in L/s.
            QCOMPARE(f.rValues[8], v * Pi * 0.045 * 0.045 / 4 * 1000);
            f.btQuestion.Click();
        }
        QCOMPARE(w.reports.errors, QStringList());
    }

    // A faces the current: the liquid is at rest there, so no field asks a speed at A, whose
    // expected value is the flow's √(2·g·h); and the d of the flow is the pipe's diameter.
    void speedAskedWhereTheFlowIs()
    {
        for (std::uint32_t seed = 1; seed <= 100; ++seed) {
            // The series is built without a window, from a slot layout, a gravity, a decimal
            // separator and a seed, which makes a hundred questions cheap to check.
            TQuestionSeries series(CreatedSlotLayout(), 9.81, u',', seed);
            series.Choose(5);
            const TQuestion& q = series.Next();
            for (int k = 1; k <= SlotCount; ++k) {
                const TSlotState& slot = series.Layout()[std::size_t(k)];
                // Picks the asked speed fields by what a student sees: shown, not given, and
                // captioned as a speed. Hidden slot 6 also has such a caption and is left out by
                // its visibility.
                if (slot.editVisible && !q.Given(k) && slot.caption.startsWith(u"Vitesse"_s))
                    QVERIFY2(!slot.caption.contains(u" A"_s) && q.Value(k) == q.Value(5), qPrintable(slot.caption));
            }
            QVERIFY(q.statement.contains(u"conduite de diamètre d"_s));
            QVERIFY(!q.statement.contains(u"tubes de diamètre"_s));
        }
    }

    void drawnHeightsAndDiametersStayInTheirRanges()
    {
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            TQuestionSeries series(CreatedSlotLayout(), 9.8, u',', seed);
            series.Choose(5);
            const TQuestion& q = series.Next();
            const double h = q.Value(7);
            const double d = q.Value(3);
            // Comparing d with its truncation checks that it is a whole number of millimetres. The
            // seed in the message lets a failing question be drawn again.
            QVERIFY2(
                h >= 10 && h <= 100 && d >= 25 && d <= 75 && d == std::trunc(d), qPrintable(u"seed %1"_s.arg(seed)));
        }
    }

    void consecutiveQuestionsReplaceTheLast()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(5);
        {
            // Each script has a block of its own, so the first has ended before the second begins.
            // AnswerRight stands between them because the next click would otherwise grade the
            // first question.
            ScriptedDraws draws{0, 353, 15};
            f.btQuestion.Click();
        }
        w.AnswerRight();
        {
            ScriptedDraws draws{1, 0, 50};
            f.btQuestion.Click();
        }
        QCOMPARE(w.reports.errors, QStringList());
        QCOMPARE(f.edDetails.Lines.List(), QStringList{Statement});
        QCOMPARE(f.edEntry.Text(), u"75"_s);
        QCOMPARE(f.edSup1.Text(), u"10"_s);
        // The asked slots must be empty and editable again, with no trace of the answers that
        // AnswerRight entered.
        for (int k : {5, 8, 9}) {
            QCOMPARE(f.edValues[k]->Text(), QString());
            QVERIFY(!f.edValues[k]->ReadOnly());
        }
        QVERIFY(!f.edExit.Visible());
        QVERIFY(f.edSup3.Visible());
        QCOMPARE(f.iQuestions, 2);
    }
};

// Runs the tests under a QCoreApplication, without Qt's GUI. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPitot)
#include "tst_pitot.moc"
