// SPDX-License-Identifier: GPL-3.0-or-later
// The class's marking grid: one row per copy with its series, the code of each question and the
// expected value of every asked slot as the window writes it, in columns grouped by question.
// Copies of the same question may ask different values: a question's columns are all those its
// copies ask, and a copy leaves empty the ones it does not.
#pragma once

#include "tools/sheet/typeset.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

struct GridValue {
    int slot = 0;
    QString caption, unit;  // as the window shows them
    QString text;           // the expected value as the window writes it
    QString symbol;         // of the caption's quantity, as the solutions write it: "V₂", "VA"
};

struct GridRow {
    int copy = 0;
    std::uint32_t seed = 0;
    int total = 0;  // points
    struct Entry {
        QString code;
        std::vector<GridValue> values;
    };
    std::vector<Entry> entries;  // one per question, in order
};

struct GridColumn {
    int slot = 0;
    QString caption, unit;
    QString symbol;  // what the column is headed with
    bool operator==(const GridColumn&) const = default;
};

struct GridQuestion {
    int number = 0, exercise = 0;
    std::vector<GridColumn> columns;
};

// The rows of consecutive copies and the columns they need.
struct GridGroup {
    std::vector<GridRow> rows;
    std::vector<GridQuestion> questions;
    // The value of row r under column c of question q; null when the copy does not ask it.
    const GridValue* Cell(std::size_t r, std::size_t q, std::size_t c) const;
};

class MarkingGrid {
public:
    // Copies per group: as many as a landscape page holds.
    static constexpr int RowsPerGroup = 20;

    void BeginRow(int copy, std::uint32_t seed);
    void Add(int number, int exercise, const QString& code, std::vector<GridValue> values);
    void EndRow(int total);
    bool Full() const { return int(fGroup.rows.size()) >= RowsPerGroup; }
    bool Empty() const { return fGroup.rows.empty(); }
    // The group so far; the grid starts a new one.
    GridGroup Take();

private:
    GridGroup fGroup;
};

// The questions of a group cut into runs [first, last) whose widths (widthOf(q)) fit in `width`
// beside `lead`, the width of the copies' column.
std::vector<std::pair<std::size_t, std::size_t>> QuestionRuns(
    const GridGroup& group, const std::function<double(std::size_t)>& widthOf, double lead, double width);

// The grid's fonts and the widths of its columns, in points, alike in the HTML and the PDF.
class GridMeasure {
public:
    GridMeasure();
    QFont value, header, code;
    static constexpr double Padding = 6;      // pt, around the text of a cell
    static constexpr double PageWidth = 785;  // pt: a landscape A4 page less 10 mm margins
    double Width(const QFont& font, const QString& text) const;
    double ColumnWidth(const GridGroup& group, std::size_t q, std::size_t c) const;
    double QuestionWidth(const GridGroup& group, std::size_t q) const;
    double LeadWidth(const GridGroup& group) const;
    // The runs of questions that fit a page's width.
    std::vector<std::pair<std::size_t, std::size_t>> Runs(const GridGroup& group) const;
    // "Q3 · ex. 2", the head of a question's columns.
    static QString QuestionTitle(const GridQuestion& question);
    static QString SeedText(std::uint32_t seed);
    static QString TotalText(int total);

private:
    QImage fDevice;  // 72 dots per inch: widths in points
};
