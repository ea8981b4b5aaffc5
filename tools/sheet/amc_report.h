// SPDX-License-Identifier: GPL-3.0-or-later
// What the class got wrong, from an AMC project once AMC has read and marked the scans: per copy
// and asked value, the value read, the window's verdict on it and what a wrong value reads as (a
// typical mistake, rounded intermediate values, an error upstream), by the window's own rule;
// then, per value of the test, how many copies were right, wrong, blank or unread, and how many
// made each mistake. Written as two CSV files for a spreadsheet and as a printable PDF.
#pragma once

#include "tools/sheet/amc_reading.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What a wrong value reads as, or why a value was not read: one line of the class's count.
struct AmcValueReading {
    enum Kind {
        None,
        Mistake,    // a typical mistake's value (`mistake`: the name of its causes)
        Rounding,   // the right method with rounded intermediate values
        Carried,    // follows from the copy's own wrong earlier answer
        Unknown,    // none of these
        Unscanned,  // on a page that no scan gave
        Several,    // several digits ticked in a column
        Absent,     // not in AMC's data
    } kind
        = None;
    QString mistake;
    bool operator<(const AmcValueReading& other) const
    {
        return kind != other.kind ? kind < other.kind : mistake < other.mistake;
    }
    // In short: the mistake's causes, « valeurs intermédiaires arrondies », « page non scannée »…
    QString Text() const;
};

struct AmcValueVerdict {
    enum State {
        Right,
        Wrong,
        Blank,  // no box ticked: no answer
        Unread  // on a page not scanned, or several digits ticked in a column: AMC could not read it
    } state
        = Blank;
    AmcAskedValue asked;
    QString read;  // the value read, as a learner types it in the window ("7,668", "1:46")
    AmcValueReading reading;
    QString message;  // the window's message on a wrong value, or why it was not read; may be empty
};

struct AmcCopyVerdicts {
    int copy = 0;
    QString student;  // the student's name (or number), empty when the copy has none
    std::vector<AmcValueVerdict> values;
};

// One value of the test (one AMC question, the same on every copy) across the class.
struct AmcValueSummary {
    QString id;
    int question = 0, exercise = 0;
    QString label;
    int right = 0, wrong = 0, blank = 0, unread = 0;
    // Per reading of the wrong values, then of the unread ones: how many copies, most first.
    std::vector<std::pair<AmcValueReading, int>> wrongs, unreads;
};

struct AmcClassReport {
    QString project;         // the project folder's name
    QChar separator = u',';  // the decimal separator of its values
    std::vector<AmcCopyVerdicts> copies;
    std::vector<AmcValueSummary> values;
};

// The decimal separator the project's values are written with (valeurs.csv), the regional one
// when none shows.
QChar AmcProjectSeparator(const AmcReading& reading);

// Judges every value of every copy read. The decimal separator in use (DefaultFormatSettings)
// must be the project's. Empty, with the reason, when a question of valeurs.csv cannot be drawn
// again as the copy asked it.
std::optional<AmcClassReport> JudgeAmcCopies(const AmcReading& reading, const QString& project, QString& error);

// The files: per copy and value, a line; per value of the test and reading, a line. UTF-8 with a
// byte order mark, lines ended by CR LF, fields separated by ";" where the values' decimal
// separator is the comma: what a spreadsheet set for French opens as it is (by "," otherwise, as
// one set for English expects).
QByteArray AmcVerdictsCsv(const AmcClassReport& report);
QByteArray AmcSummaryCsv(const AmcClassReport& report);
// The printable report: the class's count, then each copy on pages of its own, without the
// expected values or the codes, so that it can go back to its learner. False, with `error`, when
// the PDF cannot be painted.
bool WriteAmcReportPdf(const AmcClassReport& report, QIODevice& out, QString& error);

// The whole command: reads the project in `folder`, writes the three files into its exports/
// folder, and says in `said` what was written. False, with `error`.
bool WriteAmcReport(const QString& folder, QString& said, QString& error);
