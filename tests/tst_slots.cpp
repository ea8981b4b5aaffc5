// SPDX-License-Identifier: GPL-3.0-or-later
// The display rule, the score counters and the slot operations.
#include "exercises/display.h"
#include "tests/support/fixture.h"
#include "ui/slot_view.h"

#include <QTest>

#include <limits>

class TestSlots : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formatValue_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << u"2"_s;
        QTest::newRow("thousand") << 1000.0 << u"1000"_s;
        QTest::newRow("one decimal") << 2.5 << u"2,5"_s;
        QTest::newRow("two decimals") << 0.25 << u"0,25"_s;
        QTest::newRow("0.29 is not two-decimal in binary") << 0.29 << u"0,290"_s;
        QTest::newRow("0.07") << 0.07 << u"0,070"_s;
        QTest::newRow("pi-like") << 3.14159 << u"3,142"_s;
        QTest::newRow("0.001 not below") << 0.001 << u"0,001"_s;
        QTest::newRow("0.00099") << 0.00099 << u"0,0010"_s;
        QTest::newRow("0.0005") << 0.0005 << u"0,0005"_s;
        QTest::newRow("0.0001") << 0.0001 << u"0,0001"_s;
        QTest::newRow("0.00005") << 0.00005 << u"0,00005"_s;
        QTest::newRow("0.000012") << 0.000012 << u"0,00001"_s;
        QTest::newRow("minus one") << -1.0 << u"-1"_s;
        QTest::newRow("minus half") << -0.5 << u"-0,5"_s;
        QTest::newRow("negative gets five") << -3.14159 << u"-3,14159"_s;
        QTest::newRow("no grouping") << 1234567.891 << u"1234567,891"_s;
        // Halves away from zero, whichever way the double of a decimal half errs.
        QTest::newRow("exact binary half") << 0.0625 << u"0,063"_s;
        QTest::newRow("half held below it") << 0.6325 << u"0,633"_s;
        QTest::newRow("half held above it") << 0.5835 << u"0,584"_s;
        QTest::newRow("half worked out below it") << (1e5 - 1000 * 9.8 * (3.5 + 0.25)) / 1e5 << u"0,633"_s;
        QTest::newRow("half at four decimals") << 0.00065 << u"0,0007"_s;
        QTest::newRow("negative half") << -0.000025 << u"-0,00003"_s;
        QTest::newRow("a relative 10^-13 below a half") << 0.6325 * (1 - 1e-13) << u"0,633"_s;
        QTest::newRow("two billionths below a half") << 0.6325 * (1 - 2e-9) << u"0,632"_s;
        QTest::newRow("a millionth below a half") << 0.632499 << u"0,632"_s;
        QTest::newRow("large, its last decimal well off a half") << -5649269.6465145666 << u"-5649269,64651"_s;
    }
    void formatValue()
    {
        QFETCH(double, x);
        QFETCH(QString, text);
        SeparatorScope comma(u',', u' ');
        QCOMPARE(FormatValue(x), text);
    }

    void formatValueOfHugeWholeValuesWritesEveryDigit()
    {
        SeparatorScope comma(u',', u' ');
        for (double x : {1e300, -1e300, std::numeric_limits<double>::max()}) {
            const QString text = FormatValue(x);
            QCOMPARE(text.size(), QString::number(x, 'f', 0).size());
            QVERIFY(!text.contains(u','));
            QCOMPARE(StrToFloat(text), x);
        }
    }

    void formatValueUsesRegionalSeparator()
    {
        SeparatorScope point(u'.', u',');
        QCOMPARE(FormatValue(2.5), u"2.5"_s);
        QCOMPARE(FormatValue(1234567.891), u"1234567.891"_s);
    }

    void formatCount_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QString() << u"    0"_s;
        QTest::newRow("7") << 7 << QString() << u"    7"_s;
        QTest::newRow("42") << 42 << QString() << u"   42"_s;
        QTest::newRow("100") << 100 << QString() << u"  100"_s;
        QTest::newRow("1234") << 1234 << QString() << u"  1234"_s;
        QTest::newRow("5%") << 5 << u"%"_s << u"   5%"_s;
        QTest::newRow("50%") << 50 << u"%"_s << u"  50%"_s;
        QTest::newRow("100%") << 100 << u"%"_s << u" 100%"_s;
    }
    void formatCount()
    {
        QFETCH(int, n);
        QFETCH(QString, suffix);
        QFETCH(QString, text);
        QCOMPARE(FormatCount(n, suffix), text);
    }

    void resetSlotsWithAndWithoutGrid()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        for (bool clearGrid : {false, true}) {
            for (int k = 0; k <= SlotCount; ++k) {
                f.edValues[k]->SetText(u"9"_s);
                f.edValues[k]->SetReadOnly(k % 2 == 0);
                f.edValues[k]->SetColor(clRed);
                f.edValues[k]->SetTabStop(false);
                f.rValues[k] = 5;
                f.rAnswers[k] = 5;
                f.bGiven[k] = true;
            }
            f.edFluidName.SetText(u"eau"_s);
            f.sgEval.SetCell(1, 2, u"    3"_s);
            f.imEval.LoadFromFile(u"correct.png"_s);
            SetQuestionStep(f.View(), TQuestionStep::Grade);
            f.laSup1.SetVisible(true);

            ResetSlots(f.edValues, f.rValues, f.rAnswers, f.bGiven, clearGrid);

            QCOMPARE(f.edFluidName.Text(), QString());
            QVERIFY(f.edFluidDensity.ReadOnly());
            QVERIFY(!f.edFluidDensity.TabStop());
            QCOMPARE(f.edFluidDensity.Color(), clCream);
            QCOMPARE(f.edFluidDensity.Text(), QString());
            for (int k = 1; k <= SlotCount; ++k) {
                QCOMPARE(f.edValues[k]->Text(), QString());
                QVERIFY(!f.edValues[k]->ReadOnly());
                QVERIFY(f.edValues[k]->TabStop());
                QCOMPARE(f.edValues[k]->Color(), clDefault);
                QCOMPARE(f.rValues[k], -1.0);
                QCOMPARE(f.rAnswers[k], 0.0);
                QVERIFY(!f.bGiven[k]);
            }
            QVERIFY(f.imEval.Picture().isNull());
            QCOMPARE(f.QuestionStep(), TQuestionStep::Draw);
            QCOMPARE(f.btQuestion.Caption(), u"Question"_s);
            QCOMPARE(f.sgEval.Cell(1, 2), clearGrid ? QString() : u"    3"_s);
            QCOMPARE(f.sgEval.Cell(0, 2), u"Faux"_s);
            QVERIFY(f.laSup1.Visible());
        }
    }

    void showGivenValuesLocksGivenSlotsOnly()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        f.laSup3.SetVisible(false);
        f.edSup3.SetVisible(false);
        for (int k = 1; k <= SlotCount; ++k)
            f.rValues[k] = k + 0.5;

        TQuestion question;
        SetGivenFlags(question, f.bGiven);
        ShowGivenValues(f.bGiven, f.rValues, f.edValues);
        for (int k = 1; k <= SlotCount; ++k) {
            QCOMPARE(f.edValues[k]->Text(), QString());
            QVERIFY(!f.edValues[k]->ReadOnly());
        }

        question.Slot(1, TRole::Given, 1.5);
        question.Slot(9, TRole::Given, 9.5);
        SetGivenFlags(question, f.bGiven);
        QVERIFY(!f.bGiven[0]);
        ShowGivenValues(f.bGiven, f.rValues, f.edValues);
        for (int k : {1, 9}) {  // slot 9 is hidden, and still given
            QCOMPARE(f.edValues[k]->Text(), FormatValue(k + 0.5));
            QVERIFY(f.edValues[k]->ReadOnly());
            QVERIFY(!f.edValues[k]->TabStop());
            QCOMPARE(f.edValues[k]->Color(), clCream);
        }
        QCOMPARE(f.edSup3.Text(), u"9,5"_s);
        QCOMPARE(f.edPressure2.Text(), QString());
        QCOMPARE(f.edPressure2.Color(), clDefault);
    }
};

QTEST_GUILESS_MAIN(TestSlots)
#include "tst_slots.moc"
