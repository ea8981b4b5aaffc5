// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts and its slots as it creates them.
#include "exercises/window_texts.h"

#include "platform/runtime.h"

const TWindowTexts& WindowTexts()
{
    static const TWindowTexts texts = [] {
        TWindowTexts t;
        t.title = u"Physique\u00A0: exercices de dynamique des fluides parfaits"_s;
        // One text, over the three lines of its labels.
        const QString note = u"Résultats arrondis à 3 décimales (sauf pour les\n«\u00A0toutes petites\u00A0» "
                             u"valeurs). Dans les calculs,\nutiliser les «\u00A0vraies\u00A0» valeurs."_s;
        for (int n = 0; n < 3; ++n)
            t.roundingLines[std::size_t(n)] = note.section(u'\n', n, n);
        t.roundingNote = QString(note).replace(u'\n', u' ');
        t.fluidCaption = u"Liquide"_s;
        t.densityCaption = u"Masse vol."_s;
        t.densityUnit = u"kg/m³"_s;
        return t;
    }();
    return texts;
}

const TSlotLayout& FormSlotLayout()
{
    static const TSlotLayout layout = [] {
        // Each slot's caption and unit, and the top of its field; the labels stand 4 pixels lower.
        const struct {
            const char16_t* caption;
            const char16_t* unit;
            int top;
        } slots[] = {
            {u"Pression P1", u"bar", 240},
            {u"Pression P2", u"bar", 240},
            {u"Rayon R1", u"mm", 280},
            {u"Rayon R2", u"mm", 280},
            {u"Vitesse V1", u"m/s", 320},
            {u"Vitesse V2", u"m/s", 320},
            {u"Angle α", u"°", 200},
            {u"Longueur l", u"mm", 240},
            {u"Temps t", u"h:mm", 280},
            {u"Rendement η", u"unit", 320},
            {u"Puissance P", u"kW", 360},
        };
        TSlotLayout made;
        for (int k = 1; k <= SlotCount; ++k) {
            const auto& slot = slots[k - 1];
            made[std::size_t(k)] = {QString::fromUtf16(slot.caption), QString::fromUtf16(slot.unit), true, true, true,
                slot.top + 4, slot.top, slot.top + 4};
        }
        return made;
    }();
    return layout;
}

void WriteSubscripts(TSlotLayout& layout)
{
    const struct {
        int slot;
        const char16_t* digit;
        const char16_t* subscript;
    } subscripts[] = {
        {1, u"1", u"₁"},
        {2, u"2", u"₂"},
        {3, u"1", u"₁"},
        {4, u"2", u"₂"},
        {5, u"1", u"₁"},
        {6, u"2", u"₂"},
    };
    for (const auto& s : subscripts) {
        QString& caption = layout[std::size_t(s.slot)].caption;
        caption = ReplaceFirst(caption, QString::fromUtf16(s.digit), QString::fromUtf16(s.subscript));
    }
}

const TSlotLayout& CreatedSlotLayout()
{
    static const TSlotLayout layout = [] {
        TSlotLayout made = FormSlotLayout();
        WriteSubscripts(made);
        return made;
    }();
    return layout;
}
