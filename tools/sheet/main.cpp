// SPDX-License-Identifier: GPL-3.0-or-later
// rivulon2-sheet: prints worksheets and their keys with the questions of the window, drawn by
// the window's own code for a given seed. Exit status 0 done, 1 failed, 2 wrong command line.
#include "exercises/table.h"
#include "platform/data_folder.h"
#include "platform/runtime.h"
#include "platform/translation.h"
#include "platform/version.h"
#include "tools/sheet/amc_project.h"
#include "tools/sheet/amc_reading.h"
#include "tools/sheet/amc_report.h"
#include "tools/sheet/jsonl_sheet.h"
#include "tools/sheet/moodle_quiz.h"
#include "tools/sheet/output_file.h"
#include "tools/sheet/practice_page.h"
#include "tools/sheet/sheet_draw.h"
#include "tools/sheet/sheet_options.h"
#include "tools/sheet/worksheet.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QLibraryInfo>
#include <QTranslator>

#include <signal.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

volatile std::sig_atomic_t gInterrupted = 0;

void OnSignal(int signal)
{
    gInterrupted = signal;  // the handler is reset as it runs: a second one ends the program at once
}

// Ctrl+C, kill, a closed terminal (SIGHUP) and SIGQUIT stop the sheet cleanly: where the file
// system has no unnamed temporary files (NFS, CIFS, FUSE), the temporary file beside the target
// would otherwise stay. A signal the caller ignores stays ignored (nohup).
constexpr int Stops[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void CatchStops()
{
    for (int signal : Stops) {
        struct sigaction inherited { };
        if (sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN)
            continue;
        struct sigaction caught { };
        caught.sa_handler = OnSignal;
        caught.sa_flags = SA_RESETHAND | SA_RESTART;
        sigemptyset(&caught.sa_mask);
        sigaction(signal, &caught, nullptr);
    }
    // Beyond a file-size limit (ulimit -f) a write then fails, and is reported, instead of the
    // program being killed.
    std::signal(SIGXFSZ, SIG_IGN);
}

// While the outputs take their names, a signal waits: the files are all kept or all left as
// they were, and what is said is what happened.
class StopsHeld {
public:
    StopsHeld()
    {
        sigset_t stops;
        sigemptyset(&stops);
        for (int signal : Stops)
            sigaddset(&stops, signal);
        sigprocmask(SIG_BLOCK, &stops, &fPrevious);
    }
    ~StopsHeld() { sigprocmask(SIG_SETMASK, &fPrevious, nullptr); }
    StopsHeld(const StopsHeld&) = delete;
    StopsHeld& operator=(const StopsHeld&) = delete;

private:
    sigset_t fPrevious;
};

// A line of the command's own on standard error, after its name.
void Say(const QString& message)
{
    std::fprintf(stderr, "%s\n",
        Tr("Sheet", "rivulon2-sheet\u00a0: %1", "a message of the command, after its name")
            .arg(message)
            .toLocal8Bit()
            .constData());
}

int Fail(int status, const QString& message)
{
    Say(message);
    return status;
}

// Standard error carries the command's own one-line diagnostics; Qt's notes about the session
// (no runtime folder, no display) are no concern of a sheet. Its critical messages still pass.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Say(message);
}

// The options as given and the seed as used, for a file that keeps them.
QString Settings(const QStringList& arguments, const SheetPlan& plan)
{
    QString exercises;
    for (int n : plan.exercises)
        exercises += (exercises.isEmpty() ? QString() : u","_s) + QString::number(n);
    // Where the file goes is no setting of its questions.
    QStringList options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == u"-o" || a == u"--output")
            ++i;
        else if (!a.startsWith(u"--output="))
            options << a;
    }
    const QString seeds = plan.copies > 1 ? Tr("Sheet", "%1 (copies\u00a0: germes %2 à %3)")
                                                .arg(QString::number(plan.seed), QString::number(plan.seed),
                                                    QString::number(CopySeed(plan.seed, plan.copies)))
                                          : QString::number(plan.seed);
    const QString questions = SaysSingular(plan.count) ? Tr("Sheet", "%1 question par exercice").arg(plan.count)
                                                       : Tr("Sheet", "%1 questions par exercice").arg(plan.count);
    //: The settings a file keeps: the options as given, the seed (of each copy), the exercises, the
    //: questions per exercise, g and the decimal separator.
    return Tr("Sheet",
        "options «\u00a0%1\u00a0»\u00a0; germe %2, exercices %3, %4, g = %5 m/s², séparateur décimal «\u00a0%6\u00a0»")
        .arg(options.join(u' '), seeds, exercises, questions, FloatToStrFixed(plan.gravity, 2, plan.separator),
            QString(plan.separator));
}

// The files the command reads, by name: the window's pictures in `pictures` and their SVG sources,
// and the program.
QStringList InputFiles(const QString& pictures)
{
    QStringList files;
    for (int n = 1; n <= ExerciseCount(); ++n)
        files << QDir(pictures).filePath(ExercisePictureName(n))
              << QDir(pictures).filePath(SheetPictures::VectorName(n));
    for (const char* verdict : {"correct.png", "false.png"})
        files << QDir(pictures).filePath(QString::fromLatin1(verdict));
    files << QCoreApplication::applicationFilePath();
    return files;
}

// The input that `output` is, through any link (symbolic or hard): writing the sheet there
// would replace it, and break every later sheet and the window. Empty when it is none.
QString InputAt(const QString& output, const QString& pictures)
{
    struct stat target { };
    if (output.isEmpty() || stat(QFile::encodeName(output).constData(), &target) != 0)
        return QString();
    for (const QString& input : InputFiles(pictures)) {
        struct stat read { };
        if (stat(QFile::encodeName(input).constData(), &read) == 0 && read.st_dev == target.st_dev
            && read.st_ino == target.st_ino)
            return input;
    }
    return QString();
}

std::uint32_t ClockSeed()
{
    const auto ms = std::uint64_t(QDateTime::currentMSecsSinceEpoch());
    return std::uint32_t(ms ^ (ms >> 32));
}

}  // namespace

// An output's name as given, made absolute from the caller's folder but otherwise as it is: a
// "link/.." goes where the system takes it.
QString Absolute(const QString& name)
{
    return name.isEmpty() || !QFileInfo(name).isRelative() ? name : QDir::current().path() + u'/' + name;
}

// "X est resté tel quel", "X et Y sont restés tels quels".
QString LeftAsTheyWere(const QStringList& names)
{
    return names.size() == 1 ? Tr("Sheet", "%1 est resté tel quel", "a file left as it was").arg(names.front())
                             : Tr("Sheet", "%1 sont restés tels quels", "files left as they were")
                                   .arg(names.join(Tr("Sheet", " et ", "between the names of a list of files")));
}

int Run(int argc, char* argv[])
{
    // From the start, so that no signal ends the program between the opening of the output and
    // the drawing.
    CatchStops();
    // A sheet made again from the same options and date is the same bytes: Qt's PDF writer lists
    // the fonts in the order of its hash, which is otherwise seeded anew in every process.
    if (qEnvironmentVariableIsSet("SOURCE_DATE_EPOCH"))
        QHashSeed::setDeterministicGlobalSeed();

    // Fonts, pictures and the PDF need a GUI application, but never a display: whatever platform
    // the session names (one that cannot start here would abort the program), the sheet takes the
    // one that needs none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);

    // Read before Qt sees the line, so that none of our arguments is taken for one of Qt's. An
    // argument that is no UTF-8 text would be read as another one: an output name, as another file.
    QStringList arguments;
    qsizetype unreadable = -1;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        arguments << QString::fromLocal8Bit(bytes);
        if (unreadable < 0 && arguments.back().toLocal8Bit() != bytes)
            unreadable = arguments.size() - 1;
    }
    // The language before anything is said: --lang's, else the locale's.
    const QStringList translations = TranslationFolders(
        {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(RIVULON2_BUILD_DATA "/translations"))});
    const QString asked = AskedLanguage(arguments);
    SetLanguage(LanguageAvailable(asked, translations) ? asked : LocaleLanguage(translations), translations);
    // The system's reasons that a message quotes in the same language, where the C library has it
    // (Debian's libc-l10n; the C library reads LANGUAGE at each text).
    qputenv("LANGUAGE", Language().toLatin1());
    // Qt's own texts that a message quotes (a picture's reader) in the same language (qtbase_fr.qm,
    // Debian's qt6-translations-l10n); English, Qt's own, where there is none.
    QTranslator qtTexts;
    if (qtTexts.load(u"qtbase_"_s + Language(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    if (unreadable >= 0)
        return Fail(2,
            Tr("Sheet",
                "l’argument «\u00a0%1\u00a0» n’est pas du texte UTF-8 (�\u00a0: des octets illisibles)\u00a0; nommez "
                "les fichiers en "
                "UTF-8")
                .arg(arguments.at(unreadable)));
    const SheetArguments parsed = ParseSheetArguments(arguments);
    if (!parsed.error.isEmpty())
        return Fail(2, parsed.error);
    const SheetOptions& options = parsed.options;
    if (options.language && !LanguageAvailable(*options.language, translations))
        return Fail(2, Tr("SheetOptions", "--lang attend fr ou en, pas «\u00a0%1\u00a0»").arg(*options.language));
    if (options.help) {
        std::fputs(SheetUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(VersionNotice(u"rivulon2-sheet"_s).toLocal8Bit().constData(), stdout);
        return 0;
    }

    // The check of an AMC project reads its databases only.
    if (!options.amcCheck.isEmpty()) {
        QString error;
        const std::optional<AmcReading> reading = ReadAmcProject(options.amcCheck, error);
        if (!reading)
            return Fail(1, error);
        int problems = 0;
        std::fputs(AmcCheckReport(*reading, problems).toLocal8Bit().constData(), stdout);
        return problems == 0 ? 0 : 1;
    }

    // The report on what the class got wrong reads the project and prints a PDF.
    if (!options.amcReport.isEmpty()) {
        InitFormatSettings();
        if (!PdfUndrawable(u"Données"_s).isEmpty())
            return Fail(1,
                Tr("AmcReport",
                    "aucune police de caractères n’est disponible (fontconfig n’en trouve aucune)\u00a0: le PDF "
                    "n’aurait pas de texte\u00a0; installez par exemple le paquet fonts-dejavu-core"));
        QString said, error;
        if (!WriteAmcReport(options.amcReport, said, error))
            return Fail(1, error);
        std::fputs(said.toLocal8Bit().constData(), stdout);
        return 0;
    }

    InitFormatSettings();
    // A language asked by name brings its own decimal separator, unless one is asked too.
    if (options.language)
        DefaultFormatSettings.DecimalSeparator = LanguageSeparator(*options.language);
    if (options.decimalSeparator)
        DefaultFormatSettings.DecimalSeparator = *options.decimalSeparator;

    // What prints needs fonts: the PDF's text, the labels of an AMC project's pictures. Without
    // any (fontconfig still names its generic families then) Qt would draw nothing, and the sheet
    // would look made.
    const bool pdf = options.format == SheetFormat::Pdf, amc = options.format == SheetFormat::Amc;
    if ((pdf || amc) && !PdfUndrawable(u"Données"_s).isEmpty())
        return Fail(1,
            Tr("Sheet",
                "aucune police de caractères n’est disponible (fontconfig n’en trouve aucune)\u00a0: %1\u00a0; "
                "installez par "
                "exemple le paquet fonts-dejavu-core")
                .arg(pdf ? Tr("Sheet", "le PDF n’aurait pas de texte")
                         : Tr("Sheet", "les schémas du projet n’auraient pas de légendes")));
    // A separator printed as an empty box, or as LaTeX's "?", would turn every value into another.
    const QChar separator = DefaultFormatSettings.DecimalSeparator;
    QSet<QChar> unknown;
    if ((pdf && !PdfUndrawable(QString(separator)).isEmpty())
        || (amc && (LatexText(separator, &unknown), !unknown.isEmpty())))
        return Fail(2,
            Tr("Sheet",
                "le séparateur décimal «\u00a0%1\u00a0» ne s’imprime pas\u00a0: %2\u00a0; choisissez-en un autre avec "
                "--decimal-separator (par exemple , ou .)")
                .arg(QString(separator),
                    pdf ? Tr("Sheet", "aucune police du PDF n’a ce caractère")
                        : Tr("Sheet", "LaTeX n’a pas de forme pour ce caractère")));

    const SheetPlan plan{options.seed.value_or(ClockSeed()), options.exercises, options.count, options.gravity,
        options.copies, DefaultFormatSettings.DecimalSeparator, options.code ? options.code->position : 0,
        options.mistakes || options.format == SheetFormat::Moodle || options.format == SheetFormat::Practice};

    // The outputs are named from the caller's folder; the window then works in the picture
    // folder, as it loads its pictures by bare name. Empty from here on: standard output ("-").
    const QString output = IsStandardOutput(options.output) ? QString() : Absolute(options.output);
    const QString keyOutput = IsStandardOutput(options.keyOutput) ? QString() : Absolute(options.keyOutput);
    const bool keysApart = !options.keyOutput.isEmpty();
    const QString standard = Tr("Sheet", "la sortie standard");
    const QString target = output.isEmpty() ? standard : ShownName(output);
    const QString keyTarget = !keysApart ? QString() : keyOutput.isEmpty() ? standard : ShownName(keyOutput);
    QString error;
    // The build's own data folder last, for the program run from the build tree: found from the
    // program's folder, so that no folder of the build is written into the program.
    const QString pictures = FindDataFolder(ExercisePictureName(1),
        {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(RIVULON2_BUILD_DATA))}, error);
    if (pictures.isEmpty())
        return Fail(1, error);
    QDir::setCurrent(pictures);

    for (const auto& [file, shown] : {std::pair{output, target}, std::pair{keyOutput, keyTarget}})
        if (const QString input = InputAt(file, pictures); !input.isEmpty())
            return Fail(1,
                Tr("Sheet", "refuse d’écrire %1\u00a0: c’est %2, un des fichiers que la commande lit")
                    .arg(shown, input));
    // The teacher's pack written over the students' copies, through a link or a linked folder.
    if (keysApart && IdentityOf(output) == IdentityOf(keyOutput))
        return Fail(1,
            Tr("Sheet",
                "refuse d’écrire les corrigés dans %1\u00a0: c’est le fichier des copies, %2 (donnez à --key-output un "
                "autre "
                "fichier)")
                .arg(keyTarget, target));

    // An AMC project is a folder, which its writer makes itself.
    std::unique_ptr<OutputFile> device;
    if (options.format != SheetFormat::Amc) {
        device = std::make_unique<OutputFile>(output, target);
        if (!device->Open())
            return Fail(1, Tr("Sheet", "impossible d’écrire %1\u00a0: %2").arg(device->Name(), device->Error()));
    }
    // The teacher's pack, when it goes to a file of its own.
    std::unique_ptr<OutputFile> keyDevice;
    if (keysApart) {
        keyDevice = std::make_unique<OutputFile>(keyOutput, keyTarget);
        if (!keyDevice->Open())
            return Fail(1, Tr("Sheet", "impossible d’écrire %1\u00a0: %2").arg(keyDevice->Name(), keyDevice->Error()));
    }
    const SheetLook look{options.key, options.duplex, options.points, options.outOf, options.workArea,
        options.workHeight, options.mistakes, options.hideCodes};

    SheetPictures shown;
    std::unique_ptr<SheetWriter> writer;
    switch (options.format) {
    case SheetFormat::Jsonl: writer = std::make_unique<JsonlSink>(*device, options.mistakes); break;
    case SheetFormat::Html:
        writer = std::make_unique<HtmlWorksheet>(plan, shown, *device, look, keyDevice.get());
        break;
    case SheetFormat::Pdf: writer = std::make_unique<PdfWorksheet>(plan, shown, *device, look, keyDevice.get()); break;
    case SheetFormat::Moodle:
        writer = std::make_unique<MoodleQuiz>(*device, Settings(arguments, plan),
            ReplayCommand(arguments, options.code ? std::nullopt : std::optional(plan.seed)), plan.copies,
            options.categories == SheetCategories::Copies          ? MoodleCategories::Copies
                : options.categories == SheetCategories::Exercises ? MoodleCategories::Exercises
                                                                   : MoodleCategories::None);
        break;
    case SheetFormat::Amc: writer = std::make_unique<AmcProject>(output, plan, look, Settings(arguments, plan)); break;
    case SheetFormat::Practice: writer = std::make_unique<PracticePage>(plan, shown, *device); break;
    }
    const SheetResult result = DrawSheet(plan, *writer, shown, &gInterrupted);
    const bool written = result.status == SheetResult::Done && writer->Finish();
    const auto* quiz = dynamic_cast<const MoodleQuiz*>(writer.get());
    const qint64 quizSize = quiz ? quiz->Size() : 0;

    // What is left as it was when the sheet stops here: the files written beside their targets,
    // and the AMC project's folder.
    QStringList kept;
    if (!device)
        kept << target;
    for (const OutputFile* file : {device.get(), keyDevice.get()})
        if (file && file->Replaces())
            kept << file->Name();
    const auto interrupted = [&] {
        return Fail(128 + int(gInterrupted),
            kept.isEmpty() ? Tr("Sheet", "interrompu") : Tr("Sheet", "interrompu\u00a0; %1").arg(LeftAsTheyWere(kept)));
    };
    // The file that failed, and why: the output's own reason first, then the writer's.
    const auto failed = [&] {
        for (const OutputFile* file : {device.get(), keyDevice.get()})
            if (file && !file->Error().isEmpty())
                return Fail(1, Tr("Sheet", "impossible d’écrire %1\u00a0: %2").arg(file->Name(), file->Error()));
        const QString file = writer->ErrorFile().isEmpty() ? target : writer->ErrorFile();
        return Fail(1, Tr("Sheet", "impossible d’écrire %1\u00a0: %2").arg(file, writer->Error()));
    };

    if (result.status == SheetResult::WindowError)
        return Fail(
            1, Tr("Sheet", "image illisible\u00a0: %1 (dossier des images\u00a0: %2)").arg(result.message, pictures));
    // Also when the signal came while the end of the sheet was being written.
    if (result.status == SheetResult::Interrupted || gInterrupted)
        return interrupted();
    if (!written)
        return failed();
    {
        const StopsHeld held;
        if (gInterrupted)
            return interrupted();
        // Every file whole on the disk, then each takes its name: nothing is replaced while one of
        // them can still fail.
        for (OutputFile* file : {device.get(), keyDevice.get()})
            if (file && !file->Prepare())
                return failed();
        for (OutputFile* file : {device.get(), keyDevice.get()})
            if (file && !file->Commit())
                return failed();
        if (!writer->Commit())
            return failed();
    }
    writer.reset();
    if (quizSize > MoodleUploadLimit)
        std::fprintf(stderr, "%s\n",
            Tr("Sheet",
                "rivulon2-sheet\u00a0: attention, le questionnaire fait %1 Mo\u00a0; bien des plateformes refusent un "
                "fichier de "
                "plus de 2 Mo (faites-en plusieurs, de moins de copies ou d’exercices).")
                .arg(FloatToStrFixed(double(quizSize) / (1024 * 1024), 1, LanguageSeparator(Language())))
                .toLocal8Bit()
                .constData());
    return 0;
}

// Every error ends here at the latest, as one line in the program's language and status 1: an output file under way
// is dropped with its writer, never left half written, and the program never aborts.
int main(int argc, char* argv[])
{
    try {
        return Run(argc, argv);
    } catch (const Exception& e) {
        return Fail(1, e.Message());
    } catch (const std::exception& e) {
        return Fail(1, Tr("Sheet", "erreur inattendue\u00a0: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return Fail(1, Tr("Sheet", "erreur inattendue"));
    }
}
