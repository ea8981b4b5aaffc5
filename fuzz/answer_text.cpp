// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for everything that reads a learner's text: the text-to-double conversion, the
// h:mm reading of a time, and the comparison through the display rule as the grading does it.
//
// Input: the first byte picks the regional separators (and whether the rest is UTF-16 rather
// than UTF-8); the rest is the typed text. Its first eight bytes, read as the bits of a double,
// also feed the display rule, so that every finite double is reachable, not only typed ones.
#include "exercises/display.h"
#include "expect.h"
#include "platform/runtime.h"

#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The text in double quotes, or its first kQuotedCharacters code points (a surrogate pair is
// one, and so is a lone surrogate), then "…".
QString InvalidFloatMessage(const QString& text)
{
    const QList<uint> points = text.toUcs4();  // a lone surrogate becomes one U+FFFD
    if (points.size() <= kQuotedCharacters)
        return u'"' + text + u"\" is an invalid float"_s;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < kQuotedCharacters; ++i)
        kept += points.at(i) > 0xFFFFu ? 2 : 1;
    return u'"' + text.left(kept) + u"…\" is an invalid float"_s;
}

// Separators of the regional settings met in practice (French, English, German, Swiss-like).
const TFormatSettings kSettings[] = {
    {u',', QChar(0x202F)},
    {u'.', u','},
    {u',', u'.'},
    {u'.', QChar(0x00A0)},
};

// The blanks that the conversion trims: control characters and the space.
QStringView Trimmed(QStringView text)
{
    while (!text.isEmpty() && text.front().unicode() <= 32)
        text = text.mid(1);
    while (!text.isEmpty() && text.back().unicode() <= 32)
        text.chop(1);
    return text;
}

// The conversion: it either gives a finite double or fails with the documented message, and
// it agrees with the C library's strtod on every plain decimal number.
void CheckConversion(const QString& text)
{
    const TFormatSettings& settings = DefaultFormatSettings;
    const double untouched = 12345.678;
    double value = untouched;
    const bool ok = TryStrToFloat(text, value);
    try {
        const double thrown = StrToFloat(text);
        EXPECT(ok, text);
        EXPECT(SameBits(thrown, value), text);
    } catch (const EConvertError& e) {
        EXPECT(!ok, text);
        EXPECT(e.Message() == InvalidFloatMessage(text), text);
    }
    if (!ok) {
        EXPECT(SameBits(value, untouched), text);
    } else {
        EXPECT(std::isfinite(value), text);
        EXPECT(!text.contains(settings.ThousandSeparator), text);
        EXPECT(settings.DecimalSeparator == u'.' || !text.contains(u'.'), text);
    }

    // The same text in the C form, read by an independent parser.
    const QStringView core = Trimmed(text);
    if (settings.DecimalSeparator != u'.' && core.contains(u'.'))
        return;
    QString c = core.toString();
    c.replace(settings.DecimalSeparator, u'.');
    static const QRegularExpression plain(u"^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?$"_s);
    const bool isPlain = plain.match(c).hasMatch();
    if (!isPlain) {
        EXPECT(!ok, text);
        return;
    }
    const std::string bytes = c.toStdString();
    errno = 0;
    char* end = nullptr;
    const double reference = std::strtod(bytes.c_str(), &end);
    const bool rangeError = errno == ERANGE;
    EXPECT(end == bytes.c_str() + bytes.size(), text);
    if (std::isinf(reference)) {
        EXPECT(!ok, text);  // too large for a double
        return;
    }
    EXPECT(ok, text);
    // Below the smallest normal double the conversion may give zero instead of a subnormal.
    const bool tiny = rangeError || std::fabs(reference) < std::numeric_limits<double>::min();
    EXPECT(
        SameBits(value, reference) || (tiny && value == 0.0 && std::signbit(value) == std::signbit(reference)), text);
}

// The display rule: the text of any finite double is a plain fixed-point number with the
// chosen decimals, it converts back, writing the converted value again gives the same text,
// and typing the shown text back is graded right.
void CheckDisplay(double x, const QString& origin)
{
    const int d = ValueDecimals(x);
    EXPECT(d >= 0 && d <= 5, origin);
    const QString shown = FormatValue(x);
    const QString separator = QRegularExpression::escape(QString(DefaultFormatSettings.DecimalSeparator));
    const QRegularExpression shape(d == 0 ? u"^-?[0-9]+$"_s : u"^-?[0-9]+%1[0-9]{%2}$"_s.arg(separator).arg(d));
    EXPECT(shape.match(shown).hasMatch(), shown);

    double back = 0;
    EXPECT(TryStrToFloat(shown, back), shown);
    // A negative value that rounds to zero shows as "-0,000"; it reads back as -0, which is
    // written without its sign. Both read as zero, so the grading does not see the difference.
    const QString again = FloatToStrFixed(back, d);
    EXPECT(again == shown || (back == 0 && shown == u'-' + again), shown);
    // Rounded to the nearest at the last digit (with a little room for the binary values).
    const double step = std::pow(10.0, -d);
    EXPECT(std::fabs(back - x) <= 0.5 * step * (1 + 1e-9) + 4 * std::numeric_limits<double>::epsilon() * std::fabs(x),
        shown);
    // From about 10^13 on, the spacing of doubles nears 0.01 and the tests "10 x whole" and
    // "100 x whole" can choose other decimals for the shown text's value than for x, so typing
    // it back may be graded wrong there. Every value of the exercises stays far below.
    if (std::fabs(x) < 1e12)
        EXPECT(SameDisplayedValue(back, x), shown);
    EXPECT(SameDisplayedValue(x, x), shown);
}

// The h:mm reading: any other shape leaves the answer alone, a shaped text gives minutes / 100
// plus hours, or fails naming the piece it was reading (the minutes first, then the hours).
void CheckTime(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const bool shaped = (bytes.size() == 4 && bytes.at(1) == ':') || (bytes.size() == 5 && bytes.at(2) == ':');
    const QString minutesPiece = QString::fromUtf8(bytes.right(2));
    const QString hoursPiece = QString::fromUtf8(bytes.left(bytes.size() - 3));
    double answer = 0.0;  // as a new question leaves it
    try {
        ReadTimeAnswer(text, answer);
        if (!shaped) {
            EXPECT(SameBits(answer, 0.0), text);
            return;
        }
        double minutes = 0, hours = 0;
        EXPECT(TryStrToFloat(minutesPiece, minutes) && TryStrToFloat(hoursPiece, hours), text);
        EXPECT(SameBits(answer, minutes / 100 + hours), text);
        EXPECT(std::isfinite(answer), text);
        CheckDisplay(answer, text);
    } catch (const EConvertError& e) {
        EXPECT(shaped, text);
        EXPECT(SameBits(answer, 0.0), text);
        double minutes = 0;
        const QString piece = TryStrToFloat(minutesPiece, minutes) ? hoursPiece : minutesPiece;
        EXPECT(e.Message() == InvalidFloatMessage(piece), text);
    }
}

// A revealed time, typed back into the time slot, is graded right.
void CheckRevealedTime(double x)
{
    if (!(x >= 0 && x < 10))
        return;
    const double expected = RoundHalfEven(x * 100) / 100;  // times carry whole minutes
    const QString revealed = FormatTime(expected);
    double answer = 0.0;
    ReadTimeAnswer(revealed, answer);
    EXPECT(SameDisplayedValue(answer, expected), revealed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    DefaultFormatSettings = kSettings[mode & 3];
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);

    // UTF-16 reaches what UTF-8 cannot carry: lone surrogates.
    QString text;
    if (mode & 4) {
        text = QString(length / 2, Qt::Uninitialized);
        std::memcpy(text.data(), rest, std::size_t(length / 2) * sizeof(QChar));
    } else {
        text = QString::fromUtf8(rest, length);
    }

    CheckConversion(text);
    CheckTime(text);

    double typed = 0;
    if (TryStrToFloat(text, typed))
        CheckDisplay(typed, text);

    if (length >= qsizetype(sizeof(double))) {
        double x = 0;
        std::memcpy(&x, rest, sizeof x);
        if (std::isfinite(x)) {
            const QString origin = QString::number(x, 'g', 17);
            CheckDisplay(x, origin);
            CheckRevealedTime(x);
            // An answer against an expected value: graded without an error, and right whenever
            // both are shown alike.
            if (TryStrToFloat(text, typed)) {
                const bool right = SameDisplayedValue(typed, x);
                EXPECT(right || FormatValue(typed) != FormatValue(x), origin);
            }
        }
    }
    return 0;
}
