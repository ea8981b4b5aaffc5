// The worksheet command: its questions against the real window driven with the same seed, the
// copies and their seeds, the PDF and the HTML read back, the JSON texts, the pictures' folder
// and every refusal of a wrong command line or an unwritable output.
#include "core/catalogue.h"
#include "core/cycle.h"
#include "tests/support/fixture.h"
#include "tools/sheet/jsonl_sheet.h"
#include "ui/qt/widget_set.h"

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
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

namespace {

struct Run {
    int status = -1;  // -1: the program crashed or did not finish
    QByteArray out;
    QString err;
    // The lines of standard error, without the last line break.
    QStringList ErrLines() const { return err.isEmpty() ? QStringList() : err.trimmed().split(u'\n'); }
};

Run Sheet(const QStringList& arguments, const QString& folder = QString(),
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    const QString& program = QStringLiteral(RIVULON2_SHEET))
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start();
    Run run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QList<QJsonObject> Lines(const QByteArray& jsonl)
{
    QList<QJsonObject> lines;
    for (const QByteArray& line : jsonl.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return {};
        lines << document.object();
    }
    return lines;
}

QString Normalised(QString text)
{
    text.replace(QChar(0x00A0), u' ');
    return text.simplified();
}

QString Text(const QString& path)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every asked slot of a question line: shown and not given, as the window grades them.
QList<QJsonObject> Asked(const QJsonObject& line)
{
    QList<QJsonObject> asked;
    for (const QJsonValue& slot : line[u"slots"].toArray())
        if (slot[u"editVisible"].toBool() && !slot[u"given"].toBool())
            asked << slot.toObject();
    return asked;
}

bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A folder with copies of the rendered pictures, but for those named.
void CopyPictures(const QString& to, const QStringList& except = {})
{
    for (const QString& name : PictureFolder::PictureNames())
        if (!except.contains(name))
            QFile::copy(QDir(PictureFolder::SourceDir()).filePath(name), QDir(to).filePath(name));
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
        QTest::newRow("all seven at 9.8") << 1u << u"9.8"_s << u"1,2,3,4,5,6,7"_s << 3;
        QTest::newRow("all seven at 9.81, last seed") << 4294967295u << u"9.81"_s << u"7,6,5,4,3,2,1"_s << 2;
        QTest::newRow("repeats carry captions over, g 10") << 20240917u << u"10"_s << u"2,5,2,4,7,4,1,3"_s << 2;
        QTest::newRow("random seed") << QRandomGenerator::global()->generate() << u"9.81"_s << u"1,2,3,4,5,6,7"_s << 2;
    }
    void jsonlEqualsTheRealWindow()
    {
        QFETCH(uint, seed);
        QFETCH(QString, gravity);
        QFETCH(QString, exercises);
        QFETCH(int, count);
        const QString replay = u"seed %1"_s.arg(seed);

        const Run run = Sheet({u"--seed"_s, QString::number(seed), u"--gravity"_s, gravity, u"--exercises"_s, exercises,
            u"--count"_s, QString::number(count), u"--decimal-separator"_s, u","_s});
        QVERIFY2(run.status == 0, qPrintable(replay + u": "_s + run.err));
        const QList<QJsonObject> lines = Lines(run.out);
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
                check(
                    line[u"statement"].toString() == qobject_cast<QPlainTextEdit*>(widget(f.edDetails))->toPlainText(),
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
                    check(slot[u"text"].toString() == FormatValue(value), where + u"text"_s);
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
        const QStringList common{u"--count"_s, u"2"_s, u"--exercises"_s, u"3,6,1"_s};
        const Run all = Sheet(QStringList{u"--seed"_s, u"4294967294"_s, u"--copies"_s, u"3"_s} + common);
        QCOMPARE(all.status, 0);
        const QList<QJsonObject> lines = Lines(all.out);
        QCOMPARE(lines.size(), 3 * 6);
        const std::uint32_t seeds[] = {4294967294u, 4294967295u, 0u};
        for (int copy = 1; copy <= 3; ++copy) {
            const std::uint32_t seed = seeds[copy - 1];
            const Run alone = Sheet(QStringList{u"--seed"_s, QString::number(seed)} + common);
            QCOMPARE(alone.status, 0);
            const QList<QJsonObject> single = Lines(alone.out);
            QCOMPARE(single.size(), 6);
            for (int i = 0; i < 6; ++i) {
                QJsonObject line = lines.at((copy - 1) * 6 + i);
                QCOMPARE(line[u"copy"].toInt(), copy);
                QCOMPARE(line[u"seed"].toInteger(), qint64(seed));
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
        const QStringList arguments{u"--seed"_s, u"99"_s, u"--count"_s, u"2"_s, u"--copies"_s, u"2"_s, u"--format"_s,
            format, u"-o"_s, u"sheet."_s + format};
        QCOMPARE(Sheet(arguments, first.path()).status, 0);
        QCOMPARE(Sheet(arguments, second.path()).status, 0);
        const QString a = first.filePath(u"sheet."_s + format), b = second.filePath(u"sheet."_s + format);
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
        const QStringList arguments{u"--count"_s, u"1"_s, u"--exercises"_s, u"1,3"_s};
        const Run first = Sheet(arguments);
        QCOMPARE(first.status, 0);
        const QList<QJsonObject> lines = Lines(first.out);
        QCOMPARE(lines.size(), 2);
        const qint64 seed = lines.at(0)[u"seed"].toInteger(-1);
        QVERIFY(seed >= 0 && seed <= 4294967295LL);
        const Run again = Sheet(QStringList{u"--seed"_s, QString::number(seed)} + arguments);
        QCOMPARE(again.out, first.out);
    }

    void pdfReadsBackStatementsAndKey()
    {
        SeparatorScope comma(u',', u' ');
        QTemporaryDir folder;
        const QStringList arguments{u"--seed"_s, u"77"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"2"_s, u"--exercises"_s,
            u"1,2,4,7"_s, u"--decimal-separator"_s, u","_s};
        const Run jsonl = Sheet(arguments);
        QCOMPARE(jsonl.status, 0);
        const QList<QJsonObject> lines = Lines(jsonl.out);
        QCOMPARE(lines.size(), 16);

        // No display and no platform chosen: the command needs neither.
        QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            bare.remove(QString::fromLatin1(name));
        const QString pdf = folder.filePath(u"sheet.pdf"_s);
        const Run run = Sheet(arguments + QStringList{u"--format"_s, u"pdf"_s, u"-o"_s, pdf}, QString(), bare);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));

        const QStringList pages = Text(pdf).split(u'\f', Qt::SkipEmptyParts);
        QVERIFY(pages.size() >= 4);
        QString all;
        QList<qsizetype> pageStarts;
        for (const QString& page : pages) {
            // Each page says which version it belongs to, and only one.
            const QString text = Normalised(page);
            const int versions = int(text.count(u"Version 1 sur 2"_s) > 0) + int(text.count(u"Version 2 sur 2"_s) > 0);
            QVERIFY2(versions == 1, qPrintable(text.left(200)));
            pageStarts << all.size();
            all += text + u' ';
        }
        auto pageOf = [&](qsizetype at) {
            return qsizetype(std::upper_bound(pageStarts.begin(), pageStarts.end(), at) - pageStarts.begin()) - 1;
        };

        qsizetype at = 0;
        qsizetype lastKeyPage = -1;
        for (int copy = 1; copy <= 2; ++copy) {
            const std::uint32_t seed = 76u + std::uint32_t(copy);
            const qsizetype heading
                = all.indexOf(u"Version %1 sur 2 — germe %2 — g = 9,80 m/s²"_s.arg(copy).arg(seed), at);
            QVERIFY2(heading >= at, qPrintable(u"heading of copy %1"_s.arg(copy)));
            QVERIFY2(pageOf(heading) > lastKeyPage, "a copy starts on a new page");
            at = heading;
            for (int q = 0; q < 8; ++q) {
                const QString statement = Normalised(lines.at((copy - 1) * 8 + q)[u"statement"].toString());
                const qsizetype found = all.indexOf(statement, at);
                QVERIFY2(found >= at, qPrintable(u"copy %1, question %2: %3"_s.arg(copy).arg(q + 1).arg(statement)));
                at = found + statement.size();
            }
            const qsizetype key = all.indexOf(u"Corrigé — Version %1 sur 2 — germe %2"_s.arg(copy).arg(seed), at);
            QVERIFY2(key >= at, qPrintable(u"key of copy %1"_s.arg(copy)));
            QVERIFY2(pageOf(key) > pageOf(at), "the key starts on a page of its own");
            at = key;
            for (int q = 0; q < 8; ++q) {
                const QJsonObject& line = lines.at((copy - 1) * 8 + q);
                const QString head = u"Question %1 (exercice %2, code %3) :"_s.arg(q + 1)
                                         .arg(line[u"exercise"].toInt())
                                         .arg(line[u"code"].toString());
                const qsizetype start = all.indexOf(head, at);
                QVERIFY2(start >= at, qPrintable(head));
                const qsizetype end = q < 7 ? all.indexOf(u"Question %1 ("_s.arg(q + 2), start) : all.size();
                const QString entry = all.mid(start, end - start);
                for (const QJsonObject& slot : Asked(line)) {
                    const QString expected = Normalised(slot[u"caption"].toString() + u" = "_s
                        + ExpectedText(line[u"exercise"].toInt(), slot[u"slot"].toInt(), slot[u"value"].toDouble()));
                    QVERIFY2(entry.contains(expected), qPrintable(head + u" lacks "_s + expected));
                }
                at = start;
                lastKeyPage = pageOf(start);
            }
        }

        // Fonts embedded; each exercise's picture held once and shown by every question.
        const QStringList fonts = Tool(u"pdffonts"_s, {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& font : fonts) {
            const QStringList columns = font.simplified().split(u' ');  // ... emb sub uni object ID
            QVERIFY2(columns.size() > 5 && columns.at(columns.size() - 5) == u"yes", qPrintable(font));
        }
        const QStringList images = Tool(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(images.size(), 16);
        std::set<QString> objects;
        for (const QString& image : images)
            objects.insert(image.simplified().split(u' ').value(10));
        QCOMPARE(objects.size(), std::size_t(4));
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
        QTemporaryDir folder;
        const QStringList arguments{u"--seed"_s, u"31"_s, u"--count"_s, u"2"_s, u"--exercises"_s, u"1,2,3,4,5,6,7"_s,
            u"--gravity"_s, u"9.81"_s, u"--decimal-separator"_s, u","_s};
        const QList<QJsonObject> lines = Lines(Sheet(arguments).out);
        QCOMPARE(lines.size(), 14);
        const QString file = folder.filePath(u"sheet."_s + format);
        const Run run = Sheet(arguments + key + QStringList{u"--format"_s, format, u"-o"_s, file});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QString all;
        if (format == u"pdf") {
            all = Text(file);
        } else {
            QTextDocument document;
            document.setHtml(QString::fromUtf8(Read(file)));
            all = document.toPlainText();
        }
        all = Normalised(all);

        const qsizetype keyStart = all.indexOf(u"Corrigé — Version 1 sur 1"_s);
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
                const qsizetype found = entry.indexOf(Normalised(slot[u"caption"].toString() + u" = "_s), at);
                QVERIFY2(found >= 0, qPrintable(head + u" lacks the answer "_s + slot[u"caption"].toString()));
                at = found;
            }
            const QJsonArray solution = line[u"solution"].toArray();
            QVERIFY(!solution.isEmpty());
            for (const QJsonValue& text : solution) {
                const QString expected = Normalised(text.toString());
                const qsizetype found = entry.indexOf(expected, at);
                QVERIFY2((found > at) == solutions,
                    qPrintable(head + (solutions ? u" lacks "_s : u" shows "_s) + expected + u"\n"_s + entry));
                if (solutions)
                    at = found + expected.size();
            }
            // Nothing of the solution before the key.
            QVERIFY2(!all.left(keyStart).contains(Normalised(solution.last().toString())), qPrintable(head));
        }
    }

    void htmlIsOneSelfContainedFile()
    {
        const Run run = Sheet({u"--seed"_s, u"5"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"2"_s, u"--exercises"_s,
            u"2,2,5"_s, u"--format"_s, u"html"_s});
        QCOMPARE(run.status, 0);
        const QString html = QString::fromUtf8(run.out);
        QVERIFY(html.startsWith(u"<!DOCTYPE html>"_s));
        QVERIFY(html.trimmed().endsWith(u"</html>"_s));
        QCOMPARE(html.count(u"<section"_s), html.count(u"</section>"_s));
        QCOMPARE(html.count(u"<h2>Corrigé"_s), 2);

        // Nothing is fetched from elsewhere: every reference is to the file itself or data in it.
        static const QRegularExpression reference(u"(?:src|href)=\"([^\"]*)\""_s);
        for (auto match = reference.globalMatch(html); match.hasNext();) {
            const QString target = match.next().captured(1);
            QVERIFY2(target.startsWith(u'#') || target.startsWith(u"data:"_s), qPrintable(target.left(80)));
        }
        // Each picture once, as the very file the window reads; each question shows its own.
        for (int n : {2, 5}) {
            static const QRegularExpression picture(
                u"<image id=\"picture(\\d)\"[^>]*href=\"data:image/jpeg;base64,([^\"]*)\""_s);
            int held = 0;
            for (auto match = picture.globalMatch(html); match.hasNext();) {
                const QRegularExpressionMatch m = match.next();
                if (m.captured(1).toInt() != n)
                    continue;
                ++held;
                QCOMPARE(QByteArray::fromBase64(m.captured(2).toLatin1()),
                    Read(QDir(PictureFolder::SourceDir()).filePath(ExercisePictureName(n))));
            }
            QCOMPARE(held, 1);
            QCOMPARE(html.count(u"<use href=\"#picture%1\""_s.arg(n)), n == 2 ? 8 : 4);
        }
        const Run jsonl
            = Sheet({u"--seed"_s, u"5"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"2"_s, u"--exercises"_s, u"2,2,5"_s});
        for (const QJsonObject& line : Lines(jsonl.out))
            QVERIFY(html.contains(line[u"statement"].toString().toHtmlEscaped()));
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
        environment.insert(u"LC_ALL"_s, locale);
        QStringList arguments{
            u"--seed"_s, u"3"_s, u"--count"_s, u"1"_s, u"--gravity"_s, u"9.81"_s, u"--format"_s, u"html"_s};
        if (!separator.isEmpty())
            arguments << u"--decimal-separator"_s << separator;
        const Run run = Sheet(arguments, QString(), environment);
        QCOMPARE(run.status, 0);
        QVERIFY2(QString::fromUtf8(run.out).contains(g), qPrintable(g));
    }

    // A wrong command line: one line naming the option and what it takes, status 2, no file.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        const QString seed = u"--seed accepts a whole number from 0 to 4294967295, not "_s;
        const QString exercises = u"--exercises accepts a comma-separated list of exercise numbers from 1 to 7"_s;
        const QString count = u"--count accepts a whole number of questions from 1 to 1000, not "_s;
        const QString copies = u"--copies accepts a whole number of copies from 1 to 500, not "_s;
        const QString separator = u"--decimal-separator accepts one character that is not a digit, a sign or a blank"_s;
        const QStringList out{u"-o"_s, u"out.jsonl"_s};
        QTest::newRow("unknown option") << QStringList{u"--colour"_s, u"red"_s} + out
                                        << u"unknown option \"--colour\"; the options are --seed,"_s;
        QTest::newRow("unknown short option") << QStringList{u"-x"_s} + out << u"unknown option \"-x\""_s;
        QTest::newRow("stray argument") << QStringList{u"sheet.pdf"_s} << u"unexpected argument \"sheet.pdf\""_s;
        QTest::newRow("seed without value")
            << out + QStringList{u"--seed"_s} << u"--seed needs a value: a whole number from 0 to 4294967295"_s;
        QTest::newRow("seed not a number") << QStringList{u"--seed"_s, u"12a"_s} + out << seed + u"\"12a\""_s;
        QTest::newRow("seed negative") << QStringList{u"--seed"_s, u"-1"_s} + out << seed + u"\"-1\""_s;
        QTest::newRow("seed too large") << QStringList{u"--seed"_s, u"4294967296"_s} + out
                                        << seed + u"\"4294967296\""_s;
        QTest::newRow("seed empty") << QStringList{u"--seed="_s} + out << seed + u"\"\""_s;
        QTest::newRow("seed followed by an option")
            << QStringList{u"--seed"_s, u"--count"_s, u"2"_s} + out << seed + u"\"--count\""_s;
        QTest::newRow("exercise 0") << QStringList{u"--exercises"_s, u"1,0"_s} + out << exercises;
        QTest::newRow("exercise 8") << QStringList{u"--exercises=8"_s} + out << exercises;
        QTest::newRow("exercise list with a hole") << QStringList{u"--exercises"_s, u"1,,2"_s} + out << exercises;
        QTest::newRow("exercise list with semicolons") << QStringList{u"--exercises"_s, u"1;2"_s} + out << exercises;
        QTest::newRow("count 0") << QStringList{u"--count"_s, u"0"_s} + out << count + u"\"0\""_s;
        QTest::newRow("count 1001") << QStringList{u"--count"_s, u"1001"_s} + out << count + u"\"1001\""_s;
        QTest::newRow("count with decimals") << QStringList{u"--count"_s, u"5.0"_s} + out << count + u"\"5.0\""_s;
        QTest::newRow("gravity 9.7") << QStringList{u"--gravity"_s, u"9.7"_s} + out
                                     << u"--gravity accepts 9.8, 9.81 or 10, not \"9.7\""_s;
        QTest::newRow("gravity word") << QStringList{u"--gravity"_s, u"earth"_s} + out
                                      << u"--gravity accepts 9.8, 9.81 or 10, not \"earth\""_s;
        QTest::newRow("copies 0") << QStringList{u"--copies"_s, u"0"_s} + out << copies + u"\"0\""_s;
        QTest::newRow("copies 501") << QStringList{u"--copies"_s, u"501"_s} + out << copies + u"\"501\""_s;
        QTest::newRow("separator empty") << QStringList{u"--decimal-separator"_s, QString()} + out << separator;
        QTest::newRow("separator of two") << QStringList{u"--decimal-separator"_s, u",,"_s} + out << separator;
        QTest::newRow("separator digit") << QStringList{u"--decimal-separator"_s, u"5"_s} + out << separator;
        QTest::newRow("format unknown") << QStringList{u"--format"_s, u"docx"_s} + out
                                        << u"--format accepts jsonl, html, pdf, moodle or amc, not \"docx\""_s;
        QTest::newRow("format in capitals") << QStringList{u"--format"_s, u"PDF"_s, u"-o"_s, u"out.pdf"_s}
                                            << u"--format accepts jsonl, html, pdf, moodle or amc, not \"PDF\""_s;
        QTest::newRow("key unknown") << QStringList{u"--key"_s, u"steps"_s} + out
                                     << u"--key accepts answers or solutions, not \"steps\""_s;
        QTest::newRow("pdf without -o") << QStringList{u"--format"_s, u"pdf"_s}
                                        << u"--format pdf needs -o FILE: a pdf is not written to standard output"_s;
        QTest::newRow("-o without value")
            << QStringList{u"--format"_s, u"html"_s, u"-o"_s} << u"-o needs a value: the name of the file to write"_s;
        QTest::newRow("option twice") << QStringList{u"--count"_s, u"2"_s, u"--count"_s, u"3"_s} + out
                                      << u"--count is given twice"_s;
        QTest::newRow("flag with value") << QStringList{u"--version=2"_s} << u"--version takes no value"_s;
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const Run run = Sheet(arguments, folder.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(run.err.startsWith(u"rivulon2-sheet: "_s + message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void helpAndVersion()
    {
        const Run help = Sheet({u"--help"_s});
        QCOMPARE(help.status, 0);
        for (const char* option : {"--seed", "--exercises", "--count", "--gravity", "--copies", "--decimal-separator",
                 "--format", "moodle", "--key", "\"solution\"", "-o FILE", "--version"})
            QVERIFY2(help.out.contains(option), option);
        const Run version = Sheet({u"--version"_s});
        QCOMPARE(version.status, 0);
        QVERIFY(version.out.startsWith("rivulon2-sheet 1."));
    }

    // An output that cannot be written: status 1, one line naming it, nothing left behind.
    void unwritableOutput_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("target");  // inside the test's folder
        QTest::newRow("jsonl into a missing folder") << u"jsonl"_s << u"missing/sheet.jsonl"_s;
        QTest::newRow("pdf into a missing folder") << u"pdf"_s << u"missing/sheet.pdf"_s;
        QTest::newRow("html onto a folder") << u"html"_s << u"folder"_s;
    }
    void unwritableOutput()
    {
        QFETCH(QString, format);
        QFETCH(QString, target);
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(u"folder"_s);
        const QString path = folder.filePath(target);
        const Run run = Sheet({u"--count"_s, u"1"_s, u"--format"_s, format, u"-o"_s, path});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(run.err.startsWith(u"rivulon2-sheet: cannot write "_s + QFileInfo(path).absoluteFilePath()),
            qPrintable(run.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"folder"_s});
        QVERIFY(QDir(folder.filePath(u"folder"_s)).isEmpty());
    }

    // A pipe (or a device such as /dev/null) is written as it comes, never replaced by a file.
    void writesIntoAPipeWithoutReplacingIt()
    {
        QTemporaryDir folder;
        const QString fifo = folder.filePath(u"sheet.fifo"_s);
        QCOMPARE(QProcess::execute(u"mkfifo"_s, {fifo}), 0);
        QProcess reader;
        reader.start(u"cat"_s, {fifo});
        QVERIFY(reader.waitForStarted());
        const QStringList arguments{u"--seed"_s, u"8"_s, u"--count"_s, u"1"_s};
        const Run run = Sheet(arguments + QStringList{u"-o"_s, fifo});
        const QFileInfo after(fifo);
        const bool kept = after.exists() && !after.isFile();
        if (!reader.waitForFinished(30000)) {
            reader.kill();  // nobody wrote into the pipe: the check below says why
            reader.waitForFinished();
        }
        QCOMPARE(run.status, 0);
        QVERIFY2(kept, "the pipe was replaced by a file");
        QCOMPARE(reader.readAllStandardOutput(), Sheet(arguments).out);
    }

    // The pictures: a missing folder or a missing picture fails the sheet with the window's
    // own message, status 1, and no output file.
    void pictureProblems_data()
    {
        QTest::addColumn<QString>("missing");  // a picture, or empty for the whole folder
        QTest::addColumn<QString>("exercises");
        QTest::addColumn<QString>("message");
        QTest::newRow("no folder") << QString() << u"1"_s << u"RIVULON2_DATA names no folder"_s;
        QTest::newRow("picture of a chosen exercise")
            << u"fluides3.jpg"_s << u"1,3"_s << u"Unable to open file \"fluides3.jpg\"."_s;
        // The window starts on exercise 1, whatever the list: so does each copy.
        QTest::newRow("picture of the first exercise")
            << u"fluides1.jpg"_s << u"2"_s << u"Unable to open file \"fluides1.jpg\"."_s;
    }
    void pictureProblems()
    {
        QFETCH(QString, missing);
        QFETCH(QString, exercises);
        QFETCH(QString, message);
        QTemporaryDir pictures, folder;
        CopyPictures(pictures.path(), {missing});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"RIVULON2_DATA"_s, missing.isEmpty() ? pictures.filePath(u"none"_s) : pictures.path());
        const Run run = Sheet({u"--exercises"_s, exercises, u"--format"_s, u"html"_s, u"-o"_s, u"sheet.html"_s},
            folder.path(), environment);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(run.err.startsWith(u"rivulon2-sheet: "_s + message), qPrintable(run.err));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // Installed, the program reads the pictures beside it, not those of the build.
    void installedProgramReadsThePicturesBesideIt()
    {
        QTemporaryDir root, caller;
        QVERIFY(QDir(root.path()).mkpath(u"bin"_s) && QDir(root.path()).mkpath(u"share/rivulon2"_s));
        const QString program = root.filePath(u"bin/rivulon2-sheet"_s);
        QVERIFY(QFile::copy(QStringLiteral(RIVULON2_SHEET), program));
        const QString share = root.filePath(u"share/rivulon2"_s);
        CopyPictures(share, {u"fluides5.jpg"_s});
        // A picture of its own, so that the one read can be told apart.
        QImage marked(60, 40, QImage::Format_RGB32);
        marked.fill(Qt::magenta);
        QVERIFY(marked.save(QDir(share).filePath(u"fluides5.jpg"_s), "JPEG"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"RIVULON2_DATA"_s);
        const Run run = Sheet({u"--exercises"_s, u"5"_s, u"--count"_s, u"1"_s, u"--format"_s, u"html"_s}, caller.path(),
            environment, program);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QByteArray embedded = Read(QDir(share).filePath(u"fluides5.jpg"_s)).toBase64();
        QVERIFY(run.out.contains(
            "<image id=\"picture5\" width=\"60\" height=\"40\" href=\"data:image/jpeg;base64," + embedded + '"'));
    }

    // The JSON texts read back to what was written.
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
    }
    void jsonNumbersReadBack()
    {
        QFETCH(double, value);
        std::string text;
        AppendJsonNumber(text, value);
        QVERIFY2(text.find_first_of(".e") != std::string::npos, text.c_str());  // a real, not an integer
        QVERIFY2(QJsonDocument::fromJson(QByteArray::fromStdString("[" + text + "]")).isArray(), text.c_str());
        double read = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        QVERIFY2(error == std::errc() && end == text.data() + text.size(), text.c_str());
        QVERIFY2(SameDouble(read, value), text.c_str());
    }

    void jsonHasNoNumberForWhatIsNotOne()
    {
        for (double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                 -std::numeric_limits<double>::infinity()}) {
            std::string text;
            AppendJsonNumber(text, value);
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
        QTest::newRow("outside the basic plane") << u"pompe \U0001F6B0 ok"_s;
        QTest::newRow("line separator") << u"a\u2028b"_s;
        QTest::newRow("empty") << QString();
    }
    void jsonStringsReadBack()
    {
        QFETCH(QString, text);
        std::string json;
        AppendJsonString(json, text);
        const QByteArray bytes = QByteArray::fromStdString(json);
        const QJsonDocument document = QJsonDocument::fromJson("[" + bytes + "]");
        QVERIFY2(document.isArray(), bytes.constData());
        QCOMPARE(document.array().at(0).toString(), text);
        // Non-ASCII characters are written as themselves, in UTF-8.
        for (QChar c : text)
            if (c.unicode() >= 0x80 && !c.isSurrogate())
                QVERIFY2(bytes.contains(QString(c).toUtf8()), bytes.constData());
    }
};

QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
