// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of rivulon2-sheet: its options, their checks and the usage text.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "exercises/question.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class SheetFormat { Jsonl, Html, Pdf, Moodle, Amc, Practice };
// What the html and pdf keys show under each question: nothing (no key at all), its answers, or
// also how they are reached.
enum class SheetKey { None, Answers, Solutions };
// Where a Moodle quiz puts its questions in the question bank.
enum class SheetCategories { None, Copies, Exercises };
// The room left under each question of a printed copy for the learner's working.
enum class SheetWorkArea { Ruled, Blank, None };

// A printed copy (html, pdf) holds its questions while it is laid out: so many at most.
inline constexpr int MaxPrintedQuestions = 300;
// A practice page holds its questions as data that the browser reads at once: so many at most.
inline constexpr int MaxPracticeQuestions = 300;

struct SheetOptions {
    std::optional<std::uint32_t> seed;  // none: a fresh seed from the clock
    std::vector<int> exercises;         // every exercise of the table, in order, unless the line says
    int count = 5;
    double gravity = 9.8;
    int copies = 1;
    std::optional<QChar> decimalSeparator;  // none: the language's, else the user's regional one
    std::optional<QString> language;        // --lang: the sheets' and messages' language; none: the locale's
    SheetFormat format = SheetFormat::Jsonl;
    SheetKey key = SheetKey::Solutions;
    bool mistakes = false;  // the key also lists the values that the typical mistakes give
    SheetCategories categories = SheetCategories::Copies;
    QString output;     // empty or "-": standard output; the project folder for amc
    QString keyOutput;  // empty: the keys follow the copies in the output; "-": standard output
    bool duplex = false;
    // The questions' codes and series printed in the teacher's pack only, never on a learner's copy.
    bool hideCodes = false;
    int points = 1;  // per asked value
    int outOf = 0;   // the mark the total is scaled to; 0: the total as it is
    SheetWorkArea workArea = SheetWorkArea::Ruled;
    double workHeight = 88;  // mm: a third of an A4 page's text
    // --amc-check: the AMC project whose reading of the scans is to be checked.
    QString amcCheck;
    // --amc-report: the AMC project whose marked copies the report on the class's mistakes reads.
    QString amcReport;
    // --code: the one question it names, with its own exercise, g and seed.
    std::optional<TQuestionOrigin> code;
    bool help = false;
    bool version = false;
};

struct SheetArguments {
    SheetOptions options;
    // One line, in the program's language, naming the option at fault and what it accepts; empty when the line is
    // sound.
    QString error;
};

// Reads the arguments that follow the program's name.
SheetArguments ParseSheetArguments(const QStringList& arguments);

// The value of the first --lang of the arguments, read before they are: the messages about the
// others are in that language. Empty when there is none.
QString AskedLanguage(const QStringList& arguments);
// The decimal separator of `language` ("fr": a comma, "en": a point).
QChar LanguageSeparator(const QString& language);

// Whether c may separate the decimals of a number: not a letter, a digit, a sign, a blank, ":" (the
// separator of a time), a control or half a surrogate pair.
bool AcceptableSeparator(QChar c);

// Whether a file named on the command line is standard output: none given, or "-".
inline bool IsStandardOutput(const QString& file)
{
    return file.isEmpty() || file == u"-";
}

// The text of --help: the options with what each takes and does, the exit statuses, the pictures.
QString SheetUsage();
