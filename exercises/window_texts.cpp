// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts and its slots as it creates them.
#include "exercises/window_texts.h"

#include "platform/runtime.h"

namespace {

TWindowTexts MakeWindowTexts()
{
    TWindowTexts t;
    t.title = Tr("Window", "Physique\u00A0: exercices de dynamique des fluides parfaits");
    // One sentence over the three labels under the slots, a line each.
    //: The note on rounding, the first of its three lines, each on a label of its own (the three
    //: read as one sentence); each line fits about 45 characters.
    t.roundingLines = {Tr("Window", "Résultats arrondis à 3 décimales (sauf pour les"),
        Tr("Window", "«\u00A0toutes petites\u00A0» valeurs). Dans les calculs,",
            "the second line of the note on rounding"),
        Tr("Window", "utiliser les «\u00A0vraies\u00A0» valeurs.", "the third line of the note on rounding")};
    t.roundingNote = t.roundingLines[0] + u' ' + t.roundingLines[1] + u' ' + t.roundingLines[2];
    t.fluidCaption = Tr("Window", "Liquide");
    //: The density of the liquid, abbreviated to fit beside its field.
    t.densityCaption = Tr("Window", "Masse vol.");
    t.densityUnit = Tr("Unit", "kg/m³");
    return t;
}

// Each slot's caption and unit as the form writes them, its symbol written with its digit as a
// subscript by the creation (slots 1 to 6), and the top of its field; the labels stand 4 pixels lower.
struct FormSlot {
    TCaption (*caption)(const QString& symbol);
    const char16_t* symbol;       // as the form writes it
    const char16_t* subscripted;  // as the creation writes it
    const char* unit;
    int top;
};

const FormSlot FormSlots[] = {
    {Caption::Pressure, u"P1", u"P₁", QT_TRANSLATE_NOOP("Unit", "bar"), 240},
    {Caption::Pressure, u"P2", u"P₂", QT_TRANSLATE_NOOP("Unit", "bar"), 240},
    {Caption::Radius, u"R1", u"R₁", QT_TRANSLATE_NOOP("Unit", "mm"), 280},
    {Caption::Radius, u"R2", u"R₂", QT_TRANSLATE_NOOP("Unit", "mm"), 280},
    {Caption::Speed, u"V1", u"V₁", QT_TRANSLATE_NOOP("Unit", "m/s"), 320},
    {Caption::Speed, u"V2", u"V₂", QT_TRANSLATE_NOOP("Unit", "m/s"), 320},
    {Caption::Angle, u"α", u"α", QT_TRANSLATE_NOOP("Unit", "°"), 200},
    {Caption::Length, u"l", u"l", QT_TRANSLATE_NOOP("Unit", "mm"), 240},
    {Caption::Time, u"t", u"t", QT_TRANSLATE_NOOP("Unit", "h:mm"), 280},
    //: The unit label of the efficiency, which no exercise shows.
    {Caption::Efficiency, u"η", u"η", QT_TRANSLATE_NOOP("Unit", "unit"), 320},
    {Caption::Power, u"P", u"P", QT_TRANSLATE_NOOP("Unit", "kW"), 360},
};

TSlotLayout MakeFormSlotLayout()
{
    TSlotLayout made;
    for (int k = 1; k <= SlotCount; ++k) {
        const FormSlot& slot = FormSlots[k - 1];
        const TCaption caption = slot.caption(QString::fromUtf16(slot.symbol));
        made[std::size_t(k)] = {caption.text, Tr("Unit", slot.unit), true, true, true, slot.top + 4, slot.top,
            slot.top + 4, caption.symbol};
    }
    return made;
}

TSlotLayout MakeCreatedSlotLayout()
{
    TSlotLayout made = MakeFormSlotLayout();
    WriteSubscripts(made);
    return made;
}

TCaption Named(const QString& pattern, const QString& symbol)
{
    return {QString(pattern).arg(symbol), symbol};
}

}  // namespace

const TWindowTexts& WindowTexts()
{
    thread_local TPerLanguage<TWindowTexts> texts(MakeWindowTexts);
    return texts.Get();
}

const TSlotLayout& FormSlotLayout()
{
    thread_local TPerLanguage<TSlotLayout> layout(MakeFormSlotLayout);
    return layout.Get();
}

void WriteSubscripts(TSlotLayout& layout)
{
    for (int k = 1; k <= 6; ++k) {
        const FormSlot& slot = FormSlots[k - 1];
        const TCaption caption = slot.caption(QString::fromUtf16(slot.subscripted));
        layout[std::size_t(k)].caption = caption.text;
        layout[std::size_t(k)].symbol = caption.symbol;
    }
}

const TSlotLayout& CreatedSlotLayout()
{
    thread_local TPerLanguage<TSlotLayout> layout(MakeCreatedSlotLayout);
    return layout.Get();
}

namespace Caption {

//: Each caption names a quantity before its symbol %1 ("Pression P₁"), or the point %1 of the set-up
//: where it is taken ("Pression en A"); it fits a label of about fourteen characters.
TCaption Pressure(const QString& symbol)
{
    return Named(Tr("Slots", "Pression %1"), symbol);
}
TCaption PressureAt(const QString& point)
{
    return {Tr("Slots", "Pression en %1").arg(point), u"P"_s + point};
}
TCaption Radius(const QString& symbol)
{
    return Named(Tr("Slots", "Rayon %1"), symbol);
}
TCaption Section(const QString& symbol)
{
    return Named(Tr("Slots", "Section %1"), symbol);
}
TCaption Diameter(const QString& symbol)
{
    return Named(Tr("Slots", "Diamètre %1"), symbol);
}
TCaption Speed(const QString& symbol)
{
    return Named(Tr("Slots", "Vitesse %1"), symbol);
}
TCaption SpeedAt(const QString& point)
{
    return {Tr("Slots", "Vitesse en %1").arg(point), u"V"_s + point};
}
TCaption Height(const QString& symbol)
{
    return Named(Tr("Slots", "Hauteur %1"), symbol);
}
TCaption Level(const QString& symbol)
{
    //: The height of a point above the reference level.
    return Named(Tr("Slots", "Niveau %1"), symbol);
}
TCaption Flow(const QString& symbol)
{
    //: A flow rate: a volume flow rate in L/s, a mass flow rate in kg/s.
    return Named(Tr("Slots", "Débit %1"), symbol);
}
TCaption Angle(const QString& symbol)
{
    return Named(Tr("Slots", "Angle %1"), symbol);
}
TCaption Length(const QString& symbol)
{
    return Named(Tr("Slots", "Longueur %1"), symbol);
}
TCaption Time(const QString& symbol)
{
    return Named(Tr("Slots", "Temps %1"), symbol);
}
TCaption Efficiency(const QString& symbol)
{
    return Named(Tr("Slots", "Rendement %1"), symbol);
}
TCaption Power(const QString& symbol)
{
    return Named(Tr("Slots", "Puissance %1"), symbol);
}
TCaption MaximumHeight()
{
    //: The greatest height h of the siphon's top above the free surface.
    const QString caption = Tr("Slots", "h maximale");
    return {caption, caption};
}

}  // namespace Caption
