// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' language: chosen from the locale as the C library does, or by --lang for the
// sheet, the translations found where the build puts them, and the texts looked up again when
// the language changes. The test language "qaa" marks every translated text ⟦…⟧.
#include "platform/translation.h"
#include "tests/support/sheet_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Translations = QStringLiteral(RIVULON2_DATA_DIR "/translations");

// The environment of a user with these locale variables (empty: unset).
QProcessEnvironment Locale(const QString& lcAll, const QString& lang, const QString& language)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        env.remove(QString::fromLatin1(variable));
    const std::pair<const char*, QString> set[] = {{"LC_ALL", lcAll}, {"LANG", lang}, {"LANGUAGE", language}};
    for (const auto& [variable, value] : set)
        if (!value.isEmpty())
            env.insert(QString::fromLatin1(variable), value);
    return env;
}

// The fields a question shows (the hidden ones keep what an earlier question of a batch left).
QJsonArray Shown(const QJsonObject& line)
{
    QJsonArray shown;
    for (const QJsonValue& slot : line[u"slots"_s].toArray())
        if (slot[u"editVisible"_s].toBool())
            shown << slot;
    return shown;
}

// The first line a program prints for --help.
QString HelpLine(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    const SheetRun run = RunSheet(arguments + QStringList{u"--help"_s}, QString(), env, program);
    return QString::fromUtf8(run.out).section(u'\n', 0, 0);
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void localeChoosesTheLanguage_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("first");
        const QString sheet = QStringLiteral(RIVULON2_SHEET), window = QStringLiteral(RIVULON2_WINDOW);
        const QString french = u"Utilisation"_s, english = u"Usage:"_s, marked = u"⟦Utilisation"_s;
        for (const auto& [name, program] : {std::pair{"sheet", sheet}, std::pair{"window", window}}) {
            const QByteArray n(name);
            QTest::newRow(n + " French locale") << program << QString() << u"fr_FR.UTF-8"_s << QString() << french;
            QTest::newRow(n + " British locale") << program << QString() << u"en_GB.UTF-8"_s << QString() << english;
            QTest::newRow(n + " American locale, LC_ALL")
                << program << u"en_US.UTF-8"_s << u"fr_FR.UTF-8"_s << QString() << english;
            QTest::newRow(n + " LANGUAGE first") << program << QString() << u"fr_FR.UTF-8"_s << u"qaa:fr"_s << marked;
            QTest::newRow(n + " a language without translation, then one")
                << program << QString() << u"de_DE.UTF-8"_s << u"de:en"_s << english;
            QTest::newRow(n + " French before English")
                << program << QString() << u"en_GB.UTF-8"_s << u"fr:en"_s << french;
            // As for every program of the system, the C locale is the C library's own messages.
            QTest::newRow(n + " C locale, LANGUAGE left aside")
                << program << u"C.UTF-8"_s << u"fr_FR.UTF-8"_s << u"en"_s << french;
            QTest::newRow(n + " no translation: French")
                << program << QString() << u"de_DE.UTF-8"_s << QString() << french;
        }
    }
    void localeChoosesTheLanguage()
    {
        QFETCH(QString, program);
        QFETCH(QString, lcAll);
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QString, first);
        const QString line = HelpLine(program, {}, Locale(lcAll, lang, language));
        QVERIFY2(line.startsWith(first), qPrintable(line));
    }

    // --lang outweighs the locale, for --help and for every message about the line itself.
    void sheetLanguageOption()
    {
        const QProcessEnvironment french = Locale(QString(), u"fr_FR.UTF-8"_s, QString());
        QVERIFY(HelpLine(QStringLiteral(RIVULON2_SHEET), {u"--lang"_s, u"qaa"_s}, french).startsWith(u"⟦"_s));
        QVERIFY(HelpLine(QStringLiteral(RIVULON2_SHEET), {u"--lang=qaa"_s}, french).startsWith(u"⟦"_s));
        const QProcessEnvironment marked = Locale(QString(), u"fr_FR.UTF-8"_s, u"qaa"_s);
        QVERIFY(HelpLine(QStringLiteral(RIVULON2_SHEET), {u"--lang"_s, u"fr"_s}, marked).startsWith(u"Utilisation"_s));
        QVERIFY(HelpLine(QStringLiteral(RIVULON2_SHEET), {u"--lang"_s, u"en"_s}, french).startsWith(u"Usage:"_s));

        const SheetRun wrong = RunSheet({u"--lang"_s, u"qaa"_s, u"--count"_s, u"0"_s}, QString(), french);
        QCOMPARE(wrong.status, 2);
        QVERIFY2(wrong.err.startsWith(u"⟦rivulon2-sheet\u00a0: ⟦"_s), qPrintable(wrong.err));
        // A language without translation, or a name that is no language, is refused in the
        // locale's language.
        for (const QString& asked : {u"de"_s, u"../en"_s, u"EN"_s, QString()}) {
            const SheetRun refused = RunSheet({u"--lang"_s, asked}, QString(), french);
            QCOMPARE(refused.status, 2);
            QVERIFY2(refused.err.contains(u"--lang attend fr ou en"_s), qPrintable(refused.err));
        }
    }

    // The English translation is whole: every text translated, and with the same markers for its
    // numbers, units and names as its French source.
    void englishIsComplete()
    {
        QFile file(QStringLiteral(RIVULON2_SOURCE_DIR "/i18n/rivulon2_en.ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader ts(&file);
        static const QRegularExpression marker(u"%\\d"_s);
        const auto markers = [](const QString& text) {
            QStringList found;
            for (auto m = marker.globalMatch(text); m.hasNext();)
                found << m.next().captured();
            found.sort();
            found.removeDuplicates();
            return found;
        };
        QString context, source;
        int messages = 0;
        while (!ts.atEnd()) {
            ts.readNext();
            if (!ts.isStartElement())
                continue;
            if (ts.name() == u"name")
                context = ts.readElementText();
            else if (ts.name() == u"source")
                source = ts.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (ts.name() == u"translation") {
                const QString type = ts.attributes().value(u"type"_s).toString();
                const QString translation = ts.readElementText(QXmlStreamReader::IncludeChildElements);
                const QString where = context + u": "_s + source.left(60);
                QVERIFY2(type.isEmpty(), qPrintable(u"not translated ("_s + type + u"), "_s + where));
                QVERIFY2(!translation.isEmpty(), qPrintable(u"empty, "_s + where));
                QCOMPARE(markers(translation), markers(source));
                ++messages;
            }
        }
        QVERIFY(!ts.hasError());
        QVERIFY(messages > 0);
    }

    // A question's code draws the same question in either language: the same numbers, the same
    // fields asked, only the words change; and the English code, read back, gives it again.
    void sameQuestionsInEitherLanguage()
    {
        const QStringList arguments{u"--seed"_s, u"31"_s, u"--count"_s, u"3"_s, u"--gravity"_s, u"9.81"_s};
        const QProcessEnvironment french = Locale(QString(), u"fr_FR.UTF-8"_s, QString());
        const SheetRun fr = RunSheet(arguments + QStringList{u"--lang"_s, u"fr"_s}, QString(), french);
        const SheetRun en = RunSheet(arguments + QStringList{u"--lang"_s, u"en"_s}, QString(), french);
        QCOMPARE(fr.status, 0);
        QCOMPARE(en.status, 0);
        const QList<QJsonObject> a = JsonLines(fr.out), b = JsonLines(en.out);
        QVERIFY(!a.isEmpty());
        QCOMPARE(a.size(), b.size());
        // What a language may change: the texts and the numbers as written.
        const auto numbers = [](QJsonObject line) {
            for (const char* text : {"statement", "solution", "mistakes"})
                line.remove(QLatin1StringView(text));
            QJsonObject fluid = line[u"fluid"_s].toObject();
            fluid.remove(u"name"_s);
            line[u"fluid"_s] = fluid;
            QJsonArray slots;
            for (const QJsonValue& value : line[u"slots"_s].toArray()) {
                QJsonObject slot = value.toObject();
                for (const char* text : {"caption", "text"})
                    slot.remove(QLatin1StringView(text));
                slots << slot;
            }
            line[u"slots"_s] = slots;
            return line;
        };
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString code = a[i][u"code"_s].toString();
            QCOMPARE(numbers(b[i]), numbers(a[i]));
            QVERIFY2(a[i][u"statement"_s] != b[i][u"statement"_s], qPrintable(code));
            const SheetRun again = RunSheet({u"--code"_s, code, u"--lang"_s, u"en"_s}, QString(), french);
            QCOMPARE(again.status, 0);
            const QList<QJsonObject> one = JsonLines(again.out);
            QCOMPARE(one.size(), 1);
            QCOMPARE(one[0][u"statement"_s], b[i][u"statement"_s]);
            QCOMPARE(Shown(one[0]), Shown(b[i]));
        }
    }

    // The AMC project prints AMC's own words (the copy's heading, "Mark", the boxes' legends) in
    // the sheet's language: its package's French option, and none for English, its default.
    void amcLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("readme");
        QTest::newRow("French") << u"fr"_s << u"\\usepackage[francais,noshuffle,noshufflegroups]{automultiplechoice}"_s
                                << u"Projet Auto Multiple Choice"_s;
        QTest::newRow("English") << u"en"_s << u"\\usepackage[noshuffle,noshufflegroups]{automultiplechoice}"_s
                                 << u"Auto Multiple Choice project"_s;
    }
    void amcLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, package);
        QFETCH(QString, readme);
        QTemporaryDir folder;
        const SheetRun run = RunSheet({u"--lang"_s, language, u"--count"_s, u"1"_s, u"--exercises"_s, u"2"_s,
                                          u"--format"_s, u"amc"_s, u"-o"_s, u"amc"_s},
            folder.path());
        QCOMPARE(run.status, 0);
        QFile subject(folder.filePath(u"amc/sujet.tex"_s)), guide(folder.filePath(u"amc/README.txt"_s));
        QVERIFY(subject.open(QIODevice::ReadOnly) && guide.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(subject.readAll()).contains(package));
        QVERIFY(QString::fromUtf8(guide.readLine()).startsWith(readme));
    }

    // In the programs' own process: each text is looked up in the language set last.
    void textsFollowTheLanguage()
    {
        const QStringList folders = TranslationFolders({Translations});
        const char* const source = "--help et --version ne prennent pas de valeur";
        QCOMPARE(Language(), u"fr"_s);
        QVERIFY(LanguageAvailable(u"fr"_s, {}));
        QVERIFY(LanguageAvailable(u"qaa"_s, folders));
        QVERIFY(!LanguageAvailable(u"de"_s, folders));
        QVERIFY(!LanguageAvailable(u"../translations/rivulon2_qaa"_s, folders));
        const QString french = Tr("WindowCommandLine", source);
        QVERIFY(SetLanguage(u"qaa"_s, folders));
        QCOMPARE(Language(), u"qaa"_s);
        QCOMPARE(Tr("WindowCommandLine", source), u"⟦"_s + french + u"⟧"_s);
        QVERIFY(!SetLanguage(u"de"_s, folders));
        QCOMPARE(Language(), u"qaa"_s);
        QVERIFY(SetLanguage(u"fr"_s, folders));
        QCOMPARE(Tr("WindowCommandLine", source), french);
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
