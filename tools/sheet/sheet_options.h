// The command line of rivulon2-sheet: its options, their checks and the usage text.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include "exercises/question.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class SheetFormat { Jsonl, Html, Pdf, Moodle, Amc };
// What the html and pdf keys show under each question: its answers, or also how they are reached.
enum class SheetKey { Answers, Solutions };
// Where a Moodle quiz puts its questions in the question bank.
enum class SheetCategories { None, Copies, Exercises };

struct SheetOptions {
    std::optional<std::uint32_t> seed;  // none: a fresh seed from the clock
    std::vector<int> exercises;         // every exercise of the table, in order, unless the line says
    int count = 5;
    double gravity = 9.8;
    int copies = 1;
    std::optional<QChar> decimalSeparator;  // none: the user's regional one
    SheetFormat format = SheetFormat::Jsonl;
    SheetKey key = SheetKey::Solutions;
    SheetCategories categories = SheetCategories::Copies;
    QString output;  // empty: standard output; the project folder for amc
    // --code: the one question it names, with its own exercise, g and seed.
    std::optional<TQuestionOrigin> code;
    bool help = false;
    bool version = false;
};

struct SheetArguments {
    SheetOptions options;
    // One line naming the option at fault and what it accepts; empty when the line is sound.
    QString error;
};

// Reads the arguments that follow the program's name.
SheetArguments ParseSheetArguments(const QStringList& arguments);

QString SheetUsage();
