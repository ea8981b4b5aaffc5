// SPDX-License-Identifier: GPL-3.0-or-later
// Question codes: every question drawn again from its code, field by field; mistyped codes
// refused; the window opening the code that a sheet prints, and the sheet printing a code's
// question.
#include "exercises/code.h"
#include "exercises/series.h"
#include "tests/support/fixture.h"
#include "tests/support/sheet_run.h"
#include "ui/qt/widget_set.h"

#include <QApplication>
#include <QInputDialog>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <set>

namespace {

const QString Alphabet = u"23456789ABCDEFGHJKLMNPQRSTUVWXYZ"_s;

// The kinds of question of each exercise (exercise 1's length question counted once per form
// of its sizes); 0 for an exercise not listed here, whose codes are checked all the same.
int Kinds(int exercise)
{
    const int kinds[] = {4, 3, 2, 2, 1, 2, 1};
    return exercise <= int(std::size(kinds)) ? kinds[exercise - 1] : 0;
}

int Kind(const TQuestion& q)
{
    // Exercise 1 draws the form of the sizes after the variant: sections say "mm²".
    if (q.exercise == 1 && q.variant == 0)
        return q.Layout(3).unit == u"mm²" ? 11 : 10;
    return q.variant;
}

void CompareQuestions(const TQuestion& a, const TQuestion& b, const QString& where)
{
    QVERIFY2(a.exercise == b.exercise && a.variant == b.variant, qPrintable(where));
    QVERIFY2(a.fluid.Name == b.fluid.Name && a.fluid.Density == b.fluid.Density, qPrintable(where));
    QVERIFY2(a.g == b.g && a.separator == b.separator, qPrintable(where));
    QVERIFY2(a.statement == b.statement, qPrintable(where));
    QVERIFY2(a.slots == b.slots, qPrintable(where + u": slots"_s));
    QVERIFY2(a.timeSlot == b.timeSlot, qPrintable(where));
    QVERIFY2(a.Solution() == b.Solution(), qPrintable(where + u": solution"_s));
    QVERIFY2(a.origin == b.origin, qPrintable(where + u": origin"_s));
}

// What the window shows of a question: statement, liquid, and the given values as texts.
QStringList Shown(TfRivulon2& f)
{
    QStringList shown{f.edDetails.Text(), f.edFluidName.Text(), f.edFluidDensity.Text()};
    for (int k = 1; k <= SlotCount; ++k)
        if (f.edValues[k]->Visible())
            shown << f.SlotControls(k).caption->Caption() + u'=' + (f.bGiven[k] ? f.edValues[k]->Text() : u"?"_s);
    return shown;
}

// The same from a jsonl line of the sheet.
QStringList Shown(const QJsonObject& line)
{
    const QJsonObject fluid = line[u"fluid"].toObject();
    QStringList shown{
        line[u"statement"].toString(), fluid[u"name"].toString(), QString::number(fluid[u"density"].toInt())};
    for (const QJsonValue& value : line[u"slots"].toArray()) {
        const QJsonObject slot = value.toObject();
        if (slot[u"editVisible"].toBool())
            shown << slot[u"caption"].toString() + u'=' + (slot[u"given"].toBool() ? slot[u"text"].toString() : u"?"_s);
    }
    return shown;
}

}  // namespace

class TestCodes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<double>("g");
        for (int n = 1; n <= ExerciseCount(); ++n)
            for (double g : {9.8, 9.81, 10.0})
                QTest::newRow(qPrintable(u"%1, g %2"_s.arg(Exercise(n).name).arg(g))) << n << g;
    }
    // Questions of every kind, from small and large seeds and far into the stream, drawn again
    // from their codes.
    void roundTrip()
    {
        QFETCH(int, exercise);
        QFETCH(double, g);
        std::set<int> kinds;
        for (std::uint32_t seed : {0u, 1u, 123456u, 4294967295u}) {
            TQuestionSeries series(CreatedSlotLayout(), g, u',', seed);
            series.Choose(exercise);
            for (int i = 0; i < 60; ++i) {
                if (i == 30)
                    series.Skip(99991);  // far into the stream, a code of more groups
                if (i == 59)
                    series.Skip(LongestCodePosition - series.DrawsTaken());  // the farthest a code names
                const TQuestion& q = series.Next();
                const QString where = u"seed %1, question %2, code %3"_s.arg(seed).arg(i).arg(q.Code());
                QVERIFY2(q.Code().size() >= 14 && q.Code().size() <= 18, qPrintable(where));
                const TCodeReading reading = ReadQuestionCode(q.Code());
                QVERIFY2(reading.origin && reading.error.isEmpty(), qPrintable(where + u' ' + reading.error));
                CompareQuestions(DrawCodedQuestion(*reading.origin, u','), q, where);
                kinds.insert(Kind(q));
            }
        }
        if (Kinds(exercise) > 0)
            QCOMPARE(int(kinds.size()), Kinds(exercise));
    }

    // Typed as a person may type or paste it: lower case, blanks, no dashes, or the dashes a word
    // processor or a web page puts instead of "-".
    void codesAreMadeToBeCopied_data()
    {
        QTest::addColumn<QString>("typed");
        const QString code = QuestionCode({4, 9.81, 3141592653u, 4242});
        QTest::newRow("as printed") << code;
        QTest::newRow("lower case") << code.toLower();
        QTest::newRow("no dashes") << QString(code).remove(u'-');
        QTest::newRow("blanks") << u' ' + QString(code).replace(u'-', u"  "_s).toLower() + u'\t';
        QTest::newRow("no-break spaces") << QString(code).replace(u'-', QChar(0x202F));
        QTest::newRow("non-breaking hyphens") << QString(code).replace(u'-', QChar(0x2011));
        QTest::newRow("en dashes") << QString(code).replace(u'-', QChar(0x2013));
        QTest::newRow("minus signs") << QString(code).replace(u'-', QChar(0x2212));
        QTest::newRow("a soft hyphen") << QString(code).insert(2, QChar(0x00AD));
    }
    void codesAreMadeToBeCopied()
    {
        QFETCH(QString, typed);
        const QString code = QuestionCode({4, 9.81, 3141592653u, 4242});
        QVERIFY(QRegularExpression(u"^[2-9A-HJ-NP-Z]{4}(-[2-9A-HJ-NP-Z]{1,4})+$"_s).match(code).hasMatch());
        const TCodeReading reading = ReadQuestionCode(typed);
        QVERIFY2(reading.origin, qPrintable(reading.error));
        QCOMPARE(*reading.origin, (TQuestionOrigin{4, 9.81, 3141592653u, 4242}));
    }

    void originsNoCodeNames()
    {
        QCOMPARE(QuestionCode({4, 9.7, 1, 0}), QString());
        QCOMPARE(QuestionCode({ExerciseCount() + 1, 9.8, 1, 0}), QString());
        QCOMPARE(QuestionCode({1, 9.8, 1, LongestCodePosition + 1}), QString());
    }

    // Codes that sheets and the window wrote before a code's first character told its length: those
    // of twelve characters (every sheet's, and the window's first 65 536 draws) still read; a longer
    // one is refused rather than read as another question.
    void earlierCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<TQuestionOrigin>("origin");
        QTest::newRow("the start of a stream") << u"2222-6222-24FP"_s << true << TQuestionOrigin{2, 9.8, 77, 0};
        QTest::newRow("far into a stream") << u"MK26-A222-227K"_s << true << TQuestionOrigin{3, 9.81, 5, 40000};
        QTest::newRow("the last of twelve characters")
            << u"ZZZJ-N222-YMBX"_s << true << TQuestionOrigin{6, 9.8, 31337, 65535};
        QTest::newRow("thirteen characters") << u"3WB2-AVZZ-ZZZZ-8"_s << false << TQuestionOrigin{};
    }
    void earlierCodes()
    {
        QFETCH(QString, code);
        QFETCH(bool, reads);
        QFETCH(TQuestionOrigin, origin);
        const TCodeReading reading = ReadQuestionCode(code);
        QCOMPARE(bool(reading.origin), reads);
        if (reads) {
            QCOMPARE(*reading.origin, origin);
            // Where the code is written the same way today, it is the same code.
            if (origin.position < (1 << 14))
                QCOMPARE(QuestionCode(origin), code);
        } else {
            QVERIFY2(reading.error.contains(u"ne se vérifie pas"_s), qPrintable(reading.error));
        }
    }

    // Every changed character, every doubled one and every swap of two different neighbours is
    // refused, in codes of every length.
    void mistypedCodesAreRefused()
    {
        for (const TQuestionOrigin& origin : {TQuestionOrigin{2, 9.8, 77, 0}, TQuestionOrigin{3, 9.81, 5, 40000},
                 TQuestionOrigin{7, 10.0, 4294967295u, 123456}, TQuestionOrigin{5, 9.81, 1, 1 << 20},
                 TQuestionOrigin{7, 10.0, 4294967295u, LongestCodePosition}}) {
            QString code = QuestionCode(origin);
            code.remove(u'-');
            QVERIFY(ReadQuestionCode(code).origin);
            for (qsizetype i = 0; i < code.size(); ++i) {
                const QString doubled = QString(code).insert(i, code.at(i));
                QVERIFY2(!ReadQuestionCode(doubled).origin, qPrintable(doubled));
                for (QChar c : Alphabet) {
                    if (c == code.at(i))
                        continue;
                    QString typo = code;
                    typo[i] = c;
                    QVERIFY2(!ReadQuestionCode(typo).origin, qPrintable(typo));
                }
                if (i + 1 < code.size() && code.at(i) != code.at(i + 1)) {
                    QString swapped = code;
                    std::swap(swapped[i], swapped[i + 1]);
                    QVERIFY2(!ReadQuestionCode(swapped).origin, qPrintable(swapped));
                }
            }
        }
    }

    void refusalsSayWhy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("says");
        const QString code = QuestionCode({3, 9.81, 5, 17});
        QTest::newRow("empty") << QString() << u"trop court"_s;
        QTest::newRow("a group missing") << code.left(code.lastIndexOf(u'-')) << u"trop court"_s;
        QTest::newRow("too long") << code + u"-2345-6789"_s << u"trop long"_s;
        QTest::newRow("letter O") << QString(code).replace(1, 1, u'O') << u"«\u00A0O\u00A0»"_s;
        QTest::newRow("digit 0") << QString(code).replace(1, 1, u'0') << u"«\u00A00\u00A0»"_s;
        QTest::newRow("letter i") << QString(code).replace(1, 1, u'i') << u"«\u00A0i\u00A0»"_s;
        QTest::newRow("other sign") << QString(code).replace(1, 1, u'+') << u"«\u00A0+\u00A0»"_s;
        QString swapped = code;
        for (qsizetype i = 0; i + 1 < swapped.size(); ++i)
            if (swapped[i] != swapped[i + 1] && swapped[i] != u'-' && swapped[i + 1] != u'-') {
                std::swap(swapped[i], swapped[i + 1]);
                break;
            }
        QTest::newRow("swapped") << swapped << u"ne se vérifie pas"_s;
        QTest::newRow("doubled") << QString(code).insert(6, code.at(6)) << u"ne se vérifie pas"_s;
        // A character that would reorder or hide the sentence is named by its number.
        QTest::newRow("right-to-left mark") << QString(code).insert(3, QChar(0x200F)) << u"U+200F"_s;
        QTest::newRow("hebrew letter") << QString(code).replace(3, 1, QChar(0x05D0)) << u"U+05D0"_s;
        QTest::newRow("combining accent") << QString(code).insert(3, QChar(0x0301)) << u"U+0301"_s;
        QTest::newRow("emoji") << QString(code).insert(3, u"😀"_s) << u"«\u00A0😀\u00A0»"_s;
    }
    void refusalsSayWhy()
    {
        QFETCH(QString, text);
        QFETCH(QString, says);
        const TCodeReading reading = ReadQuestionCode(text);
        QVERIFY(!reading.origin);
        // The window's message, and the sheet's line that quotes the code as typed too: whole
        // characters only, and none that changes the direction of the words around it.
        const SheetRun sheet = RunSheet({u"--code"_s, text});
        QCOMPARE(sheet.status, 2);
        for (const QString& message : {reading.error, sheet.err.trimmed()}) {
            QVERIFY2(message.contains(says), qPrintable(message));
            QVERIFY(message.isValidUtf16());
            for (const char32_t c : message.toUcs4())
                QVERIFY2(QChar::direction(c) != QChar::DirR && QChar::direction(c) != QChar::DirAL
                        && QChar::category(c) != QChar::Other_Format && QChar::category(c) != QChar::Mark_NonSpacing,
                    qPrintable(message));
        }
    }

    // The window's own questions carry the code of the stream they come from; opening it shows
    // the same question and leaves the window's stream as it was.
    void windowQuestionsCarryTheirCode()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(3);
        RandSeed(2024);
        QStringList shown;
        QString code;
        for (int i = 0; i < 3; ++i) {
            f.btQuestion.Click();
            code = f.Question().Code();
            shown = Shown(f);
            f.btQuestion.Click();
        }
        QCOMPARE(f.edDetails.Hint(), u"Code de la question\u00A0: "_s + code);
        const std::uint64_t position = SharedDrawsTaken();

        w.reports.inputs << code;
        f.mExerciseCode.Click();
        QCOMPARE(Shown(f), shown);
        QCOMPARE(f.Question().Code(), code);
        QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
        QCOMPARE(SharedDrawsTaken(), position);
        QVERIFY(w.reports.errors.isEmpty());
        // Answered and graded as any other question.
        w.AnswerRight();
        QCOMPARE(f.iQuestions, 4);
        QCOMPARE(f.iCorrect, 1);
    }

    // A code of another exercise and g: the exercise starts, the g is chosen, and the question
    // is the one the sheet printed.
    void windowOpensTheCodeOfASheet()
    {
        const SheetRun run = RunSheet({u"--seed"_s, u"31337"_s, u"--exercises"_s, u"6,2,7"_s, u"--count"_s, u"2"_s,
            u"--gravity"_s, u"10"_s, u"--decimal-separator"_s, u","_s});
        QCOMPARE(run.status, 0);
        const QList<QJsonObject> lines = JsonLines(run.out);
        QCOMPARE(lines.size(), 6);
        for (const QJsonObject& line : lines) {
            WindowFixture w;
            TfRivulon2& f = w.f();
            w.reports.inputs << line[u"code"].toString();
            f.mExerciseCode.Click();
            QVERIFY(w.reports.errors.isEmpty());
            QCOMPARE(f.iExercise, line[u"exercise"].toInt());
            QCOMPARE(rGravity, 10.0);
            QVERIFY(f.mOptionsG100.Checked() && !f.mOptionsG980.Checked());
            QCOMPARE(Shown(f), Shown(line));
        }
    }

    // The example the box gives is a code the window opens, not one it refuses.
    void exampleCodeOpens()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        f.mExerciseCode.Click();  // cancelled: only the prompt is wanted
        QCOMPARE(w.reports.prompts.size(), 1);
        const QRegularExpressionMatch example
            = QRegularExpression(u"par exemple ([2-9A-Z]{4}(?:-[2-9A-Z]{1,4})+)\\)"_s).match(w.reports.prompts[0]);
        QVERIFY2(example.hasMatch(), qPrintable(w.reports.prompts[0]));
        w.reports.inputs << example.captured(1);
        f.mExerciseCode.Click();
        QCOMPARE(w.reports.titles, QStringList());
        QCOMPARE(w.reports.informations, QStringList());
        QCOMPARE(f.Question().Code(), example.captured(1));
        QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
    }

    // A code that does not read changes nothing, and says why.
    void invalidCodeChangesNothing()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(5);
        w.Ask(8);
        const QStringList before = Shown(f);
        const TQuestion question = f.Question();
        QString code = question.Code();
        code[2] = code[2] == u'Z' ? u'Y' : u'Z';
        w.reports.inputs << code;
        f.mExerciseCode.Click();
        QCOMPARE(w.reports.titles, QStringList{u"Code non reconnu"_s});
        QVERIFY(w.reports.informations.at(0).contains(u"ne se vérifie pas"_s));
        QCOMPARE(Shown(f), before);
        QCOMPARE(f.Question().Code(), question.Code());
        QCOMPARE(f.iExercise, 5);
        QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
        // Cancelled: nothing either.
        f.mExerciseCode.Click();
        QCOMPARE(w.reports.titles.size(), 1);
        QCOMPARE(Shown(f), before);
    }

    // Opening a code never changes the score unseen: where it would, the window says how first and
    // goes on only if the learner agrees; a question left waiting is withdrawn, never counted wrong.
    void scoreChangesOnlyOnceAgreed_data()
    {
        QTest::addColumn<int>("codeExercise");
        QTest::addColumn<bool>("waiting");  // a question is asked and not graded
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QString>("told");   // in the question asked, or nothing asked
        QTest::addColumn<int>("questions");  // the score once the code's question is answered right
        QTest::addColumn<int>("correct");
        const QString reset = u"remet le score à zéro (jusqu’ici\u00A0: 2\u00A0questions, 1\u00A0juste)"_s;
        const QString withdrawn = u"La question en cours n’est pas corrigée"_s;
        QTest::newRow("same exercise, graded") << 3 << false << false << QString() << 3 << 2;
        QTest::newRow("same exercise, waiting, agreed") << 3 << true << true << withdrawn << 3 << 2;
        QTest::newRow("same exercise, waiting, cancelled") << 3 << true << false << withdrawn << 0 << 0;
        QTest::newRow("other exercise, agreed") << 5 << false << true << reset << 1 << 1;
        QTest::newRow("other exercise, cancelled") << 5 << false << false << reset << 0 << 0;
        // The score told is the grid's: the question waiting is not in it.
        QTest::newRow("other exercise, waiting, agreed") << 5 << true << true << reset << 1 << 1;
    }
    void scoreChangesOnlyOnceAgreed()
    {
        QFETCH(int, codeExercise);
        QFETCH(bool, waiting);
        QFETCH(bool, agreed);
        QFETCH(QString, told);
        QFETCH(int, questions);
        QFETCH(int, correct);
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(3);
        // One right, one wrong, and maybe one waiting.
        w.Ask(11);
        w.AnswerRight();
        w.Ask(12);
        f.btQuestion.Click();
        QCOMPARE(f.iQuestions, 2);
        QCOMPARE(f.iCorrect, 1);
        if (waiting)
            w.Ask(13);
        const int asked = f.iQuestions;
        const QStringList before = Shown(f);

        const QString code = QuestionCode({codeExercise, 9.8, 4242, 0});
        w.reports.inputs << code;
        w.reports.confirmations << agreed;
        f.mExerciseCode.Click();
        QCOMPARE(w.reports.questions.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QVERIFY2(w.reports.questions[0].contains(told), qPrintable(w.reports.questions[0]));
        if (!told.isEmpty() && !agreed) {
            // Nothing moved: the exercise, the question on screen, the score.
            QCOMPARE(f.iExercise, 3);
            QCOMPARE(Shown(f), before);
            QCOMPARE(f.iQuestions, asked);
            QCOMPARE(f.iCorrect, 1);
            QCOMPARE(questions, 0);
            return;
        }
        QCOMPARE(f.iExercise, codeExercise);
        QCOMPARE(f.Question().Code(), code);
        w.AnswerRight();
        QCOMPARE(f.iQuestions, questions);
        QCOMPARE(f.iCorrect, correct);
        QCOMPARE(f.sgEval.Cell(1, 0).trimmed(), QString::number(questions));
        QCOMPARE(f.sgEval.Cell(1, 2).trimmed(), QString::number(questions - correct));
    }

    // Through the real widgets: the menu item, the real box typed into, the question shown.
    void realBoxTypedInto()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        WidgetSet set(f);
        InstallDialogs(set.Window());
        set.Window()->show();
        const QString code = QuestionCode({4, 9.8, 99, 0});
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QTest::keyClicks(box->findChild<QLineEdit*>(), code.toLower());
            box->accept();
        });
        set.Action(f.mExerciseCode)->trigger();
        QCOMPARE(f.iExercise, 4);
        QCOMPARE(f.Question().Code(), code);
        QCOMPARE(f.edDetails.Text(), DrawCodedQuestion({4, 9.8, 99, 0}, u',').statement);
    }

    // The same through the real boxes: the code typed into the input box, then the box that says
    // what will happen to the score, cancelled with Escape, then agreed to with its button.
    void realBoxesTellTheScoreFirst()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        WidgetSet set(f);
        InstallDialogs(set.Window());
        set.Window()->show();
        w.Choose(3);
        w.Ask(11);
        w.AnswerRight();
        w.Ask(12);  // waiting
        const QString code = QuestionCode({5, 9.8, 99, 0});
        const QStringList before = Shown(f);

        // Answers each box as it opens: the code into the input box, then `agree` in the other.
        QString told, accept;
        auto open = [&](bool agree) {
            told.clear();
            QTimer timer;
            timer.setInterval(10);
            timer.callOnTimeout(set.Window(), [&] {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                    QTest::keyClicks(input->findChild<QLineEdit*>(), code);
                    input->accept();
                } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    told = box->text();
                    for (QAbstractButton* button : box->buttons())
                        if (box->buttonRole(button) == QMessageBox::AcceptRole)
                            accept = button->text();
                    if (agree) {
                        for (QAbstractButton* button : box->buttons())
                            if (box->buttonRole(button) == QMessageBox::AcceptRole)
                                QTest::mouseClick(button, Qt::LeftButton);
                    } else {
                        QTest::keyClick(box, Qt::Key_Escape);
                    }
                }
            });
            timer.start();
            set.Action(f.mExerciseCode)->trigger();
        };
        open(false);
        // As the grid shows it: one question graded, right; the one waiting is not counted.
        QVERIFY2(told.contains(u"remet le score à zéro (jusqu’ici\u00A0: 1\u00A0question, 1\u00A0juste)"_s),
            qPrintable(told));
        QCOMPARE(accept, u"Ouvrir la question"_s);
        QCOMPARE(f.iExercise, 3);
        QCOMPARE(Shown(f), before);
        QCOMPARE(f.iQuestions, 2);
        QCOMPARE(f.iCorrect, 1);

        open(true);
        QVERIFY(!told.isEmpty());
        QCOMPARE(f.iExercise, 5);
        QCOMPARE(f.Question().Code(), code);
        QCOMPARE(f.iQuestions, 1);
        QCOMPARE(f.iCorrect, 0);
    }

    void sheetPrintsTheQuestionOfACode()
    {
        const SheetRun all = RunSheet({u"--seed"_s, u"5"_s, u"--exercises"_s, u"1,4"_s, u"--count"_s, u"3"_s,
            u"--gravity"_s, u"9.81"_s, u"--decimal-separator"_s, u","_s});
        const QList<QJsonObject> lines = JsonLines(all.out);
        QCOMPARE(lines.size(), 6);
        for (const QJsonObject& line : lines) {
            const SheetRun one = RunSheet({u"--code"_s, line[u"code"].toString(), u"--decimal-separator"_s, u","_s});
            QCOMPARE(one.status, 0);
            const QList<QJsonObject> alone = JsonLines(one.out);
            QCOMPARE(alone.size(), 1);
            QCOMPARE(alone[0][u"code"], line[u"code"]);
            QCOMPARE(alone[0][u"gravity"], line[u"gravity"]);
            QCOMPARE(Shown(alone[0]), Shown(line));
            QCOMPARE(alone[0][u"solution"], line[u"solution"]);
        }
        const QString code = lines[0][u"code"].toString();
        const SheetRun both = RunSheet({u"--code"_s, code, u"--seed"_s, u"3"_s});
        QCOMPARE(both.status, 2);
        QVERIFY2(both.err.contains(u"--seed"_s), qPrintable(both.err));
        const SheetRun bad = RunSheet({u"--code"_s, code.left(5)});
        QCOMPARE(bad.status, 2);
        QVERIFY2(bad.err.contains(u"trop court"_s), qPrintable(bad.err));
    }
};

QTEST_MAIN(TestCodes)
#include "tst_codes.moc"
