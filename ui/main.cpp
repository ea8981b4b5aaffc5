// SPDX-License-Identifier: GPL-3.0-or-later
// The program: the window of exercises and its event loop. Before the window: the command line
// (--help and --version answer without a display), and a display that answers, else a message
// and status 1 rather than Qt's abort.
#include "exercises/table.h"
#include "platform/application.h"
#include "platform/data_folder.h"
#include "platform/runtime.h"
#include "platform/translation.h"
#include "platform/version.h"
#include "ui/main_window.h"
#include "ui/qt/explanation.h"
#include "ui/qt/translations.h"
#include "ui/qt/widget_set.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void Print(std::FILE* to, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
}

QString Usage()
{
    return Tr("WindowCommandLine",
        "Utilisation\u00a0: rivulon2 [--help | --version]\n"
        "Exercices de dynamique des fluides parfaits pour débutants\u00a0: continuité, Bernoulli,\n"
        "Torricelli, siphon, pompe, tubes de Pitot et de Venturi. Sans option, ouvre la fenêtre.\n"
        "\n"
        "  -h, --help     affiche cette aide\n"
        "  -v, --version  affiche la version et la licence\n"
        "\n"
        "La fenêtre lit ses images (fluides1.jpg à %1, correct.png, false.png)\n"
        "dans le dossier que donne RIVULON2_DATA, sinon dans le dossier de travail s’il en contient,\n"
        "sinon là où elle est installée (../share/rivulon2 à côté du programme, puis le dossier\n"
        "rivulon2 des dossiers de données XDG)\u00a0; elle n’écrit rien. Les fiches d’exercices\n"
        "s’impriment avec rivulon2-sheet.\n"
        "\n"
        "Code de sortie\u00a0: 0 fenêtre fermée, 1 aucun affichage utilisable, 2 ligne de commande erronée.\n")
        .arg(ExercisePictureName(ExerciseCount()));
}

// What the command line asks; where it is wrong, how, and the argument at fault.
struct CommandLine {
    bool help = false;
    bool version = false;
    enum class Error { None, UnknownOption, OptionValue, Unexpected } error = Error::None;
    QString argument;
};

CommandLine ReadCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-help" is an option of its own, not -h -e -l -p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({u"h"_s, u"help"_s}, QString());
    const QCommandLineOption version({u"v"_s, u"version"_s}, QString());
    parser.addOptions({help, version});
    CommandLine line;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        for (const QString& argument : arguments.mid(1)) {
            const QString name = argument.section(u'=', 0, 0).remove(QRegularExpression(u"^--?"_s));
            if (argument.startsWith(u'-') && !unknown.isEmpty() && name == unknown.first()) {
                line.error = CommandLine::Error::UnknownOption;
                line.argument = argument;
                return line;
            }
        }
        line.error = CommandLine::Error::OptionValue;
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.error = CommandLine::Error::Unexpected;
        line.argument = parser.positionalArguments().first();
        return line;
    }
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    return line;
}

QString ErrorText(const CommandLine& line)
{
    switch (line.error) {
    case CommandLine::Error::UnknownOption:
        return Tr("WindowCommandLine", "option inconnue «\u00a0%1\u00a0»").arg(line.argument);
    case CommandLine::Error::OptionValue:
        return Tr("WindowCommandLine", "--help et --version ne prennent pas de valeur");
    case CommandLine::Error::Unexpected:
        return Tr("WindowCommandLine", "argument inattendu «\u00a0%1\u00a0»").arg(line.argument);
    case CommandLine::Error::None: break;
    }
    return QString();
}

// The folders of the translations: the build's data folder last, for the program run from the build tree.
QStringList Translations()
{
    return TranslationFolders({QDir(QCoreApplication::applicationDirPath()).filePath(u"../data/translations"_s)});
}

bool DisplayNamed()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// Where no session bus runs, Qt's accessibility bridge and its menu bar ask for one, and the
// bus library then starts one of its own (dbus-launch), which writes under ~/.dbus and stays
// after the window has closed. With no bus there is no screen reader to talk to either: the
// bridge is told so by an address that no transport accepts. A running bus is used as before.
void StartNoSessionBus()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus { };
    if (!runtime.isEmpty() && stat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode))
        return;  // the session bus of the user's session, found by the bus library itself
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

// The window reads its pictures by name from its working folder: one that holds any of them is
// kept (a folder of pictures of one's own), else the program's data folder is found as the sheet
// command finds it, and worked in. None found: the window says so where it opens, in the report of
// the first picture it cannot open, and a terminal gets the reason.
void GoToPictures()
{
    QStringList names{u"correct.png"_s, u"false.png"_s};
    for (int n = 1; n <= ExerciseCount(); ++n)
        names << ExercisePictureName(n);
    if (qEnvironmentVariableIsEmpty("RIVULON2_DATA"))
        for (const QString& name : std::as_const(names))
            if (QFileInfo(name).isFile())
                return;
    QString error;
    // Run from the build tree, the pictures the build renders.
    const QString folder = FindDataFolder(
        ExercisePictureName(1), {QDir(QCoreApplication::applicationDirPath()).filePath(u"../data"_s)}, error);
    if (folder.isEmpty() || !QDir::setCurrent(folder))
        Print(stderr,
            Tr("WindowCommandLine", "rivulon2\u00a0: %1\n")
                .arg(folder.isEmpty() ? error : Tr("WindowCommandLine", "dossier illisible\u00a0: %1").arg(folder)));
}

// Qt's messages while the application starts are held back: if no platform can start, Qt
// aborts after a fatal message, and the user gets one line of ours instead of Qt's report.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> gHeld;

// What the window says where no platform starts, in the user's language. Qt reports that failure
// from inside the making of the application, before the translations can be loaded: the texts
// are looked up beforehand.
struct PlatformTexts {
    QString unknown, noServer, noServerAt;
};
PlatformTexts gPlatformTexts;

PlatformTexts LookUpPlatformTexts()
{
    return {Tr("WindowCommandLine",
                "rivulon2\u00a0: la plateforme graphique «\u00a0%1\u00a0» demandée par QT_QPA_PLATFORM n’existe pas "
                "(plateformes disponibles\u00a0: %2)\n"),
        Tr("WindowCommandLine",
            "rivulon2\u00a0: impossible d’ouvrir l’affichage\u00a0: aucun serveur d’affichage n’y répond\n"),
        Tr("WindowCommandLine",
            "rivulon2\u00a0: impossible d’ouvrir l’affichage «\u00a0%1\u00a0»\u00a0: aucun serveur d’affichage n’y "
            "répond\n")};
}

QString PlatformFailure(const QString& fatal)
{
    const QString requested = qEnvironmentVariable("QT_QPA_PLATFORM").section(u';', 0, 0).section(u':', 0, 0);
    const QString marker = u"Available platform plugins are: "_s;
    const qsizetype at = fatal.indexOf(marker);
    QStringList available;
    if (at >= 0)
        for (const QString& name : fatal.mid(at + marker.size()).section(u'.', 0, 0).split(u','))
            available << name.trimmed();
    if (!requested.isEmpty() && at >= 0 && !available.contains(requested))
        return gPlatformTexts.unknown.arg(requested, available.join(u", "_s));
    const bool wayland = requested.startsWith(u"wayland"_s);
    const QString display = qEnvironmentVariable(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
    return display.isEmpty() ? gPlatformTexts.noServer : gPlatformTexts.noServerAt.arg(display);
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        Print(stderr, PlatformFailure(text));
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
    gHeld.push_back({type, QByteArray(context.category ? context.category : "default"), text});
}

void ReleaseStartupMessages()
{
    qInstallMessageHandler(nullptr);
    for (const HeldMessage& held : gHeld)
        qt_message_output(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.text);
    gHeld.clear();
}

}  // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = ReadCommandLine(arguments);
    // What the command line answers without a window, in the user's language.
    if (line.error != CommandLine::Error::None || line.help || line.version) {
        int coreArgc = 1;
        QCoreApplication core(coreArgc, argv);
        SetLanguage(LocaleLanguage(Translations()), Translations());
        if (line.error != CommandLine::Error::None) {
            Print(stderr,
                Tr("WindowCommandLine", "rivulon2\u00a0: %1\nEssayez «\u00a0rivulon2 --help\u00a0».\n")
                    .arg(ErrorText(line)));
            return 2;
        }
        Print(stdout, line.help ? Usage() : VersionNotice(u"rivulon2"_s));
        return EXIT_SUCCESS;
    }
    {
        int coreArgc = 1;
        QCoreApplication core(coreArgc, argv);
        SetLanguage(LocaleLanguage(Translations()), Translations());
        gPlatformTexts = LookUpPlatformTexts();
        if (!DisplayNamed()) {
            Print(stderr,
                Tr("WindowCommandLine",
                    "rivulon2\u00a0: aucun affichage\u00a0: la fenêtre s’ouvre dans une session de bureau (DISPLAY et "
                    "WAYLAND_DISPLAY ne sont pas définis)\n"));
            return EXIT_FAILURE;
        }
    }
    StartNoSessionBus();

    qInstallMessageHandler(HoldStartupMessage);
    int qtArgc = 1;  // the line is read above: Qt takes none of it
    QApplication app(qtArgc, argv);
    ReleaseStartupMessages();
    SetLanguage(LocaleLanguage(Translations()), Translations());
    LoadQtTranslations(app);
    GoToPictures();

    InitFormatSettings();
    InstallDialogs(nullptr);

    std::unique_ptr<TfRivulon2> form = CreateMainWindow();
    WidgetSet widgets(*form);
    ExplanationPanel explanation(*form, widgets);
    widgets.Window()->show();
    return app.exec();
}
