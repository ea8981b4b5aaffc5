// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet's PDF read back by poppler's tools: its text with any font a desktop has (TrueType or
// OpenType with CFF outlines), its fonts embedded with only the glyphs used and their text, pages
// of both sizes, and the same bytes for the same date.
#include "tests/support/sheet_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString Tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QProcessEnvironment WithFonts(const QString& fonts)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"FONTCONFIG_FILE"_s, fonts);
    return environment;
}

}  // namespace

class TestSheetPdf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils is not installed");
    }

    // Whatever the fonts, the statements read back from the PDF word for word, in fonts that are
    // embedded with their text.
    void textReadsBackWithAnyFont_data()
    {
        QTest::addColumn<QString>("fonts");  // a fontconfig file that holds only them
        QTest::newRow("DejaVu") << QStringLiteral(RIVULON2_FONTS_fixed);
        QTest::newRow("Noto") << QStringLiteral(RIVULON2_FONTS_noto);
        QTest::newRow("Liberation") << QStringLiteral(RIVULON2_FONTS_liberation);
        QTest::newRow("Cantarell, OpenType with CFF outlines") << QStringLiteral(RIVULON2_FONTS_cantarell_alone);
        QTest::newRow("URW, OpenType with CFF outlines") << QStringLiteral(RIVULON2_FONTS_urw);
    }
    void textReadsBackWithAnyFont()
    {
        QFETCH(QString, fonts);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"sheet.pdf"_s);
        const QStringList arguments{u"--seed"_s, u"31"_s, u"--count"_s, u"1"_s};
        const SheetRun run
            = RunSheet(arguments + QStringList{u"--format"_s, u"pdf"_s, u"-o"_s, pdf}, QString(), WithFonts(fonts));
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString text = Tool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}).simplified();
        const QList<QJsonObject> lines = JsonLines(RunSheet(arguments).out);
        QCOMPARE(lines.size(), 7);
        static const QRegularExpression word(u"\\p{L}{3,}"_s);
        for (const QJsonObject& line : lines)
            for (auto it = word.globalMatch(line[u"statement"].toString()); it.hasNext();) {
                const QString w = it.next().captured();
                QVERIFY2(text.contains(w), qPrintable(u"« %1 » is not in the text"_s.arg(w)));
            }
        const QStringList rows = Tool(u"pdffonts"_s, {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!rows.isEmpty());
        for (const QString& row : rows) {
            const QStringList columns = row.simplified().split(u' ');  // name type encoding emb sub uni id gen
            QVERIFY2(columns.size() >= 8, qPrintable(row));
            QCOMPARE(columns.at(columns.size() - 5), u"yes"_s);  // embedded
            QCOMPARE(columns.at(columns.size() - 3), u"yes"_s);  // with its text
        }
    }

    // The fonts hold the glyphs drawn, not the whole faces: a copy weighs less than its body
    // font's file alone. The copies are upright pages, the grid lying ones, the keys upright again.
    void fontsSubsetAndPagesOfBothSizes()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"sheet.pdf"_s);
        const SheetRun run = RunSheet({u"--seed"_s, u"5"_s, u"--copies"_s, u"2"_s, u"--count"_s, u"1"_s,
            u"--exercises"_s, u"2,5"_s, u"--format"_s, u"pdf"_s, u"-o"_s, pdf});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY2(QFileInfo(pdf).size() < QFileInfo(u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s).size(),
            qPrintable(QString::number(QFileInfo(pdf).size())));

        const QString info = Tool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"99"_s, pdf});
        QVERIFY(info.contains(u"Title:           Fiches d’exercices — dynamique des fluides"_s));
        static const QRegularExpression size(u"Page +(\\d+) size: +([0-9.]+) x ([0-9.]+) pts \\(A4\\)"_s);
        const QStringList pages = Tool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}).split(u'\f');
        int lying = 0, upright = 0;
        for (auto it = size.globalMatch(info); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const bool landscape = m.captured(2).toDouble() > m.captured(3).toDouble();
            const QString page = pages.value(m.captured(1).toInt() - 1);
            QCOMPARE(landscape, page.contains(u"Grille de correction"_s));
            ++(landscape ? lying : upright);
        }
        QVERIFY(lying >= 1);
        QCOMPARE(lying + upright, pages.size() - 1);  // the text ends with a form feed
    }

    // With SOURCE_DATE_EPOCH set, the same sheet is the same bytes, dated from it.
    void sameBytesForTheSameDate()
    {
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"SOURCE_DATE_EPOCH"_s, u"1700000000"_s);
        environment.insert(u"TZ"_s, u"UTC"_s);
        QByteArray files[2];
        for (int i = 0; i < 2; ++i) {
            const QString pdf = folder.filePath(u"sheet%1.pdf"_s.arg(i));
            const SheetRun run
                = RunSheet({u"--seed"_s, u"8"_s, u"--exercises"_s, u"3"_s, u"--format"_s, u"pdf"_s, u"-o"_s, pdf},
                    QString(), environment);
            QVERIFY2(run.status == 0, qPrintable(run.err));
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            files[i] = file.readAll();
            if (i == 0)
                QTest::qWait(1100);  // a clock that has moved on
        }
        QVERIFY(!files[0].isEmpty());
        QCOMPARE(files[0], files[1]);
        QVERIFY(files[0].contains("/CreationDate (D:20231114221320Z)"));
    }

    // An AMC project's pictures are PDFs too: with SOURCE_DATE_EPOCH set, two projects made from
    // the same options are the same files, the pictures dated from it.
    void amcProjectSameBytesForTheSameDate()
    {
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"SOURCE_DATE_EPOCH"_s, u"1700000000"_s);
        environment.insert(u"TZ"_s, u"UTC"_s);
        QMap<QString, QByteArray> projects[2];
        for (int i = 0; i < 2; ++i) {
            const QString project = folder.filePath(u"%1/project"_s.arg(i));
            QVERIFY(QDir().mkpath(QFileInfo(project).path()));
            const SheetRun run
                = RunSheet({u"--seed"_s, u"8"_s, u"--exercises"_s, u"3,5"_s, u"--format"_s, u"amc"_s, u"-o"_s, project},
                    QString(), environment);
            QVERIFY2(run.status == 0, qPrintable(run.err));
            QDirIterator files(project, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                projects[i].insert(file.fileName().mid(project.size()), file.readAll());
            }
        }
        QCOMPARE(projects[0].keys(), projects[1].keys());
        int pictures = 0;
        for (auto file = projects[0].cbegin(); file != projects[0].cend(); ++file) {
            QVERIFY2(file.value() == projects[1].value(file.key()), qPrintable(file.key()));
            if (file.key().endsWith(u".pdf"_s)) {
                QVERIFY2(file.value().contains("/CreationDate (D:20231114221320Z)"), qPrintable(file.key()));
                ++pictures;
            }
        }
        QVERIFY(pictures > 0);
    }
};

QTEST_GUILESS_MAIN(TestSheetPdf)
#include "tst_sheet_pdf.moc"
