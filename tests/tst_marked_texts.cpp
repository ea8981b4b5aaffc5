// SPDX-License-Identifier: GPL-3.0-or-later
// No text escapes translation. In the test language "qaa" every translated text shows between
// ⟦ and ⟧; whatever the window, its explanation, its dialogs, the sheet's formats and both
// programs' command lines show outside the marks must be a number, a symbol of a slot, a code
// or a name the user gave. A word left outside is a text that went through no translation.
#include "exercises/code.h"
#include "exercises/table.h"
#include "platform/translation.h"
#include "tests/support/sheet_run.h"
#include "tests/support/shown_window.h"
#include "ui/qt/explanation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Translations = QStringLiteral(RIVULON2_DATA_DIR "/translations");

// What may stand outside the marks: the symbols that the slots' captions and the worked solutions
// write in the notation of the set-ups (given as arguments of translated texts, and so mostly
// inside the marks anyway), and the names the user chose.
const QStringList Symbols{u"P₁"_s, u"P₂"_s, u"P₃"_s, u"R₁"_s, u"R₂"_s, u"V₁"_s, u"V₂"_s, u"S₁"_s, u"S₂"_s, u"Z₁"_s,
    u"Z₂"_s, u"Q₂"_s, u"Qv"_s, u"Qm"_s, u"ZA"_s, u"ZB"_s, u"ZA'"_s, u"ZB'"_s, u"Pe"_s, u"Pu"_s, u"V"_s, u"P"_s, u"D"_s,
    u"d"_s, u"H"_s, u"h"_s, u"l"_s, u"t"_s, u"α"_s, u"η"_s, u"A"_s, u"B"_s, u"VA"_s, u"VB"_s, u"PA"_s, u"PB"_s, u"SA"_s,
    u"SB"_s, u"Q"_s, u"ZA′"_s, u"ZB′"_s, u"π"_s};

// The text outside the marks ⟦…⟧, which nest.
QString Unmarked(const QString& text)
{
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'⟦')
            ++depth;
        else if (c == u'⟧')
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            outside += c;
    }
    return outside;
}

// The words of `text` left outside the marks: runs of letters that are no number, no allowed
// symbol or name, no question code and no option of the command line.
QStringList UnmarkedWords(const QString& text, const QStringList& allowed = {})
{
    static const QRegularExpression word(u"(?<![\\p{L}\\p{N}_-])-?-?\\p{L}[\\p{L}\\p{N}\\p{M}₀-₉′'_.-]*"_s);
    static const QRegularExpression code(u"^[2-9A-Z]{4}(-[2-9A-Z]{1,4})+$"_s);
    QStringList words;
    const QString outside = Unmarked(text);
    for (auto m = word.globalMatch(outside); m.hasNext();) {
        QString w = m.next().captured();
        while (w.endsWith(u'.') || w.endsWith(u'-'))
            w.chop(1);
        if (w.startsWith(u'-') || code.match(w).hasMatch() || Symbols.contains(w) || allowed.contains(w))
            continue;
        words << w;
    }
    return words;
}

// Fails, naming where, when `text` holds a word outside the marks.
#define VERIFY_MARKED(text, where, ...)                                                                                \
    do {                                                                                                               \
        const QStringList words = UnmarkedWords(text __VA_OPT__(, ) __VA_ARGS__);                                      \
        QVERIFY2(words.isEmpty(),                                                                                      \
            qPrintable(QString(where) + u": "_s + words.join(u", "_s) + u"\n  in: "_s + QString(text).left(400)));     \
    } while (false)

QProcessEnvironment MarkedLanguage()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u"LC_ALL"_s);
    env.remove(u"LC_MESSAGES"_s);
    env.insert(u"LANG"_s, u"fr_FR.UTF-8"_s);
    env.insert(u"LANGUAGE"_s, u"qaa"_s);
    return env;
}

SheetRun Sheet(const QStringList& arguments, const QString& folder = QString())
{
    return RunSheet(arguments, folder, MarkedLanguage());
}

// The text an HTML page shows, its title, and what its attributes say to a reader (title, alt,
// aria-label). The pictures' own labels are left to their check.
QString HtmlText(QString html)
{
    static const QRegularExpression pictures(u"<svg\\b.*?</svg>"_s, QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression said(u"\\b(?:title|alt|aria-label)=\"([^\"]*)\""_s);
    static const QRegularExpression title(u"<title>([^<]*)</title>"_s);
    QString attributes = title.match(html).captured(1) + u'\n';
    for (auto m = said.globalMatch(html); m.hasNext();)
        attributes += m.next().captured(1) + u'\n';
    html.remove(pictures);
    QTextDocument document;
    document.setHtml(html);
    QTextDocument decode;
    decode.setHtml(attributes.replace(u'\n', u"<br>"_s));
    return document.toPlainText() + u'\n' + decode.toPlainText();
}

// Every text the window's widgets show or say to assistive technology, and its menus.
QStringList WidgetTexts(QWidget* top)
{
    QStringList texts{top->windowTitle()};
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : std::as_const(widgets)) {
        if (!w->isVisible())
            continue;
        texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << QString(button->text()).remove(u'&');
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts << edit->text();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            texts << plain->toPlainText();
        else if (auto* browser = qobject_cast<QTextBrowser*>(w))
            texts << browser->toPlainText();
        else if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (table->item(r, c))
                        texts << table->item(r, c)->text();
    }
    QList<QAction*> actions;
    if (auto* main = qobject_cast<QMainWindow*>(top))
        actions = main->menuBar()->actions();
    while (!actions.isEmpty()) {
        QAction* action = actions.takeFirst();
        texts << QString(action->text()).remove(u'&') << action->toolTip() << action->statusTip();
        if (action->menu())
            actions << action->menu()->actions();
    }
    return texts;
}

struct Gui : ShownWindow {
    template <class W> W* widget(const TControl& control) { return qobject_cast<W*>(set.Widget(control)); }
    void click(const TButton& button) { QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton); }
    void trigger(const TMenuItem& item) { set.Action(item)->trigger(); }
    void type(int k, const QString& text)
    {
        auto* e = widget<QLineEdit>(*f().edValues[k]);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
};

}  // namespace

class TestMarkedTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(SetLanguage(u"qaa"_s, {Translations})); }
    void cleanupTestCase() { SetLanguage(u"fr"_s, {Translations}); }

    // The marks are the test language's own: the same program says the same in French.
    void marksOnlyWrap()
    {
        QVERIFY(Tr("Window", "Quitter").startsWith(u"⟦"_s));
        QCOMPARE(Unmarked(Tr("Window", "Quitter")), QString());
        QCOMPARE(UnmarkedWords(u"⟦a ⟦b⟧ c⟧ 2,5 m P₁ 2222-6222-24FP faux"_s), QStringList{u"m"_s} << u"faux"_s);
    }

    // Every exercise played through: chosen, asked, answered wrongly then tried again, revealed,
    // explained, answered right; an unreadable value; the code's dialog; the about box.
    void window()
    {
        Gui g;
        TfRivulon2& f = g.f();
        ExplanationPanel panel(f, g.set);
        QStringList said;
        Application.OnErrorReport = [&](const TErrorReport& report) { said << report.title << report.text; };
        Application.OnInformation = [&](const QString& title, const QString& text) { said << title << text; };
        QStringList codes;
        Application.OnInputQuery = [&](const QString& title, const QString& prompt, QString& value) {
            said << title << prompt;
            if (codes.isEmpty())
                return false;
            value = codes.takeFirst();
            return true;
        };
        Application.OnConfirm = [&](const QString& title, const QString& text, const QString& accept) {
            said << title << text << accept;
            return true;
        };
        const auto look = [&](const QString& where) {
            // The first place that shows an unmarked word is enough to tell.
            if (QTest::currentTestFailed())
                return;
            // What the learner typed is theirs.
            for (const QString& text : WidgetTexts(g.set.Window()))
                VERIFY_MARKED(text, where, QStringList{u"xyz"_s});
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != g.set.Window() && top->isVisible())
                    for (const QString& text : WidgetTexts(top))
                        VERIFY_MARKED(text, where + u" (explanation)"_s);
            for (const QString& text : std::as_const(said))
                VERIFY_MARKED(text, where + u" (dialog)"_s, QStringList{u"xyz"_s});
            said.clear();
        };
        look(u"start"_s);
        for (int n = 1; n <= ExerciseCount(); ++n) {
            const QString where = u"exercise %1"_s.arg(n);
            g.trigger(f.ExerciseItem(n));
            look(where + u" chosen"_s);
            RandSeed(std::uint32_t(n));
            g.click(f.btQuestion);
            look(where + u" asked"_s);
            for (int k = 1; k <= SlotCount; ++k)
                if (f.edValues[k]->Visible() && !f.edValues[k]->ReadOnly())
                    g.type(k, u"1"_s);
            g.click(f.btQuestion);
            g.trigger(f.mHelpExplain);
            look(where + u" graded wrong"_s);
            g.trigger(f.mHelpRetry);
            look(where + u" tried again"_s);
            g.click(f.btShow);
            look(where + u" revealed"_s);
            g.click(f.btQuestion);
            g.w.AnswerRight();
            look(where + u" answered right"_s);
        }
        g.click(f.btQuestion);
        for (int k = 1; k <= SlotCount; ++k)
            if (f.edValues[k]->Visible() && !f.edValues[k]->ReadOnly()) {
                g.type(k, u"xyz"_s);
                break;
            }
        g.click(f.btQuestion);
        look(u"an unreadable value"_s);
        // A code refused, then the code of a question of another exercise, while one waits.
        codes = QStringList{u"2222"_s, f.Question().Code()};
        g.trigger(f.ExerciseItem(1));
        g.click(f.btQuestion);
        g.trigger(f.mExerciseCode);
        g.trigger(f.mExerciseCode);
        look(u"the code's dialog"_s);
        g.trigger(f.mHelpAbout);
        look(u"the about box"_s);
    }

    void sheetJsonl()
    {
        const SheetRun run = Sheet({u"--seed"_s, u"5"_s, u"--count"_s, u"3"_s, u"--key"_s, u"solutions+mistakes"_s});
        QCOMPARE(run.status, 0);
        const QList<QJsonObject> lines = JsonLines(run.out);
        QVERIFY(lines.size() >= 3 * ExerciseCount());
        for (const QJsonObject& line : lines) {
            const QString where = u"jsonl "_s + line[u"code"_s].toString();
            VERIFY_MARKED(line[u"statement"_s].toString(), where);
            VERIFY_MARKED(line[u"fluid"_s][u"name"_s].toString(), where);
            for (const QJsonValue& slot : line[u"slots"_s].toArray())
                if (slot[u"editVisible"_s].toBool())
                    VERIFY_MARKED(slot[u"caption"_s].toString() + u' ' + slot[u"unit"_s].toString(), where);
            for (const QJsonValue& step : line[u"solution"_s].toArray())
                VERIFY_MARKED(step.toString(), where);
            for (const QJsonValue& mistake : line[u"mistakes"_s].toArray())
                VERIFY_MARKED(mistake[u"message"_s].toString(), where);
        }
    }

    void sheetHtml()
    {
        const SheetRun run = Sheet({u"--seed"_s, u"5"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"2"_s, u"--key"_s,
            u"solutions+mistakes"_s, u"--out-of"_s, u"20"_s, u"--format"_s, u"html"_s});
        QCOMPARE(run.status, 0);
        const QString html = QString::fromUtf8(run.out);
        QVERIFY(html.contains(u"<html lang=\"qaa\">"_s));
        VERIFY_MARKED(HtmlText(html), u"html"_s);
    }

    void sheetPdf()
    {
        QTemporaryDir folder;
        const SheetRun run
            = Sheet({u"--seed"_s, u"5"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"1"_s, u"--key"_s,
                        u"solutions+mistakes"_s, u"--duplex"_s, u"--format"_s, u"pdf"_s, u"-o"_s, u"sheet.pdf"_s},
                folder.path());
        QCOMPARE(run.status, 0);
        QProcess text;
        text.start(u"pdftotext"_s, {folder.filePath(u"sheet.pdf"_s), u"-"_s});
        QVERIFY(text.waitForFinished(60000));
        QCOMPARE(text.exitCode(), 0);
        // The pictures' labels left apart: they are part of the drawing.
        const QStringList labels = PictureLabels();
        QString printed = QString::fromUtf8(text.readAllStandardOutput());
        VERIFY_MARKED(printed, u"pdf"_s, labels);
    }

    // The practice page: what its HTML shows, and every text of its data that its script shows.
    void sheetPractice()
    {
        QTemporaryDir folder;
        const SheetRun run
            = Sheet({u"--seed"_s, u"5"_s, u"--count"_s, u"2"_s, u"--format"_s, u"practice"_s, u"-o"_s, u"page.html"_s},
                folder.path());
        QCOMPARE(run.status, 0);
        QFile file(folder.filePath(u"page.html"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString page = QString::fromUtf8(file.readAll());
        static const QRegularExpression data(u"<script type=\"application/json\" id=\"practice-data\">(.*?)</script>"_s,
            QRegularExpression::DotMatchesEverythingOption);
        const QJsonDocument json = QJsonDocument::fromJson(data.match(page).captured(1).toUtf8());
        QVERIFY(json.isObject());
        // The page's identity, the pictures' drawing and the relations between answers are no text.
        const QStringList notShown{u"id"_s, u"picture"_s, u"carried"_s};
        QStringList texts;
        const std::function<void(const QJsonValue&)> collect = [&](const QJsonValue& value) {
            if (value.isString())
                texts << value.toString();
            else if (value.isArray())
                for (const QJsonValue& item : value.toArray())
                    collect(item);
            else if (value.isObject())
                for (const QJsonObject object = value.toObject(); const QString& key : object.keys())
                    if (!notShown.contains(key))
                        collect(object[key]);
        };
        collect(json.object());
        QVERIFY(texts.size() > 10);
        for (const QString& text : std::as_const(texts))
            VERIFY_MARKED(text, u"practice data"_s);
        static const QRegularExpression code(
            u"<(script|style)\\b.*?</\\1>"_s, QRegularExpression::DotMatchesEverythingOption);
        VERIFY_MARKED(HtmlText(page.remove(code)), u"practice page"_s);
    }

    void sheetMoodle()
    {
        const QStringList arguments{u"--seed"_s, u"5"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"1"_s,
            u"--decimal-separator"_s, u","_s, u"--format"_s, u"moodle"_s};
        const SheetRun run = Sheet(arguments);
        QCOMPARE(run.status, 0);
        QXmlStreamReader xml(run.out);
        static const QRegularExpression cloze(u"\\{1:NUMERICAL:|[=~](?:%-?[0-9.]+%)?-?[0-9.]+:[0-9.eE+-]+"_s);
        int texts = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isComment())
                // The settings, then the command that makes the file again, with its options.
                VERIFY_MARKED(xml.text().toString(), u"moodle's comment"_s,
                    arguments + QStringList{u"rivulon2-sheet"_s, u"quiz.xml"_s});
            if (xml.isStartElement() && xml.name() == u"text") {
                QTextDocument document;
                document.setHtml(xml.readElementText());
                const QString shown = document.toPlainText().remove(cloze);
                VERIFY_MARKED(shown, u"moodle"_s, QStringList{u"course"_s, u"Rivulon2"_s});
                ++texts;
            }
        }
        QVERIFY(!xml.hasError());
        QVERIFY(texts > 10);
    }

    void sheetAmc()
    {
        QTemporaryDir folder;
        const QString project = folder.filePath(u"amc"_s);
        const SheetRun run = Sheet({u"--seed"_s, u"5"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"1"_s, u"--out-of"_s,
            u"20"_s, u"--format"_s, u"amc"_s, u"-o"_s, project});
        QCOMPARE(run.status, 0);
        // The marks as LaTeX writes them, taken back.
        const auto read = [&](const QString& name) {
            QFile file(QDir(project).filePath(name));
            return !file.open(QIODevice::ReadOnly) ? QString()
                                                   : QString::fromUtf8(file.readAll())
                                                         .replace(u"\\ensuremath{[\\![}"_s, u"⟦"_s)
                                                         .replace(u"\\ensuremath{]\\!]}"_s, u"⟧"_s);
        };
        // AMC's commands and options, its files and folders, as the README names them.
        static const QRegularExpression commandLine(
            u"^\\s+(auto-multiple-choice|rivulon2-sheet|numero,|\\d+,).*$"_s, QRegularExpression::MultilineOption);
        static const QRegularExpression files(u"\\b[\\w~/.*-]+\\.(pdf|tex|xml|csv|xy|txt)\\b|\\b[\\w-]+/"_s);
        VERIFY_MARKED(read(u"README.txt"_s).remove(commandLine).remove(files), u"amc README.txt"_s);
        // The copies' LaTeX: its commands, the pictures' files and the values' ids are no words.
        static const QRegularExpression latex(u"\\\\[A-Za-z@]+|images/fluides\\d+\\.pdf|\\bQ\\d+-\\d+[a-z]?\\b"_s);
        for (const QString& copy : {u"copies/copie-1.tex"_s, u"copies/copie-2.tex"_s}) {
            const QString tex = read(copy);
            QVERIFY(!tex.isEmpty());
            VERIFY_MARKED(QString(tex).remove(latex), u"amc "_s + copy);
        }
        // The subject's texts printed on every copy, inside its macros.
        const QString subject = read(u"sujet.tex"_s);
        for (const char* marker : {"%NAME%", "%TICKS%", "%NUMBER%", "%COLUMNS%", "%QUESTION%", "%GIVEN%", "%ASKED%"})
            QVERIFY2(!subject.contains(QLatin1StringView(marker)), marker);
        const qsizetype begin = subject.indexOf(u"\\newcommand\\rvEntete"_s);
        const qsizetype end = subject.indexOf(u"\\makeatother"_s, begin);
        QVERIFY(begin > 0 && end > begin);
        QString printed = subject.mid(begin, end - begin);
        static const QRegularExpression comment(u"^%.*$"_s, QRegularExpression::MultilineOption);
        // Environments, AMC's inner names, tabular columns and lengths are LaTeX's own.
        static const QRegularExpression environments(u"\\\\(?:begin|end)\\{[^}]*\\}|[A-Za-z]*@[A-Za-z@]*"_s);
        printed.remove(comment).remove(environments).remove(latex);
        VERIFY_MARKED(printed, u"amc sujet.tex"_s,
            QStringList{u"t"_s, u"r"_s, u"pt"_s, u"width"_s, u"linewidth"_s, u"ex"_s, u"em"_s, u"mm"_s, u"etu"_s});
    }

    void commandLines_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        const QString sheet = QStringLiteral(RIVULON2_SHEET), window = QStringLiteral(RIVULON2_WINDOW);
        QTest::newRow("sheet --help") << sheet << QStringList{u"--help"_s};
        QTest::newRow("sheet --version") << sheet << QStringList{u"--version"_s};
        QTest::newRow("sheet unknown option") << sheet << QStringList{u"--bogus"_s};
        QTest::newRow("sheet bad value") << sheet << QStringList{u"--count"_s, u"0"_s};
        QTest::newRow("sheet bad code") << sheet << QStringList{u"--code"_s, u"22C2-6222-22EX"_s};
        QTest::newRow("sheet pdf without -o") << sheet << QStringList{u"--format"_s, u"pdf"_s};
        QTest::newRow("sheet too many") << sheet << QStringList{u"--count"_s, u"100"_s, u"--format"_s, u"html"_s};
        QTest::newRow("window --help") << window << QStringList{u"--help"_s};
        QTest::newRow("window --version") << window << QStringList{u"--version"_s};
        QTest::newRow("window unknown option") << window << QStringList{u"--bogus"_s};
    }
    void commandLines()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const SheetRun run = RunSheet(arguments, QString(), MarkedLanguage(), program);
        QVERIFY(run.status >= 0);
        // The user's own words, the programs' names, files and environment variables they name.
        const QStringList named{u"rivulon2"_s, u"rivulon2-sheet"_s, u"Rivulon2"_s};
        VERIFY_MARKED(
            QString::fromUtf8(run.out) + QString(run.err).remove(u"rivulon2-sheet:"_s), program, named + arguments);
    }

private:
    // The words the pictures write, which the drawing shows as it is.
    static QStringList PictureLabels()
    {
        QStringList labels;
        static const QRegularExpression text(u"<(?:text|tspan)\\b[^>]*>([^<]*)<"_s);
        for (int n = 1; n <= ExerciseCount(); ++n) {
            QFile file(QDir(QStringLiteral(RIVULON2_DATA_DIR)).filePath(u"fluides%1.svg"_s.arg(n)));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (auto m = text.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();)
                labels << m.next().captured(1).split(QRegularExpression(u"[\\s()]+"_s), Qt::SkipEmptyParts);
        }
        return labels;
    }
};

QTEST_MAIN(TestMarkedTexts)
#include "tst_marked_texts.moc"
