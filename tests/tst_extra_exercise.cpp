// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up exercise after the table's own, added as one row and its picture: the window's menu,
// the question cycle, the sheet's formats and the codes take it with nothing else said.
#include "exercises/code.h"
#include "exercises/models.h"
#include "exercises/series.h"
#include "exercises/table.h"
#include "exercises/window_texts.h"
#include "tests/support/fixture.h"
#include "tests/support/sheet_run.h"
#include "tools/sheet/amc_project.h"
#include "tools/sheet/jsonl_sheet.h"
#include "tools/sheet/moodle_quiz.h"
#include "tools/sheet/sheet_options.h"
#include "tools/sheet/worksheet.h"
#include "ui/qt/widget_set.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Adds one exercise to the table at run time and checks that the window, the sheet's writers and
// the question codes all work from that single row. TowerQuestion draws and solves the question,
// TowerRow wraps it with its caption, introduction and fluid, and TowerFixture puts the pictures,
// then the row, then the window in place. The tests each build their own fixture and take the
// exercise's number from it. The expected texts come from the constants here and from TowerRow, so
// a reworded caption or statement needs changing in one place.
const QString Statement = u"Un château d’eau, ouvert à l’air libre, est rempli d’eau sur une hauteur h. "
                          u"Quelle est la pression absolue P₁ au pied de la colonne ?"_s;
// The mistake's cause, then its check; the tests rebuild the expected message from these two with
// Says::Message.
const TSays Forgotten{u"en oubliant la pression atmosphérique"_s, u"P₁ = Patm + ρ·g·h"_s};

// The pressure at the foot of a column of water h m high: its only draw is the height.
TQuestion TowerQuestion(const TDrawInputs& in)
{
    TQuestion q;
    using enum TRole;
    const double h = in.draws.Draw(20) + 5;
    const double rho = in.fluid.Density;
    // Computed in Pa, then divided by 100000 to give bar: with h = 10, a density of 1000 and g =
    // 9.81, the column adds 98100 Pa to Patm.
    const double p = (Patm + rho * in.g * h) / 100000;
    q.Slot(1, Asked, u"Pression P₁"_s, u"bar"_s, p);
    // Slots 2 to 6 have no part in this exercise; the height goes in slot 7, which the window
    // shows as edSup1.
    for (int k = 2; k <= 6; ++k)
        q.Hide(k);
    q.Slot(7, Given, u"Hauteur h"_s, u"m"_s, h).Show();
    TSteps s(in.separator);
    // The step recomputes the answer from the three known values in the order of %1 to %3. It
    // writes Patm as 10⁵ in the text and 100000 in the function, so it agrees with p only while
    // Patm has that value. The final 1e-5 takes Pa to bar: 198100 Pa gives 1.981 bar.
    s.Line(
        u"Hydrostatique"_s, u"P₁ = Patm + ρ·g·h"_s, u"10⁵ + %1 × %2 × %3"_s, {Known(rho), Known(in.g), Known(h)},
        [](const double* x) { return 100000 + x[0] * x[1] * x[2]; }, Answer(u"Pa"_s, 0, {1}, p, u"bar"_s, 1e-5));
    // The mistaken value is the right one less the atmosphere, in bar: 0.981 where the answer is
    // 1.981.
    return CloseQuestion(q, in, Statement, s,
        [&](TMistakeList& mistakes) { mistakes.Add(1, Mistake::Gauge, Forgotten, p - Patm / 100000); });
}

TExercise TowerRow()
{
    return {u"tower"_s, u"Pression au pied d’un château d’eau"_s,
        u"Un château d’eau contient une colonne d’eau, supposée immobile."_s, TFluidChoice::Water, 0, TowerQuestion};
}

// The table's own pictures, and for the made-up exercise those of exercise 1 under its number,
// put in place before the row is added; the sheet's vector sources beside them.
struct TowerPictures {
    // Read before the row is added, hence the + 1. Once the row is in the table, ExerciseCount()
    // equals this number.
    const int number = ExerciseCount() + 1;
    PictureFolder folder;
    TowerPictures()
    {
        const QDir source(PictureFolder::SourceDir());
        // The vector source of exercise 1 is copied twice, under its own name and under the new
        // number, because the sheets drawn below hold both exercises.
        const std::pair<QString, QString> copies[] = {
            {ExercisePictureName(1), ExercisePictureName(number)},
            {SheetPictures::VectorName(1), SheetPictures::VectorName(1)},
            {SheetPictures::VectorName(1), SheetPictures::VectorName(number)},
        };
        for (const auto& [from, to] : copies) {
            QFile file(source.filePath(from));
            // Throwing here stops the fixture before its row is added, so a missing picture leaves
            // the table as it was.
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("missing picture " + from.toStdString());
            folder.Write(to, file.readAll());
        }
    }
};

// The made-up row in the table for the life of the fixture, and the window created with it.
struct TowerFixture {
    // The order of these members matters: the number is taken and the pictures written before the
    // row is added, and the window comes last so that it is created with the row present.
    // Destruction runs the other way, the window going before the row it was built from.
    TowerPictures pictures;
    TExtraExercise extra{TowerRow()};
    SeparatorScope separators{u',', u' '};
    ReportRecorder reports;
    std::unique_ptr<TfRivulon2> form = CreateMainWindow();
    TfRivulon2& f() { return *form; }
    int Number() const { return pictures.number; }
};

// Draws the plan into a sheet's writer and finishes it; false where anything failed.
bool Drawn(const SheetPlan& plan, SheetWriter& writer, SheetPictures& pictures)
{
    // Each step runs only if the one before succeeded, so a sheet that failed to draw is neither
    // finished nor committed.
    return DrawSheet(plan, writer, pictures).status == SheetResult::Done && writer.Finish() && writer.Commit();
}

}  // namespace

class TestExtraExercise : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The menu "Exercice" lists it after the others, with its caption and shortcut; choosing it
    // shows its introduction, and its questions are drawn, shown, graded and explained.
    void windowTakesIt()
    {
        TowerFixture t;
        TfRivulon2& f = t.f();
        const int n = t.Number();
        QCOMPARE(ExerciseCount(), n);
        WidgetSet set(f);
        set.Window()->show();
        QAction* action = set.Action(f.ExerciseItem(n));
        QVERIFY(action);
        QCOMPARE(action->text().remove(u'&'), TowerRow().caption);
        QCOMPARE(action->shortcut(), QKeySequence(u"Ctrl+%1"_s.arg(n)));
        QVERIFY(action->isCheckable());
        const QList<QAction*> items = set.Window()->menuBar()->actions().at(0)->menu()->actions();
        // The exercises open the first menu in the order of their numbers, so number n stands at
        // index n - 1.
        QCOMPARE(items.indexOf(action), n - 1);

        action->trigger();
        QCOMPARE(f.iExercise, n);
        QVERIFY(action->isChecked());
        QCOMPARE(f.edDetails.Text(), TowerRow().intro);
        QVERIFY(t.reports.errors.isEmpty());

        auto* question = qobject_cast<QPushButton*>(set.Widget(f.btQuestion));
        // A fixed seed makes the draw repeatable from run to run.
        RandSeed(7u);
        QTest::mouseClick(question, Qt::LeftButton);
        QCOMPARE(qobject_cast<QPlainTextEdit*>(set.Widget(f.edDetails))->toPlainText(), Statement);
        QCOMPARE(f.edFluidName.Text(), u"eau"_s);
        QVERIFY(f.edSup1.Visible() && f.edSup1.ReadOnly());
        QCOMPARE(f.laSup1.Caption(), u"Hauteur h"_s);
        QVERIFY(!f.edPressure2.Visible());
        // Rows() counts from 0 where slots count from 1: rows[0] is slot 1, the pressure, and
        // rows[6] is slot 7, the height.
        const TPresentedRows rows = f.Rows();
        QVERIFY(rows[0].Asked() && rows[6].Given());

        // A wrong answer that reads as the mistake is named; the right one is graded right.
        auto* pressure = qobject_cast<QLineEdit*>(set.Widget(f.edPressure1));
        const QString mistaken = FormatValue(f.Question().mistakes.at(0).value);
        QTest::keyClicks(pressure, mistaken);
        // The same button asks and grades: with a question waiting, this click grades it, and the
        // next one asks another.
        QTest::mouseClick(question, Qt::LeftButton);
        QCOMPARE(f.edPressure1.Color(), clRed);
        QCOMPARE(f.Diagnosis()[1].message, Says::Message({Forgotten.cause}, {Forgotten.check}));
        QCOMPARE(f.Explanation().answers.at(0).caption, u"Pression P₁"_s);

        RandSeed(7u);
        QTest::mouseClick(question, Qt::LeftButton);
        // keyClicks adds to what the field holds, so this relies on the new question having
        // emptied it of the mistaken value.
        QTest::keyClicks(pressure, f.Question().ExpectedText(1));
        QTest::mouseClick(question, Qt::LeftButton);
        // Two questions were graded and only the second counts as correct.
        QCOMPARE(f.iCorrect, 1);
        QVERIFY(t.reports.errors.isEmpty());
    }

    // Every format of the sheet writes its questions, from the same rows as the window.
    void sheetTakesIt()
    {
        TowerFixture t;
        const int n = t.Number();
        const SheetArguments arguments
            = ParseSheetArguments({u"--exercises"_s, u"1,%1"_s.arg(n), u"--format"_s, u"pdf"_s, u"-o"_s, u"x.pdf"_s});
        QVERIFY2(arguments.error.isEmpty(), qPrintable(arguments.error));
        QCOMPARE(arguments.options.exercises, (std::vector<int>{1, n}));
        // The upper bound follows the table: n is accepted above and n + 1 refused.
        QVERIFY(!ParseSheetArguments({u"--exercises"_s, QString::number(n + 1)}).error.isEmpty());
        QVERIFY(SheetUsage().contains(u"de 1 à %1"_s.arg(n)));

        const SheetPlan plan{3u, {1, n}, 2, 9.81, 2, u','};
        SheetPictures pictures;

        QBuffer jsonl;
        jsonl.open(QIODevice::WriteOnly);
        JsonlSink lines(jsonl, true);
        QVERIFY(Drawn(plan, lines, pictures));
        const QList<QJsonObject> objects = JsonLines(jsonl.data());
        // Two exercises, two questions of each and two copies make 8 lines.
        QCOMPARE(objects.size(), 8);
        for (const QJsonObject& line : objects)
            if (line[u"exercise"].toInt() == n) {
                QCOMPARE(line[u"statement"].toString(), Statement);
                // Index 6 of the array is slot 7.
                const QJsonObject height = line[u"slots"].toArray().at(6).toObject();
                QCOMPARE(height[u"caption"].toString(), u"Hauteur h"_s);
                QVERIFY(height[u"given"].toBool());
                QCOMPARE(line[u"mistakes"].toArray().at(0).toObject()[u"message"].toString(),
                    Says::Message({Forgotten.cause}, {Forgotten.check}));
                const TCodeReading code = ReadQuestionCode(line[u"code"].toString());
                QVERIFY(code.origin && code.origin->exercise == n);
            }

        for (const bool pdf : {false, true}) {
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            SheetLook look;
            // Asks for the mistakes in print; the check on Forgotten.cause below depends on it.
            look.mistakes = true;
            std::unique_ptr<SheetWriter> sheet;
            if (pdf)
                sheet = std::make_unique<PdfWorksheet>(plan, pictures, out, look);
            else
                sheet = std::make_unique<HtmlWorksheet>(plan, pictures, out, look);
            QVERIFY2(Drawn(plan, *sheet, pictures), qPrintable(sheet->Error()));
            if (pdf) {
                // For the PDF only the file's signature is checked; the texts are looked for in
                // the HTML.
                QVERIFY(out.data().startsWith("%PDF-"));
            } else {
                const QString html = QString::fromUtf8(out.data());
                QVERIFY(html.contains(u"Exercice %1 — "_s.arg(n) + TowerRow().caption.toHtmlEscaped()));
                QVERIFY(html.contains(u"Hauteur h"_s));
                QVERIFY(html.contains(Forgotten.cause.toHtmlEscaped()));
            }
        }

        QBuffer xml;
        xml.open(QIODevice::WriteOnly);
        MoodleQuiz quiz(xml, u"test"_s, u"rivulon2-sheet"_s, plan.copies, MoodleCategories::Exercises);
        QVERIFY2(Drawn(plan, quiz, pictures), qPrintable(quiz.Error()));
        const QString moodle = QString::fromUtf8(xml.data());
        QVERIFY(moodle.contains(u"/Exercice %1</text>"_s.arg(n)));
        // The caption is followed by a no-break space and a colon, then by the opening of a Moodle
        // numerical field of weight 1, whose = introduces the right answer.
        QVERIFY(moodle.contains(u"Pression P₁\u00a0: {1:NUMERICAL:="_s));

        QTemporaryDir amc;
        const QString folder = amc.filePath(u"projet"_s);
        const SheetLook look;
        AmcProject project(folder, plan, look, u"test"_s);
        QVERIFY2(Drawn(plan, project, pictures), qPrintable(project.Error()));
        QFile copy(folder + u"/copies/copie-1.tex"_s);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        const QString tex = QString::fromUtf8(copy.readAll());
        // The expected title goes through LatexText so that it is compared in the form LaTeX
        // source gives it.
        QVERIFY(tex.contains(LatexText(u"Exercice %1 — "_s.arg(n) + TowerRow().caption)));
        QVERIFY(QFile::exists(folder + u"/images/fluides%1.pdf"_s.arg(n)));
    }

    // Its questions have codes that draw them again, in the sheet and in the window.
    void codesTakeIt()
    {
        TowerFixture t;
        const int n = t.Number();
        TQuestionSeries series(CreatedSlotLayout(), 10.0, u',', 99u);
        series.Choose(n);
        // The first question is passed over, so the code tested belongs to one further along the
        // series.
        series.Next();
        const TQuestion& q = series.Next();
        const TCodeReading reading = ReadQuestionCode(q.Code());
        QVERIFY2(reading.origin, qPrintable(reading.error));
        QCOMPARE(reading.origin->exercise, n);
        // Redrawn from the decoded origin and the separator alone, without the series.
        const TQuestion again = DrawCodedQuestion(*reading.origin, u',');
        QCOMPARE(again.statement, q.statement);
        QVERIFY(again.slots == q.slots);

        TfRivulon2& f = t.f();
        // Queued before the click, since the menu item asks for the code while Click() runs.
        t.reports.inputs << q.Code();
        f.mExerciseCode.Click();
        // No exercise was chosen in this window, so the number can only come from the code.
        QCOMPARE(f.iExercise, n);
        QCOMPARE(f.rValues[7], q.Value(7));
        // The texts match because the series and the fixture's SeparatorScope both use the comma.
        QCOMPARE(f.edSup1.Text(), q.ExpectedText(7));
        QVERIFY(t.reports.errors.isEmpty());
    }
};

QTEST_MAIN(TestExtraExercise)
#include "tst_extra_exercise.moc"
