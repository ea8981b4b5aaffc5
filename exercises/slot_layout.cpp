// SPDX-License-Identifier: GPL-3.0-or-later
// Slot layout changes.
#include "exercises/slot_layout.h"

#include "exercises/window_texts.h"

namespace {

void Set(bool& visible, TShow show)
{
    if (show != TShow::Keep)
        visible = show == TShow::Show;
}

}  // namespace

TLayoutChange ExerciseStartLayout()
{
    TLayoutChange change;
    for (int k : {1, 2, 5, 6}) {
        change[std::size_t(k)].caption = CreatedSlotLayout()[std::size_t(k)].caption;
        change[std::size_t(k)].symbol = CreatedSlotLayout()[std::size_t(k)].symbol;
    }
    for (int k = 1; k <= SlotCount; ++k)
        change[k].Show(k <= 6);
    return change;
}

void ApplyChange(int k, const TSlotChange& c, TSlotLayout& layout)
{
    TSlotState& s = layout[std::size_t(k)];
    if (c.caption)
        s.caption = *c.caption;
    if (c.unit)
        s.unit = *c.unit;
    if (c.symbol)
        s.symbol = *c.symbol;
    Set(s.captionVisible, c.captionShown);
    Set(s.editVisible, c.editShown);
    Set(s.unitVisible, c.unitShown);
    if (c.place) {
        const TSlotState& anchor = layout[std::size_t(c.place->anchor)];
        s.captionTop = anchor.captionTop + c.place->offset;
        s.editTop = anchor.editTop + c.place->offset;
        s.unitTop = anchor.unitTop + c.place->offset;
    }
}

void ApplyLayout(const TLayoutChange& change, TSlotLayout& layout)
{
    for (int k = 1; k <= SlotCount; ++k)
        ApplyChange(k, change[std::size_t(k)], layout);
}
