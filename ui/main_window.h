// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, the state of the exercise in progress and the event handlers.
//
// The flow of one question:
//  1. A menu item "Exercice" N runs StartExercise: N becomes current, the memo shows its
//     introductory text, its picture is loaded, the slots are emptied (ResetSlots), slots 1 to 6
//     are shown and the score is zeroed.
//  2. "Question" (btQuestionClick while its step is Draw): ResetSlots, the fluid is chosen and
//     shown, the exercise's model draws the question as a value (statement, slot layout, given
//     slots, expected values, worked solution) and ApplyQuestion writes it into the window;
//     ShowGivenValues locks the given slots; the button's step is now Grade, and it reads "Réponse".
//  3. The learner types the asked values.
//  4. "Réponse": every open slot is read into rAnswers (the question's time slot as h:mm), each
//     visible open slot is compared with its expected value through FormatValue, wrong ones turn
//     red, the verdict picture and the score grid are shown; the button draws again ("Question").
//  5. "Résultat" (btShowClick): red slots turn yellow and show their expected values.
//
// Every question carries its code, shown as the statement's tooltip; "Question d’une fiche…"
// opens the question of a code, drawn from the code's own stream, the window's stream untouched.
//
// The controls are plain objects: with no widget set attached (tests, the sheet command) the
// whole cycle runs without a display.
#pragma once

#include "exercises/question.h"
#include "exercises/window_texts.h"
#include "platform/controls.h"
#include "ui/diagnosis.h"
#include "ui/slot_view.h"

#include <functional>
#include <memory>
#include <vector>

class TfRivulon2;

// The single main window; set before its controls are built.
extern TfRivulon2* fRivulon2;
// The gravitational acceleration in m/s².
extern double rGravity;

class TfRivulon2 : public TForm {
private:
    // Makes the window reachable through fRivulon2 before anything else of it is built.
    const bool fRegistered;

public:
    TfRivulon2();
    ~TfRivulon2() override;

    // Controls, in creation order.
    TShape Shape1{u"Shape1"_s};
    TStaticText StaticText1{u"StaticText1"_s};
    TMemo edDetails{u"edDetails"_s};
    TImage imExercise{u"imExercise"_s};
    TLabel Label1{u"Label1"_s};
    TEdit edFluidName{u"edFluidName"_s};
    TLabel Label2{u"Label2"_s};
    TEdit edFluidDensity{u"edFluidDensity"_s};
    TLabel Label3{u"Label3"_s};
    TButton btQuestion{u"btQuestion"_s};
    TLabel laPressure1{u"laPressure1"_s};
    TEdit edPressure1{u"edPressure1"_s};
    TLabel laUPressure1{u"laUPressure1"_s};
    TLabel laPressure2{u"laPressure2"_s};
    TEdit edPressure2{u"edPressure2"_s};
    TLabel laUPressure2{u"laUPressure2"_s};
    TLabel laEntry{u"laEntry"_s};
    TEdit edEntry{u"edEntry"_s};
    TLabel laUEntry{u"laUEntry"_s};
    TLabel laSpeed1{u"laSpeed1"_s};
    TEdit edSpeed1{u"edSpeed1"_s};
    TLabel laUSpeed1{u"laUSpeed1"_s};
    TLabel laSup1{u"laSup1"_s};
    TEdit edSup1{u"edSup1"_s};
    TLabel laUSup1{u"laUSup1"_s};
    TLabel laSup2{u"laSup2"_s};
    TEdit edSup2{u"edSup2"_s};
    TLabel laUSup2{u"laUSup2"_s};
    TStringGrid sgEval{u"sgEval"_s};
    TLabel Label7{u"Label7"_s};
    TImage imEval{u"imEval"_s};
    TLabel Label8{u"Label8"_s};
    TLabel Label9{u"Label9"_s};
    TLabel laExit{u"laExit"_s};
    TEdit edExit{u"edExit"_s};
    TLabel laUExit{u"laUExit"_s};
    TLabel laSpeed2{u"laSpeed2"_s};
    TEdit edSpeed2{u"edSpeed2"_s};
    TLabel laUSpeed2{u"laUSpeed2"_s};
    TLabel laSup3{u"laSup3"_s};
    TEdit edSup3{u"edSup3"_s};
    TLabel laUSup3{u"laUSup3"_s};
    TLabel Label10{u"Label10"_s};
    TLabel laSup4{u"laSup4"_s};
    TEdit edSup4{u"edSup4"_s};
    TLabel laSup5{u"laSup5"_s};
    TEdit edSup5{u"edSup5"_s};
    TLabel laUSup5{u"laUSup5"_s};
    TLabel laUSup4{u"laUSup4"_s};
    TButton btShow{u"btShow"_s};
    // The constants the question on screen takes (g, the atmosphere's pressure), or the next one.
    TLabel laConstants{u"laConstants"_s};

    // Main menu.
    TMenuItem mMenu{u"mMenu"_s, QString()};
    TMenuItem mExercise{u"mExercise"_s, Tr("Window", "Exercice", "the menu of the exercises")};
    TMenuItem mExercise1{u"mExercise1"_s, QString()};
    TMenuItem mExercise2{u"mExercise2"_s, QString()};
    TMenuItem mExercise3{u"mExercise3"_s, QString()};
    TMenuItem mExercise4{u"mExercise4"_s, QString()};
    TMenuItem mExercise5{u"mExercise5"_s, QString()};
    TMenuItem mExercise6{u"mExercise6"_s, QString()};
    TMenuItem mExercise7{u"mExercise7"_s, QString()};
    TMenuItem mExerciseCode{u"mExerciseCode"_s, Tr("Window", "Question d’une fiche…")};
    TMenuItem mExerciseExit{u"mExerciseExit"_s, Tr("Window", "Quitter")};
    TMenuItem mOptions{u"mOptions"_s, Tr("Window", "Options", "the menu of the options")};
    //: The item of the gravitational acceleration g, abbreviated.
    TMenuItem mOptionsG{u"mOptionsG"_s, Tr("Window", "Acc. pesanteur (g)")};
    //: The three values of g offered, right-aligned by their leading spaces.
    TMenuItem mOptionsG980{u"mOptionsG980"_s, Tr("Window", "  9,80")};
    TMenuItem mOptionsG981{u"mOptionsG981"_s, Tr("Window", "  9,81")};
    TMenuItem mOptionsG100{u"mOptionsG100"_s, Tr("Window", "10,00")};
    TMenuItem mHelp{u"mHelp"_s, Tr("Window", "Aide", "the menu of help")};
    TMenuItem mHelpAbout{u"mHelpAbout"_s, Tr("Window", "Info programme")};
    TMenuItem mHelpExplain{u"mHelpExplain"_s, Tr("Window", "Explication de la question")};
    TMenuItem mHelpRetry{
        u"mHelpRetry"_s, Tr("Window", "Réessayer", "the item that grades the corrected answers again")};

    // State of the exercise in progress.
    int iExercise = 0;
    int iQuestions = 0;
    int iCorrect = 0;
    TEditArray edValues{};
    TRealArray rValues{};
    TRealArray rAnswers{};
    TBoolArray bGiven{};

    // The three controls of slot k (1 to 11).
    using Slot = TSlotControls;
    Slot SlotControls(int k) const;
    // The controls that the slot operations and the question cycle write.
    const TExerciseView& View() const { return fView; }
    // The menu item of exercise n (1 to ExerciseCount()).
    TMenuItem& ExerciseItem(int n);

    // The question last drawn, as a value; the one on screen while it waits for its answers.
    const TQuestion& Question() const { return fQuestion; }
    void SetQuestion(TQuestion question) { fQuestion = std::move(question); }
    // The slots as the window shows them, as values, and the question's rows as it presents them.
    const TSlotLayout& Slots() const { return fSlots; }
    TPresentedRows Rows() const { return PresentedRows(fQuestion, fSlots); }

    // What the button "Question" does next: draw a question, or grade the one on screen.
    TQuestionStep QuestionStep() const { return fStep; }
    // Whether the question on screen has been graded, and the diagnosis of its last grading.
    bool Graded() const { return fGraded; }
    const TDiagnosis& Diagnosis() const { return fDiagnosis; }
    // The later tries of the wrong answers ("Réessayer"), which the score does not count, and how
    // the last one went.
    int Tries() const { return fTries; }
    const QString& LastTry() const { return fLastTry; }
    // Grades again the slots still wrong, once corrected; the score keeps the first grading.
    void Retry();
    // The worked solution is shown once the learner asks for it, reveals the answers, or has
    // every answer right.
    bool SolutionShown() const;
    void AskSolution();
    // The explanation of the question on screen, as the panel shows it.
    TExplanation Explanation() const;
    // Set by the view of the explanation: ShowExplanation opens it, ExplanationChanged follows each
    // grading, new question and start of an exercise.
    std::function<void()> ShowExplanation, ExplanationChanged;

    // Event handlers.
    void FormCreate(TObject* sender);
    void btQuestionClick(TObject* sender);
    void btShowClick(TObject* sender);
    void mExercise1Click(TObject* sender);
    void mExercise2Click(TObject* sender);
    void mExercise3Click(TObject* sender);
    void mExercise4Click(TObject* sender);
    void mExercise5Click(TObject* sender);
    void mExercise6Click(TObject* sender);
    void mExercise7Click(TObject* sender);
    void mExerciseCodeClick(TObject* sender);
    void mExerciseExitClick(TObject* sender);
    void mOptionsG980Click(TObject* sender);
    void mOptionsG981Click(TObject* sender);
    void mOptionsG100Click(TObject* sender);
    void mHelpAboutClick(TObject* sender);
    void mHelpExplainClick(TObject* sender);
    void mHelpRetryClick(TObject* sender);

private:
    void LayOut();
    // The keyboard's ways into the menus and the texts that assistive technology reads.
    void LayOutKeysAndNames();
    // Gives every slot its state in words for assistive technology, and the verdict picture its
    // name; called at the end of the handlers that change the slots.
    void DescribeSlots();
    // Puts the focus in the first field to fill in, in tab order.
    void FocusFirstOpenSlot();
    // The check mark of the current exercise in the menu.
    void CheckExerciseItem();
    void ChooseExercise(int n);
    void NewQuestion();
    // Draws a question of the current exercise from `draws`, as "Question" does.
    void PresentQuestion(TDraws& draws, std::optional<TQuestionOrigin> origin);
    // Shows the question a code names: its exercise (started if another is current), its g, and
    // the question drawn again from its stream.
    void OpenQuestion(const TQuestionOrigin& origin);
    void GradeAnswers();
    void ChooseGravity(TMenuItem& item, double g);
    void ShowConstants();
    // Keeps the diagnosis of a grading, or forgets it (`graded` false), and tells the view.
    void SetDiagnosis(bool graded, const TDiagnosis& diagnosis);
    // Tells the fields, the menu and the view what the diagnosis holds now.
    void ShowDiagnosis();

    TExerciseView fView;
    TSlotLayout fSlots;
    TQuestion fQuestion;
    TQuestionStep fStep = TQuestionStep::Draw;
    bool fGraded = false;
    TDiagnosis fDiagnosis{};
    int fTries = 0;
    QString fLastTry;
    bool fRevealed = false;
    bool fSolutionAsked = false;
    // Items of the exercises after the seventh, which have no named item.
    std::vector<std::unique_ptr<TMenuItem>> fMoreExercises;
};

// Creates the main window from its layout and runs its creation handler, as the application
// does at start-up. The window is reachable through fRivulon2 until it is destroyed.
std::unique_ptr<TfRivulon2> CreateMainWindow();

// Writes a question into the window: the statement into the memo, the slots' captions, units,
// visibility and places, the given flags and the expected values; keeps it as the window's
// question. The given values are shown by ShowGivenValues afterwards.
void ApplyQuestion(TfRivulon2& form, TQuestion question, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven);

// The title and the text of the information box.
QString AboutTitle();
QString AboutText();
