// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise of the table: right answers graded right question after question, the series
// of the worksheets drawing exactly what the window draws, and the table agreeing with the window.
#include "exercises/series.h"
#include "tests/support/fixture.h"

#include <QFile>
#include <QTest>

namespace {

// The slots of the window as values, with what a question must agree on.
void CompareWithWindow(TfRivulon2& f, const TQuestion& q, const TSlotLayout& slots, const QString& where)
{
    QVERIFY2(f.edDetails.Text() == q.statement, qPrintable(where));
    QVERIFY2(LayoutOf(f.View().slots) == slots, qPrintable(where + u": slots"_s));
    QVERIFY2(f.edFluidName.Text() == q.fluid.Name, qPrintable(where));
    for (int k = 1; k <= SlotCount; ++k) {
        QVERIFY2(f.bGiven[k] == q.Given(k), qPrintable(where + u": slot %1 given"_s.arg(k)));
        QVERIFY2(f.rValues[k] == q.Value(k), qPrintable(where + u": slot %1 value"_s.arg(k)));
    }
    QVERIFY2(f.Question().Solution() == q.Solution(), qPrintable(where + u": solution"_s));
}

}  // namespace

class TestExercises : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answeredRightIsGradedRight_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QChar>("decimal");
        QTest::addColumn<QChar>("thousands");
        QTest::addColumn<double>("g");
        for (int n = 1; n <= ExerciseCount(); ++n) {
            const QString name = Exercise(n).name;
            QTest::newRow(qPrintable(name + u", comma, g 9.8"_s)) << n << QChar(u',') << QChar(u' ') << 9.8;
            QTest::newRow(qPrintable(name + u", comma, g 9.81"_s)) << n << QChar(u',') << QChar(u' ') << 9.81;
            QTest::newRow(qPrintable(name + u", point, g 10"_s)) << n << QChar(u'.') << QChar(u',') << 10.0;
        }
    }
    // Questions after questions of one exercise, each answered with its expected texts (times as
    // h:mm): every one counts as right, nothing turns red, and the hidden slots are never graded
    // whatever they hold.
    void answeredRightIsGradedRight()
    {
        QFETCH(int, exercise);
        QFETCH(QChar, decimal);
        QFETCH(QChar, thousands);
        QFETCH(double, g);
        WindowFixture w(decimal, thousands);
        TfRivulon2& f = w.f();
        ChooseGravity(f, g);
        w.Choose(exercise);
        for (int seed = 1; seed <= 300; ++seed) {
            const QString where = u"seed %1"_s.arg(seed);
            w.Ask(std::uint32_t(seed));
            for (int k = 1; k <= SlotCount; ++k)
                if (!f.edValues[k]->Visible())
                    f.edValues[k]->UserTyped(u"123"_s);
            w.AnswerRight();
            QVERIFY2(w.reports.errors.isEmpty(), qPrintable(where + u" "_s + w.reports.LastMessage()));
            QVERIFY2(f.iQuestions == seed && f.iCorrect == seed, qPrintable(where));
            for (int k = 1; k <= SlotCount; ++k)
                QVERIFY2(f.edValues[k]->Color() != clRed, qPrintable(where + u", slot %1"_s.arg(k)));
            QVERIFY2(!f.btShow.Enabled(), qPrintable(where));
            QVERIFY2(f.btQuestion.Caption() == u"Question", qPrintable(where));
        }
    }

    void seriesDrawsWhatTheWindowDraws_data()
    {
        QTest::addColumn<QList<int>>("plan");
        QTest::addColumn<double>("g");
        QTest::addColumn<QChar>("decimal");
        for (int n = 1; n <= ExerciseCount(); ++n)
            QTest::newRow(qPrintable(Exercise(n).name)) << QList<int>{n} << 9.81 << QChar(u',');
        // Captions and visibility carried from one exercise's questions to the next.
        QTest::newRow("mixed, g 9.8") << QList<int>{2, 5, 4, 1, 7, 3, 6, 2, 4} << 9.8 << QChar(u',');
        QTest::newRow("mixed, g 10, point") << QList<int>{6, 4, 2, 3, 1, 5, 7} << 10.0 << QChar(u'.');
    }
    void seriesDrawsWhatTheWindowDraws()
    {
        QFETCH(QList<int>, plan);
        QFETCH(double, g);
        QFETCH(QChar, decimal);
        for (std::uint32_t seed : {1u, 77u, 4294967295u}) {
            WindowFixture w(decimal, u' ');
            TfRivulon2& f = w.f();
            ChooseGravity(f, g);
            RandSeed(seed);
            TQuestionSeries series(CreatedSlotLayout(), g, decimal, seed);
            series.Choose(1);
            for (int exercise : plan) {
                w.Choose(exercise);
                series.Choose(exercise);
                for (int i = 1; i <= 4; ++i) {
                    f.btQuestion.Click();
                    const TQuestion& q = series.Next();
                    const QString where = u"seed %1, exercise %2, question %3"_s.arg(seed).arg(exercise).arg(i);
                    CompareWithWindow(f, q, series.Layout(), where);
                    QCOMPARE(series.Index(), f.iQuestions);
                    QCOMPARE(series.DrawsTaken(), SharedDrawsTaken());
                    // The next question drawn without grading this one.
                    SetQuestionStep(f.View(), TQuestionStep::Draw);
                }
            }
            QVERIFY(w.reports.errors.isEmpty());
        }
    }

    // Two series side by side draw each its own questions.
    void seriesDrawIndependently()
    {
        TQuestionSeries a(CreatedSlotLayout(), 9.8, u',', 5), b(CreatedSlotLayout(), 9.8, u',', 5);
        a.Choose(2);
        b.Choose(2);
        const QString first = a.Next().statement + a.Next().statement;
        QCOMPARE(b.Next().statement + b.Next().statement, first);
        QCOMPARE(a.DrawsTaken(), b.DrawsTaken());
    }

    void tableAgreesWithTheWindow()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        // The slots as created, once exercise 1 has started as it does at start-up.
        TSlotLayout created = CreatedSlotLayout();
        ApplyLayout(ExerciseStartLayout(), created);
        QVERIFY(LayoutOf(f.View().slots) == created);
        for (int n = 1; n <= ExerciseCount(); ++n) {
            QCOMPARE(f.mExercise.Items().at(std::size_t(n - 1)), &f.ExerciseItem(n));
            QCOMPARE(f.ExerciseItem(n).Caption(), Exercise(n).caption);
            QVERIFY(QFile::exists(w.folder.File(ExercisePictureName(n))));
            w.Choose(n);
            QCOMPARE(f.edDetails.Text(), Exercise(n).intro);
        }
    }
};

QTEST_GUILESS_MAIN(TestExercises)
#include "tst_exercises.moc"
