// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzz targets' check: a property that does not hold stops the run with the text that broke
// it, printed as code points (it may hold NULs, blanks and invalid sequences), so that the
// reproducer can be read in the report.
#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void Broken(const char* file, int line, const char* condition, const QString& text)
{
    std::string shown;
    for (const QChar c : text) {
        char buffer[16];
        const unsigned u = c.unicode();
        if (u >= 0x21 && u < 0x7F && u != '\\')
            shown += char(u);
        else {
            std::snprintf(buffer, sizeof buffer, "\\u%04X", u);
            shown += buffer;
        }
    }
    std::fprintf(stderr, "%s:%d: %s does not hold\n  text: \"%s\"\n", file, line, condition, shown.c_str());
    std::abort();
}

#define EXPECT(condition, text)                                                                                        \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            Broken(__FILE__, __LINE__, #condition, (text));                                                            \
    } while (false)
