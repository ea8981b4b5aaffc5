// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's parts, built from what the window model shows: the student copies, the marking
// grid and the keys, each output laying them out in its own way (worksheet_html.cpp, worksheet_pdf.cpp).
#include "tools/sheet/worksheet.h"

#include "exercises/display.h"
#include "exercises/mistakes.h"
#include "exercises/table.h"
#include "exercises/window_texts.h"
#include "platform/runtime.h"

namespace {

// The values a question asks, as the window grades them.
int AskedCount(const TPresentedRows& rows)
{
    int n = 0;
    for (const TPresentedRow& row : rows)
        n += row.Asked() ? 1 : 0;
    return n;
}

// Counts what one copy asks, so that its heading can give the total before its questions.
class AskedCounter : public SheetSink {
public:
    int asked = 0;
    bool BeginCopy(int, std::uint32_t) override { return true; }
    bool Question(const QuestionPlace&, const TQuestion& question, const TSlotLayout& slots) override
    {
        asked += AskedCount(PresentedRows(question, slots));
        return true;
    }
    bool EndCopy() override { return true; }
};

QString Points(int n)
{
    return SaysSingular(n) ? Tr("Worksheet", "%1 point").arg(n) : Tr("Worksheet", "%1 points").arg(n);
}

QString QuestionsText(int first, int count)
{
    if (count == 1)
        return Tr("Worksheet", "question %1").arg(first);
    if (count == 2)
        return Tr("Worksheet", "questions %1 et %2").arg(first).arg(first + 1);
    return Tr("Worksheet", "questions %1 à %2").arg(first).arg(first + count - 1);
}

SheetItem Item(SheetItem::Kind kind, RichText text = {})
{
    SheetItem item{kind, std::move(text), 0, {}};
    return item;
}

RichText Typed(const QString& text, unsigned style = RichText::Plain)
{
    RichText rich;
    rich.AddTyped(text, style);
    return rich;
}

// The values that a question's typical mistakes give, as the learner would write them, each with
// the mistake's name, under "Erreurs fréquentes": a line per asked slot, each value once with all
// the mistakes it reads as.
void AddMistakes(SheetBlock& block, const TQuestion& question, const TPresentedRows& rows)
{
    bool first = true;
    for (const TPresentedRow& row : rows) {
        const int k = row.slot;
        QStringList texts;
        QList<QStringList> names;  // per text
        for (const TMistake& mistake : question.mistakes) {
            if (mistake.slot != k)
                continue;
            const QString text = question.MistakeText(mistake);
            qsizetype at = texts.indexOf(text);
            if (at < 0) {
                texts << text;
                names.append(QStringList());
                at = texts.size() - 1;
            }
            const QString name = MistakeName(mistake);
            if (!names[at].contains(name))
                names[at] << name;
        }
        if (texts.isEmpty())
            continue;
        if (first)
            block.items.push_back(
                Item(SheetItem::Solution, RichText().Add(Tr("Worksheet", "Erreurs fréquentes"), RichText::Italic)));
        first = false;
        RichText line;
        //: Between a caption and what follows it, and between the items that follow.
        const QString colon = Tr("Worksheet", "\u00a0: "), semicolon = Tr("Worksheet", "\u00a0; ");
        line.AddTyped(row.caption).AddTyped(colon);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i > 0)
                line.AddTyped(semicolon);
            //: A mistaken value, then the names of the mistakes that give it: "2,5 (en oubliant …)".
            line.AddPattern(Tr("Worksheet", "%1 (%2)"),
                {RichText().Add(texts.at(i), RichText::Bold), RichText().AddTyped(names.at(i).join(semicolon))});
        }
        block.items.push_back(Item(SheetItem::Solution, line));
    }
}

}  // namespace

WorksheetSink::WorksheetSink(const SheetPlan& plan, SheetPictures& pictures, const SheetLook& look)
    : fPlan(plan), fPictures(pictures), fLook(look)
{
}

QString WorksheetSink::CopyName(bool learner) const
{
    // The series, like a question's code, gives the answers back through the program.
    if (learner && fLook.hideCodes)
        return Tr("Worksheet", "Copie %1 sur %2").arg(fCopy).arg(fPlan.copies);
    return Tr("Worksheet", "Copie %1 sur %2 — série %3").arg(fCopy).arg(fPlan.copies).arg(fSeed);
}

QString WorksheetSink::Details() const
{
    QString list;
    for (int n : fPlan.exercises)
        list += (list.isEmpty() ? QString() : u", "_s) + QString::number(n);
    const QString g = FloatToStrFixed(fPlan.gravity, 2, fPlan.separator);
    return fPlan.exercises.size() == 1 ? Tr("Worksheet", "exercice %1 — g = %2 m/s²").arg(list, g)
                                       : Tr("Worksheet", "exercices %1 — g = %2 m/s²").arg(list, g);
}

bool WorksheetSink::BeginCopy(int copy, std::uint32_t seed)
{
    fCopy = copy;
    fSeed = seed;
    fTotal = 0;
    const QString g = Tr("Worksheet", "g = %1 m/s²").arg(FloatToStrFixed(fPlan.gravity, 2, fPlan.separator));
    switch (fPass) {
    case Pass::Copies: {
        SheetPlan one = fPlan;
        one.seed = seed;
        one.copies = 1;
        AskedCounter counter;
        DrawSheet(one, counter, fPictures);
        const int total = counter.asked * fLook.points;
        if (!BeginPart({PartIdentity::Copy, CopyName(true), Details()}))
            return false;
        SheetBlock heading;
        heading.keep = false;
        heading.items.push_back(Item(SheetItem::Title, RichText().Add(UnbrokenTitle(WindowTexts().title))));
        heading.items.push_back(Item(SheetItem::Line, RichText().Add(CopyName(true) + u" — "_s + g, RichText::Bold)));
        heading.items.push_back(Item(SheetItem::Line,
            //: The lines a learner writes on: keep the underscores.
            RichText().Add(Tr("Worksheet",
                "Nom\u00a0: ________________________   Classe\u00a0: ____________   Date\u00a0: ____________"))));
        const int count = fPlan.count;
        for (std::size_t entry = 0; entry < fPlan.exercises.size(); ++entry) {
            const int n = fPlan.exercises[entry];
            heading.items.push_back(Item(SheetItem::Line,
                Typed(Tr("Worksheet", "Exercice %1 — %2\u00a0: %3")
                          .arg(QString::number(n), ExerciseCaption(n), QuestionsText(int(entry) * count + 1, count)))));
        }
        // The window's own advice on rounding, which the key follows.
        heading.items.push_back(Item(SheetItem::Note, Typed(WindowTexts().roundingNote)));
        heading.items.push_back(Item(SheetItem::Line,
            Typed(Tr("Worksheet", "Barème\u00a0: %1 par valeur demandée, %2 en tout.")
                      .arg(Points(fLook.points), Points(total)))));
        QString mark = Tr("Worksheet", "Note\u00a0: ____________ / %1").arg(fLook.outOf > 0 ? fLook.outOf : total);
        if (fLook.outOf > 0)
            //: The mark and its scale: "Note : ____ / 20 (12 points ramenés sur 20)".
            mark = Tr("Worksheet", "%1 (%2 ramenés sur %3)").arg(mark, Points(total), QString::number(fLook.outOf));
        heading.items.push_back(Item(SheetItem::Line, Typed(mark, RichText::Bold)));
        return Block(heading);
    }
    case Pass::Grid: fGrid.BeginRow(copy, seed); return true;
    case Pass::Keys: {
        if (!BeginPart({PartIdentity::Key, Tr("Worksheet", "Corrigé — %1").arg(CopyName()), Details()}))
            return false;
        SheetBlock heading;
        heading.items.push_back(
            Item(SheetItem::Heading, RichText().Add(Tr("Worksheet", "Corrigé — %1").arg(CopyName()))));
        heading.items.push_back(Item(SheetItem::Line, Typed(Details())));
        heading.withNext = true;
        return Block(heading);
    }
    }
    return true;
}

bool WorksheetSink::Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots)
{
    const TPresentedRows rows = PresentedRows(question, slots);
    const QString code = question.Code();
    const int points = AskedCount(rows) * fLook.points;
    fTotal += points;
    SheetBlock& block = fBlock;
    block.items.clear();
    // With --hide-codes a learner's copy names no code, in its questions or its pages' headings.
    const bool shown = fPass != Pass::Copies || !fLook.hideCodes;
    block.code = shown ? code : QString();
    block.keep = true;
    block.withNext = false;

    switch (fPass) {
    case Pass::Copies: {
        if (place.index == 1)
            block.items.push_back(Item(SheetItem::Heading,
                Typed(Tr("Worksheet", "Exercice %1 — %2")
                          .arg(QString::number(place.exercise), ExerciseCaption(place.exercise)))));
        RichText head;
        const RichText number = RichText().Add(Tr("Worksheet", "Question %1").arg(place.number), RichText::Bold);
        //: A question's heading: "Question 3 — code 2222-… — 2 points".
        if (shown)
            head.AddPattern(Tr("Worksheet", "%1 — code %2 — %3"),
                {number, RichText().Add(code, RichText::Mono), RichText().Add(Points(points))});
        else
            head.AddPattern(Tr("Worksheet", "%1 — %2"), {number, RichText().Add(Points(points))});
        block.items.push_back(Item(SheetItem::QuestionHead, head));
        block.items.push_back(Item(SheetItem::Statement, Typed(question.statement)));
        block.items.push_back(Item(SheetItem::Statement, Typed(question.Constants())));
        SheetItem picture = Item(SheetItem::Picture);
        picture.exercise = place.exercise;
        block.items.push_back(std::move(picture));

        const TWindowTexts& texts = WindowTexts();
        SheetItem given = Item(SheetItem::Given, RichText().Add(Tr("Worksheet", "Données"), RichText::Bold));
        given.rows.push_back({Typed(texts.fluidCaption), question.fluid.Name, QString()});
        given.rows.push_back(
            {Typed(texts.densityCaption), FormatValue(question.fluid.Density, question.separator), texts.densityUnit});
        SheetItem answers = Item(SheetItem::Answers, RichText().Add(Tr("Worksheet", "À calculer"), RichText::Bold));
        for (const TPresentedRow& row : rows) {
            if (row.Given())
                given.rows.push_back({Typed(row.caption), row.text, row.unit});
            if (row.Asked())
                answers.rows.push_back(
                    {Typed(row.caption), QString(), row.time ? QString() : row.unit, fLook.points, row.time});
        }
        block.items.push_back(std::move(given));
        block.items.push_back(std::move(answers));
        if (fLook.workArea != SheetWorkArea::None)
            block.items.push_back(Item(SheetItem::Work));
        return Block(block);
    }
    case Pass::Grid: {
        std::vector<GridValue> values;
        for (const TPresentedRow& row : rows)
            if (row.Asked())
                values.push_back(
                    {row.slot, row.caption, row.time ? Tr("Unit", "h:mm") : row.unit, row.text, row.symbol});
        fGrid.Add(place.number, place.exercise, code, std::move(values));
        return true;
    }
    case Pass::Keys: {
        RichText head;
        //: A key's heading: "Question 3 (exercice 2, code 2222-…) : " and the answers.
        head.AddPattern(Tr("Worksheet", "%1 (exercice %2, code %3)\u00a0: "),
            {RichText().Add(Tr("Worksheet", "Question %1").arg(place.number), RichText::Bold),
                RichText().AddTyped(QString::number(place.exercise)), RichText().Add(code, RichText::Mono)});
        bool first = true;
        for (const TPresentedRow& row : rows) {
            if (!row.Asked())
                continue;
            if (!first)
                head.AddTyped(Tr("Worksheet", "\u00a0; "));
            first = false;
            // The value keeps its symbol and its unit on its line.
            head.AddTyped(row.caption).Add(u"\u00A0=\u00A0"_s);
            head.Add(row.time ? SpelledTime(row.text) : row.text, RichText::Bold);
            if (!row.time && !row.unit.isEmpty())
                head.Add(u"\u00A0"_s).AddTyped(row.unit);
        }
        if (first)
            head.Add(u"—"_s);
        block.items.push_back(Item(SheetItem::KeyHead, head));
        if (fLook.key == SheetKey::Solutions)
            for (const TSolutionStep& step : question.steps)
                block.items.push_back(Item(SheetItem::Solution, Typed(step.Text)));
        if (fLook.mistakes)
            AddMistakes(block, question, rows);
        return Block(block);
    }
    }
    return true;
}

bool WorksheetSink::EndCopy()
{
    if (fPass != Pass::Grid)
        return EndPart();
    fGrid.EndRow(fTotal);
    return !fGrid.Full() || FlushGrid();
}

bool WorksheetSink::FlushGrid()
{
    if (fGrid.Empty())
        return true;
    const GridGroup group = fGrid.Take();
    const QString name = Tr("Worksheet", "Grille de correction — copies %1 à %2 sur %3")
                             .arg(group.rows.front().copy)
                             .arg(group.rows.back().copy)
                             .arg(fPlan.copies);
    return Grid(group, {PartIdentity::Grid, name, Details()});
}

bool WorksheetSink::AnotherPass()
{
    switch (fPass) {
    case Pass::Copies:
        if (fLook.key == SheetKey::None)
            return false;
        fPass = Pass::Grid;
        return BeginPart({PartIdentity::Grid, Tr("Worksheet", "Grille de correction"), Details()});
    case Pass::Grid: fPass = Pass::Keys; return FlushGrid() && EndPart();
    case Pass::Keys: return false;
    }
    return false;
}
