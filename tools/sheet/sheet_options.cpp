// Reading and checking the command line of rivulon2-sheet.
#include "tools/sheet/sheet_options.h"

#include "exercises/code.h"
#include "exercises/table.h"
#include "platform/runtime.h"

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

bool AcceptableSeparator(QChar c)
{
    return !c.isDigit() && c != u'+' && c != u'-' && !c.isSpace() && c.category() != QChar::Other_Control
        && !c.isSurrogate();
}

struct Option {
    QString name;     // as written on the command line
    QString accepts;  // empty for an option without a value
    // Stores the value; false when it is malformed or out of range.
    std::function<bool(const QString& value, SheetOptions& options)> store;
};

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
    return {
        {u"--seed"_s, u"a whole number from 0 to 4294967295"_s,
            whole(0, 4294967295u, [](SheetOptions& o, std::uint64_t n) { o.seed = std::uint32_t(n); })},
        {u"--exercises"_s,
            u"a comma-separated list of exercise numbers from 1 to %1, such as 1,3,3"_s.arg(ExerciseCount()),
            [](const QString& value, SheetOptions& o) {
                std::optional<std::vector<int>> list = ParseExercises(value);
                if (list)
                    o.exercises = std::move(*list);
                return bool(list);
            }},
        {u"--count"_s, u"a whole number of questions from 1 to 1000"_s,
            whole(1, 1000, [](SheetOptions& o, std::uint64_t n) { o.count = int(n); })},
        {u"--gravity"_s, u"9.8, 9.81 or 10"_s,
            [](const QString& value, SheetOptions& o) {
                const std::optional<double> g = ParseGravity(value);
                if (g)
                    o.gravity = *g;
                return bool(g);
            }},
        {u"--copies"_s, u"a whole number of copies from 1 to 500"_s,
            whole(1, 500, [](SheetOptions& o, std::uint64_t n) { o.copies = int(n); })},
        {u"--decimal-separator"_s, u"one character that is not a digit, a sign or a blank"_s,
            [](const QString& value, SheetOptions& o) {
                if (value.size() != 1 || !AcceptableSeparator(value.at(0)))
                    return false;
                o.decimalSeparator = value.at(0);
                return true;
            }},
        {u"--format"_s, u"jsonl, html, pdf, moodle or amc"_s,
            [](const QString& value, SheetOptions& o) {
                if (value == u"jsonl")
                    o.format = SheetFormat::Jsonl;
                else if (value == u"html")
                    o.format = SheetFormat::Html;
                else if (value == u"pdf")
                    o.format = SheetFormat::Pdf;
                else if (value == u"moodle")
                    o.format = SheetFormat::Moodle;
                else if (value == u"amc")
                    o.format = SheetFormat::Amc;
                else
                    return false;
                return true;
            }},
        {u"--key"_s, u"answers or solutions"_s,
            [](const QString& value, SheetOptions& o) {
                if (value == u"answers")
                    o.key = SheetKey::Answers;
                else if (value == u"solutions")
                    o.key = SheetKey::Solutions;
                else
                    return false;
                return true;
            }},
        {u"--categories"_s, u"copy, exercise or none"_s,
            [](const QString& value, SheetOptions& o) {
                if (value == u"copy")
                    o.categories = SheetCategories::Copies;
                else if (value == u"exercise")
                    o.categories = SheetCategories::Exercises;
                else if (value == u"none")
                    o.categories = SheetCategories::None;
                else
                    return false;
                return true;
            }},
        {u"--code"_s, u"the code of a question, as a sheet prints it beside the question"_s,
            [](const QString& value, SheetOptions& o) {
                const TCodeReading reading = ReadQuestionCode(value);
                o.code = reading.origin;
                return bool(reading.origin);
            }},
        {u"-o"_s, u"the name of the file to write"_s,
            [](const QString& value, SheetOptions& o) {
                o.output = value;
                return !value.isEmpty();
            }},
        {u"--help"_s, QString(),
            [](const QString&, SheetOptions& o) {
                o.help = true;
                return true;
            }},
        {u"--version"_s, QString(),
            [](const QString&, SheetOptions& o) {
                o.version = true;
                return true;
            }},
    };
}

QString Quoted(const QString& text)
{
    return u'"' + text + u'"';
}

}  // namespace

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
        if (name == u"--output")
            name = u"-o"_s;
        else if (name == u"-h")
            name = u"--help"_s;

        const Option* option = nullptr;
        for (const Option& candidate : options)
            if (candidate.name == name)
                option = &candidate;
        if (!option) {
            if (!name.startsWith(u'-') || name == u"-") {
                result.error = u"unexpected argument "_s + Quoted(arguments.at(i))
                    + u"; every value follows its option (see --help)"_s;
            } else {
                result.error = u"unknown option "_s + Quoted(name)
                    + u"; the options are --seed, --exercises, --count, --gravity, --copies, "_s
                      u"--decimal-separator, --format, --key, --categories, --code, -o, --help and --version"_s;
            }
            return result;
        }
        if (seen.contains(name)) {
            result.error = name + u" is given twice"_s;
            return result;
        }
        seen << name;

        if (option->accepts.isEmpty()) {
            if (value) {
                result.error = name + u" takes no value"_s;
                return result;
            }
            option->store(QString(), o);
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                result.error = name + u" needs a value: "_s + option->accepts;
                return result;
            }
            value = arguments.at(++i);
        }
        if (!option->store(*value, o)) {
            result.error = name + u" accepts "_s + option->accepts + u", not "_s + Quoted(*value);
            if (name == u"--code")
                result.error += u": "_s + ReadQuestionCode(*value).error;
            return result;
        }
    }
    if (o.code) {
        // The code names its exercise, g and seed: the options that choose them have no say.
        for (const QString& chosen : {u"--seed"_s, u"--exercises"_s, u"--count"_s, u"--gravity"_s, u"--copies"_s})
            if (seen.contains(chosen)) {
                result.error = u"--code names its own exercise, g and seed: it goes without "_s + chosen;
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
    if (o.format == SheetFormat::Pdf && o.output.isEmpty())
        result.error = u"--format pdf needs -o FILE: a pdf is not written to standard output"_s;
    else if (o.format == SheetFormat::Amc && o.output.isEmpty())
        result.error = u"--format amc demande -o DOSSIER : un projet Auto Multiple Choice est un dossier"_s;
    return result;
}

QString SheetUsage()
{
    return u"Usage: rivulon2-sheet [options]\n"_s
           u"Prints worksheets of fluid dynamics exercises with their answer keys, drawn by the\n"_s
           u"questions' own code: the same seed gives the same questions as the window.\n"_s
           u"\n"_s
           u"  --seed S               seed of the first copy, 0 to 4294967295 (default: from the clock;\n"_s
           u"                         it is always written in the output)\n"_s
           u"  --exercises LIST       exercise numbers 1 to %1, comma-separated, in order, repeats\n"_s
           u"                         allowed (default: all of them)\n"_s
           u"  --count K              questions per exercise, 1 to 1000 (default: 5)\n"_s
           u"  --gravity G            g in m/s²: 9.8, 9.81 or 10 (default: 9.8)\n"_s
           u"  --copies N             versions with the seeds S, S+1, ..., 1 to 500 (default: 1)\n"_s
           u"  --decimal-separator C  decimal separator of the numbers (default: the regional one)\n"_s
           u"  --format F             jsonl, html, pdf, moodle or amc (default: jsonl); moodle is a Moodle XML\n"_s
           u"                         quiz, one cloze question per question, to import into a course\n"_s
           u"                         amc : un projet Auto Multiple Choice (un dossier, -o DOSSIER) à\n"_s
           u"                         imprimer, scanner et noter ; son README.txt donne les commandes\n"_s
           u"  --key K                what the html and pdf keys show under each question: answers, or\n"_s
           u"                         solutions, the answers and how they are worked out (default)\n"_s
           u"  --categories C         where a moodle quiz files its questions: copy, a category per copy\n"_s
           u"                         ($course$/Rivulon2/Copie N, the default), exercise, one per\n"_s
           u"                         exercise ($course$/Rivulon2/Exercice N), or none\n"_s
           u"  --code CODE            the one question whose code a sheet prints beside it (its exercise,\n"_s
           u"                         g and seed come with it)\n"_s
           u"  -o FILE                file to write (default: standard output; required for pdf)\n"_s
           u"  --help                 shows this text\n"_s
           u"  --version              shows the version\n"_s
           u"\n"_s
           u"A jsonl line holds the copy, exercise, index, seed, code, gravity, fluid, statement, the eleven\n"_s
           u"slots and \"solution\": the lines of the worked solution, in French, as the key prints them.\n"_s
           u"\n"_s
           u"Exit status: 0 done, 1 the sheet could not be made or written, 2 a wrong command line.\n"_s
           u"The pictures are read from RIVULON2_DATA when it is set, else from ../share/rivulon2\n"_s
           u"beside the program, else from the build's data folder.\n"_s.arg(ExerciseCount());
}
