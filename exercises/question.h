// SPDX-License-Identifier: GPL-3.0-or-later
// A question as a value: what an exercise's model draws and computes, written once, and read by
// the window, the worksheets, the quizzes and the worked solutions alike.
#pragma once

#include "exercises/relation.h"
#include "exercises/slot_layout.h"
#include "platform/runtime.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// One line of a worked solution: the relation in symbols, the numbers put in and the result with
// its unit, as in "Torricelli : V₂ = √(2·g·H) = √(2 × 9,81 × 4) = 8,859 m/s". The result is the
// text after the line's last " = ", up to the unit.
struct TSolutionStep {
    QString Text;
    // The asked slots whose expected value this line's result gives, written as the grading
    // writes it (FormatValue; a time as h:mm). Empty for an intermediate quantity.
    QList<int> Slots;
};

// In the time slot, how a mistaken value is typed: as h:mm, or as a plain number of hours,
// minutes or seconds.
enum class TTyped : std::uint8_t { HoursMinutes, Hours, Minutes, Seconds };

// What the learner reads about a value of a slot that typical mistakes give: one message for the
// value, whichever of them gave it. Worked out by the exercise's model with its own relations and
// this question's numbers.
struct TMistake {
    int slot = 0;
    const char* kind = "";                // the kind of mistake, named alike in every exercise: "radius", "gravity"...
    QString message;                      // the mistakes that give the value and what to check, never the right value
    double value = 0;                     // in the slot's unit; in the time slot hours + minutes / 100, unless `number`
    bool number = false;                  // in the time slot: typed as a plain number (decimal hours, seconds)
    TTyped typed = TTyped::HoursMinutes;  // in the time slot, the unit of that plain number
    bool plain = false;                   // a value written without working (Patm, 0)
    // Each mistake that gives the value: what it does ("en oubliant le facteur 2 de 2·g·H"),
    // what to check ("V₂ = √(2·g·H)") and its kind, in the order the model lists them.
    QStringList causes, checks;
    QList<const char*> kinds;
};

// A slot whose right value follows from other asked slots: what it is worked out from the values
// typed there, so that an answer that follows from wrong earlier answers can be told.
struct TCarriedSlot {
    int slot = 0;
    QList<int> from;
    // The slot's value from the answers as read (the time slot in seconds).
    TRelation value = 0.0;
};

class TCarry;

// A liquid of the table of fluids.
struct TFluid {
    QString Name;
    double Density;  // kg/m³
};

// Where a question was drawn from: its exercise and g, and its place in a generator's stream
// (the seed, and the outputs taken since the seed before its first draw).
struct TQuestionOrigin {
    int exercise = 0;
    double g = 9.8;
    std::uint32_t seed = 0;
    std::uint64_t position = 0;
    bool operator==(const TQuestionOrigin&) const = default;
};

// What a question does with a slot's value: gives it in the statement, or asks for it.
enum class TRole : std::uint8_t { Asked, Given };

// One answer slot of a question: what it does to the slot's captions, visibility and place, and
// the value it gives or asks there.
struct TQuestionSlot {
    TSlotChange layout;
    TRole role = TRole::Asked;
    double value = -1.0;  // in the slot's unit; -1 where not written
    bool operator==(const TQuestionSlot&) const = default;
};

// One answer slot of a question as the window presents it: the same for its grading, the
// worksheets, the marking grid, the jsonl, Moodle and AMC.
struct TPresentedRow {
    int slot = 0;
    QString caption;
    QString symbol;      // of the quantity the caption names, as the worked solutions write it
    QString unit;        // as shown: empty where the unit label is hidden
    bool shown = false;  // its field is visible
    TRole role = TRole::Asked;
    double value = -1.0;  // in the slot's unit; a time as hours + minutes / 100
    QString text;         // as the window writes it, with the question's separator: h:mm for a time
    bool time = false;    // typed and shown as h:mm
    // Shown and given in the statement; shown and to be found (the slots the window grades).
    bool Given() const { return shown && role == TRole::Given; }
    bool Asked() const { return shown && role == TRole::Asked; }
};
// Slots 1 to 11, in order.
using TPresentedRows = std::array<TPresentedRow, SlotCount>;

struct TQuestion {
    int exercise = 0;  // its number in the table of exercises
    int variant = 0;   // the kind of question, as the exercise draws it
    TFluid fluid{QString(), 0.0};
    double g = 0.0;                                    // m/s²
    QChar separator = u'.';                            // the decimal separator of its texts
    QString statement;                                 // as the memo holds it
    std::array<TQuestionSlot, SlotCount + 1> slots{};  // 1 to 11
    int timeSlot = 0;                                  // the slot typed and shown as h:mm (0: none)
    QList<TSolutionStep> steps;                        // the worked solution, in the order a learner works
    // The typical mistakes on the asked slots whose values read otherwise than the right ones.
    QList<TMistake> mistakes;
    // Those whose values read as the right ones once written, or that cannot be told otherwise
    // (see TellsApart), so that no answer names them; kept apart for the figures of how often
    // each kind can be told.
    QList<TMistake> indistinct;
    // What a learner who works every relation right but carries the worked solution's results
    // rounded may answer: the asked values worked out as such a learner works them, each carried
    // result passed through the TCarry; `exact` is what it gives unrounded (the time in seconds),
    // `spread` how far from it rounding can take each slot (0 where nothing is carried).
    std::function<TRealArray(TCarry& carry)> chain;
    TRealArray exact{};
    TRealArray spread{};
    // The asked slots worked out from other asked slots.
    QList<TCarriedSlot> carried;
    // Where it was drawn from, when it can be drawn again (not from scripted draws).
    std::optional<TQuestionOrigin> origin;

    bool Given(int k) const { return slots[std::size_t(k)].role == TRole::Given; }
    double Value(int k) const { return slots[std::size_t(k)].value; }
    const TSlotChange& Layout(int k) const { return slots[std::size_t(k)].layout; }

    // Slot k of the question, said once: given or asked, its value in the slot's unit, and the
    // caption (with its quantity's symbol) and unit it shows (those it shows already where they
    // are not said). Its visibility stays as the window has it unless the change returned says
    // otherwise. A caption given as a bare text is its own symbol.
    TSlotChange& Slot(int k, TRole role, double value);
    TSlotChange& Slot(int k, TRole role, const TCaption& caption, double value);
    TSlotChange& Slot(int k, TRole role, const TCaption& caption, const QString& unit, double value);
    TSlotChange& Slot(int k, TRole role, const QString& caption, double value);
    TSlotChange& Slot(int k, TRole role, const QString& caption, const QString& unit, double value);
    // Slot k hidden, with the value the question still writes there, if any.
    TSlotChange& Hide(int k, double value = -1.0);
    // What the question does to slot k's captions, visibility and place.
    TSlotChange& Layout(int k) { return slots[std::size_t(k)].layout; }

    // The expected value of slot k as the grading writes it, with the question's separator.
    QString ExpectedText(int k) const;
    // The lines of the worked solution.
    QStringList Solution() const;
    // The text a learner types for a mistake's value, as ExpectedText writes a value.
    QString MistakeText(const TMistake& mistake) const;
    // The code that draws it again; empty when it has no origin.
    QString Code() const;
    // The constants its values take, said to the learner: g and the atmosphere's pressure.
    QString Constants() const;
};

// What a question does to the slots as the window shows them, in slot order.
void ApplyLayout(const TQuestion& question, TSlotLayout& layout);
// The question's slots as the window presents them with the slots as they are shown (`slots`,
// the question's own changes already applied).
TPresentedRows PresentedRows(const TQuestion& question, const TSlotLayout& slots);

// "On prendra g = 9,81 m/s² et Patm = 1 bar = 10⁵ Pa." for g written with two decimals.
QString ConstantsText(double g, QChar separator);

// What a model draws from and computes with.
struct TDrawInputs {
    TDraws& draws;
    double g;         // m/s²
    TFluid fluid;     // the liquid already chosen for the question
    QChar separator;  // for the texts: statement and solution
    // Whether to work out the typical mistakes (left out where nothing reads them: a bulk jsonl,
    // a sheet whose key does not list them).
    bool mistakes = true;
    int timeSlot = 0;  // the slot typed and shown as h:mm (0: none), from the table of exercises
};

using TModel = TQuestion (*)(const TDrawInputs& inputs);
