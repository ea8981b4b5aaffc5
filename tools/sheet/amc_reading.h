// SPDX-License-Identifier: GPL-3.0-or-later
// What Auto Multiple Choice read of a project made by --format amc, from its databases (layout,
// capture, scoring, association) and the project's own lists (valeurs.csv, eleves.csv); and the
// teacher's check before the marks are exported: every copy with a page not scanned, a value that
// cannot be read, or no student, in French.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// One asked value of a copy as AMC read it: per column of boxes, from the left, the digit ticked.
struct AmcReadValue {
    QString id;  // the AMC question ("Q3-5"), the same on every copy
    // Per column: the digits ticked in it, in order; none for a column left empty.
    std::vector<QList<int>> columns;
    bool unscanned = false;  // on a page that no scan gave
    bool Several() const;    // a column with more than one digit: AMC cannot read the value
    // The digits ticked in the first such column, as "4 et 7".
    QString TickedTogether() const;
};

struct AmcReadCopy {
    int copy = 0;              // the sheet's copy, AMC's student number
    int pages = 0;             // the copy's pages
    std::vector<int> missing;  // its pages with boxes that no scan gave
    std::vector<AmcReadValue> values;
    AmcReadValue code;  // the student's number, one column per digit
    QString student;    // the key of eleves.csv it is associated with; empty when none
};

struct AmcStudent {
    QString key, name;
};

// An asked value of a copy, as valeurs.csv lists it.
struct AmcAskedValue {
    int copy = 0;
    int question = 0;  // its question's place in the copy, from 1
    int exercise = 0;
    QString code;      // its question's code
    QString id;        // the AMC question
    int slot = 0;      // the window's slot
    QString label;     // caption and unit ("Vitesse V₂ (m/s)")
    QString expected;  // as the window writes it
};

struct AmcReading {
    std::vector<AmcReadCopy> copies;   // every copy of which a page was read, in order
    QStringList unread;                // the scans where AMC found no page of the project
    std::vector<AmcStudent> students;  // eleves.csv, in its order
    // valeurs.csv: for a value's id, its question and label ("question 3, Vitesse V₂ (m/s)").
    std::map<QString, QString> labels;
    std::vector<AmcAskedValue> asked;  // valeurs.csv, in its order
};

// Reads the project in `folder` once AMC has read the scans and marked them (the README's steps 2
// and 3). Empty, with the reason in French, when it cannot be read.
std::optional<AmcReading> ReadAmcProject(const QString& folder, QString& error);

// The name eleves.csv gives the student whose key is `key` (compared as AMC compares them,
// leading zeros aside); the key itself when the list names none.
QString AmcStudentName(const AmcReading& reading, const QString& key);

// The check: a line per copy to look at, the students without a copy, and a last line saying
// what is left to do, or "Rien à signaler". `problems`: how many copies or scans are to be seen to.
QString AmcCheckReport(const AmcReading& reading, int& problems);
