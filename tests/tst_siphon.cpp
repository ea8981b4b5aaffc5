// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 3, the siphon: worked examples, the slot layout of both variants, the rejection
// loop, the ranges over many seeds and the grading of right answers.
#include "exercises/table.h"
#include "tests/support/fixture.h"
#include "ui/slot_view.h"

#include <QTest>

#include <cmath>
#include <set>

namespace {

constexpr int Siphon = 3;

// The worked examples' data: D = 4 m, d = 20 mm, H = 3.0 m, h = 0.30 m.
constexpr int DrawD4 = 2, DrawD20 = 10, DrawH3 = 2, DrawH030 = 10;

QString Mismatch(double actual, double expected)
{
    return u"got %1, expected %2"_s.arg(actual, 0, 'g', 17).arg(expected, 0, 'g', 17);
}

const QString Opening
    = u"Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le niveau du "
      u"fluide dans le réservoir variant très lentement) et contenant un fluide, supposé parfait. Le réservoir et le "
      u"siphon sont supposés ouverts à l’atmosphère. "_s;
const QString StatementSpeed = Opening
    + u"La sortie 2 est à la profondeur H sous la surface libre 1, le sommet B du siphon à la hauteur h au-dessus "
      u"d’elle. On veut déterminer les vitesses V₁, V₂, la pression P₂ et le débit volumique Q₂ en sortie du siphon. "
      u"Quelle est la pression P₃ au sommet B\u00A0?"_s;
const QString StatementHeight = Opening
    + u"Connaissant le débit volumique Q₂ en sortie, on veut déterminer les pressions P₁, P₂ aux points 1 (surface "
      u"libre) et 2 (sortie) et la profondeur H de la sortie sous la surface libre. Quelle est la hauteur maximale h "
      u"du sommet B du siphon au-dessus de cette surface\u00A0?"_s;

}  // namespace

class TestSiphon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data()
    {
        QTest::addColumn<int>("fluid");
        QTest::addColumn<double>("g");
        QTest::addColumn<int>("variant");
        QTest::addColumn<double>("pressure2");  // bar: P₃ in variant 0, P₂ in variant 1
        QTest::addColumn<double>("speed2");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("height");  // h in variant 0, h max in variant 1
        QTest::addColumn<double>("flow");
        QTest::newRow("water g 9.8 variant 0") << 0 << 9.8 << 0 << 0.6766 << 7.668115805 << 3.0 << 0.3 << 2.409009628;
        QTest::newRow("water g 9.8 variant 1")
            << 0 << 9.8 << 1 << 1.0 << 6.366197724 << 2.067779258 << 8.136302375 << 2.0;
        QTest::newRow("petrol g 9.8 variant 0") << 1 << 9.8 << 0 << 0.77362 << 7.668115805 << 3.0 << 0.3 << 2.409009628;
        QTest::newRow("petrol g 9.8 variant 1")
            << 1 << 9.8 << 1 << 1.0 << 6.366197724 << 2.067779258 << 12.50948022 << 2.0;
        QTest::newRow("water g 10 variant 0") << 0 << 10.0 << 0 << 0.67 << 7.745966692 << 3.0 << 0.3 << 2.433467206;
        QTest::newRow("water g 9.81 variant 1")
            << 0 << 9.81 << 1 << 1.0 << 6.366197724 << 2.06567143 << 8.128008488 << 2.0;
    }
    void workedExamples()
    {
        QFETCH(int, fluid);
        QFETCH(double, g);
        QFETCH(int, variant);
        QFETCH(double, pressure2);
        QFETCH(double, speed2);
        QFETCH(double, depth);
        QFETCH(double, height);
        QFETCH(double, flow);

        WindowFixture w;
        TfRivulon2& f = w.f();
        ChooseGravity(f, g);
        w.Choose(Siphon);
        ScriptedDraws draws{fluid, variant, DrawD4, DrawD20, DrawH3, DrawH030};
        f.btQuestion.Click();
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
        QCOMPARE(draws.Remaining(), 0);

        QCOMPARE(f.rValues[1], 1.0);
        QVERIFY2(Near(f.rValues[2], pressure2, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[2], pressure2)));
        QCOMPARE(f.rValues[3], 4.0);
        QCOMPARE(f.rValues[4], 20.0);
        QCOMPARE(f.rValues[5], 0.0);
        QVERIFY2(Near(f.rValues[6], speed2, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[6], speed2)));
        QVERIFY2(Near(f.rValues[7], depth, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[7], depth)));
        QVERIFY2(Near(f.rValues[8], height, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[8], height)));
        QVERIFY2(Near(f.rValues[9], flow, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[9], flow)));
        QCOMPARE(f.rValues[10], -1.0);
        QCOMPARE(f.rValues[11], -1.0);
    }

    // A pressure that is a decimal half at its third decimal, however its double errs, is graded
    // and revealed rounded away from zero, as a learner rounds it: P₃ = 63250 Pa is held a hair
    // below 0,6325 bar (Qt's rounding of the double alone writes 0,632), 58350 Pa a hair above.
    void halfwayPressureRoundsAwayFromZero_data()
    {
        QTest::addColumn<int>("depthDraw");   // H = (draw + 4) / 2 m
        QTest::addColumn<int>("heightDraw");  // h = (draw + 20) / 100 m
        QTest::addColumn<QString>("doubleAlone");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("63250 Pa, held below the half") << 3 << 5 << u"0,632"_s << u"0,633"_s << u"0,632"_s;
        QTest::newRow("58350 Pa, held above the half") << 4 << 5 << u"0,584"_s << u"0,584"_s << u"0,583"_s;
    }
    void halfwayPressureRoundsAwayFromZero()
    {
        QFETCH(int, depthDraw);
        QFETCH(int, heightDraw);
        QFETCH(QString, doubleAlone);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        for (const QString& typed : {right, wrong}) {
            WindowFixture w;
            TfRivulon2& f = w.f();
            ChooseGravity(f, 9.8);
            w.Choose(Siphon);
            ScriptedDraws draws{0, 0, DrawD4, DrawD20, depthDraw, heightDraw};
            f.btQuestion.Click();
            QCOMPARE(draws.Remaining(), 0);
            QCOMPARE(FloatToStrFixed(f.rValues[2], 3), doubleAlone);
            f.edValues[2]->UserTyped(typed);
            f.btQuestion.Click();
            QCOMPARE(f.edValues[2]->Color() == clRed, typed == wrong);
            f.btShow.Click();
            QCOMPARE(f.edValues[2]->Text(), right);
        }
    }

    void layoutOfEachVariant_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("captions");  // slots 1 to 9
        QTest::addColumn<QList<bool>>("shown");     // slots 1 to 11
        QTest::addColumn<QList<bool>>("given");     // slots 1 to 11
        QTest::addColumn<QStringList>("texts");     // what slots 1 to 9 show before any answer

        const QStringList common{u"Diamètre D"_s, u"Diamètre d"_s, u"Vitesse V₁"_s, u"Vitesse V₂"_s, u"Hauteur H"_s};
        QTest::newRow("variant 0") << 0 << StatementSpeed
                                   << QStringList{u"Pression P₂"_s, u"Pression P₃"_s, common[0], common[1], common[2],
                                          common[3], common[4], u"Hauteur h"_s, u"Débit Q₂"_s}
                                   << QList<bool>{true, true, true, true, true, true, true, true, true, false, false}
                                   << QList<bool>{false, false, true, true, false, false, true, true, false, false,
                                          false}
                                   << QStringList{QString(), QString(), u"4"_s, u"20"_s, QString(), QString(), u"3"_s,
                                          u"0,3"_s, QString()};
        QTest::newRow("variant 1") << 1 << StatementHeight
                                   << QStringList{u"Pression P₁"_s, u"Pression P₂"_s, common[0], common[1], common[2],
                                          common[3], common[4], u"h maximale"_s, u"Débit Q₂"_s}
                                   << QList<bool>{true, true, true, true, false, false, true, true, true, false, false}
                                   << QList<bool>{false, false, true, true, false, false, false, false, true, false,
                                          false}
                                   << QStringList{QString(), QString(), u"4"_s, u"20"_s, QString(), QString(),
                                          QString(), QString(), u"2"_s};
    }
    void layoutOfEachVariant()
    {
        QFETCH(int, variant);
        QFETCH(QString, statement);
        QFETCH(QStringList, captions);
        QFETCH(QList<bool>, shown);
        QFETCH(QList<bool>, given);
        QFETCH(QStringList, texts);

        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(Siphon);
        ScriptedDraws draws{0, variant, DrawD4, DrawD20, DrawH3, DrawH030};
        f.btQuestion.Click();
        QVERIFY(w.reports.errors.isEmpty());

        QCOMPARE(f.edDetails.Lines.Count(), 1);
        QCOMPARE(f.edDetails.Text(), statement);
        QVERIFY(statement.startsWith(IntroText(Siphon)));

        const QStringList units{u"bar"_s, u"bar"_s, u"m"_s, u"mm"_s, u"m/s"_s, u"m/s"_s, u"m"_s, u"m"_s, u"L/s"_s};
        for (int k = 1; k <= SlotCount; ++k) {
            const TfRivulon2::Slot slot = f.SlotControls(k);
            const QByteArray where = "slot " + QByteArray::number(k);
            QVERIFY2(slot.caption->Visible() == shown[k - 1], where);
            QVERIFY2(slot.edit->Visible() == shown[k - 1], where);
            QVERIFY2(slot.unit->Visible() == shown[k - 1], where);
            QVERIFY2(f.bGiven[k] == given[k - 1], where);
            QVERIFY2(slot.edit->ReadOnly() == given[k - 1], where);
            if (k <= 9) {
                QCOMPARE(slot.caption->Caption(), captions[k - 1]);
                QCOMPARE(slot.unit->Caption(), units[k - 1]);
                QCOMPARE(slot.edit->Text(), texts[k - 1]);
            }
        }
    }

    // A pass whose flow is too small is dropped and all four values are drawn again.
    void rejectedPassDrawsAgain_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("firstD");
        QTest::addColumn<int>("firstH");
        QTest::addColumn<int>("firstSmallH");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("flow");
        // d = 10 mm even at the deepest outlet gives 0.78 L/s.
        QTest::newRow("variant 0, d 10 mm, H 5 m") << 0 << 0 << 6 << 30 << 3.0 << 0.3 << 2.409009628;
        // 0.49 L/s rounds to 0 L/s.
        QTest::newRow("variant 1, d 10 mm, H 2 m") << 1 << 1 << 0 << 0 << 2.067779258 << 8.136302375 << 2.0;
    }
    void rejectedPassDrawsAgain()
    {
        QFETCH(int, variant);
        QFETCH(int, firstD);
        QFETCH(int, firstH);
        QFETCH(int, firstSmallH);
        QFETCH(double, depth);
        QFETCH(double, height);
        QFETCH(double, flow);

        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(Siphon);
        ScriptedDraws draws{0, variant, firstD, 0, firstH, firstSmallH, 4, DrawD20, DrawH3, DrawH030};
        f.btQuestion.Click();
        QVERIFY(w.reports.errors.isEmpty());
        QCOMPARE(draws.Remaining(), 0);
        QCOMPARE(f.rValues[3], 6.0);
        QCOMPARE(f.rValues[4], 20.0);
        QVERIFY2(Near(f.rValues[7], depth, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[7], depth)));
        QVERIFY2(Near(f.rValues[8], height, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[8], height)));
        QVERIFY2(Near(f.rValues[9], flow, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[9], flow)));
    }

    // The smallest flow that rounds to 1 L/s is kept, with the depth that this flow implies.
    void smallestWholeFlowIsKept()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(Siphon);
        ScriptedDraws draws{0, 1, 0, 0, 1, 0};  // d = 10 mm, H = 2.5 m: 0.55 L/s
        f.btQuestion.Click();
        QVERIFY(w.reports.errors.isEmpty());
        QCOMPARE(draws.Remaining(), 0);
        QCOMPARE(f.rValues[9], 1.0);
        QCOMPARE(f.edSup3.Text(), u"1"_s);
        QVERIFY2(Near(f.rValues[6], 12.73239545, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[6], 12.73239545)));
        QVERIFY2(Near(f.rValues[7], 8.271117032, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[7], 8.271117032)));
        QVERIFY2(Near(f.rValues[8], 1.932964601, 1e-8, 1e-12), qPrintable(Mismatch(f.rValues[8], 1.932964601)));
    }

    void captionsFollowAChangeOfVariant_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("0 then 1") << 0 << 1;
        QTest::newRow("1 then 0") << 1 << 0;
    }
    void captionsFollowAChangeOfVariant()
    {
        QFETCH(int, first);
        QFETCH(int, second);

        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(Siphon);
        {
            ScriptedDraws draws{1, first, DrawD4, DrawD20, DrawH3, DrawH030};
            f.btQuestion.Click();
        }
        w.AnswerRight();
        {
            ScriptedDraws draws{1, second, DrawD4, DrawD20, DrawH3, DrawH030};
            f.btQuestion.Click();
        }
        QVERIFY(w.reports.errors.isEmpty());

        const bool speed = second == 0;
        QCOMPARE(f.laPressure1.Caption(), speed ? u"Pression P₂"_s : u"Pression P₁"_s);
        QCOMPARE(f.laPressure2.Caption(), speed ? u"Pression P₃"_s : u"Pression P₂"_s);
        QCOMPARE(f.laSup2.Caption(), speed ? u"Hauteur h"_s : u"h maximale"_s);
        QCOMPARE(f.edDetails.Text(), speed ? StatementSpeed : StatementHeight);
        for (int k : {5, 6}) {
            const TfRivulon2::Slot slot = f.SlotControls(k);
            QCOMPARE(slot.caption->Visible(), speed);
            QCOMPARE(slot.edit->Visible(), speed);
            QCOMPARE(slot.unit->Visible(), speed);
        }
        QCOMPARE(f.edSup1.ReadOnly(), speed);
        QCOMPARE(f.edSup3.ReadOnly(), !speed);
    }

    void randomQuestionsStayInRange()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        std::set<std::pair<int, QString>> seen;  // variant and fluid
        for (double g : {9.8, 9.81, 10.0}) {
            ChooseGravity(f, g);
            for (std::uint32_t seed = 1; seed <= 400; ++seed) {
                const QString where = u"seed %1, g %2"_s.arg(seed).arg(g);
                w.Choose(Siphon);
                w.Ask(seed);
                QVERIFY2(w.reports.errors.isEmpty(), qPrintable(where));
                const int variant = f.laSup2.Caption() == u"Hauteur h" ? 0 : 1;
                seen.insert({variant, f.edFluidName.Text()});

                const double D = f.rValues[3], d = f.rValues[4], H = f.rValues[7], flow = f.rValues[9];
                QVERIFY2(D >= 2 && D <= 6 && D == std::trunc(D), qPrintable(where));
                QVERIFY2(d >= 10 && d <= 20 && d == std::trunc(d), qPrintable(where));
                QVERIFY2(f.rValues[1] == 1.0 && f.rValues[5] == 0.0, qPrintable(where));
                if (variant == 0) {
                    QVERIFY2(f.rValues[2] >= 0.45 && f.rValues[2] <= 0.85, qPrintable(where));
                    QVERIFY2(d >= 12, qPrintable(where));
                    QVERIFY2(flow >= 1, qPrintable(where));
                    QVERIFY2(H >= 2 && H <= 5 && 2 * H == std::trunc(2 * H), qPrintable(where));
                    QVERIFY2(f.rValues[8] >= 0.2 && f.rValues[8] <= 0.5, qPrintable(where));
                } else {
                    QVERIFY2(flow == 1.0 || flow == 2.0 || flow == 3.0, qPrintable(where));
                    QVERIFY2(f.rValues[2] == 1.0, qPrintable(where));
                    QVERIFY2(f.rValues[8] > 0.5, qPrintable(where));
                    QVERIFY2(
                        f.edSup3.Text() == FormatValue(flow) && !f.edSup3.Text().contains(u','), qPrintable(where));
                }
            }
        }
        QCOMPARE(seen.size(), std::size_t(4));
    }
};

QTEST_GUILESS_MAIN(TestSiphon)
#include "tst_siphon.moc"
