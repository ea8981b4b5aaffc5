// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 6, the horizontal Venturi tube: the statement, the slot layout, the diameter draws
// and the expected values, played through the window model's "Question" button.
#include "tests/support/fixture.h"

#include <QTest>

#include <cmath>

namespace {

// Plays exercise 6 by choosing it in a WindowFixture, feeding the generator scripted draws and
// clicking btQuestion, then reads back rValues, bGiven, the captions and the statement text. The
// scripted draws are consumed in a fixed order: variant, level difference, D, d, with further D
// and d pairs when one is refused. Variant 0 gives the throat diameter and variant 1 states the
// ratio of sections instead. The data-driven tests pin down chosen cases, and the last two tests
// sweep every accepted pair and then 2000 seeds per value of g.
const QString Opening
    = u"Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi\u00A0: conduite "
      u"principale A de diamètre D, étranglement de diamètre d en B. Deux tubes ouverts à l’air libre débouchent l’un "
      u"en A, l’autre en B (surfaces libres 1 et 2 du liquide à Patm). "_s;

// The ratio comes in as text, so the caller decides its decimal mark and whether a decimal is
// written at all.
QString StatementWithRatio(const QString& ratio)
{
    // Opening already ends with a space, so the next sentence follows it directly; statement()
    // compares the whole text, and one space more or less would fail it.
    return Opening + u"Sachant que la section de A vaut "_s + ratio
        + u" fois celle de B, et à partir de la dénivellation h entre les deux tubes, calculer le diamètre d de "
          u"l’étranglement, la vitesse du fluide en A et en B et son débit volumique."_s;
}

// With d given, the ratio would be redundant, so this wording leaves it out and no longer asks for
// d.
QString StatementWithoutRatio()
{
    return Opening
        + u"À partir de la dénivellation h entre les deux tubes, calculer la vitesse du fluide en A et en B et son "
          u"débit volumique."_s;
}

// Takes a diameter in mm and returns m²: π·D²/4 is in mm², and the other 1e6 in the divisor
// converts it. For D = 75 this gives about 0.0044179 m².
double Area(double diameterMm)
{
    return Pi * diameterMm * diameterMm / 4e6;
}

}  // namespace

class TestVenturi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The draws are offsets: h = 10 + hDraw / 10 in mm and each diameter = 25 + its draw in mm, so
    // 353, 50 and 5 mean 45.3, 75 and 30. Speeds are in m/s and the flow in L/s.
    void workedExamples_data()
    {
        QTest::addColumn<double>("g");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("hDraw");
        QTest::addColumn<int>("bigDraw");
        QTest::addColumn<int>("smallDraw");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("bigD");
        QTest::addColumn<double>("smallD");
        QTest::addColumn<double>("vA");
        QTest::addColumn<double>("vB");
        QTest::addColumn<double>("flow");
        // 75/30 is exactly 6.25 and is stated truncated as 6.2; the throat follows the 6.2.
        QTest::newRow("ratio 6.25 stated 6.2")
            << 9.81 << 1 << 353 << 50 << 5 << 45.3 << 75.0 << 30.1207 << 0.154074 << 0.955262 << 0.68068;
        // The draws mean 60 and 40, a ratio of 2.25. The stated 2.2 then moves the throat from 40
        // to 60 / √2.2 = 40.452.
        QTest::newRow("ratio 2.25 stated 2.2")
            << 9.81 << 1 << 353 << 35 << 15 << 45.3 << 60.0 << 40.452 << 0.481097 << 1.05841 << 1.36027;
        // Here d stays at the drawn 30, the ratio is exactly 4, and vB is four times vA.
        QTest::newRow("throat given") << 9.8 << 0 << 400 << 35 << 5 << 50.0 << 60.0 << 30.0 << 0.255604 << 1.02242
                                      << 0.722703;
    }
    void workedExamples()
    {
        QFETCH(double, g);
        QFETCH(int, variant);
        QFETCH(int, hDraw);
        QFETCH(int, bigDraw);
        QFETCH(int, smallDraw);
        QFETCH(double, h);
        QFETCH(double, bigD);
        QFETCH(double, smallD);
        QFETCH(double, vA);
        QFETCH(double, vB);
        QFETCH(double, flow);

        WindowFixture w;
        w.Choose(6);
        // Gravity has to be chosen before the question is asked, because the expected speeds
        // depend on g.
        GravityItem(w.f(), g).Click();
        QCOMPARE(rGravity, g);
        {
            // The block ends the script's life right after the click and the count, so none of the
            // checks below run under it.
            ScriptedDraws draws{variant, hDraw, bigDraw, smallDraw};
            w.f().btQuestion.Click();
            // No fluid is drawn for this exercise, and the generator draws nothing more.
            QCOMPARE(draws.Remaining(), 0);
        }
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));

        // The slots are numbered from 1: two pressures, D, d, the speeds in A and B, h, then the
        // flow.
        const TRealArray& r = w.f().rValues;
        QCOMPARE(r[1], 1.0);
        QCOMPARE(r[2], 1.0);
        QCOMPARE(r[3], bigD);
        QCOMPARE(r[7], h);
        // A given d is a drawn whole number and can be compared directly. A computed one is
        // irrational here, and the table holds only six significant digits of it, hence the
        // tolerance.
        if (variant == 0)
            QCOMPARE(r[4], smallD);
        else
            QVERIFY2(Near(r[4], smallD, 5e-6), qPrintable(QString::number(r[4], 'g', 17)));
        QVERIFY2(Near(r[5], vA, 5e-6), qPrintable(QString::number(r[5], 'g', 17)));
        QVERIFY2(Near(r[6], vB, 5e-6), qPrintable(QString::number(r[6], 'g', 17)));
        QVERIFY2(Near(r[8], flow, 5e-6), qPrintable(QString::number(r[8], 'g', 17)));
        // The slots this exercise does not use must hold -1, not a value left from elsewhere.
        for (int k = 9; k <= SlotCount; ++k)
            QCOMPARE(r[k], -1.0);

        // Only slot 4 depends on the variant. The array counts from 0 and the slots from 1, hence
        // the k - 1 below.
        const std::array<bool, SlotCount> given{
            true, true, true, variant == 0, false, false, true, false, false, false, false};
        for (int k = 1; k <= SlotCount; ++k) {
            QCOMPARE(w.f().bGiven[k], given[std::size_t(k - 1)]);
            TEdit& edit = *w.f().edValues[k];
            QCOMPARE(edit.ReadOnly(), given[std::size_t(k - 1)]);
            // A given slot shows its value and is locked; one the student must find stays empty
            // and editable, so no answer is shown in advance.
            QCOMPARE(edit.Text(), given[std::size_t(k - 1)] ? FormatValue(r[k]) : QString());
        }
        // These three boxes lie outside edValues and must show the same data: the pressure, D and
        // h.
        QCOMPARE(w.f().edPressure1.Text(), u"1"_s);
        QCOMPARE(w.f().edEntry.Text(), FormatValue(bigD));
        QCOMPARE(w.f().edSup1.Text(), FormatValue(h));
    }

    void statement_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("bigDraw");
        QTest::addColumn<int>("smallDraw");
        QTest::addColumn<QString>("statement");
        QTest::newRow("ratio 6.2") << QChar(u',') << 1 << 50 << 5 << StatementWithRatio(u"6,2"_s);
        QTest::newRow("ratio with a point separator") << QChar(u'.') << 1 << 50 << 5 << StatementWithRatio(u"6.2"_s);
        // Draws 35 and 5 give 60 and 30, so the ratio is 4 and must be written without a trailing
        // decimal.
        QTest::newRow("whole ratio 4 as one digit") << QChar(u',') << 1 << 35 << 5 << StatementWithRatio(u"4"_s);
        QTest::newRow("no ratio when the throat is given") << QChar(u',') << 0 << 50 << 5 << StatementWithoutRatio();
    }
    void statement()
    {
        QFETCH(QChar, separator);
        QFETCH(int, variant);
        QFETCH(int, bigDraw);
        QFETCH(int, smallDraw);
        QFETCH(QString, statement);

        // The second argument changes with the first so that the two characters are never the
        // same.
        WindowFixture w(separator, separator == u',' ? u' ' : u',');
        w.Choose(6);
        {
            ScriptedDraws draws{variant, 353, bigDraw, smallDraw};
            w.f().btQuestion.Click();
        }
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
        QCOMPARE(w.f().edDetails.Lines.Count(), 1);
        QCOMPARE(w.f().edDetails.Text(), statement);
    }

    void layout_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("throat given") << 0;
        QTest::newRow("ratio stated") << 1;
    }
    void layout()
    {
        QFETCH(int, variant);
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(6);
        // Texts an earlier question of another exercise may have left.
        for (int k : {3, 4, 7, 8}) {
            // Without these stale texts the test could pass even if the question did not rewrite
            // the captions and units.
            f.SlotControls(k).caption->SetCaption(u"old"_s);
            f.SlotControls(k).unit->SetCaption(u"m"_s);
        }
        {
            ScriptedDraws draws{variant, 353, 50, 5};
            f.btQuestion.Click();
        }
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));

        const QStringList captions{u"Pression P₁"_s, u"Pression P₂"_s, u"Diamètre D"_s, u"Diamètre d"_s,
            u"Vitesse en A"_s, u"Vitesse en B"_s, u"Hauteur h"_s, u"Débit Q"_s};
        const QStringList units{u"bar"_s, u"bar"_s, u"mm"_s, u"mm"_s, u"m/s"_s, u"m/s"_s, u"mm"_s, u"L/s"_s};
        for (int k = 1; k <= SlotCount; ++k) {
            const TfRivulon2::Slot slot = f.SlotControls(k);
            // Slots 1 to 8 are in use; the later ones must be hidden entirely, caption, box and
            // unit. The lists above have eight entries, so they are only read when shown is true.
            const bool shown = k <= 8;
            QCOMPARE(slot.caption->Visible(), shown);
            QCOMPARE(slot.edit->Visible(), shown);
            QCOMPARE(slot.unit->Visible(), shown);
            if (shown) {
                QCOMPARE(slot.caption->Caption(), captions[k - 1]);
                QCOMPARE(slot.unit->Caption(), units[k - 1]);
            }
        }
        QCOMPARE(f.edFluidName.Text(), u"eau"_s);
        QCOMPARE(f.edFluidDensity.Text(), u"1000"_s);
        // After a question the same button offers the answer, which is why a second click is
        // needed before another question can be asked.
        QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
    }

    // A pair is accepted when 1.5 d ≤ D. The rows sit on both sides of that limit: 38 and 25 pass
    // since 37.5 ≤ 38, while 37 and 25 do not.
    void diameterPairs_data()
    {
        QTest::addColumn<int>("bigD");
        QTest::addColumn<int>("smallD");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("75 and 50, 1.5 d equal to D") << 75 << 50 << true;
        QTest::newRow("45 and 30, 1.5 d equal to D") << 45 << 30 << true;
        QTest::newRow("smallest pipe 38") << 38 << 25 << true;
        QTest::newRow("D drawn before d") << 60 << 30 << true;
        QTest::newRow("37 and 25") << 37 << 25 << false;
        QTest::newRow("74 and 50") << 74 << 50 << false;
        QTest::newRow("75 and 51") << 75 << 51 << false;
        QTest::newRow("30 and 60, d drawn second") << 30 << 60 << false;
        QTest::newRow("equal diameters") << 25 << 25 << false;
        QTest::newRow("largest draws") << 75 << 75 << false;
    }
    void diameterPairs()
    {
        QFETCH(int, bigD);
        QFETCH(int, smallD);
        QFETCH(bool, accepted);
        WindowFixture w;
        w.Choose(6);
        // Starts at a value neither outcome can produce, and is copied out because draws no longer
        // exists after the block.
        int remaining = -1;
        {
            // A refused first pair is drawn again as 75 and 25, which is always accepted.
            ScriptedDraws draws{0, 353, bigD - 25, smallD - 25, 50, 0};
            w.f().btQuestion.Click();
            remaining = draws.Remaining();
        }
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
        // An accepted first pair leaves the two spare draws unused; a refused one consumes them,
        // which shows that both diameters are drawn again, not just one.
        QCOMPARE(remaining, accepted ? 2 : 0);
        QCOMPARE(w.f().rValues[3], accepted ? double(bigD) : 75.0);
        QCOMPARE(w.f().rValues[4], accepted ? double(smallD) : 25.0);
    }

    void drawsAgainUntilAPairIsAccepted()
    {
        WindowFixture w;
        w.Choose(6);
        {
            // After variant 0 and h draw 0 come five pairs: 25/25, 25/75, 37/25 and 74/75 are
            // refused, then 45/30 is accepted because 1.5 × 30 = 45. The variant and h are not
            // drawn again.
            ScriptedDraws draws{0, 0, 0, 0, 0, 50, 12, 0, 49, 50, 20, 5};
            w.f().btQuestion.Click();
            QCOMPARE(draws.Remaining(), 0);
        }
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
        QCOMPARE(w.f().rValues[3], 45.0);
        QCOMPARE(w.f().rValues[4], 30.0);
    }

    void levelDifference_data()
    {
        QTest::addColumn<int>("hDraw");
        QTest::addColumn<double>("h");
        QTest::addColumn<QString>("text");
        // The ends of the range, 0 and 900, must give 10 and 100 and be written without a decimal.
        QTest::newRow("lowest") << 0 << 10.0 << u"10"_s;
        QTest::newRow("tenths") << 353 << 45.3 << u"45,3"_s;
        QTest::newRow("highest") << 900 << 100.0 << u"100"_s;
    }
    void levelDifference()
    {
        QFETCH(int, hDraw);
        QFETCH(double, h);
        QFETCH(QString, text);
        WindowFixture w;
        w.Choose(6);
        {
            ScriptedDraws draws{0, hDraw, 50, 5};
            w.f().btQuestion.Click();
        }
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
        QCOMPARE(w.f().rValues[7], h);
        QCOMPARE(w.f().edSup1.Text(), text);
    }

    // Every accepted pair states a ratio with at most one decimal, never below 2.2.
    void everyAcceptedPairStatesATruncatedRatio()
    {
        WindowFixture w;
        w.Choose(6);
        int pairs = 0;
        for (int bigD = 25; bigD <= 75; ++bigD) {
            for (int smallD = 25; smallD <= 75; ++smallD) {
                // The acceptance rule in whole numbers, 2D ≥ 3d, which avoids any rounding at the
                // limit.
                if (2 * bigD < 3 * smallD)
                    continue;
                ++pairs;
                {
                    ScriptedDraws draws{1, 353, bigD - 25, smallD - 25};
                    w.f().btQuestion.Click();
                }
                const QString where = u"D %1, d %2"_s.arg(bigD).arg(smallD);
                const QString text = w.f().edDetails.Text();
                // The 5 skips the length of "vaut " itself, so ratio holds just the number before
                // " fois".
                const qsizetype from = text.indexOf(u"vaut "_s) + 5;
                const QString ratio = text.mid(from, text.indexOf(u" fois"_s) - from);
                double alpha = 0;
                QVERIFY2(TryStrToFloat(ratio, alpha), qPrintable(where + u" "_s + ratio));
                const double exact = double(bigD * bigD) / double(smallD * smallD);
                // Truncation may only lower the ratio, and by less than 0.1: 75 and 50 give 2.25,
                // stated 2.2. The 1e-9 allows for decimals that binary cannot hold exactly.
                QVERIFY2(alpha >= 2.2 && alpha <= exact && exact - alpha < 0.1 + 1e-9, qPrintable(where));
                QVERIFY2(ValueDecimals(alpha) <= 1, qPrintable(where + u" "_s + ratio));
                // The button alternates between asking and answering; without this click the next
                // pair's draws would meet the answer step.
                w.f().btQuestion.Click();
            }
        }
        // Guards the loop itself: d runs from 25 to 50 and D from 1.5 d rounded up to 75, which
        // makes 507 pairs.
        QCOMPARE(pairs, 507);
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
    }

    // Over many seeds: the accepted diameters, and the expected values obey continuity
    // (the same flow through A and B) and Bernoulli's equation for the chosen g.
    void randomQuestionsAreConsistent_data()
    {
        QTest::addColumn<double>("g");
        QTest::newRow("9.80") << 9.8;
        QTest::newRow("9.81") << 9.81;
        QTest::newRow("10.00") << 10.0;
    }
    void randomQuestionsAreConsistent()
    {
        QFETCH(double, g);
        WindowFixture w;
        w.Choose(6);
        GravityItem(w.f(), g).Click();
        // Counts the questions of each variant, so that the final check can show both branches
        // below were really exercised.
        int variants[2] = {0, 0};
        for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
            w.Ask(seed);
            const TfRivulon2& f = w.f();
            const TRealArray& r = f.rValues;
            const QString text = f.edDetails.Text();
            // An unlocked slot 4 means d is to be found, so the statement must give the ratio.
            const bool ratioStated = !f.bGiven[4];
            ++variants[ratioStated ? 1 : 0];
            QVERIFY2(w.reports.errors.isEmpty(), qPrintable(u"seed %1"_s.arg(seed)));
            QVERIFY2(f.edDetails.Lines.Count() == 1 && text.startsWith(Opening)
                    && text.endsWith(u"la vitesse du fluide en A et en B et son débit volumique."_s),
                qPrintable(u"seed %1"_s.arg(seed)));
            // D cannot be below 38, since d is at least 25 and 1.5 × 25 = 37.5. For h, four
            // characters are enough for "45,3" or "100".
            QVERIFY2(r[3] == std::trunc(r[3]) && r[3] >= 38 && r[3] <= 75, qPrintable(u"seed %1"_s.arg(seed)));
            QVERIFY2(r[7] >= 10 && r[7] <= 100 && f.edSup1.Text().size() <= 4, qPrintable(u"seed %1"_s.arg(seed)));
            if (ratioStated) {
                const qsizetype from = text.indexOf(u"vaut "_s) + 5;
                double alpha = 0;
                QVERIFY2(TryStrToFloat(text.mid(from, text.indexOf(u" fois"_s) - from), alpha) && alpha >= 2.2
                        && !text.contains(u"#alpha#"_s),
                    qPrintable(u"seed %1"_s.arg(seed)));
                // The stored d must follow from the stated ratio, not from the drawn diameter: 75
                // and 30.1207 give back 6.2, where a drawn 30 would give 6.25. A student working
                // from the text then finds the expected values.
                const double ratio = (r[3] * r[3]) / (r[4] * r[4]);
                QVERIFY2(std::abs(ratio - alpha) < 1e-9, qPrintable(u"seed %1"_s.arg(seed)));
            } else {
                QVERIFY2(text == StatementWithoutRatio(), qPrintable(u"seed %1"_s.arg(seed)));
                // A given d is whole, and at most 50 because 1.5 d may not exceed the largest D,
                // 75.
                QVERIFY2(r[4] == std::trunc(r[4]) && r[4] >= 25 && r[4] <= 50 && 1.5 * r[4] <= r[3],
                    qPrintable(u"seed %1"_s.arg(seed)));
            }
            // Area is in m² and the speed in m/s, so the factor 1000 turns m³/s into the L/s of
            // slot 8. With D = 75 and 0.154074 m/s this is 0.68068.
            const double flowA = Area(r[3]) * r[5] * 1000;
            const double flowB = Area(r[4]) * r[6] * 1000;
            QVERIFY2(std::abs(flowA - r[8]) < 1e-9 * r[8] && std::abs(flowB - r[8]) < 1e-9 * r[8],
                qPrintable(u"seed %1"_s.arg(seed)));
            // Bernoulli at equal height gives h = (vB² - vA²) / 2g in metres, and the check
            // multiplies by 1000 for slot 7's mm. Speeds 0.955262 and 0.154074 with g = 9.81 give
            // back 45.3.
            const double head = (r[6] * r[6] - r[5] * r[5]) / (2 * g);
            QVERIFY2(std::abs(head * 1000 - r[7]) < 1e-9 * r[7], qPrintable(u"seed %1"_s.arg(seed)));
            w.f().btQuestion.Click();  // grades the empty answers, ready for the next question
        }
        QVERIFY(variants[0] > 0 && variants[1] > 0);
    }
};

// The guiless main creates only a core application, so the window model is tested without a
// display.
QTEST_GUILESS_MAIN(TestVenturi)
#include "tst_venturi.moc"
