// SPDX-License-Identifier: GPL-3.0-or-later
// The table of exercises: everything an exercise brings, in one row per exercise. The menu, the
// question cycle, the worksheets and the tests all read it. An exercise is numbered by its row,
// from 1; its picture is "fluides" followed by that number and ".jpg", read from the working folder.
#pragma once

#include "exercises/question.h"

// The fluids: "eau", "essence" and "huile", named in French. Questions take the first two.
extern const std::array<TFluid, 3> aFluids;
// Row `row` of aFluids, its name in the program's language.
TFluid Fluid(int row);

// How a question's liquid is chosen.
enum class TFluidChoice {
    WaterOrPetrol,  // one draw of 0 or 1, the question's first draw
    Water,          // water, with no draw
};

struct TExercise {
    QString name;     // a short name for reports and benchmarks
    QString caption;  // the caption of its item in the menu "Exercice", in French
    QString intro;    // the text shown when it is chosen, before its first question, in French
    TFluidChoice fluid;
    int timeSlot;  // the slot typed and shown as h:mm (0: none)
    TModel model;  // draws a question and works out its values and solution
};

int ExerciseCount();

// One more row after the table's own while the object lives: a made-up exercise that a test
// shows goes everywhere a row of the table goes.
class TExtraExercise {
public:
    explicit TExtraExercise(TExercise row);
    ~TExtraExercise();
    TExtraExercise(const TExtraExercise&) = delete;
    TExtraExercise& operator=(const TExtraExercise&) = delete;
};

// Row n (1 to ExerciseCount()); throws std::out_of_range for another number.
const TExercise& Exercise(int n);
bool IsExercise(int n);

// The menu caption and introductory text of exercise n in the program's language, and its picture
// file (empty texts outside the table).
QString ExerciseCaption(int n);
QString IntroText(int n);
QString ExercisePictureName(int n);

// What the start of exercise n does to the slots, after the default start: the captions, units
// and visibility of one of its own kinds of question, so that no caption of another exercise
// shows under its introduction.
TLayoutChange StartLayout(int n);

// The row of aFluids of a new question of exercise n, drawn or not as the table says.
int ChooseFluid(int n, TDraws& draws);
// Runs exercise n's model with a liquid already chosen, and fills in what every question carries.
TQuestion DrawExercise(int n, const TDrawInputs& inputs);
// A new question of exercise n as "Question" draws it: the liquid, then the model.
TQuestion DrawQuestion(int n, TDraws& draws, double g, QChar separator, bool mistakes = true);
