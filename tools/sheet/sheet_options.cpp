// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking the command line of rivulon2-sheet.
#include "tools/sheet/sheet_options.h"

#include "exercises/code.h"
#include "exercises/table.h"
#include "platform/runtime.h"

#include <QFileInfo>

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
            .value = u"S"_s,
            .accepts = u"un nombre entier de 0 à 4294967295"_s,
            .help = u"Série (germe) de la première copie, de 0 à 4294967295. Par défaut elle est tirée de "_s
                    u"l’horloge\u00a0; elle est toujours écrite dans la sortie, qui peut ainsi être refaite."_s,
            .store = whole(0, 4294967295u, [](SheetOptions& o, std::uint64_t n) { o.seed = std::uint32_t(n); })},
        {.name = u"--exercises"_s,
            .value = u"LISTE"_s,
            .accepts
            = u"une liste de numéros d’exercice de 1 à %1 séparés par des virgules, comme 1,3,3"_s.arg(ExerciseCount()),
            .help = u"Numéros d’exercice de 1 à %1, séparés par des virgules, dans l’ordre voulu, répétitions "_s
                    u"permises, comme 1,3,3 (par défaut\u00a0: tous)."_s.arg(ExerciseCount()),
            .store =
                [](const QString& value, SheetOptions& o) {
                    std::optional<std::vector<int>> list = ParseExercises(value);
                    if (list)
                        o.exercises = std::move(*list);
                    return bool(list);
                }},
        {.name = u"--count"_s,
            .value = u"K"_s,
            .accepts = u"un nombre entier de questions de 1 à 100000"_s,
            .help = u"Questions par exercice, de 1 à 100000 (par défaut\u00a0: 5). Une copie imprimée (html, pdf) "_s
                    u"compte au plus %1\u00a0questions (exercices × questions par exercice)\u00a0; le jsonl et "_s
                    u"moodle n’ont pas de limite, et leur mémoire ne croît pas avec eux."_s.arg(MaxPrintedQuestions),
            .store = whole(1, 100000, [](SheetOptions& o, std::uint64_t n) { o.count = int(n); })},
        {.name = u"--gravity"_s,
            .value = u"G"_s,
            .accepts = u"9.8, 9.81 ou 10"_s,
            .help = u"Accélération de la pesanteur g en m/s²\u00a0: 9.8, 9.81 ou 10 (par défaut\u00a0: 9.8), les "_s
                    u"trois choix du menu de la fenêtre\u00a0; la virgule est acceptée aussi."_s,
            .store =
                [](const QString& value, SheetOptions& o) {
                    const std::optional<double> g = ParseGravity(value);
                    if (g)
                        o.gravity = *g;
                    return bool(g);
                }},
        {.name = u"--copies"_s,
            .value = u"N"_s,
            .accepts = u"un nombre entier de copies de 1 à 500"_s,
            .help = u"Nombre de copies, de 1 à 500 (par défaut\u00a0: 1), des séries S, S+1, S+2…"_s,
            .store = whole(1, 500, [](SheetOptions& o, std::uint64_t n) { o.copies = int(n); })},
        {.name = u"--decimal-separator"_s,
            .value = u"C"_s,
            .accepts
            = u"un seul caractère qui ne soit ni une lettre, ni un chiffre, ni un signe, ni un blanc, ni « : »"_s,
            .help = u"Séparateur décimal des nombres\u00a0: un caractère qui n’est ni une lettre, ni un chiffre, "_s
                    u"ni un signe, ni un blanc, ni «\u00a0:\u00a0» (par défaut\u00a0: celui des réglages régionaux)."_s,
            .store =
                [](const QString& value, SheetOptions& o) {
                    if (value.size() != 1 || !AcceptableSeparator(value.at(0)))
                        return false;
                    o.decimalSeparator = value.at(0);
                    return true;
                }},
        {.name = u"--format"_s,
            .value = u"F"_s,
            .accepts = u"jsonl, html, pdf, moodle ou amc"_s,
            .help = u"jsonl (par défaut), un objet JSON par ligne et par question\u00a0; html ou pdf, les copies "_s
                    u"à imprimer, puis la grille de correction et les corrigés\u00a0; moodle, un questionnaire "_s
                    u"Moodle XML à importer, une question cloze par question\u00a0; amc, un projet Auto Multiple "_s
                    u"Choice (un dossier, -o DOSSIER) à imprimer, scanner et noter, dont le README.txt donne les "_s
                    u"commandes."_s,
            .store = OneOf<SheetFormat>(
                {{u"jsonl", SheetFormat::Jsonl}, {u"html", SheetFormat::Html}, {u"pdf", SheetFormat::Pdf},
                    {u"moodle", SheetFormat::Moodle}, {u"amc", SheetFormat::Amc}},
                &SheetOptions::format)},
        {.name = u"--key"_s,
            .value = u"K"_s,
            .accepts = u"none, answers, solutions, answers+mistakes ou solutions+mistakes"_s,
            .help = u"Corrigés des fiches html et pdf\u00a0: none (les copies seules), answers (les réponses) ou "_s
                    u"solutions (les réponses et leur calcul, par défaut)\u00a0; answers+mistakes et "_s
                    u"solutions+mistakes y ajoutent, sous «\u00a0Erreurs fréquentes\u00a0», les valeurs que donnent "_s
                    u"les erreurs typiques, chacune avec le nom de l’erreur, et au jsonl son membre \"mistakes\". "_s
                    u"Toutes les copies viennent d’abord, puis la grille de correction de la classe et les "_s
                    u"corrigés, chacun en tête avec sa copie."_s,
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
            .value = u"FICHIER"_s,
            .accepts = u"le nom du fichier des corrigés"_s,
            .help = u"Écrit la grille et les corrigés dans ce fichier, à part des copies («\u00a0-\u00a0»\u00a0: la "_s
                    u"sortie standard)."_s,
            .store = file(&SheetOptions::keyOutput)},
        {.name = u"--duplex"_s,
            .help = u"(pdf) Chaque copie et chaque corrigé commencent sur une page impaire, pour une impression "_s
                    u"recto verso\u00a0; (amc) chaque copie a un nombre pair de pages."_s,
            .store = flag(&SheetOptions::duplex)},
        {.name = u"--hide-codes"_s,
            .help = u"(html, pdf, amc) Les codes des questions et la série ne s’impriment que dans le "_s
                    u"corrigé\u00a0: sur la copie d’un élève, ils lui permettraient de faire redonner les réponses "_s
                    u"par le programme."_s,
            .store = flag(&SheetOptions::hideCodes)},
        {.name = u"--points"_s,
            .value = u"N"_s,
            .accepts = u"un nombre entier de points par valeur demandée, de 1 à 100"_s,
            .help = u"Points par valeur demandée, de 1 à 100 (par défaut\u00a0: 1)\u00a0; chaque copie en donne le "_s
                    u"total."_s,
            .store = whole(1, 100, [](SheetOptions& o, std::uint64_t n) { o.points = int(n); })},
        {.name = u"--out-of"_s,
            .value = u"N"_s,
            .accepts = u"la note sur laquelle ramener le total, un nombre entier de 1 à 1000"_s,
            .help = u"Ramène le total de chaque copie sur N, de 1 à 1000 («\u00a0/\u00a020\u00a0»)."_s,
            .store = whole(1, 1000, [](SheetOptions& o, std::uint64_t n) { o.outOf = int(n); })},
        {.name = u"--work-area"_s,
            .value = u"A"_s,
            .accepts = u"ruled, blank ou none"_s,
            .help = u"La place pour les calculs sous chaque question\u00a0: ruled (réglée, par défaut), blank "_s
                    u"(blanche) ou none (aucune)."_s,
            .store = OneOf<SheetWorkArea>(
                {{u"ruled", SheetWorkArea::Ruled}, {u"blank", SheetWorkArea::Blank}, {u"none", SheetWorkArea::None}},
                &SheetOptions::workArea)},
        {.name = u"--work-height"_s,
            .value = u"MM"_s,
            .accepts = u"une hauteur en millimètres, un nombre entier de 10 à 200"_s,
            .help = u"La hauteur de cette place en millimètres, de 10 à 200 (par défaut\u00a0: 88, un tiers de "_s
                    u"page)."_s,
            .store = whole(10, 200, [](SheetOptions& o, std::uint64_t n) { o.workHeight = double(n); })},
        {.name = u"--categories"_s,
            .value = u"C"_s,
            .accepts = u"copy, exercise ou none"_s,
            .help = u"Où un questionnaire moodle range ses questions dans la banque de questions\u00a0: copy, une "_s
                    u"catégorie par copie ($course$/Rivulon2/Copie N, par défaut), exercise, une par exercice "_s
                    u"($course$/Rivulon2/Exercice N), ou none, la catégorie par défaut du cours."_s,
            .store
            = OneOf<SheetCategories>({{u"copy", SheetCategories::Copies}, {u"exercise", SheetCategories::Exercises},
                                         {u"none", SheetCategories::None}},
                &SheetOptions::categories)},
        {.name = u"--code"_s,
            .value = u"CODE"_s,
            .accepts = u"le code d’une question, tel qu’une fiche l’imprime à côté de la question"_s,
            .help = u"La seule question dont une fiche imprime ce code à côté d’elle\u00a0: son exercice, g et sa "_s
                    u"série viennent avec le code, qui va donc sans --seed, --exercises, --count, --gravity ni "_s
                    u"--copies. Un code mal recopié est refusé (code de sortie 2), jamais lu comme une autre "_s
                    u"question."_s,
            .store =
                [](const QString& value, SheetOptions& o) {
                    const TCodeReading reading = ReadQuestionCode(value);
                    o.code = reading.origin;
                    return bool(reading.origin);
                }},
        {.name = u"-o"_s,
            .alias = u"--output"_s,
            .value = u"FICHIER"_s,
            .accepts = u"le nom du fichier à écrire"_s,
            .help = u"Le fichier à écrire, ou «\u00a0-\u00a0» pour la sortie standard (par défaut\u00a0: la sortie "_s
                    u"standard, sauf pour pdf, qui demande -o, et amc, qui demande -o DOSSIER). La fiche s’écrit "_s
                    u"dans un fichier temporaire à côté, qui ne prend le nom voulu qu’une fois complet\u00a0: une "_s
                    u"fiche interrompue laisse le fichier tel qu’il était. Un tube ou un périphérique est écrit "_s
                    u"tel quel. Un des fichiers que la commande lit (ses images, le programme), par son nom ou "_s
                    u"par un lien, est refusé."_s,
            .store = file(&SheetOptions::output)},
        {.name = u"--amc-check"_s,
            .value = u"DOSSIER"_s,
            .accepts = u"le dossier d’un projet fait par --format amc"_s,
            .help = u"Seule\u00a0: vérifie ce qu’Auto Multiple Choice a lu des copies scannées d’un projet fait par "_s
                    u"--format amc, une fois les copies notées, et liste chaque copie dont une page à cases n’a pas "_s
                    u"été scannée, dont une valeur ne peut être lue (deux cases cochées dans une colonne) ou qui "_s
                    u"n’est associée à aucun élève de eleves.csv, puis les élèves sans copie. Code de sortie 0 "_s
                    u"s’il n’y a rien à signaler, 1 sinon."_s,
            .store = file(&SheetOptions::amcCheck)},
        {.name = u"--amc-report"_s,
            .value = u"DOSSIER"_s,
            .accepts = u"le dossier d’un projet fait par --format amc"_s,
            .help
            = u"Seule\u00a0: ce que la classe a fait, une fois les copies d’un projet fait par --format amc "_s
              u"lues et notées par Auto Multiple Choice. Pour chaque copie et chaque valeur demandée, la valeur "_s
              u"lue, juste ou fausse, et ce qu’une valeur fausse révèle (erreur typique, valeurs intermédiaires "_s
              u"arrondies, erreur en amont), comme la fenêtre le dit\u00a0; pour chaque valeur du sujet, combien "_s
              u"de copies ont fait chaque erreur. Écrit, dans le dossier exports/ du projet, erreurs.pdf à "_s
              u"imprimer (la classe, puis une page par copie), erreurs-copies.csv et erreurs-classe.csv pour "_s
              u"un tableur (UTF-8, champs séparés par «\u00a0;\u00a0», comme l’attend un tableur en "_s
              u"français). Une valeur qu’AMC n’a pu lire n’est jamais comptée comme une erreur."_s,
            .store = file(&SheetOptions::amcReport)},
        {.name = u"--help"_s,
            .alias = u"-h"_s,
            .help = u"Affiche cette aide et quitte."_s,
            .store = flag(&SheetOptions::help)},
        {.name = u"--version"_s,
            .help = u"Affiche la version et la licence, et quitte."_s,
            .store = flag(&SheetOptions::version)},
    };
}

QString Quoted(const QString& text)
{
    return u"« "_s + text + u" »"_s;
}

// The options' names as a French list: "--seed, --count et --version".
QString OptionList(const std::vector<Option>& options)
{
    QStringList names;
    for (const Option& option : options)
        names << option.name;
    const QString last = names.takeLast();
    return names.join(u", "_s) + u" et "_s + last;
}

// The options that mean nothing for an AMC project, and why; they are refused rather than left
// without effect.
QString AmcRefusal(const QStringList& given)
{
    static const std::pair<const char16_t*, const char16_t*> meaningless[] = {
        {u"--key", u"AMC fait lui-même les corrigés (DOC-corrige.pdf, voir README.txt)"},
        {u"--work-area", u"une copie d’AMC n’a pas de place pour les calculs ; donnez du papier de brouillon"},
        {u"--work-height", u"une copie d’AMC n’a pas de place pour les calculs ; donnez du papier de brouillon"},
        {u"--categories", u"elle range les questions d’un questionnaire moodle"},
    };
    for (const auto& [name, why] : meaningless)
        if (given.contains(QString::fromUtf16(name)))
            return QString::fromUtf16(name) + u" ne vaut pas pour --format amc : "_s + QString::fromUtf16(why);
    return QString();
}

// The checks that look at several options together, once each is sound; empty when they agree.
// `given`: the options the line names.
QString Inconsistency(const SheetOptions& o, const QStringList& given)
{
    if (!o.amcCheck.isEmpty() && given.size() > 1)
        return u"--amc-check se donne seule : elle lit le projet tel qu’AMC l’a laissé"_s;
    if (!o.amcReport.isEmpty() && given.size() > 1)
        return u"--amc-report se donne seule : elle lit le projet tel qu’AMC l’a laissé et écrit dans son dossier "_s
               u"exports/"_s;
    const bool printed = o.format == SheetFormat::Html || o.format == SheetFormat::Pdf;
    // A pdf goes to standard output only when asked by name (-o -), not into a terminal by default.
    if (o.format == SheetFormat::Pdf && o.output.isEmpty())
        return u"--format pdf demande -o FICHIER (ou -o - pour la sortie standard)"_s;
    if (o.format == SheetFormat::Amc && IsStandardOutput(o.output))
        return u"--format amc demande -o DOSSIER : un projet Auto Multiple Choice est un dossier"_s;
    if (!o.keyOutput.isEmpty()) {
        if (!printed)
            return u"--key-output ne vaut que pour --format html ou pdf"_s;
        if (o.key == SheetKey::None)
            return u"--key-output écrit les corrigés, que --key none supprime"_s;
        const bool bothStandard = IsStandardOutput(o.output) && IsStandardOutput(o.keyOutput);
        if (bothStandard
            || (!IsStandardOutput(o.output)
                && QFileInfo(o.output).absoluteFilePath() == QFileInfo(o.keyOutput).absoluteFilePath()))
            return u"--key-output nomme le même fichier que -o : les corrigés vont dans un autre fichier"_s;
    }
    if (o.format == SheetFormat::Amc)
        if (const QString refusal = AmcRefusal(given); !refusal.isEmpty())
            return refusal;
    if (o.hideCodes && !printed && o.format != SheetFormat::Amc)
        return u"--hide-codes ne vaut que pour --format html, pdf ou amc : elle garde les codes hors des copies "_s
               u"imprimées des élèves"_s;
    if (o.duplex && o.format != SheetFormat::Pdf && o.format != SheetFormat::Amc)
        return u"--duplex ne vaut que pour --format pdf ou amc : un navigateur n’ajoute pas de page blanche pour "_s
               u"faire commencer une copie sur une page impaire"_s;
    if (printed) {
        const qint64 questions = qint64(o.exercises.size()) * o.count;
        if (questions > MaxPrintedQuestions)
            return u"une copie imprimée (html, pdf) compte au plus %1 questions ; --exercises (%2 exercices) et "_s
                   u"--count %3 en demandent %4 : réduisez la liste ou le nombre de questions, ou prenez "_s
                   u"--format jsonl"_s.arg(MaxPrintedQuestions)
                       .arg(o.exercises.size())
                       .arg(o.count)
                       .arg(questions);
    }
    return QString();
}

}  // namespace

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
                result.error = u"argument inattendu "_s + Quoted(arguments.at(i))
                    + u" ; chaque valeur suit son option (voir --help)"_s;
            } else {
                result.error = u"option inconnue "_s + Quoted(name) + u" ; les options sont "_s + OptionList(options);
            }
            return result;
        }
        if (seen.contains(name)) {
            result.error = name + u" est donnée deux fois"_s;
            return result;
        }
        seen << name;

        if (option->value.isEmpty()) {
            if (value) {
                result.error = name + u" ne prend pas de valeur"_s;
                return result;
            }
            option->store(QString(), o);
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = name + u" attend une valeur : "_s + option->accepts;
                return result;
            }
            value = arguments.at(++i);
        }
        if (!option->store(*value, o)) {
            result.error = name + u" attend "_s + option->accepts + u", pas "_s + Quoted(*value);
            if (name == u"--code")
                result.error += u" : "_s + ReadQuestionCode(*value).error;
            return result;
        }
    }
    if (o.code) {
        // The code names its exercise, g and seed: the options that choose them have no say.
        for (const QString& chosen : {u"--seed"_s, u"--exercises"_s, u"--count"_s, u"--gravity"_s, u"--copies"_s})
            if (seen.contains(chosen)) {
                result.error = u"--code désigne son propre exercice, g et série : il va sans "_s + chosen;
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
    QString text = u"Utilisation\u00a0: rivulon2-sheet [options]\n"_s
        + Wrapped(u"Imprime des fiches d’exercices de dynamique des fluides avec leurs corrigés, tirées par le code "_s
                  u"même des questions\u00a0: la même série donne les mêmes questions que la fenêtre."_s,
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
        + Wrapped(u"Une ligne jsonl donne copy, exercise, index, seed, code, gravity, fluid, statement, les onze "_s
                  u"emplacements (slots), \"solution\"\u00a0: les lignes du calcul, en français, comme le corrigé, "_s
                  u"et avec +mistakes \"mistakes\"\u00a0: les valeurs que donnent les erreurs typiques des valeurs "_s
                  u"demandées, avec leur message."_s,
            0, Width)
        + u'\n'
        + Wrapped(u"Code de sortie\u00a0: 0 la fiche est écrite, 1 elle n’a pu être faite ou écrite, 2 ligne de "_s
                  u"commande erronée, 128+n arrêtée par le signal n."_s,
            0, Width)
        + u'\n'
        + Wrapped(u"Les images sont lues dans RIVULON2_DATA s’il est donné, sinon dans ../share/rivulon2 à côté du "_s
                  u"programme, sinon dans le dossier rivulon2 des dossiers de données XDG, sinon dans le dossier des "_s
                  u"images de la compilation."_s,
            0, Width)
        + u'\n';
}
