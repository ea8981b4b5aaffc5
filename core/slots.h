// The eleven answer slots (and the density field as slot 0): the arrays that hold their state,
// the display rule by which every value is written and graded, and the slot operations.
#pragma once

#include "platform/controls.h"

#include <array>

inline constexpr int SlotCount = 11;

using TEditArray = std::array<TEdit*, SlotCount + 1>;
using TRealArray = std::array<double, SlotCount + 1>;
using TBoolArray = std::array<bool, SlotCount + 1>;
using TGivenFlags = std::array<bool, SlotCount>;  // slots 1 to 11

// The text of a value: 0, 1 or 2 decimals when the value, or 10 or 100 times it, is whole;
// otherwise 5 below 0.0001, 4 below 0.001 and 3 otherwise. Fixed-point, regional separator.
QString FormatValue(double x);
// The number of decimals that FormatValue writes for x.
int ValueDecimals(double x);
// A counter of the evaluation grid, right-aligned in five columns with its suffix.
QString FormatCount(int n, const QString& suffix);

// Empties and unlocks every slot; with `clearGrid` also empties the grid's value column.
void ResetSlots(TEditArray& edValues, TRealArray& rValues, TRealArray& rAnswers, TBoolArray& bGiven, bool clearGrid);
void SetGivenFlags(const TGivenFlags& flags, TBoolArray& bGiven);
// Writes the given values into their slots and locks them.
void ShowGivenValues(TBoolArray bGiven, TRealArray rValues, TEditArray& edValues);
