// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking the command line of rivulon2-sheet.
#include "tools/sheet/sheet_options.h"

#include "exercises/code.h"
#include "exercises/table.h"
#include "platform/runtime.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <functional>

namespace {

// The value of a whole-number option: plain ASCII digits only, so that "+5", " 5" or "5.0"
// are refused rather than read loosely.
std::optional<std::uint64_t> ParseWhole(const QString& text)
{
    if (text.isEmpty() || text.size() > 12)
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + std::uint64_t(c.unicode() - u'0');
    }
    return value;
}

std::optional<double> ParseGravity(QString text)
{
    // The window's captions write g with a comma; both separators are taken.
    text.replace(u',', u'.');
    bool ok = false;
    const double g = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    for (double choice : {9.8, 9.81, 10.0})
        if (g == choice)
            return choice;
    return std::nullopt;
}

std::optional<std::vector<int>> ParseExercises(const QString& text)
{
    std::vector<int> list;
    for (const QString& item : text.split(u',')) {
        const std::optional<std::uint64_t> n = ParseWhole(item.trimmed());
        if (!n || *n < 1 || *n > std::uint64_t(ExerciseCount()))
            return std::nullopt;
        list.push_back(int(*n));
    }
    return list;
}

// One option: how it is written, what it takes and what it does. The help is written once, here:
// --help prints it, and the manual page's OPTIONS section is made from --help at build time.
struct Option {
    QString name{};     // as written on the command line
    QString alias{};    // another way to write it, or empty
    QString value{};    // the value's name in the help, empty for an option without a value
    QString accepts{};  // what the value may be, for the message that refuses one
    QString help{};     // in French, one paragraph
    // Stores the value; false when it is malformed or out of range.
    std::function<bool(const QString& value, SheetOptions& options)> store;
};

// An option whose value is one word of a list.
template <class T> auto OneOf(std::initializer_list<std::pair<const char16_t*, T>> words, T SheetOptions::*field)
{
    std::vector<std::pair<QString, T>> list;
    for (const auto& [word, value] : words)
        list.emplace_back(QString::fromUtf16(word), value);
    return [list, field](const QString& value, SheetOptions& o) {
        for (const auto& [word, meaning] : list)
            if (value == word) {
                o.*field = meaning;
                return true;
            }
        return false;
    };
}

std::vector<Option> Options()
{
    auto whole = [](std::uint64_t low, std::uint64_t high, auto assign) {
        return [=](const QString& value, SheetOptions& o) {
            const std::optional<std::uint64_t> n = ParseWhole(value);
            if (!n || *n < low || *n > high)
                return false;
            assign(o, *n);
            return true;
        };
    };
    auto file = [](QString SheetOptions::*field) {
        return [field](const QString& value, SheetOptions& o) {
            o.*field = value;
            return !value.isEmpty();
        };
    };
    auto flag = [](bool SheetOptions::*field) {
        return [field](const QString&, SheetOptions& o) {
            o.*field = true;
            return true;
        };
    };
    return {
        {.name = u"--seed"_s,
            .value = Tr("SheetOptions", "S"),
            .accepts = Tr("SheetOptions", "un nombre entier de 0 à 4294967295"),
            .help = Tr("SheetOptions",
                "Série (germe) de la première copie, de 0 à 4294967295. Par défaut elle est tirée de "
                "l’horloge\u00a0; elle est toujours écrite dans la sortie, qui peut ainsi être refaite."),
            .store = whole(0, 4294967295u, [](SheetOptions& o, std::uint64_t n) { o.seed = std::uint32_t(n); })},
        {.name = u"--exercises"_s,
            .value = Tr("SheetOptions", "LISTE"),
            .accepts
            = Tr("SheetOptions", "une liste de numéros d’exercice de 1 à %1 séparés par des virgules, comme 1,3,3")
                  .arg(ExerciseCount()),
            .help = Tr("SheetOptions",
                "Numéros d’exercice de 1 à %1, séparés par des virgules, dans l’ordre voulu, répétitions "
                "permises, comme 1,3,3 (par défaut\u00a0: tous).")
                        .arg(ExerciseCount()),
            .store =
                [](const QString& value, SheetOptions& o) {
                    std::optional<std::vector<int>> list = ParseExercises(value);
                    if (list)
                        o.exercises = std::move(*list);
                    return bool(list);
                }},
        {.name = u"--count"_s,
            .value = Tr("SheetOptions", "K"),
            .accepts = Tr("SheetOptions", "un nombre entier de questions de 1 à 100000"),
            .help = Tr("SheetOptions",
                "Questions par exercice, de 1 à 100000 (par défaut\u00a0: 5). Une copie imprimée (html, pdf) "
                "compte au plus %1\u00a0questions (exercices × questions par exercice), une page "
                "d’entraînement (practice) au plus %2\u00a0; le jsonl et moodle n’ont pas de limite, et leur "
                "mémoire ne croît pas avec eux.")
                        .arg(MaxPrintedQuestions)
                        .arg(MaxPracticeQuestions),
            .store = whole(1, 100000, [](SheetOptions& o, std::uint64_t n) { o.count = int(n); })},
        {.name = u"--gravity"_s,
            .value = Tr("SheetOptions", "G"),
            .accepts = Tr("SheetOptions", "9.8, 9.81 ou 10"),
            .help = Tr("SheetOptions",
                "Accélération de la pesanteur g en m/s²\u00a0: 9.8, 9.81 ou 10 (par défaut\u00a0: 9.8), les "
                "trois choix du menu de la fenêtre\u00a0; la virgule est acceptée aussi."),
            .store =
                [](const QString& value, SheetOptions& o) {
                    const std::optional<double> g = ParseGravity(value);
                    if (g)
                        o.gravity = *g;
                    return bool(g);
                }},
        {.name = u"--copies"_s,
            .value = Tr("SheetOptions", "N"),
            .accepts = Tr("SheetOptions", "un nombre entier de copies de 1 à 500"),
            .help = Tr("SheetOptions", "Nombre de copies, de 1 à 500 (par défaut\u00a0: 1), des séries S, S+1, S+2…"),
            .store = whole(1, 500, [](SheetOptions& o, std::uint64_t n) { o.copies = int(n); })},
        {.name = u"--decimal-separator"_s,
            .value = Tr("SheetOptions", "C"),
            .accepts = Tr("SheetOptions",
                "un seul caractère qui ne soit ni une lettre, ni un chiffre, ni un signe, ni un blanc, ni "
                "«\u00a0:\u00a0»"),
            .help = Tr("SheetOptions",
                "Séparateur décimal des nombres\u00a0: un caractère qui n’est ni une lettre, ni un chiffre, "
                "ni un signe, ni un blanc, ni «\u00a0:\u00a0» (par défaut\u00a0: celui de --lang s’il est donné, sinon "
                "celui des "
                "réglages régionaux)."),
            .store =
                [](const QString& value, SheetOptions& o) {
                    if (value.size() != 1 || !AcceptableSeparator(value.at(0)))
                        return false;
                    o.decimalSeparator = value.at(0);
                    return true;
                }},
        {.name = u"--lang"_s,
            .value = Tr("SheetOptions", "LANGUE"),
            .accepts = Tr("SheetOptions", "fr ou en"),
            .help = Tr("SheetOptions",
                "Langue des fiches et des messages\u00a0: fr (français) ou en (anglais). Par défaut, celle des "
                "réglages régionaux (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), sinon le français. Elle choisit aussi "
                "le séparateur décimal quand --decimal-separator n’est pas donné. Un même code donne la même "
                "question dans chaque langue."),
            .store =
                [](const QString& value, SheetOptions& o) {
                    // A language's name, never a path: whether it has a translation is checked where
                    // the translations are found.
                    static const QRegularExpression form(u"^[a-z]{2,3}(_[A-Z]{2})?$"_s);
                    if (!form.match(value).hasMatch())
                        return false;
                    o.language = value;
                    return true;
                }},
        {.name = u"--format"_s,
            .value = Tr("SheetOptions", "F"),
            .accepts = Tr("SheetOptions", "jsonl, html, pdf, moodle, amc ou practice"),
            .help = Tr("SheetOptions",
                "jsonl (par défaut), un objet JSON par ligne et par question\u00a0; html ou pdf, les copies "
                "à imprimer, puis la grille de correction et les corrigés\u00a0; moodle, un questionnaire "
                "Moodle XML à importer, une question cloze par question\u00a0; amc, un projet Auto Multiple "
                "Choice (un dossier, -o DOSSIER) à imprimer, scanner et noter, dont le README.txt donne les "
                "commandes\u00a0; practice, une page d’entraînement (un seul fichier HTML, sans réseau) qui "
                "pose les questions, corrige et explique les erreurs comme la fenêtre, dans tout navigateur, et "
                "garde les progrès de l’élève sur son appareil."),
            .store = OneOf<SheetFormat>(
                {{u"jsonl", SheetFormat::Jsonl}, {u"html", SheetFormat::Html}, {u"pdf", SheetFormat::Pdf},
                    {u"moodle", SheetFormat::Moodle}, {u"amc", SheetFormat::Amc}, {u"practice", SheetFormat::Practice}},
                &SheetOptions::format)},
        {.name = u"--key"_s,
            .value = Tr("SheetOptions", "K"),
            .accepts = Tr("SheetOptions", "none, answers, solutions, answers+mistakes ou solutions+mistakes"),
            .help = Tr("SheetOptions",
                "Corrigés des fiches html et pdf\u00a0: none (les copies seules), answers (les réponses) ou "
                "solutions (les réponses et leur calcul, par défaut)\u00a0; answers+mistakes et "
                "solutions+mistakes y ajoutent, sous «\u00a0"
                "Erreurs fréquentes\u00a0», les valeurs que donnent "
                "les erreurs typiques, chacune avec le nom de l’erreur, et au jsonl son membre \"mistakes\". "
                "Toutes les copies viennent d’abord, puis la grille de correction de la classe et les "
                "corrigés, chacun en tête avec sa copie."),
            .store =
                [key = OneOf<SheetKey>(
                     {{u"none", SheetKey::None}, {u"answers", SheetKey::Answers}, {u"solutions", SheetKey::Solutions}},
                     &SheetOptions::key)](const QString& value, SheetOptions& o) {
                    // "+mistakes": the key also lists the values that the typical mistakes give.
                    o.mistakes = value.endsWith(u"+mistakes");
                    const QString kind = o.mistakes ? value.chopped(9) : value;
                    return !(o.mistakes && kind == u"none") && key(kind, o);
                }},
        {.name = u"--key-output"_s,
            .value = Tr("SheetOptions", "FICHIER"),
            .accepts = Tr("SheetOptions", "le nom du fichier des corrigés"),
            .help = Tr("SheetOptions",
                "Écrit la grille et les corrigés dans ce fichier, à part des copies («\u00a0-\u00a0»\u00a0: la "
                "sortie standard)."),
            .store = file(&SheetOptions::keyOutput)},
        {.name = u"--duplex"_s,
            .help = Tr("SheetOptions",
                "(pdf) Chaque copie et chaque corrigé commencent sur une page impaire, pour une impression "
                "recto verso\u00a0; (amc) chaque copie a un nombre pair de pages."),
            .store = flag(&SheetOptions::duplex)},
        {.name = u"--hide-codes"_s,
            .help = Tr("SheetOptions",
                "(html, pdf, amc) Les codes des questions et la série ne s’impriment que dans le "
                "corrigé\u00a0: sur la copie d’un élève, ils lui permettraient de faire redonner les réponses "
                "par le programme."),
            .store = flag(&SheetOptions::hideCodes)},
        {.name = u"--points"_s,
            .value = Tr("SheetOptions", "N"),
            .accepts = Tr("SheetOptions", "un nombre entier de points par valeur demandée, de 1 à 100"),
            .help = Tr("SheetOptions",
                "Points par valeur demandée, de 1 à 100 (par défaut\u00a0: 1)\u00a0; chaque copie en donne le "
                "total."),
            .store = whole(1, 100, [](SheetOptions& o, std::uint64_t n) { o.points = int(n); })},
        {.name = u"--out-of"_s,
            .value = Tr("SheetOptions", "N"),
            .accepts = Tr("SheetOptions", "la note sur laquelle ramener le total, un nombre entier de 1 à 1000"),
            .help = Tr("SheetOptions",
                "Ramène le total de chaque copie sur N, de 1 à 1000 («\u00a0/\u00a0"
                "20\u00a0»)."),
            .store = whole(1, 1000, [](SheetOptions& o, std::uint64_t n) { o.outOf = int(n); })},
        {.name = u"--work-area"_s,
            .value = Tr("SheetOptions", "A"),
            .accepts = Tr("SheetOptions", "ruled, blank ou none"),
            .help = Tr("SheetOptions",
                "La place pour les calculs sous chaque question\u00a0: ruled (réglée, par défaut), blank "
                "(blanche) ou none (aucune)."),
            .store = OneOf<SheetWorkArea>(
                {{u"ruled", SheetWorkArea::Ruled}, {u"blank", SheetWorkArea::Blank}, {u"none", SheetWorkArea::None}},
                &SheetOptions::workArea)},
        {.name = u"--work-height"_s,
            .value = Tr("SheetOptions", "MM"),
            .accepts = Tr("SheetOptions", "une hauteur en millimètres, un nombre entier de 10 à 200"),
            .help = Tr("SheetOptions",
                "La hauteur de cette place en millimètres, de 10 à 200 (par défaut\u00a0: 88, un tiers de "
                "page)."),
            .store = whole(10, 200, [](SheetOptions& o, std::uint64_t n) { o.workHeight = double(n); })},
        {.name = u"--categories"_s,
            .value = Tr("SheetOptions", "C"),
            .accepts = Tr("SheetOptions", "copy, exercise ou none"),
            .help = Tr("SheetOptions",
                "Où un questionnaire moodle range ses questions dans la banque de questions, sous une catégorie "
                "nommée d’après ses séries ($course$/Rivulon2/Séries S à T, une seule copie\u00a0: "
                "$course$/Rivulon2/Série S)\u00a0: copy, une catégorie par copie (…/Copie N (série S), par "
                "défaut), exercise, une par exercice (…/Exercice N), ou none, la catégorie par défaut du cours."),
            .store
            = OneOf<SheetCategories>({{u"copy", SheetCategories::Copies}, {u"exercise", SheetCategories::Exercises},
                                         {u"none", SheetCategories::None}},
                &SheetOptions::categories)},
        {.name = u"--code"_s,
            .value = Tr("SheetOptions", "CODE"),
            .accepts = Tr("SheetOptions", "le code d’une question, tel qu’une fiche l’imprime à côté de la question"),
            .help = Tr("SheetOptions",
                "La seule question dont une fiche imprime ce code à côté d’elle\u00a0: son exercice, g et sa "
                "série viennent avec le code, qui va donc sans --seed, --exercises, --count, --gravity ni "
                "--copies. Un code mal recopié est refusé (code de sortie 2), jamais lu comme une autre "
                "question."),
            .store =
                [](const QString& value, SheetOptions& o) {
                    const TCodeReading reading = ReadQuestionCode(value);
                    o.code = reading.origin;
                    return bool(reading.origin);
                }},
        {.name = u"-o"_s,
            .alias = u"--output"_s,
            .value = Tr("SheetOptions", "FICHIER"),
            .accepts = Tr("SheetOptions", "le nom du fichier à écrire"),
            .help = Tr("SheetOptions",
                "Le fichier à écrire, ou «\u00a0-\u00a0» pour la sortie standard (par défaut\u00a0: la sortie "
                "standard, sauf pour pdf, qui demande -o, et amc, qui demande -o DOSSIER). La fiche s’écrit "
                "dans un fichier temporaire à côté, qui ne prend le nom voulu qu’une fois complet\u00a0: une "
                "fiche interrompue laisse le fichier tel qu’il était. Un tube ou un périphérique est écrit "
                "tel quel. Un des fichiers que la commande lit (ses images, le programme), par son nom ou "
                "par un lien, est refusé."),
            .store = file(&SheetOptions::output)},
        {.name = u"--amc-check"_s,
            .value = Tr("SheetOptions", "DOSSIER"),
            .accepts = Tr("SheetOptions", "le dossier d’un projet fait par --format amc"),
            .help = Tr("SheetOptions",
                "Seule\u00a0: vérifie ce qu’Auto Multiple Choice a lu des copies scannées d’un projet fait par "
                "--format amc, une fois les copies notées, et liste chaque copie dont une page à cases n’a pas "
                "été scannée, dont une valeur ne peut être lue (deux cases cochées dans une colonne) ou qui "
                "n’est associée à aucun élève de eleves.csv, puis les élèves sans copie. Code de sortie 0 "
                "s’il n’y a rien à signaler, 1 sinon."),
            .store = file(&SheetOptions::amcCheck)},
        {.name = u"--amc-report"_s,
            .value = Tr("SheetOptions", "DOSSIER"),
            .accepts = Tr("SheetOptions", "le dossier d’un projet fait par --format amc"),
            .help = Tr("SheetOptions",
                "Seule\u00a0: ce que la classe a fait, une fois les copies d’un projet fait par --format amc lues et "
                "notées par Auto Multiple Choice. Pour chaque copie et chaque valeur demandée, la valeur lue, juste "
                "ou fausse, et ce qu’une valeur fausse révèle (erreur typique, valeurs intermédiaires arrondies, "
                "erreur en amont), comme la fenêtre le dit\u00a0; pour chaque valeur du sujet, combien de copies "
                "ont fait chaque erreur. Écrit, dans le dossier exports/ du projet, erreurs.pdf à imprimer (la "
                "classe, puis une page par copie), erreurs-copies.csv et erreurs-classe.csv pour un tableur (UTF-8, "
                "champs séparés par «\u00a0;\u00a0» quand les valeurs ont la virgule décimale, comme l’attend un "
                "tableur réglé en français, par «\u00a0,\u00a0» sinon). Une valeur qu’AMC n’a pu lire n’est jamais "
                "comptée comme une erreur."),
            .store = file(&SheetOptions::amcReport)},
        {.name = u"--help"_s,
            .alias = u"-h"_s,
            .help = Tr("SheetOptions", "Affiche cette aide et quitte."),
            .store = flag(&SheetOptions::help)},
        {.name = u"--version"_s,
            .help = Tr("SheetOptions", "Affiche la version et la licence, et quitte."),
            .store = flag(&SheetOptions::version)},
    };
}

QString Quoted(const QString& text)
{
    return Tr("SheetOptions", "«\u00a0%1\u00a0»").arg(text);
}

// The options' names as a list: "--seed, --count et --version".
QString OptionList(const std::vector<Option>& options)
{
    QStringList names;
    for (const Option& option : options)
        names << option.name;
    const QString last = names.takeLast();
    return Tr("SheetOptions", "%1 et %2", "the last two items of a list").arg(names.join(u", "_s), last);
}

// The options that mean nothing for an AMC project, and why; they are refused rather than left
// without effect.
QString AmcRefusal(const QStringList& given)
{
    static const std::pair<const char16_t*, const char*> meaningless[] = {
        {u"--key",
            QT_TRANSLATE_NOOP("SheetOptions", "AMC fait lui-même les corrigés (DOC-corrige.pdf, voir README.txt)")},
        {u"--work-area",
            QT_TRANSLATE_NOOP("SheetOptions",
                "une copie d’AMC n’a pas de place pour les calculs\u00a0; donnez du papier de brouillon")},
        {u"--work-height",
            QT_TRANSLATE_NOOP("SheetOptions",
                "une copie d’AMC n’a pas de place pour les calculs\u00a0; donnez du papier de brouillon")},
        {u"--categories", QT_TRANSLATE_NOOP("SheetOptions", "elle range les questions d’un questionnaire moodle")},
    };
    for (const auto& [name, why] : meaningless)
        if (given.contains(QString::fromUtf16(name)))
            return Tr("SheetOptions", "%1 ne vaut pas pour --format amc\u00a0: %2")
                .arg(QString::fromUtf16(name), Tr("SheetOptions", why));
    return QString();
}

// The checks that look at several options together, once each is sound; empty when they agree.
// `given`: the options the line names.
QString Inconsistency(const SheetOptions& o, const QStringList& given)
{
    if (!o.amcCheck.isEmpty() && given.size() > 1)
        return Tr("SheetOptions", "--amc-check se donne seule\u00a0: elle lit le projet tel qu’AMC l’a laissé");
    if (!o.amcReport.isEmpty() && given.size() > 1)
        return Tr("SheetOptions",
            "--amc-report se donne seule\u00a0: elle lit le projet tel qu’AMC l’a laissé et écrit dans son dossier "
            "exports/");
    const bool printed = o.format == SheetFormat::Html || o.format == SheetFormat::Pdf;
    // A pdf goes to standard output only when asked by name (-o -), not into a terminal by default.
    if (o.format == SheetFormat::Pdf && o.output.isEmpty())
        return Tr("SheetOptions", "--format pdf demande -o FICHIER (ou -o - pour la sortie standard)");
    if (o.format == SheetFormat::Amc && IsStandardOutput(o.output))
        return Tr(
            "SheetOptions", "--format amc demande -o DOSSIER\u00a0: un projet Auto Multiple Choice est un dossier");
    if (!o.keyOutput.isEmpty()) {
        if (!printed)
            return Tr("SheetOptions", "--key-output ne vaut que pour --format html ou pdf");
        if (o.key == SheetKey::None)
            return Tr("SheetOptions", "--key-output écrit les corrigés, que --key none supprime");
        const bool bothStandard = IsStandardOutput(o.output) && IsStandardOutput(o.keyOutput);
        if (bothStandard
            || (!IsStandardOutput(o.output)
                && QFileInfo(o.output).absoluteFilePath() == QFileInfo(o.keyOutput).absoluteFilePath()))
            return Tr("SheetOptions",
                "--key-output nomme le même fichier que -o\u00a0: les corrigés vont dans un autre fichier");
    }
    if (o.format == SheetFormat::Amc)
        if (const QString refusal = AmcRefusal(given); !refusal.isEmpty())
            return refusal;
    if (o.hideCodes && !printed && o.format != SheetFormat::Amc)
        return Tr("SheetOptions",
            "--hide-codes ne vaut que pour --format html, pdf ou amc\u00a0: elle garde les codes hors des copies "
            "imprimées des élèves");
    if (o.duplex && o.format != SheetFormat::Pdf && o.format != SheetFormat::Amc)
        return Tr("SheetOptions",
            "--duplex ne vaut que pour --format pdf ou amc\u00a0: un navigateur n’ajoute pas de page blanche pour "
            "faire commencer une copie sur une page impaire");
    if (o.format == SheetFormat::Practice && o.copies > 1)
        return Tr("SheetOptions",
            "--copies ne vaut pas pour --format practice\u00a0: la page d’entraînement pose les questions d’une "
            "seule série\u00a0; faites une page par série");
    if (o.format == SheetFormat::Practice) {
        const qint64 questions = qint64(o.exercises.size()) * o.count;
        if (questions > MaxPracticeQuestions)
            return Tr("SheetOptions",
                "une page d’entraînement compte au plus %1 questions\u00a0; --exercises (%2 exercices) et --count %3 "
                "en demandent %4\u00a0: réduisez la liste ou le nombre de questions")
                .arg(MaxPracticeQuestions)
                .arg(o.exercises.size())
                .arg(o.count)
                .arg(questions);
    }
    if (printed) {
        const qint64 questions = qint64(o.exercises.size()) * o.count;
        if (questions > MaxPrintedQuestions)
            return Tr("SheetOptions",
                "une copie imprimée (html, pdf) compte au plus %1 questions\u00a0; --exercises (%2 exercices) et "
                "--count %3 en demandent %4\u00a0: réduisez la liste ou le nombre de questions, ou prenez "
                "--format jsonl")
                .arg(MaxPrintedQuestions)
                .arg(o.exercises.size())
                .arg(o.count)
                .arg(questions);
    }
    return QString();
}

}  // namespace

QString AskedLanguage(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == u"--lang" && i + 1 < arguments.size())
            return arguments.at(i + 1);
        if (arguments.at(i).startsWith(u"--lang="))
            return arguments.at(i).mid(7);
    }
    return QString();
}

QChar LanguageSeparator(const QString& language)
{
    const QString point = QLocale(language).decimalPoint();
    return point.size() == 1 ? point.at(0) : QChar(u'.');
}

bool AcceptableSeparator(QChar c)
{
    if (c.isLetterOrNumber() || c.isSpace() || c.isMark() || c.isSurrogate() || c.isNonCharacter())
        return false;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Punctuation_Dash:
    case QChar::Symbol_Math: return false;  // + − < = > and the like
    default: break;
    }
    return c != u':';
}

SheetArguments ParseSheetArguments(const QStringList& arguments)
{
    const std::vector<Option> options = Options();
    SheetArguments result;
    SheetOptions& o = result.options;
    QStringList seen;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments.at(i);
        std::optional<QString> value;
        if (name.startsWith(u"--")) {
            const qsizetype equals = name.indexOf(u'=');
            if (equals > 0) {
                value = name.mid(equals + 1);
                name.truncate(equals);
            }
        }
        const Option* option = nullptr;
        for (const Option& candidate : options)
            if (candidate.name == name || (!candidate.alias.isEmpty() && candidate.alias == name))
                option = &candidate;
        if (option)
            name = option->name;
        if (!option) {
            if (!name.startsWith(u'-') || name == u"-") {
                result.error
                    = Tr("SheetOptions", "argument inattendu %1\u00a0; chaque valeur suit son option (voir --help)")
                          .arg(Quoted(arguments.at(i)));
            } else {
                result.error = Tr("SheetOptions", "option inconnue %1\u00a0; les options sont %2")
                                   .arg(Quoted(name), OptionList(options));
            }
            return result;
        }
        if (seen.contains(name)) {
            result.error = Tr("SheetOptions", "%1 est donnée deux fois").arg(name);
            return result;
        }
        seen << name;

        if (option->value.isEmpty()) {
            if (value) {
                result.error = Tr("SheetOptions", "%1 ne prend pas de valeur").arg(name);
                return result;
            }
            option->store(QString(), o);
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = Tr("SheetOptions", "%1 attend une valeur\u00a0: %2").arg(name, option->accepts);
                return result;
            }
            value = arguments.at(++i);
        }
        if (!option->store(*value, o)) {
            // A refused code is quoted so that no character of it can reorder or hide the message.
            const bool code = name == u"--code";
            result.error = Tr("SheetOptions", "%1 attend %2, pas %3")
                               .arg(name, option->accepts, Quoted(code ? TypedCodeShown(*value) : *value));
            if (code)
                result.error = Tr("SheetOptions", "%1\u00a0: %2", "a refused code and why")
                                   .arg(result.error, ReadQuestionCode(*value).error);
            return result;
        }
    }
    if (o.code) {
        // The code names its exercise, g and seed: the options that choose them have no say.
        for (const QString& chosen : {u"--seed"_s, u"--exercises"_s, u"--count"_s, u"--gravity"_s, u"--copies"_s})
            if (seen.contains(chosen)) {
                result.error = Tr("SheetOptions", "--code désigne son propre exercice, g et série\u00a0: il va sans %1")
                                   .arg(chosen);
                return result;
            }
        o.seed = o.code->seed;
        o.exercises = {o.code->exercise};
        o.count = 1;
        o.gravity = o.code->g;
        o.copies = 1;
    }
    if (o.exercises.empty())
        for (int n = 1; n <= ExerciseCount(); ++n)
            o.exercises.push_back(n);
    if (o.help || o.version)
        return result;
    result.error = Inconsistency(o, seen);
    return result;
}

namespace {

// Words of `text` in lines of at most `width` characters, each but the first after `indent`;
// a line breaks only at a plain space, never at a non-breaking one.
QString Wrapped(const QString& text, qsizetype indent, qsizetype width)
{
    QString out;
    qsizetype column = indent;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (column > indent && column + 1 + word.size() > width) {
            out += u'\n' + QString(indent, u' ');
            column = indent;
        } else if (column > indent) {
            out += u' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    return out;
}

}  // namespace

QString SheetUsage()
{
    constexpr qsizetype Width = 80, Indent = 25;
    QString text = Tr("SheetOptions", "Utilisation\u00a0: rivulon2-sheet [options]\n")
        + Wrapped(Tr("SheetOptions",
                      "Imprime des fiches d’exercices de dynamique des fluides avec leurs corrigés, tirées par le code "
                      "même des questions\u00a0: la même série donne les mêmes questions que la fenêtre."),
            0, Width)
        + u"\n\n"_s;
    for (const Option& option : Options()) {
        // The short name first: "-o, --output FICHIER", "-h, --help".
        QString names = option.name;
        if (!option.alias.isEmpty())
            names = option.alias.startsWith(u"--") ? option.name + u", "_s + option.alias
                                                   : option.alias + u", "_s + option.name;
        if (!option.value.isEmpty())
            names += u' ' + option.value;
        QString line = u"  "_s + names;
        line += line.size() + 2 <= Indent ? QString(Indent - line.size(), u' ') : u'\n' + QString(Indent, u' ');
        text += line + Wrapped(option.help, Indent, Width) + u'\n';
    }
    return text + u"\n"_s
        + Wrapped(Tr("SheetOptions",
                      "Une ligne jsonl donne copy, exercise, index, seed, code, gravity, fluid, statement, les onze "
                      "emplacements (slots), \"solution\"\u00a0: les lignes du calcul, en français, comme le corrigé, "
                      "et avec +mistakes \"mistakes\"\u00a0: les valeurs que donnent les erreurs typiques des valeurs "
                      "demandées, avec leur message."),
            0, Width)
        + u'\n'
        + Wrapped(Tr("SheetOptions",
                      "Code de sortie\u00a0: 0 la fiche est écrite, 1 elle n’a pu être faite ou écrite, 2 ligne de "
                      "commande erronée, 128+n arrêtée par le signal n."),
            0, Width)
        + u'\n'
        + Wrapped(
            Tr("SheetOptions",
                "Les images sont lues dans RIVULON2_DATA s’il est donné, sinon dans ../share/rivulon2 à côté du "
                "programme, sinon dans le dossier rivulon2 des dossiers de données XDG, sinon dans le dossier des "
                "images de la compilation."),
            0, Width)
        + u'\n';
}
