// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering the marking grid's rows and cutting its columns into pages.
#include "tools/sheet/marking_grid.h"

#include "platform/translation.h"

#include <QFontMetricsF>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

const GridValue* GridGroup::Cell(std::size_t r, std::size_t q, std::size_t c) const
{
    const GridRow& row = rows.at(r);
    if (q >= row.entries.size())
        return nullptr;
    const GridColumn& column = questions.at(q).columns.at(c);
    for (const GridValue& value : row.entries[q].values)
        if (value.slot == column.slot && value.caption == column.caption && value.unit == column.unit)
            return &value;
    return nullptr;
}

void MarkingGrid::BeginRow(int copy, std::uint32_t seed)
{
    GridRow& row = fGroup.rows.emplace_back();
    row.copy = copy;
    row.seed = seed;
}

void MarkingGrid::Add(int number, int exercise, const QString& code, std::vector<GridValue> values)
{
    std::vector<GridQuestion>& questions = fGroup.questions;
    const std::size_t q = fGroup.rows.back().entries.size();
    if (q >= questions.size())
        questions.push_back({number, exercise, {}});
    std::vector<GridColumn>& columns = questions[q].columns;
    for (const GridValue& value : values) {
        const GridColumn column{value.slot, value.caption, value.unit, value.symbol};
        if (std::find(columns.begin(), columns.end(), column) != columns.end())
            continue;
        // In the order of the slots, as the window shows them from top to bottom.
        auto at
            = std::find_if(columns.begin(), columns.end(), [&](const GridColumn& c) { return c.slot > value.slot; });
        columns.insert(at, column);
    }
    fGroup.rows.back().entries.push_back({code, std::move(values)});
}

void MarkingGrid::EndRow(int total)
{
    fGroup.rows.back().total = total;
}

GridGroup MarkingGrid::Take()
{
    GridGroup group = std::move(fGroup);
    fGroup = GridGroup();
    return group;
}

std::vector<std::pair<std::size_t, std::size_t>> QuestionRuns(
    const GridGroup& group, const std::function<double(std::size_t)>& widthOf, double lead, double width)
{
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t first = 0;
    double used = lead;
    for (std::size_t q = 0; q < group.questions.size(); ++q) {
        const double w = widthOf(q);
        if (q > first && used + w > width) {
            runs.emplace_back(first, q);
            first = q;
            used = lead;
        }
        used += w;
    }
    if (first < group.questions.size() || runs.empty())
        runs.emplace_back(first, group.questions.size());
    return runs;
}

GridMeasure::GridMeasure() : fDevice(1, 1, QImage::Format_RGB32)
{
    fDevice.setDotsPerMeterX(2835);  // 72 dpi
    fDevice.setDotsPerMeterY(2835);
    value = QFont(u"DejaVu Sans"_s);
    value.setStyleStrategy(QFont::PreferNoShaping);
    value.setPointSizeF(7);
    header = value;
    header.setPointSizeF(6.5);
    header.setBold(true);
    code = QFont(u"DejaVu Sans Mono"_s);
    code.setStyleStrategy(QFont::PreferNoShaping);
    code.setPointSizeF(5.5);
}

double GridMeasure::Width(const QFont& font, const QString& text) const
{
    return QFontMetricsF(font, &fDevice).horizontalAdvance(text) * 72.0 / fDevice.logicalDpiX();
}

double GridMeasure::ColumnWidth(const GridGroup& group, std::size_t q, std::size_t c) const
{
    const GridColumn& column = group.questions.at(q).columns.at(c);
    double widest = std::max(Width(header, u"("_s + column.unit + u")"_s), Width(header, PrintedText(column.symbol)));
    for (std::size_t r = 0; r < group.rows.size(); ++r)
        if (const GridValue* cell = group.Cell(r, q, c))
            widest = std::max(widest, Width(value, cell->text));
    return widest + Padding;
}

double GridMeasure::QuestionWidth(const GridGroup& group, std::size_t q) const
{
    double sum = 0;
    for (std::size_t c = 0; c < group.questions.at(q).columns.size(); ++c)
        sum += ColumnWidth(group, q, c);
    double code = Width(header, QuestionTitle(group.questions.at(q)));
    for (const GridRow& row : group.rows)
        if (q < row.entries.size())
            code = std::max(code, Width(this->code, row.entries[q].code));
    return std::max(sum, code + Padding);
}

double GridMeasure::LeadWidth(const GridGroup& group) const
{
    double widest = Width(header, Tr("Worksheet", "Copie", "the heading of the grid's column of copies"));
    for (const GridRow& row : group.rows)
        widest = std::max({widest,
            Width(value, Tr("Worksheet", "Copie %1").arg(row.copy)) + Padding + Width(value, TotalText(row.total)),
            Width(this->code, SeedText(row.seed))});
    return widest + Padding;
}

std::vector<std::pair<std::size_t, std::size_t>> GridMeasure::Runs(const GridGroup& group) const
{
    return QuestionRuns(
        group, [&](std::size_t q) { return QuestionWidth(group, q); }, LeadWidth(group), PageWidth);
}

QString GridMeasure::QuestionTitle(const GridQuestion& question)
{
    //: A question's columns in the grid: its number and its exercise's, abbreviated.
    return Tr("Worksheet", "Q%1 · ex. %2").arg(question.number).arg(question.exercise);
}

QString GridMeasure::SeedText(std::uint32_t seed)
{
    return Tr("Worksheet", "série %1", "a copy's series: the seed of its questions").arg(seed);
}

QString GridMeasure::TotalText(int total)
{
    return u"/ %1"_s.arg(total);
}
