// SPDX-License-Identifier: GPL-3.0-or-later
// The question value's slots, its presented rows and its derived texts.
#include "exercises/question.h"

#include "exercises/code.h"
#include "exercises/display.h"

// The other overloads and Hide all end here. Role and value are overwritten, but the layout is
// left as it was and returned by reference, so a caller can chain Show() or InRowOf() onto the
// slot's own change. k indexes the array unchecked and must lie in 1 to SlotCount.
TSlotChange& TQuestion::Slot(int k, TRole role, double value)
{
    TQuestionSlot& slot = slots[std::size_t(k)];
    slot.role = role;
    slot.value = value;
    return slot.layout;
}

TSlotChange& TQuestion::Slot(int k, TRole role, const TCaption& caption, double value)
{
    TSlotChange& change = Slot(k, role, value);
    change.caption = caption.text;
    change.symbol = caption.symbol;
    return change;
}

TSlotChange& TQuestion::Slot(int k, TRole role, const TCaption& caption, const QString& unit, double value)
{
    TSlotChange& change = Slot(k, role, caption, value);
    change.unit = unit;
    return change;
}

TSlotChange& TQuestion::Slot(int k, TRole role, const QString& caption, double value)
{
    return Slot(k, role, TCaption{caption, caption}, value);
}

TSlotChange& TQuestion::Slot(int k, TRole role, const QString& caption, const QString& unit, double value)
{
    return Slot(k, role, TCaption{caption, caption}, unit, value);
}

// The role is Asked even though nothing is asked: TPresentedRow::Asked() also needs the field
// shown, so a slot that stays hidden does not count as one to be found.
TSlotChange& TQuestion::Hide(int k, double value)
{
    return Slot(k, TRole::Asked, value).Show(false);
}

QString TQuestion::ExpectedText(int k) const
{
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide. A timeSlot of 0 matches no slot, since they start at 1.
    return ::ExpectedText(Value(k), k == timeSlot, separator);
}

QStringList TQuestion::Solution() const
{
    QStringList lines;
    lines.reserve(steps.size());
    for (const TSolutionStep& step : steps)
        lines << step.Text;
    return lines;
}

QString TQuestion::MistakeText(const TMistake& mistake) const
{
    // In the time slot, a mistake flagged `number` is written as a plain number, not as h:mm.
    return ::ExpectedText(mistake.value, mistake.slot == timeSlot && !mistake.number, separator);
}

QString TQuestion::Code() const
{
    return origin ? QuestionCode(*origin) : QString();
}

QString ConstantsText(double g, QChar separator)
{
    // Not arg(): "10⁵" holds a digit that it would read as a marker.
    return Tr("Exercises", "On prendra g = %1 m/s² et Patm = 1 bar = 10⁵ Pa.")
        .replace(u"%1"_s, FloatToStrFixed(g, 2, separator));
}

QString TQuestion::Constants() const
{
    return ConstantsText(g, separator);
}

void ApplyLayout(const TQuestion& question, TSlotLayout& layout)
{
    for (int k = 1; k <= SlotCount; ++k)
        ApplyChange(k, question.Layout(k), layout);
}

TPresentedRows PresentedRows(const TQuestion& question, const TSlotLayout& slots)
{
    TPresentedRows rows;
    for (int k = 1; k <= SlotCount; ++k) {
        const TSlotState& slot = slots[std::size_t(k)];
        // Rows count from 0 and slots from 1: slot 11 goes into rows[10].
        TPresentedRow& row = rows[std::size_t(k - 1)];
        row.slot = k;
        row.caption = slot.caption;
        row.symbol = slot.symbol;
        row.unit = slot.ShownUnit();
        // Visibility comes from the slots as passed in, not from the question's own change, which
        // may leave it unsaid.
        row.shown = slot.editVisible;
        row.role = question.slots[std::size_t(k)].role;
        row.value = question.Value(k);
        row.time = k == question.timeSlot;
        row.text = question.ExpectedText(k);
    }
    return rows;
}
