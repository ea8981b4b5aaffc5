// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven answer slots as values (the density field beside them counts as slot 0): the
// arrays indexed by slot, what the start of an exercise or a question does to each slot's
// captions, visibility and place, and the slots as the window shows them. A change leaves what
// it does not name as an earlier question or exercise left it, so captions and visibility carry
// over from one question to the next exactly as on the window.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int SlotCount = 11;

using TRealArray = std::array<double, SlotCount + 1>;
using TBoolArray = std::array<bool, SlotCount + 1>;

enum class TShow : std::uint8_t { Keep, Show, Hide };

// A slot's caption as the window shows it, and the symbol of its quantity as the worked solutions
// write it (for "Vitesse en A", "VA"), which heads the slot's column in the marking grid.
struct TCaption {
    QString text, symbol;
};

// What a start or a question does to one slot.
struct TSlotChange {
    std::optional<QString> caption, unit, symbol;
    TShow captionShown = TShow::Keep, editShown = TShow::Keep, unitShown = TShow::Keep;
    // Moves the slot's three controls into the row of slot `anchor`, `offset` pixels lower.
    struct TPlace {
        int anchor;
        int offset;
        bool operator==(const TPlace&) const = default;
    };
    std::optional<TPlace> place;
    bool operator==(const TSlotChange&) const = default;

    // Shows or hides the caption, the field and the unit together.
    TSlotChange& Show(bool shown = true)
    {
        captionShown = editShown = unitShown = shown ? TShow::Show : TShow::Hide;
        return *this;
    }
    // Shows or hides the caption and the field, the unit label left as it is.
    TSlotChange& ShowField(bool shown)
    {
        captionShown = editShown = shown ? TShow::Show : TShow::Hide;
        return *this;
    }
    TSlotChange& InRowOf(int anchor, int offset)
    {
        place = TPlace{anchor, offset};
        return *this;
    }
};

// Slots 1 to 11 (entry 0 unused).
using TLayoutChange = std::array<TSlotChange, SlotCount + 1>;

// One slot as the window shows it.
struct TSlotState {
    QString caption, unit;
    bool captionVisible = true, editVisible = true, unitVisible = true;
    int captionTop = 0, editTop = 0, unitTop = 0;
    QString symbol;  // of the quantity the caption names
    // Alike as the window shows them: the symbol, which it does not show, goes with the caption.
    bool operator==(const TSlotState& other) const
    {
        return caption == other.caption && unit == other.unit && captionVisible == other.captionVisible
            && editVisible == other.editVisible && unitVisible == other.unitVisible && captionTop == other.captionTop
            && editTop == other.editTop && unitTop == other.unitTop;
    }
    // The unit as the window shows it: none when its label is hidden.
    QString ShownUnit() const { return unitVisible ? unit : QString(); }
};

using TSlotLayout = std::array<TSlotState, SlotCount + 1>;

// What the start of an exercise does: the captions of slots 1, 2, 5 and 6 as the window created
// them, slots 1 to 6 shown and 7 to 11 hidden.
TLayoutChange ExerciseStartLayout();

// Applies a change to the slots, in slot order; ApplyChange to slot k alone.
void ApplyLayout(const TLayoutChange& change, TSlotLayout& layout);
void ApplyChange(int k, const TSlotChange& change, TSlotLayout& layout);
