// SPDX-License-Identifier: GPL-3.0-or-later
// The Moodle XML quiz: read back with Qt's XML reader, one cloze question per question drawn, each
// answer field and tolerance against the jsonl of the same seed, the times in minutes, the
// pictures embedded and referenced, the worked solutions as feedback; the answer fields of
// representative values, whatever the decimal separator.
#include "exercises/code.h"
#include "exercises/display.h"
#include "exercises/mistakes.h"
#include "tests/support/fixture.h"
#include "tools/sheet/moodle_quiz.h"
#include "ui/slot_view.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

namespace {

// The question of a code, with its typical mistakes.
TQuestion Redrawn(const QString& code)
{
    const TCodeReading reading = ReadQuestionCode(code);
    TRandom draws(reading.origin->seed);
    draws.Skip(reading.origin->position);
    return DrawQuestion(reading.origin->exercise, draws, reading.origin->g, u',');
}

// Runs the sheet program with the given arguments and returns what it wrote to standard output.
// The status is its exit code, or -1 when it did not start, crashed or ran longer than 120
// seconds, so a caller has to look at the status before it trusts the bytes: an empty result alone
// does not tell these cases apart.
QByteArray Sheet(const QStringList& arguments, int& status)
{
    QProcess process;
    process.start(QStringLiteral(RIVULON2_SHEET), arguments);
    // Set before the wait because callers pass the same variable to several runs: without it, an
    // early return would leave the 0 of the run before.
    status = -1;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        // The second wait lets the killed process end before the QProcess object goes out of
        // scope.
        process.kill();
        process.waitForFinished();
        return {};
    }
    status = process.exitCode();
    return process.readAllStandardOutput();
}

// One JSON object per line. The newline at the end leaves an empty last piece, which is skipped; a
// line that is not JSON still gives an entry, an empty object, so that the positions of the other
// lines do not shift.
QList<QJsonObject> Lines(const QByteArray& jsonl)
{
    QList<QJsonObject> lines;
    for (const QByteArray& line : jsonl.split('\n'))
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// A file that cannot be opened reads as no bytes, the same as an empty one.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file element of the quiz. The content is already decoded from base64, whatever the encoding
// attribute says, so the attribute is kept as written for a test to check by itself.
struct File {
    QString name, path, encoding;
    QByteArray content;
};

// A question as ReadQuiz collects it: texts have lost their XML escaping or CDATA wrapping but
// still hold HTML, so they are compared with escaped strings, or passed through Paragraphs first.
struct Question {
    QString type, name, text, feedback;
    QList<File> files;  // those of the question text
};

// The questions of a quiz (the category entries left out), or the reader's error.
QList<Question> ReadQuiz(const QByteArray& xml, QString& error)
{
    QList<Question> questions;
    QXmlStreamReader reader(xml);
    // This step consumes the quiz element itself, which is therefore not in the list of open
    // elements below: an empty list means directly under quiz.
    if (!reader.readNextStartElement() || reader.name() != u"quiz") {
        error = u"no <quiz>"_s;
        return {};
    }
    QStringList open;  // the elements around the reader
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Name and parent are copied into strings because the reader's own view of the name
            // does not outlive its next step, and readElementText below takes such steps.
            const QString name = reader.name().toString();
            const QString parent = open.isEmpty() ? QString() : open.last();
            if (name == u"question" && open.isEmpty()) {
                questions.append({reader.attributes().value(u"type"_s).toString(), {}, {}, {}, {}});
            } else if (name == u"file" && parent == u"questiontext") {
                // The attributes have to be taken before readElementText, which moves the reader
                // on to the closing tag. As that tag is then already consumed, the element must
                // not be pushed on the open list either, hence the continue: pushed, it would stay
                // there and give later elements a wrong parent.
                const QXmlStreamAttributes a = reader.attributes();
                questions.last().files.append({a.value(u"name"_s).toString(), a.value(u"path"_s).toString(),
                    a.value(u"encoding"_s).toString(), QByteArray::fromBase64(reader.readElementText().toLatin1())});
                continue;
            } else if (name == u"text" && !questions.isEmpty()) {
                // Texts are sorted by their parent, and one that belongs neither to the name nor
                // to the question text lands in the feedback, the last one winning. A category's
                // path goes there too, which does no harm since those entries are removed at the
                // end.
                const QString text = reader.readElementText();
                Question& q = questions.last();
                (parent == u"name" ? q.name : parent == u"questiontext" ? q.text : q.feedback) = text;
                continue;
            }
            open << name;
            break;
        }
        case QXmlStreamReader::EndElement:
            // The closing tag of quiz arrives with the list empty, and removeLast needs an element
            // to remove.
            if (!open.isEmpty())
                open.removeLast();
            break;
        default: break;
        }
    }
    // The error is written only on failure, so callers pass an empty string and test whether it is
    // still empty. The questions read up to the error are returned all the same.
    if (reader.hasError())
        error = reader.errorString() + u" at line "_s + QString::number(reader.lineNumber());
    // Dropping the categories keeps the order of the rest, so that question i of the quiz can be
    // compared with line i of the jsonl.
    questions.removeIf([](const Question& q) { return q.type == u"category"; });
    return questions;
}

// The escaping expected of the export: <, >, & and the double quote become entities, apostrophes
// and accented letters stay as they are.
QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// The lines of a feedback written as HTML paragraphs, unescaped.
QStringList Paragraphs(const QString& html)
{
    // The lazy match ends at the nearest closing tag; a greedy one would take two paragraphs on
    // one line for a single paragraph. The dot does not match a line break, so a paragraph has to
    // stand on one line to be found.
    static const QRegularExpression paragraph(u"<p>(.*?)</p>"_s);
    QStringList lines;
    for (auto match = paragraph.globalMatch(html); match.hasNext();) {
        QString line = match.next().captured(1);
        line.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s);
        // The ampersand comes last: a text that shows "&lt;" literally is written "&amp;lt;", and
        // undoing the ampersand first would turn it into "&lt;" and then into "<".
        lines << line.replace(u"&amp;"_s, u"&"_s);
    }
    return lines;
}

// One answer of a cloze numerical field: its mark in percent, its value and tolerance texts, its
// feedback.
struct ClozeAnswer {
    int percent = 0;
    QString value, tolerance, feedback;
};

// The answers of every numerical field of a question text, in order; a field that does not read
// as the cloze syntax gives an answer with an empty value.
QList<QList<ClozeAnswer>> ClozeFields(const QString& text)
{
    QList<QList<ClozeAnswer>> fields;
    const QString start = u"{1:NUMERICAL:"_s;
    for (qsizetype at = text.indexOf(start); at >= 0; at = text.indexOf(start, at)) {
        at += start.size();
        QList<ClozeAnswer>& answers = fields.emplaceBack();
        // The parts between unescaped "~", up to the unescaped "}".
        QStringList parts{QString()};
        for (; at < text.size() && text.at(at) != u'}'; ++at) {
            if (text.at(at) == u'\\' && at + 1 < text.size()) {
                parts.last() += text.at(++at);
                continue;
            }
            if (text.at(at) == u'~')
                parts << QString();
            else
                parts.last() += text.at(at);
        }
        static const QRegularExpression answer(
            u"^(=|%(\\d+)%)?([^:#]*):([^#]*)(?:#(.*))?$"_s, QRegularExpression::DotMatchesEverythingOption);
        for (const QString& part : parts) {
            const QRegularExpressionMatch m = answer.match(part);
            if (!m.hasMatch()) {
                answers.append(ClozeAnswer());
                continue;
            }
            const int percent = m.captured(1) == u"=" ? 100 : m.captured(2).toInt();
            answers.append(ClozeAnswer{percent, m.captured(3), m.captured(4), m.captured(5)});
        }
    }
    return fields;
}

// A response as the platform reads it (qtype_numerical's answer processor, no units): blanks
// dropped; with a point, or with more than one comma, the commas are thousands separators; else
// the language's thousands separator is dropped and its decimal separator, and a comma, read as
// the point. Then the longest number at the start, correctly rounded; nullopt when there is none.
std::optional<double> PlatformReads(QString response, const QString& decimal, const QString& thousands)
{
    response.remove(u' ');
    static const QRegularExpression exponent(u"(?:e|E|(?:x|\\*|×)10(?:\\^|\\*\\*))([+-]?\\d+)"_s);
    response.replace(exponent, u"e\\1"_s);
    if (response.contains(u'.') || response.count(u',') > 1) {
        response.remove(u',');
    } else {
        response.replace(thousands, QString());
        response.replace(decimal, u"."_s);
        response.replace(u',', u'.');
    }
    static const QRegularExpression number(u"^[+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:e[-+]?\\d+)?"_s);
    const QRegularExpressionMatch m = number.match(response);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(0).toDouble();
}

// The interval a numerical answer takes on the platform (qtype_numerical_answer, nominal
// tolerance): value ± (tolerance + ε · max(tolerance, |value|, ε)), ε = 10^-precision, PHP's
// default precision being 14; both ends included.
bool PlatformTakes(const ClozeAnswer& answer, double x)
{
    const double value = answer.value.toDouble(), tolerance = std::abs(answer.tolerance.toDouble());
    const double epsilon = std::pow(10.0, -14);
    const double widened = tolerance + epsilon * std::max({tolerance, std::abs(value), epsilon});
    return value - widened <= x && x <= value + widened;
}

// The first answer of a field that takes x, as the platform grades (nullptr: none).
const ClozeAnswer* PlatformMatch(const QList<ClozeAnswer>& field, double x)
{
    for (const ClozeAnswer& answer : field)
        if (PlatformTakes(answer, x))
            return &answer;
    return nullptr;
}

// Significant digits of a number's text, as the platform keeps at most 14 of them.
int SignificantDigits(QString text)
{
    text.remove(u'-').remove(u'.');
    while (text.startsWith(u'0'))
        text.remove(0, 1);
    return int(text.size());
}

}  // namespace

// The quiz's own words around the values, in each language of the sheet.
struct QuizWords {
    QString name;       // the question's name: %1 the exercise, %2 the code, %3 the copy
    QString code;       // before the question's code
    QString constants;  // the constants' paragraph, %1 g
    QString comma;      // in the note on the comma, shown when the sheet writes a comma
    QString colon;      // between a caption and its value
    QString minutes;    // after the caption of a time typed in minutes
};

QuizWords Words(const QString& language)
{
    if (language == u"en")
        return {u"Exercise %1 — %2 (version %3,"_s, u"Question code: "_s,
            u"<p>Take g = %1 m/s² and Patm = 1 bar = 10⁵ Pa.</p>"_s,
            u"the comma is read as one only when Moodle is shown to you in French"_s, u": "_s, u" (in minutes): "_s};
    return {u"Exercice %1 — %2 (version %3,"_s, u"Code de la question\u00A0: "_s,
        u"<p>On prendra g = %1 m/s² et Patm = 1 bar = 10⁵ Pa.</p>"_s,
        u"la virgule ne l’est que si Moodle vous est présenté en français"_s, u"\u00a0: "_s,
        u" (en minutes)\u00a0: "_s};
}

class TestMoodle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every question and every answer of the quiz against the jsonl of the same seed.
    void quizMatchesTheJsonl_data()
    {
        QTest::addColumn<uint>("seed");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("allKinds");  // the seed gives fields of 0 to 5 decimals and times
        QTest::addColumn<QString>("language");
        QTest::newRow("all seven, comma")
            << 6u << QStringList{u"--count"_s, u"8"_s, u"--decimal-separator"_s, u","_s} << true << u"fr"_s;
        // The same quiz in English: the same questions and answers, the English words around them.
        QTest::newRow("all seven, English, comma")
            << 6u << QStringList{u"--count"_s, u"8"_s, u"--decimal-separator"_s, u","_s, u"--lang"_s, u"en"_s} << true
            << u"en"_s;
        QTest::newRow("English, point") << 4294967295u
                                        << QStringList{u"--copies"_s, u"2"_s, u"--count"_s, u"3"_s, u"--lang"_s,
                                               u"en"_s, u"--decimal-separator"_s, u"."_s}
                                        << false << u"en"_s;
        QTest::newRow("copies, point, g 10, repeats")
            << 4294967295u
            << QStringList{u"--copies"_s, u"2"_s, u"--count"_s, u"3"_s, u"--gravity"_s, u"10"_s, u"--exercises"_s,
                   u"2,4,2"_s, u"--decimal-separator"_s, u"."_s}
            << false << u"fr"_s;
        QTest::newRow("random seed") << QRandomGenerator::global()->generate()
                                     << QStringList{u"--count"_s, u"4"_s, u"--gravity"_s, u"9.81"_s,
                                            u"--decimal-separator"_s, u","_s}
                                     << false << u"fr"_s;
    }
    void quizMatchesTheJsonl()
    {
        QFETCH(uint, seed);
        QFETCH(QStringList, options);
        QFETCH(bool, allKinds);
        QFETCH(QString, language);
        const QuizWords words = Words(language);
        const QString replay = u"seed %1"_s.arg(seed);
        const QStringList arguments = QStringList{u"--seed"_s, QString::number(seed)} + options;
        int status = 0;
        const QList<QJsonObject> lines = Lines(Sheet(arguments, status));
        QVERIFY2(status == 0 && !lines.isEmpty(), qPrintable(replay));
        const QByteArray xml = Sheet(arguments + QStringList{u"--format"_s, u"moodle"_s}, status);
        QVERIFY2(status == 0, qPrintable(replay));
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QString error;
        const QList<Question> questions = ReadQuiz(xml, error);
        QVERIFY2(error.isEmpty(), qPrintable(replay + u": "_s + error));
        QCOMPARE(questions.size(), lines.size());

        const QChar separator = options.contains(u"."_s) ? u'.' : u',';
        static const QRegularExpression field(u"\\{1:NUMERICAL:=[^}]*\\}"_s);
        static const QRegularExpression mistakeAnswers(u"~%0%[^}]*"_s);
        std::set<int> decimalsSeen;
        int times = 0;
        std::set<QString> names;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonObject& line = lines.at(i);
            const Question& q = questions.at(i);
            const int exercise = line[u"exercise"].toInt();
            const QString where = replay + u", question "_s + QString::number(i + 1) + u": "_s;
            QCOMPARE(q.type, u"cloze"_s);
            const QString code = line[u"code"].toString();
            QVERIFY2(q.name.startsWith(words.name.arg(exercise).arg(code).arg(line[u"copy"].toInt())),
                qPrintable(where + q.name));
            QVERIFY2(q.text.contains(words.code + code), qPrintable(where));
            const double g = line[u"gravity"].toDouble();
            const QString gravity = QString::number(g, 'f', 2).replace(u'.', separator);
            // The constants the values take: g and the atmosphere's pressure, 1 bar = 10⁵ Pa.
            QVERIFY2(q.text.contains(words.constants.arg(gravity)), qPrintable(where));
            QCOMPARE(q.text.contains(words.comma), separator == u',');
            names.insert(q.name);
            QVERIFY2(q.text.startsWith(u"<p>"_s + Esc(line[u"statement"].toString()) + u"</p>"_s),
                qPrintable(where + q.text.left(200)));

            QStringList expected;  // the fields, in the order of the slots
            for (const QJsonValue& value : line[u"slots"].toArray()) {
                const QJsonObject slot = value.toObject();
                if (!slot[u"editVisible"].toBool())
                    continue;
                const QString caption = Esc(slot[u"caption"].toString());
                // A hidden unit label shows no unit.
                const QString unit = slot[u"unitVisible"].toBool() ? slot[u"unit"].toString() : QString();
                const QString text = slot[u"text"].toString();
                if (slot[u"given"].toBool()) {
                    // Given values, negative levels among them, as the window shows them.
                    const QString given
                        = caption + words.colon + text + (unit.isEmpty() ? QString() : u' ' + Esc(unit));
                    QVERIFY2(q.text.contains(given), qPrintable(where + given));
                    continue;
                }
                QString answer;
                if (exercise == 2 && slot[u"slot"].toInt() == 9) {
                    // h + mm / 100 asked as exactly h·60 + mm minutes, and said in the feedback.
                    const double time = slot[u"value"].toDouble();
                    const double hours = std::trunc(time);
                    const int minutes = int(hours) * 60 + int(std::lround((time - hours) * 100));
                    answer = caption + words.minutes
                        + u"{1:NUMERICAL:=%1:0#%1 min (%2)} min"_s.arg(minutes).arg(FormatTime(time));
                    ++times;
                } else {
                    const int decimals = text.contains(separator) ? int(text.section(separator, 1).size()) : 0;
                    decimalsSeen.insert(decimals);
                    QString value = text;
                    value.replace(separator, u'.');
                    const QList<MoodleAnswer> right = NumericalAnswers(slot[u"value"].toDouble());
                    QCOMPARE(right.first().value, value);
                    answer = caption + words.colon + u"{1:NUMERICAL:"_s;
                    for (qsizetype r = 0; r < right.size(); ++r)
                        answer += (r == 0 ? u"="_s : u"~="_s) + right[r].value + u':' + right[r].tolerance;
                    answer += u'}' + (unit.isEmpty() ? QString() : u' ' + Esc(unit));
                }
                expected << answer;
            }
            QStringList fields;
            for (auto match = field.globalMatch(q.text); match.hasNext();)
                fields << match.next().captured(0);
            QVERIFY2(fields.size() == expected.size(),
                qPrintable(where + u"%1 fields for %2 asked"_s.arg(fields.size()).arg(expected.size())));
            // The fields' right answers; the mistakes' answers have a test of their own.
            const QString rightOnly = QString(q.text).remove(mistakeAnswers);
            for (qsizetype k = 0; k < expected.size(); ++k)
                QVERIFY2(rightOnly.contains(u"<br>\n"_s + expected.at(k)), qPrintable(where + expected.at(k)));

            // The exercise's picture, embedded in the question and shown by it.
            const QString picture = ExercisePictureName(exercise);
            QCOMPARE(q.files.size(), 1);
            const File& file = q.files.first();
            QCOMPARE(file.name, picture);
            QCOMPARE(file.path, u"/"_s);
            QCOMPARE(file.encoding, u"base64"_s);
            QVERIFY2(file.content == Read(QDir(PictureFolder::SourceDir()).filePath(picture)), qPrintable(where));
            QVERIFY2(q.text.contains(u"<img src=\"@@PLUGINFILE@@/"_s + picture + u'"'), qPrintable(where));

            QStringList solution;
            for (const QJsonValue& text : line[u"solution"].toArray())
                solution << text.toString();
            QVERIFY(!solution.isEmpty());
            QVERIFY2(Paragraphs(q.feedback) == solution, qPrintable(where + q.feedback));
        }
        QCOMPARE(names.size(), std::size_t(lines.size()));
        if (allKinds) {
            QCOMPARE(decimalsSeen, (std::set<int>{0, 1, 2, 3, 4, 5}));
            QVERIFY(times > 0);
        }
    }

    // Each asked field lists the question's typical mistakes as wrong answers with their messages,
    // in the field's unit, none accepting what the right answer or another one accepts; the
    // quiz still reads as Moodle XML and every field keeps the cloze syntax.
    void mistakesAreWrongAnswersOfTheirFields()
    {
        const QStringList arguments{u"--seed"_s, u"31"_s, u"--count"_s, u"25"_s, u"--decimal-separator"_s, u","_s};
        int status = 0;
        const QList<QJsonObject> lines
            = Lines(Sheet(arguments + QStringList{u"--key"_s, u"solutions+mistakes"_s}, status));
        QCOMPARE(status, 0);
        QString error;
        const QList<Question> questions
            = ReadQuiz(Sheet(arguments + QStringList{u"--format"_s, u"moodle"_s}, status), error);
        QCOMPARE(status, 0);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(questions.size(), lines.size());

        const QString number = u"-?[0-9]+(?:\\.[0-9]+)?"_s, tolerance = u"[0-9]+(?:\\.[0-9]+)?"_s;
        // The right answers (a time with its feedback), then the wrong ones. (QString::arg would
        // take "%0" for a marker.)
        const QRegularExpression field(u"\\{1:NUMERICAL:=("_s + number + u':' + tolerance + u")((?:~="_s + number + u':'
            + tolerance + u")*)(?:#[^~}#]+)?((?:~%0%"_s + number + u':' + tolerance + u"#[^~}#]+)*)\\}"_s);
        const QRegularExpression rightAnswer(u"("_s + number + u"):("_s + tolerance + u")"_s);
        const QRegularExpression any(u"\\{1:NUMERICAL:[^}]*\\}"_s);
        const QRegularExpression wrong(u"~%0%("_s + number + u"):("_s + tolerance + u")#([^~]+)"_s);
        int listed = 0, leftOut = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonObject& line = lines.at(i);
            const QString where = u"question %1: "_s.arg(i + 1);
            QList<int> asked;
            for (const QJsonValue& value : line[u"slots"].toArray()) {
                const QJsonObject slot = value.toObject();
                if (slot[u"editVisible"].toBool() && !slot[u"given"].toBool())
                    asked << slot[u"slot"].toInt();
            }
            QStringList fields;
            for (auto match = any.globalMatch(questions.at(i).text); match.hasNext();)
                fields << match.next().captured(0);
            QCOMPARE(fields.size(), asked.size());
            for (qsizetype f = 0; f < fields.size(); ++f) {
                const QRegularExpressionMatch parts = field.match(fields.at(f));
                QVERIFY2(parts.hasMatch() && parts.capturedLength(0) == fields.at(f).size(),
                    qPrintable(where + fields.at(f)));
                const int k = asked.at(f);
                const bool time = line[u"exercise"].toInt() == 2 && k == 9;
                // What each answer accepts, the right ones first.
                QList<std::pair<double, double>> ranges;
                for (auto r = rightAnswer.globalMatch(parts.captured(1) + parts.captured(2)); r.hasNext();) {
                    const QRegularExpressionMatch a = r.next();
                    ranges.append({a.captured(1).toDouble() - a.captured(2).toDouble(),
                        a.captured(1).toDouble() + a.captured(2).toDouble()});
                }
                const auto overlaps = [&](double low, double high) {
                    return std::any_of(ranges.begin(), ranges.end(),
                        [&](const auto& r) { return low <= r.second && r.first <= high; });
                };
                QList<std::tuple<QString, QString, QString>> answers;  // value, tolerance, feedback
                for (auto m = wrong.globalMatch(parts.captured(3)); m.hasNext();) {
                    const QRegularExpressionMatch a = m.next();
                    answers.append({a.captured(1), a.captured(2), a.captured(3)});
                }
                // The jsonl's mistakes of this slot, in order, or for the time those of a field in
                // minutes: each listed, or left out for a value already accepted.
                QList<std::pair<MoodleAnswer, QString>> mistakes;
                if (time) {
                    const TQuestion q = Redrawn(line[u"code"].toString());
                    for (const TMistake& m : FieldMistakes(q, k, TField::Minutes))
                        mistakes.append(
                            {m.typed == TTyped::HoursMinutes ? MoodleAnswer{QString::number(m.value, 'f', 0), u"0"_s}
                                                             : NumericalAnswer(m.value),
                                m.message});
                }
                for (const QJsonValue& value : line[u"mistakes"].toArray()) {
                    const QJsonObject mistake = value.toObject();
                    if (!time && mistake[u"slot"].toInt() == k)
                        mistakes.append(
                            {NumericalAnswer(mistake[u"value"].toDouble()), mistake[u"message"].toString()});
                }
                qsizetype next = 0;
                for (const auto& [expected, message] : mistakes) {
                    const double low = expected.value.toDouble() - expected.tolerance.toDouble();
                    const double high = expected.value.toDouble() + expected.tolerance.toDouble();
                    if (overlaps(low, high)) {
                        ++leftOut;
                        continue;
                    }
                    QVERIFY2(next < answers.size(), qPrintable(where + fields.at(f)));
                    const auto& [answerValue, answerTolerance, feedback] = answers.at(next++);
                    QCOMPARE(answerValue, expected.value);
                    QCOMPARE(answerTolerance, expected.tolerance);
                    QCOMPARE(feedback, Esc(message));
                    // A time's feedback fits a field in minutes.
                    QVERIFY2(!time || !message.contains(u"h:mm"_s), qPrintable(message));
                    ranges.append({low, high});
                    ++listed;
                }
                // Then at most the reading of an h:mm time or of a decimal comma, which a test of its
                // own checks.
                QVERIFY2(answers.size() - next <= 1, qPrintable(where + fields.at(f)));
                if (next < answers.size())
                    QVERIFY2(std::get<2>(answers.at(next))
                                 .contains(time ? u"attend le temps en minutes"_s : u"séparateur de milliers"_s),
                        qPrintable(where + fields.at(f)));
            }
        }
        QVERIFY(listed > 1000);
        // One message per displayed value, and none within what rounding gives around the right
        // one, leave few answers to overlap.
        qInfo("mistake answers listed: %d, left out: %d", listed, leftOut);
    }

    // What the platform accepts is what the window accepts: the value as the window writes it,
    // within the widest distance that the window's grading takes for the same; times in minutes.
    void answerFields_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("time");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("nominal");  // the distance the tolerance reaches, a hair inside
        // A typed value is written with three decimals (more below 0.001) before it is compared.
        QTest::newRow("whole") << QChar(u',') << 7.0 << false << u"7"_s << 0.0005;
        QTest::newRow("one, as the pressures") << QChar(u',') << 1.0 << false << u"1"_s << 0.0005;
        QTest::newRow("zero") << QChar(u',') << 0.0 << false << u"0"_s << 0.000005;
        QTest::newRow("whole, large") << QChar(u',') << 101325.0 << false << u"101325"_s << 0.0005;
        QTest::newRow("1 decimal") << QChar(u',') << 2.5 << false << u"2.5"_s << 0.0005;
        QTest::newRow("2 decimals") << QChar(u',') << 0.72 << false << u"0.72"_s << 0.0005;
        QTest::newRow("3 decimals") << QChar(u',') << 8.858893836140041 << false << u"8.859"_s << 0.0005;
        QTest::newRow("3 decimals, thousands") << QChar(u',') << 13754.1944 << false << u"13754.194"_s << 0.0005;
        QTest::newRow("4 decimals") << QChar(u',') << 0.00051234 << false << u"0.0005"_s << 0.00005;
        QTest::newRow("5 decimals") << QChar(u',') << 0.0000123 << false << u"0.00001"_s << 0.000005;
        // A negative typed value is written with five decimals.
        QTest::newRow("negative level, 1 decimal") << QChar(u',') << -5.3 << false << u"-5.3"_s << 0.000005;
        QTest::newRow("negative, 5 decimals") << QChar(u',') << -1.2345678 << false << u"-1.23457"_s << 0.000005;
        QTest::newRow("another separator") << QChar(u'·') << 1.2370021 << false << u"1.237"_s << 0.0005;
        QTest::newRow("point") << QChar(u'.') << 3.14159 << false << u"3.142"_s << 0.0005;
        QTest::newRow("time 1:46") << QChar(u',') << 1.46 << true << u"106"_s << 0.0;
        QTest::newRow("time 0:05") << QChar(u',') << 0.05 << true << u"5"_s << 0.0;
        QTest::newRow("time carried 2:00") << QChar(u',') << 2.0 << true << u"120"_s << 0.0;
        QTest::newRow("time 12:59") << QChar(u',') << 12.59 << true << u"779"_s << 0.0;
    }
    void answerFields()
    {
        QFETCH(QChar, separator);
        QFETCH(double, expected);
        QFETCH(bool, time);
        QFETCH(QString, value);
        QFETCH(double, nominal);
        SeparatorScope scope(separator, u' ');
        const MoodleAnswer answer = time ? TimeAnswer(expected) : NumericalAnswer(expected);
        QCOMPARE(answer.value, value);
        bool ok = false;
        const double tolerance = answer.tolerance.toDouble(&ok);
        QVERIFY(ok);
        // A hair inside: the platform widens a tolerance by 10⁻¹⁴ of the value before it compares,
        // and the window rounds a value within a relative 10⁻¹² of a half away from zero, so that
        // the half above the shown value is a little nearer than half a unit.
        const double hair
            = 3e-14 * std::max(std::abs(expected), nominal) + 1e-9 * nominal + 1e-12 * (std::abs(expected) + nominal);
        QVERIFY2(tolerance <= nominal && tolerance >= nominal - hair, qPrintable(answer.tolerance));
    }

    // Every verdict of the platform on the fields of an export, worked out as the platform grades
    // (the first answer whose interval takes the response gives its mark), against the window's
    // grading of the same value: at the window's ends and the doubles around them, at the ties
    // typed as a learner types them, a few doubles around every answer's ends, and values spread
    // over and beyond what the field takes. They agree everywhere. The times are asked in minutes:
    // the minutes around the expected ones against the window's h:mm of the same.
    void platformGradesLikeTheWindow_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("all seven, comma") << QStringList{
            u"--seed"_s, u"90210"_s, u"--copies"_s, u"3"_s, u"--count"_s, u"12"_s, u"--decimal-separator"_s, u","_s};
        QTest::newRow("small values, g 9.81") << QStringList{u"--seed"_s, u"77"_s, u"--copies"_s, u"4"_s, u"--count"_s,
            u"30"_s, u"--exercises"_s, u"1,4,6,7"_s, u"--gravity"_s, u"9.81"_s};
        QTest::newRow("point, g 10") << QStringList{
            u"--seed"_s, u"4242"_s, u"--count"_s, u"25"_s, u"--gravity"_s, u"10"_s, u"--decimal-separator"_s, u"."_s};
        QTest::newRow("English") << QStringList{u"--seed"_s, u"515"_s, u"--count"_s, u"8"_s, u"--lang"_s, u"en"_s};
    }
    void platformGradesLikeTheWindow()
    {
        QFETCH(QStringList, options);
        int status = 0;
        const QList<QJsonObject> lines = Lines(Sheet(options, status));
        QCOMPARE(status, 0);
        const QByteArray xml = Sheet(options + QStringList{u"--format"_s, u"moodle"_s}, status);
        QCOMPARE(status, 0);
        QString error;
        const QList<Question> questions = ReadQuiz(xml, error);
        QCOMPARE(questions.size(), lines.size());
        SeparatorScope scope(u',', u' ');
        QRandomGenerator random(20261231);
        int fields = 0, probes = 0, twoSided = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QList<QList<ClozeAnswer>> cloze = ClozeFields(questions[i].text);
            qsizetype f = 0;
            for (const QJsonValue& value : lines[i][u"slots"].toArray()) {
                const QJsonObject slot = value.toObject();
                if (!slot[u"editVisible"].toBool() || slot[u"given"].toBool())
                    continue;
                QVERIFY(f < cloze.size());
                const QList<ClozeAnswer>& field = cloze[f++];
                const double e = slot[u"value"].toDouble();
                const QString where = u"question %1, expected %2"_s.arg(i + 1).arg(e, 0, 'g', 17);
                for (const ClozeAnswer& answer : field)
                    QVERIFY2(!answer.value.isEmpty() && SignificantDigits(answer.value) <= 14
                            && SignificantDigits(answer.tolerance) <= 14,
                        qPrintable(where + u": "_s + answer.value + u':' + answer.tolerance));
                ++fields;
                const auto platform = [&](double x) {
                    const ClozeAnswer* answer = PlatformMatch(field, x);
                    return answer && answer->percent == 100;
                };
                if (lines[i][u"exercise"].toInt() == 2 && slot[u"slot"].toInt() == 9) {
                    const QString shown = FormatTime(e);
                    const int minutes = shown.section(u':', 0, 0).toInt() * 60 + shown.section(u':', 1).toInt();
                    for (int m = std::max(0, minutes - 3); m <= minutes + 3; ++m) {
                        double typed = 0;
                        ReadTimeAnswer(u"%1:%2"_s.arg(m / 60).arg(m % 60, 2, 10, QChar(u'0')), typed);
                        ++probes;
                        QVERIFY2(platform(m) == SameDisplayedValue(typed, e), qPrintable(where));
                    }
                    continue;
                }
                std::vector<double> xs;
                const auto around = [&](double x, int steps) {
                    double below = x, above = x;
                    xs.push_back(x);
                    for (int s = 0; s < steps; ++s) {
                        below = std::nextafter(below, -std::numeric_limits<double>::infinity());
                        above = std::nextafter(above, std::numeric_limits<double>::infinity());
                        xs.push_back(below);
                        xs.push_back(above);
                    }
                };
                const QString text = FormatValue(e, u'.');
                const double shown = text.toDouble();
                // The window's own ends, searched from its grading, down to the last double.
                for (double direction : {-1.0, 1.0}) {
                    double x = shown;
                    for (double step = 1e-3; x + direction * step != x; step /= 2)
                        while (SameDisplayedValue(x + direction * step, e))
                            x += direction * step;
                    for (double next = std::nextafter(x, direction * std::numeric_limits<double>::infinity());
                         SameDisplayedValue(next, e); next = std::nextafter(next, direction * 1e300))
                        x = next;
                    around(x, 3);
                }
                // Ties as typed: half a unit of three, four and five decimals away.
                for (int decimals = 3; decimals <= 5; ++decimals)
                    for (double direction : {-1.0, 1.0}) {
                        const double tie = shown + direction * 0.5 * std::pow(10.0, -decimals);
                        around(QString::number(tie, 'f', decimals + 1).toDouble(), 2);
                    }
                for (const ClozeAnswer& answer : field) {
                    const double v = answer.value.toDouble(), t = answer.tolerance.toDouble();
                    const double widened = t + 1e-14 * std::max({t, std::abs(v), 1e-14});
                    around(v - widened, 3);
                    around(v + widened, 3);
                }
                for (int n = 0; n < 40; ++n)
                    xs.push_back(shown + (random.generateDouble() - 0.5) * 4e-3);
                for (double x : xs) {
                    ++probes;
                    QVERIFY2(platform(x) == SameDisplayedValue(x, e),
                        qPrintable(where
                            + u", response %1: the platform says %2"_s.arg(x, 0, 'g', 17)
                                  .arg(platform(x) ? u"right"_s : u"wrong"_s)));
                }
                twoSided += int(std::count_if(field.begin(), field.end(), [](const ClozeAnswer& a) {
                    return a.percent == 100;
                }) > 1);
            }
            QCOMPARE(f, cloze.size());
        }
        qInfo("%d fields, %d responses graded alike; %d fields with a second right answer for the side where the "
              "window reaches further",
            fields, probes, twoSided);
        QVERIFY(fields > 200);
    }

    // A response the platform reads otherwise than the window meets an answer that says so: a time
    // typed h:mm, which the platform reads up to its colon, and a decimal comma that a learner's
    // language (English) takes for a thousands separator; in French, the comma reads as the window
    // reads it.
    void platformSaysWhyOtherReadings()
    {
        int status = 0;
        const QStringList options{u"--seed"_s, u"606"_s, u"--count"_s, u"6"_s, u"--decimal-separator"_s, u","_s};
        const QList<QJsonObject> lines = Lines(Sheet(options, status));
        QString error;
        const QList<Question> questions
            = ReadQuiz(Sheet(options + QStringList{u"--format"_s, u"moodle"_s}, status), error);
        QCOMPARE(questions.size(), lines.size());
        int times = 0, commas = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QList<QList<ClozeAnswer>> cloze = ClozeFields(questions[i].text);
            qsizetype f = 0;
            for (const QJsonValue& value : lines[i][u"slots"].toArray()) {
                const QJsonObject slot = value.toObject();
                if (!slot[u"editVisible"].toBool() || slot[u"given"].toBool())
                    continue;
                const QList<ClozeAnswer>& field = cloze[f++];
                const double e = slot[u"value"].toDouble();
                const QString where = u"question %1, expected %2"_s.arg(i + 1).arg(e, 0, 'g', 17);
                const auto met = [&](const QString& typed, const QString& decimal, const QString& thousands) {
                    const std::optional<double> read = PlatformReads(typed, decimal, thousands);
                    return read ? PlatformMatch(field, *read) : nullptr;
                };
                if (lines[i][u"exercise"].toInt() == 2 && slot[u"slot"].toInt() == 9) {
                    const ClozeAnswer* answer = met(FormatTime(e), u"."_s, u","_s);
                    QVERIFY2(answer && answer->percent == 0
                            && answer->feedback.contains(u"Ce champ attend le temps en minutes"_s),
                        qPrintable(where));
                    ++times;
                    continue;
                }
                const QString typed = FormatValue(e, u',');
                const ClozeAnswer* french = met(typed, u","_s, u"\u202F"_s);
                QVERIFY2(french && french->percent == 100, qPrintable(where + u": "_s + typed));
                if (!typed.contains(u','))
                    continue;
                const ClozeAnswer* english = met(typed, u"."_s, u","_s);
                QVERIFY2(english && english->percent == 0, qPrintable(where + u": "_s + typed));
                commas += int(english->feedback.contains(u"séparateur de milliers"_s));
            }
        }
        QVERIFY(times > 0);
        QVERIFY(commas > 20);
    }

    // The file keeps the options and the seed; with copies, a category per copy or per exercise,
    // under one named after the series, so that the quizzes of two series imported into one
    // course keep apart.
    void settingsAndCategories_data()
    {
        QTest::addColumn<QString>("categories");
        QTest::addColumn<QStringList>("paths");
        const QString series = u"$course$/Rivulon2/Séries 700 à 701/"_s;
        QTest::newRow("per copy") << u"copy"_s
                                  << QStringList{series + u"Copie 1 (série 700)"_s, series + u"Copie 2 (série 701)"_s};
        QTest::newRow("per exercise") << u"exercise"_s
                                      << QStringList{series + u"Exercice 6"_s, series + u"Exercice 2"_s,
                                             series + u"Exercice 6"_s, series + u"Exercice 2"_s};
        QTest::newRow("none") << u"none"_s << QStringList();
    }
    void settingsAndCategories()
    {
        QFETCH(QString, categories);
        QFETCH(QStringList, paths);
        int status = 0;
        const QByteArray xml
            = Sheet({u"--seed"_s, u"700"_s, u"--copies"_s, u"2"_s, u"--exercises"_s, u"6,2"_s, u"--count"_s, u"2"_s,
                        u"--format"_s, u"moodle"_s, u"--categories"_s, categories},
                status);
        QCOMPARE(status, 0);
        const QString text = QString::fromUtf8(xml);
        QVERIFY2(text.contains(u"<!-- rivulon2-sheet\u00a0: options «\u00a0-\\-seed 700 -\\-copies 2"_s),
            qPrintable(text.left(300)));
        QVERIFY(text.contains(u"germe 700 (copies\u00a0: germes 700 à 701), exercices 6,2"_s));
        QStringList found;
        static const QRegularExpression category(u"<question type=\"category\">\\s*<category><text>([^<]*)</text>"_s);
        for (auto match = category.globalMatch(text); match.hasNext();)
            found << match.next().captured(1);
        QCOMPARE(found, paths);
        QString error;
        QCOMPARE(ReadQuiz(xml, error).size(), 8);
        QVERIFY(error.isEmpty());
    }

    // The command in the comment at the top, pasted into a shell as it is, makes the same quiz: with
    // the seed it adds where none was given, and separators a shell would read otherwise.
    void commentPastesBackAsACommand_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("seed from the clock") << QStringList{u"--count"_s, u"1"_s, u"--exercises"_s, u"3"_s};
        QTest::newRow("quoted separator") << QStringList{u"--seed"_s, u"12"_s, u"--count"_s, u"1"_s,
            u"--decimal-separator"_s, u"'"_s, u"--categories"_s, u"exercise"_s};
        QTest::newRow("code") << QStringList{u"--code"_s, QuestionCode({2, 9.81, 5, 40000})};
    }
    void commentPastesBackAsACommand()
    {
        QFETCH(QStringList, options);
        int status = 0;
        const QString first = QString::fromUtf8(Sheet(options + QStringList{u"--format"_s, u"moodle"_s}, status));
        QCOMPARE(status, 0);
        static const QRegularExpression command(u"\n     (rivulon2-sheet [^\n]*)\n-->\n"_s);
        const QRegularExpressionMatch m = command.match(first);
        QVERIFY2(m.hasMatch(), qPrintable(first.left(600)));
        QVERIFY(!m.captured(1).contains(u"--"_s));
        QProcess shell;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(
            u"PATH"_s, QFileInfo(QStringLiteral(RIVULON2_SHEET)).absolutePath() + u':' + environment.value(u"PATH"_s));
        shell.setProcessEnvironment(environment);
        shell.start(u"sh"_s, {u"-c"_s, m.captured(1)});
        QVERIFY(shell.waitForFinished(120000));
        QCOMPARE(shell.exitCode(), 0);
        const QString again = QString::fromUtf8(shell.readAllStandardOutput());
        const auto questions = [](const QString& quiz) { return quiz.mid(quiz.indexOf(u"<quiz>"_s)); };
        QCOMPARE(questions(again), questions(first));
        QCOMPARE(command.match(again).captured(1), m.captured(1));
    }

    void cdataKeepsAnyText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << u"<p>a & b</p>"_s;
        // The sequence "]]>" closes a CDATA section, so a text that contains it cannot be wrapped
        // in a single section as it stands.
        QTest::newRow("section end") << u"x]]>y]]>"_s;
        QTest::newRow("brackets") << u"]]]>]"_s;
    }
    void cdataKeepsAnyText()
    {
        QFETCH(QString, text);
        // The text is wrapped in an element and read back by the XML reader, which joins
        // neighbouring sections into one text. The check for errors comes after the reading, since
        // the reader reports them as it meets them.
        QXmlStreamReader reader(u"<t>"_s + CData(text) + u"</t>"_s);
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.readElementText(), text);
        QVERIFY(!reader.hasError());
    }

    // The quiz goes to standard output or to a file, the same.
    void fileOrStandardOutput()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"quiz.xml"_s);
        const QStringList arguments{u"--seed"_s, u"42"_s, u"--count"_s, u"1"_s, u"--format"_s, u"moodle"_s};
        int status = 0;
        const QByteArray out = Sheet(arguments, status);
        QCOMPARE(status, 0);
        Sheet(arguments + QStringList{u"-o"_s, path}, status);
        QCOMPARE(status, 0);
        // Equal byte for byte, so nothing that changes from run to run, nor the path given to -o,
        // may appear in the quiz.
        QCOMPARE(Read(path), out);
        // One question for each of the seven exercises and, with no categories option given, a
        // single category entry.
        QCOMPARE(out.count("<question type=\"cloze\">"), 7);
        QCOMPARE(out.count("<question type=\"category\">"), 1);
    }
};

// This main creates a QCoreApplication, so the tests run without a display. The moc file included
// after it is needed because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestMoodle)
#include "tst_moodle.moc"
