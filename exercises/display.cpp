// SPDX-License-Identifier: GPL-3.0-or-later
// The display rule, time texts, the reading of typed values and the score's texts.
#include "exercises/display.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsWhole(double x)
{
    return x == std::trunc(x);
}

// A value that is a decimal half at `decimals` decimals but for the binary error of its working
// (0,6325 held as 0,63249999…, 0,5835 as 0,58350000…01): its neighbour away from zero, as an exact
// half is written (0,633, 0,584). Any other value: itself. "But for the error" is within a relative
// 10⁻¹², and a millionth of the last decimal at most, where a large value leaves its double few
// fractional digits.
double HalfAwayFromZero(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::fabs(x) * scale;
    const double below = std::floor(scaled);
    if (std::fabs(scaled - below - 0.5) > std::min(1e-12 * scaled, 1e-6))
        return x;
    return std::copysign((below + 1) / scale, x);
}

}  // namespace

int ValueDecimals(double x)
{
    if (IsWhole(x))
        return 0;
    if (IsWhole(10 * x))
        return 1;
    if (IsWhole(100 * x))
        return 2;
    if (x < 0.0001)
        return 5;
    if (x < 0.001)
        return 4;
    return 3;
}

QString FormatValue(double x)
{
    const int decimals = ValueDecimals(x);
    return FloatToStrFixed(HalfAwayFromZero(x, decimals), decimals);
}

QString FormatValue(double x, QChar separator)
{
    const int decimals = ValueDecimals(x);
    return FloatToStrFixed(HalfAwayFromZero(x, decimals), decimals, separator);
}

double DisplayedValue(double x)
{
    return StrToFloat(FormatValue(x));
}

bool SameDisplayedValue(double answer, double expected)
{
    return DisplayedValue(answer) == DisplayedValue(expected);
}

// Seconds as whole hours plus minutes / 100, the minutes rounded to whole minutes. Minutes that
// round up to 60 carry into the hour: 1 h 59.7 min is 2.00, never 1.60, which no learner could
// type as the time the reveal would show ("1:60").
double EmptyingTimeCode(double seconds)
{
    const double t = seconds / 3600;
    const double i = std::trunc(t);
    const double m = ((t - i) * 60) / 100;
    double hundredths = RoundHalfEven((i + m) * 100);
    if (hundredths - i * 100 >= 60)
        hundredths = (i + 1) * 100;
    return hundredths / 100;
}

QString FormatTime(double time)
{
    // Hours and minutes around the separator of a two-decimal text.
    return QString::number(time, 'f', 2).replace(u'.', u':');
}

QString ExpectedText(double value, bool time)
{
    return time ? FormatTime(value) : FormatValue(value);
}

QString ExpectedText(double value, bool time, QChar separator)
{
    return time ? FormatTime(value) : FormatValue(value, separator);
}

void ReadTimeAnswer(const QString& text, double& answer)
{
    // The shape is judged on the bytes of the UTF-8 text, as a time is typed in plain digits.
    const QByteArray bytes = text.toUtf8();
    qsizetype hourDigits = 0;
    if (bytes.size() == 4 && bytes.at(1) == ':')
        hourDigits = 1;
    else if (bytes.size() == 5 && bytes.at(2) == ':')
        hourDigits = 2;
    else
        return;
    const double minutes = StrToFloat(QString::fromUtf8(bytes.right(2)));
    const double hours = StrToFloat(QString::fromUtf8(bytes.left(hourDigits)));
    answer = minutes / 100 + hours;
}

void ReadAnswer(const QString& text, bool time, double& answer)
{
    if (text.isEmpty())
        answer = -1.0;
    else if (time)
        ReadTimeAnswer(text, answer);
    else
        answer = StrToFloat(text);
}

QString FormatCount(int n, const QString& suffix)
{
    QString t = u' ' + QString::number(n);
    if (n < 10)
        t.prepend(u"  "_s);
    else if (n < 100)
        t.prepend(u' ');
    if (!suffix.isEmpty())
        t += suffix;
    else
        t.prepend(u' ');
    return t;
}

int SuccessRate(int iCorrect, int iQuestions)
{
    return int(RoundHalfEven(double(iCorrect) / double(iQuestions) * 100));
}
