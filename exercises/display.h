// SPDX-License-Identifier: GPL-3.0-or-later
// The display rule by which every value is written and graded, the texts of times and of the
// score, and the reading of what a learner types: values and texts, no control. The window, the
// worked solutions, the mistakes and every sheet write and compare values through these alone.
#pragma once

#include "platform/runtime.h"

// The number of decimals a value is written with: 0, 1 or 2 when the value, or 10 or 100 times
// it, is whole; otherwise 5 below 0.0001, 4 below 0.001 and 3 otherwise.
int ValueDecimals(double x);
// A value written with ValueDecimals(x) decimals, fixed-point, no grouping: with the regional
// separator, or with the one given. Halves round away from zero, those that the working of a
// value leaves a hair off the half too (0,6325 is written 0,633 whichever way its double errs).
QString FormatValue(double x);
QString FormatValue(double x, QChar separator);

// The value that x reads as once FormatValue has written it.
double DisplayedValue(double x);
// True when answer and expected read the same once both are written by FormatValue: the
// grading of one value.
bool SameDisplayedValue(double answer, double expected);

// A time in seconds coded as whole hours plus minutes / 100, the minutes rounded to whole
// minutes and carried into the hour when they reach 60.
double EmptyingTimeCode(double seconds);
// A time coded as hours + minutes / 100, written h:mm: 1.5 is "1:50", 2 is "2:00". No separator
// but ":" shows, whatever the regional one.
QString FormatTime(double time);
// The text of an expected value as the window writes it: h:mm for a time, else FormatValue.
QString ExpectedText(double value, bool time);
QString ExpectedText(double value, bool time, QChar separator);

// Reads "h:mm" or "hh:mm" into hours + minutes / 100; any other shape leaves `answer` alone.
// Throws EConvertError for a piece that is not a number (the minutes first).
void ReadTimeAnswer(const QString& text, double& answer);
// Reads what was typed in a slot as the grading does: an empty text is -1, a time is read as
// ReadTimeAnswer reads it, anything else as a number (StrToFloat, which may throw).
void ReadAnswer(const QString& text, bool time, double& answer);

// A counter of the evaluation grid, right-aligned in five columns with its suffix.
QString FormatCount(int n, const QString& suffix);
// Success rate in percent, rounded half to even.
int SuccessRate(int iCorrect, int iQuestions);
