// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 7, the vertical Venturi tube: its statement and slot layout, the level and diameter
// loops, the absolute pressures and the speeds, played through the window model.
#include "tests/support/fixture.h"

#include <QTest>

#include <cmath>

namespace {

const QString Statement
    = u"Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi vertical\u00A0: "
      u"conduite principale A de diamètre D, étranglement de diamètre d en B. Deux tubes piézométriques gradués "
      u"débouchent l’un en A, l’autre en B\u00A0; la pression à leurs surfaces libres est égale à Patm. Le fluide "
      u"circule de bas en haut. À partir des cotes ZA et ZB des points A et B et des niveaux ZA′ et ZB′ lus dans les "
      u"tubes, calculer la pression aux points A et B, ainsi que la vitesse d’écoulement en A et en B."_s;

// Asks the next question, grading the pending one (left unanswered) first, as a learner who
// skips a question does.
void NextQuestion(WindowFixture& w)
{
    // A caption other than "Question" means a question is pending. A single click would then grade
    // it and draw nothing, leaving a test's script unread.
    if (w.f().btQuestion.Caption() != u"Question"_s)
        w.f().btQuestion.Click();
    w.f().btQuestion.Click();
}

// The draws that give a level ZB, a level ZA' or ZB' (both in centimetres) and a diameter in mm.
int ZBDraw(int zbCm)
{
    // ZB starts at 0.25 m and goes up by centimetres, so 30 cm is draw 5; the draws used here run
    // from 0 to 25.
    return zbCm - 25;
}
int LevelDraw(int levelCm)
{
    // ZA' and ZB' both start at 2 m: 320 cm is draw 120, and 4 m is draw 200.
    return levelCm - 200;
}
int DiameterDraw(int mm)
{
    // Both D and d start at 25 mm: 60 mm is draw 35.
    return mm - 25;
}

}  // namespace

class TestVenturiVertical : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data()
    {
        QTest::addColumn<double>("g");
        QTest::addColumn<int>("zbCm");
        QTest::addColumn<int>("za2Cm");
        QTest::addColumn<int>("zb2Cm");
        QTest::addColumn<int>("D");
        QTest::addColumn<int>("d");
        QTest::addColumn<double>("pa");
        QTest::addColumn<double>("pb");
        QTest::addColumn<double>("va");
        QTest::addColumn<double>("vb");
        // pA = 1 + 9810 × 3.2 / 100000 = 1.31392 bar and pB = 1 + 9810 × (2.5 - 0.3) / 100000 =
        // 1.21582 bar. With α = (60 / 30)² = 4, vA = √(2 × 9.81 × 0.7 / 15) = 0.95687 m/s and vB =
        // 4 vA.
        QTest::newRow("alpha 4, g 9.81") << 9.81 << 30 << 320 << 250 << 60 << 30 << 1.31392 << 1.21582 << 0.95687
                                         << 3.82748;
        // Both acceptance rules are met at their limit: 4.00 - 3.50 = 0.50 m and 75 = 1.5 × 50. α
        // is 2.25, so vA = √(2 × 9.8 × 0.5 / 4.0625) = 1.55316 m/s.
        QTest::newRow("smallest level difference, D = 1.5 d, g 9.8")
            << 9.8 << 25 << 400 << 350 << 75 << 50 << 1.392 << 1.3185 << 1.55316 << 3.49461;
    }
    void workedExamples()
    {
        QFETCH(double, g);
        QFETCH(int, zbCm);
        QFETCH(int, za2Cm);
        QFETCH(int, zb2Cm);
        QFETCH(int, D);
        QFETCH(int, d);
        QFETCH(double, pa);
        QFETCH(double, pb);
        QFETCH(double, va);
        QFETCH(double, vb);

        WindowFixture w;
        ChooseGravity(w.f(), g);
        w.Choose(7);
        // No fluid is drawn for this exercise: the generator's five draws are the only ones.
        ScriptedDraws draws{ZBDraw(zbCm), LevelDraw(za2Cm), LevelDraw(zb2Cm), DiameterDraw(D), DiameterDraw(d)};
        w.f().btQuestion.Click();
        QCOMPARE(w.reports.errors, QStringList());
        QCOMPARE(draws.Remaining(), 0);

        const TRealArray& v = w.f().rValues;
        QCOMPARE(v[1], pa);
        QCOMPARE(v[2], pb);
        QCOMPARE(v[3], double(D));
        QCOMPARE(v[4], double(d));
        // The worked speeds are written with five decimals.
        QVERIFY2(std::abs(v[5] - va) < 5e-6, qPrintable(QString::number(v[5], 'g', 17)));
        QVERIFY2(std::abs(v[6] - vb) < 5e-6, qPrintable(QString::number(v[6], 'g', 17)));
        // A is the origin of the levels, so ZA is given as zero, while -1 marks slot 11 as unused.
        QCOMPARE(v[7], 0.0);
        QCOMPARE(v[8], zbCm / 100.0);
        QCOMPARE(v[9], za2Cm / 100.0);
        QCOMPARE(v[10], zb2Cm / 100.0);
        QCOMPARE(v[11], -1.0);
        QCOMPARE(w.f().edFluidName.Text(), u"eau"_s);
        QCOMPARE(w.f().edFluidDensity.Text(), u"1000"_s);
    }

    void statementAndSlotLayout()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(7);
        // Texts an earlier question of another exercise may have left on the slots.
        for (int k : {3, 4, 7, 8, 9, 10}) {
            f.SlotControls(k).caption->SetCaption(u"old"_s);
            f.SlotControls(k).unit->SetCaption(u"old"_s);
        }
        const QString slot11Caption = f.laSup5.Caption();
        const QString slot11Unit = f.laUSup5.Caption();

        // Two questions: the second replaces the statement instead of adding to it.
        for (int question = 0; question < 2; ++question) {
            ScriptedDraws draws{ZBDraw(30), LevelDraw(320), LevelDraw(250), DiameterDraw(60), DiameterDraw(30)};
            NextQuestion(w);
        }
        QCOMPARE(w.reports.errors, QStringList());
        QCOMPARE(f.edDetails.Lines.Count(), 1);
        QCOMPARE(f.edDetails.Text(), Statement);

        const struct {
            int k;
            QString caption, unit, text;  // text: empty for an asked slot
        } slots[] = {
            {1, u"Pression en A"_s, u"bar"_s, QString()},
            {2, u"Pression en B"_s, u"bar"_s, QString()},
            {3, u"Diamètre D"_s, u"mm"_s, u"60"_s},
            {4, u"Diamètre d"_s, u"mm"_s, u"30"_s},
            {5, u"Vitesse en A"_s, u"m/s"_s, QString()},
            {6, u"Vitesse en B"_s, u"m/s"_s, QString()},
            {7, u"Niveau ZA"_s, u"m"_s, u"0"_s},
            {8, u"Niveau ZB"_s, u"m"_s, u"0,3"_s},
            {9, u"Niveau ZA′"_s, u"m"_s, u"3,2"_s},
            {10, u"Niveau ZB′"_s, u"m"_s, u"2,5"_s},
        };
        for (const auto& s : slots) {
            const TfRivulon2::Slot slot = f.SlotControls(s.k);
            const QString where = u"slot %1"_s.arg(s.k);
            QVERIFY2(slot.caption->Visible() && slot.edit->Visible() && slot.unit->Visible(), qPrintable(where));
            QCOMPARE(slot.caption->Caption(), s.caption);
            QCOMPARE(slot.unit->Caption(), s.unit);
            const bool given = !s.text.isEmpty();
            QVERIFY2(f.bGiven[s.k] == given, qPrintable(where));
            QVERIFY2(slot.edit->ReadOnly() == given, qPrintable(where));
            QCOMPARE(slot.edit->Text(), s.text);
        }

        QVERIFY(!f.laSup5.Visible() && !f.edSup5.Visible() && !f.laUSup5.Visible());
        QCOMPARE(f.laSup5.Caption(), slot11Caption);
        QCOMPARE(f.laUSup5.Caption(), slot11Unit);
        QVERIFY(!f.bGiven[11]);
        QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
    }

    // Only a level difference of at least 0.5 m is kept, whatever the other draws of the pass.
    void levelDifference_data()
    {
        // The rule is about levels alone, so the three values of g must keep and refuse the same
        // draws.
        QTest::addColumn<double>("g");
        QTest::newRow("g 9.8") << 9.8;
        QTest::newRow("g 9.81") << 9.81;
        QTest::newRow("g 10") << 10.0;
    }
    void levelDifference()
    {
        QFETCH(double, g);
        WindowFixture w;
        ChooseGravity(w.f(), g);
        w.Choose(7);
        TfRivulon2& f = w.f();

        // Below 49, ZB' would need a negative draw, so nothing is asked. From 50 up, each ZA' is
        // tried at the exact limit, since a difference of decimals in metres can come out just
        // under 0.5 in binary.
        for (int za2 = 0; za2 <= 200; ++za2) {
            // Cycles through the 26 draws of ZB, 0.25 to 0.50 m.
            const int zb = za2 % 26;
            const QString where = u"ZA' draw %1"_s.arg(za2);
            if (za2 >= 50) {
                ScriptedDraws draws{zb, za2, za2 - 50, DiameterDraw(60), DiameterDraw(30)};
                NextQuestion(w);
                QVERIFY2(draws.Remaining() == 0, qPrintable(where));
                QCOMPARE(f.rValues[8], (zb + 25) / 100.0);
                QCOMPARE(f.rValues[9], (za2 + 200) / 100.0);
                QCOMPARE(f.rValues[10], (za2 + 150) / 100.0);
            }
            if (za2 >= 49) {
                // 0.49 m is drawn again: the second pass (ZB 0.40, ZA' 4.00, ZB' 2.00) is the one kept.
                ScriptedDraws draws{
                    zb, za2, za2 - 49, ZBDraw(40), LevelDraw(400), LevelDraw(200), DiameterDraw(60), DiameterDraw(30)};
                // A refused pass is redrawn whole, ZB included, which makes eight draws in all. If
                // ZB were kept, its second draw would be read as a level and the values below
                // would differ.
                NextQuestion(w);
                QVERIFY2(draws.Remaining() == 0, qPrintable(where));
                QCOMPARE(f.rValues[8], 0.4);
                QCOMPARE(f.rValues[9], 4.0);
                QCOMPARE(f.rValues[10], 2.0);
            }
        }
        QCOMPARE(w.reports.errors, QStringList());
    }

    void diameterLoop_data()
    {
        QTest::addColumn<int>("D");
        QTest::addColumn<int>("d");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("D = 1.5 d") << 45 << 30 << true;
        QTest::newRow("largest d") << 75 << 50 << true;
        // 1.5 × 25 = 37.5, so 38 is the smallest whole D that the narrowest throat allows.
        QTest::newRow("smallest D") << 38 << 25 << true;
        QTest::newRow("D just below 1.5 d") << 44 << 30 << false;
        QTest::newRow("d above 50") << 75 << 51 << false;
        QTest::newRow("D below 38") << 37 << 25 << false;
        QTest::newRow("throat wider than pipe") << 25 << 75 << false;
    }
    void diameterLoop()
    {
        QFETCH(int, D);
        QFETCH(int, d);
        QFETCH(bool, accepted);
        WindowFixture w;
        w.Choose(7);

        // A rejected pair is followed by D = 60, d = 30, which is kept.
        ScriptedDraws later{DiameterDraw(60), DiameterDraw(30)};
        // The script made last is read first, and once it is empty the draws go on in the one made
        // before it. The order of these two declarations therefore matters: swapped, the spare
        // diameters would be read as levels.
        ScriptedDraws draws{ZBDraw(30), LevelDraw(320), LevelDraw(250), DiameterDraw(D), DiameterDraw(d)};
        w.f().btQuestion.Click();
        QCOMPARE(w.reports.errors, QStringList());
        QCOMPARE(draws.Remaining(), 0);
        QCOMPARE(later.Remaining(), accepted ? 2 : 0);
        QCOMPARE(w.f().rValues[3], accepted ? double(D) : 60.0);
        QCOMPARE(w.f().rValues[4], accepted ? double(d) : 30.0);
    }

    // Over many seeds: the ranges of the data, the absolute pressures, ZA = 0 and the two laws
    // the speeds obey.
    void randomQuestions_data()
    {
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("paMin");
        QTest::addColumn<double>("paMax");
        QTest::addColumn<double>("pbMin");
        QTest::addColumn<double>("pbMax");
        // The bounds follow from the rules on the levels. ZA' lies between 2.5 and 4 m, as it must
        // exceed a ZB' of at least 2 m by 0.5: 1 + 9800 × 2.5 / 100000 = 1.245 bar. ZB' - ZB lies
        // between 2 - 0.5 and 3.5 - 0.25 m, which gives 1.147 and 1.3185 bar.
        QTest::newRow("g 9.8") << 9.8 << 1.245 << 1.392 << 1.147 << 1.3185;
        QTest::newRow("g 10") << 10.0 << 1.25 << 1.4 << 1.15 << 1.325;
    }
    void randomQuestions()
    {
        QFETCH(double, g);
        QFETCH(double, paMin);
        QFETCH(double, paMax);
        QFETCH(double, pbMin);
        QFETCH(double, pbMax);
        WindowFixture w;
        ChooseGravity(w.f(), g);
        w.Choose(7);
        TfRivulon2& f = w.f();
        const TRealArray& v = f.rValues;

        for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
            RandSeed(seed);
            NextQuestion(w);
            const QString where = u"seed %1"_s.arg(seed);

            QVERIFY2(w.reports.errors.isEmpty(), qPrintable(where));
            QVERIFY2(v[1] >= paMin && v[1] <= paMax, qPrintable(where));
            QVERIFY2(v[2] >= pbMin && v[2] <= pbMax, qPrintable(where));
            QVERIFY2(v[7] == 0 && f.edSup1.Text() == u"0"_s, qPrintable(where));

            // Levels on the centimetre grid, as drawn.
            const double zb = v[8], za2 = v[9], zb2 = v[10];
            // The equality is exact, so the level must be the very double that whole centimetres
            // divided by 100 give; one built by adding metres could differ in the last bit.
            QVERIFY2(zb == std::round(zb * 100) / 100 && zb >= 0.25 && zb <= 0.5, qPrintable(where));
            QVERIFY2(za2 == std::round(za2 * 100) / 100 && za2 >= 2 && za2 <= 4, qPrintable(where));
            QVERIFY2(zb2 == std::round(zb2 * 100) / 100 && zb2 >= 2 && zb2 <= 4, qPrintable(where));
            // Whole centimetres are compared, so that rounding can't turn a difference of exactly
            // 0.50 m into a failure.
            QVERIFY2(std::lround(za2 * 100) - std::lround(zb2 * 100) >= 50, qPrintable(where));

            const double D = v[3], d = v[4];
            // These limits also imply D ≥ 38 and d ≤ 50.
            QVERIFY2(D == std::trunc(D) && d == std::trunc(d) && d >= 25 && D <= 75 && 1.5 * d <= D, qPrintable(where));

            // Hydrostatics in the open tubes: absolute pressures, 1 bar at the free surfaces.
            QVERIFY2(Near(v[1], 1 + 1000 * g * za2 / 100000, 1e-12), qPrintable(where));
            // B stands ZB above A, so its column of water is measured from that height.
            QVERIFY2(Near(v[2], 1 + 1000 * g * (zb2 - zb) / 100000, 1e-12), qPrintable(where));

            // Continuity and Bernoulli between A and B.
            const double alpha = (D / d) * (D / d);
            QVERIFY2(Near(v[6], alpha * v[5], 1e-12), qPrintable(where));
            // Putting the two pressures into Bernoulli's equation cancels ZB and leaves g (ZA' -
            // ZB') = (vB² - vA²) / 2; with vB = α vA this gives the square root below.
            QVERIFY2(Near(v[5], std::sqrt(2 * g * (za2 - zb2) / (alpha * alpha - 1)), 1e-12), qPrintable(where));
        }
    }
};

QTEST_GUILESS_MAIN(TestVenturiVertical)
#include "tst_venturi_vertical.moc"
