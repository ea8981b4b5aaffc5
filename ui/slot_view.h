// SPDX-License-Identifier: GPL-3.0-or-later
// The slot view: the controls of the answer slots and of the exercise, and every operation of the
// question cycle that writes them (the start of an exercise, the reset of the slots, the given
// values, the reading of the typed answers, the marking of wrong ones, the score and the reveal).
// What they write comes from the exercises' library: the slots as values, the question's
// presented rows, the display rule.
#pragma once

#include "exercises/question.h"
#include "platform/controls.h"

#include <array>

using TEditArray = std::array<TEdit*, SlotCount + 1>;

// The three controls of an answer slot.
struct TSlotControls {
    TLabel* caption = nullptr;
    TEdit* edit = nullptr;
    TLabel* unit = nullptr;
    // Shows or hides the caption, the field and the unit, in that order.
    void SetVisible(bool visible) const
    {
        caption->SetVisible(visible);
        edit->SetVisible(visible);
        unit->SetVisible(visible);
    }
};
using TSlotControlArray = std::array<TSlotControls, SlotCount + 1>;  // 1 to 11

// The controls of the exercise window that the slot operations and the question cycle write, and
// the slots as values that the controls show: handed to them by the window, which owns both.
// What the button "Question" does when clicked: draw a new question, or grade the one on screen.
// Its caption says which.
enum class TQuestionStep : std::uint8_t { Draw, Grade };

struct TExerciseView {
    TMemo* details = nullptr;
    TImage* picture = nullptr;
    TEdit* fluidName = nullptr;
    TEdit* fluidDensity = nullptr;
    TImage* verdict = nullptr;
    TButton* question = nullptr;
    TButton* show = nullptr;
    TStringGrid* score = nullptr;
    TSlotControlArray slots{};
    TSlotLayout* layout = nullptr;  // what the slots show, kept as values
    TQuestionStep* step = nullptr;  // what the button "Question" does next
};

// What the button "Question" does next, and its caption: "Question" or "Réponse".
void SetQuestionStep(const TExerciseView& view, TQuestionStep step);

// Writes the slots' captions, units, visibility and places into their controls, slot by slot.
void ShowSlots(const TSlotLayout& layout, const TSlotControlArray& slots);
// The slots as their controls show them.
TSlotLayout LayoutOf(const TSlotControlArray& slots);
// Applies a change, or what a question does to the slots, to the slots as values and writes what
// it changes into their controls.
void ChangeSlots(const TLayoutChange& change, const TExerciseView& view);
void ChangeSlots(const TQuestion& question, const TExerciseView& view);

// Empties and unlocks every slot; with `clearGrid` also empties the grid's value column.
void ResetSlots(const TExerciseView& view, TEditArray& edValues, TRealArray& rValues, TRealArray& rAnswers,
    TBoolArray& bGiven, bool clearGrid);
// Records which slots the question gives.
void SetGivenFlags(const TQuestion& question, TBoolArray& bGiven);
// Writes the given values into their slots and locks them.
void ShowGivenValues(TBoolArray bGiven, TRealArray rValues, TEditArray& edValues);

// Shows the exercise's text and picture (loaded from `pictureName`), resets the slots, the
// default slot layout and the score.
void StartExercise(const TExerciseView& view, const QString& pictureName, const QString& text, TEditArray& edValues,
    TRealArray& rValues, TRealArray& rAnswers, TBoolArray& bGiven, int& iQuestions, int& iCorrect);

// Reads every open slot into rAnswers as ReadAnswer reads a text (the time slot as h:mm). Throws
// EConvertError at the first text that is not a number; `form`, when given, is left naming that
// field as the one it was reading.
void ReadAnswers(int timeSlot, const TEditArray& edValues, TRealArray& rAnswers, TForm* form = nullptr);
// Colours red the field of every asked row whose answer does not read as its value; true when
// all are right.
bool CompareAnswers(const TPresentedRows& rows, TEditArray& edValues, const TRealArray& rAnswers);
// Writes the four score texts into the value column of the evaluation grid.
void ShowScore(TStringGrid& grid, int iQuestions, int iCorrect);
// Red slots turn yellow and show their expected values.
void RevealAnswers(int timeSlot, TEditArray& edValues, const TRealArray& rValues);
