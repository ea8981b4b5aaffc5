// SPDX-License-Identifier: GPL-3.0-or-later
// The typography of what both programs write, run as processes with real files: in French a
// no-break space (U+00A0, or the narrow U+202F) before « : ; ? ! » and inside « », never a plain
// one nor none; in English no space at all before them. First --help, --version and the refusals of
// both command lines, then the sheets a teacher prints or imports: the html copies and keys, the
// Moodle quiz, the AMC project and a PDF key.
#include "tests/support/sheet_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Language { French, English };

// A French user's environment: the locale says French, no display, nothing else chosen.
QProcessEnvironment French()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(variable));
    env.insert(u"LANG"_s, u"fr_FR.UTF-8"_s);
    return env;
}

// The places where `text` breaks its language's rules, each with a few characters around it;
// `allowed` lists exact pieces of text that a rule must not read (a formula, a command).
QStringList Faults(QString text, Language language, const QStringList& allowed = {})
{
    for (const QString& piece : allowed)
        text.replace(piece, u"\u2063"_s);  // a mark that no rule reads
    // French: a mark that a word ends with (followed by a blank or the end) has a no-break space
    // before it; the quotes have one inside. English: no space of any kind before the marks.
    static const QRegularExpression french(
        u"(?<![\\x{a0}\\x{202f}])[:;?!](?=\\s|$)|«(?![\\x{a0}\\x{202f}])|(?<![\\x{a0}\\x{202f}])»|\\p{L}'\\p{L}"_s);
    static const QRegularExpression english(u"[\\s\\x{a0}\\x{202f}][:;?!]|[«»]"_s);
    QStringList faults;
    auto match = (language == Language::French ? french : english).globalMatch(text);
    while (match.hasNext()) {
        const qsizetype at = match.next().capturedStart();
        faults << text.mid(std::max<qsizetype>(0, at - 30), 50).replace(u'\n', u'⏎');
    }
    return faults;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text an html page shows (its comments too), with its character references read.
QString HtmlText(QString html)
{
    static const QRegularExpression hidden(
        u"<(style|script)\\b.*?</\\1>"_s, QRegularExpression::DotMatchesEverythingOption);
    // A tag inside a line (a subscript, bold) adds nothing; one that ends a block, a blank.
    static const QRegularExpression inline_(u"</?(sub|sup|b|i|em|strong|span|a)\\b[^>]*>"_s);
    static const QRegularExpression tag(u"<(?!!--)[^>]*>"_s);
    static const QRegularExpression reference(u"&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);"_s);
    html.remove(hidden).replace(u"<!--"_s, u" "_s).replace(u"-->"_s, u" "_s);
    html.remove(inline_).replace(tag, u" "_s);
    QString text;
    qsizetype from = 0;
    auto match = reference.globalMatch(html);
    while (match.hasNext()) {
        const QRegularExpressionMatch m = match.next();
        const QString name = m.captured(1);
        char32_t c = 0;
        if (name.startsWith(u"#x"_s))
            c = name.mid(2).toUInt(nullptr, 16);
        else if (name.startsWith(u'#'))
            c = name.mid(1).toUInt();
        else
            c = name == u"nbsp"_s   ? 0xA0
                : name == u"lt"_s   ? u'<'
                : name == u"gt"_s   ? u'>'
                : name == u"quot"_s ? u'"'
                                    : u'&';
        text += html.mid(from, m.capturedStart() - from) + QString::fromUcs4(&c, 1);
        from = m.capturedEnd();
    }
    return text + html.mid(from);
}

// The text of a Moodle quiz: its comments, and the html of its texts read as html.
QString MoodleText(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isComment())
            text += reader.text().toString() + u'\n';
        else if (reader.isCharacters() && !reader.isWhitespace())
            text += HtmlText(reader.text().toString()) + u'\n';
    }
    return reader.hasError() ? QString() : text;
}

// What LaTeX prints for its no-break spaces, its quotes and its apostrophe.
QString LatexText(QString tex)
{
    return tex.replace(u"\\,"_s, u"\u202f"_s)
        .replace(u'~', u'\u00a0')
        .replace(u"\\guillemotleft{}"_s, u"«"_s)
        .replace(u"\\guillemotright{}"_s, u"»"_s)
        .replace(u'\'', u'’');
}

// The text of a PDF as poppler gives it back. poppler writes every no-break space as a plain one,
// so what is read there is where lines break: never before « : ; ? ! » nor after «.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList PdfFaults(const QString& text)
{
    static const QRegularExpression broken(u"(^|\\n)[:;?!»]|«(\\n|$)"_s);
    QStringList faults;
    auto match = broken.globalMatch(text);
    while (match.hasNext()) {
        const qsizetype at = match.next().capturedStart();
        faults << text.mid(std::max<qsizetype>(0, at - 30), 50).replace(u'\n', u'⏎');
    }
    // The missing spaces and the straight apostrophes read as elsewhere.
    static const QRegularExpression missing(u"[^\\s][:;?!](?=\\s|$)|«\\S|\\S»|\\p{L}'\\p{L}"_s);
    match = missing.globalMatch(text);
    while (match.hasNext()) {
        const qsizetype at = match.next().capturedStart();
        faults << text.mid(std::max<qsizetype>(0, at - 30), 50).replace(u'\n', u'⏎');
    }
    return faults;
}

}  // namespace

class TestTypography : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rules themselves, on texts that keep or break them.
    void rules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("kept");
        QTest::newRow("French, no-break spaces")
            << u"Nom\u00a0: «\u00a0eau\u00a0»\u00a0; pourquoi\u00a0?"_s << false << true;
        QTest::newRow("French, narrow no-break space") << u"rien\u202f; fin\u202f!"_s << false << true;
        QTest::newRow("French, times and formulas") << u"1:46, h:mm, 2:58 et a/b"_s << false << true;
        QTest::newRow("French, plain space before a colon") << u"Utilisation : rivulon2"_s << false << false;
        QTest::newRow("French, no space before a question mark") << u"au point B?"_s << false << false;
        QTest::newRow("French, no space at the end of a line") << u"Barème:\nNote"_s << false << false;
        QTest::newRow("French, plain space inside quotes") << u"option inconnue « --x »"_s << false << false;
        QTest::newRow("French, no space inside quotes") << u"«eau»"_s << false << false;
        QTest::newRow("French, straight apostrophe") << u"l'eau"_s << false << false;
        QTest::newRow("English, none") << u"Usage: rivulon2; why? “water”"_s << true << true;
        QTest::newRow("English, no-break space") << u"Usage\u00a0: rivulon2"_s << true << false;
        QTest::newRow("English, plain space") << u"why ?"_s << true << false;
        QTest::newRow("English, French quotes") << u"«\u00a0water\u00a0»"_s << true << false;
    }
    void rules()
    {
        QFETCH(QString, text);
        QFETCH(bool, english);
        QFETCH(bool, kept);
        const QStringList faults = Faults(text, english ? Language::English : Language::French);
        QVERIFY2(faults.isEmpty() == kept, qPrintable(faults.join(u" | "_s)));
    }

    // --help, --version and what the command lines refuse, in French under a French locale and
    // in English: the sheet through --lang en, the window through the locale.
    void commandLines_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");  // variables set over the French user's
        QTest::addColumn<int>("status");
        const QString window = QStringLiteral(RIVULON2_WINDOW), sheet = QStringLiteral(RIVULON2_SHEET);
        struct Case {
            const char* name;
            QString program;
            QStringList arguments, environment;
            int status;
        };
        const Case cases[] = {
            {"window --help", window, {u"--help"_s}, {}, 0},
            {"window --version", window, {u"--version"_s}, {}, 0},
            {"window unknown option", window, {u"--colour"_s}, {}, 2},
            {"window value to a flag", window, {u"--version=2"_s}, {}, 2},
            {"window stray argument", window, {u"fiche.txt"_s}, {}, 2},
            {"window no display", window, {}, {}, 1},
            {"window display that does not answer", window, {}, {u"DISPLAY=:199"_s}, 1},
            {"window unknown platform", window, {}, {u"QT_QPA_PLATFORM=bogus"_s}, 1},
            {"sheet --help", sheet, {u"--help"_s}, {}, 0},
            {"sheet --version", sheet, {u"--version"_s}, {}, 0},
            {"sheet unknown option", sheet, {u"--bogus"_s}, {}, 2},
            {"sheet stray argument", sheet, {u"fiche.txt"_s}, {}, 2},
            {"sheet bad --seed", sheet, {u"--seed"_s, u"x"_s}, {}, 2},
            {"sheet --seed without its value", sheet, {u"--seed"_s}, {}, 2},
            {"sheet bad --count", sheet, {u"--count"_s, u"0"_s}, {}, 2},
            {"sheet bad --exercises", sheet, {u"--exercises"_s, u"1,9"_s}, {}, 2},
            {"sheet bad --lang", sheet, {u"--lang"_s, u"de"_s}, {}, 2},
            {"sheet bad --decimal-separator", sheet, {u"--decimal-separator"_s, u":"_s}, {}, 2},
            {"sheet code with a refused character", sheet, {u"--code"_s, u"22C2-6222-22EO"_s}, {}, 2},
            {"sheet code that does not check", sheet, {u"--code"_s, u"22C2-6222-22EG"_s}, {}, 2},
            {"sheet code too short", sheet, {u"--code"_s, u"22C2"_s}, {}, 2},
            {"sheet too many questions", sheet,
                {u"--count"_s, u"100"_s, u"--format"_s, u"pdf"_s, u"-o"_s, u"fiche.pdf"_s}, {}, 2},
            {"sheet amc without a folder", sheet, {u"--format"_s, u"amc"_s}, {}, 2},
            {"sheet unwritable output", sheet, {u"--seed"_s, u"1"_s, u"-o"_s, u"/nonexistent/fiche.jsonl"_s}, {}, 1},
            {"sheet keys over the copies", sheet,
                {u"--format"_s, u"pdf"_s, u"-o"_s, u"fiche.pdf"_s, u"--key-output"_s, u"fiche.pdf"_s}, {}, 2},
        };
        for (const Case& c : cases) {
            QTest::newRow(c.name) << c.program << c.arguments << c.environment << c.status;
            const bool isSheet = c.program == sheet;
            QTest::newRow(QByteArray(c.name) + " (English)")
                << c.program << (isSheet ? QStringList{u"--lang"_s, u"en"_s} + c.arguments : c.arguments)
                << (isSheet ? c.environment : c.environment + QStringList{u"LANG=en_GB.UTF-8"_s}) << c.status;
        }
    }
    void commandLines()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, status);
        QProcessEnvironment env = French();
        for (const QString& variable : std::as_const(environment))
            env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        const bool english = QByteArray(QTest::currentDataTag()).endsWith("(English)");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const SheetRun run = RunSheet(arguments, folder.path(), env, program);
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QCOMPARE(run.status, status);
        const QString text = QString::fromUtf8(run.out) + run.err;
        QVERIFY(!text.trimmed().isEmpty());
        const QStringList faults = Faults(text, english ? Language::English : Language::French);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u" | "_s)));
    }

    // The sheets of every exercise with their keys, worked solutions and mistakes.
    void sheets_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("French") << false;
        QTest::newRow("English") << true;
    }
    void sheets()
    {
        QFETCH(bool, english);
        const Language language = english ? Language::English : Language::French;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList common = QStringList{u"--lang"_s, english ? u"en"_s : u"fr"_s, u"--seed"_s, u"12"_s,
            u"--copies"_s, u"2"_s, u"--count"_s, u"2"_s};
        const auto make = [&](const QStringList& arguments) {
            const SheetRun run = RunSheet(common + arguments, folder.path(), French());
            return run.status == 0 ? QString() : run.err;
        };
        QCOMPARE(make({u"--format"_s, u"html"_s, u"--key"_s, u"solutions+mistakes"_s, u"-o"_s, u"fiches.html"_s}),
            QString());
        QCOMPARE(make({u"--format"_s, u"moodle"_s, u"-o"_s, u"quiz.xml"_s}), QString());
        QCOMPARE(make({u"--format"_s, u"amc"_s, u"-o"_s, u"amc"_s}), QString());
        QCOMPARE(make({u"--format"_s, u"pdf"_s, u"--key"_s, u"solutions+mistakes"_s, u"-o"_s, u"fiches.pdf"_s,
                     u"--key-output"_s, u"corriges.pdf"_s}),
            QString());

        const QDir dir(folder.path());
        const std::pair<QString, QString> texts[] = {
            {u"fiches.html"_s, HtmlText(QString::fromUtf8(Read(dir.filePath(u"fiches.html"_s))))},
            {u"quiz.xml"_s, MoodleText(Read(dir.filePath(u"quiz.xml"_s)))},
            {u"amc/sujet.tex"_s, LatexText(QString::fromUtf8(Read(dir.filePath(u"amc/sujet.tex"_s))))},
            {u"amc/copies/copie-1.tex"_s,
                LatexText(QString::fromUtf8(Read(dir.filePath(u"amc/copies/copie-1.tex"_s))))},
            {u"amc/README.txt"_s, QString::fromUtf8(Read(dir.filePath(u"amc/README.txt"_s)))},
            {u"amc/eleves.csv"_s, QString::fromUtf8(Read(dir.filePath(u"amc/eleves.csv"_s)))},
        };
        QStringList faults;
        for (auto [name, text] : texts) {
            if (text.trimmed().isEmpty())
                QFAIL(qPrintable(name + u" is empty or unreadable"_s));
            // The comments in sujet.tex's preamble explain its LaTeX to whoever edits it, in French
            // like the code that writes them, whatever the language; those above it are the user's.
            if (english && name == u"amc/sujet.tex"_s) {
                const qsizetype preamble = text.indexOf(u"\\documentclass"_s);
                text = text.left(preamble)
                    + text.mid(preamble).remove(QRegularExpression(u"^%.*\\n"_s, QRegularExpression::MultilineOption));
            }
            for (const QString& fault : Faults(text, language))
                faults << name + u": "_s + fault;
        }
        const QString key = PdfText(dir.filePath(u"corriges.pdf"_s));
        QVERIFY(!key.isEmpty());
        for (const QString& fault : english ? Faults(key, language) : PdfFaults(key))
            faults << u"corriges.pdf: "_s + fault;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }
};

QTEST_GUILESS_MAIN(TestTypography)
#include "tst_typography.moc"
