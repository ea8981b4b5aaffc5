// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet command on a hostile machine: stopped by a signal in the middle of a long sheet
// (Ctrl+C, kill, a closed terminal, SIGQUIT), also where the file system has no unnamed
// temporary files, it leaves the target as it was and nothing beside it, and the next run removes
// what a killed one left; a full disk or a file-size limit is reported, never taken for success,
// and the old target stays; the two outputs of a run are never one file, whatever links lead
// there; no font at all is reported; it runs as a batch job (nohup, no display); its messages
// quote the system's reasons in the user's language.
#include "platform/runtime.h"
#include "tests/support/sheet_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Bytes the process has written so far, -1 once it is gone.
qint64 Written(qint64 pid)
{
    QFile io(u"/proc/%1/io"_s.arg(pid));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QByteArray Previous = "previous sheet\n";

// The sheet run as a batch job may meet it: with a file-size limit (ulimit -f, its signal
// ignored so that the write fails instead), or with a signal ignored by the caller (nohup).
SheetRun Batch(const QStringList& arguments, const QString& folder, qint64 sizeLimit, int ignored = 0,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProgram(QStringLiteral(RIVULON2_SHEET));
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([sizeLimit, ignored] {
        if (sizeLimit >= 0) {
            const rlimit limit{rlim_t(sizeLimit), rlim_t(sizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_IGN);
        }
        if (ignored)
            signal(ignored, SIG_IGN);
    });
    process.start();
    SheetRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The largest file under `folder`, by its path from there, and its size.
std::pair<QString, qint64> Largest(const QString& folder)
{
    std::pair<QString, qint64> largest{QString(), -1};
    const QDir root(folder);
    for (const QString& name : root.entryList(QDir::Files)) {
        if (const qint64 size = QFileInfo(root.filePath(name)).size(); size > largest.second)
            largest = {name, size};
    }
    for (const QString& sub : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto [name, size] = Largest(root.filePath(sub));
        if (size > largest.second)
            largest = {sub + u'/' + name, size};
    }
    return largest;
}

// Whether a mount namespace of our own can be made (unprivileged user namespaces).
bool OwnMounts()
{
    static const bool available = QProcess::execute(u"unshare"_s, {u"-Urm"_s, u"true"_s}) == 0;
    return available;
}

// Runs `script` by sh in a mount namespace of its own, its arguments after it ($0 the first),
// and gives its status: 77 where no namespace or mount can be made here.
int InOwnMounts(const QString& script, const QStringList& arguments)
{
    if (!OwnMounts())
        return 77;
    QProcess sh;
    sh.start(u"unshare"_s, QStringList{u"-Urm"_s, u"sh"_s, u"-c"_s, script} + arguments);
    return sh.waitForFinished(120000) && sh.exitStatus() == QProcess::NormalExit ? sh.exitCode() : -1;
}

}  // namespace

class TestSheetHostile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalStopsTheSheet_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("unnamed");  // whether the file system offers unnamed temporary files
        const struct {
            const char* name;
            int number;
        } signals[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGQUIT", SIGQUIT}};
        for (const auto& s : signals) {
            QTest::addRow("%s", s.name) << s.number << true;
            QTest::addRow("%s, named temporary file", s.name) << s.number << false;
        }
    }
    void signalStopsTheSheet()
    {
        QFETCH(int, signal);
        QFETCH(bool, unnamed);
        QTemporaryDir folder;
        const QString target = folder.filePath(u"sheet.jsonl"_s);
        {
            QFile previous(target);
            QVERIFY(previous.open(QIODevice::WriteOnly) && previous.write("previous sheet\n") == 15);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!unnamed) {
            environment.insert(u"LD_PRELOAD"_s, QStringLiteral(RIVULON2_NO_UNNAMED_TMPFILE));
            // Under AddressSanitizer the preloaded library comes before its runtime.
            environment.insert(
                u"ASAN_OPTIONS"_s, environment.value(u"ASAN_OPTIONS"_s) + u":verify_asan_link_order=0"_s);
        }
        QProcess sheet;
        sheet.setProcessEnvironment(environment);
        sheet.start(QStringLiteral(RIVULON2_SHEET),
            {u"--seed"_s, u"1"_s, u"--copies"_s, u"500"_s, u"--count"_s, u"1000"_s, u"-o"_s, target});
        QVERIFY(sheet.waitForStarted());

        // The sheet is being written once its first bytes are out (and, without unnamed files,
        // its temporary file is beside the target).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool writing = false;
        while (!writing && std::chrono::steady_clock::now() < deadline) {
            writing = Written(sheet.processId()) > 0 && (unnamed || Entries(folder.path()).size() == 2);
            if (!writing)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QVERIFY2(writing, qPrintable(Entries(folder.path()).join(u", "_s)));
        QCOMPARE(::kill(pid_t(sheet.processId()), signal), 0);
        QVERIFY(sheet.waitForFinished(60000));

        // What the sheet said goes with a failure: under the sanitizers a crash here is their report.
        const QString err = QString::fromUtf8(sheet.readAllStandardError());
        QVERIFY2(sheet.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QVERIFY2(sheet.exitCode() == 128 + signal, qPrintable(u"status %1: "_s.arg(sheet.exitCode()) + err));
        QVERIFY2(err.startsWith(u"rivulon2-sheet\u00a0: interrompu\u00a0; "_s + target), qPrintable(err));
        QCOMPARE(Entries(folder.path()), QStringList{u"sheet.jsonl"_s});
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("previous sheet\n"));
    }

    // A write refused on the way, up to the very last bytes: status 1, one French line naming
    // the file that failed and the system's reason, the old target as it was and nothing beside
    // it; in every format, and for the files of an AMC project.
    void refusedWriteLeavesTheTarget_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("way");  // a file-size limit one byte short, or a small disk of its own
        const QStringList one{u"--seed"_s, u"4"_s, u"--exercises"_s, u"1,4,7"_s};
        for (const char* format : {"jsonl", "html", "pdf", "moodle", "amc"})
            QTest::addRow("%s, a byte short", format)
                << one + QStringList{u"--format"_s, QString::fromLatin1(format)} << u"limit"_s;
        QTest::newRow("pdf with its keys apart, a byte short")
            << one + QStringList{u"--format"_s, u"pdf"_s, u"--key-output"_s, u"keys.pdf"_s} << u"limit"_s;
        for (const char* format : {"jsonl", "pdf", "amc"})
            QTest::addRow("%s, a full disk", format)
                << one + QStringList{u"--format"_s, QString::fromLatin1(format)} << u"disk"_s;
    }
    void refusedWriteLeavesTheTarget()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, way);
        const bool amc = arguments.contains(u"amc"_s);
        const bool keys = arguments.contains(u"--key-output"_s);
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(u"whole"_s);
        const QString name = amc ? u"projet"_s : u"sheet.out"_s;
        const SheetRun whole = Batch(arguments + QStringList{u"-o"_s, name}, folder.filePath(u"whole"_s), -1);
        QVERIFY2(whole.status == 0, qPrintable(whole.err));
        const QString made = folder.filePath(u"whole/"_s + name);

        if (way == u"disk") {
            if (!OwnMounts())
                QSKIP("no mount namespace of our own here (unshare -Urm)");
            // A disk that holds the old sheet and half of the new one.
            const qint64 need = amc ? Largest(made).second * 4 : QFileInfo(made).size();
            const qint64 size = std::max<qint64>(2, need / 2 / 4096) * 4096;
            QDir(folder.path()).mkdir(u"disk"_s);
            const QString disk = folder.filePath(u"disk"_s), report = folder.path();
            const QString script = uR"(mount -t tmpfs -o size=%1 tmpfs "$0" || exit 77
[ -z "$2" ] && printf 'previous sheet\n' > "$0/$1"
shift 2; "$@" > "%2/out" 2> "%2/err"; echo $? > "%2/status"; cat "$0/%3" > "%2/kept" 2>/dev/null; ls -A "$0" > "%2/entries")"_s
                                       .arg(size)
                                       .arg(report, name);
            QProcess sh;
            sh.start(u"unshare"_s,
                QStringList{u"-Urm"_s, u"sh"_s, u"-c"_s, script, disk, name, amc ? u"amc"_s : QString(),
                    QStringLiteral(RIVULON2_SHEET)}
                    + arguments + QStringList{u"-o"_s, disk + u'/' + name});
            QVERIFY(sh.waitForFinished(120000));
            if (sh.exitCode() == 77)
                QSKIP("no tmpfs of our own here");
            const QString err = QString::fromUtf8(Read(folder.filePath(u"err"_s)));
            QCOMPARE(Read(folder.filePath(u"status"_s)).trimmed(), QByteArray("1"));
            QCOMPARE(err.count(u'\n'), 1);
            QVERIFY2(err.startsWith(u"rivulon2-sheet\u00a0: impossible d’écrire "_s + disk + u'/' + name)
                    && err.trimmed().endsWith(u"\u00a0: Aucun espace disponible sur le périphérique"_s),
                qPrintable(err));
            QCOMPARE(Read(folder.filePath(u"kept"_s)), amc ? QByteArray() : Previous);
            QCOMPARE(Read(folder.filePath(u"entries"_s)).trimmed(), amc ? QByteArray() : name.toUtf8());
            return;
        }

        // One byte short of the file that is written last and whole: the sheet, or the largest
        // file of the project.
        const auto [failing, size] = amc ? Largest(made) : std::pair{name, QFileInfo(made).size()};
        QVERIFY(size > 0);
        if (!amc) {
            QVERIFY(Write(folder.filePath(name), Previous));
            if (keys) {
                QVERIFY(QFileInfo(folder.filePath(u"whole/keys.pdf"_s)).size() < size);
                QVERIFY(Write(folder.filePath(u"keys.pdf"_s), Previous));
            }
        }
        const QStringList before = Entries(folder.path());
        const SheetRun run = Batch(arguments + QStringList{u"-o"_s, name}, folder.path(), size - 1);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.ErrLines().size(), 1);
        QCOMPARE(run.err.trimmed(),
            u"rivulon2-sheet\u00a0: impossible d’écrire "_s + folder.filePath(amc ? name + u'/' + failing : name)
                + u"\u00a0: Fichier trop gros"_s);
        QCOMPARE(Entries(folder.path()), before);
        if (!amc)
            QCOMPARE(Read(folder.filePath(name)), Previous);
        if (keys)
            QCOMPARE(Read(folder.filePath(u"keys.pdf"_s)), Previous);
    }

    // The key file refused: the line names it, not the copies' file, which stays as it was.
    void refusedKeyFileIsNamed()
    {
        if (!QFileInfo::exists(u"/dev/full"_s))
            QSKIP("no /dev/full here");
        QTemporaryDir folder;
        QVERIFY(Write(folder.filePath(u"copies.pdf"_s), Previous));
        const SheetRun run = Batch(
            {u"--format"_s, u"pdf"_s, u"-o"_s, u"copies.pdf"_s, u"--key-output"_s, u"/dev/full"_s}, folder.path(), -1);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err.trimmed(),
            u"rivulon2-sheet\u00a0: impossible d’écrire /dev/full\u00a0: Aucun espace disponible sur le périphérique"_s);
        QCOMPARE(Read(folder.filePath(u"copies.pdf"_s)), Previous);
        QCOMPARE(Entries(folder.path()), QStringList{u"copies.pdf"_s});
    }

    // The teacher's pack never goes over the copies, whatever name leads to their file: the run
    // is refused before anything is written.
    void twoOutputsAreNeverOneFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("exists");  // the copies' file is there before the run
        QTest::newRow("symbolic link to the copies") << u"symbolic link"_s << true;
        QTest::newRow("symbolic link to a file still to be made") << u"symbolic link"_s << false;
        QTest::newRow("linked folder") << u"linked folder"_s << true;
        QTest::newRow("linked folder, a file still to be made") << u"linked folder"_s << false;
        QTest::newRow("hard link") << u"hard link"_s << true;
        QTest::newRow("folder mounted twice, a file still to be made") << u"bind mount"_s << false;
        QTest::newRow("standard output sent to the key file") << u"standard output"_s << true;
    }
    void twoOutputsAreNeverOneFile()
    {
        QFETCH(QString, how);
        QFETCH(bool, exists);
        QTemporaryDir folder;
        const QString copies = folder.filePath(u"copies.html"_s);
        if (exists)
            QVERIFY(Write(copies, Previous));
        QString keys = folder.filePath(u"keys.html"_s);
        if (how == u"symbolic link")
            QVERIFY(QFile::link(copies, keys));
        else if (how == u"hard link")
            QCOMPARE(::link(QFile::encodeName(copies).constData(), QFile::encodeName(keys).constData()), 0);
        if (how == u"linked folder") {
            QVERIFY(QFile::link(folder.path(), folder.filePath(u"alias"_s)));
            keys = folder.filePath(u"alias/copies.html"_s);
        }
        const QStringList before = Entries(folder.path());

        if (how == u"bind mount") {
            // The folder seen at a second place: two real paths, one folder.
            QVERIFY(QDir(folder.path()).mkdir(u"twice"_s));
            QTemporaryDir report;
            const QString script = uR"(mount --bind "$0" "$0/twice" || exit 77
"$1" --format html -o "$0/copies.html" --key-output "$0/twice/copies.html" 2> "$2/err"; echo $? > "$2/status")"_s;
            const int status = InOwnMounts(script, {folder.path(), QStringLiteral(RIVULON2_SHEET), report.path()});
            if (status == 77)
                QSKIP("no mount namespace of our own here (unshare -Urm)");
            QCOMPARE(status, 0);
            const QString err = QString::fromUtf8(Read(report.filePath(u"err"_s)));
            QCOMPARE(Read(report.filePath(u"status"_s)).trimmed(), QByteArray("1"));
            QVERIFY2(err.startsWith(u"rivulon2-sheet\u00a0: refuse d’écrire les corrigés dans "_s
                         + folder.filePath(u"twice/copies.html"_s)),
                qPrintable(err));
            QCOMPARE(Entries(folder.path()), QStringList{u"twice"_s});
            return;
        }

        QProcess process;
        process.setWorkingDirectory(folder.path());
        if (how == u"standard output")
            keys = copies;
        QStringList arguments{u"--format"_s, u"html"_s, u"--key-output"_s, keys};
        if (how == u"standard output")
            process.setStandardOutputFile(copies, QIODevice::Append);
        else
            arguments << u"-o"_s << copies;
        process.start(QStringLiteral(RIVULON2_SHEET), arguments);
        QVERIFY(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(err.startsWith(u"rivulon2-sheet\u00a0: refuse d’écrire les corrigés dans "_s + keys)
                && err.count(u'\n') == 1,
            qPrintable(err));
        QCOMPARE(Entries(folder.path()), before);
        QCOMPARE(Read(copies), exists ? Previous : QByteArray());
    }

    // Without a single font the PDF would have no text and an AMC project's pictures no labels:
    // refused in French, status 1, nothing written; the formats that draw no text still work.
    void noFontAtAll_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("works");
        QTest::newRow("pdf") << u"pdf"_s << false;
        QTest::newRow("amc") << u"amc"_s << false;
        QTest::newRow("html") << u"html"_s << true;
        QTest::newRow("jsonl") << u"jsonl"_s << true;
    }
    void noFontAtAll()
    {
        QFETCH(QString, format);
        QFETCH(bool, works);
        QTemporaryDir folder;
        QDir(folder.path()).mkdir(u"out"_s);
        const QString fonts = folder.filePath(u"fonts.conf"_s);
        QVERIFY(Write(fonts,
            "<?xml version=\"1.0\"?><fontconfig><cachedir>" + QFile::encodeName(folder.filePath(u"cache"_s))
                + "</cachedir></fontconfig>\n"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"FONTCONFIG_FILE"_s, fonts);
        const SheetRun run
            = Batch({u"--format"_s, format, u"-o"_s, u"sheet"_s}, folder.filePath(u"out"_s), -1, 0, environment);
        if (works) {
            QVERIFY2(run.status == 0, qPrintable(run.err));
            return;
        }
        QCOMPARE(run.status, 1);
        QCOMPARE(run.ErrLines().size(), 1);
        QVERIFY2(run.err.startsWith(u"rivulon2-sheet\u00a0: aucune police de caractères n’est disponible"_s),
            qPrintable(run.err));
        QCOMPARE(Entries(folder.filePath(u"out"_s)), QStringList());
    }

    // A file made read-only is not replaced, though its folder would let a new file take its name:
    // refused as writing into it is.
    void readOnlyTargetKept()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(u"sheet.jsonl"_s);
        QVERIFY(Write(target, Previous));
        // Run as another user where the tests run as root, whom no permission stops.
        const bool root = geteuid() == 0;
        QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777)));
        if (root)
            QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
        QVERIFY(
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QProcess process;
        process.setChildProcessModifier([root] {
            if (root && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(99);
        });
        process.start(QStringLiteral(RIVULON2_SHEET), {u"--count"_s, u"1"_s, u"-o"_s, target});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
            u"rivulon2-sheet\u00a0: impossible d’écrire "_s + target + u"\u00a0: Permission non accordée\n"_s);
        QCOMPARE(Read(target), Previous);
        QCOMPARE(Entries(folder.path()), QStringList{u"sheet.jsonl"_s});
    }

    // A file replaced keeps its owner and group as it keeps its permissions: root making a sheet
    // over a user's file leaves it the user's, still writable by them.
    void replacedFileKeepsItsOwner()
    {
        if (geteuid() != 0)
            QSKIP("only root may give a file to another user");
        QTemporaryDir folder;
        const QString target = folder.filePath(u"sheet.jsonl"_s);
        QVERIFY(Write(target, Previous));
        const QByteArray name = QFile::encodeName(target);
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        QCOMPARE(::chmod(name.constData(), 0640), 0);
        const SheetRun run = RunSheet({u"--count"_s, u"1"_s, u"-o"_s, target});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(Read(target) != Previous);
        struct stat info { };
        QCOMPARE(::stat(name.constData(), &info), 0);
        QCOMPARE(info.st_uid, uid_t(65534));
        QCOMPARE(info.st_gid, gid_t(65534));
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
    }

    // An AMC project's folder named as a shell's completion writes it ("projet/"), or as "." from
    // inside the empty folder made for it, is that folder: the project is made there.
    void projectFolderNamedAsAFolder_data()
    {
        QTest::addColumn<QString>("run");  // where the command runs, inside the test's folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("project");  // where it is made, inside the test's folder
        QTest::newRow("new, with a slash") << QString() << u"projet/"_s << u"projet"_s;
        QTest::newRow("empty, with slashes") << QString() << u"vide//"_s << u"vide"_s;
        QTest::newRow("empty, from inside") << u"vide"_s << u"."_s << u"vide"_s;
        QTest::newRow("empty, from below") << u"vide/sous"_s << u".."_s << QString();
    }
    void projectFolderNamedAsAFolder()
    {
        QFETCH(QString, run);
        QFETCH(QString, name);
        QFETCH(QString, project);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(run.isEmpty() ? u"vide"_s : run));
        const SheetRun sheet
            = RunSheet({u"--count"_s, u"1"_s, u"--format"_s, u"amc"_s, u"-o"_s, name}, folder.filePath(run));
        if (project.isEmpty()) {
            // Not empty: the folder below is in it.
            QCOMPARE(sheet.status, 1);
            QCOMPARE(Entries(folder.filePath(u"vide"_s)), QStringList{u"sous"_s});
            return;
        }
        QVERIFY2(sheet.status == 0, qPrintable(sheet.err));
        QVERIFY(QFileInfo(folder.filePath(project + u"/sujet.tex"_s)).isFile());
        QCOMPARE(
            Entries(folder.path()), (project == u"vide" ? QStringList{u"vide"_s} : QStringList{project, u"vide"_s}));
    }

    // A name that the system takes but that leaves no room for the work mark after it is written
    // all the same: the work's name is cut, and two long names cut alike stay apart. Named temporary
    // files, as on NFS, where the work beside a file has a name.
    void longNamesHaveRoomForTheirWork_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("made");
        const QString stem(236, u'x');
        QTest::newRow("amc project") << QStringList{u"--format"_s, u"amc"_s, u"-o"_s, QString(240, u'p')}
                                     << QStringList{QString(240, u'p')};
        QTest::newRow("jsonl") << QStringList{u"-o"_s, stem + u".jsonl"_s} << QStringList{stem + u".jsonl"_s};
        QTest::newRow("pdf and its key file, cut alike")
            << QStringList{u"--format"_s, u"pdf"_s, u"-o"_s, stem + u"-a.pdf"_s, u"--key-output"_s, stem + u"-b.pdf"_s}
            << QStringList{stem + u"-a.pdf"_s, stem + u"-b.pdf"_s};
    }
    void longNamesHaveRoomForTheirWork()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, made);
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LD_PRELOAD"_s, QStringLiteral(RIVULON2_NO_UNNAMED_TMPFILE));
        environment.insert(u"ASAN_OPTIONS"_s, environment.value(u"ASAN_OPTIONS"_s) + u":verify_asan_link_order=0"_s);
        const SheetRun run = RunSheet(QStringList{u"--count"_s, u"1"_s} + arguments, folder.path(), environment);
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(Entries(folder.path()), made);
    }

    // A ".." after a symbolic link goes where the system takes it, up from the link's folder, for
    // a file as for a project, and the message names that path, not the one cleaned of "..".
    void dotDotAfterALink()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(u"real/sub"_s));
        QVERIFY(QFile::link(folder.filePath(u"real/sub"_s), folder.filePath(u"link"_s)));
        const SheetRun project
            = RunSheet({u"--count"_s, u"1"_s, u"--format"_s, u"amc"_s, u"-o"_s, u"link/../project"_s}, folder.path());
        QVERIFY2(project.status == 0, qPrintable(project.err));
        QVERIFY(QFileInfo(folder.filePath(u"real/project/sujet.tex"_s)).isFile());
        const SheetRun missing
            = RunSheet({u"--count"_s, u"1"_s, u"-o"_s, u"link/../missing/sheet.jsonl"_s}, folder.path());
        QCOMPARE(missing.status, 1);
        QCOMPARE(missing.err,
            u"rivulon2-sheet\u00a0: impossible d’écrire "_s + folder.filePath(u"link/../missing/sheet.jsonl"_s)
                + u"\u00a0: Aucun fichier ou dossier de ce type\n"_s);
        QCOMPARE(Entries(folder.path()), (QStringList{u"link"_s, u"real"_s}));
    }

    // A loop of symbolic links is refused as the system refuses to open it, for the copies' file as
    // for the key file, and neither link is replaced by a file of the sheet's own.
    void loopOfLinksRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("copies") << QStringList{u"-o"_s, u"loop"_s};
        QTest::newRow("key file") << QStringList{
            u"--format"_s, u"html"_s, u"-o"_s, u"sheet.html"_s, u"--key-output"_s, u"loop"_s};
    }
    void loopOfLinksRefused()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir folder;
        QVERIFY(QFile::link(u"back"_s, folder.filePath(u"loop"_s)));
        QVERIFY(QFile::link(u"loop"_s, folder.filePath(u"back"_s)));
        const SheetRun run = RunSheet(QStringList{u"--count"_s, u"1"_s} + arguments, folder.path());
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err,
            u"rivulon2-sheet\u00a0: impossible d’écrire "_s + folder.filePath(u"loop"_s)
                + u"\u00a0: Trop de niveaux de liens symboliques\n"_s);
        QCOMPARE(Entries(folder.path()), (QStringList{u"back"_s, u"loop"_s}));
        QCOMPARE(QFileInfo(folder.filePath(u"loop"_s)).symLinkTarget(), folder.filePath(u"back"_s));
        QCOMPARE(QFileInfo(folder.filePath(u"back"_s)).symLinkTarget(), folder.filePath(u"loop"_s));
    }

    // A name of the command's own standard output is that open file, written where the caller's
    // ">>" appends: the file it leads to is not replaced by a new one holding the sheet alone.
    void namesOfStandardOutput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("/dev/stdout") << u"/dev/stdout"_s;
        QTest::newRow("/dev/fd/1") << u"/dev/fd/1"_s;
        QTest::newRow("/proc/self/fd/1") << u"/proc/self/fd/1"_s;
        QTest::newRow("a link to /dev/stdout") << u"out"_s;
    }
    void namesOfStandardOutput()
    {
        QFETCH(QString, name);
        QTemporaryDir folder;
        const QString log = folder.filePath(u"log.jsonl"_s);
        QVERIFY(Write(log, Previous));
        QVERIFY(QFile::link(u"/dev/stdout"_s, folder.filePath(u"out"_s)));
        struct stat before { };
        QCOMPARE(stat(QFile::encodeName(log).constData(), &before), 0);
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.setStandardOutputFile(log, QIODevice::Append);
        process.start(QStringLiteral(RIVULON2_SHEET), {u"--seed"_s, u"3"_s, u"--count"_s, u"1"_s, u"-o"_s, name});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        const QByteArray written = Read(log);
        QVERIFY2(written.startsWith(Previous + "{\"copy\": 1,"), written.left(200).constData());
        QCOMPARE(written.count('\n'), 8);  // the line before, then one question of each exercise
        struct stat after { };
        QCOMPARE(stat(QFile::encodeName(log).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(Entries(folder.path()), (QStringList{u"log.jsonl"_s, u"out"_s}));
    }

    // Beside a target, only the command's own leftovers go: a file or a folder by that name that
    // another user owns, that has a second name, or that holds what a project never does, stays.
    void othersFilesNeverRemoved()
    {
        QTemporaryDir folder;
        const QString mark = u".rivulon2-partiel-99999999"_s;  // beyond any process number: none alive
        const QDir here(folder.path());
        // What is the command's own leftover, and goes.
        QVERIFY(Write(folder.filePath(u"sheet.jsonl"_s + mark), "left by a killed run\n"));
        QVERIFY(here.mkpath(u"project"_s + mark + u"/copies"_s));
        QVERIFY(Write(folder.filePath(u"project"_s + mark + u"/sujet.tex"_s), "%\n"));
        // What is not, and stays.
        QVERIFY(Write(folder.filePath(u"notes.txt"_s), "my notes\n"));
        QCOMPARE(::link(QFile::encodeName(folder.filePath(u"notes.txt"_s)).constData(),
                     QFile::encodeName(folder.filePath(u"notes.jsonl"_s + mark)).constData()),
            0);
        QVERIFY(Write(folder.filePath(u"exam.jsonl.partiel-2024"_s), "an exam\n"));
        QVERIFY(here.mkpath(u"thesis"_s + mark + u"/copies"_s));
        QVERIFY(Write(folder.filePath(u"thesis"_s + mark + u"/chapter.tex"_s), "my thesis\n"));
        const bool root = geteuid() == 0;
        if (root) {
            QVERIFY(Write(folder.filePath(u"theirs.jsonl"_s + mark), "another user's\n"));
            QCOMPARE(
                ::chown(QFile::encodeName(folder.filePath(u"theirs.jsonl"_s + mark)).constData(), 65534, 65534), 0);
        }
        const QStringList kept = Entries(folder.path()).filter(QRegularExpression(u"^(?!sheet|project)"_s));

        for (const char* target : {"sheet.jsonl", "project", "notes.jsonl", "exam.jsonl", "thesis", "theirs.jsonl"}) {
            const QString format = QString::fromLatin1(target).contains(u'.') ? u"jsonl"_s : u"amc"_s;
            QDir(folder.filePath(QString::fromLatin1(target))).removeRecursively();
            QFile::remove(folder.filePath(QString::fromLatin1(target)));
            const SheetRun run = RunSheet(
                {u"--count"_s, u"1"_s, u"--format"_s, format, u"-o"_s, QString::fromLatin1(target)}, folder.path());
            QVERIFY2(run.status == 0, qPrintable(run.err));
        }
        QStringList expected = kept;
        for (const char* made : {"sheet.jsonl", "project", "notes.jsonl", "exam.jsonl", "thesis"})
            expected << QString::fromLatin1(made);
        if (root)
            expected << u"theirs.jsonl"_s;
        expected.sort();
        QCOMPARE(Entries(folder.path()), expected);
        QCOMPARE(Read(folder.filePath(u"thesis"_s + mark + u"/chapter.tex"_s)), QByteArray("my thesis\n"));
        QCOMPARE(Read(folder.filePath(u"notes.txt"_s)), QByteArray("my notes\n"));
    }

    // A project's folders cannot be made (no room left for one more file): the line says why.
    void projectFoldersRefused()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"disk"_s));
        // Room for the disk's root and the project's work folder, and no more.
        const QString script = uR"(mount -t tmpfs -o size=1m,nr_inodes=2 tmpfs "$0" || exit 77
"$1" --format amc -o "$0/project" 2> "$2/err"; echo $? > "$2/status"; ls -A "$0" > "$2/entries")"_s;
        const int status
            = InOwnMounts(script, {folder.filePath(u"disk"_s), QStringLiteral(RIVULON2_SHEET), folder.path()});
        if (status == 77)
            QSKIP("no tmpfs of our own here");
        QCOMPARE(status, 0);
        QCOMPARE(Read(folder.filePath(u"status"_s)).trimmed(), QByteArray("1"));
        QCOMPARE(QString::fromUtf8(Read(folder.filePath(u"err"_s))),
            u"rivulon2-sheet\u00a0: impossible d’écrire "_s + folder.filePath(u"disk/project"_s)
                + u"\u00a0: impossible de créer le dossier copies\u00a0: Aucun espace disponible sur le périphérique\n"_s);
        QCOMPARE(Read(folder.filePath(u"entries"_s)), QByteArray());
    }

    // As a batch job: a hang-up the caller ignores (nohup) does not stop the sheet, and no display,
    // whatever platform the session names, is needed.
    void ignoredHangUpStaysIgnored()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(u"sheet.jsonl"_s);
        QProcess sheet;
        sheet.setChildProcessModifier([] { signal(SIGHUP, SIG_IGN); });
        sheet.start(QStringLiteral(RIVULON2_SHEET),
            {u"--seed"_s, u"3"_s, u"--copies"_s, u"40"_s, u"--count"_s, u"300"_s, u"-o"_s, target});
        QVERIFY(sheet.waitForStarted());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Written(sheet.processId()) <= 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QCOMPARE(::kill(pid_t(sheet.processId()), SIGHUP), 0);
        QVERIFY(sheet.waitForFinished(120000));
        QCOMPARE(sheet.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sheet.exitCode(), 0);
        QCOMPARE(Read(target).count('\n'), 40 * 7 * 300);
    }
    void needsNoDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("X11, no display") << u"xcb"_s;
        QTest::newRow("Wayland, no compositor") << u"wayland"_s;
        QTest::newRow("a platform that does not exist") << u"nowhere"_s;
    }
    void needsNoDisplay()
    {
        QFETCH(QString, platform);
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        const SheetRun run = Batch({u"--exercises"_s, u"5"_s, u"--format"_s, u"pdf"_s, u"-o"_s, u"sheet.pdf"_s},
            folder.path(), -1, 0, environment);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QVERIFY(Read(folder.filePath(u"sheet.pdf"_s)).startsWith("%PDF-"));
    }

    // A name that is not UTF-8 would be read as another name, and the sheet written there: refused.
    void outputNameNotUtf8()
    {
        QTemporaryDir folder;
        QProcess sh;
        sh.setWorkingDirectory(folder.path());
        sh.start(u"sh"_s,
            {u"-c"_s, u"exec \"$0\" --count 1 -o \"$(printf 'fich\\351.jsonl')\""_s, QStringLiteral(RIVULON2_SHEET)});
        QVERIFY(sh.waitForFinished(60000));
        QCOMPARE(sh.exitCode(), 2);
        const QString err = QString::fromUtf8(sh.readAllStandardError());
        QVERIFY2(err.startsWith(
                     u"rivulon2-sheet\u00a0: l’argument «\u00a0fich\uFFFD.jsonl\u00a0» n’est pas du texte UTF-8"_s),
            qPrintable(err));
        QCOMPARE(Entries(folder.path()), QStringList());
    }

    // The system's reasons come in the sheet's language, as the C library gives them, after the
    // colon of that language's typography.
    void systemTextsInTheSheetsLanguage_data()
    {
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("French, the sheet's own") << QStringList() << u"\u00a0: Aucun fichier ou dossier de ce type"_s;
        QTest::newRow("English asked") << QStringList{u"--lang"_s, u"en"_s} << u": No such file or directory"_s;
    }
    void systemTextsInTheSheetsLanguage()
    {
        QFETCH(QStringList, language);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"LANGUAGE"_s);
        const SheetRun run = Batch(QStringList{u"--count"_s, u"1"_s, u"-o"_s, u"missing/sheet.jsonl"_s} + language,
            folder.path(), -1, 0, environment);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.trimmed().endsWith(folder.filePath(u"missing/sheet.jsonl"_s) + reason), qPrintable(run.err));
    }

    // What a run stopped before it could clean up (SIGKILL, a second Ctrl+C) leaves beside its
    // target, a file or an AMC project's folder, is removed by the next run to that target.
    void leftoversRemovedByTheNextRun_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QList<int>>("signals");
        QTest::addColumn<QString>("target");
        QTest::newRow("jsonl, killed") << u"jsonl"_s << QList<int>{SIGKILL} << u"sheet.jsonl"_s;
        QTest::newRow("jsonl, two Ctrl+C") << u"jsonl"_s << QList<int>{SIGINT, SIGINT} << u"sheet.jsonl"_s;
        QTest::newRow("amc project, killed") << u"amc"_s << QList<int>{SIGKILL} << u"project"_s;
        // A name that reads as a pattern, and one too long to take the work mark whole.
        QTest::newRow("jsonl named with brackets, killed") << u"jsonl"_s << QList<int>{SIGKILL} << u"a[1].jsonl"_s;
        QTest::newRow("jsonl with a long name, killed")
            << u"jsonl"_s << QList<int>{SIGKILL} << QString(240, u'x') + u".jsonl"_s;
    }
    void leftoversRemovedByTheNextRun()
    {
        QFETCH(QString, format);
        QFETCH(QList<int>, signals);
        QFETCH(QString, target);
        const bool amc = format == u"amc";
        QTemporaryDir folder;
        // Named temporary files, as on NFS: an unnamed one cannot be left behind.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LD_PRELOAD"_s, QStringLiteral(RIVULON2_NO_UNNAMED_TMPFILE));
        environment.insert(u"ASAN_OPTIONS"_s, environment.value(u"ASAN_OPTIONS"_s) + u":verify_asan_link_order=0"_s);
        QProcess sheet;
        sheet.setProcessEnvironment(environment);
        sheet.setWorkingDirectory(folder.path());
        sheet.start(QStringLiteral(RIVULON2_SHEET),
            {u"--seed"_s, u"2"_s, u"--copies"_s, u"400"_s, u"--count"_s, amc ? u"6"_s : u"1000"_s, u"--format"_s,
                format, u"-o"_s, target});
        QVERIFY(sheet.waitForStarted());
        // Its work, under the target's name (cut where it is long) and this process's number.
        const QString mark = u".rivulon2-partiel-"_s + QString::number(sheet.processId());
        const auto working = [&] {
            const QStringList entries = Entries(folder.path());
            return std::any_of(entries.cbegin(), entries.cend(),
                [&](const QString& entry) { return entry.endsWith(mark) && entry.startsWith(target.left(200)); });
        };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // A millisecond's wait at a time, which also sees the sheet end if it fails.
        while (!working() && !sheet.waitForFinished(1) && std::chrono::steady_clock::now() < deadline) { }
        QVERIFY2(working(), qPrintable(Entries(folder.path()).join(u", "_s) + sheet.readAllStandardError()));
        for (int signal : signals)
            QCOMPARE(::kill(pid_t(sheet.processId()), signal), 0);
        QVERIFY(sheet.waitForFinished(60000));
        QVERIFY(!QFileInfo::exists(folder.filePath(target)));

        const SheetRun next = RunSheet({u"--format"_s, format, u"-o"_s, target}, folder.path(), environment);
        QVERIFY2(next.status == 0, qPrintable(next.err));
        QCOMPARE(Entries(folder.path()), QStringList{target});
    }

    // Stopped while its project is being finished, the sheet says what happened: the project is
    // made (status 0, nothing said) or the folder stays as it was (the signal's status, and it says
    // so); never a project made and reported as left, nor a half one. The signal is sent by the
    // sheet itself at the named call, through a preloaded library, so each moment is met every time.
    void stoppedProjectToldTruly_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("name");  // the start of the name the call makes
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("made");
        QTest::newRow("work folder made") << u"mkdir"_s << u"project.rivulon2-partiel-"_s << u"after"_s << false;
        QTest::newRow("a file of the project finished") << u"rename"_s << u"sujet.tex"_s << u"after"_s << false;
        QTest::newRow("project about to take its name") << u"rename"_s << u"project"_s << u"before"_s << true;
        QTest::newRow("project just named") << u"rename"_s << u"project"_s << u"after"_s << true;
    }
    void stoppedProjectToldTruly()
    {
        QFETCH(QString, call);
        QFETCH(QString, name);
        QFETCH(QString, when);
        QFETCH(bool, made);
        QTemporaryDir folder;
        const QString target = folder.filePath(u"project"_s);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"LD_PRELOAD"_s, QStringLiteral(RIVULON2_STOP_AT_CALL));
        environment.insert(u"ASAN_OPTIONS"_s, environment.value(u"ASAN_OPTIONS"_s) + u":verify_asan_link_order=0"_s);
        environment.insert(u"RIVULON2_STOP_CALL"_s, call);
        environment.insert(u"RIVULON2_STOP_NAME"_s, name);
        environment.insert(u"RIVULON2_STOP_WHEN"_s, when);
        QProcess sheet;
        sheet.setProcessEnvironment(environment);
        sheet.start(QStringLiteral(RIVULON2_SHEET),
            {u"--seed"_s, u"6"_s, u"--copies"_s, u"3"_s, u"--format"_s, u"amc"_s, u"-o"_s, target});
        QVERIFY(sheet.waitForFinished(60000));
        const QString err = QString::fromUtf8(sheet.readAllStandardError());
        QCOMPARE(sheet.exitStatus(), QProcess::NormalExit);
        if (made) {
            QCOMPARE(err, QString());
            QCOMPARE(sheet.exitCode(), 0);
            QVERIFY(QFileInfo::exists(target + u"/sujet.tex"_s) && QFileInfo::exists(target + u"/README.txt"_s));
            QCOMPARE(Entries(folder.path()), QStringList{u"project"_s});
        } else {
            QCOMPARE(err, u"rivulon2-sheet\u00a0: interrompu\u00a0; "_s + target + u" est resté tel quel\n"_s);
            QCOMPARE(sheet.exitCode(), 128 + SIGTERM);
            QCOMPARE(Entries(folder.path()), QStringList());
        }
    }
};

QTEST_GUILESS_MAIN(TestSheetHostile)
#include "tst_sheet_hostile.moc"
