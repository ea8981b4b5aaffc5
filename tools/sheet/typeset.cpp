// SPDX-License-Identifier: GPL-3.0-or-later
// Typesetting the window's texts for the printed sheets.
#include "tools/sheet/typeset.h"

#include "platform/translation.h"

#include <QStringBuilder>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QChar Nbsp(0x00A0);
constexpr QChar WordJoiner(0x2060);

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A number starts at `i`: a digit, or a minus sign before one.
bool NumberAt(const QString& text, qsizetype i)
{
    if (i >= text.size())
        return false;
    const QChar c = text.at(i);
    if (IsAsciiDigit(c))
        return true;
    return (c == u'-' || c == QChar(0x2212)) && i + 1 < text.size() && IsAsciiDigit(text.at(i + 1));
}

// Where a flat symbol stands in a text as a word of its own: not inside a longer word or number.
bool SymbolAt(const QString& text, qsizetype i, const QString& flat)
{
    if (!QStringView(text).sliced(i).startsWith(flat))
        return false;
    if (i > 0 && (text.at(i - 1).isLetterOrNumber() || text.at(i - 1) == u'_'))
        return false;
    const qsizetype end = i + flat.size();
    if (end == text.size())
        return true;
    const QChar next = text.at(end);
    return !next.isLetter() && !IsAsciiDigit(next) && next != u'_' && next != u'′';
}

}  // namespace

const QList<Subscripted>& SubscriptTable()
{
    // The primed levels come before the plain ones, which they begin with.
    static const QList<Subscripted> table{
        {u"ZA′"_s, u"Z′"_s, u"A"_s},
        {u"ZB′"_s, u"Z′"_s, u"B"_s},
        {u"ZA"_s, u"Z"_s, u"A"_s},
        {u"ZB"_s, u"Z"_s, u"B"_s},
        {u"VA"_s, u"V"_s, u"A"_s},
        {u"VB"_s, u"V"_s, u"B"_s},
        {u"SA"_s, u"S"_s, u"A"_s},
        {u"SB"_s, u"S"_s, u"B"_s},
        {u"PA"_s, u"P"_s, u"A"_s},
        {u"PB"_s, u"P"_s, u"B"_s},
        {u"Patm"_s, u"P"_s, u"atm"_s},
        {u"Qv"_s, u"Q"_s, u"v"_s},
        {u"Qm"_s, u"Q"_s, u"m"_s},
        {u"Pe"_s, u"P"_s, u"e"_s},
        {u"Pu"_s, u"P"_s, u"u"_s},
    };
    return table;
}

QString WithNonBreakingSpaces(const QString& windowText)
{
    QString text = windowText;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u' ')
            continue;
        const QChar before = i > 0 ? text.at(i - 1) : QChar();
        const QChar after = i + 1 < text.size() ? text.at(i + 1) : QChar();
        bool glue = QStringView(u":;!?»").contains(after) || before == u'«';
        // A number and its unit: "4 m", "10⁵ Pa", "24 °".
        glue = glue || (before.isNumber() && (after.isLetter() || after == u'°' || after == u'%'));
        // The "=" that gives a value keeps it: "V₂ = 7,668".
        glue = glue || (after == u'=' && i + 2 < text.size() && text.at(i + 2) == u' ' && NumberAt(text, i + 3));
        glue = glue || (before == u'=' && NumberAt(text, i + 1));
        if (glue)
            text[i] = Nbsp;
    }
    // A unit after its number keeps its "/" on the line: "m³/s", "kg/m³", "L/s" (a word joiner
    // after the slash, which the typesetters draw as nothing).
    for (qsizetype i = text.size() - 2; i > 0; --i) {
        if (text.at(i) != u'/' || !text.at(i + 1).isLetter())
            continue;
        qsizetype start = i;
        while (start > 0 && text.at(start - 1) != u' ' && text.at(start - 1) != Nbsp)
            --start;
        if (start >= 2 && text.at(start - 1) == Nbsp && text.at(start - 2).isNumber())
            text.insert(i + 1, WordJoiner);
    }
    return text;
}

QString UnbrokenTitle(const QString& title)
{
    QString text = title;
    const qsizetype last = text.lastIndexOf(u' ');
    if (last > 0)
        text[last] = Nbsp;
    return text;
}

QString SpelledTime(const QString& windowTime)
{
    const qsizetype colon = windowTime.indexOf(u':');
    if (colon <= 0 || colon + 3 != windowTime.size())
        return windowTime;
    const QString hours = windowTime.left(colon), minutes = windowTime.mid(colon + 1);
    for (QChar c : hours + minutes)
        if (!IsAsciiDigit(c))
            return windowTime;
    return hours % Nbsp % Tr("Unit", "h") % Nbsp % QString::number(minutes.toInt()) % Nbsp % Tr("Unit", "min") % Nbsp
        % u"(" % windowTime % u")";
}

RichText& RichText::Add(const QString& plain, unsigned style)
{
    if (style != Plain && !plain.isEmpty())
        spans.append({int(text.size()), int(plain.size()), style});
    text += plain;
    return *this;
}

RichText& RichText::Add(const RichText& other, unsigned style)
{
    const int offset = int(text.size());
    text += other.text;
    int at = 0;
    for (const Span& span : other.spans) {
        if (style != Plain && span.start > at)
            spans.append({offset + at, span.start - at, style});
        spans.append({offset + span.start, span.length, span.style | style});
        at = span.start + span.length;
    }
    if (style != Plain && other.text.size() > at)
        spans.append({offset + at, int(other.text.size()) - at, style});
    return *this;
}

RichText& RichText::AddPattern(const QString& pattern, std::initializer_list<RichText> pieces, unsigned style)
{
    const RichText* list = pieces.begin();
    qsizetype run = 0;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const QChar next = pattern.at(i + 1);
        const qsizetype index = next.unicode() - u'1';
        if (pattern.at(i) != u'%' || index < 0 || index >= qsizetype(pieces.size()))
            continue;
        if (i > run)
            AddTyped(pattern.mid(run, i - run), style);
        Add(list[index], style);
        run = i + 2;
        ++i;
    }
    if (run < n)
        AddTyped(pattern.mid(run), style);
    return *this;
}

RichText& RichText::AddTyped(const QString& windowText, unsigned style)
{
    const QString typed = WithNonBreakingSpaces(windowText);
    qsizetype plainFrom = 0;
    auto flush = [&](qsizetype to) {
        if (to > plainFrom)
            Add(typed.mid(plainFrom, to - plainFrom), style);
    };
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c != u'Z' && c != u'V' && c != u'S' && c != u'P' && c != u'Q')
            continue;
        for (const Subscripted& symbol : SubscriptTable()) {
            if (!SymbolAt(typed, i, symbol.flat))
                continue;
            flush(i);
            Add(symbol.base, style);
            Add(symbol.subscript, style | Sub);
            i += symbol.flat.size() - 1;
            plainFrom = i + 1;
            break;
        }
    }
    flush(typed.size());
    return *this;
}

QString Html(const RichText& rich)
{
    QString html;
    html.reserve(rich.text.size() + 16 * rich.spans.size());
    int at = 0;
    auto plain = [&](int to) {
        if (to > at)
            html += QStringView(rich.text).sliced(at, to - at).toString().toHtmlEscaped();
    };
    for (const RichText::Span& span : rich.spans) {
        plain(span.start);
        QString open, close;
        if (span.style & RichText::Mono) {
            open += u"<span class=\"code\">"_s;
            close.prepend(u"</span>"_s);
        }
        if (span.style & RichText::Bold) {
            open += u"<b>"_s;
            close.prepend(u"</b>"_s);
        }
        if (span.style & RichText::Italic) {
            open += u"<i>"_s;
            close.prepend(u"</i>"_s);
        }
        if (span.style & RichText::Sub) {
            open += u"<sub>"_s;
            close.prepend(u"</sub>"_s);
        }
        html += open + rich.text.mid(span.start, span.length).toHtmlEscaped() + close;
        at = span.start + span.length;
    }
    plain(int(rich.text.size()));
    return html;
}

QString PrintedText(const QString& windowText)
{
    RichText rich;
    rich.AddTyped(windowText);
    return rich.text;
}
