// SPDX-License-Identifier: GPL-3.0-or-later
// The window as data: the texts it shows that the sheets print too, and its answer slots as it
// creates them (captions, units and rows). The window lays itself out from these, and the sheet
// command starts its series from the same slots, with no window at all.
#pragma once

#include "exercises/slot_layout.h"

struct TWindowTexts {
    QString title;  // the heading above the statement
    // The note on rounding under the slots, in its three lines, and as one sentence.
    std::array<QString, 3> roundingLines;
    QString roundingNote;
    QString fluidCaption, densityCaption, densityUnit;
};
const TWindowTexts& WindowTexts();

// The slots as the form lays them out: the captions "Pression P1" to "Puissance P" with their
// units, all shown, each in its row.
const TSlotLayout& FormSlotLayout();
// The slots once the window's creation has written the symbols of slots 1 to 6 with their digit
// as a subscript ("Pression P₁"): what the window shows before an exercise starts.
const TSlotLayout& CreatedSlotLayout();
// The captions and symbols of slots 1 to 6 as the creation writes them, with subscripts.
void WriteSubscripts(TSlotLayout& layout);

// The slots' captions, in the program's language: a quantity and its symbol ("Pression P₁"), or a
// quantity at a point of the set-up ("Vitesse en A", whose symbol is "VA").
namespace Caption {
TCaption Pressure(const QString& symbol);
TCaption PressureAt(const QString& point);
TCaption Radius(const QString& symbol);
TCaption Section(const QString& symbol);
TCaption Diameter(const QString& symbol);
TCaption Speed(const QString& symbol);
TCaption SpeedAt(const QString& point);
TCaption Height(const QString& symbol);
TCaption Level(const QString& symbol);
TCaption Flow(const QString& symbol);
TCaption Angle(const QString& symbol);
TCaption Length(const QString& symbol);
TCaption Time(const QString& symbol);
TCaption Efficiency(const QString& symbol);
TCaption Power(const QString& symbol);
// The greatest height h of the siphon's top: a caption without a symbol of its own.
TCaption MaximumHeight();
}  // namespace Caption
