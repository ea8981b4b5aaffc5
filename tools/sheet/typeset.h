// SPDX-License-Identifier: GPL-3.0-or-later
// The printed sheets' typography: the window's texts written for paper. Symbols the window writes
// flat (VA, ZA′, Patm) get real subscripts, a value keeps its symbol and unit on its line, French
// punctuation gets its non-breaking space. Only the rendering changes: the questions' texts stay
// as the window writes them.
#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

// A text with spans of style, for the HTML and the PDF to render alike.
struct RichText {
    enum Style : unsigned { Plain = 0, Bold = 1, Italic = 2, Sub = 4, Mono = 8 };
    struct Span {
        int start, length;
        unsigned style;
    };
    QString text;
    QList<Span> spans;  // in order, never overlapping; the text between them is plain

    bool isEmpty() const { return text.isEmpty(); }
    // Appends `plain` as it is.
    RichText& Add(const QString& plain, unsigned style = Plain);
    // Appends a text of the window, typeset: subscripts and non-breaking spaces.
    RichText& AddTyped(const QString& windowText, unsigned style = Plain);
    RichText& Add(const RichText& other, unsigned style = Plain);
    // Appends a translated `pattern`: its text typeset as AddTyped does, its markers %1 to %9
    // replaced by `pieces`, each with its own style.
    RichText& AddPattern(const QString& pattern, std::initializer_list<RichText> pieces, unsigned style = Plain);
};

// The window's symbol written flat, as its captions and solutions write it, and how paper writes it:
// a base, an optional prime and the subscript.
struct Subscripted {
    QString flat, base, subscript;
};
const QList<Subscripted>& SubscriptTable();

// The text of `windowText` with its non-breaking spaces: before ":", ";", "!", "?" and "»" and
// after "«", between a number and its unit, and around the "=" that gives a value; and a word
// joiner (U+2060) after the "/" of a unit that follows its number ("m³/s"), which no line breaks.
QString WithNonBreakingSpaces(const QString& windowText);
// A title that does not break before its last word.
QString UnbrokenTitle(const QString& title);

// "3 h 23 min (3:23)" for the window's "3:23"; other texts as they are.
QString SpelledTime(const QString& windowTime);

// The text as HTML: escaped, with <b>, <i>, <sub> and <span class="code">.
QString Html(const RichText& text);
// The text as a reader finds it on paper, subscripts inline ("VA" becomes "VA", "ZA′" "Z′A").
QString PrintedText(const QString& windowText);
