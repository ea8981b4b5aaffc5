// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 2, draining a tank through an orifice: the worked examples with scripted draws, the
// statement and slot layout of the three kinds of question, the rejection of unusable data, the
// physics of many random questions, and the emptying time answered and revealed as h:mm.
#include "exercises/display.h"
#include "tests/support/fixture.h"
#include "ui/slot_view.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Number of the exercise under test. Each test selects it with Choose before asking a question,
// and ExpectedText needs it together with the slot number to format an answer.
constexpr int Orifice = 2;

// The statement fragments are compared character for character, typographic apostrophes and
// subscripts included. Those that come before another fragment end with a space, because the tests
// simply concatenate them.
const QString Opening = u"Un réservoir cylindrique de diamètre D, ouvert à l’air libre, contient un fluide, "
                        u"supposé parfait, qui s’écoule par un petit orifice de diamètre d, situé à sa base. "_s;
const QString SlowLevel = u"Comme D est beaucoup plus grand que d, on peut considérer que le niveau dans le "
                          u"réservoir ne varie que très lentement. "_s;
const QString SurfaceSpeedKept = u"La vitesse V₁ de descente de la surface libre n’est pas négligée. "_s;
const QString FlowGiven = u"Connaissant le débit volumique Q₂ en sortie, on veut déterminer les pressions P₁, P₂ et "
                          u"les vitesses V₁, V₂ aux points 1 (surface libre) et 2 (jet), ainsi que la hauteur H de la "
                          u"surface libre au-dessus de l’orifice."_s;
const QString SpeedFlowTimeAsked = u"On veut déterminer les pressions P₁, P₂ et les vitesses V₁, V₂ aux points 1 "
                                   u"(surface libre) et 2 (jet), le débit volumique Q₂ en sortie de l’orifice, ainsi "
                                   u"que le temps de vidage du réservoir, en supposant ce débit constant."_s;

// Recovers the variant from the displayed statement, so random questions can be classified without
// knowing their draws. The order of the checks matters: the flow-given statement also contains
// SlowLevel and would pass for variant 0 if that were looked for first. A text with neither phrase
// counts as variant 2.
int VariantOf(const TfRivulon2& f)
{
    const QString text = f.edDetails.Text();
    if (text.contains(FlowGiven))
        return 1;
    return text.contains(SlowLevel) ? 0 : 2;
}

// Asks one question with scripted draws (the fluid first) and checks that it took exactly
// those: none left over, and none taken from the shared generator.
void AskScripted(WindowFixture& w, std::initializer_list<int> draws)
{
    constexpr std::uint32_t seed = 12345;
    RandSeed(seed);
    // The first number the seed yields is noted, then the seed is set again. If the question took
    // even one number from the shared generator, the draw at the end would give the second number
    // instead and the comparison would fail.
    const int nextUnscripted = Draw(1000000);
    RandSeed(seed);
    {
        // Scripted draws are in force only inside this block, so the comparison after it reads the
        // shared generator again.
        ScriptedDraws scripted(draws);
        w.f().btQuestion.Click();
        QCOMPARE(scripted.Remaining(), 0);
    }
    QCOMPARE(Draw(1000000), nextUnscripted);
    QCOMPARE(w.reports.errors, QStringList());
}

// Types the expected value of every visible open slot, as a learner who got everything right.
void TypeExpectedAnswers(TfRivulon2& f)
{
    for (int k = 1; k <= SlotCount; ++k) {
        TEdit& edit = *f.edValues[k];
        // Read-only slots hold the given data and hidden ones are not part of the question, so
        // neither is typed into.
        if (edit.Visible() && !edit.ReadOnly())
            edit.UserTyped(ExpectedText(Orifice, k, f.rValues[k]));
    }
}

}  // namespace

// Most tests follow one path: build a WindowFixture, choose the exercise, ask with scripted draws,
// then read rValues and the slots. The script order is fluid, variant, then D, d and H. A question
// must be answered, or dropped by choosing the exercise again, before the next one is asked,
// because btQuestion also grades the pending question.
class TestOrifice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data()
    {
        QTest::addColumn<double>("g");
        QTest::addColumn<int>("fluid");
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("drawD");
        QTest::addColumn<int>("drawd");
        QTest::addColumn<int>("drawH");
        QTest::addColumn<double>("V1");
        QTest::addColumn<double>("V2");
        QTest::addColumn<double>("flow");
        QTest::addColumn<double>("H");
        // Times are coded as hours plus minutes over 100, so 1.15 is 1 h 15 min. First row: V2 =
        // sqrt(2 × 9.8 × 4) = 8.854 m/s, the 20 mm orifice passes 2.78 L/s, and the 12.57 m³ in
        // the tank take 4518 s, or 75.29 min.
        QTest::addColumn<double>("time");
        // D = draw + 2 m, d = draw + 10 mm, H = (draw + 2) / 2 m.
        QTest::newRow("steady, H 4 m") << 9.8 << 0 << 0 << 0 << 10 << 6 << 0.0 << 8.85437745 << 2.78168471 << 4.0
                                       << 1.15;
        QTest::newRow("steady, fluid plays no part")
            << 9.8 << 1 << 0 << 0 << 10 << 6 << 0.0 << 8.85437745 << 2.78168471 << 4.0 << 1.15;
        // The drawn H of 4 m only serves to find a flow: 2.78 L/s is rounded to 3, and V2 = 9.549
        // m/s and H = 4.6525 m are then worked back from it. That is why the expected H differs
        // from the drawn one.
        QTest::newRow("flow given, H 4 m drawn")
            << 9.8 << 0 << 1 << 0 << 10 << 6 << 0.0 << 9.54929659 << 3.0 << 4.65250333 << 1.21;
        QTest::newRow("flow given, g 10")
            << 10.0 << 0 << 1 << 0 << 10 << 6 << 0.0 << 9.54929659 << 3.0 << 4.55945326 << 1.20;
        // With d/D = 0.01, V1 is 0.0001 times V2, and V2 exceeds the steady value only by a factor
        // of about 1 + 5e-9, hence the digits kept here.
        QTest::newRow("Bernoulli, H 4 m")
            << 9.8 << 0 << 2 << 0 << 10 << 6 << 0.000885437749 << 8.85437749 << 2.78168473 << 4.0 << 1.15;
        QTest::newRow("Bernoulli, g 10") << 10.0 << 0 << 2 << 0 << 10 << 6 << 0.000894427195 << 8.94427195 << 2.80992591
                                         << 4.0 << 1.15;
        QTest::newRow("steady, g 9.81") << 9.81 << 0 << 0 << 0 << 10 << 6 << 0.0 << 8.85889384 << 2.78310358 << 4.0
                                        << 1.15;
        // 59.52 min and 1 h 59.79 min: the minutes carry into the hour.
        QTest::newRow("steady, H 2.5 m, 0 h 60 min is 1 h")
            << 9.8 << 0 << 0 << 0 << 10 << 3 << 0.0 << 7.0 << 2.19911486 << 2.5 << 1.0;
        QTest::newRow("steady, D 3 m, 1 h 60 min is 2 h")
            << 9.8 << 0 << 0 << 1 << 10 << 2 << 0.0 << 6.26099034 << 1.96694812 << 2.0 << 2.0;
    }
    void workedExamples()
    {
        QFETCH(double, g);
        QFETCH(int, fluid);
        QFETCH(int, variant);
        QFETCH(int, drawD);
        QFETCH(int, drawd);
        QFETCH(int, drawH);
        QFETCH(double, V1);
        QFETCH(double, V2);
        QFETCH(double, flow);
        QFETCH(double, H);
        QFETCH(double, time);
        WindowFixture w;
        w.Choose(Orifice);
        ChooseGravity(w.f(), g);
        AskScripted(w, {fluid, variant, drawD, drawd, drawH});
        // A failed QCOMPARE in AskScripted returns from that helper only, so the test has to stop
        // itself before reading values from a question that went wrong.
        if (QTest::currentTestFailed())
            return;
        const TRealArray& rValues = w.f().rValues;

        QCOMPARE(VariantOf(w.f()), variant);
        QCOMPARE(rValues[1], 1.0);
        QCOMPARE(rValues[2], 1.0);
        QCOMPARE(rValues[3], drawD + 2.0);
        QCOMPARE(rValues[4], drawd + 10.0);
        // Zero is set by the steady-level model and not computed, so it is compared without the
        // tolerance used for a real surface speed.
        if (V1 == 0.0)
            QCOMPARE(rValues[5], 0.0);
        else
            QVERIFY2(Near(rValues[5], V1, 1e-8), qPrintable(QString::number(rValues[5], 'g', 17)));
        QVERIFY2(Near(rValues[6], V2, 1e-8), qPrintable(QString::number(rValues[6], 'g', 17)));
        // The given flow is a whole number of litres per second, whereas in the other variants it
        // is computed and carries rounding.
        if (variant == 1)
            QCOMPARE(rValues[8], flow);
        else
            QVERIFY2(Near(rValues[8], flow, 1e-8), qPrintable(QString::number(rValues[8], 'g', 17)));
        QVERIFY2(Near(rValues[7], H, 1e-8), qPrintable(QString::number(rValues[7], 'g', 17)));
        QCOMPARE(rValues[9], time);
        // Slots 10 and 11 take no part in this exercise and must hold -1.
        QCOMPARE(rValues[10], -1.0);
        QCOMPARE(rValues[11], -1.0);
    }

    // The surface speed, kept by Bernoulli, makes the exit a little faster than Torricelli's.
    void keepingTheSurfaceSpeedRaisesTheExitSpeed()
    {
        WindowFixture w;
        w.Choose(Orifice);
        AskScripted(w, {0, 0, 0, 10, 6});
        const double torricelli = w.f().rValues[6];
        // Answering closes the first question, so that the next click on btQuestion asks a new one
        // instead of grading.
        w.AnswerRight();
        AskScripted(w, {0, 2, 0, 10, 6});
        const double bernoulli = w.f().rValues[6];
        QVERIFY(bernoulli > torricelli);
        // For D 2 m and d 20 mm the two speeds differ by about 4.4e-8 m/s, so the tolerance admits
        // the gain while the strict comparison before it proves that there is one.
        QVERIFY(Near(bernoulli, torricelli, 1e-7));
    }

    void statementOfEachVariant_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("statement");
        QTest::newRow("steady level") << 0 << Opening + SlowLevel + SpeedFlowTimeAsked;
        QTest::newRow("flow given") << 1 << Opening + SlowLevel + FlowGiven;
        QTest::newRow("surface speed kept") << 2 << Opening + SurfaceSpeedKept + SpeedFlowTimeAsked;
    }
    void statementOfEachVariant()
    {
        QFETCH(int, variant);
        QFETCH(QString, statement);
        WindowFixture w;
        w.Choose(Orifice);
        AskScripted(w, {0, variant, 0, 10, 6});
        // The whole statement must be a single line, which the later comparison of the full text
        // would not pin down as clearly.
        QCOMPARE(w.f().edDetails.Lines.Count(), 1);
        QCOMPARE(w.f().edDetails.Text(), statement);
    }

    void slotLayoutOfEachVariant_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QList<int>>("given");
        QTest::newRow("steady level") << 0 << QList<int>{3, 4, 7};
        QTest::newRow("flow given") << 1 << QList<int>{3, 4, 8};
        QTest::newRow("surface speed kept") << 2 << QList<int>{3, 4, 7};
    }
    void slotLayoutOfEachVariant()
    {
        QFETCH(int, variant);
        QFETCH(QList<int>, given);
        WindowFixture w;
        w.Choose(Orifice);
        TfRivulon2& f = w.f();
        // Whatever an earlier question left on slot 9: the flow-given question must not touch it.
        f.laSup3.SetCaption(u"Longueur x"_s);
        f.laUSup3.SetCaption(u"cm"_s);
        AskScripted(w, {0, variant, 0, 10, 6});

        // Expected captions and units by slot number. For the flow-given variant, slot 9 is
        // expected to show the planted text, which proves that it was left alone.
        const struct {
            int k;
            QString caption, unit;
        } labels[] = {
            {1, u"Pression P₁"_s, u"bar"_s},
            {2, u"Pression P₂"_s, u"bar"_s},
            {3, u"Diamètre D"_s, u"m"_s},
            {4, u"Diamètre d"_s, u"mm"_s},
            {5, u"Vitesse V₁"_s, u"m/s"_s},
            {6, u"Vitesse V₂"_s, u"m/s"_s},
            {7, u"Hauteur H"_s, u"m"_s},
            {8, u"Débit Q₂"_s, u"L/s"_s},
            {9, variant == 1 ? u"Longueur x"_s : u"Temps t"_s, variant == 1 ? u"cm"_s : u"hh:mm"_s},
        };
        for (const auto& label : labels) {
            const TfRivulon2::Slot slot = f.SlotControls(label.k);
            QCOMPARE(slot.caption->Caption(), label.caption);
            QCOMPARE(slot.unit->Caption(), label.unit);
        }
        for (int k = 1; k <= SlotCount; ++k) {
            const TfRivulon2::Slot slot = f.SlotControls(k);
            // Slot 9 is hidden when the flow is given, and the slots above it are hidden in all
            // three variants.
            const bool shown = k <= 8 || (k == 9 && variant != 1);
            QCOMPARE(slot.caption->Visible(), shown);
            QCOMPARE(slot.edit->Visible(), shown);
            QCOMPARE(slot.unit->Visible(), shown);
            // A given slot is flagged, locked and filled in; an asked one is unflagged, editable
            // and empty. The three must agree, or the learner would see an answer or be unable to
            // type one.
            const bool isGiven = given.contains(k);
            QCOMPARE(f.bGiven[k], isGiven);
            QCOMPARE(slot.edit->ReadOnly(), isGiven);
            QCOMPARE(slot.edit->Text().isEmpty(), !isGiven);
        }
        // These controls are slots 3 and 4, D in metres and d in millimetres. Whole values are
        // shown without decimals.
        QCOMPARE(f.edEntry.Text(), u"2"_s);
        QCOMPARE(f.edExit.Text(), u"20"_s);
        if (variant == 1)
            QCOMPARE(f.edSup2.Text(), u"3"_s);
        else
            QCOMPARE(f.edSup1.Text(), u"4"_s);
    }

    // Slot 9 comes back with its own captions after a question that hid it.
    void timeSlotReturnsAfterFlowGivenQuestion()
    {
        WindowFixture w;
        w.Choose(Orifice);
        TfRivulon2& f = w.f();
        // The variant that hides slot 9 is asked between the two that show it. Its captions must
        // survive the hidden question and its visibility must come back.
        for (int variant : {0, 1, 2}) {
            AskScripted(w, {0, variant, 0, 10, 6});
            QCOMPARE(f.edSup3.Visible(), variant != 1);
            QCOMPARE(f.laSup3.Caption(), u"Temps t"_s);
            QCOMPARE(f.laUSup3.Caption(), u"hh:mm"_s);
            w.AnswerRight();
        }
        QCOMPARE(f.iCorrect, 3);
    }

    // Each pass of the rejection loop draws D, d and H again; the accepted pass gives the data.
    void rejectedDataIsDrawnAgain_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("drawD");
        QTest::addColumn<int>("drawd");
        QTest::addColumn<int>("drawH");
        // A first pass of each row is rejected, then a second one over 5 h (D 6 m, d 12 mm,
        // H 4 m); the third (D 3 m, d 17 mm, H 3 m) is accepted.
        // Below 1 L/s: D 6 m, d 10 mm, H 1 m.
        QTest::newRow("steady level") << 0 << 4 << 0 << 0;
        QTest::newRow("surface speed kept") << 2 << 4 << 0 << 0;
        // 0.7 L/s is rounded up to 1 L/s, but empties the tank in over 7 h (D 2 m, d 10 mm, H 4 m).
        QTest::newRow("flow given") << 1 << 0 << 0 << 6;
    }
    void rejectedDataIsDrawnAgain()
    {
        QFETCH(int, variant);
        QFETCH(int, drawD);
        QFETCH(int, drawd);
        QFETCH(int, drawH);
        WindowFixture w;
        w.Choose(Orifice);
        // Fluid and variant are drawn once, before the loop, then three passes take three draws
        // each: eleven in all. AskScripted requires the script to be used up exactly, so accepting
        // a pass too early or rejecting the last one fails there.
        AskScripted(w, {1, variant, drawD, drawd, drawH, 4, 2, 6, 1, 7, 4});
        const TRealArray& rValues = w.f().rValues;
        QCOMPARE(rValues[3], 3.0);
        QCOMPARE(rValues[4], 17.0);
        // With the flow given, H is worked back from the rounded flow: 1.74 L/s becomes 2, which
        // puts H near 4 m instead of the 3 m drawn.
        if (variant != 1)
            QCOMPARE(rValues[7], 3.0);
        QVERIFY(rValues[8] >= 1.0);
    }

    // Random questions for every g: the data stay in their ranges and obey the physics.
    void randomQuestions_data()
    {
        QTest::addColumn<double>("g");
        QTest::newRow("g 9.80") << 9.8;
        QTest::newRow("g 9.81") << 9.81;
        QTest::newRow("g 10.00") << 10.0;
    }
    void randomQuestions()
    {
        QFETCH(double, g);
        WindowFixture w;
        w.Choose(Orifice);
        // Gravity is chosen once, before the loop. The checks below use the same g for every seed,
        // so they rely on the choice outlasting each later call to Choose.
        ChooseGravity(w.f(), g);
        TfRivulon2& f = w.f();
        int seen[3] = {0, 0, 0};
        bool flowGivenWith11mm = false;
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            w.Choose(Orifice);  // drops the previous question unanswered
            w.Ask(seed);
            const QString why = u"seed %1"_s.arg(seed);
            QVERIFY2(w.reports.errors.isEmpty(), qPrintable(why));
            const int v = VariantOf(f);
            ++seen[v];
            const TRealArray& x = f.rValues;
            // Flow goes from L/s to m³/s, and below, r goes from a diameter in millimetres to a
            // radius in metres, so that the formulas work in SI units.
            const double D = x[3], d = x[4], V1 = x[5], V2 = x[6], H = x[7], Q = x[8] / 1000;
            const double R = D / 2, r = d / 2000;

            for (int k : {1, 2, 5, 6}) {
                QVERIFY2(!f.bGiven[k] && f.edValues[k]->Visible() && !f.edValues[k]->ReadOnly(), qPrintable(why));
            }
            QVERIFY2(x[1] == 1.0 && x[2] == 1.0, qPrintable(why));
            QVERIFY2(x[10] == -1.0 && x[11] == -1.0 && !f.bGiven[10] && !f.bGiven[11], qPrintable(why));
            QVERIFY2(D == std::trunc(D) && D >= 2 && D <= 6, qPrintable(why));
            QVERIFY2(d == std::trunc(d) && d <= 20, qPrintable(why));
            QVERIFY2(f.edSup3.Visible() == (v != 1), qPrintable(why));
            QVERIFY2(Near(Q, Pi * r * r * V2, 1e-12), qPrintable(why));
            if (v == 1) {
                // The largest draw, 20 mm under 4 m, gives about 2.8 L/s, so rounding cannot
                // exceed 3.
                QVERIFY2(x[8] == 1.0 || x[8] == 2.0 || x[8] == 3.0, qPrintable(why));
                // A 10 mm orifice rounded up to 1 L/s needs over 8 m of fluid and takes more than
                // 5 h even with D 2 m. At 11 mm, H is about 5.65 m and the time about 4.9 h, which
                // is accepted.
                QVERIFY2(d >= 11, qPrintable(why));
                flowGivenWith11mm = flowGivenWith11mm || d == 11;
                QVERIFY2(f.bGiven[8] && !f.bGiven[7], qPrintable(why));
            } else {
                // Here the flow is not rounded: 11 mm under 4 m gives only about 0.85 L/s and is
                // rejected, while 12 mm just passes 1 L/s.
                QVERIFY2(d >= 12, qPrintable(why));
                QVERIFY2(x[8] >= 1.0, qPrintable(why));
                QVERIFY2(H * 2 == std::trunc(H * 2) && H >= 1 && H <= 4, qPrintable(why));
                QVERIFY2(f.bGiven[7] && !f.bGiven[8], qPrintable(why));
            }
            if (v == 2) {
                const double q = r / R;
                // Bernoulli between surface and jet: both pressures are 1 bar and cancel, leaving
                // the speeds and H. Continuity then ties V1 to V2 through the ratio of the areas.
                QVERIFY2(Near(V2 * V2 - V1 * V1, 2 * g * H, 1e-12), qPrintable(why));
                QVERIFY2(Near(V1, q * q * V2, 1e-12), qPrintable(why));
            } else {
                QVERIFY2(V1 == 0.0, qPrintable(why));
                QVERIFY2(Near(V2 * V2, 2 * g * H, 1e-12), qPrintable(why));
            }

            // The time code: at most 5 h, whole minutes below 60, within half a minute of T.
            const double T = Pi * R * R * H / Q;
            QVERIFY2(T <= 18000 * (1 + 1e-12), qPrintable(why));
            const double hours = std::trunc(x[9]);
            // Rounding is needed because a code such as 1.15 has no exact binary form, and its
            // fraction times 100 may fall just under 15.
            const double minutes = std::round((x[9] - hours) * 100);
            QVERIFY2(Near(x[9], hours + minutes / 100, 1e-12), qPrintable(why));
            QVERIFY2(minutes >= 0 && minutes < 60, qPrintable(why));
            QVERIFY2(std::abs(hours * 3600 + minutes * 60 - T) <= 30 + 1e-6, qPrintable(why));
            QVERIFY2(x[9] <= 5.0, qPrintable(why));
        }
        // Guards against an empty success: each variant, and the 11 mm case found only with a
        // given flow, must have come up among the 400 seeds.
        QVERIFY(seen[0] > 0 && seen[1] > 0 && seen[2] > 0);
        QVERIFY(flowGivenWith11mm);
    }

    // The emptying time typed as h:mm, graded, and revealed when wrong.
    void timeAnswer_data()
    {
        QTest::addColumn<int>("drawD");
        QTest::addColumn<int>("drawH");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("revealed");
        // D 2 m, H 4 m: 1 h 15.29 min.
        QTest::newRow("1:15") << 0 << 6 << u"1:15"_s << true << QString();
        QTest::newRow("01:15") << 0 << 6 << u"01:15"_s << true << QString();
        QTest::newRow("a minute late") << 0 << 6 << u"1:16"_s << false << u"1:15"_s;
        // The total in minutes is not accepted in place of h:mm.
        QTest::newRow("minutes only") << 0 << 6 << u"75"_s << false << u"1:15"_s;
        // D 2 m, H 2.5 m: 59.52 min.
        QTest::newRow("1:00") << 0 << 3 << u"1:00"_s << true << QString();
        // Same duration as 1:00, but 60 is not a valid number of minutes and the answer counts as
        // wrong.
        QTest::newRow("0:60") << 0 << 3 << u"0:60"_s << false << u"1:00"_s;
        // D 3 m, H 2 m: 1 h 59.79 min.
        QTest::newRow("2:00") << 1 << 2 << u"2:00"_s << true << QString();
        QTest::newRow("1:60") << 1 << 2 << u"1:60"_s << false << u"2:00"_s;
    }
    void timeAnswer()
    {
        QFETCH(int, drawD);
        QFETCH(int, drawH);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, revealed);
        WindowFixture w;
        w.Choose(Orifice);
        TfRivulon2& f = w.f();
        AskScripted(w, {0, 0, drawD, 10, drawH});
        // All slots are filled correctly first, then slot 9 is overwritten with the typed time, so
        // the grade depends on that answer alone.
        TypeExpectedAnswers(f);
        f.edSup3.UserTyped(typed);
        // With a question pending, this click grades it.
        f.btQuestion.Click();
        QCOMPARE(w.reports.errors, QStringList());
        QCOMPARE(f.iCorrect, right ? 1 : 0);
        QCOMPARE(f.edSup3.Color(), right ? clDefault : clRed);
        // A wrong time must not mark the other slots, given or asked.
        for (int k = 1; k <= 8; ++k)
            QVERIFY(f.edValues[k]->Color() != clRed);
        QCOMPARE(f.btShow.Enabled(), !right);
        // After a right answer btShow is disabled and there is nothing to reveal, so those rows
        // leave the last column empty.
        if (right)
            return;
        f.btShow.Click();
        QCOMPARE(f.edSup3.Color(), clYellow);
        QCOMPARE(f.edSup3.Text(), revealed);
    }
};

// Runs the tests under QCoreApplication, without a GUI application, so they must not create real
// widgets. The moc file is included after it because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestOrifice)
#include "tst_orifice.moc"
