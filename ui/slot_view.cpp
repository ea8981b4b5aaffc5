// SPDX-License-Identifier: GPL-3.0-or-later
// The slot operations and the question cycle on the window's controls.
#include "ui/slot_view.h"

#include "exercises/display.h"

// Drives the answer slots through one question cycle, from reset to revealed answers.
// StartExercise resets the fields and lays out the slots, ChangeSlots applies a question's layout,
// and SetGivenFlags followed by ShowGivenValues fills and locks the given fields. ReadAnswers then
// collects the typed values, CompareAnswers marks the wrong ones and RevealAnswers fills those in.
// The fields themselves carry state between the steps: read-only means not to be read as an
// answer, and red means answered wrongly. Slots count from 1 in the arrays; index 0 of the edit
// array holds the density field.
void ShowSlots(const TSlotLayout& layout, const TSlotControlArray& slots)
{
    for (int k = 1; k <= SlotCount; ++k) {
        const TSlotState& s = layout[std::size_t(k)];
        const TSlotControls& c = slots[std::size_t(k)];
        c.caption->SetCaption(s.caption);
        c.unit->SetCaption(s.unit);
        c.caption->SetVisible(s.captionVisible);
        c.edit->SetVisible(s.editVisible);
        c.unit->SetVisible(s.unitVisible);
        c.caption->SetTop(s.captionTop);
        c.edit->SetTop(s.editTop);
        c.unit->SetTop(s.unitTop);
    }
}

TSlotLayout LayoutOf(const TSlotControlArray& slots)
{
    TSlotLayout layout;
    for (int k = 1; k <= SlotCount; ++k) {
        const TSlotControls& s = slots[std::size_t(k)];
        // The initialiser is positional, so it must follow the member order of TSlotState. The
        // last member is not read from a control and stays empty.
        layout[std::size_t(k)] = {s.caption->Caption(), s.unit->Caption(), s.caption->Visible(), s.edit->Visible(),
            s.unit->Visible(), s.caption->Top(), s.edit->Top(), s.unit->Top(), QString()};
    }
    return layout;
}

namespace {

// Keep leaves the control's visibility untouched; of the other values, Show makes it visible and
// the rest hide it.
void Set(TControl& control, TShow show)
{
    if (show != TShow::Keep)
        control.SetVisible(show == TShow::Show);
}

// Writes what a change does to slot k into its controls, and nothing else of them.
void ShowChange(int k, const TSlotChange& c, const TSlotControlArray& slots)
{
    const TSlotControls& s = slots[std::size_t(k)];
    if (c.caption)
        s.caption->SetCaption(*c.caption);
    if (c.unit)
        s.unit->SetCaption(*c.unit);
    Set(*s.caption, c.captionShown);
    Set(*s.edit, c.editShown);
    Set(*s.unit, c.unitShown);
    // Tops are read from the anchor's controls, not from the layout. The callers go from slot 1
    // upwards, so a lower-numbered anchor has already moved and a higher-numbered one has not.
    // With anchor tops 40, 43 and 42 and an offset of 24, the slot lands at 64, 67 and 66.
    if (c.place) {
        const TSlotControls& anchor = slots[std::size_t(c.place->anchor)];
        s.caption->SetTop(anchor.caption->Top() + c.place->offset);
        s.edit->SetTop(anchor.edit->Top() + c.place->offset);
        s.unit->SetTop(anchor.unit->Top() + c.place->offset);
    }
}

}  // namespace

void ChangeSlots(const TLayoutChange& change, const TExerciseView& view)
{
    // Needs a non-null view.layout: the values change first, then the controls follow.
    ApplyLayout(change, *view.layout);
    for (int k = 1; k <= SlotCount; ++k)
        ShowChange(k, change[std::size_t(k)], view.slots);
}

void ChangeSlots(const TQuestion& question, const TExerciseView& view)
{
    ApplyLayout(question, *view.layout);
    for (int k = 1; k <= SlotCount; ++k)
        ShowChange(k, question.Layout(k), view.slots);
}

void ResetSlots(const TExerciseView& view, TEditArray& edValues, TRealArray& rValues, TRealArray& rAnswers,
    TBoolArray& bGiven, bool clearGrid)
{
    view.fluidName->SetText(QString());
    // The density field is locked here, unlike the numbered slots, which are opened for typing
    // below.
    TEdit& density = *edValues[0];
    density.SetReadOnly(true);
    density.SetTabStop(false);
    density.SetColor(clCream);
    density.SetText(QString());
    for (int k = 1; k <= SlotCount; ++k) {
        TEdit& edit = *edValues[k];
        edit.SetText(QString());
        edit.SetReadOnly(false);
        edit.SetTabStop(true);
        edit.SetColor(clDefault);
        rValues[k] = -1.0;
        rAnswers[k] = 0.0;
        bGiven[k] = false;
    }
    view.verdict->Clear();
    SetQuestionStep(view, TQuestionStep::Draw);
    // The four rows of column 1 are those ShowScore fills.
    if (clearGrid) {
        for (int row = 0; row < 4; ++row)
            view.score->SetCell(1, row, QString());
    }
}

void SetQuestionStep(const TExerciseView& view, TQuestionStep step)
{
    // The step pointer is optional; the caption changes either way.
    if (view.step)
        *view.step = step;
    view.question->SetCaption(step == TQuestionStep::Draw
            ? Tr("Window", "Question", "the button that draws a new question")
            : Tr("Window", "Réponse", "the button that grades the answers typed"));
}

// Overwrites both true and false flags, so nothing is left from the previous question.
void SetGivenFlags(const TQuestion& question, TBoolArray& bGiven)
{
    for (int k = 1; k <= SlotCount; ++k)
        bGiven[k] = question.Given(k);
}

// rValues must already hold the question's values. Locking a field also makes ReadAnswers skip it.
void ShowGivenValues(TBoolArray bGiven, TRealArray rValues, TEditArray& edValues)
{
    for (int k = 1; k <= SlotCount; ++k) {
        if (!bGiven[k])
            continue;
        TEdit& edit = *edValues[k];
        edit.SetText(FormatValue(rValues[k]));
        edit.SetReadOnly(true);
        edit.SetTabStop(false);
        edit.SetColor(clCream);
    }
}

void StartExercise(const TExerciseView& view, const QString& pictureName, const QString& text, TEditArray& edValues,
    TRealArray& rValues, TRealArray& rAnswers, TBoolArray& bGiven, int& iQuestions, int& iCorrect)
{
    view.details->Lines.Clear();
    view.details->Lines.Add(text);
    // A picture that cannot be read stops the start here: the slots and the score stay as they were.
    view.picture->LoadFromFile(pictureName);
    // Clears the score cells, which is why both counters return to zero below.
    ResetSlots(view, edValues, rValues, rAnswers, bGiven, true);
    ChangeSlots(ExerciseStartLayout(), view);
    iQuestions = 0;
    iCorrect = 0;
}

void ReadAnswers(int timeSlot, const TEditArray& edValues, TRealArray& rAnswers, TForm* form)
{
    for (int k = 1; k <= SlotCount; ++k) {
        const TEdit& edit = *edValues[k];
        // A locked slot keeps whatever rAnswers already held, 0.0 after a reset.
        if (edit.ReadOnly())
            continue;
        const bool time = k == timeSlot;
        if (form)
            form->SetReading(&edit, time ? TForm::TReading::Time : TForm::TReading::Number);
        // If this throws, the slots before k already have their new answers, and the closing
        // SetReading(nullptr) is not reached.
        ReadAnswer(edit.Text(), time, rAnswers[k]);
    }
    if (form)
        form->SetReading(nullptr);
}

// Goes on after a wrong answer so that all of them get marked. With no asked row the result is
// true. Right answers are not recoloured; ResetSlots restores the default colour.
bool CompareAnswers(const TPresentedRows& rows, TEditArray& edValues, const TRealArray& rAnswers)
{
    bool allRight = true;
    for (const TPresentedRow& row : rows) {
        if (!row.Asked() || SameDisplayedValue(rAnswers[std::size_t(row.slot)], row.value))
            continue;
        edValues[std::size_t(row.slot)]->SetColor(clRed);
        allRight = false;
    }
    return allRight;
}

// Wrong answers are derived, not counted: 5 questions with 3 correct show 5, 3 and 2, then the
// rate.
void ShowScore(TStringGrid& grid, int iQuestions, int iCorrect)
{
    grid.SetCell(1, 0, FormatCount(iQuestions, QString()));
    grid.SetCell(1, 1, FormatCount(iCorrect, QString()));
    grid.SetCell(1, 2, FormatCount(iQuestions - iCorrect, QString()));
    grid.SetCell(1, 3, FormatCount(SuccessRate(iCorrect, iQuestions), u"%"_s));
}

// Finds the wrong slots by colour alone, so CompareAnswers must run first and nothing may recolour
// the fields in between. A second call finds no red field and changes nothing.
void RevealAnswers(int timeSlot, TEditArray& edValues, const TRealArray& rValues)
{
    for (int k = 1; k <= SlotCount; ++k) {
        TEdit& edit = *edValues[k];
        if (edit.Color() != clRed)
            continue;
        edit.SetColor(clYellow);
        edit.SetText(ExpectedText(rValues[k], k == timeSlot));
    }
}
