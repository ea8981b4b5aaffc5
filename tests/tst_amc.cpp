// SPDX-License-Identifier: GPL-3.0-or-later
// The Auto Multiple Choice project: how each asked value is coded on paper, and that AMC's rule
// on the digits read grades every writable answer as the window grades it; the LaTeX text; the
// project folder against the jsonl of the same seed; then the real AMC, by the commands of the
// project's README.txt run as written: it compiles 30 two-sided copies of the seven exercises and
// builds their marking scale, reads copies filled from its own layout (pen crosses, corrections,
// the students' numbers, typical mistakes, a page not scanned, two ticks in a column, a blank
// value), marks them, ties them to the class list, the check lists what is to be seen to, the
// export names each student; what AMC read, typed into the window, gets the window's verdict, and
// the report on the class's mistakes says of each value what the window says.
#include "exercises/code.h"
#include "exercises/display.h"
#include "exercises/mistakes.h"
#include "tests/support/fixture.h"
#include "tests/support/sheet_run.h"
#include "tools/sheet/amc_project.h"
#include "ui/diagnosis.h"
#include "ui/slot_view.h"

#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <set>

namespace {

struct Run {
    int status = -1;
    QString out;
};

Run RunProgram(const QString& program, const QStringList& arguments, const QString& folder, int seconds = 300)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    Run run;
    if (!process.waitForFinished(seconds * 1000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        run.out = QString::fromLocal8Bit(process.readAll());
        return run;
    }
    run.status = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAll());
    return run;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// An asked value of a sheet, as the jsonl gives it.
struct Asked {
    int copy, number, exercise, slot;  // number: the question's place in its copy
    QString code, caption, unit;
    double value;
    QString text;  // as the window writes it: the display rule, h:mm for the time
    bool time;
    // Where it stands in the test: the same on every copy that asks it.
    QString Place() const
    {
        return QString::number(number) + u'/' + QString::number(slot) + u'/' + caption + u'/' + unit;
    }
};

QList<Asked> AskedValues(const QList<QJsonObject>& lines)
{
    QList<Asked> asked;
    std::map<int, int> numbers;  // per copy, the questions met
    for (const QJsonObject& line : lines) {
        const int exercise = line[u"exercise"].toInt();
        const int number = ++numbers[line[u"copy"].toInt()];
        for (const QJsonValue& v : line[u"slots"].toArray()) {
            const QJsonObject slot = v.toObject();
            if (!slot[u"editVisible"].toBool() || slot[u"given"].toBool())
                continue;
            const int k = slot[u"slot"].toInt();
            const bool time = k == Exercise(exercise).timeSlot;
            const double value = slot[u"value"].toDouble();
            asked.append(
                {line[u"copy"].toInt(), number, exercise, k, line[u"code"].toString(), slot[u"caption"].toString(),
                    slot[u"unit"].toString(), value, time ? FormatTime(value) : slot[u"text"].toString(), time});
        }
    }
    return asked;
}

// The decimals of a value as the window writes it, its trailing zeros dropped ("0,0010" has 3).
int SignificantDecimals(const QString& text, QChar separator)
{
    if (!text.contains(separator))
        return 0;
    QString decimals = text.section(separator, 1);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    return int(decimals.size());
}

// The columns of the decimals of an asked value: at least three, more for the small values.
int ExpectedDecimals(const QString& text, bool time)
{
    return time ? 2 : std::max(3, SignificantDecimals(text, u','));
}

// The digits an answer is coded with: the separator dropped, `decimals` digits after it (zeros
// added, or trailing zeros dropped).
QString CodedDigits(QString text, QChar separator, int decimals)
{
    const qsizetype point = text.indexOf(separator);
    int have = point < 0 ? 0 : int(text.size() - point - 1);
    if (point >= 0)
        text.remove(point, 1);
    for (; have > decimals && text.endsWith(u'0'); --have)
        text.chop(1);
    return text + QString(std::max(0, decimals - have), u'0');
}

// A number as a learner writes it from coded digits: no leading zeros, the separator before the
// last `decimals` digits.
QString WrittenNumber(const QString& digits, int decimals, QChar separator, bool negative)
{
    QString whole = digits.left(digits.size() - decimals);
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = u"0"_s;
    return (negative ? u"-"_s : QString()) + whole + (decimals > 0 ? separator + digits.right(decimals) : QString());
}

// The quoted fields of a CSV line as AMC writes them (no quote inside a field).
QStringList CsvFields(const QString& line)
{
    QStringList fields;
    static const QRegularExpression field(u"\"([^\"]*)\"|([^,]+)|(?<=,)(?=,|$)|^(?=,)"_s);
    for (auto m = field.globalMatch(line); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        fields << (match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2));
    }
    return fields;
}

// The lines of a CSV file as a spreadsheet set for French reads them: UTF-8 after a byte order
// mark, fields separated by ";", a field in double quotes holding ";", quotes doubled inside.
QList<QStringList> SemicolonCsv(const QByteArray& bytes)
{
    QList<QStringList> lines;
    if (!bytes.startsWith("\xEF\xBB\xBF"))
        return lines;
    const QString text = QString::fromUtf8(bytes.mid(3));
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"')
                field += text.at(++i);
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            fields << std::exchange(field, QString());
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            fields << std::exchange(field, QString());
            lines << std::exchange(fields, QStringList());
            ++i;
        } else {
            field += c;
        }
    }
    return lines;
}

// A database of the project, opened under its own connection name.
class Database {
public:
    Database(const QString& path, const QString& name) : fName(name)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        fOpen = db.open();
    }
    ~Database()
    {
        QSqlDatabase::database(fName).close();
        QSqlDatabase::removeDatabase(fName);
    }
    bool Open() const { return fOpen; }
    QSqlQuery Query(const QString& sql) const
    {
        QSqlQuery query(QSqlDatabase::database(fName));
        query.exec(sql);
        return query;
    }

private:
    QString fName;
    bool fOpen = false;
};

// A question of the marking scale: its number, its name, and what each of its boxes sets.
struct ScaleQuestion {
    int number = 0;
    QString name;
    int decimals = -1;
    QString target;                                // numval
    std::map<int, std::pair<QChar, int>> digitOf;  // answer: the digit's letter and its value
    std::set<int> correct;                         // answers AMC takes for the right digits
    int Columns() const { return int(digitOf.size()) / 10; }
};

// The scale of every copy: copy, then question name.
std::map<int, std::map<QString, ScaleQuestion>> ReadScale(const QString& dataFolder)
{
    std::map<int, std::map<QString, ScaleQuestion>> scale;
    Database db(dataFolder + u"/scoring.sqlite"_s, u"scoring"_s);
    if (!db.Open())
        return scale;
    std::map<int, QString> names;
    for (QSqlQuery q = db.Query(u"SELECT question, title FROM scoring_title"_s); q.next();)
        names[q.value(0).toInt()] = q.value(1).toString();
    static const QRegularExpression decimals(u"set\\.valueX=intXX\\*10\\*\\*\\(-(\\d+)\\)"_s);
    static const QRegularExpression target(u"numval=([^,]*)"_s);
    for (QSqlQuery q = db.Query(u"SELECT student, question, strategy FROM scoring_question"_s); q.next();) {
        ScaleQuestion& s = scale[q.value(0).toInt()][names[q.value(1).toInt()]];
        s.number = q.value(1).toInt();
        s.name = names[s.number];
        const QString strategy = q.value(2).toString();
        const QRegularExpressionMatch d = decimals.match(strategy);
        s.decimals = d.hasMatch() ? d.captured(1).toInt() : -1;
        s.target = target.match(strategy).captured(1);
    }
    static const QRegularExpression digit(u"set\\.digit([A-Z])=(\\d+)"_s);
    for (QSqlQuery q = db.Query(u"SELECT student, question, answer, correct, strategy FROM scoring_answer"_s);
         q.next();) {
        const int copy = q.value(0).toInt();
        const QString name = names[q.value(1).toInt()];
        ScaleQuestion& s = scale[copy][name];
        const QRegularExpressionMatch m = digit.match(q.value(4).toString());
        if (m.hasMatch())
            s.digitOf[q.value(2).toInt()] = {m.captured(1).at(0), m.captured(2).toInt()};
        if (q.value(3).toInt() == 1)
            s.correct.insert(q.value(2).toInt());
    }
    return scale;
}

// The letter AMC gives the digit in column `column` (from 0, left) of `columns`: A for the last.
QChar DigitLetter(int column, int columns)
{
    return QChar(u'A' + (columns - 1 - column));
}

// The answer that codes `digit` in that column.
int AnswerFor(const ScaleQuestion& s, int column, int digit)
{
    const QChar letter = DigitLetter(column, s.Columns());
    for (const auto& [answer, set] : s.digitOf)
        if (set.first == letter && set.second == digit)
            return answer;
    return 0;
}

QString AmcProgram()
{
    return QStandardPaths::findExecutable(u"auto-multiple-choice"_s);
}

// The command lines of README.txt's steps ("1." to "5."), as a teacher copies them into a
// terminal: the lines set three spaces in. A line set deeper is an example of its step.
std::map<int, QStringList> ReadmeSteps(const QString& readme, bool examples = false)
{
    std::map<int, QStringList> steps;
    int step = 0;
    static const QRegularExpression heading(u"^(\\d)\\. "_s);
    static const QRegularExpression command(u"^( +)((?:auto-multiple-choice|rivulon2-sheet) .*)$"_s);
    for (const QString& line : readme.split(u'\n')) {
        if (const QRegularExpressionMatch h = heading.match(line); h.hasMatch())
            step = h.captured(1).toInt();
        const QRegularExpressionMatch c = command.match(line);
        if (step > 0 && c.hasMatch() && (c.captured(1).size() == 3) != examples)
            steps[step] << c.captured(2);
    }
    return steps;
}

// The values of a question's fields in valeurs.csv: copy, code and slot to the AMC question.
std::map<std::tuple<int, QString, int>, QString> ValueIds(const QString& csv)
{
    std::map<std::tuple<int, QString, int>, QString> ids;
    const QStringList lines = csv.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        const QStringList f = CsvFields(line);
        if (f.size() >= 6)
            ids[{f.at(0).toInt(), f.at(3), f.at(5).toInt()}] = f.at(4);
    }
    return ids;
}

// The words of a PDF's pages, with the heights of their boxes in points, as pdftotext gives them.
std::vector<std::pair<QString, double>> PdfWords(const QString& pdf, int first, int last, const QString& folder)
{
    std::vector<std::pair<QString, double>> words;
    const Run run = RunProgram(u"pdftotext"_s,
        {u"-bbox"_s, u"-f"_s, QString::number(first), u"-l"_s, QString::number(last), pdf, u"-"_s}, folder);
    static const QRegularExpression word(
        u"<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\" xMax=\"[^\"]*\" yMax=\"([^\"]*)\">([^<]*)</word>"_s);
    for (auto m = word.globalMatch(run.out); m.hasNext();) {
        const QRegularExpressionMatch w = m.next();
        words.push_back({w.captured(3), w.captured(2).toDouble() - w.captured(1).toDouble()});
    }
    return words;
}

}  // namespace

class TestAmc : public QObject {
    Q_OBJECT

private:
    // The project shared by the tests of the real AMC, compiled once.
    QTemporaryDir fWork;
    QString fProject;
    QList<QJsonObject> fLines;
    std::map<std::tuple<int, QString, int>, QString> fIds;  // the AMC question of each asked value
    QList<Asked> fAsked;
    bool fCompiled = false;
    // The seven exercises and the first again: eight questions, nine pages a copy and a blank one.
    const QStringList fOptions{u"--seed"_s, u"4242"_s, u"--copies"_s, u"30"_s, u"--exercises"_s, u"1,2,3,4,5,6,7,1"_s,
        u"--count"_s, u"1"_s, u"--gravity"_s, u"9.81"_s, u"--decimal-separator"_s, u","_s, u"--points"_s, u"2"_s};
    const QStringList fAmcOptions{u"--duplex"_s, u"--out-of"_s, u"20"_s};

    QString Id(const Asked& a) const
    {
        const auto found = fIds.find({a.copy, a.code, a.slot});
        return found == fIds.end() ? QString() : found->second;
    }

    // A command line of README.txt run as a teacher runs it, from the project's folder, the built
    // rivulon2-sheet first on the path.
    Run RunStep(const QString& line) const
    {
        QProcess process;
        process.setProgram(u"/bin/sh"_s);
        process.setArguments({u"-c"_s, line});
        process.setWorkingDirectory(fProject);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            u"PATH"_s, QStringLiteral(RIVULON2_SHEET_DIR) + u':' + environment.value(u"PATH"_s, u"/usr/bin:/bin"_s));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start();
        Run run;
        if (process.waitForFinished(300 * 1000) && process.exitStatus() == QProcess::NormalExit)
            run.status = process.exitCode();
        else
            process.kill();
        process.waitForFinished();
        run.out = QString::fromLocal8Bit(process.readAll());
        return run;
    }

    bool RunSteps(const QStringList& lines, QString& failure) const
    {
        for (const QString& line : lines) {
            const Run run = RunStep(line);
            if (run.status != 0) {
                failure = line + u" → "_s + QString::number(run.status) + u"\n"_s + run.out.right(3000);
                return false;
            }
            // LaTeX's errors, and a question taller than a page.
            if (line.contains(u" prepare "_s)) {
                static const QRegularExpression error(
                    u"^(!|Overfull \\\\vbox).*$"_s, QRegularExpression::MultilineOption);
                const QRegularExpressionMatch m = error.match(ReadText(fProject + u"/amc-compiled.log"_s));
                if (m.hasMatch()) {
                    failure = line + u": "_s + m.captured(0);
                    return false;
                }
            }
        }
        return true;
    }

private Q_SLOTS:
    // Columns before and after the separator from the display rule: at least three decimals, the
    // four or five the window writes for small values; the time as h:mm.
    void answerSizes_data()
    {
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("integerDigits");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("negative");
        QTest::newRow("three decimals") << 3.28941 << false << u"3.289"_s << 1 << 3 << false;
        QTest::newRow("two decimals, coded with three") << 0.25 << false << u"0.25"_s << 1 << 3 << false;
        QTest::newRow("whole") << 1000.0 << false << u"1000"_s << 4 << 3 << false;
        QTest::newRow("zero") << 0.0 << false << u"0"_s << 1 << 3 << false;
        QTest::newRow("four decimals") << 0.00051234 << false << u"0.0005"_s << 1 << 4 << false;
        QTest::newRow("five decimals") << 0.0000123 << false << u"0.00001"_s << 1 << 5 << false;
        // Written "0.0010", which reads 0.001: three columns take it.
        QTest::newRow("rounded up to 0.001") << 0.000996 << false << u"0.0010"_s << 1 << 3 << false;
        QTest::newRow("rounded up to 0.0001") << 0.0000996 << false << u"0.00010"_s << 1 << 4 << false;
        QTest::newRow("a hair below zero") << -0.000001 << false << u"0"_s << 1 << 3 << false;
        QTest::newRow("negative") << -1.2345678 << false << u"-1.23457"_s << 1 << 5 << true;
        QTest::newRow("negative, one decimal") << -5.3 << false << u"-5.3"_s << 1 << 3 << true;
        QTest::newRow("large") << 13754.1944 << false << u"13754.194"_s << 5 << 3 << false;
        QTest::newRow("time 2:58") << 2.58 << true << u"2.58"_s << 1 << 2 << false;
        QTest::newRow("time 0:07") << 0.07 << true << u"0.07"_s << 1 << 2 << false;
        QTest::newRow("time 1:50") << 1.5 << true << u"1.50"_s << 1 << 2 << false;
        QTest::newRow("time 12:05") << 12.05 << true << u"12.05"_s << 2 << 2 << false;
    }
    void answerSizes()
    {
        QFETCH(double, expected);
        QFETCH(bool, time);
        const AmcNumber n = AmcAnswer(expected, time);
        QTEST(n.target, "target");
        QTEST(n.integerDigits, "integerDigits");
        QTEST(n.decimals, "decimals");
        QTEST(n.negative, "negative");
    }

    // AMC gives the point when the digits read, as a whole number, equal those of the target; the
    // window when both values read the same once written by its display rule. For every value a
    // learner can code near each asked value of several sheets (and the edge cases above), the two
    // agree; so does every h:mm for the times.
    void paperGradesLikeTheWindow()
    {
        SeparatorScope scope(u',', u' ');
        QList<std::pair<double, bool>> values{{3.28941, false}, {0.25, false}, {1000, false}, {0, false},
            {0.00051234, false}, {0.0000123, false}, {0.000996, false}, {0.0000996, false}, {0.00095, false},
            {-0.000001, false}, {-1.2345678, false}, {-5.3, false}, {0.29, false}, {2.58, true}, {0.29, true},
            {2.0, true}, {0.07, true}};
        const qsizetype edgeCases = values.size();
        for (const char* seed : {"1", "31415"}) {
            const SheetRun run = RunSheet({u"--seed"_s, QString::fromLatin1(seed), u"--count"_s, u"12"_s});
            QCOMPARE(run.status, 0);
            for (const Asked& a : AskedValues(JsonLines(run.out)))
                values.append({a.value, a.time});
        }
        int checked = 0;
        for (qsizetype i = 0; i < values.size(); ++i) {
            const auto [expected, time] = values.at(i);
            const AmcNumber n = AmcAnswer(expected, time);
            const qint64 scale = qint64(std::llround(std::pow(10.0, n.decimals)));
            // AMC's whole number for the target: its digits, the decimals made up with zeros.
            const qint64 intV = qint64(std::llround(n.target.toDouble() * double(scale)));
            // Every value a few hundred units of the last column around (thousands for the edge
            // cases); every h:mm up to the next hour but one.
            const qint64 reach = i < edgeCases ? 3000 : 300;
            const qint64 first = time ? 0 : intV - reach, last = time ? (intV / 100 + 2) * 100 : intV + reach;
            for (qint64 intX = first; intX <= last; ++intX) {
                if (intX < 0 && !n.negative)
                    continue;
                const QString digits = QString::number(std::abs(intX)).rightJustified(n.decimals + 1, u'0');
                const QString written = WrittenNumber(digits, n.decimals, time ? u':' : u',', intX < 0);
                bool window = false;
                if (time) {
                    // The window reads h:mm; a text of another shape leaves the answer unread.
                    double answer = 0;
                    ReadTimeAnswer(written, answer);
                    window = SameDisplayedValue(answer, expected);
                } else {
                    window = SameDisplayedValue(StrToFloat(written), expected);
                }
                ++checked;
                QVERIFY2(window == (intX == intV),
                    qPrintable(u"expected %1 (%2), written %3: the window says %4"_s.arg(expected, 0, 'g', 17)
                                   .arg(n.target, written, window ? u"right"_s : u"wrong"_s)));
            }
        }
        QVERIFY(checked > 200000);
    }

    void latexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latex");
        QTest::newRow("reserved") << u"a & b % c $ d # e _ f { g } h ~ i ^ j \\ k"_s
                                  << u"a \\& b \\% c \\$ d \\# e \\_ f \\{ g \\} h \\textasciitilde{} i "
                                     u"\\textasciicircum{} j \\textbackslash{} k"_s;
        QTest::newRow("indices") << u"Pression P₁, Q₂₃"_s << u"Pression P\\textsubscript{1}, Q\\textsubscript{23}"_s;
        QTest::newRow("exponents") << u"kg/m³, 10⁻⁵ m²"_s
                                   << u"kg/m\\textsuperscript{3}, 10\\textsuperscript{\\textminus{}5} "
                                      u"m\\textsuperscript{2}"_s;
        QTest::newRow("greek")
            << u"Angle α, rendement η, ρ·g·ΔZ"_s
            << u"Angle \\ensuremath{\\alpha}, rendement \\ensuremath{\\eta}, "
               u"\\ensuremath{\\rho}\\ensuremath{\\cdot}g\\ensuremath{\\cdot}\\ensuremath{\\Delta}Z"_s;
        QTest::newRow("french") << u"l’eau « très » pure à 20 °C — fin…"_s
                                << u"l'eau \\guillemotleft{} très \\guillemotright{} pure à 20 \\textdegree{}C --- "
                                   u"fin\\ldots{}"_s;
        QTest::newRow("signs") << u"2 × 3 − 1 < 6 > 4 | \"x\" a--b"_s
                               << u"2 \\ensuremath{\\times} 3 \\textminus{} 1 \\textless{} 6 \\textgreater{} 4 "
                                  u"\\textbar{} \\textquotedbl{}x\\textquotedbl{} a-{}-b"_s;
        QTest::newRow("unknown") << u"☃"_s << u"\\textbf{?}"_s;
    }
    void latexText()
    {
        QFETCH(QString, text);
        QTEST(LatexText(text), "latex");
    }

    // Every text that reaches the LaTeX source, over many questions, has a LaTeX form.
    void statementsHaveLatexForms()
    {
        const SheetRun run = RunSheet({u"--seed"_s, u"9"_s, u"--count"_s, u"200"_s});
        QCOMPARE(run.status, 0);
        QSet<QChar> unknown;
        for (const QJsonObject& line : JsonLines(run.out)) {
            LatexText(line[u"statement"].toString(), &unknown);
            LatexText(line[u"fluid"].toObject()[u"name"].toString(), &unknown);
            for (const QJsonValue& v : line[u"slots"].toArray()) {
                LatexText(v.toObject()[u"caption"].toString(), &unknown);
                LatexText(v.toObject()[u"unit"].toString(), &unknown);
            }
        }
        for (int n = 1; n <= ExerciseCount(); ++n)
            LatexText(ExerciseCaption(n), &unknown);
        LatexText(
            WindowTexts().title + WindowTexts().fluidCaption + WindowTexts().densityCaption + WindowTexts().densityUnit,
            &unknown);
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringList(unknown.begin(), unknown.end()).join(u' ')));
    }

    // The folder: one LaTeX file per copy holding that copy's questions, codes and values (each
    // value's boxes sized for its quantity, named by its place in the test), the pictures as
    // vector PDF, valeurs.csv, the README in French with the marking as asked.
    void projectFolder()
    {
        QTemporaryDir work;
        const QString folder = work.filePath(u"projet"_s);
        const QStringList options{u"--seed"_s, u"90"_s, u"--copies"_s, u"3"_s, u"--exercises"_s, u"2,1,2"_s,
            u"--count"_s, u"2"_s, u"--decimal-separator"_s, u"."_s};
        const SheetRun run = RunSheet(options + QStringList{u"--format"_s, u"amc"_s, u"-o"_s, folder});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        const QList<QJsonObject> lines = JsonLines(RunSheet(options).out);
        QCOMPARE(lines.size(), 18);

        const QString source = ReadText(folder + u"/sujet.tex"_s);
        QVERIFY(source.startsWith(u"% rivulon2-sheet\u00a0: options «\u00a0--seed 90 --copies 3"_s));
        QVERIFY(source.contains(u"\\onecopy{3}{\\IfFileExists{copies/copie-\\AMCStudentNumber.tex}"
                                u"{\\input{copies/copie-\\AMCStudentNumber}}"_s));
        QVERIFY(source.contains(u"noshuffle"_s));
        QVERIFY(source.contains(u"scoreexact=1,"_s));
        QVERIFY(!source.contains(u"\\AMCcleardoublepage}"_s));  // one-sided: no blank page
        std::map<int, std::pair<int, bool>> quantities;         // the widths quantites.tex gives
        static const QRegularExpression quantity(u"\\\\rvQuantite\\{(\\d+)\\}\\{(\\d+)\\}\\{(true|false)\\}"_s);
        for (auto m = quantity.globalMatch(ReadText(folder + u"/quantites.tex"_s)); m.hasNext();) {
            const QRegularExpressionMatch q = m.next();
            quantities[q.captured(1).toInt()] = {q.captured(2).toInt(), q.captured(3) == u"true"};
        }
        QVERIFY(!quantities.empty());

        // valeurs.csv: a line per asked value of every copy, in the order of the copies.
        const QString values = ReadText(folder + u"/valeurs.csv"_s);
        QVERIFY(values.startsWith(u"copie,question,exercice,code,id,case,valeur,attendu\n"_s));
        const auto ids = ValueIds(values);
        const QList<Asked> asked = AskedValues(lines);
        QCOMPARE(ids.size(), std::size_t(asked.size()));

        static const QRegularExpression valueMacro(
            u"\\\\rvValeur\\{([^}]*)\\}\\{((?:[^{}]|\\{[^{}]*\\})*)\\}\\{([^}]*)\\}\\{(\\d+)\\}\\{(\\d+)\\}\\{\\\\textbf\\{(.)\\}\\}"_s);
        std::map<QString, int> widest;  // of each quantity, from the jsonl
        std::map<QString, int> quantityOf;
        std::map<QString, QString> idOfPlace, placeOfId;  // one AMC question per place of the test
        for (int copy = 1; copy <= 3; ++copy) {
            const QString text = ReadText(folder + u"/copies/copie-%1.tex"_s.arg(copy));
            QVERIFY(text.contains(u"Version %1 sur 3\\rvProf{ --- germe %2}"_s.arg(copy).arg(89 + copy)));
            // The constants every value takes, on each copy's heading.
            QVERIFY(text.contains(
                u"{On prendra g = 9.80 m/s\\textsuperscript{2} et Patm = 1 bar = 10\\textsuperscript{5} Pa.}"_s));
            QStringList expected, found;
            for (const Asked& a : asked) {
                if (a.copy != copy)
                    continue;
                QVERIFY2(text.contains(u"code \\texttt{"_s + a.code + u'}'), qPrintable(a.code));
                const QString id = ids.at({a.copy, a.code, a.slot});
                expected << id;
                QVERIFY2(id.startsWith(u"Q%1-%2"_s.arg(a.number).arg(a.slot)), qPrintable(id));
                if (idOfPlace.count(a.Place()))
                    QCOMPARE(id, idOfPlace[a.Place()]);
                if (placeOfId.count(id))
                    QCOMPARE(a.Place(), placeOfId[id]);
                idOfPlace[a.Place()] = id;
                placeOfId[id] = a.Place();
            }
            for (const QJsonObject& line : lines)
                if (line[u"copy"].toInt() == copy)
                    QVERIFY2(
                        text.contains(LatexText(line[u"statement"].toString())), qPrintable(line[u"code"].toString()));
            for (auto m = valueMacro.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch v = m.next();
                found << v.captured(1);
                const auto a = std::find_if(asked.begin(), asked.end(), [&](const Asked& x) {
                    return x.copy == copy && ids.at({x.copy, x.code, x.slot}) == v.captured(1);
                });
                QVERIFY2(a != asked.end(), qPrintable(v.captured(1)));
                // The target is the value as the window writes it, "." for its separator.
                QString target = a->text;
                if (a->time)
                    target.replace(u':', u'.');
                QCOMPARE(v.captured(3), target);
                QCOMPARE(v.captured(6), a->time ? u":"_s : u"."_s);
                QCOMPARE(v.captured(5).toInt(), a->time ? 2 : std::max(3, SignificantDecimals(target, u'.')));
                const QString key = QString::number(a->exercise) + u'/' + QString::number(a->slot) + u'/' + a->caption;
                const int digits = int(target.section(u'.', 0, 0).remove(u'-').size());
                widest[key] = std::max(widest[key], digits);
                if (quantityOf.count(key))
                    QCOMPARE(v.captured(4).toInt(), quantityOf[key]);  // the same boxes on every copy
                quantityOf[key] = v.captured(4).toInt();
                QVERIFY(v.captured(2).contains(LatexText(a->caption)));
            }
            QCOMPARE(found, expected);
        }
        // Places that hold another quantity on other copies name it apart.
        QVERIFY(idOfPlace.size() < std::size_t(asked.size()));
        for (const auto& [key, q] : quantityOf) {
            QVERIFY(quantities.count(q));
            QCOMPARE(quantities[q].first, widest[key]);
            QCOMPARE(quantities[q].second, false);  // no asked value is ever negative
        }

        // One vector picture per exercise used, no bitmap in it.
        QCOMPARE(
            QDir(folder + u"/images"_s).entryList(QDir::Files), (QStringList{u"fluides1.pdf"_s, u"fluides2.pdf"_s}));
        for (const QString& picture : {u"fluides1.pdf"_s, u"fluides2.pdf"_s}) {
            const Run images = RunProgram(u"pdfimages"_s, {u"-list"_s, picture}, folder + u"/images"_s);
            QCOMPARE(images.status, 0);
            QCOMPARE(images.out.trimmed().split(u'\n').size(), 2);  // the heading of the list only
        }

        const QString readme = ReadText(folder + u"/README.txt"_s);
        for (const QString& words : {u"Imprimer les copies"_s, u"Lire les copies scannées"_s, u"Noter"_s,
                 u"La copie N d’AMC est la version N de la fiche"_s, u"h:mm"_s, u"en recto seul"_s,
                 u"noircit entièrement"_s, u"numero,nom,prenom"_s, u"~/MC-Projects"_s})
            QVERIFY2(readme.contains(words), qPrintable(words));
        const auto steps = ReadmeSteps(readme);
        QCOMPARE(steps.size(), std::size_t(6));
        // The total as it is, without --out-of; a box cancelled beyond AMC's upper threshold.
        QVERIFY2(steps.at(3).first().contains(u"--notemax 0 "_s), qPrintable(steps.at(3).first()));
        QVERIFY(steps.at(3).first().contains(u"--seuil-up 0.7"_s));
        QCOMPARE(steps.at(4), QStringList{u"rivulon2-sheet --amc-check ."_s});
        QCOMPARE(steps.at(6), QStringList{u"rivulon2-sheet --amc-report ."_s});
        const QString settings = ReadText(folder + u"/options.xml"_s);
        for (const QString& setting : {u"<texsrc>%PROJET/sujet.tex</texsrc>"_s, u"<seuil_up>0.7</seuil_up>"_s,
                 u"<note_max>0</note_max>"_s, u"<liste_key>numero</liste_key>"_s, u"<assoc_code>etu</assoc_code>"_s})
            QVERIFY2(settings.contains(setting), qPrintable(setting));
        QVERIFY(QFileInfo(folder + u"/scans-recus"_s).isDir());
        // Nothing left beside it.
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{u"projet"_s});
    }

    // A project folder is made new: a folder with something in it, or a file, is left alone; an
    // empty folder is taken; the folder is required.
    void folderRefusals()
    {
        QTemporaryDir work;
        const QStringList amc{
            u"--seed"_s, u"5"_s, u"--exercises"_s, u"3"_s, u"--count"_s, u"1"_s, u"--format"_s, u"amc"_s};
        const SheetRun none = RunSheet(amc);
        QCOMPARE(none.status, 2);
        QVERIFY2(none.err.contains(u"-o DOSSIER"_s), qPrintable(none.err));

        QDir(work.path()).mkdir(u"plein"_s);
        const QString full = work.filePath(u"plein"_s);
        QFile kept(full + u"/notes.ods"_s);
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("garder") == 6);
        kept.close();
        const SheetRun refused = RunSheet(amc + QStringList{u"-o"_s, full});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains(u"n’est pas vide"_s), qPrintable(refused.err));
        QCOMPARE(QDir(full).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"notes.ods"_s});

        QFile file(work.filePath(u"fichier"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(RunSheet(amc + QStringList{u"-o"_s, file.fileName()}).status, 1);
        QCOMPARE(QFileInfo(file.fileName()).size(), 0);

        QDir(work.path()).mkdir(u"vide"_s);
        QCOMPARE(RunSheet(amc + QStringList{u"-o"_s, work.filePath(u"vide"_s)}).status, 0);
        QVERIFY(QFileInfo::exists(work.filePath(u"vide/sujet.tex"_s)));
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            (QStringList{u"fichier"_s, u"plein"_s, u"vide"_s}));
    }

    // An option that means nothing for a project is refused with its reason, never left without
    // effect; the check of a project takes no other option, and says what it lacks.
    void optionRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QStringList amc{u"--format"_s, u"amc"_s, u"-o"_s, u"projet"_s};
        QTest::newRow("key") << QStringList{u"--key"_s, u"answers"_s} + amc << 2
                             << u"--key ne vaut pas pour --format amc\u00a0: AMC fait lui-même les corrigés"_s;
        QTest::newRow("work area") << QStringList{u"--work-area"_s, u"blank"_s} + amc << 2
                                   << u"--work-area ne vaut pas pour --format amc"_s;
        QTest::newRow("work height") << QStringList{u"--work-height"_s, u"40"_s} + amc << 2
                                     << u"--work-height ne vaut pas pour --format amc"_s;
        QTest::newRow("categories") << QStringList{u"--categories"_s, u"none"_s} + amc << 2
                                    << u"--categories ne vaut pas pour --format amc"_s;
        QTest::newRow("key apart") << QStringList{u"--key-output"_s, u"k.pdf"_s} + amc << 2
                                   << u"--key-output ne vaut que pour --format html ou pdf"_s;
        QTest::newRow("codes hidden in a quiz") << QStringList{u"--hide-codes"_s, u"--format"_s, u"moodle"_s, u"-o"_s,
            u"q.xml"_s} << 2 << u"--hide-codes ne vaut que pour --format html, pdf ou amc"_s;
        QTest::newRow("check with options")
            << QStringList{u"--amc-check"_s, u"projet"_s, u"--seed"_s, u"1"_s} << 2 << u"--amc-check se donne seule"_s;
        QTest::newRow("check of no project")
            << QStringList{u"--amc-check"_s, u"projet"_s} << 1 << u"pas de données d’AMC dans "_s;
        QTest::newRow("report with options") << QStringList{u"--amc-report"_s, u"projet"_s, u"-o"_s, u"r.pdf"_s} << 2
                                             << u"--amc-report se donne seule"_s;
        QTest::newRow("report of no project")
            << QStringList{u"--amc-report"_s, u"projet"_s} << 1 << u"pas de données d’AMC dans "_s;
    }
    void optionRefusals()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        const SheetRun run = RunSheet(arguments, folder.path());
        QTEST(run.status, "status");
        QCOMPARE(run.ErrLines().size(), 1);
        QFETCH(QString, message);
        QVERIFY2(run.err.startsWith(u"rivulon2-sheet\u00a0: "_s + message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // With --hide-codes, AMC's copies show no question code and no seed, which would give their
    // answers back through the program; AMC's key shows them.
    void amcHiddenCodes()
    {
        if (AmcProgram().isEmpty())
            QSKIP("auto-multiple-choice is not installed (./build.sh test installs it)");
        QTemporaryDir work;
        const QString folder = work.filePath(u"projet"_s);
        const QStringList options{u"--seed"_s, u"31"_s, u"--count"_s, u"1"_s, u"--exercises"_s, u"1,4"_s};
        const SheetRun run
            = RunSheet(options + QStringList{u"--hide-codes"_s, u"--format"_s, u"amc"_s, u"-o"_s, folder});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QStringList codes;
        for (const QJsonObject& line : JsonLines(RunSheet(options).out))
            codes << line[u"code"].toString();
        QCOMPARE(codes.size(), 2);
        const QStringList prepare = ReadmeSteps(ReadText(folder + u"/README.txt"_s)).at(1).first().split(u' ');
        const Run compiled = RunProgram(AmcProgram(), prepare.mid(1), folder);
        QVERIFY2(compiled.status == 0, qPrintable(compiled.out.right(2000)));
        const QString copy = RunProgram(u"pdftotext"_s, {u"DOC-sujet.pdf"_s, u"-"_s}, folder).out;
        const QString key = RunProgram(u"pdftotext"_s, {u"DOC-corrige.pdf"_s, u"-"_s}, folder).out;
        QVERIFY(copy.contains(u"Version 1 sur 1"_s) && !copy.contains(u"germe"_s));
        QVERIFY(key.contains(u"germe 31"_s));
        for (const QString& code : codes) {
            QVERIFY2(!copy.contains(code), qPrintable(code));
            QVERIFY2(key.contains(code), qPrintable(code));
        }
    }

    // The real AMC, by the README's first step: the 30 two-sided copies of the seven exercises
    // compile, every question on a page (no overfull page), each copy on an even number of pages;
    // the marking scale has one numeric question per asked value of every copy, named by its
    // place in the test, whose target and boxes are those of the value as the window writes it;
    // the catalogue lists copy 1's.
    void amcCompilesThirtyCopies()
    {
        if (AmcProgram().isEmpty())
            QSKIP("auto-multiple-choice is not installed (./build.sh test installs it)");
        QVERIFY(fWork.isValid());
        fProject = fWork.filePath(u"projet"_s);
        const SheetRun run = RunSheet(fOptions + fAmcOptions + QStringList{u"--format"_s, u"amc"_s, u"-o"_s, fProject});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        fLines = JsonLines(RunSheet(fOptions).out);
        QCOMPARE(fLines.size(), 30 * 8);
        fIds = ValueIds(ReadText(fProject + u"/valeurs.csv"_s));
        fAsked = AskedValues(fLines);

        const QString readme = ReadText(fProject + u"/README.txt"_s);
        QVERIFY(readme.contains(u"recto verso, sans mise à l’échelle"_s));
        const auto steps = ReadmeSteps(readme);
        QVERIFY(steps.at(3).first().contains(u" --notemax 20 "_s));
        QString failure;
        QVERIFY2(RunSteps(steps.at(1), failure), qPrintable(failure));
        for (const QString& pdf :
            {u"DOC-sujet.pdf"_s, u"DOC-corrige.pdf"_s, u"DOC-corriges.pdf"_s, u"DOC-catalog.pdf"_s})
            QVERIFY2(QFileInfo(fProject + u'/' + pdf).size() > 0, qPrintable(pdf));

        // Two-sided: every copy's pages even, a blank page (no box) closing those that need one.
        Database layout(fProject + u"/data/layout.sqlite"_s, u"layout"_s);
        QVERIFY(layout.Open());
        std::map<int, int> pages, boxPages;
        for (QSqlQuery q = layout.Query(u"SELECT student, COUNT(*) FROM layout_page GROUP BY student"_s); q.next();)
            pages[q.value(0).toInt()] = q.value(1).toInt();
        for (QSqlQuery q = layout.Query(u"SELECT student, COUNT(DISTINCT page) FROM layout_box GROUP BY student"_s);
             q.next();)
            boxPages[q.value(0).toInt()] = q.value(1).toInt();
        QCOMPARE(pages.size(), std::size_t(30));
        int padded = 0;
        for (const auto& [copy, n] : pages) {
            QVERIFY2(n % 2 == 0, qPrintable(u"copy %1: %2 pages"_s.arg(copy).arg(n)));
            QVERIFY(n - boxPages[copy] <= 1);
            padded += n - boxPages[copy];
        }
        QVERIFY(padded > 0);

        const auto scale = ReadScale(fProject + u"/data"_s);
        QCOMPARE(scale.size(), std::size_t(30));
        const QList<Asked> asked = AskedValues(fLines);
        std::map<QString, int> columnsOf;  // of each quantity: the same on every copy
        std::map<int, int> count;
        std::set<QString> names;
        for (const Asked& a : asked) {
            const QString where = u"copy %1, %2"_s.arg(a.copy).arg(Id(a));
            ++count[a.copy];
            names.insert(Id(a));
            QVERIFY2(scale.at(a.copy).count(Id(a)), qPrintable(where));
            const ScaleQuestion& s = scale.at(a.copy).at(Id(a));
            QCOMPARE(s.digitOf.size() % 10, std::size_t(0));
            QCOMPARE(s.decimals, ExpectedDecimals(a.text, a.time));
            QCOMPARE(s.target.toDouble(), QString(a.text).replace(a.time ? u':' : u',', u'.').toDouble());
            // AMC's right boxes are the digits of the value as the window writes it.
            const QString digits
                = CodedDigits(a.text, a.time ? u':' : u',', s.decimals).rightJustified(s.Columns(), u'0');
            QCOMPARE(digits.size(), s.Columns());
            std::set<int> right;
            for (int c = 0; c < s.Columns(); ++c)
                right.insert(AnswerFor(s, c, digits.at(c).digitValue()));
            QVERIFY2(right == s.correct, qPrintable(where + u" "_s + digits));
            const QString key = QString::number(a.exercise) + u'/' + QString::number(a.slot) + u'/' + a.caption;
            if (columnsOf.count(key))
                QVERIFY2(s.Columns() - s.decimals == columnsOf[key], qPrintable(where));
            columnsOf[key] = s.Columns() - s.decimals;
        }
        // Each copy: its values and the two digits of the student's number.
        for (int copy = 1; copy <= 30; ++copy)
            QCOMPARE(int(scale.at(copy).size()), count[copy] + 2);
        // AMC's questions: one per value of the test, far fewer than the values of all copies.
        QVERIFY(names.size() < std::size_t(asked.size()) / 10);

        // The catalogue: the questions of copy 1, each named once.
        const Run catalogue = RunProgram(u"pdftotext"_s, {u"DOC-catalog.pdf"_s, u"-"_s}, fProject);
        QCOMPARE(catalogue.status, 0);
        static const QRegularExpression named(u"\\[(Q[0-9a-z-]+)\\]"_s);
        QStringList listed;
        for (auto m = named.globalMatch(catalogue.out); m.hasNext();)
            listed << m.next().captured(1);
        QStringList first;
        for (const Asked& a : asked)
            if (a.copy == 1)
                first << Id(a);
        QCOMPARE(listed, first);
        fCompiled = true;
    }

    // On paper, every label of every picture prints at 9 pt or more. A picture's own PDF is drawn
    // one point to a unit of its source, so the heights of its words there and on the copy give
    // the scale it is printed at; its smallest label is the smallest font size of its source.
    void amcPicturesPrintReadably()
    {
        if (AmcProgram().isEmpty())
            QSKIP("auto-multiple-choice is not installed (./build.sh test installs it)");
        QVERIFY2(fCompiled, "the project did not compile");
        Database layout(fProject + u"/data/layout.sqlite"_s, u"layout"_s);
        const auto scale = ReadScale(fProject + u"/data"_s);
        static const QRegularExpression fontSize(u"font-size=\"([0-9.]+)\""_s);
        for (int n = 1; n <= ExerciseCount(); ++n) {
            // The page of copy 1's question of exercise n.
            const auto a = std::find_if(
                fAsked.begin(), fAsked.end(), [&](const Asked& x) { return x.copy == 1 && x.exercise == n; });
            QVERIFY(a != fAsked.end());
            QSqlQuery q = layout.Query(
                u"SELECT p.subjectpage FROM layout_box b JOIN layout_page p ON p.student = b.student AND p.page = b.page WHERE b.student = 1 AND b.question = %1"_s
                    .arg(scale.at(1).at(Id(*a)).number));
            QVERIFY(q.next());
            const int page = q.value(0).toInt();
            std::map<QString, QList<double>> printed;
            for (const auto& [word, height] : PdfWords(u"DOC-sujet.pdf"_s, page, page, fProject))
                printed[word] << height;
            QList<double> ratios;
            const auto own = PdfWords(u"images/fluides%1.pdf"_s.arg(n), 1, 1, fProject);
            for (const auto& [word, height] : own) {
                QVERIFY2(
                    printed.count(word), qPrintable(u"exercise %1: %2 not on page %3"_s.arg(n).arg(word).arg(page)));
                for (double h : printed[word])
                    ratios << h / height;
            }
            QVERIFY(own.size() >= 5);
            std::sort(ratios.begin(), ratios.end());
            const double placed = ratios.at(ratios.size() / 2);
            double smallest = 1000;
            for (auto m
                 = fontSize.globalMatch(ReadText(QStringLiteral(RIVULON2_DATA_DIR) + u"/fluides%1.svg"_s.arg(n)));
                 m.hasNext();)
                smallest = std::min(smallest, m.next().captured(1).toDouble());
            QVERIFY(smallest < 1000);
            QVERIFY2(smallest * placed >= 9,
                qPrintable(u"exercise %1: %2 units at %3 pt a unit"_s.arg(n).arg(smallest).arg(placed)));
        }
    }

    // Copies filled from AMC's own layout, scanned, read, marked, checked and exported by the
    // README's steps 2 to 5 as written. Eight copies, each with its student's number: copy 8 right
    // but for a value left blank, copy k (1 to 7) with one digit wrong in its question of exercise
    // k; typical mistakes in copies 1 to 4 and 7; on copies 1 to 4 every value corrected (a wrong
    // digit ticked, then blackened out, the right one ticked); copy 5 with a page of boxes not
    // scanned, copy 6 with two digits ticked in a column of a value, copy 8 with a number absent
    // from the class list. The check lists those three and the student without a copy; the
    // README's association gives copy 8 its student; the export names each copy's student and
    // gives each value its points but the wrong, blank, unscanned or unreadable ones, and the mark
    // out of 20. What AMC read, typed into the window, gets the window's verdict; the report of
    // step 6 says of each value what the window says.
    void amcRoundTrip()
    {
        if (AmcProgram().isEmpty())
            QSKIP("auto-multiple-choice is not installed (./build.sh test installs it)");
        QVERIFY2(fCompiled, "the project did not compile");
        constexpr int Filled = 8, Points = 2, Corrected = 4, Unscanned = 5, DoubleTicked = 6, Unlisted = 8;
        const auto scale = ReadScale(fProject + u"/data"_s);
        const QList<Asked> asked = AskedValues(fLines);

        // The wrong digit of copy k: the last column of the first asked value of exercise k; the
        // value of copy 6 with two ticks: its first one.
        std::map<int, QString> wrong;
        for (int k = 1; k <= ExerciseCount(); ++k)
            for (const Asked& a : asked)
                if (a.copy == k && a.exercise == k && !wrong.count(k))
                    wrong[k] = Id(a);
        QString doubled;
        for (const Asked& a : asked)
            if (a.copy == DoubleTicked && doubled.isEmpty())
                doubled = Id(a);
        QVERIFY(doubled != wrong[DoubleTicked]);
        // Copy 8's question 8 leaves its first value without any box ticked: no answer.
        QString blank;
        for (const Asked& a : asked)
            if (a.copy == Unlisted && a.number == 8 && blank.isEmpty())
                blank = Id(a);

        // Typical mistakes planted in question 8 (exercise 1 again) of copies 1 to 4 and 7: a value
        // of the question's own list of mistakes, written as the window writes it; where the
        // question works one asked value out from another, the value that follows from the
        // mistaken one too, which the window reads as an error upstream.
        const SeparatorScope separators(u',', u' ');
        struct Planted {
            QString text, name, message;  // the value written; the mistake's name and message
            bool carried = false;         // follows from the mistaken value of another slot
        };
        std::map<std::pair<int, QString>, Planted> planted;  // (copy, AMC question)
        // The text of x as the window writes it, when the boxes of s code it and read it back.
        auto coded = [](const ScaleQuestion& s, double x) {
            if (!std::isfinite(x) || x < 0)
                return QString();
            const QString text = FormatValue(x, u',');
            const QString digits = CodedDigits(text, u',', s.decimals);
            if (digits.size() > s.Columns())
                return QString();
            const QString written = WrittenNumber(digits.rightJustified(s.Columns(), u'0'), s.decimals, u',', false);
            return SameDisplayedValue(StrToFloat(written), x) ? text : QString();
        };
        for (int copy : {1, 2, 3, 4, 7}) {
            QList<const Asked*> here;
            for (const Asked& a : asked)
                if (a.copy == copy && a.number == 8 && !a.time)
                    here << &a;
            QVERIFY(!here.isEmpty());
            const TQuestion q = DrawCodedQuestion(*ReadQuestionCode(here.first()->code).origin, u',');
            auto at = [&](int k) -> const Asked* {
                for (const Asked* a : here)
                    if (a->slot == k)
                        return a;
                return nullptr;
            };
            auto plant = [&](const Asked& a, const TMistake& m) {
                const QString text = coded(scale.at(copy).at(Id(a)), m.value);
                if (!m.number && !text.isEmpty())
                    planted[{copy, Id(a)}] = {text, MistakeName(m), m.message};
                return planted.count({copy, Id(a)}) > 0;
            };
            bool done = false;
            for (const TCarriedSlot& c : q.carried) {
                const Asked *from = c.from.size() == 1 ? at(c.from.first()) : nullptr, *to = at(c.slot);
                for (const TMistake& m : q.mistakes) {
                    if (done || !from || !to || m.slot != from->slot || !plant(*from, m))
                        continue;
                    TRealArray typed;
                    typed.fill(-1.0);
                    typed[std::size_t(from->slot)] = StrToFloat(planted[{copy, Id(*from)}].text);
                    const double worked = c.value(typed);
                    const QString follows = coded(scale.at(copy).at(Id(*to)), worked);
                    if (follows.isEmpty() || SameDisplayedValue(worked, to->value)) {
                        planted.erase({copy, Id(*from)});
                        continue;
                    }
                    planted[{copy, Id(*to)}] = {follows, QString(), QString(), true};
                    done = true;
                }
            }
            for (const Asked* a : here)
                for (const TMistake& m : q.mistakes)
                    if (!done && m.slot == a->slot)
                        done = plant(*a, m);
            QVERIFY2(done, qPrintable(u"copy %1: no mistake to plant"_s.arg(copy)));
        }
        QVERIFY(std::any_of(planted.begin(), planted.end(), [](const auto& p) { return p.second.carried; }));

        // What to draw in each box: a pen's cross, or a box blackened out.
        enum class Mark { Cross, Blackened };
        std::map<int, std::map<std::pair<int, int>, Mark>> marks;  // copy: (question number, answer)
        for (const Asked& a : asked) {
            if (a.copy > Filled)
                continue;
            if (a.copy == Unlisted && Id(a) == blank)
                continue;
            const ScaleQuestion& s = scale.at(a.copy).at(Id(a));
            const auto plantedHere = planted.find({a.copy, Id(a)});
            const QString written = plantedHere != planted.end() ? plantedHere->second.text : a.text;
            const QString digits
                = CodedDigits(written, a.time ? u':' : u',', s.decimals).rightJustified(s.Columns(), u'0');
            for (int c = 0; c < s.Columns(); ++c) {
                const bool last = c == s.Columns() - 1;
                int digit = digits.at(c).digitValue();
                if (wrong[a.copy] == Id(a) && last)
                    digit = (digit + 1) % 10;
                // On even copies a zero is left blank, an empty column counting for 0; a value
                // with no box at all would be no answer.
                else if (digit == 0 && a.copy % 2 == 0 && (!last || digits.toLongLong() != 0))
                    continue;
                marks[a.copy][{s.number, AnswerFor(s, c, digit)}] = Mark::Cross;
                if (last && a.copy <= Corrected)
                    marks[a.copy][{s.number, AnswerFor(s, c, (digit + 5) % 10)}] = Mark::Blackened;
                if (last && a.copy == DoubleTicked && Id(a) == doubled)
                    marks[a.copy][{s.number, AnswerFor(s, c, (digit + 3) % 10)}] = Mark::Cross;
            }
        }

        // The students' numbers: copy k codes 10 + k, copy 2 after a correction; copy 8 codes 99.
        Database layout(fProject + u"/data/layout.sqlite"_s, u"layout"_s);
        QVERIFY(layout.Open());
        std::map<int, std::map<std::pair<QString, QString>, int>> codeBox;  // copy: (digit's question, char): answer
        std::map<int, int> codeQuestion;                                    // AMC number: the digit from the left
        {
            Database scoring(fProject + u"/data/scoring.sqlite"_s, u"titles"_s);
            for (QSqlQuery q = scoring.Query(u"SELECT question, title FROM scoring_title WHERE title LIKE 'etu[%'"_s);
                 q.next();)
                codeQuestion[q.value(0).toInt()] = 2 - q.value(1).toString().mid(4, 1).toInt();
        }
        QCOMPARE(codeQuestion.size(), std::size_t(2));
        for (int copy = 1; copy <= Filled; ++copy) {
            const QString number = copy == Unlisted ? u"99"_s : QString::number(10 + copy);
            for (QSqlQuery q = layout.Query(
                     u"SELECT question, answer, char FROM layout_box WHERE role = 1 AND student = %1"_s.arg(copy));
                 q.next();) {
                const auto digit = codeQuestion.find(q.value(0).toInt());
                if (digit == codeQuestion.end())
                    continue;
                const QString c = q.value(2).toString();
                if (c == number.at(digit->second))
                    marks[copy][{q.value(0).toInt(), q.value(1).toInt()}] = Mark::Cross;
                else if (copy == 2 && digit->second == 1 && c == u"0"_s)
                    marks[copy][{q.value(0).toInt(), q.value(1).toInt()}] = Mark::Blackened;
            }
        }

        // The class list, as README.txt says to fill it in: students 11 to 17, and 8 and 18.
        const QStringList students{u"8,Petit,Jules"_s, u"11,Martin,Léa"_s, u"12,Bernard,Hugo"_s, u"13,Thomas,Chloé"_s,
            u"14,Robert,Louis"_s, u"15,Richard,Inès"_s, u"16,Durand,Noé"_s, u"17,Dubois,Emma"_s, u"18,Moreau,Adam"_s};
        {
            QFile list(fProject + u"/eleves.csv"_s);
            QVERIFY(list.open(QIODevice::Append));
            list.write((students.join(u'\n') + u'\n').toUtf8());
        }
        auto nameOf = [&](int copy) {
            const QString key = QString::number(copy == Unlisted ? 8 : 10 + copy);
            for (const QString& s : students)
                if (s.section(u',', 0, 0) == key)
                    return s.section(u',', 1, 1) + u' ' + s.section(u',', 2, 2);
            return QString();
        };

        // The pages, rendered from the subject at the layout's resolution, into scans-recus/ as
        // JPEG as many scanners write them; copy 5's page of its question 2 left out.
        std::map<std::pair<int, int>, int> subjectPage;  // (copy, page)
        int lastPage = 0;
        for (QSqlQuery q = layout.Query(u"SELECT student, page, subjectpage, dpi FROM layout_page"_s); q.next();) {
            if (q.value(0).toInt() > Filled)
                continue;
            QCOMPARE(q.value(3).toDouble(), 300.0);
            lastPage = std::max(lastPage, q.value(2).toInt());
            subjectPage[{q.value(0).toInt(), q.value(1).toInt()}] = q.value(2).toInt();
        }
        int unscannedPage = 0;
        for (const Asked& a : asked)
            if (a.copy == Unscanned && a.number == 2 && unscannedPage == 0) {
                QSqlQuery q = layout.Query(
                    u"SELECT page FROM layout_box WHERE student = %1 AND question = %2"_s.arg(Unscanned).arg(
                        scale.at(Unscanned).at(Id(a)).number));
                QVERIFY(q.next());
                unscannedPage = q.value(0).toInt();
            }
        QVERIFY(unscannedPage > 1);
        std::set<int> lost;  // AMC questions on that page
        for (QSqlQuery q = layout.Query(
                 u"SELECT DISTINCT question FROM layout_box WHERE student = %1 AND page = %2"_s.arg(Unscanned).arg(
                     unscannedPage));
             q.next();)
            lost.insert(q.value(0).toInt());

        const QString rendering = fWork.filePath(u"rendu"_s);
        QVERIFY(QDir().mkpath(rendering));
        const Run render = RunProgram(u"pdftoppm"_s,
            {u"-r"_s, u"300"_s, u"-gray"_s, u"-f"_s, u"1"_s, u"-l"_s, QString::number(lastPage),
                fProject + u"/DOC-sujet.pdf"_s, rendering + u"/page"_s},
            rendering);
        QVERIFY2(render.status == 0, qPrintable(render.out));
        std::map<int, QString> rendered;
        for (const QString& name : QDir(rendering).entryList({u"page-*.pgm"_s}, QDir::Files))
            rendered[name.section(u'-', 1).section(u'.', 0, 0).toInt()] = rendering + u'/' + name;
        QCOMPARE(int(rendered.size()), lastPage);
        int drawn = 0;
        for (const auto& [where, subject] : subjectPage) {
            const auto [copy, page] = where;
            QSqlQuery q = layout.Query(
                u"SELECT question, answer, xmin, xmax, ymin, ymax FROM layout_box WHERE role = 1 AND student = %1 AND page = %2"_s
                    .arg(copy)
                    .arg(page));
            // The blank page closing a copy is scanned too, as two-sided scanning does.
            const bool boxes = q.next();
            if (copy == Unscanned && page == unscannedPage)
                continue;
            QImage image(rendered.at(subject));
            QVERIFY(!image.isNull());
            image = image.convertToFormat(QImage::Format_RGB32);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            for (bool more = boxes; more; more = q.next()) {
                const auto mark = marks[copy].find({q.value(0).toInt(), q.value(1).toInt()});
                if (mark == marks[copy].end())
                    continue;
                const QRectF box(QPointF(q.value(2).toDouble(), q.value(4).toDouble()),
                    QPointF(q.value(3).toDouble(), q.value(5).toDouble()));
                if (mark->second == Mark::Blackened) {
                    // Blackened out to its edges and a little over them.
                    painter.fillRect(box.adjusted(-2, -2, 2, 2), Qt::black);
                } else {
                    // A ballpoint's cross, some 0.4 mm wide, corner to corner.
                    painter.setPen(QPen(Qt::black, box.width() * 0.13, Qt::SolidLine, Qt::RoundCap));
                    const QRectF cross = box.adjusted(
                        box.width() * 0.18, box.height() * 0.18, -box.width() * 0.18, -box.height() * 0.18);
                    painter.drawLine(cross.topLeft(), cross.bottomRight());
                    painter.drawLine(cross.topRight(), cross.bottomLeft());
                }
                marks[copy].erase(mark);
                ++drawn;
            }
            painter.end();
            const QString name = fProject + u"/scans-recus/copie-%1-page-%2.jpg"_s.arg(copy).arg(page);
            QVERIFY(image.convertToFormat(QImage::Format_Grayscale8).save(name, "JPEG", 90));
        }
        QDir(rendering).removeRecursively();
        QVERIFY(drawn > 300);
        for (const auto& [copy, left] : marks)
            for (const auto& [box, mark] : left)
                QVERIFY2(copy == Unscanned && lost.count(box.first),
                    qPrintable(
                        u"copy %1: box %2/%3 not found in the layout"_s.arg(copy).arg(box.first).arg(box.second)));

        // The README's steps 2 and 3 as written, then its check.
        const QString readme = ReadText(fProject + u"/README.txt"_s);
        const auto steps = ReadmeSteps(readme);
        QString failure;
        QVERIFY2(RunSteps(steps.at(2), failure), qPrintable(failure));
        QVERIFY2(RunSteps(steps.at(3), failure), qPrintable(failure));
        // How dark AMC read the boxes: crosses well inside its thresholds, blackened boxes beyond.
        {
            Database capture(fProject + u"/data/capture.sqlite"_s, u"capture"_s);
            double lightest = 1, darkest = 0, blackened = 1;
            for (QSqlQuery q
                 = capture.Query(u"SELECT 1.0 * black / total FROM capture_zone WHERE type = 4 AND total > 0"_s);
                 q.next();) {
                const double d = q.value(0).toDouble();
                if (d > 0.1 && d < 0.7) {
                    lightest = std::min(lightest, d);
                    darkest = std::max(darkest, d);
                } else if (d >= 0.7) {
                    blackened = std::min(blackened, d);
                }
            }
            QVERIFY2(lightest > 0.2 && darkest < 0.6 && blackened > 0.85,
                qPrintable(u"crosses %1 to %2, blackened from %3"_s.arg(lightest).arg(darkest).arg(blackened)));
        }
        QCOMPARE(steps.at(4).size(), 1);
        const Run check = RunStep(steps.at(4).first());
        QCOMPARE(check.status, 1);
        const QStringList lines = check.out.trimmed().split(u'\n');
        const QString unscanned
            = u"Copie %1 (%2)\u00a0: page %3 sur "_s.arg(Unscanned).arg(nameOf(Unscanned)).arg(unscannedPage);
        const QString unreadable = u"Copie %1 (%2)\u00a0: question 1, "_s.arg(DoubleTicked).arg(nameOf(DoubleTicked));
        const QString unlisted
            = u"Copie %1\u00a0: numéro d’élève 99, absent de eleves.csv\u00a0: copie sans élève."_s.arg(Unlisted);
        const QString absent
            = u"Élèves de eleves.csv sans copie lue (absents\u00a0?)\u00a0: Petit Jules (8), Moreau Adam (18)."_s;
        QVERIFY2(lines.size() == 5 && lines.at(0).startsWith(unscanned) && lines.at(0).contains(u" non scannée"_s)
                && lines.at(1).startsWith(unreadable)
                && lines.at(1).contains(
                    u", colonne "_s + doubled + u"\u00a0: plusieurs cases cochées dans une même colonne ("_s)
                && lines.at(2) == unlisted && lines.at(3) == absent
                && lines.at(4).startsWith(u"8 copies lues\u00a0; 3 cas à régler"_s),
            qPrintable(check.out));

        // The README's example ties copy 8 to its student; the check then leaves it out.
        const auto examples = ReadmeSteps(readme, true);
        QCOMPARE(examples.at(4).size(), 1);
        QString associate = examples.at(4).first();
        static const QRegularExpression example(u"--student \\d+ --id \\d+"_s);
        QVERIFY(associate.contains(example));
        associate.replace(example, u"--student %1 --id 8"_s.arg(Unlisted));
        QVERIFY2(RunSteps({associate}, failure), qPrintable(failure));
        const Run again = RunStep(steps.at(4).first());
        QCOMPARE(again.status, 1);
        QVERIFY2(!again.out.contains(u"Copie 8"_s) && again.out.contains(u"2 cas à régler"_s)
                && again.out.contains(u"sans copie lue (absents\u00a0?)\u00a0: Moreau Adam (18)."_s),
            qPrintable(again.out));

        // The export, and the same with the ticked boxes.
        QCOMPARE(steps.at(5).size(), 1);
        QVERIFY2(RunSteps(steps.at(5), failure), qPrintable(failure));
        QVERIFY2(RunSteps({QString(steps.at(5).first()).replace(u"exports/notes.csv"_s, u"exports/cases.csv"_s)
                              + u" --option-out ticked=01"_s},
                     failure),
            qPrintable(failure));
        const QStringList rows = ReadText(fProject + u"/exports/cases.csv"_s).split(u'\n', Qt::SkipEmptyParts);
        const QStringList header = CsvFields(rows.first());
        const qsizetype examColumn = header.indexOf(u"Exam"_s), markColumn = header.indexOf(u"Mark"_s),
                        nameColumn = header.indexOf(u"Name"_s);
        QVERIFY2(examColumn >= 0 && markColumn >= 0 && nameColumn >= 0, qPrintable(rows.first()));
        // One column per value of the test.
        std::set<QString> tested;
        for (const Asked& a : asked)
            tested.insert(Id(a));
        for (const QString& id : tested)
            QVERIFY2(header.count(id) == 1, qPrintable(id));
        std::map<int, QStringList> rowOf;
        for (const QString& row : rows.mid(1)) {
            const QStringList fields = CsvFields(row);
            QCOMPARE(fields.size(), header.size());
            if (!fields.at(examColumn).isEmpty())
                rowOf[fields.at(examColumn).toInt()] = fields;
        }
        QCOMPARE(int(rowOf.size()), Filled);
        int compared = 0;
        // The window's diagnosis of each value typed: wrong, what it reads as, and its name.
        struct Told {
            QString typed, verdict, reading, message;
        };
        std::map<std::pair<int, QString>, Told> told;
        for (int copy = 1; copy <= Filled; ++copy) {
            const QStringList& fields = rowOf.at(copy);
            QCOMPARE(fields.at(nameColumn), nameOf(copy));
            double total = 0, expectedTotal = 0;
            int values = 0;
            std::map<QString, std::pair<QString, double>> read;  // question code/slot: text read, score
            for (const Asked& a : asked) {
                if (a.copy != copy)
                    continue;
                ++values;
                const ScaleQuestion& s = scale.at(copy).at(Id(a));
                const double score = fields.at(header.indexOf(Id(a))).toDouble();
                total += score;
                const auto plantedHere = planted.find({copy, Id(a)});
                const bool wrongHere = wrong[copy] == Id(a) || plantedHere != planted.end();
                const bool blankHere = copy == Unlisted && Id(a) == blank;
                const bool unread = (copy == Unscanned && lost.count(s.number))
                    || (copy == DoubleTicked && Id(a) == doubled) || blankHere;
                const double expected = wrongHere || unread ? 0.0 : double(Points);
                expectedTotal += expected;
                QVERIFY2(score == expected,
                    qPrintable(u"copy %1, %2: %3"_s.arg(copy).arg(Id(a), fields.at(header.indexOf(Id(a))))));
                if (unread)
                    continue;

                // What AMC read: its ticked boxes, through its scale.
                const QStringList boxes = fields.at(header.indexOf(u"TICKED:"_s + Id(a))).split(u';');
                QCOMPARE(qsizetype(s.digitOf.size()), boxes.size());
                QString digits(s.Columns(), u'0');
                auto answer = s.digitOf.begin();
                for (const QString& box : boxes) {
                    if (box == u"1"_s)
                        digits[s.Columns() - 1 - (answer->second.first.unicode() - u'A')]
                            = QChar(u'0' + answer->second.second);
                    ++answer;
                }
                const QString text = WrittenNumber(digits, s.decimals, a.time ? u':' : u',', false);
                if (!wrongHere || plantedHere != planted.end())
                    QCOMPARE(text,
                        WrittenNumber(CodedDigits(plantedHere != planted.end() ? plantedHere->second.text : a.text,
                                          a.time ? u':' : u',', s.decimals),
                            s.decimals, a.time ? u':' : u',', false));
                read[a.code + u'/' + QString::number(a.slot)] = {text, score};
            }
            QCOMPARE(total, expectedTotal);
            // The mark: the total out of 20, to the hundredth (AMC writes it with a French comma).
            QCOMPARE(QString(fields.at(markColumn)).replace(u',', u'.').toDouble(),
                std::round(expectedTotal / (values * Points) * 2000) / 100);

            // The window, on the same questions, typed what AMC read.
            for (const QJsonObject& line : fLines) {
                if (line[u"copy"].toInt() != copy)
                    continue;
                WindowFixture w;
                TfRivulon2& f = w.f();
                w.reports.inputs << line[u"code"].toString();
                f.mExerciseCode.Click();
                QVERIFY(w.reports.errors.isEmpty());
                std::map<int, double> scores;
                for (int k = 1; k <= SlotCount; ++k) {
                    const auto found = read.find(line[u"code"].toString() + u'/' + QString::number(k));
                    if (found == read.end())
                        continue;
                    TEdit& edit = *f.edValues[k];
                    QVERIFY(edit.Visible() && !edit.ReadOnly());
                    edit.UserTyped(found->second.first);
                    scores[k] = found->second.second;
                }
                f.btQuestion.Click();
                QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
                const TQuestion q = DrawCodedQuestion(*ReadQuestionCode(line[u"code"].toString()).origin, u',');
                for (const auto& [k, score] : scores) {
                    QVERIFY2((f.edValues[k]->Color() != clRed) == (score == Points),
                        qPrintable(u"copy %1, %2, slot %3: typed %4"_s.arg(copy)
                                       .arg(line[u"code"].toString())
                                       .arg(k)
                                       .arg(f.edValues[k]->Text())));
                    ++compared;
                    const TSlotDiagnosis& d = f.Diagnosis()[std::size_t(k)];
                    QString reading;
                    if (d.carried)
                        reading = u"erreur en amont"_s;
                    else if (d.wrong && d.message.isEmpty())
                        reading = u"erreur non reconnue"_s;
                    else if (d.wrong && d.message == Says::Rounding())
                        reading = u"valeurs intermédiaires arrondies"_s;
                    else if (d.wrong)
                        for (const TMistake& m : q.mistakes)
                            if (m.slot == k && m.message == d.message)
                                reading = MistakeName(m);
                    QVERIFY(!d.wrong || !reading.isEmpty());
                    told[{copy, fIds.at({copy, line[u"code"].toString(), k})}]
                        = {d.typed, d.wrong ? u"faux"_s : u"juste"_s, reading, d.message};
                }
            }
        }
        QVERIFY(compared > 100);

        // The report on what the class got wrong, by the README's step 6 as written: per copy and
        // value, what the window tells of the same typed value, the planted mistakes named as
        // such, the values AMC could not read as unread, never as mistakes; per value of the test,
        // the copies of each reading counted.
        QCOMPARE(steps.at(6).size(), 1);
        const Run report = RunStep(steps.at(6).first());
        QVERIFY2(report.status == 0 && report.out.startsWith(u"8\u00a0copies lues, "_s), qPrintable(report.out));
        const QList<QStringList> verdicts = SemicolonCsv(ReadBytes(fProject + u"/exports/erreurs-copies.csv"_s));
        QVERIFY(!verdicts.isEmpty());
        QCOMPARE(verdicts.first(),
            (QStringList{u"copie"_s, u"élève"_s, u"question"_s, u"exercice"_s, u"code"_s, u"id"_s, u"valeur"_s,
                u"attendu"_s, u"lu"_s, u"verdict"_s, u"lecture"_s, u"message"_s}));
        std::map<std::pair<int, QString>, QStringList> reported;
        for (const QStringList& row : verdicts.mid(1)) {
            QCOMPARE(row.size(), verdicts.first().size());
            reported[{row.at(0).toInt(), row.at(5)}] = row;
        }
        std::map<std::tuple<QString, QString, QString>, int> counted;  // id, verdict, reading: copies
        int values = 0, named = 0;
        for (const Asked& a : asked) {
            if (a.copy > Filled)
                continue;
            ++values;
            const QString where = u"copy %1, %2"_s.arg(a.copy).arg(Id(a));
            QVERIFY2(reported.count({a.copy, Id(a)}), qPrintable(where));
            const QStringList& row = reported.at({a.copy, Id(a)});
            QCOMPARE(row.at(1), nameOf(a.copy));
            QCOMPARE(row.at(4), a.code);
            QCOMPARE(row.at(7), a.text);
            const bool lostHere = a.copy == Unscanned && lost.count(scale.at(a.copy).at(Id(a)).number);
            if (a.copy == Unlisted && Id(a) == blank) {
                QCOMPARE(row.mid(8), (QStringList{QString(), u"sans réponse"_s, QString(), QString()}));
            } else if (lostHere || (a.copy == DoubleTicked && Id(a) == doubled)) {
                QCOMPARE(row.at(9), u"non lue"_s);
                QCOMPARE(row.at(10), lostHere ? u"page non scannée"_s : u"plusieurs cases cochées dans une colonne"_s);
                QVERIFY(row.at(8).isEmpty());
            } else {
                const Told& t = told.at({a.copy, Id(a)});
                const QStringList window{t.typed, t.verdict, t.reading, t.message};
                QVERIFY2(row.mid(8) == window,
                    qPrintable(where + u": "_s + row.mid(8).join(u" | "_s) + u" ≠ "_s + window.join(u" | "_s)));
                if (const auto p = planted.find({a.copy, Id(a)}); p != planted.end()) {
                    QCOMPARE(row.at(10), p->second.carried ? u"erreur en amont"_s : p->second.name);
                    if (!p->second.carried)
                        QCOMPARE(row.at(11), p->second.message);
                    ++named;
                }
            }
            ++counted[{Id(a), row.at(9), row.at(10)}];
        }
        QCOMPARE(int(reported.size()), values);
        QCOMPARE(named, int(planted.size()));
        const QList<QStringList> summary = SemicolonCsv(ReadBytes(fProject + u"/exports/erreurs-classe.csv"_s));
        QVERIFY(!summary.isEmpty());
        QCOMPARE(summary.first(),
            (QStringList{u"question"_s, u"exercice"_s, u"id"_s, u"valeur"_s, u"verdict"_s, u"lecture"_s, u"copies"_s}));
        std::map<std::tuple<QString, QString, QString>, int> summed;
        for (const QStringList& row : summary.mid(1)) {
            QCOMPARE(row.size(), 7);
            if (row.at(6).toInt() > 0)
                summed[{row.at(2), row.at(4), row.at(5)}] = row.at(6).toInt();
        }
        QCOMPARE(summed, counted);

        // The printable report: the class, then a page or more per copy, each named with its student.
        const QString pdf = fProject + u"/exports/erreurs.pdf"_s;
        const Run text = RunProgram(u"pdftotext"_s, {pdf, u"-"_s}, fProject);
        QCOMPARE(text.status, 0);
        QVERIFY(text.out.contains(u"Erreurs de la classe"_s));
        for (int copy = 1; copy <= Filled; ++copy)
            QVERIFY2(
                text.out.contains(u"Copie %1 — %2"_s.arg(copy).arg(nameOf(copy))), qPrintable(text.out.left(3000)));
    }
};

QTEST_GUILESS_MAIN(TestAmc)
#include "tst_amc.moc"
