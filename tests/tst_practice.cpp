// SPDX-License-Identifier: GPL-3.0-or-later
// The practice page as the sheet command writes it: the questions it holds are those of the
// jsonl of the same options, value for value; the file names nothing outside itself, and its
// content security policy admits its own style and scripts and nothing else. (How the page grades
// in a browser is checked against the window by practice/check_practice.py.)
#include "tests/support/sheet_run.h"
#include "tools/sheet/practice_page.h"
#include "tools/sheet/typeset.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Page {
    QByteArray html;
    QJsonObject data;
};

Page WritePage(const QStringList& options)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"fiche.html"_s);
    const SheetRun run = RunSheet(options + QStringList{u"--format"_s, u"practice"_s, u"-o"_s, file});
    if (run.status != 0)
        qWarning("%s", qPrintable(run.err));
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly))
        return {};
    Page p{page.readAll(), {}};
    p.data = QJsonDocument::fromJson(PracticeData(p.html)).object();
    return p;
}

// A line of HTML as its reader finds it: the tags left out, the entities read.
QString Plain(QString html)
{
    static const QRegularExpression tags(u"<[^>]*>"_s);
    html.remove(tags);
    html.replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&amp;"_s, u"&"_s);
    return html.replace(u'\u00a0', u' ');
}

}  // namespace

class TestPractice : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every question of the jsonl, in its exercise's order: its code, liquid, statement, each
    // shown slot (caption, unit, given or asked, value to the last bit, text), its typical
    // mistakes' values and messages, and its worked solution.
    void holdsTheQuestionsOfTheSheet_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("every exercise, comma")
            << QStringList{u"--seed"_s, u"31"_s, u"--count"_s, u"2"_s, u"--decimal-separator"_s, u","_s};
        QTest::newRow("a list with a repeat, g = 9,81, point") << QStringList{u"--seed"_s, u"77"_s, u"--exercises"_s,
            u"3,3,1"_s, u"--count"_s, u"2"_s, u"--gravity"_s, u"9.81"_s, u"--decimal-separator"_s, u"."_s};
        QTest::newRow("one question by its code")
            << QStringList{u"--code"_s, u"22D2-6222-257D"_s, u"--decimal-separator"_s, u","_s};
    }
    void holdsTheQuestionsOfTheSheet()
    {
        QFETCH(QStringList, options);
        const Page page = WritePage(options);
        QVERIFY(!page.data.isEmpty());
        const SheetRun run = RunSheet(options + QStringList{u"--key"_s, u"solutions+mistakes"_s});
        QCOMPARE(run.status, 0);
        const QList<QJsonObject> lines = JsonLines(run.out);
        QVERIFY(!lines.isEmpty());

        const QJsonArray questions = page.data[u"questions"_s].toArray();
        const QJsonArray labels = page.data[u"labels"_s].toArray();
        const QJsonArray messages = page.data[u"messages"_s].toArray();
        const QJsonArray statements = page.data[u"statements"_s].toArray();
        QCOMPARE(questions.size(), lines.size());
        // The exercises in the order of their first question, each with its questions in order.
        QList<int> order;
        QMap<int, QList<int>> of;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int n = lines[i][u"exercise"_s].toInt();
            if (!of.contains(n))
                order << n;
            of[n] << int(i);
        }
        const QJsonArray exercises = page.data[u"exercises"_s].toArray();
        QCOMPARE(exercises.size(), order.size());
        for (qsizetype e = 0; e < exercises.size(); ++e) {
            const QJsonObject exercise = exercises[e].toObject();
            QCOMPARE(exercise[u"number"_s].toInt(), order[e]);
            const QJsonArray list = exercise[u"questions"_s].toArray();
            QCOMPARE(list.size(), of[order[e]].size());
            for (qsizetype i = 0; i < list.size(); ++i) {
                const QJsonObject q = questions[list[i].toInt()].toObject();
                const QJsonObject line = lines[of[order[e]][i]];
                const QString code = line[u"code"_s].toString();
                QCOMPARE(q[u"code"_s].toString(), code);
                QCOMPARE(q[u"fluid"_s].toString(), line[u"fluid"_s][u"name"_s].toString());
                QCOMPARE(Plain(statements[q[u"statement"_s].toInt()].toString()),
                    PrintedText(line[u"statement"_s].toString()).replace(u'\u00a0', u' '));

                QList<QJsonObject> shown;
                for (const QJsonValue slot : line[u"slots"_s].toArray())
                    if (slot[u"editVisible"_s].toBool())
                        shown << slot.toObject();
                const QJsonArray rows = q[u"rows"_s].toArray();
                QCOMPARE(rows.size(), shown.size());
                for (qsizetype r = 0; r < rows.size(); ++r) {
                    const QJsonObject row = rows[r].toObject();
                    const QJsonObject slot = shown[r];
                    const QString at = code + u" slot "_s + QString::number(slot[u"slot"_s].toInt());
                    QVERIFY2(row[u"slot"_s].toInt() == slot[u"slot"_s].toInt(), qPrintable(at));
                    QVERIFY2(labels[row[u"caption"_s].toInt()][0].toString() == slot[u"caption"_s].toString(),
                        qPrintable(at));
                    const QString unit = slot[u"unitVisible"_s].toBool() ? slot[u"unit"_s].toString() : QString();
                    QVERIFY2(labels[row[u"unit"_s].toInt()][0].toString() == unit, qPrintable(at));
                    QVERIFY2(row[u"given"_s].toBool() == slot[u"given"_s].toBool(), qPrintable(at));
                    QVERIFY2(row[u"value"_s].toDouble() == slot[u"value"_s].toDouble(), qPrintable(at));
                    QVERIFY2(row[u"text"_s].toString() == slot[u"text"_s].toString(), qPrintable(at));
                }

                const QJsonArray mistakes = q[u"mistakes"_s].toArray();
                const QJsonArray listed = line[u"mistakes"_s].toArray();
                QCOMPARE(mistakes.size(), listed.size());
                for (qsizetype m = 0; m < mistakes.size(); ++m) {
                    const QJsonArray mine = mistakes[m].toArray();
                    const QJsonObject theirs = listed[m].toObject();
                    QCOMPARE(mine[0].toInt(), theirs[u"slot"_s].toInt());
                    QCOMPARE(mine[1].toDouble(), theirs[u"value"_s].toDouble());
                    QCOMPARE(messages[mine[3].toInt()].toString(), theirs[u"message"_s].toString());
                }

                const QJsonArray solution = q[u"solution"_s].toArray();
                const QJsonArray steps = line[u"solution"_s].toArray();
                QCOMPARE(solution.size(), steps.size());
                for (qsizetype s = 0; s < steps.size(); ++s)
                    QCOMPARE(Plain(solution[s].toString()), PrintedText(steps[s].toString()).replace(u'\u00a0', u' '));
            }
        }
    }

    // One file: no element loads anything (no src, no link but to itself), the style names no
    // file, and the policy lets the browser run the page's own style and scripts alone, by their
    // digests.
    void selfContained()
    {
        const Page page = WritePage({u"--seed"_s, u"5"_s, u"--count"_s, u"1"_s});
        const QString html = QString::fromUtf8(page.html);
        QVERIFY(!html.isEmpty());
        QVERIFY(!html.contains(u" src="_s));
        QVERIFY(!html.contains(u"url("_s));
        QVERIFY(!html.contains(u"@import"_s));
        static const QRegularExpression links(u"\\bhref=\"([^\"]*)\""_s);
        for (const QRegularExpressionMatch& link : links.globalMatch(html))
            QVERIFY2(link.captured(1).startsWith(u'#') || link.captured(1) == u"data:,", qPrintable(link.captured(1)));

        static const QRegularExpression policy(u"Content-Security-Policy\" content=\"([^\"]*)\""_s);
        const QString rules = policy.match(html).captured(1).replace(u"&#39;"_s, u"'"_s);
        QVERIFY(rules.startsWith(u"default-src 'none';"_s));
        const auto digest = [](const QString& text) {
            return u"'sha256-"_s
                + QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toBase64())
                + u"'"_s;
        };
        static const QRegularExpression scripts(
            uR"re(<script>(.*?)</script>)re"_s, QRegularExpression::DotMatchesEverythingOption);
        int count = 0;
        for (const QRegularExpressionMatch& script : scripts.globalMatch(html)) {
            QVERIFY(rules.contains(u"script-src"_s) && rules.contains(digest(script.captured(1))));
            ++count;
        }
        QCOMPARE(count, 2);
        static const QRegularExpression style(
            uR"re(<style>(.*?)</style>)re"_s, QRegularExpression::DotMatchesEverythingOption);
        QVERIFY(rules.contains(digest(style.match(html).captured(1))));
        // Each exercise's picture in the data, its SVG source's drawing without its XML prologue
        // and comments.
        for (const QJsonValue exercise : page.data[u"exercises"_s].toArray()) {
            const QString picture = exercise[u"picture"_s].toString();
            QVERIFY(picture.startsWith(u'<') && picture.endsWith(u'>'));
            QVERIFY(!picture.contains(u"<!--"_s) && !picture.contains(u"<?xml"_s) && !picture.contains(u"<svg"_s));
        }
    }
};

QTEST_GUILESS_MAIN(TestPractice)
#include "tst_practice.moc"
