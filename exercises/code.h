// SPDX-License-Identifier: GPL-3.0-or-later
// Question codes: a short text from which a question can be drawn again exactly. A code names
// the exercise, g, the seed of the generator the question was drawn from and how many of its
// outputs had been taken before the question's first draw; it describes the stream, it never
// reseeds one. It is written for copying from paper: upper-case letters and digits without the
// look-alikes O, 0, I and 1, in groups of four, the last character a check of the others.
#pragma once

#include "exercises/question.h"

#include <optional>

// The furthest position a code may name: far beyond any sheet or session, and quick to reach.
inline constexpr std::uint64_t LongestCodePosition = std::uint64_t(1) << 28;

// "K7QP-3MZA-RT4W": 12 to 15 characters; empty for an origin that no code can name (g not one of the three, an
// exercise outside the table, a position beyond LongestCodePosition).
QString QuestionCode(const TQuestionOrigin& origin);

struct TCodeReading {
    std::optional<TQuestionOrigin> origin;
    QString error;  // in French, for the learner, when the text is not a code
};
// Reads a code as a person may type it: lower case, blanks and dashes of any kind anywhere (or none)
// are taken.
TCodeReading ReadQuestionCode(const QString& text);

// A typed text as a message quotes it: each character that would reorder or hide the words around
// it (a right-to-left letter, a mark, a control) named by its number ("U+200F"), at most 40
// characters and "…".
QString TypedCodeShown(const QString& text);

// The question a code names, drawn again from its stream.
TQuestion DrawCodedQuestion(const TQuestionOrigin& origin, QChar separator);
