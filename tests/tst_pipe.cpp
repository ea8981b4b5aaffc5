// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 1, the pipe with a convergent: the draws of a question, its statement, the layout of
// the slots, the given flags and the expected values, played through the window model.
#include "tests/support/fixture.h"

#include <QTest>

#include <cmath>

namespace {

// The kind that gives the two pressures names both.
const QString ExitSpeedStatement
    = u"Un fluide, supposé parfait, est acheminé dans une conduite en position horizontale. La vitesse du fluide est "
      u"augmentée par la présence d’un convergent dont les sections d’entrée et de sortie ont des rayons connus. "
      u"Connaissant les pressions P₁ à l’entrée et P₂ à la sortie du convergent, calculer la vitesse du fluide à "
      u"l’entrée et à la sortie du convergent."_s;

// Both placeholders lie in the second literal, and the arg calls bind to it before the + joins the
// two halves. The first arg fills %1 with the factor, the second fills %2 with the name of the
// exit size. The radii flag must match the size form of the question, since that name is all it
// changes.
QString LengthStatement(int k, bool radii = true)
{
    return u"Un fluide, supposé parfait, est acheminé dans une conduite en position horizontale. "_s
        + u"On veut accélérer le fluide de sorte que sa vitesse soit multipliée par %1. Pour cela, la conduite "
          u"comporte un convergent dont la paroi fait l’angle α avec l’axe. Calculer %2, la vitesse V₂ à la sortie "
          u"et la longueur l du convergent."_s.arg(k)
              .arg(radii ? u"le rayon R₂ de sortie"_s : u"la section S₂ de sortie"_s);
}

// Negative whole numbers pass too, so the -1 of an unused slot counts as whole; the callers
// therefore pair this with a range check.
bool IsWhole(double x)
{
    return x == std::trunc(x);
}

// Slots count from 1, so index 0 is skipped. The result is in rising order, which lets callers
// compare it with a plain list. A variable named slots compiles only where Qt's keyword macros are
// off, which is also why the class below writes Q_SLOTS.
QList<int> GivenSlots(const TfRivulon2& f)
{
    QList<int> slots;
    for (int k = 1; k <= SlotCount; ++k)
        if (f.bGiven[k])
            slots << k;
    return slots;
}

// Red in the value's edit is the only sign read here, so the list means something only after a
// grading click.
QList<int> RedSlots(const TfRivulon2& f)
{
    QList<int> slots;
    for (int k = 1; k <= SlotCount; ++k)
        if (f.edValues[k]->Color() == clRed)
            slots << k;
    return slots;
}

// All three controls of the slot share one visibility, and it is `visible`.
bool SlotShown(TfRivulon2& f, int k, bool visible)
{
    const TfRivulon2::Slot s = f.SlotControls(k);
    // A slot whose controls disagree gives false for either value of visible. Callers must pass
    // the state they expect and not negate the result.
    return s.caption->Visible() == visible && s.edit->Visible() == visible && s.unit->Visible() == visible;
}

// Grades the question with every asked slot left empty, so that the slots graded turn red.
QList<int> GradedSlotsWhenEmpty(WindowFixture& w)
{
    // The same button asks and grades in turn, so this must be the first click after a question.
    // Called twice in a row, it would ask a new question the second time.
    w.f().btQuestion.Click();
    return RedSlots(w.f());
}

}  // namespace

// Each test builds its own window and selects exercise 1 before clicking. Scripted tests fix the
// draws in the order the question takes them: fluid, variant, entry pressure, speed, then the
// variant's own. Variant 0 goes on with factor, size form, entry size and angle; variants 1 and 2
// go on with the two radii. The slots hold P₁, P₂, entry size, exit size, V₁, V₂, α and l,
// numbered 1 to 8.
class TestPipe : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exitSpeed_data()
    {
        QTest::addColumn<int>("fluid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("speedDraw");
        QTest::addColumn<double>("v1");
        QTest::addColumn<double>("v2");
        // With R₁ = 15 and R₂ = 10 the speed ratio is (15/10)² = 2.25. Bernoulli gives 150000 =
        // 500 · V₁² · (2.25² − 1), so V₁ is about 8.593 m/s and V₂ = 2.25 · V₁, about 19.335 m/s.
        QTest::newRow("water, variant 1") << 0 << 1 << 10 << 8.593378488473196 << 19.33510159906469;
        // The speed drawn before the radii is replaced by V2 / r.
        QTest::newRow("water, variant 2, other speed drawn") << 0 << 2 << 30 << 8.593378488473196 << 19.33510159906469;
        // Same pressures and radii at density 700, so both speeds are those of water times
        // √(1000/700), about 1.195.
        QTest::newRow("petrol") << 1 << 1 << 0 << 10.27105182026191 << 23.1098665955893;
    }
    void exitSpeed()
    {
        QFETCH(int, fluid);
        QFETCH(int, variant);
        QFETCH(int, speedDraw);
        QFETCH(double, v1);
        QFETCH(double, v2);
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(1);
        {
            // P1 = 2.50 bar, R1 = 15 mm, R2 = 10 mm.
            ScriptedDraws d{fluid, variant, 50, speedDraw, 5, 5};
            f.btQuestion.Click();
            // Nothing left over proves that this variant takes exactly six draws; one more or one
            // fewer would shift the meaning of every later draw.
            QCOMPARE(d.Remaining(), 0);
        }
        QVERIFY(w.reports.errors.isEmpty());

        QCOMPARE(f.edDetails.Lines.Count(), 1);
        QCOMPARE(f.edDetails.Text(), ExitSpeedStatement);
        QCOMPARE(f.laEntry.Caption(), u"Rayon R₁"_s);
        QCOMPARE(f.laExit.Caption(), u"Rayon R₂"_s);
        QCOMPARE(f.laUEntry.Caption(), u"mm"_s);
        QCOMPARE(f.laUExit.Caption(), u"mm"_s);
        QVERIFY(SlotShown(f, 7, false));
        QVERIFY(SlotShown(f, 8, false));

        // The list is in parentheses because the commas inside the braces would otherwise split
        // the macro's arguments.
        QCOMPARE(GivenSlots(f), (QList<int>{1, 2, 3, 4}));
        // Drawn values are compared exactly, while computed speeds get a tolerance because their
        // last bits depend on the order of the arithmetic.
        QVERIFY(f.rValues[1] == 2.5);
        QVERIFY(f.rValues[2] == 1.0);
        QVERIFY(f.rValues[3] == 15.0);
        QVERIFY(f.rValues[4] == 10.0);
        QVERIFY2(Near(f.rValues[5], v1, 1e-9, 1e-9), qPrintable(QString::number(f.rValues[5], 'g', 17)));
        QVERIFY2(Near(f.rValues[6], v2, 1e-9, 1e-9), qPrintable(QString::number(f.rValues[6], 'g', 17)));
        // Slots the question does not use must hold -1, so that no value of an earlier question
        // stays behind.
        for (int k = 7; k <= SlotCount; ++k)
            QVERIFY(f.rValues[k] == -1.0);

        QCOMPARE(f.edPressure1.Text(), u"2,5"_s);
        QCOMPARE(f.edPressure2.Text(), u"1"_s);
        QCOMPARE(f.edEntry.Text(), u"15"_s);
        QCOMPARE(f.edExit.Text(), u"10"_s);
        QVERIFY(f.edExit.ReadOnly());
        // An asked slot starts empty and editable although its expected value is already stored,
        // whereas a given slot is filled and locked.
        QCOMPARE(f.edSpeed1.Text(), QString());
        QVERIFY(!f.edSpeed1.ReadOnly());

        // Grading comes last because it recolours the slots and uses up the second click. The red
        // slots must be exactly the ones not given.
        QCOMPARE(GradedSlotsWhenEmpty(w), (QList<int>{5, 6}));
        QVERIFY(w.reports.errors.isEmpty());
    }

    void petrolSpeedsScaleWithTheDensity()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(1);
        double speeds[2][2];
        for (int fluid : {0, 1}) {
            ScriptedDraws d{fluid, 1, 50, 0, 5, 5};
            f.btQuestion.Click();
            QCOMPARE(f.edFluidDensity.Text(), fluid == 0 ? u"1000"_s : u"700"_s);
            speeds[fluid][0] = f.rValues[5];
            speeds[fluid][1] = f.rValues[6];
            // This click ends the question. Without it the next pass would grade the water
            // question instead of asking the petrol one.
            f.btQuestion.Click();
        }
        // At equal pressures and radii Bernoulli leaves ρV² unchanged, so each speed goes as 1/√ρ
        // whatever the radii are.
        const double factor = std::sqrt(1000.0 / 700.0);
        QVERIFY(Near(speeds[1][0] / speeds[0][0], factor, 1e-9, 1e-9));
        QVERIFY(Near(speeds[1][1] / speeds[0][1], factor, 1e-9, 1e-9));
        QVERIFY(w.reports.errors.isEmpty());
    }

    void exitSpeedRejectsRadiiCloserThanTwoMillimetres()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(1);
        int rejected = 0;
        // The loops cover every pair the two draws can give: R₁ from 10 to 20 and R₂ from 5 to 10,
        // 66 pairs in all.
        for (int a = 0; a < 11; ++a) {
            for (int b = 0; b < 6; ++b) {
                const int r1 = a + 10, r2 = b + 5;
                const QString pair = u"R1 %1, R2 %2"_s.arg(r1).arg(r2);
                // A refused pair is followed by the pair (20, 5), which is accepted.
                ScriptedDraws d{0, 1, 50, 10, a, b, 10, 0};
                f.btQuestion.Click();
                const bool accepted = r1 - r2 >= 2;
                if (!accepted)
                    ++rejected;
                // An accepted pair leaves the two spare draws untouched. A refused one consumes
                // them as (10, 0), which gives R₁ = 20 and R₂ = 5.
                QVERIFY2(d.Remaining() == (accepted ? 2 : 0), qPrintable(pair));
                QVERIFY2(f.rValues[3] == (accepted ? r1 : 20.0), qPrintable(pair));
                QVERIFY2(f.rValues[4] == (accepted ? r2 : 5.0), qPrintable(pair));
                f.btQuestion.Click();
            }
        }
        // Guards the loop itself: were no pair refused, the checks above would pass without ever
        // testing a redraw.
        QCOMPARE(rejected, 3);
        {
            // Each refused pair is drawn again in full, R1 first: (10, 9), (10, 10), (11, 10).
            ScriptedDraws d{0, 2, 50, 10, 0, 4, 0, 5, 1, 5, 5, 5};
            // The draws 0 4, 0 5 and 1 5 are refused in turn, then 5 5 gives (15, 10). Variant 2
            // is used here, so the rule is tested for both variants that draw two radii.
            f.btQuestion.Click();
            QCOMPARE(d.Remaining(), 0);
        }
        QVERIFY(f.rValues[3] == 15.0);
        QVERIFY(f.rValues[4] == 10.0);
        QVERIFY(w.reports.errors.isEmpty());
    }

    void entryPressure_data()
    {
        QTest::addColumn<int>("draw");
        QTest::addColumn<double>("bar");
        QTest::addColumn<QString>("text");
        QTest::newRow("lowest") << 0 << 2.0 << u"2"_s;
        QTest::newRow("2.50") << 50 << 2.5 << u"2,5"_s;
        QTest::newRow("2.99") << 99 << 2.99 << u"2,99"_s;
        QTest::newRow("highest") << 100 << 3.0 << u"3"_s;
        // 2.01 times 100 is not whole in binary, so the display rule gives it three decimals.
        QTest::newRow("2.01") << 1 << 2.01 << u"2,010"_s;
    }
    void entryPressure()
    {
        QFETCH(int, draw);
        QFETCH(double, bar);
        QFETCH(QString, text);
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(1);
        // Both statements must draw the pressure the same way. Variant 0 uses all eight draws;
        // variant 1 stops after six, with radii 10 and 5, so the leftovers are not checked here.
        for (int variant : {0, 1}) {
            ScriptedDraws d{0, variant, draw, 0, 0, 0, 0, 0};
            f.btQuestion.Click();
            // Exact equality holds if the value is a whole number of hundredths divided by 100:
            // 299 / 100 gives the same double as the literal 2.99. Adding up fractions might miss
            // it by a bit.
            QVERIFY(f.rValues[1] == bar);
            QVERIFY(f.rValues[2] == 1.0);
            QCOMPARE(f.edPressure1.Text(), text);
            QCOMPARE(f.edPressure2.Text(), u"1"_s);
            f.btQuestion.Click();
        }
        QVERIFY(w.reports.errors.isEmpty());
    }

    void convergentLength_data()
    {
        QTest::addColumn<int>("sizeForm");
        QTest::addColumn<int>("sizeDraw");
        QTest::addColumn<QString>("entryCaption");
        QTest::addColumn<QString>("exitCaption");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("entry");
        QTest::addColumn<double>("exit");
        QTest::addColumn<double>("length");
        // The section is divided by k = 4, so the radius is divided by √4: 16 becomes 8. The
        // length is (16 − 8) / tan 10°, about 45.37 mm.
        QTest::newRow("radius form 1") << 1 << 6 << u"Rayon R₁"_s << u"Rayon R₂"_s << u"mm"_s << 16.0 << 8.0
                                       << 45.370254556941674;
        QTest::newRow("radius form 2") << 2 << 6 << u"Rayon R₁"_s << u"Rayon R₂"_s << u"mm"_s << 16.0 << 8.0
                                       << 45.370254556941674;
        // Draw 50 gives S₁ = 300 + 50 · 10 = 800 and S₂ = 800 / 4 = 200. The length needs radii,
        // √(800/π) ≈ 15.958 and √(200/π) ≈ 7.979, so l = 7.979 / tan 10° ≈ 45.25 mm.
        QTest::newRow("section form") << 0 << 50 << u"Section S₁"_s << u"Section S₂"_s << u"mm²"_s << 800.0 << 200.0
                                      << 45.25028203834951;
    }
    void convergentLength()
    {
        QFETCH(int, sizeForm);
        QFETCH(int, sizeDraw);
        QFETCH(QString, entryCaption);
        QFETCH(QString, exitCaption);
        QFETCH(QString, unit);
        QFETCH(double, entry);
        QFETCH(double, exit);
        QFETCH(double, length);
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(1);
        {
            // P1 = 2.30 bar, V1 = 3.0 m/s, k = 4, alpha = 10°.
            ScriptedDraws d{0, 0, 30, 10, 2, sizeForm, sizeDraw, 5};
            f.btQuestion.Click();
            QCOMPARE(d.Remaining(), 0);
        }
        QVERIFY(w.reports.errors.isEmpty());

        QCOMPARE(f.edDetails.Lines.Count(), 1);
        QCOMPARE(f.edDetails.Text(), LengthStatement(4, sizeForm != 0));
        QCOMPARE(f.laEntry.Caption(), entryCaption);
        // The drawn pressures take no part and would contradict Bernoulli with these speeds.
        QVERIFY(SlotShown(f, 1, false));
        QVERIFY(SlotShown(f, 2, false));
        QCOMPARE(f.laExit.Caption(), exitCaption);
        QCOMPARE(f.laUEntry.Caption(), unit);
        QCOMPARE(f.laUExit.Caption(), unit);
        QVERIFY(SlotShown(f, 7, true));
        QVERIFY(SlotShown(f, 8, true));
        QCOMPARE(f.laSup1.Caption(), u"Angle α"_s);
        QCOMPARE(f.laUSup1.Caption(), u"°"_s);
        QCOMPARE(f.laSup2.Caption(), u"Longueur l"_s);
        QCOMPARE(f.laUSup2.Caption(), u"mm"_s);

        // The pressures are flagged as given although their slots are hidden. That keeps them out
        // of the grading, which would otherwise ask for values the student cannot see.
        QCOMPARE(GivenSlots(f), (QList<int>{1, 2, 3, 5, 7}));
        QVERIFY(f.rValues[1] == 2.3);
        QVERIFY(f.rValues[2] == 1.0);
        QVERIFY(f.rValues[3] == entry);
        QVERIFY2(Near(f.rValues[4], exit, 1e-9, 1e-9), qPrintable(QString::number(f.rValues[4], 'g', 17)));
        QVERIFY(f.rValues[5] == 3.0);
        QVERIFY2(Near(f.rValues[6], 12.0, 1e-9, 1e-9), qPrintable(QString::number(f.rValues[6], 'g', 17)));
        QVERIFY(f.rValues[7] == 10.0);
        QVERIFY2(Near(f.rValues[8], length, 1e-9, 1e-9), qPrintable(QString::number(f.rValues[8], 'g', 17)));
        for (int k = 9; k <= SlotCount; ++k)
            QVERIFY(f.rValues[k] == -1.0);

        QCOMPARE(f.edPressure1.Text(), u"2,3"_s);
        QCOMPARE(f.edEntry.Text(), FormatValue(entry));
        QCOMPARE(f.edSpeed1.Text(), u"3"_s);
        QCOMPARE(f.edSup1.Text(), u"10"_s);
        QCOMPARE(f.edExit.Text(), QString());
        QVERIFY(!f.edExit.ReadOnly());

        QCOMPARE(GradedSlotsWhenEmpty(w), (QList<int>{4, 6, 8}));
        QVERIFY(w.reports.errors.isEmpty());
    }

    void statementShowsTheDrawnFactor_data()
    {
        QTest::addColumn<int>("kDraw");
        QTest::addColumn<int>("k");
        QTest::newRow("k = 2") << 0 << 2;
        QTest::newRow("k = 3") << 1 << 3;
        QTest::newRow("k = 4, sentence unchanged") << 2 << 4;
        QTest::newRow("k = 5") << 3 << 5;
    }
    void statementShowsTheDrawnFactor()
    {
        QFETCH(int, kDraw);
        QFETCH(int, k);
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(1);
        {
            ScriptedDraws d{1, 0, 0, 0, kDraw, 1, 0, 0};
            f.btQuestion.Click();
            QCOMPARE(d.Remaining(), 0);
        }
        QCOMPARE(f.edDetails.Lines.Count(), 1);
        QCOMPARE(f.edDetails.Text(), LengthStatement(k));
        QVERIFY(f.edDetails.Text().contains(u"l’angle α"_s));
        // Exact on purpose: V₂ must be the product of the drawn factor and V₁, so the number in
        // the statement and the expected speed cannot drift apart.
        QVERIFY(f.rValues[6] == k * f.rValues[5]);
        QVERIFY(w.reports.errors.isEmpty());
    }

    void sectionFormDividesByTheSpeedRatio()
    {
        // S1 = 300 mm², V1 = 2.1 m/s, k = 3: S1 / (V2 / V1) is exactly 100, where S1 * V1 / V2
        // would fall just below it and be written "100,000".
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(1);
        ScriptedDraws d{0, 0, 0, 1, 1, 0, 0, 0};
        f.btQuestion.Click();
        QCOMPARE(d.Remaining(), 0);
        QVERIFY(f.rValues[3] == 300.0);
        // The tolerance used elsewhere would hide the case tested here: a result one bit below 100
        // passes as near but is displayed with three decimals.
        QVERIFY(f.rValues[4] == 100.0);
        QCOMPARE(FormatValue(f.rValues[4]), u"100"_s);
    }

    void layoutOfEarlierQuestionsDoesNotShowThrough()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(1);
        // What an orifice question leaves on the slots.
        f.laEntry.SetCaption(u"Diamètre D"_s);
        f.laUEntry.SetCaption(u"m"_s);
        f.laSup1.SetCaption(u"Temps t"_s);
        f.laUSup1.SetCaption(u"h:mm"_s);
        {
            // The sixth draw is 0, which selects the section form, so the entry caption and unit
            // must both be rewritten.
            ScriptedDraws d{0, 0, 0, 0, 0, 0, 0, 0};
            f.btQuestion.Click();
        }
        QCOMPARE(f.laEntry.Caption(), u"Section S₁"_s);
        QCOMPARE(f.laUEntry.Caption(), u"mm²"_s);
        QCOMPARE(f.laSup1.Caption(), u"Angle α"_s);
        QCOMPARE(f.laUSup1.Caption(), u"°"_s);
        f.btQuestion.Click();

        // Planted before a question that hides this slot, to show further down that the caption is
        // left alone while hidden and replaced when the slot returns.
        f.laSup1.SetCaption(u"Temps t"_s);
        {
            ScriptedDraws d{0, 1, 0, 0, 5, 5};
            f.btQuestion.Click();
        }
        // The entry caption is read back to choose radii: the section form must not linger.
        QCOMPARE(f.laEntry.Caption(), u"Rayon R₁"_s);
        QCOMPARE(f.laUEntry.Caption(), u"mm"_s);
        QCOMPARE(f.laUExit.Caption(), u"mm"_s);
        QVERIFY(f.rValues[3] == 15.0);
        QVERIFY(SlotShown(f, 7, false));
        QVERIFY(SlotShown(f, 8, false));
        QCOMPARE(f.laSup1.Caption(), u"Temps t"_s);  // hidden slots keep their captions
        f.btQuestion.Click();

        {
            // Back to the length statement, now with radii since the sixth draw is 1. Both hidden
            // slots must reappear and the planted caption must give way to the angle.
            ScriptedDraws d{0, 0, 0, 0, 0, 1, 0, 0};
            f.btQuestion.Click();
        }
        QVERIFY(SlotShown(f, 7, true));
        QVERIFY(SlotShown(f, 8, true));
        QCOMPARE(f.laSup1.Caption(), u"Angle α"_s);
        QVERIFY(w.reports.errors.isEmpty());
    }

    void randomQuestionsKeepToTheirRanges()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(1);
        int exitSpeed = 0, radius = 0, section = 0;
        const int count = 1500;
        // The seeds are fixed, so a failure names a seed that can be replayed alone and the counts
        // at the end do not vary from run to run.
        for (std::uint32_t seed = 1; seed <= std::uint32_t(count); ++seed) {
            const QString s = u"seed %1"_s.arg(seed);
            w.Ask(seed);
            QVERIFY2(w.reports.errors.isEmpty(), qPrintable(s));
            const TRealArray& r = f.rValues;
            QVERIFY2(f.edDetails.Lines.Count() == 1 && f.edDetails.Text().startsWith(u"Un fluide, supposé parfait"_s),
                qPrintable(s));
            QVERIFY2(r[2] == 1.0, qPrintable(s));
            // Recovers the whole draw from the pressure. Rounding is needed because 2.01 · 100
            // falls just below 201; the exact comparison below then checks that the value is that
            // whole number over 100.
            const double pressureDraw = std::round(r[1] * 100) - 200;
            QVERIFY2(pressureDraw >= 0 && pressureDraw <= 100 && r[1] == (pressureDraw + 200) / 100, qPrintable(s));
            QVERIFY2(r[6] > r[5] && r[5] > 0, qPrintable(s));
            QList<int> graded;
            // The draws are not known here, so the variant is told from the window: only the
            // length statement shows the angle slot.
            if (!f.edSup1.Visible()) {
                ++exitSpeed;
                QVERIFY2(f.edDetails.Text() == ExitSpeedStatement, qPrintable(s));
                QVERIFY2(SlotShown(f, 7, false) && SlotShown(f, 8, false), qPrintable(s));
                // What is shown agrees with Bernoulli: P₁ + ½ρV₁² = P₂ + ½ρV₂².
                QVERIFY2(SlotShown(f, 1, true) && SlotShown(f, 2, true), qPrintable(s));
                const double rho = f.edFluidDensity.Text().toDouble();
                // The factor 100000 turns bar into pascal. For 2.50 bar, water and radii 15 and
                // 10, both sides come to 150000.
                QVERIFY2(
                    Near((r[1] - r[2]) * 100000, rho / 2 * (r[6] * r[6] - r[5] * r[5]), 1e-9, 1e-6), qPrintable(s));
                QVERIFY2(f.laEntry.Caption() == u"Rayon R₁"_s && f.laUExit.Caption() == u"mm"_s, qPrintable(s));
                QVERIFY2(IsWhole(r[3]) && IsWhole(r[4]), qPrintable(s));
                QVERIFY2(r[3] >= 10 && r[3] <= 20 && r[4] >= 5 && r[4] <= 10, qPrintable(s));
                // The ranges alone would allow R₁ = 10 with R₂ = 10, a pipe that does not narrow,
                // so the gap is checked separately.
                QVERIFY2(r[3] - r[4] >= 2, qPrintable(s));
                QVERIFY2(r[7] == -1.0 && r[8] == -1.0, qPrintable(s));
                QVERIFY2(GivenSlots(f) == (QList<int>{1, 2, 3, 4}), qPrintable(s));
                graded = {5, 6};
            } else {
                QVERIFY2(SlotShown(f, 7, true) && SlotShown(f, 8, true), qPrintable(s));
                // The factor is computed from the two speeds and not read from the text. The
                // statement is then rebuilt from it, so a mismatch between the text and the values
                // fails.
                const double k = r[6] / r[5];
                const double whole = std::round(k);
                QVERIFY2(Near(k, whole, 1e-9, 1e-9) && whole >= 2 && whole <= 5, qPrintable(s));
                QVERIFY2(f.edDetails.Text() == LengthStatement(int(whole), f.laEntry.Caption() == u"Rayon R₁"_s),
                    qPrintable(s));
                QVERIFY2(SlotShown(f, 1, false) && SlotShown(f, 2, false), qPrintable(s));
                QVERIFY2(r[5] >= 2.0 && r[5] <= 5.0 && ValueDecimals(r[5]) <= 1, qPrintable(s));
                QVERIFY2(IsWhole(r[7]) && r[7] >= 5 && r[7] <= 25, qPrintable(s));
                QVERIFY2(r[8] > 0, qPrintable(s));
                if (f.laEntry.Caption() == u"Section S₁"_s) {
                    ++section;
                    QVERIFY2(f.laExit.Caption() == u"Section S₂"_s && f.laUEntry.Caption() == u"mm²"_s, qPrintable(s));
                    // Sections go in steps of 10 mm², hence the division before the whole-number
                    // test.
                    QVERIFY2(IsWhole(r[3] / 10) && r[3] >= 300 && r[3] <= 1200, qPrintable(s));
                    QVERIFY2(Near(r[4] * k, r[3], 1e-9, 1e-9), qPrintable(s));
                } else {
                    ++radius;
                    QVERIFY2(f.laEntry.Caption() == u"Rayon R₁"_s && f.laUEntry.Caption() == u"mm"_s, qPrintable(s));
                    QVERIFY2(IsWhole(r[3]) && r[3] >= 10 && r[3] <= 20, qPrintable(s));
                    // Flow is conserved through the section, which goes as the square of the
                    // radius, so radii differ by √k where sections differ by k.
                    QVERIFY2(Near(r[4] * std::sqrt(k), r[3], 1e-9, 1e-9), qPrintable(s));
                }
                QVERIFY2(GivenSlots(f) == (QList<int>{1, 2, 3, 5, 7}), qPrintable(s));
                graded = {4, 6, 8};
            }
            // Besides checking the graded slots, this click closes the question, so the next seed
            // starts with the button ready to ask.
            QVERIFY2(GradedSlotsWhenEmpty(w) == graded, qPrintable(s));
        }
        // Two chances in three for the exit speed; within the length, two in three for radii.
        QVERIFY2(exitSpeed > count * 0.6 && exitSpeed < count * 0.73, qPrintable(QString::number(exitSpeed)));
        QVERIFY2(radius > section && section > 0, qPrintable(u"%1 %2"_s.arg(radius).arg(section)));
    }

    void sameSeedGivesTheSameQuestions()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        QStringList runs[2];
        for (QStringList& run : runs) {
            w.Choose(1);
            // Seeding comes after the exercise is chosen, so both runs start their questions from
            // the same point of the sequence. The second run reuses the window, so a value left
            // over from the first would show up as a difference.
            RandSeed(20240611);
            for (int q = 0; q < 20; ++q) {
                f.btQuestion.Click();
                QString record = f.edDetails.Text() + u'|' + f.laEntry.Caption();
                for (int k = 1; k <= SlotCount; ++k)
                    record += u'|' + QString::number(f.rValues[k], 'g', 17);
                run << record;
                // Closes the question ungraded by any answer. Each run thus makes an even number
                // of clicks and the second one also begins by asking.
                f.btQuestion.Click();
            }
        }
        QCOMPARE(runs[0], runs[1]);
        QVERIFY(w.reports.errors.isEmpty());
    }
};

// The guiless main creates no GUI application, so the test needs no display. The moc include has
// to follow because a class with Q_OBJECT is defined in this source file itself.
QTEST_GUILESS_MAIN(TestPipe)
#include "tst_pipe.moc"
