// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet command: its questions against the real window driven with the same seed, the
// copies and their seeds, the PDF and the HTML read back, the JSON texts, the pictures' folder
// and every refusal of a wrong command line or an unwritable output.
#include "exercises/display.h"
#include "exercises/table.h"
#include "tests/support/fixture.h"
#include "tests/support/sheet_run.h"
#include "tools/sheet/jsonl_sheet.h"
#include "tools/sheet/sheet_draw.h"
#include "tools/sheet/typeset.h"
#include "ui/qt/widget_set.h"
#include "ui/slot_view.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include <unistd.h>

namespace {

QString Normalised(QString text)
{
    text.replace(QChar(0x00A0), u' ');
    text.remove(QChar(0x2060));  // the word joiner inside a unit
    text = text.simplified();
    // Where a line breaks after "/" or inside "au-dessus", pdftotext gives "V₁²/ (2·g)" and
    // "audessus": both sides are compared without them.
    static const QRegularExpression hyphen(u"(?<=\\p{Ll})-(?=\\p{Ll})"_s);
    static const QRegularExpression slash(u"(?<=\\S)/ "_s);
    text.remove(hyphen);
    text.replace(slash, u"/"_s);
    return text;
}

// Runs pdftotext with "-" as its output file, so that the text comes back on standard output. Each
// page's text ends with a form feed, on which the callers split to get pages. If the tool cannot
// start, the result is an empty string, and the checks on the text then fail in the caller.
QString Text(const QString& path)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Gives what a helper program writes on its standard output, waiting at most a minute for it to
// end. Its exit status and its error stream are not part of the result, so callers judge the text
// alone; a program that cannot start gives an empty string.
QString Tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A file that cannot be opened gives the same empty array as an empty file, so a caller that must
// tell the two apart checks the size or the existence itself.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A written sheet's text as a reader sees it, spaces made plain and simplified.
QString SheetText(const QString& file, const QString& format)
{
    if (format == u"pdf")
        return Normalised(Text(file));
    // Qt's rich text reader drops the tags and keeps the text in document order, so the searches
    // written for the PDF's text serve for the HTML too.
    QTextDocument document;
    document.setHtml(QString::fromUtf8(Read(file)));
    return Normalised(document.toPlainText());
}

// Every asked slot of a question line: shown and not given, as the window grades them.
QList<QJsonObject> Asked(const QJsonObject& line)
{
    // The slots keep the order they have in the line. The callers depend on it: they search the
    // printed answers forward, each from where the last was found.
    QList<QJsonObject> asked;
    for (const QJsonValue& slot : line[u"slots"].toArray())
        if (slot[u"editVisible"].toBool() && !slot[u"given"].toBool())
            asked << slot.toObject();
    return asked;
}

// Compares the bits rather than using ==, because == takes 0.0 and -0.0 for equal. A number that
// lost its sign or its last bit on the way through the JSON is caught here.
bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The text of an answer as the key prints it: symbols with their subscripts, the time spelled out.
QString PrintedAnswer(const QJsonObject& line, const QJsonObject& slot)
{
    // Builds the expected entry in this process, so the decimal separator in force here has to be
    // the one the command was given. The tests that call this with a comma set a SeparatorScope
    // first.
    const int exercise = line[u"exercise"].toInt(), k = slot[u"slot"].toInt();
    const QString expected = ExpectedText(exercise, k, slot[u"value"].toDouble());
    // A slot holding a time is spelled out and takes no unit, since the spelled form already has
    // its own: "3:23" prints as "3 h 23 min (3:23)". Other slots print as caption, equals sign,
    // value, then the unit if there is one.
    const bool time = Exercise(exercise).timeSlot == k;
    // A unit hidden on the window counts as no unit, even if its label still holds a text.
    const QString unit = slot[u"unitVisible"].toBool() ? slot[u"unit"].toString() : QString();
    return Normalised(PrintedText(slot[u"caption"].toString()) + u" = "_s + (time ? SpelledTime(expected) : expected)
        + (time || unit.isEmpty() ? QString() : u" "_s + PrintedText(unit)));
}

// A printed sheet read back page by page: whose each page is, and its number.
struct Printed {
    // These three lists run in parallel: entry p of each belongs to the same page, and ReadPages
    // adds to all of them in one go.
    QStringList pages;  // normalised texts
    QStringList owners;  // "Copie 1 sur 2 — série 77", "Grille de correction", "Corrigé — Copie 1 sur 2 — série 77"
    QList<std::pair<int, int>> numbers;  // "page x / y"
    QString text;                        // every page
    // Empty when every page was recognised. Otherwise it tells of the first page that was not, and
    // the lists hold only the pages before it, so callers look at this before anything else.
    QString error;
};

// Reads the pages in order and stops at the first that fails. A page must begin with the name of
// its part, carry a page number and contain the given details (the exercises and g), so a sheet
// that falls out of the pile can still be put back.
Printed ReadPages(const QStringList& pages, const QString& details)
{
    // The pattern is anchored, so the owner has to be the first thing on the page and not merely
    // be named somewhere in it. Group 1 is the whole owner, with the "Corrigé — " before it if
    // present, which keeps a copy and its key apart.
    static const QRegularExpression owner(u"^((Corrigé — )?Copie \\d+ sur \\d+ — série \\d+|Grille de correction)"_s);
    static const QRegularExpression number(u"page (\\d+) / (\\d+)"_s);
    Printed printed;
    for (const QString& page : pages) {
        const QString text = Normalised(page);
        const QRegularExpressionMatch whose = owner.match(text);
        QRegularExpressionMatch at;
        // The last match wins: the page's own number is expected at the end of its text, after
        // anything else that might look like one.
        for (auto m = number.globalMatch(text); m.hasNext();)
            at = m.next();
        if (!whose.hasMatch() || !at.hasMatch() || !text.contains(details)) {
            // The pages accepted so far plus one give the number of the failing page, counted from
            // 1. The excerpt is cut at 160 characters to keep the failure message readable.
            printed.error = u"page %1 says not whose it is: "_s.arg(printed.pages.size() + 1) + text.left(160);
            return printed;
        }
        printed.pages << text;
        printed.owners << whose.captured(1);
        printed.numbers << std::pair{at.captured(1).toInt(), at.captured(2).toInt()};
        // The space keeps the last word of a page from running into the first word of the next,
        // which would spoil searches over the whole text.
        printed.text += text + u' ';
    }
    return printed;
}

// The copies, each on pages of its own, then the grid, then each copy's key; in each copy its
// statements and answer lines in order, in each key its values as the window writes them.
void CheckCopiesThenKeys(
    const Printed& printed, const QList<QJsonObject>& lines, int copies, int points, bool numberedInPart = true)
{
    // The JSON lines come copy after copy with the same number of questions in each, so copy c
    // starts at index (c - 1) * perCopy. With 16 lines and 2 copies, each has 8 and the second
    // starts at index 8.
    const qsizetype perCopy = lines.size() / copies;
    // The parts in the order they must be printed, which also serves as an index below. For 2
    // copies: entries 0 and 1 are the copies, 2 is the grid, 3 and 4 are the keys, so the key of
    // copy c is at copies + c.
    QStringList order;
    for (int copy = 1; copy <= copies; ++copy)
        order << u"Copie %1 sur %2 — série %3"_s.arg(copy).arg(copies).arg(
            lines.at((copy - 1) * perCopy)[u"seed"].toInteger());
    order << u"Grille de correction"_s;
    for (int copy = 1; copy <= copies; ++copy)
        order << u"Corrigé — "_s + order.at(copy - 1);
    // One entry each time the owner changes from one page to the next. A part cut in two by
    // another part's page appears twice here, so the comparison with the expected order fails on
    // it.
    QStringList runs;
    QHash<QString, QString> texts;
    for (qsizetype p = 0; p < printed.pages.size(); ++p) {
        const QString& whose = printed.owners.at(p);
        if (runs.isEmpty() || runs.last() != whose)
            runs << whose;
        // The pages of a part are joined, so that a question whose text goes on over the next page
        // is still searched as one piece.
        texts[whose] += printed.pages.at(p) + u' ';
        const qsizetype first = printed.owners.indexOf(whose), last = printed.owners.lastIndexOf(whose);
        // Two ways to number: within the part, or over the whole file. For a part on the fourth
        // and fifth of five pages, its last page reads 2 / 2 in the first case and 5 / 5 in the
        // second. The distance between the first and last page of an owner is the part's length as
        // long as its pages follow each other.
        const std::pair expected = numberedInPart ? std::pair{int(p - first) + 1, int(last - first) + 1}
                                                  : std::pair{int(p) + 1, int(printed.pages.size())};
        // A failed check returns from this function only, not from the test that called it. A
        // caller with more to do afterwards has to ask QTest::currentTestFailed().
        QVERIFY2(printed.numbers.at(p) == expected, qPrintable(u"page %1 of %2"_s.arg(p + 1).arg(whose)));
    }
    QCOMPARE(runs, order);
    // One point is written in the singular, "(1 pt)", any other number in the plural.
    const QString pointsText = points == 1 ? u"(1 pt)"_s : u"(%1 pts)"_s.arg(points);
    for (int copy = 1; copy <= copies; ++copy) {
        const QString& sheet = texts[order.at(copy - 1)];
        const QString& key = texts[order.at(copies + copy)];
        // Both positions only move forward through the copy and its key. Each search starts where
        // the last one ended up, so a text that stands earlier than its predecessor is not found
        // and the order is verified along with the presence.
        qsizetype at = 0, keyAt = 0;
        for (qsizetype q = 0; q < perCopy; ++q) {
            const QJsonObject& line = lines.at((copy - 1) * perCopy + q);
            const QString statement = Normalised(PrintedText(line[u"statement"].toString()));
            at = sheet.indexOf(statement, at);
            QVERIFY2(at >= 0, qPrintable(u"copy %1, question %2: %3"_s.arg(copy).arg(q + 1).arg(statement)));
            for (const QJsonObject& slot : Asked(line)) {
                const QString answer = Normalised(PrintedText(slot[u"caption"].toString()) + u" ="_s);
                at = sheet.indexOf(answer, at);
                QVERIFY2(
                    at >= 0, qPrintable(u"copy %1, question %2 lacks the line %3"_s.arg(copy).arg(q + 1).arg(answer)));
                // The points must follow the answer line they belong to, hence a search that
                // starts at the line and has to end beyond it.
                QVERIFY2(sheet.indexOf(pointsText, at) > at, qPrintable(answer));
            }
            const QString head = u"Question %1 (exercice %2, code %3) :"_s.arg(q + 1)
                                     .arg(line[u"exercise"].toInt())
                                     .arg(line[u"code"].toString());
            keyAt = key.indexOf(head, keyAt);
            QVERIFY2(keyAt >= 0, qPrintable(head));
            // An entry runs to the head of the next question, or to the end of the key for the
            // last one. The opening parenthesis matters: without it "Question 1" would also match
            // the start of "Question 10".
            const qsizetype end = q + 1 < perCopy ? key.indexOf(u"Question %1 ("_s.arg(q + 2), keyAt) : key.size();
            // The values are looked for in this question's entry alone, so that an equal value
            // printed under another question cannot stand in for a lacking one.
            const QString entry = key.mid(keyAt, end - keyAt);
            for (const QJsonObject& slot : Asked(line))
                QVERIFY2(entry.contains(PrintedAnswer(line, slot)),
                    qPrintable(head + u" lacks "_s + PrintedAnswer(line, slot)));
        }
    }
}

// The browser's own print of an HTML file, as a user's "Print to PDF" makes it.
bool PrintedByChromium(const QString& chromium, const QString& html, const QString& pdf, const QTemporaryDir& folder)
{
    QStringList flags{u"--headless"_s, u"--disable-gpu"_s, u"--disable-quic"_s, u"--no-first-run"_s,
        u"--disable-background-networking"_s, u"--disable-component-update"_s, u"--disable-sync"_s,
        u"--user-data-dir="_s + folder.filePath(u"profile"_s), u"--no-pdf-header-footer"_s, u"--print-to-pdf="_s + pdf,
        QUrl::fromLocalFile(html).toString()};
    if (geteuid() == 0)
        flags.prepend(u"--no-sandbox"_s);  // the browser refuses to start as root otherwise
    QProcess browser;
    browser.start(chromium, flags);
    return browser.waitForFinished(120000) && QFileInfo(pdf).exists();
}

// The words of each page of a PDF with their boxes, in points, as pdftotext -bbox gives them.
struct PageWords {
    double width = 0, height = 0;
    struct Word {
        QString text;
        QRectF box;
    };
    QList<Word> words;
    // The height of the first word that reads `text` (0 when there is none): for one font, in
    // proportion to the size it is printed at.
    double HeightOf(const QString& text) const
    {
        for (const Word& word : words)
            if (word.text == text)
                return word.box.height();
        return 0;
    }
};

QList<PageWords> WordBoxes(const QString& pdf)
{
    QList<PageWords> pages;
    QXmlStreamReader xml(Tool(u"pdftotext"_s, {u"-bbox"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"page") {
            pages.append(PageWords{a.value(u"width"_s).toDouble(), a.value(u"height"_s).toDouble(), {}});
        } else if (xml.name() == u"word" && !pages.isEmpty()) {
            const QPointF from(a.value(u"xMin"_s).toDouble(), a.value(u"yMin"_s).toDouble());
            const QPointF to(a.value(u"xMax"_s).toDouble(), a.value(u"yMax"_s).toDouble());
            pages.last().words.append({xml.readElementText(), QRectF(from, to)});
        }
    }
    return pages;
}

// A folder with copies of the rendered pictures, but for those named.
void CopyPictures(const QString& to, const QStringList& except = {})
{
    // Both kinds of picture are gathered: the names the picture folder lists, and the vector file
    // of each exercise from 1 to ExerciseCount(). Names in `except` are left out, and so are
    // absent from the target folder unless the caller writes them itself.
    QStringList names = PictureFolder::PictureNames();
    for (int n = 1; n <= ExerciseCount(); ++n)
        names << SheetPictures::VectorName(n);
    for (const QString& name : names)
        if (!except.contains(name))
            QFile::copy(QDir(PictureFolder::SourceDir()).filePath(name), QDir(to).filePath(name));
}

// Every exercise of the table, in order or backwards, as --exercises takes them.
QString AllExercises(bool backwards = false)
{
    QStringList list;
    for (int n = 1; n <= ExerciseCount(); ++n)
        list << QString::number(backwards ? ExerciseCount() + 1 - n : n);
    return list.join(u',');
}

}  // namespace

class TestSheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The questions of the sheet are those the real window shows after the same clicks.
    void jsonlEqualsTheRealWindow_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QString>("gravity");
        QTest::addColumn<QString>("exercises");
        QTest::addColumn<int>("count");
        QTest::newRow("every exercise at 9.8") << 1u << u"9.8"_s << AllExercises() << 3;
        QTest::newRow("every exercise at 9.81, last seed") << 4294967295u << u"9.81"_s << AllExercises(true) << 2;
        QTest::newRow("repeats carry captions over, g 10") << 20240917u << u"10"_s << u"2,5,2,4,7,4,1,3"_s << 2;
        QTest::newRow("random seed") << QRandomGenerator::global()->generate() << u"9.81"_s << AllExercises() << 2;
    }
    void jsonlEqualsTheRealWindow()
    {
        QFETCH(uint, seed);
        QFETCH(QString, gravity);
        QFETCH(QString, exercises);
        QFETCH(int, count);
        const QString replay = u"seed %1"_s.arg(seed);

        const SheetRun run = RunSheet({u"--seed"_s, QString::number(seed), u"--gravity"_s, gravity, u"--exercises"_s,
            exercises, u"--count"_s, QString::number(count), u"--decimal-separator"_s, u","_s});
        QVERIFY2(run.status == 0, qPrintable(replay + u": "_s + run.err));
        const QList<QJsonObject> lines = JsonLines(run.out);
        const QStringList list = exercises.split(u',');
        QCOMPARE(lines.size(), list.size() * count);

        WindowFixture w(u',', u' ');
        WidgetSet set(w.f());
        set.Window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(set.Window()));
        TfRivulon2& f = w.f();
        auto widget = [&](const TControl& control) { return set.Widget(control); };
        auto label = [&](const TControl& control) { return qobject_cast<QLabel*>(widget(control))->text(); };
        auto edit = [&](const TControl& control) { return qobject_cast<QLineEdit*>(widget(control)); };
        auto* question = qobject_cast<QPushButton*>(widget(f.btQuestion));

        set.Action(GravityItem(f, gravity.toDouble()))->trigger();
        RandSeed(seed);
        qsizetype at = 0;
        for (const QString& entry : list) {
            const int exercise = entry.toInt();
            set.Action(f.ExerciseItem(exercise))->trigger();
            for (int index = 1; index <= count; ++index) {
                QTest::mouseClick(question, Qt::LeftButton);
                const QJsonObject line = lines.at(at++);
                QStringList wrong;
                auto check = [&](bool same, const QString& what) {
                    if (!same)
                        wrong << what;
                };
                check(line[u"copy"].toInt() == 1, u"copy"_s);
                check(line[u"exercise"].toInt() == exercise, u"exercise"_s);
                check(line[u"index"].toInt() == index, u"index"_s);
                check(line[u"seed"].toInteger() == qint64(seed), u"seed"_s);
                check(line[u"gravity"].toDouble() == rGravity, u"gravity"_s);
                const QJsonObject fluid = line[u"fluid"].toObject();
                check(fluid[u"name"].toString() == edit(f.edFluidName)->text(), u"fluid name"_s);
                check(QString::number(fluid[u"density"].toInteger()) == edit(f.edFluidDensity)->text(), u"density"_s);
                check(line[u"statement"].toString()
                        == qobject_cast<QPlainTextEdit*>(widget(f.edDetails))->document()->toRawText(),
                    u"statement"_s);
                const QJsonArray slots = line[u"slots"].toArray();
                check(slots.size() == SlotCount, u"slot count"_s);
                for (int k = 1; k <= SlotCount && k <= slots.size(); ++k) {
                    const QJsonObject slot = slots.at(k - 1).toObject();
                    const TfRivulon2::Slot s = f.SlotControls(k);
                    const QLineEdit* e = edit(*s.edit);
                    const QString where = u"slot %1 "_s.arg(k);
                    const double value = slot[u"value"].toDouble();
                    check(slot[u"slot"].toInt() == k, where + u"number"_s);
                    check(slot[u"caption"].toString() == label(*s.caption), where + u"caption"_s);
                    check(slot[u"unit"].toString() == label(*s.unit), where + u"unit"_s);
                    check(slot[u"captionVisible"].toBool() == widget(*s.caption)->isVisible(),
                        where + u"caption shown"_s);
                    check(slot[u"editVisible"].toBool() == e->isVisible(), where + u"edit shown"_s);
                    check(slot[u"unitVisible"].toBool() == widget(*s.unit)->isVisible(), where + u"unit shown"_s);
                    check(slot[u"given"].toBool() == e->isReadOnly(), where + u"given"_s);
                    check(slot[u"given"].toBool() ? slot[u"text"].toString() == e->text() : e->text().isEmpty(),
                        where + u"text shown"_s);
                    check(SameDouble(value, f.rValues[k]), where + u"value"_s);
                    // As the window writes it: a time as h:mm.
                    check(slot[u"text"].toString() == ExpectedText(exercise, k, value), where + u"text"_s);
                    check(slot[u"top"].toInt() == e->geometry().top(), where + u"top"_s);
                }
                QStringList solution;
                for (const QJsonValue& text : line[u"solution"].toArray())
                    solution << text.toString();
                check(!solution.isEmpty() && solution == f.Question().Solution(), u"solution"_s);
                QVERIFY2(wrong.isEmpty(),
                    qPrintable(u"%1, exercise %2, question %3: %4"_s.arg(replay).arg(exercise).arg(index).arg(
                        wrong.join(u", "_s))));
                // The learner answers (all blank): grading draws nothing for the next question.
                QTest::mouseClick(question, Qt::LeftButton);
            }
        }
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
    }

    void copiesUseConsecutiveSeeds()
    {
        // Three exercises with two questions each make 6 lines per copy, hence the sixes below.
        const QStringList common{u"--count"_s, u"2"_s, u"--exercises"_s, u"3,6,1"_s};
        const SheetRun all = RunSheet(QStringList{u"--seed"_s, u"4294967294"_s, u"--copies"_s, u"3"_s} + common);
        QCOMPARE(all.status, 0);
        const QList<QJsonObject> lines = JsonLines(all.out);
        QCOMPARE(lines.size(), 3 * 6);
        // The seeds go up by one per copy and wrap at 32 bits: from 4294967294 the second copy has
        // 4294967295 and the third 0. Starting just below the limit makes one run cover both the
        // step and the wrap.
        const std::uint32_t seeds[] = {4294967294u, 4294967295u, 0u};
        for (int copy = 1; copy <= 3; ++copy) {
            const std::uint32_t seed = seeds[copy - 1];
            const SheetRun alone = RunSheet(QStringList{u"--seed"_s, QString::number(seed)} + common);
            QCOMPARE(alone.status, 0);
            const QList<QJsonObject> single = JsonLines(alone.out);
            QCOMPARE(single.size(), 6);
            for (int i = 0; i < 6; ++i) {
                QJsonObject line = lines.at((copy - 1) * 6 + i);
                QCOMPARE(line[u"copy"].toInt(), copy);
                QCOMPARE(line[u"seed"].toInteger(), qint64(seed));
                // The number of the copy is the one field allowed to differ from the sheet made
                // alone with that seed. It is set to 1 after being checked, and then the whole
                // objects must be equal.
                line[u"copy"] = 1;
                QVERIFY2(line == single.at(i), qPrintable(u"seed %1, line %2"_s.arg(seed).arg(i + 1)));
            }
        }
        // Different seeds give different sheets (only the fluids, should the generators draw nothing).
        QVERIFY(lines.at(0) != lines.at(6) || lines.at(1) != lines.at(7) || lines.at(6) != lines.at(12));
    }

    // The same seed writes the same sheet, from whatever folder the command is run.
    void sameSeedSameSheetFromAnyFolder_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("jsonl") << u"jsonl"_s;
        QTest::newRow("html") << u"html"_s;
        QTest::newRow("pdf") << u"pdf"_s;
    }
    void sameSeedSameSheetFromAnyFolder()
    {
        QFETCH(QString, format);
        QTemporaryDir first, second;
        // The output is a bare file name, so it lands in the folder the command is run from. Two
        // different folders must not make any difference to the sheet itself.
        const QStringList arguments{u"--seed"_s, u"99"_s, u"--count"_s, u"2"_s, u"--copies"_s, u"2"_s, u"--format"_s,
            format, u"-o"_s, u"sheet."_s + format};
        QCOMPARE(RunSheet(arguments, first.path()).status, 0);
        QCOMPARE(RunSheet(arguments, second.path()).status, 0);
        const QString a = first.filePath(u"sheet."_s + format), b = second.filePath(u"sheet."_s + format);
        // Two missing or empty files would read back as equal, so the first has to hold something
        // before the comparison means anything.
        QVERIFY(QFileInfo(a).size() > 0);
        if (format == u"pdf")
            QCOMPARE(Text(a), Text(b));  // the PDF holds its creation time
        else
            QCOMPARE(Read(a), Read(b));
        // Nothing but the sheet is left in the caller's folder.
        QCOMPARE(QDir(first.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"sheet."_s + format});
    }

    void seedFromTheClockIsWrittenAndReplays()
    {
        // No --seed here: the command chooses one and has to write it in its lines, or the sheet
        // could not be made again.
        const QStringList arguments{u"--count"_s, u"1"_s, u"--exercises"_s, u"1,3"_s};
        const SheetRun first = RunSheet(arguments);
        QCOMPARE(first.status, 0);
        const QList<QJsonObject> lines = JsonLines(first.out);
        QCOMPARE(lines.size(), 2);
        // A line without a seed gives -1, which the range check below rejects; 0 is a valid seed
        // and would hide the omission.
        const qint64 seed = lines.at(0)[u"seed"].toInteger(-1);
        QVERIFY(seed >= 0 && seed <= 4294967295LL);
        const SheetRun again = RunSheet(QStringList{u"--seed"_s, QString::number(seed)} + arguments);
        QCOMPARE(again.out, first.out);
    }

    // The PDF read back: the student copies first, each page saying whose it is and its place in
    // its part, the statements and the answer lines in order; then the class's grid, with the
    // values of each copy in the order of its questions; then the keys. Fonts embedded, and no
    // raster picture.
    void pdfReadsBackCopiesThenKeys()
    {
        // The command writes with a comma because of its option, while the expected values are
        // formatted in this process. Both need the same separators for their texts to meet.
        SeparatorScope comma(u',', u' ');
        QTemporaryDir folder;
        // Four exercises, two questions and two copies make 16 lines. The same arguments are used
        // for the JSON lines and for the PDF, so the first tell what the second must show.
        const QStringList arguments{u"--seed"_s, u"77"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"2"_s, u"--exercises"_s,
            u"1,2,4,7"_s, u"--decimal-separator"_s, u","_s};
        const SheetRun jsonl = RunSheet(arguments);
        QCOMPARE(jsonl.status, 0);
        const QList<QJsonObject> lines = JsonLines(jsonl.out);
        QCOMPARE(lines.size(), 16);

        // No display and no platform chosen: the command needs neither.
        QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
        // Removed from the child's environment only; the test's own window system is left as it
        // was.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            bare.remove(QString::fromLatin1(name));
        const QString pdf = folder.filePath(u"sheet.pdf"_s);
        const SheetRun run = RunSheet(arguments
                + QStringList{u"--points"_s, u"2"_s, u"--out-of"_s, u"20"_s, u"--format"_s, u"pdf"_s, u"-o"_s, pdf},
            QString(), bare);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // A run that succeeds must also be silent, so a warning about a missing display would fail
        // here even with a good PDF.
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        // Each page's text ends with a form feed, which leaves an empty piece after the last one;
        // skipping empty parts drops it. The default gravity is written with two decimals, "9,80".
        const Printed printed
            = ReadPages(Text(pdf).split(u'\f', Qt::SkipEmptyParts), u"exercices 1, 2, 4, 7 — g = 9,80 m/s²"_s);
        QVERIFY2(printed.error.isEmpty(), qPrintable(printed.error));
        // Two copies, and two points per value because of --points 2.
        CheckCopiesThenKeys(printed, lines, 2, 2);
        // The checks inside the helper return from the helper alone. Without this line the test
        // would go on with a sheet already known to be wrong.
        QVERIFY(!QTest::currentTestFailed());

        // The grid: per copy its values, question after question, slot after slot, across its pages.
        const QStringList layout
            = Tool(u"pdftotext"_s, {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}).split(u'\f');
        for (int copy = 1; copy <= 2; ++copy) {
            QStringList shown, expected;
            for (int p = 0; p < layout.size(); ++p) {
                // Empty pieces are kept in this split, so that index p is the same page here and
                // in `owners`. The piece after the last form feed has no owner: value() then gives
                // an empty string, which is not the grid.
                if (printed.owners.value(p) != u"Grille de correction"_s)
                    continue;
                for (const QString& row : layout.at(p).split(u'\n')) {
                    // With -layout a row of the grid stays one line of text. A row counts if it
                    // starts with "Copie" and the number of the copy; its first four words are the
                    // row's head and the rest are values, so a row without values is passed over.
                    const QStringList words = row.simplified().split(u' ');
                    if (words.size() > 4 && words.at(0) == u"Copie" && words.at(1) == QString::number(copy))
                        shown += words.mid(4);
                }
            }
            int total = 0;
            // Eight questions per copy, in the order of the JSON lines. Each asked value adds the
            // 2 points of --points to the total.
            for (int q = 0; q < 8; ++q) {
                const QJsonObject& line = lines.at((copy - 1) * 8 + q);
                for (const QJsonObject& slot : Asked(line)) {
                    expected << ExpectedText(
                        line[u"exercise"].toInt(), slot[u"slot"].toInt(), slot[u"value"].toDouble());
                    total += 2;
                }
            }
            // Comparing the lists whole catches a value that is missing, added or out of order,
            // and a grid spread over several pages is joined before it gets here.
            QCOMPARE(shown, expected);
            // The copy's heading gives its total, and the mark it is scaled to.
            QVERIFY(printed.text.contains(u"Note : ____________ / 20 (%1 points ramenés sur 20)"_s.arg(total)));
        }

        // The first two lines of the listing are its heading and a rule, and neither is a font.
        const QStringList fonts = Tool(u"pdffonts"_s, {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts) {
            const QStringList columns = font.simplified().split(u' ');  // ... emb sub uni object ID
            // The type of a font may hold a space, as "CID TrueType" does, so the columns are
            // counted from the end. In a row ending "yes yes yes 12 0" the fifth from the end is
            // the one that says whether the font is embedded.
            QVERIFY2(columns.size() > 5 && columns.at(columns.size() - 5) == u"yes", qPrintable(font));
        }
        QCOMPARE(Tool(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n', Qt::SkipEmptyParts).size(), 2);  // the heads
    }

    // The HTML printed by a browser reads back as the PDF does: the same order, page identity and
    // answer lines, no raster picture.
    void htmlPrintedByABrowser()
    {
        const QString chromium = QStandardPaths::findExecutable(u"chromium"_s);
        if (chromium.isEmpty())
            QSKIP("chromium is not installed: the browser's print of the HTML is not checked");
        SeparatorScope comma(u',', u' ');
        QTemporaryDir folder;
        const QStringList arguments{u"--seed"_s, u"5"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"2"_s, u"--exercises"_s,
            u"3,7"_s, u"--decimal-separator"_s, u","_s};
        const QList<QJsonObject> lines = JsonLines(RunSheet(arguments).out);
        QCOMPARE(lines.size(), 8);
        const QString html = folder.filePath(u"sheet.html"_s), pdf = folder.filePath(u"sheet.pdf"_s);
        QCOMPARE(RunSheet(arguments + QStringList{u"--format"_s, u"html"_s, u"-o"_s, html}).status, 0);
        if (!PrintedByChromium(chromium, html, pdf, folder))
            QSKIP("chromium could not print here: the browser's print of the HTML is not checked");
        const Printed printed
            = ReadPages(Text(pdf).split(u'\f', Qt::SkipEmptyParts), u"exercices 3, 7 — g = 9,80 m/s²"_s);
        QVERIFY2(printed.error.isEmpty(), qPrintable(printed.error));
        // The browser numbers the pages of the whole file, not of each part.
        CheckCopiesThenKeys(printed, lines, 2, 1, false);
        QCOMPARE(Tool(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n', Qt::SkipEmptyParts).size(), 2);
    }

    // The browser prints every page at full size: the marking grid of all seven exercises is cut
    // into tables that fit its landscape page, rather than one wide row that makes the browser
    // shrink the whole document (copies included) to fit it.
    void htmlPrintsAtFullSize()
    {
        const QString chromium = QStandardPaths::findExecutable(u"chromium"_s);
        if (chromium.isEmpty())
            QSKIP("chromium is not installed: the browser's print of the HTML is not checked");
        QTemporaryDir folder;
        const QString html = folder.filePath(u"sheet.html"_s), pdf = folder.filePath(u"sheet.pdf"_s);
        const SheetRun run
            = RunSheet({u"--seed"_s, u"12"_s, u"--copies"_s, u"2"_s, u"--format"_s, u"html"_s, u"-o"_s, html});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        if (!PrintedByChromium(chromium, html, pdf, folder))
            QSKIP("chromium could not print here: the browser's print of the HTML is not checked");
        const QList<PageWords> pages = WordBoxes(pdf);
        QVERIFY(pages.size() > 10);
        // Sizes against the page number in the margin (7.5 pt), which the browser never scales.
        constexpr double margin = 7.5, mm = 72 / 25.4;
        int titles = 0, grids = 0;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const PageWords& page = pages[p];
            const QString where = u"page %1"_s.arg(p + 1);
            const double reference = page.HeightOf(u"page"_s);
            QVERIFY2(reference > 0, qPrintable(where + u": no page number"_s));
            // The text most of the page is written in: the grid's heads (6.5 pt) and values (7 pt), the
            // copies' and keys' statements (9.5 pt) and worked solutions (8.5 pt).
            std::map<int, int> heights;
            double title = 0, gridTitle = 0, right = 0;
            for (const PageWords::Word& word : page.words) {
                if (word.box.top() < 15 * mm || word.box.bottom() > page.height - 13 * mm)
                    continue;  // the margins
                ++heights[int(std::lround(word.box.height() * 20))];
                right = std::max(right, word.box.right());
                if (word.text.startsWith(u"Physique"))
                    title = word.box.height();
                if (word.text == u"Grille")
                    gridTitle = word.box.height();
            }
            if (heights.empty())
                continue;  // the end of a box to work in
            const auto most = std::max_element(
                heights.begin(), heights.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            const bool landscape = page.width > page.height;
            QVERIFY2(most->first / 20.0 / reference >= (landscape ? 6.5 : 8.5) / margin - 0.02,
                qPrintable(where + u": most of its text at %1 pt"_s.arg(most->first / 20.0 / reference * margin)));
            if (title > 0) {
                ++titles;
                QVERIFY2(std::abs(title / reference - 15 / margin) < 0.02,
                    qPrintable(where + u": the title at %1 pt, not 15"_s.arg(title / reference * margin)));
            }
            if (gridTitle > 0)
                QVERIFY2(landscape, qPrintable(where + u": the grid on a portrait page"_s));
            if (gridTitle > 0) {
                ++grids;
                QVERIFY2(std::abs(gridTitle / reference - 12 / margin) < 0.02,
                    qPrintable(where + u": the grid's title at %1 pt, not 12"_s.arg(gridTitle / reference * margin)));
                QVERIFY2(right <= page.width - 10 * mm + 0.5, qPrintable(where + u": the grid is cut at the right"_s));
            }
        }
        QCOMPARE(titles, 2);
        QVERIFY(grids >= 1);
    }

    // Where the keys go, and which page a part starts on: the teacher's pack after the copies or
    // in a file of its own, none at all, every part on an odd page for printing on both sides.
    void partsAndPages_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("keys");     // in the sheet
        QTest::addColumn<bool>("keyFile");  // in a file of their own
        QTest::addColumn<bool>("duplex");
        // Each row tells where the keys are to be found: in the sheet, in keys.pdf, or nowhere
        // when both flags are false.
        QTest::newRow("keys after the copies") << QStringList() << true << false << false;
        QTest::newRow("no key") << QStringList{u"--key"_s, u"none"_s} << false << false << false;
        QTest::newRow("keys apart") << QStringList{u"--key-output"_s, u"keys.pdf"_s} << false << true << false;
        QTest::newRow("both sides") << QStringList{u"--duplex"_s, u"--key"_s, u"answers"_s} << true << false << true;
    }
    void partsAndPages()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, keys);
        QFETCH(bool, keyFile);
        QFETCH(bool, duplex);
        QTemporaryDir folder;
        // The short work height keeps each copy down to a page. The both-sides row depends on it,
        // since a blank page is needed after a copy only if the copy has an odd number of pages.
        const QStringList arguments{u"--seed"_s, u"40"_s, u"--copies"_s, u"3"_s, u"--count"_s, u"1"_s, u"--exercises"_s,
            u"2,6"_s, u"--work-height"_s, u"30"_s, u"--format"_s, u"pdf"_s, u"-o"_s, u"sheet.pdf"_s};
        const SheetRun run = RunSheet(arguments + options, folder.path());
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // The keys' file has to exist exactly when it was asked for; the other rows fail if one
        // appears.
        QCOMPARE(QFileInfo::exists(folder.filePath(u"keys.pdf"_s)), keyFile);
        // Filled by the lambda below and judged at the end. The lambda returns a value, so the
        // checking macros, which leave with a bare return, cannot be used inside it.
        QStringList late;
        // Lists the parts of a file in the order they first appear, and on the way notes each part
        // that starts on an even page when printing on both sides.
        auto owners = [&](const QString& file) {
            QStringList whose;
            int page = 0;
            for (const QString& text : Text(folder.filePath(file)).split(u'\f')) {
                ++page;
                const QString t = Normalised(text);
                // The empty piece after the last form feed is passed over. An empty first piece is
                // kept, so that an unreadable file gives a list that cannot match the expected
                // one.
                if (t.isEmpty() && page > 1)
                    continue;
                // A blank page still counts in the page numbers, which is its whole purpose: after
                // a copy of one page it takes page 2, so that the next copy starts on page 3.
                if (t == u"(page blanche)"_s) {
                    whose << t;
                    continue;
                }
                static const QRegularExpression owner(u"^((Corrigé — )?Copie \\d|Grille de correction)"_s);
                const QString name = owner.match(t).captured(1);
                // A part starts on its own page, an odd one on both sides.
                if ((whose.isEmpty() || whose.last() != name) && duplex && page % 2 == 0)
                    late << u"%1 starts on page %2"_s.arg(name).arg(page);
                whose << name;
            }
            // Only the first of several equal names stays, so a part of many pages counts once,
            // and so do all the blank pages together.
            whose.removeDuplicates();
            return whose;
        };
        const QStringList copies{u"Copie 1"_s, u"Copie 2"_s, u"Copie 3"_s};
        const QStringList pack{
            u"Grille de correction"_s, u"Corrigé — Copie 1"_s, u"Corrigé — Copie 2"_s, u"Corrigé — Copie 3"_s};
        QStringList expected = copies + (keys ? pack : QStringList());
        // The first blank page follows copy 1, and later ones have been dropped as duplicates, so
        // a single entry at index 1 stands for them all: "Copie 1", "(page blanche)", "Copie 2"
        // and so on.
        if (duplex)
            expected.insert(1, u"(page blanche)"_s);
        QStringList shown = owners(u"sheet.pdf"_s);
        QCOMPARE(shown, expected);
        if (keyFile)
            QCOMPARE(owners(u"keys.pdf"_s), pack);
        QVERIFY2(late.isEmpty(), qPrintable(late.join(u", "_s)));
    }

    // Every question of a copy says the constants its values take, as the reader of the sheet
    // finds it: g as chosen, and the atmosphere's pressure with 1 bar = 10⁵ Pa.
    void constantsWithEveryQuestion_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("pdf") << u"pdf"_s;
        QTest::newRow("html") << u"html"_s;
    }
    void constantsWithEveryQuestion()
    {
        QFETCH(QString, format);
        QTemporaryDir folder;
        const QString file = folder.filePath(u"sheet."_s + format);
        const SheetRun run = RunSheet(
            {u"--seed"_s, u"3"_s, u"--exercises"_s, u"1,2,3,4,5,6,7"_s, u"--count"_s, u"2"_s, u"--gravity"_s, u"9.81"_s,
                u"--decimal-separator"_s, u","_s, u"--key"_s, u"none"_s, u"--format"_s, format, u"-o"_s, file});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString text = SheetText(file, format);
        const QString constants = Normalised(PrintedText(u"On prendra g = 9,81 m/s² et Patm = 1 bar = 10⁵ Pa."_s));
        QCOMPARE(text.count(constants), 14);
    }

    // A part taller than a page goes on over the next: every entry of a long list is printed.
    void longListOfExercises()
    {
        QStringList list;
        for (int i = 0; i < 120; ++i)
            list << QString::number(i % 7 + 1);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"sheet.pdf"_s);
        const SheetRun run = RunSheet({u"--seed"_s, u"9"_s, u"--exercises"_s, list.join(u','), u"--count"_s, u"1"_s,
            u"--key"_s, u"none"_s, u"--work-area"_s, u"none"_s, u"--format"_s, u"pdf"_s, u"-o"_s, pdf});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString text = Normalised(Text(pdf));
        for (int entry = 0; entry < 120; ++entry)
            QVERIFY2(text.contains(Normalised(u"Exercice %1 — %2\u00a0: question %3 "_s.arg(list.at(entry))
                                                  .arg(PrintedText(ExerciseCaption(list.at(entry).toInt())))
                                                  .arg(entry + 1))
                         + u' '),
                qPrintable(u"entry %1"_s.arg(entry + 1)));
        // Nothing painted below the footer: pdftotext finds every page's number last but the codes.
        QVERIFY(text.contains(u"Question 120 — code"_s));
    }

    // The typography of the printed texts, which leaves the window's texts as they are.
    void typography_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("html");
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("subscripts") << u"VB = α·VA"_s << u"V<sub>B</sub> = α·V<sub>A</sub>"_s;
        QTest::newRow("primed level") << u"(ZA′ − ZA)"_s << u"(Z′<sub>A</sub> − Z<sub>A</sub>)"_s;
        QTest::newRow("atmosphere, and a square") << u"Patm + VB²"_s << u"P<sub>atm</sub> + V<sub>B</sub>²"_s;
        QTest::newRow("sections and flows")
            << u"SA/SB, Qv, Qm, Pe, Pu"_s
            << u"S<sub>A</sub>/S<sub>B</sub>, Q<sub>v</sub>, Q<sub>m</sub>, P<sub>e</sub>, P<sub>u</sub>"_s;
        QTest::newRow("no subscript inside a word or a unit") << u"VAL Pa PAS"_s << u"VAL Pa PAS"_s;
        QTest::newRow("a value keeps its symbol and unit") << u"Torricelli : V₂ = √(2 × 9,81 × 4) = 8,859 m/s"_s
                                                           << u"Torricelli"_s + nbsp + u": V₂ = √(2 × 9,81 × 4)"_s
                + nbsp + u"="_s + nbsp + u"8,859"_s + nbsp + u"m/\u2060s"_s;
        QTest::newRow("a unit keeps its slash, a formula need not")
            << u"Q₂ = V₂²/(2·g) = 3,8·10⁻³ m³/s = 3,8 L/s, kg/m³"_s
            << u"Q₂ = V₂²/(2·g)"_s + nbsp + u"="_s + nbsp + u"3,8·10⁻³"_s + nbsp + u"m³/\u2060s"_s + nbsp + u"="_s
                + nbsp + u"3,8"_s + nbsp + u"L/\u2060s, kg/m³"_s;
        QTest::newRow("before a semicolon, after a guillemet")
            << u"a ; « b »"_s << u"a"_s + nbsp + u"; «"_s + nbsp + u"b"_s + nbsp + u"»"_s;
        QTest::newRow("a power of ten and its unit") << u"1,279·10⁵ Pa"_s << u"1,279·10⁵"_s + nbsp + u"Pa"_s;
    }
    void typography()
    {
        QFETCH(QString, window);
        QFETCH(QString, html);
        QCOMPARE(Html(RichText().AddTyped(window)), html);
    }

    void timesSpelledOut()
    {
        const QString nbsp(QChar(0x00A0));
        // All spaces of the spelled time are no-break ones, so it stays on one line. The leading
        // zero of the minutes goes in the spelled part and stays in the parentheses: "0:05" gives
        // "0 h 5 min (0:05)".
        QCOMPARE(SpelledTime(u"3:23"_s), u"3 h 23 min (3:23)"_s.replace(u' ', nbsp));
        QCOMPARE(SpelledTime(u"0:05"_s), u"0 h 5 min (0:05)"_s.replace(u' ', nbsp));
        // A text without a colon is not a time and comes back as it was.
        QCOMPARE(SpelledTime(u"12,5"_s), u"12,5"_s);
        // The last two words of a title are tied together, so the last one is not left alone on a
        // line.
        QCOMPARE(UnbrokenTitle(u"Dynamique des fluides"_s), u"Dynamique des"_s + nbsp + u"fluides"_s);
    }

    // The key shows each question's worked solution under its answers, unless told to show the
    // answers only; the blank sheet never shows it.
    void keyShowsTheWorkedSolutions_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("key");
        QTest::addColumn<bool>("solutions");
        QTest::newRow("html, by default") << u"html"_s << QStringList() << true;
        QTest::newRow("html, answers only") << u"html"_s << QStringList{u"--key"_s, u"answers"_s} << false;
        QTest::newRow("pdf, solutions") << u"pdf"_s << QStringList{u"--key=solutions"_s} << true;
        QTest::newRow("pdf, answers only") << u"pdf"_s << QStringList{u"--key"_s, u"answers"_s} << false;
    }
    void keyShowsTheWorkedSolutions()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, key);
        QFETCH(bool, solutions);
        SeparatorScope comma(u',', u' ');
        QTemporaryDir folder;
        const QStringList arguments{u"--seed"_s, u"31"_s, u"--count"_s, u"2"_s, u"--exercises"_s, AllExercises(),
            u"--gravity"_s, u"9.81"_s, u"--decimal-separator"_s, u","_s};
        const QList<QJsonObject> lines = JsonLines(RunSheet(arguments).out);
        QCOMPARE(lines.size(), 2 * ExerciseCount());
        const QString file = folder.filePath(u"sheet."_s + format);
        const SheetRun run = RunSheet(arguments + key + QStringList{u"--format"_s, format, u"-o"_s, file});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString all = SheetText(file, format);

        const qsizetype keyStart = all.indexOf(u"Corrigé — Copie 1 sur 1"_s);
        QVERIFY(keyStart > 0);
        for (qsizetype q = 0; q < lines.size(); ++q) {
            const QJsonObject& line = lines.at(q);
            const QString head = u"Question %1 (exercice %2, code %3) :"_s.arg(q + 1)
                                     .arg(line[u"exercise"].toInt())
                                     .arg(line[u"code"].toString());
            const qsizetype start = all.indexOf(head, keyStart);
            QVERIFY2(start > 0, qPrintable(head));
            const qsizetype end = q + 1 < lines.size() ? all.indexOf(u"Question %1 ("_s.arg(q + 2), start) : all.size();
            const QString entry = all.mid(start, end - start);
            // The answers come first, then the solution, line by line in its order.
            qsizetype at = 0;
            for (const QJsonObject& slot : Asked(line)) {
                const qsizetype found = entry.indexOf(PrintedAnswer(line, slot), at);
                QVERIFY2(found >= 0, qPrintable(head + u" lacks the answer "_s + slot[u"caption"].toString()));
                at = found;
            }
            const QJsonArray solution = line[u"solution"].toArray();
            QVERIFY(!solution.isEmpty());
            for (const QJsonValue& text : solution) {
                const QString expected = Normalised(PrintedText(text.toString()));
                const qsizetype found = entry.indexOf(expected, at);
                QVERIFY2((found > at) == solutions,
                    qPrintable(head + (solutions ? u" lacks "_s : u" shows "_s) + expected + u"\n"_s + entry));
                if (solutions)
                    at = found + expected.size();
            }
            // Nothing of the solution before the key.
            QVERIFY2(
                !all.left(keyStart).contains(Normalised(PrintedText(solution.last().toString()))), qPrintable(head));
        }
    }

    // With +mistakes the key lists under each question the values that its typical mistakes give,
    // each with the mistake's name; without, none.
    void keyListsTheTypicalMistakes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("listed");
        QTest::newRow("html, solutions+mistakes") << u"html"_s << u"solutions+mistakes"_s << true;
        QTest::newRow("pdf, answers+mistakes") << u"pdf"_s << u"answers+mistakes"_s << true;
        QTest::newRow("html, solutions") << u"html"_s << u"solutions"_s << false;
    }
    void keyListsTheTypicalMistakes()
    {
        QFETCH(QString, format);
        QFETCH(QString, key);
        QFETCH(bool, listed);
        SeparatorScope comma(u',', u' ');
        QTemporaryDir folder;
        const QStringList arguments{u"--seed"_s, u"8"_s, u"--count"_s, u"2"_s, u"--decimal-separator"_s, u","_s};
        const QList<QJsonObject> lines
            = JsonLines(RunSheet(arguments + QStringList{u"--key"_s, u"solutions+mistakes"_s}).out);
        QCOMPARE(lines.size(), 2 * ExerciseCount());
        const QString file = folder.filePath(u"sheet."_s + format);
        const SheetRun run = RunSheet(arguments + QStringList{u"--key"_s, key, u"--format"_s, format, u"-o"_s, file});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString all = SheetText(file, format);
        const qsizetype keyStart = all.indexOf(u"Corrigé — Copie 1 sur 1"_s);
        QVERIFY(keyStart > 0);
        QVERIFY(!all.left(keyStart).contains(u"Erreurs fréquentes"_s));
        for (qsizetype q = 0; q < lines.size(); ++q) {
            const QJsonObject& line = lines.at(q);
            const qsizetype start = all.indexOf(u"Question %1 (exercice"_s.arg(q + 1), keyStart);
            QVERIFY(start > 0);
            const qsizetype end = q + 1 < lines.size() ? all.indexOf(u"Question %1 ("_s.arg(q + 2), start) : all.size();
            const QString entry = all.mid(start, end - start);
            const QJsonArray mistakes = line[u"mistakes"].toArray();
            QVERIFY(!mistakes.isEmpty());
            QCOMPARE(entry.contains(u"Erreurs fréquentes"_s), listed);
            const qsizetype list = entry.indexOf(u"Erreurs fréquentes"_s);
            for (const QJsonValue& value : mistakes) {
                const QJsonObject mistake = value.toObject();
                // The key names the mistakes by what gives the value: the message's causes.
                const QString message = mistake[u"message"].toString();
                const QString lead = u"Votre valeur est celle qu’on obtient "_s;
                QVERIFY2(message.startsWith(lead), qPrintable(message));
                QString name = message.mid(lead.size()).section(u"\u00a0: vérifiez "_s, 0, 0);
                name = Normalised(PrintedText(name));
                const QString shown = Normalised(mistake[u"text"].toString() + u" ("_s);
                const qsizetype at = entry.indexOf(shown, list);
                QVERIFY2((listed && list >= 0 && at > list) || (!listed && !entry.contains(name)),
                    qPrintable(shown + u"\n"_s + entry));
                if (listed)
                    QVERIFY2(entry.indexOf(name, at) > at, qPrintable(name + u"\n"_s + entry));
            }
        }
    }

    void htmlIsOneSelfContainedFile()
    {
        // No -o, so the HTML comes on standard output and is read from there. Exercise 2 is in the
        // list twice, which is what the counts of pictures below are about.
        const SheetRun run = RunSheet({u"--seed"_s, u"5"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"2"_s,
            u"--exercises"_s, u"2,2,5"_s, u"--format"_s, u"html"_s});
        QCOMPARE(run.status, 0);
        const QString html = QString::fromUtf8(run.out);
        QVERIFY(html.startsWith(u"<!DOCTYPE html>"_s));
        QVERIFY(html.trimmed().endsWith(u"</html>"_s));
        QCOMPARE(html.count(u"<section"_s), html.count(u"</section>"_s));
        QCOMPARE(html.count(u"<h2>Corrigé"_s), 2);

        // Nothing is fetched from elsewhere: every reference is to the file itself or data in it.
        static const QRegularExpression reference(u"(?:src|href)=\"([^\"]*)\""_s);
        // Collects the target of each src and href. Only a "#..." within the page or a "data:"
        // address may appear, so the file can be opened without a network.
        for (auto match = reference.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            QVERIFY2(target.startsWith(u'#') || target.startsWith(u"data:"_s), qPrintable(target.left(80)));
        }
        // Each picture once, drawn from its SVG source as a symbol; each question shows its own. No
        // raster picture at all.
        QVERIFY(!html.contains(u"data:image/"_s));
        for (int n : {2, 5}) {
            const QString symbol = u"<symbol id=\"picture%1\""_s.arg(n);
            // The drawing is defined once however often its exercise comes up, and each question
            // refers to it.
            QCOMPARE(html.count(symbol), 1);
            const QString source
                = QString::fromUtf8(Read(QDir(PictureFolder::SourceDir()).filePath(u"fluides%1.svg"_s.arg(n))));
            static const QRegularExpression label(u"<text[^>]*>([^<]+)</text>"_s);
            const qsizetype from = html.indexOf(symbol), to = html.indexOf(u"</symbol>"_s, from);
            // Each text element of the source has to appear unchanged inside the symbol, so the
            // labels are still text and have not been turned into outlines.
            for (auto match = label.globalMatch(source); match.hasNext();)
                QVERIFY(html.mid(from, to - from).contains(match.next().captured(0)));
            // Exercise 2 is listed twice with 2 questions in 2 copies, so its picture is used 2 ×
            // 2 × 2 = 8 times; exercise 5 is listed once, so 1 × 2 × 2 = 4.
            QCOMPARE(html.count(u"<use href=\"#picture%1\""_s.arg(n)), n == 2 ? 8 : 4);
        }
        const SheetRun jsonl = RunSheet(
            {u"--seed"_s, u"5"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"2"_s, u"--exercises"_s, u"2,2,5"_s});
        for (const QJsonObject& line : JsonLines(jsonl.out))
            QVERIFY(html.contains(Html(RichText().AddTyped(line[u"statement"].toString()))));
    }

    void regionalSeparatorUnlessOverridden_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("g");
        QTest::newRow("C") << u"C.UTF-8"_s << QString() << u"g = 9.81 m/s²"_s;
        QTest::newRow("French") << u"fr_FR.UTF-8"_s << QString() << u"g = 9,81 m/s²"_s;
        QTest::newRow("French, told otherwise") << u"fr_FR.UTF-8"_s << u"·"_s << u"g = 9·81 m/s²"_s;
    }
    void regionalSeparatorUnlessOverridden()
    {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        QFETCH(QString, g);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL goes before the other locale variables, so the machine's own settings do not
        // matter.
        environment.insert(u"LC_ALL"_s, locale);
        QStringList arguments{
            u"--seed"_s, u"3"_s, u"--count"_s, u"1"_s, u"--gravity"_s, u"9.81"_s, u"--format"_s, u"html"_s};
        // An empty cell in the table means that the option is not passed at all. Passing it empty
        // would be a refused command line.
        if (!separator.isEmpty())
            arguments << u"--decimal-separator"_s << separator;
        const SheetRun run = RunSheet(arguments, QString(), environment);
        QCOMPARE(run.status, 0);
        QVERIFY2(QString::fromUtf8(run.out).contains(g), qPrintable(g));
    }

    // A wrong command line: one line, in French, naming the option and what it takes, status 2, no file.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString seed = u"--seed attend un nombre entier de 0 à 4294967295, pas "_s;
        const QString exercises
            = u"--exercises attend une liste de numéros d’exercice de 1 à 7 séparés par des virgules"_s;
        const QString count = u"--count attend un nombre entier de questions de 1 à 100000, pas "_s;
        const QString copies = u"--copies attend un nombre entier de copies de 1 à 500, pas "_s;
        const QString separator = u"--decimal-separator attend un seul caractère qui ne soit ni une lettre, ni un "_s
                                  u"chiffre, ni un signe, ni un blanc, ni «\u00a0:\u00a0», pas "_s;
        const QString printed = u"une copie imprimée (html, pdf) compte au plus 300 questions"_s;
        const QStringList out{u"-o"_s, u"out.jsonl"_s};
        const QStringList pdf{u"--format"_s, u"pdf"_s, u"-o"_s, u"out.pdf"_s};
        QTest::newRow("unknown option") << QStringList{u"--colour"_s, u"red"_s} + out
                                        << u"option inconnue «\u00a0--colour\u00a0»\u00a0; les options sont --seed,"_s;
        QTest::newRow("unknown short option") << QStringList{u"-x"_s} + out << u"option inconnue «\u00a0-x\u00a0»"_s;
        QTest::newRow("stray argument") << QStringList{u"sheet.pdf"_s}
                                        << u"argument inattendu «\u00a0sheet.pdf\u00a0»"_s;
        QTest::newRow("seed without value") << out + QStringList{u"--seed"_s}
                                            << u"--seed attend une valeur\u00a0: un nombre entier de 0 à 4294967295"_s;
        QTest::newRow("seed not a number") << QStringList{u"--seed"_s, u"12a"_s} + out << seed + u"«\u00a012a\u00a0»"_s;
        QTest::newRow("seed negative") << QStringList{u"--seed"_s, u"-1"_s} + out << seed + u"«\u00a0-1\u00a0»"_s;
        QTest::newRow("seed too large") << QStringList{u"--seed"_s, u"4294967296"_s} + out
                                        << seed + u"«\u00a04294967296\u00a0»"_s;
        QTest::newRow("seed empty") << QStringList{u"--seed="_s} + out << seed + u"«\u00a0\u00a0»"_s;
        QTest::newRow("seed followed by an option")
            << QStringList{u"--seed"_s, u"--count"_s, u"2"_s} + out << seed + u"«\u00a0--count\u00a0»"_s;
        QTest::newRow("exercise 0") << QStringList{u"--exercises"_s, u"1,0"_s} + out << exercises;
        QTest::newRow("exercise 8") << QStringList{u"--exercises=8"_s} + out << exercises;
        QTest::newRow("exercise list with a hole") << QStringList{u"--exercises"_s, u"1,,2"_s} + out << exercises;
        QTest::newRow("exercise list with semicolons") << QStringList{u"--exercises"_s, u"1;2"_s} + out << exercises;
        QTest::newRow("count 0") << QStringList{u"--count"_s, u"0"_s} + out << count + u"«\u00a00\u00a0»"_s;
        QTest::newRow("count 100001") << QStringList{u"--count"_s, u"100001"_s} + out
                                      << count + u"«\u00a0100001\u00a0»"_s;
        QTest::newRow("count with decimals")
            << QStringList{u"--count"_s, u"5.0"_s} + out << count + u"«\u00a05.0\u00a0»"_s;
        QTest::newRow("gravity 9.7") << QStringList{u"--gravity"_s, u"9.7"_s} + out
                                     << u"--gravity attend 9.8, 9.81 ou 10, pas «\u00a09.7\u00a0»"_s;
        QTest::newRow("gravity word") << QStringList{u"--gravity"_s, u"earth"_s} + out
                                      << u"--gravity attend 9.8, 9.81 ou 10, pas «\u00a0earth\u00a0»"_s;
        QTest::newRow("copies 0") << QStringList{u"--copies"_s, u"0"_s} + out << copies + u"«\u00a00\u00a0»"_s;
        QTest::newRow("copies 501") << QStringList{u"--copies"_s, u"501"_s} + out << copies + u"«\u00a0501\u00a0»"_s;
        QTest::newRow("separator empty") << QStringList{u"--decimal-separator"_s, QString()} + out << separator;
        QTest::newRow("separator of two") << QStringList{u"--decimal-separator"_s, u",,"_s} + out << separator;
        // Each would make a number read as another: "13e8", "13:8" as a time, "13-8", "13 8".
        for (const QString& c : {u"5"_s, u"e"_s, u"E"_s, u"é"_s, u"+"_s, u"-"_s, u"−"_s, u" "_s, u":"_s, u"\t"_s})
            QTest::addRow("separator \"%s\"", qPrintable(c))
                << QStringList{u"--decimal-separator"_s, c} + out << separator + u"«\u00a0"_s + c + u"\u00a0»"_s;
        QTest::newRow("format unknown") << QStringList{u"--format"_s, u"docx"_s}
                + out << u"--format attend jsonl, html, pdf, moodle, amc ou practice, pas «\u00a0docx\u00a0»"_s;
        QTest::newRow("format in capitals") << QStringList{u"--format"_s, u"PDF"_s, u"-o"_s,
            u"out.pdf"_s} << u"--format attend jsonl, html, pdf, moodle, amc ou practice, pas «\u00a0PDF\u00a0»"_s;
        QTest::newRow("key unknown") << QStringList{u"--key"_s, u"steps"_s} + out
                                     << u"--key attend none, answers, solutions, answers+mistakes ou "
                                        u"solutions+mistakes, pas «\u00a0steps\u00a0»"_s;
        QTest::newRow("mistakes without a key") << QStringList{u"--key"_s, u"none+mistakes"_s} + out
                                                << u"--key attend none, answers, solutions, answers+mistakes ou "
                                                   u"solutions+mistakes, pas «\u00a0none+mistakes\u00a0»"_s;
        QTest::newRow("pdf without -o") << QStringList{u"--format"_s, u"pdf"_s}
                                        << u"--format pdf demande -o FICHIER (ou -o - pour la sortie standard)"_s;
        QTest::newRow("amc into standard output")
            << QStringList{u"--format"_s, u"amc"_s, u"-o"_s, u"-"_s} << u"--format amc demande -o DOSSIER"_s;
        QTest::newRow("keys and copies both into standard output") << QStringList{u"--format"_s, u"html"_s, u"-o"_s,
            u"-"_s, u"--key-output"_s, u"-"_s} << u"--key-output nomme le même fichier que -o"_s;
        QTest::newRow("-o without value") << QStringList{u"--format"_s, u"html"_s, u"-o"_s}
                                          << u"-o attend une valeur\u00a0: le nom du fichier à écrire"_s;
        QTest::newRow("option twice") << QStringList{u"--count"_s, u"2"_s, u"--count"_s, u"3"_s} + out
                                      << u"--count est donnée deux fois"_s;
        QTest::newRow("flag with value") << QStringList{u"--version=2"_s} << u"--version ne prend pas de valeur"_s;
        QTest::newRow("keys apart for jsonl") << QStringList{u"--key-output"_s, u"keys.jsonl"_s} + out
                                              << u"--key-output ne vaut que pour --format html ou pdf"_s;
        QTest::newRow("keys apart without keys") << QStringList{u"--key"_s, u"none"_s, u"--key-output"_s, u"keys.pdf"_s}
                + pdf << u"--key-output écrit les corrigés, que --key none supprime"_s;
        QTest::newRow("keys into the sheet")
            << QStringList{u"--key-output"_s, u"out.pdf"_s} + pdf << u"--key-output nomme le même fichier que -o"_s;
        QTest::newRow("duplex html") << QStringList{u"--duplex"_s, u"--format"_s, u"html"_s, u"-o"_s, u"out.html"_s}
                                     << u"--duplex ne vaut que pour --format pdf"_s;
        QTest::newRow("points 0")
            << QStringList{u"--points"_s, u"0"_s} + pdf
            << u"--points attend un nombre entier de points par valeur demandée, de 1 à 100, pas «\u00a00\u00a0»"_s;
        QTest::newRow("work height 5") << QStringList{u"--work-height"_s, u"5"_s} + pdf
                                       << u"--work-height attend une hauteur en millimètres"_s;
        QTest::newRow("work area dotted") << QStringList{u"--work-area"_s, u"dotted"_s} + pdf
                                          << u"--work-area attend ruled, blank ou none, pas «\u00a0dotted\u00a0»"_s;
        // What one printed copy may ask for is bounded, so that its memory is: 2 002 entries of
        // 1 000 questions once took 3.1 GB.
        QStringList many;
        for (int i = 0; i < 2002; ++i)
            many << QString::number(i % 7 + 1);
        QTest::newRow("a copy of two million questions, pdf")
            << QStringList{u"--exercises"_s, many.join(u','), u"--count"_s, u"1000"_s} + pdf
            << printed + u"\u00a0; --exercises (2002 exercices) et --count 1000 en demandent 2002000"_s;
        QTest::newRow("a copy of 301 questions, html") << QStringList{u"--exercises"_s, many.mid(0, 301).join(u','),
            u"--count"_s, u"1"_s, u"--format"_s, u"html"_s, u"-o"_s, u"out.html"_s}
                                                       << printed;
        const QStringList practice{u"--format"_s, u"practice"_s, u"-o"_s, u"out.html"_s};
        QTest::newRow("a practice page of copies")
            << QStringList{u"--copies"_s, u"2"_s} + practice << u"--copies ne vaut pas pour --format practice"_s;
        QTest::newRow("a practice page of 301 questions")
            << QStringList{u"--exercises"_s, many.mid(0, 301).join(u','), u"--count"_s, u"1"_s} + practice
            << u"une page d’entraînement compte au plus 300 questions\u00a0; --exercises (301 exercices) et --count 1 "
               u"en "
               u"demandent 301"_s;
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const SheetRun run = RunSheet(arguments, folder.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(run.err.startsWith(u"rivulon2-sheet\u00a0: "_s + message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void helpAndVersion()
    {
        const SheetRun help = RunSheet({u"--help"_s});
        QCOMPARE(help.status, 0);
        const QString text = QString::fromUtf8(help.out);
        for (const char* option :
            {"--seed", "--exercises", "--count", "--gravity", "--copies", "--decimal-separator", "--format", "moodle",
                "--key", "--key-output", "--duplex", "--points", "--out-of", "--work-area", "--work-height",
                "\"solution\"", "-o, --output FICHIER", "--version", "au plus 300 questions", "Code de sortie"})
            QVERIFY2(text.simplified().contains(QString::fromUtf8(option)), option);  // across its wrapped lines
        QVERIFY(text.startsWith(u"Utilisation\u00a0: rivulon2-sheet [options]\nImprime des fiches d’exercices"_s));
        const SheetRun version = RunSheet({u"--version"_s});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith("rivulon2-sheet 1."));
        QVERIFY(version.out.contains("GNU GPL version 3 ou toute version ultérieure"));
    }

    // An output that cannot be written: status 1, one line naming it, nothing left behind.
    void unwritableOutput_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("target");  // inside the test's folder
        QTest::newRow("jsonl into a missing folder") << u"jsonl"_s << u"missing/sheet.jsonl"_s;
        QTest::newRow("pdf into a missing folder") << u"pdf"_s << u"missing/sheet.pdf"_s;
        QTest::newRow("html onto a folder") << u"html"_s << u"folder"_s;
        // A project goes into a folder that exists; none is made on the way.
        QTest::newRow("amc project into a missing folder") << u"amc"_s << u"missing/deeper/project"_s;
    }
    void unwritableOutput()
    {
        QFETCH(QString, format);
        QFETCH(QString, target);
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(u"folder"_s);
        const QString path = folder.filePath(target);
        const SheetRun run = RunSheet({u"--count"_s, u"1"_s, u"--format"_s, format, u"-o"_s, path});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(
            run.err.startsWith(u"rivulon2-sheet\u00a0: impossible d’écrire "_s + QFileInfo(path).absoluteFilePath()),
            qPrintable(run.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"folder"_s});
        QVERIFY(QDir(folder.filePath(u"folder"_s)).isEmpty());
    }

    // An output that fills up on the way (a full disk): status 1 and the system's reason, however
    // far the writing had gone.
    void fullOutput_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("count");
        QTest::newRow("jsonl, a few lines") << u"jsonl"_s << u"1"_s;
        QTest::newRow("jsonl, many megabytes") << u"jsonl"_s << u"1500"_s;
        QTest::newRow("pdf") << u"pdf"_s << u"2"_s;
        QTest::newRow("html") << u"html"_s << u"2"_s;
    }
    void fullOutput()
    {
        QFETCH(QString, format);
        QFETCH(QString, count);
        if (!QFileInfo::exists(u"/dev/full"_s))
            QSKIP("no /dev/full here");
        const SheetRun run = RunSheet({u"--count"_s, count, u"--format"_s, format, u"-o"_s, u"/dev/full"_s});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(
            run.err.startsWith(u"rivulon2-sheet\u00a0: impossible d’écrire /dev/full\u00a0: "_s), qPrintable(run.err));
        QVERIFY2(!run.err.contains(u"PDF"_s), qPrintable(run.err));  // the system's reason, not the pages'
    }

    // An output that is one of the files the sheet reads (a picture, the program itself), by its
    // name or through a link, is refused before anything is written: the file stays whole.
    void outputOntoAFileItReads_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("how");  // name, ../ path, symbolic link, hard link
        QTest::addColumn<QString>("input");
        QTest::newRow("html onto a picture") << u"html"_s << u"name"_s << u"fluides1.jpg"_s;
        QTest::newRow("jsonl onto a verdict picture") << u"jsonl"_s << u"name"_s << u"correct.png"_s;
        QTest::newRow("moodle onto a picture by a ../ path") << u"moodle"_s << u"../"_s << u"fluides2.jpg"_s;
        QTest::newRow("pdf through a symbolic link") << u"pdf"_s << u"symbolic link"_s << u"fluides3.jpg"_s;
        QTest::newRow("html through a hard link") << u"html"_s << u"hard link"_s << u"fluides7.jpg"_s;
        QTest::newRow("jsonl onto the program") << u"jsonl"_s << u"name"_s << u"rivulon2-sheet"_s;
    }
    void outputOntoAFileItReads()
    {
        QFETCH(QString, format);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QTemporaryDir pictures, folder;
        CopyPictures(pictures.path());
        // The program is run from a copy, which the test may lose.
        const QString program = pictures.filePath(u"rivulon2-sheet"_s);
        QVERIFY(QFile::copy(QStringLiteral(RIVULON2_SHEET), program));
        const QString file = pictures.filePath(input);
        QString output = file;
        if (how == u"../")
            output = pictures.filePath(u"../"_s + QFileInfo(pictures.path()).fileName() + u'/' + input);
        if (how.endsWith(u"link")) {
            output = folder.filePath(u"sheet.out"_s);
            if (how == u"symbolic link")
                QVERIFY(QFile::link(file, output));
            else
                QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(output).constData()), 0);
        }
        std::map<QString, QByteArray> before;
        for (const QString& name : QDir(pictures.path()).entryList(QDir::Files))
            before[name] = Read(pictures.filePath(name));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"RIVULON2_DATA"_s, pictures.path());
        const SheetRun run = RunSheet(
            {u"--count"_s, u"1"_s, u"--format"_s, format, u"-o"_s, output}, folder.path(), environment, program);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(run.err.startsWith(u"rivulon2-sheet\u00a0: refuse d’écrire "_s + QFileInfo(output).absoluteFilePath()
                     + u"\u00a0: c’est "_s),
            qPrintable(run.err));
        std::map<QString, QByteArray> after;
        for (const QString& name : QDir(pictures.path()).entryList(QDir::Files))
            after[name] = Read(pictures.filePath(name));
        QVERIFY(after == before);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            how.endsWith(u"link") ? QStringList{u"sheet.out"_s} : QStringList());
    }

    // A pipe (or a device such as /dev/null) is written as it comes, never replaced by a file.
    void writesIntoAPipeWithoutReplacingIt()
    {
        QTemporaryDir folder;
        const QString fifo = folder.filePath(u"sheet.fifo"_s);
        QCOMPARE(QProcess::execute(u"mkfifo"_s, {fifo}), 0);
        QProcess reader;
        // The reader is started first, because opening a named pipe for writing waits until
        // someone opens it for reading.
        reader.start(u"cat"_s, {fifo});
        QVERIFY(reader.waitForStarted());
        const QStringList arguments{u"--seed"_s, u"8"_s, u"--count"_s, u"1"_s};
        const SheetRun run = RunSheet(arguments + QStringList{u"-o"_s, fifo});
        const QFileInfo after(fifo);
        // Looked at right after the run: the path must still exist and must not have become a
        // regular file.
        const bool kept = after.exists() && !after.isFile();
        if (!reader.waitForFinished(30000)) {
            reader.kill();  // nobody wrote into the pipe: the check below says why
            reader.waitForFinished();
        }
        QCOMPARE(run.status, 0);
        QVERIFY2(kept, "the pipe was replaced by a file");
        // The seed is fixed, so a second run to standard output has to give the same bytes as
        // those that went through the pipe.
        QCOMPARE(reader.readAllStandardOutput(), RunSheet(arguments).out);
    }

    // "-" names standard output, for the sheet and for the keys: the same bytes as a file gets,
    // and no file named "-".
    void dashIsStandardOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("option");  // which of the outputs is "-"
        const QStringList common{u"--seed"_s, u"21"_s, u"--count"_s, u"1"_s, u"--exercises"_s, u"2,5"_s};
        for (const char* format : {"jsonl", "html", "moodle", "pdf"})
            QTest::addRow("%s", format) << common + QStringList{u"--format"_s, QString::fromLatin1(format)} << u"-o"_s;
        QTest::newRow("pdf keys") << common + QStringList{u"--format"_s, u"pdf"_s, u"-o"_s, u"copies.pdf"_s}
                                  << u"--key-output"_s;
    }
    void dashIsStandardOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, option);
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"SOURCE_DATE_EPOCH"_s, u"1700000000"_s);  // the PDF's date
        const SheetRun piped = RunSheet(arguments + QStringList{option, u"-"_s}, folder.path(), environment);
        QVERIFY2(piped.status == 0, qPrintable(piped.err));
        QVERIFY(!QFileInfo::exists(folder.filePath(u"-"_s)));
        const SheetRun filed = RunSheet(arguments + QStringList{option, u"sheet.out"_s}, folder.path(), environment);
        QVERIFY2(filed.status == 0, qPrintable(filed.err));
        QVERIFY(piped.out.size() > 1000);
        QCOMPARE(piped.out, Read(folder.filePath(u"sheet.out"_s)));
    }

    // The pictures: a missing folder or a missing picture fails the sheet with the window's
    // own message, status 1, and no output file.
    void pictureProblems_data()
    {
        QTest::addColumn<QString>("missing");  // a picture, or empty for the whole folder
        QTest::addColumn<QString>("exercises");
        QTest::addColumn<QString>("message");
        const QString window = u"image illisible\u00a0: "_s;
        QTest::newRow("no folder") << QString() << u"1"_s << u"RIVULON2_DATA ne désigne aucun dossier"_s;
        QTest::newRow("picture of a chosen exercise")
            << u"fluides3.jpg"_s << u"1,3"_s
            << window + u"Impossible d’ouvrir le fichier «\u00A0fluides3.jpg\u00A0»."_s;
        // The window starts on exercise 1, whatever the list: so does each copy.
        QTest::newRow("picture of the first exercise")
            << u"fluides1.jpg"_s << u"2"_s << window + u"Impossible d’ouvrir le fichier «\u00A0fluides1.jpg\u00A0»."_s;
        // The printed sheets draw the sources; what stops them ends the command at its top.
        QTest::newRow("source of a chosen exercise")
            << u"fluides3.svg"_s << u"1,3"_s << u"impossible d’ouvrir l’image vectorielle «\u00a0fluides3.svg\u00a0»"_s;
        QTest::newRow("damaged source") << u"damaged fluides6.svg"_s << u"6"_s
                                        << u"l’image vectorielle «\u00a0fluides6.svg\u00a0» est illisible"_s;
    }
    void pictureProblems()
    {
        QFETCH(QString, missing);
        QFETCH(QString, exercises);
        QFETCH(QString, message);
        QTemporaryDir pictures, folder;
        CopyPictures(pictures.path(), {missing});
        if (missing.startsWith(u"damaged "_s)) {
            QFile damaged(pictures.filePath(missing.mid(8)));
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write("<svg xmlns=\"http://www.w3.org/2000/svg\"><g>");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"RIVULON2_DATA"_s, missing.isEmpty() ? pictures.filePath(u"none"_s) : pictures.path());
        const SheetRun run = RunSheet({u"--exercises"_s, exercises, u"--format"_s, u"html"_s, u"-o"_s, u"sheet.html"_s},
            folder.path(), environment);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(run.err.startsWith(u"rivulon2-sheet\u00a0: "_s + message), qPrintable(run.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // The SVG sources are read as the pictures are: a pipe or a device is refused at once, a huge
    // file is not read, and a source with anything active in it (which the HTML sheet would paste
    // as it is) is refused; in every format that draws them, with a French line and no output.
    void vectorSourcesReadWithCare_data()
    {
        QTest::addColumn<QString>("how");        // what fluides3.svg is
        QTest::addColumn<QByteArray>("inside");  // what is put into its root element, for a source
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("message");
        const QString notFile
            = u"impossible d’ouvrir l’image vectorielle «\u00a0fluides3.svg\u00a0»\u00a0: ce n’est pas un fichier ordinaire"_s;
        const QString active = u"l’image vectorielle «\u00a0fluides3.svg\u00a0» contient "_s;
        for (const char* format : {"html", "pdf", "amc"})
            QTest::addRow("a named pipe, %s", format)
                << u"fifo"_s << QByteArray() << QString::fromLatin1(format) << notFile;
        QTest::newRow("/dev/zero") << u"/dev/zero"_s << QByteArray() << u"pdf"_s << notFile;
        QTest::newRow("4 GiB")
            << u"huge"_s << QByteArray() << u"html"_s
            << u"l’image vectorielle «\u00a0fluides3.svg\u00a0» est trop volumineuse pour un schéma (1024 Kio au plus)"_s;
        QTest::newRow("a script") << u"source"_s << QByteArray("<script>alert(document.cookie)</script>") << u"html"_s
                                  << active + u"un élément <script>"_s;
        QTest::newRow("an event attribute")
            << u"source"_s << QByteArray("<rect width=\"1\" height=\"1\" onclick=\"go()\"/>") << u"html"_s
            << active + u"un attribut d’événement (onclick)"_s;
        QTest::newRow("a link to another file")
            << u"source"_s
            << QByteArray(
                   "<use xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"http://example.org/a.svg#x\"/>")
            << u"pdf"_s << active + u"une référence externe (xlink:href=\"http://example.org/a.svg#x\")"_s;
        QTest::newRow("a picture read from the disk")
            << u"source"_s << QByteArray("<image href=\"file:///etc/passwd\"/>") << u"amc"_s
            << active + u"une référence externe (href=\"file:///etc/passwd\")"_s;
        QTest::newRow("a style from elsewhere")
            << u"source"_s << QByteArray("<style>@import url(http://example.org/s.css);</style>") << u"html"_s
            << active + u"une référence externe dans <style>"_s;
        QTest::newRow("an embedded page") << u"source"_s << QByteArray("<foreignObject><p>texte</p></foreignObject>")
                                          << u"html"_s << active + u"un élément <foreignObject>"_s;
        QTest::newRow("a style sheet instruction") << u"source"_s << QByteArray("<?xml-stylesheet href=\"s.css\"?>")
                                                   << u"html"_s << active + u"une instruction <?xml-stylesheet…?>"_s;
        // Elements a browser takes for the page's own, and fetches from where they say.
        QTest::newRow("an HTML picture") << u"source"_s << QByteArray("<img src=\"http://example.org/a.png\"/>")
                                         << u"html"_s << active + u"un élément <img>, qui n’est pas du dessin"_s;
        QTest::newRow("a video's poster") << u"source"_s << QByteArray("<video poster=\"http://example.org/a.png\"/>")
                                          << u"pdf"_s << active + u"un élément <video>, qui n’est pas du dessin"_s;
        QTest::newRow("an address spelt with CSS escapes")
            << u"source"_s << QByteArray("<rect width=\"1\" height=\"1\" style=\"fill: u\\72l(http://example.org/)\"/>")
            << u"html"_s << active + u"un échappement CSS (style)"_s;
        QTest::newRow("a picture from elsewhere in a style")
            << u"source"_s << QByteArray("<style>rect { fill: image-set(\"http://example.org/a.png\" 1x); }</style>")
            << u"html"_s << active + u"une référence externe dans <style>"_s;
    }
    void vectorSourcesReadWithCare()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, inside);
        QFETCH(QString, format);
        QFETCH(QString, message);
        QTemporaryDir pictures, folder;
        CopyPictures(pictures.path(), {u"fluides3.svg"_s});
        const QString svg = pictures.filePath(u"fluides3.svg"_s);
        if (how == u"fifo") {
            QCOMPARE(QProcess::execute(u"mkfifo"_s, {svg}), 0);
        } else if (how == u"/dev/zero") {
            QVERIFY(QFile::link(u"/dev/zero"_s, svg));
        } else if (how == u"huge") {
            QFile huge(svg);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(4) << 30));  // sparse: no disk taken
        } else {
            QByteArray source = Read(QDir(PictureFolder::SourceDir()).filePath(u"fluides3.svg"_s));
            const qsizetype root = source.indexOf('>', source.indexOf("<svg")) + 1;
            QVERIFY(root > 0);
            source.insert(inside.startsWith("<?") ? source.indexOf("<svg") : root, inside);
            QFile file(svg);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(source) == source.size());
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"RIVULON2_DATA"_s, pictures.path());
        const SheetRun run = RunSheet(
            {u"--exercises"_s, u"1,3"_s, u"--format"_s, format, u"-o"_s, u"sheet"_s}, folder.path(), environment);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err.trimmed(),
            u"rivulon2-sheet\u00a0: "_s + message
                + (how == u"source"
                        ? u"\u00a0: un schéma ne contient que du dessin, sans script, attribut d’événement ni référence externe"_s
                        : QString()));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // Qt's own texts that a message quotes (here a picture's reader) come in the sheet's language.
    void qtTextsInTheSheetsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("French session") << u"fr_FR.UTF-8"_s << QStringList()
                                        << u"Impossible de lire les données de l'image."_s;
        QTest::newRow("C, the sheet's French")
            << u"C.UTF-8"_s << QStringList() << u"Impossible de lire les données de l'image."_s;
        QTest::newRow("English asked") << u"fr_FR.UTF-8"_s << QStringList{u"--lang"_s, u"en"_s}
                                       << u"Unable to read image data."_s;
    }
    void qtTextsInTheSheetsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, language);
        QFETCH(QString, reason);
        QTemporaryDir pictures, folder;
        CopyPictures(pictures.path(), {u"fluides2.jpg"_s});
        QFile damaged(pictures.filePath(u"fluides2.jpg"_s));
        QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("not a picture") == 13);
        damaged.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"RIVULON2_DATA"_s, pictures.path());
        environment.insert(u"LC_ALL"_s, locale);
        const SheetRun run = RunSheet(QStringList{u"--exercises"_s, u"2"_s} + language, folder.path(), environment);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
    }

    // A decimal separator that would print as an empty box (or as LaTeX's "?") is refused before
    // anything is written; one the fonts have is taken.
    void undrawableSeparator_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("taken");
        QTest::newRow("pdf, a character of no font") << u"pdf"_s << u"\uE000"_s << false;
        QTest::newRow("amc, a character LaTeX has no form for") << u"amc"_s << u"☃"_s << false;
        QTest::newRow("pdf, a middle dot") << u"pdf"_s << u"·"_s << true;
        QTest::newRow("html, left to the browser's fonts") << u"html"_s << u"\uE000"_s << true;
    }
    void undrawableSeparator()
    {
        QFETCH(QString, format);
        QFETCH(QString, separator);
        QFETCH(bool, taken);
        QTemporaryDir folder;
        const SheetRun run = RunSheet(
            {u"--exercises"_s, u"2"_s, u"--decimal-separator"_s, separator, u"--format"_s, format, u"-o"_s, u"sheet"_s},
            folder.path());
        if (taken) {
            QVERIFY2(run.status == 0, qPrintable(run.err));
            return;
        }
        QCOMPARE(run.status, 2);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(run.err.startsWith(u"rivulon2-sheet\u00a0: le séparateur décimal «\u00a0"_s + separator
                     + u"\u00a0» ne s’imprime pas\u00a0: "_s),
            qPrintable(run.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // Installed, the program reads the pictures beside it, not those of the build.
    void installedProgramReadsThePicturesBesideIt()
    {
        QTemporaryDir root, caller;
        // The layout of an installation: the program in bin and the pictures in share/rivulon2
        // under the same root.
        QVERIFY(QDir(root.path()).mkpath(u"bin"_s) && QDir(root.path()).mkpath(u"share/rivulon2"_s));
        const QString program = root.filePath(u"bin/rivulon2-sheet"_s);
        QVERIFY(QFile::copy(QStringLiteral(RIVULON2_SHEET), program));
        const QString share = root.filePath(u"share/rivulon2"_s);
        // The fifth source is left out so that the test can write its own in its place.
        CopyPictures(share, {u"fluides5.svg"_s});
        // A picture of its own, so that the one read can be told apart.
        QFile marked(QDir(share).filePath(u"fluides5.svg"_s));
        QVERIFY(marked.open(QIODevice::WriteOnly));
        marked.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"40\" viewBox=\"0 0 60 40\">"
                     "<rect width=\"60\" height=\"40\" fill=\"#ff00ff\"/></svg>");
        // Closed before the run, or the content might still be in this process's buffer when the
        // program reads the file.
        marked.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A value inherited from the test's environment could name another folder, and the place
        // beside the program would then not be tried out.
        environment.remove(u"RIVULON2_DATA"_s);
        const SheetRun run = RunSheet({u"--exercises"_s, u"5"_s, u"--count"_s, u"1"_s, u"--format"_s, u"html"_s},
            caller.path(), environment, program);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(run.out.contains("<symbol id=\"picture5\" viewBox=\"0 0 60 40\"><rect width=\"60\" height=\"40\" "
                                 "fill=\"#ff00ff\"/></symbol>"));
    }

    // Installed without its pictures, the program says where it looked, and takes no folder
    // outside its installation that happens to sit where the build's pictures would.
    void installedProgramWithoutPicturesSaysWhereItLooked()
    {
        QTemporaryDir top, caller;
        QVERIFY(QDir(top.path()).mkpath(u"usr/bin"_s) && QDir(top.path()).mkpath(u"data"_s));
        const QString program = top.filePath(u"usr/bin/rivulon2-sheet"_s);
        QVERIFY(QFile::copy(QStringLiteral(RIVULON2_SHEET), program));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"RIVULON2_DATA"_s);
        environment.insert(u"XDG_DATA_HOME"_s, top.filePath(u"none"_s));
        environment.insert(u"XDG_DATA_DIRS"_s, top.filePath(u"none"_s));
        const SheetRun run = RunSheet({u"--count"_s, u"1"_s}, caller.path(), environment, program);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(run.err.startsWith(u"rivulon2-sheet\u00a0: aucun dossier ne contient fluides1.jpg (cherché dans "_s
                     + top.filePath(u"usr/share/rivulon2"_s)),
            qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    // The JSON texts read back to what was written.
    // The pictures' labels are text in the PDF (a few bytes each, and searchable), and an exercise's
    // heading never ends its page: its first question begins under it.
    void pdfLabelsAreTextAndHeadingsKeepTheirQuestion()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"sheet.pdf"_s);
        const SheetRun run = RunSheet(
            {u"--seed"_s, u"12"_s, u"--copies"_s, u"3"_s, u"--count"_s, u"2"_s, u"--format"_s, u"pdf"_s, u"-o"_s, pdf});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        // Not normalised as in the other tests: the patterns below work line by line and need the
        // line breaks.
        const QStringList pages = Text(pdf).split(u'\f');
        const QString all = pages.join(u'\n');
        for (const QString& label : {u"entrée (1)"_s, u"réservoir ouvert"_s, u"bassin"_s, u"Tube de Pitot"_s})
            QVERIFY2(all.contains(label), qPrintable(label));
        // Not the lines of the list on a copy's first page, which end with their questions.
        static const QRegularExpression heading(
            u"^Exercice \\d+ — (?:(?! : question)[^\n])*$"_s, QRegularExpression::MultilineOption);
        // The code after the number sets the head of a question apart from the list on the first
        // page, where the word has a small letter and no code.
        static const QRegularExpression question(u"^Question \\d+ — code "_s, QRegularExpression::MultilineOption);
        int headings = 0;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            for (auto it = heading.globalMatch(pages.at(p)); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                ++headings;
                // The question's head, and its values after its statement and picture, on the same page.
                const QRegularExpressionMatch head = question.match(pages.at(p), m.capturedEnd());
                QVERIFY2(head.hasMatch() && pages.at(p).indexOf(u"Données"_s, head.capturedEnd()) > 0,
                    qPrintable(u"page %1: %2 is cut from its question"_s.arg(p + 1).arg(m.captured(0))));
            }
        }
        // Three copies of seven exercises, each with one heading for its two questions, make 21.
        // The count also makes sure that the loop really met headings to check.
        QCOMPARE(headings, 3 * 7);
    }

    void jsonNumbersReadBack_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("0.1") << 0.1;
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2;
        QTest::newRow("a third") << 1.0 / 3.0;
        QTest::newRow("whole") << 2.0;
        QTest::newRow("unwritten slot") << -1.0;
        QTest::newRow("negative zero") << -0.0;
        QTest::newRow("tiny") << 1e-7;
        QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
        QTest::newRow("largest") << std::numeric_limits<double>::max();
        QTest::newRow("large whole") << 123456789012345680.0;
        QTest::newRow("a radius") << 14.14213562373095;
        // Whole values: up to 99999 as digits, from 10⁵ on as the shortest form.
        QTest::newRow("99999") << 99999.0;
        QTest::newRow("-99999") << -99999.0;
        QTest::newRow("10⁵, shorter with its exponent") << 100000.0;
        QTest::newRow("120000") << 120000.0;
    }
    void jsonNumbersReadBack()
    {
        QFETCH(double, value);
        std::string json;
        AppendJsonNumber(json, value);
        const QByteArray text = QByteArray::fromStdString(json);
        QVERIFY2(text.contains('.') || text.contains('e'), text.constData());  // a real, not an integer
        QVERIFY2(QJsonDocument::fromJson("[" + text + "]").isArray(), text.constData());
        double read = 0.0;
        const auto [end, error] = std::from_chars(text.constData(), text.constData() + text.size(), read);
        QVERIFY2(error == std::errc() && end == text.constData() + text.size(), text.constData());
        QVERIFY2(SameDouble(read, value), text.constData());
        // The shortest text that reads back, with ".0" when it reads as an integer.
        char shortest[32];
        QByteArray expected(shortest, std::to_chars(shortest, shortest + sizeof shortest, value).ptr - shortest);
        if (!expected.contains('.') && !expected.contains('e'))
            expected += ".0";
        QCOMPARE(text, expected);
    }

    void jsonHasNoNumberForWhatIsNotOne()
    {
        for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                 -std::numeric_limits<double>::infinity()}) {
            std::string text;
            AppendJsonNumber(text, value);
            // JSON has no way to write an infinity or something that is not a number, and a bare
            // "nan" would make the whole line unreadable.
            QCOMPARE(QByteArray::fromStdString(text), QByteArray("null"));
        }
    }

    void jsonStringsReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << u"Pression P1"_s;
        QTest::newRow("quotes and backslash") << u"les \"vraies\" valeurs \\ C:\\"_s;
        QTest::newRow("control characters") << u"a\nb\tc\r\x01\x1f\b\f"_s;
        QTest::newRow("French and symbols") << u"Vitesse V₂ d’écoulement, α η ° ³"_s;
        // This character takes two UTF-16 units in the string and a single four-byte sequence in
        // UTF-8.
        QTest::newRow("outside the basic plane") << u"pompe \U0001F6B0 ok"_s;
        QTest::newRow("line separator") << u"a\u2028b"_s;
        QTest::newRow("empty") << QString();
        // Runs of plain characters, and what breaks them.
        QTest::newRow("long plain") << u"Un fluide, suppose parfait et a une pression donnee, est achemine"_s;
        // Eight plain characters come first, so the quote is the first one after a full run.
        QTest::newRow("quote in the ninth place") << u"12345678\"abcdefgh\\ijklmnop"_s;
        QTest::newRow("accent after a run") << u"abcdefghijklmnopé, puis encore seize caracteres"_s;
        QTest::newRow("control after a run") << u"abcdefghijklmnop\x7f\x1f and more text here"_s;
        // Every kind of character among plain ones, at the end of a run and just after it.
        const QString kinds[] = {u"\""_s, u"\\"_s, u"\x1f"_s, u"\x7f"_s, u"\u00e9"_s, u"\u00ff"_s, u"\u0100"_s,
            u"\u2082"_s, u"\u9f8d"_s, u"\ufffd"_s, u"\U0001F6B0"_s};
        // The lengths put the character at the end of the first block of sixteen (15 before it),
        // at the start of the second (16) and at the end of the second (31).
        for (const QString& kind : kinds)
            for (int before : {15, 16, 31}) {
                // The character comes a second time after twenty plain ones, so each row also
                // tries it as the last of the text, where no full block is left.
                const QString text = QString(before, u'a') + kind + QString(20, u'b') + kind;
                // The row is named after the first UTF-16 unit in four hexadecimal digits, so a
                // quote after 15 letters is "U+0022 after 15". Control characters thus stay out of
                // the test's log.
                QTest::newRow(
                    qPrintable(u"U+%1 after %2"_s.arg(uint(kind.at(0).unicode()), 4, 16, QChar(u'0')).arg(before)))
                    << text;
            }
    }
    void jsonStringsReadBack()
    {
        QFETCH(QString, text);
        std::string json;
        AppendJsonString(json, text);
        const QByteArray bytes = QByteArray::fromStdString(json);
        const QJsonDocument document = QJsonDocument::fromJson("[" + bytes + "]");
        QVERIFY2(document.isArray(), bytes.constData());
        // Qt's own reader is the judge: it has to give back the very text, escapes undone.
        QCOMPARE(document.array().at(0).toString(), text);
        // Non-ASCII characters are written as themselves, in UTF-8.
        for (QChar c : text)
            if (c.unicode() >= 0x80 && !c.isSurrogate())
                QVERIFY2(bytes.contains(QString(c).toUtf8()), bytes.constData());
    }

    // With --hide-codes a learner's copy shows no question code and no series, which would give
    // its answers back through the program; the teacher's pack keeps them.
    void hiddenCodes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("html") << u"html"_s;
        QTest::newRow("pdf") << u"pdf"_s;
    }
    void hiddenCodes()
    {
        QFETCH(QString, format);
        QTemporaryDir folder;
        const QStringList options{
            u"--seed"_s, u"31"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"1"_s, u"--exercises"_s, u"1,4"_s};
        QStringList codes;
        for (const QJsonObject& line : JsonLines(RunSheet(options).out))
            codes << line[u"code"].toString();
        QCOMPARE(codes.size(), 4);
        auto text = [&](const QString& name) {
            const QString path = folder.filePath(name);
            return format == u"pdf" ? Text(path) : QString::fromUtf8(Read(path));
        };
        for (const bool hidden : {false, true}) {
            const QString copies = u"copies."_s + format, pack = u"prof."_s + format;
            QStringList arguments = options
                + QStringList{
                    u"--format"_s, format, u"-o"_s, folder.filePath(copies), u"--key-output"_s, folder.filePath(pack)};
            if (hidden)
                arguments << u"--hide-codes"_s;
            const SheetRun run = RunSheet(arguments);
            QVERIFY2(run.status == 0, qPrintable(run.err));
            const QString learner = text(copies), teacher = text(pack);
            QVERIFY(learner.contains(u"Copie 2 sur 2"_s));
            QCOMPARE(learner.contains(u"série 32"_s), !hidden);
            QVERIFY(teacher.contains(u"série 32"_s));
            for (const QString& code : codes) {
                QCOMPARE(learner.contains(code), !hidden);
                QVERIFY2(teacher.contains(code), qPrintable(code));
            }
        }
    }
};

// Makes the application object before any test runs, which the real window of the first test
// needs. The class is declared in a source file, so the generated meta-object code has to be
// included after it.
QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
