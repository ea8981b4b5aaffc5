// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout, its creation handler and its event handlers.
#include "ui/main_window.h"

#include "exercises/code.h"
#include "exercises/display.h"
#include "exercises/table.h"
#include "platform/application.h"
#include "platform/runtime.h"
#include "ui/procedures.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// The live window. The constructor sets it and the destructor clears it, so it is null before the
// first window exists and after the current one is gone.
TfRivulon2* fRivulon2 = nullptr;
// The g the next question is drawn with. It stays 0 until FormCreate sets 9.8, so nothing may be
// drawn before that; a question already drawn keeps its own g in its origin.
double rGravity = 0.0;

namespace {

const TFont BlueItalic{QString(), 17, false, true, false, clBlue};

// A letter of a caption, as the translation gives it.
QChar Mnemonic(const QString& letter)
{
    // An empty translation gives a null character, since at(0) on an empty string is out of range.
    return letter.isEmpty() ? QChar() : letter.at(0);
}

}  // namespace

// The comma expression stores the pointer while the members are being initialised, so fRivulon2 is
// already set when the constructor's body runs LayOut.
TfRivulon2::TfRivulon2() : fRegistered((fRivulon2 = this, true))
{
    LayOut();
}

TfRivulon2::~TfRivulon2()
{
    // Cleared only if it still names this window: where a second one has been made since, the
    // older one's end must not take the pointer from it.
    if (fRivulon2 == this)
        fRivulon2 = nullptr;
}

// Runs once, from the constructor. The view's pointers are filled first because SetQuestionStep
// and ShowSlots below work through fView; the controls are then placed and registered, and the
// menus built. No question is drawn and no exercise started here.
void TfRivulon2::LayOut()
{
    fView.details = &edDetails;
    fView.picture = &imExercise;
    fView.fluidName = &edFluidName;
    fView.fluidDensity = &edFluidDensity;
    fView.verdict = &imEval;
    fView.question = &btQuestion;
    fView.show = &btShow;
    fView.score = &sgEval;
    fView.layout = &fSlots;
    // The index is the slot's number, so entry 0 is empty and the slots run from 1 to 11. The
    // order must match edValues in FormCreate, which reaches the same fields by the same numbers:
    // slot 4 is edExit in both.
    fView.slots = {{{}, {&laPressure1, &edPressure1, &laUPressure1}, {&laPressure2, &edPressure2, &laUPressure2},
        {&laEntry, &edEntry, &laUEntry}, {&laExit, &edExit, &laUExit}, {&laSpeed1, &edSpeed1, &laUSpeed1},
        {&laSpeed2, &edSpeed2, &laUSpeed2}, {&laSup1, &edSup1, &laUSup1}, {&laSup2, &edSup2, &laUSup2},
        {&laSup3, &edSup3, &laUSup3}, {&laSup4, &edSup4, &laUSup4}, {&laSup5, &edSup5, &laUSup5}}};

    SetCaption(Tr("Window", "Dynamique des fluides", "the title of the window"));
    SetBounds(25, 47, 1460, 544);

    // The slots' rows as the form lays them out.
    const TSlotLayout& form = FormSlotLayout();
    // The reference makes each row of the table act on the window's own control, not on a copy.
    struct Place {
        TControl& control;
        int left, top, width, height, tabOrder;
    };
    // Every control in creation order, with its place, size and tab order (-1: none). A label sizes
    // itself to its text: its width here is the room the text may take before the next control.
    const Place places[] = {
        {Shape1, 10, 200, 604, 335, -1},
        {StaticText1, 10, 10, 649, 38, 7},
        {edDetails, 10, 61, 1132, 113, 8},
        {imExercise, 12, 200, 600, 335, -1},
        {Label1, 632, 204, 107, 23, -1},
        {edFluidName, 743, 200, 80, 31, 10},
        {Label2, 898, 204, 107, 23, -1},
        {edFluidDensity, 1009, 200, 80, 31, 9},
        {Label3, 1096, 204, 60, 23, -1},
        {btQuestion, 1353, 507, 94, 28, 0},
        {laPressure1, 632, form[1].captionTop, 107, 23, -1},
        {edPressure1, 743, form[1].editTop, 80, 31, 1},
        {laUPressure1, 830, form[1].unitTop, 60, 23, -1},
        {laPressure2, 898, form[2].captionTop, 107, 23, -1},
        {edPressure2, 1009, form[2].editTop, 80, 31, 2},
        {laUPressure2, 1096, form[2].unitTop, 60, 23, -1},
        {laEntry, 632, form[3].captionTop, 107, 23, -1},
        {edEntry, 743, form[3].editTop, 80, 31, 3},
        {laUEntry, 830, form[3].unitTop, 60, 23, -1},
        {laSpeed1, 632, form[5].captionTop, 107, 23, -1},
        {edSpeed1, 743, form[5].editTop, 80, 31, 4},
        {laUSpeed1, 830, form[5].unitTop, 60, 23, -1},
        {laSup1, 1185, form[7].captionTop, 107, 23, -1},
        {edSup1, 1296, form[7].editTop, 100, 31, 5},
        {laUSup1, 1403, form[7].unitTop, 60, 23, -1},
        {laSup2, 1185, form[8].captionTop, 107, 23, -1},
        {edSup2, 1296, form[8].editTop, 100, 31, 6},
        {laUSup2, 1403, form[8].unitTop, 60, 23, -1},
        {sgEval, 1185, 61, 158, 124, 11},
        {Label7, 1185, 10, 160, 23, -1},
        {imEval, 1295, 507, 28, 28, -1},
        {Label8, 822, 480, 500, 23, -1},
        {Label9, 822, 512, 500, 23, -1},
        {laExit, 898, form[4].captionTop, 107, 23, -1},
        {edExit, 1009, form[4].editTop, 80, 31, 12},
        {laUExit, 1096, form[4].unitTop, 60, 23, -1},
        {laSpeed2, 898, form[6].captionTop, 107, 23, -1},
        {edSpeed2, 1009, form[6].editTop, 80, 31, 13},
        {laUSpeed2, 1096, form[6].unitTop, 60, 23, -1},
        {laSup3, 1185, form[9].captionTop, 107, 23, -1},
        {edSup3, 1296, form[9].editTop, 100, 31, 14},
        {laUSup3, 1403, form[9].unitTop, 60, 23, -1},
        {Label10, 822, 448, 500, 23, -1},
        {laSup4, 1185, form[10].captionTop, 107, 23, -1},
        {edSup4, 1296, form[10].editTop, 100, 31, 15},
        {laSup5, 1185, form[11].captionTop, 107, 23, -1},
        {edSup5, 1296, form[11].editTop, 100, 31, 16},
        {laUSup5, 1403, form[11].unitTop, 60, 23, -1},
        {laUSup4, 1403, form[10].unitTop, 30, 23, -1},
        {btShow, 1353, 464, 94, 31, 17},
        {laConstants, 632, 404, 520, 23, -1},
    };
    for (const Place& p : places) {
        p.control.SetBounds(p.left, p.top, p.width, p.height);
        p.control.SetTabOrder(p.tabOrder);
        Register(p.control);
    }

    StaticText1.SetCaption(WindowTexts().title);
    StaticText1.SetFont({QString(), 20, true, false, false, clDefault});
    StaticText1.SetTabStop(false);

    edDetails.Lines.Add(QString());
    edDetails.SetColor(clCream);
    edDetails.SetReadOnly(true);
    edDetails.SetTabStop(false);

    imExercise.SetCenter(true);

    Label1.SetCaption(WindowTexts().fluidCaption);
    Label2.SetCaption(WindowTexts().densityCaption);
    Label3.SetCaption(WindowTexts().densityUnit);
    for (TEdit* fluid : {&edFluidName, &edFluidDensity}) {
        fluid->SetColor(clCream);
        fluid->SetReadOnly(true);
        fluid->SetTabStop(false);
    }
    edFluidDensity.SetAlignment(TAlignment::RightJustify);
    edFluidName.SetLabels(&Label1, nullptr);
    edFluidDensity.SetLabels(&Label2, &Label3);

    // The view is all that SetQuestionStep is given, so it needs its pointer to fStep before the
    // call. btQuestionClick later chooses between drawing and grading by fStep.
    fView.step = &fStep;
    SetQuestionStep(fView, TQuestionStep::Draw);
    btQuestion.OnClick = [this](TObject* sender) { btQuestionClick(sender); };
    btShow.SetCaption(Tr("Window", "Résultat", "the button that writes the expected values into the wrong fields"));
    btShow.SetEnabled(false);
    btShow.OnClick = [this](TObject* sender) { btShowClick(sender); };

    // A copy belonging to this window, which fView.layout points to: the slots can change with the
    // question while the form's layout keeps its values.
    fSlots = form;
    ShowSlots(fSlots, fView.slots);
    // Starts at 1, as entry 0 of the view's slots holds no controls to reach through.
    for (int k = 1; k <= SlotCount; ++k) {
        const TSlotControls& slot = fView.slots[std::size_t(k)];
        slot.edit->SetAlignment(TAlignment::RightJustify);
        slot.edit->SetLabels(slot.caption, slot.unit);
    }

    // Columns of 94 and 60 make 154 and four rows of 30 make 120, which leaves 4 to spare each way
    // in the 158 by 124 that the table above gives the grid. Wider columns or higher rows need a
    // larger place there.
    sgEval.SetSize(2, 4);
    sgEval.SetFixedCols(1);
    sgEval.SetColWidth(0, 94);
    sgEval.SetColWidth(1, 60);
    for (int row = 0; row < 4; ++row)
        sgEval.SetRowHeight(row, 30);
    sgEval.SetFont({u"Consolas"_s, 17, false, false, false, clDefault});
    sgEval.SetTabStop(false);
    //: The rows of the score: the questions asked, those answered right, those answered wrongly,
    //: and the success rate. Each fits a cell of about nine characters.
    sgEval.SetCell(0, 0, Tr("Window", "Questions", "the score's row of the questions asked"));
    sgEval.SetCell(0, 1, Tr("Window", "Correct", "the score's row of the questions answered right"));
    sgEval.SetCell(0, 2, Tr("Window", "Faux", "the score's row of the questions answered wrongly"));
    sgEval.SetCell(0, 3, Tr("Window", "Réussite", "the score's row of the success rate"));

    Label7.SetCaption(Tr("Window", "Évaluation\u00A0:", "the heading of the score"));
    Label7.SetFont({QString(), 17, true, false, true, clDefault});
    // The note on rounding, in three labels.
    Label8.SetCaption(WindowTexts().roundingLines[1]);
    Label8.SetFont(BlueItalic);
    Label9.SetCaption(WindowTexts().roundingLines[2]);
    Label9.SetFont(BlueItalic);
    // The first line of the note goes to Label10 because that label stands highest, at 448, above
    // Label8 at 480 and Label9 at 512.
    Label10.SetCaption(WindowTexts().roundingLines[0]);
    Label10.SetFont(BlueItalic);

    // Main menu.
    SetMenu(mMenu);
    mMenu.Add(mExercise);
    mMenu.Add(mOptions);
    mMenu.Add(mHelp);
    // The first seven exercises have items that are members; the others get theirs here, so
    // exercise 8 is element 0. This must come before the loop below, whose ExerciseItem(8) reads
    // that element. Each handler captures its own n by value, and the pointers keep the items at
    // fixed addresses while the list grows.
    for (int n = 8; n <= ExerciseCount(); ++n) {
        fMoreExercises.push_back(std::make_unique<TMenuItem>(u"mExercise"_s + QString::number(n), QString()));
        fMoreExercises.back()->OnClick = [this, n](TObject*) { ChooseExercise(n); };
    }
    for (int n = 1; n <= ExerciseCount(); ++n) {
        TMenuItem& item = ExerciseItem(n);
        item.SetCaption(ExerciseCaption(n));
        mExercise.Add(item);
    }
    mExercise.Add(mExerciseCode);
    mExercise.Add(mExerciseExit);
    mOptions.Add(mOptionsG);
    mOptionsG.Add(mOptionsG980);
    mOptionsG.Add(mOptionsG981);
    mOptionsG.Add(mOptionsG100);
    // Must agree with the 9.8 that FormCreate puts in rGravity, as nothing else ties the first
    // tick to the value.
    mOptionsG980.SetChecked(true);
    mHelp.Add(mHelpAbout);
    // The explanation of the question, once it has been graded.
    mHelp.Add(mHelpExplain);
    mHelpExplain.SetEnabled(false);
    mHelpExplain.OnClick = [this](TObject* sender) { mHelpExplainClick(sender); };
    // A later try of the wrong answers, once graded.
    mHelp.Add(mHelpRetry);
    mHelpRetry.SetEnabled(false);
    mHelpRetry.OnClick = [this](TObject* sender) { mHelpRetryClick(sender); };

    mExercise1.OnClick = [this](TObject* sender) { mExercise1Click(sender); };
    mExercise2.OnClick = [this](TObject* sender) { mExercise2Click(sender); };
    mExercise3.OnClick = [this](TObject* sender) { mExercise3Click(sender); };
    mExercise4.OnClick = [this](TObject* sender) { mExercise4Click(sender); };
    mExercise5.OnClick = [this](TObject* sender) { mExercise5Click(sender); };
    mExercise6.OnClick = [this](TObject* sender) { mExercise6Click(sender); };
    mExercise7.OnClick = [this](TObject* sender) { mExercise7Click(sender); };
    mExerciseCode.OnClick = [this](TObject* sender) { mExerciseCodeClick(sender); };
    mExerciseExit.OnClick = [this](TObject* sender) { mExerciseExitClick(sender); };
    mOptionsG980.OnClick = [this](TObject* sender) { mOptionsG980Click(sender); };
    mOptionsG981.OnClick = [this](TObject* sender) { mOptionsG981Click(sender); };
    mOptionsG100.OnClick = [this](TObject* sender) { mOptionsG100Click(sender); };
    mHelpAbout.OnClick = [this](TObject* sender) { mHelpAboutClick(sender); };

    // Only stored here. The first exercise starts from FormCreate, which needs the finished
    // layout.
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    // Comes after the items of exercises 8 and up are made, since ExerciseItem throws for one that
    // is not in the list yet.
    LayOutKeysAndNames();
}

void TfRivulon2::LayOutKeysAndNames()
{
    btQuestion.SetDefault(true);
    //: The underlined letters of the menus (Alt with the letter opens them): each a letter of the
    //: caption it underlines, none twice in the same menu.
    mExercise.SetMnemonic(Mnemonic(Tr("Window", "E", "the underlined letter of the menu Exercice")));
    mOptions.SetMnemonic(Mnemonic(Tr("Window", "O", "the underlined letter of the menu Options")));
    mHelp.SetMnemonic(Mnemonic(Tr("Window", "i", "the underlined letter of the menu Aide")));
    mOptionsG.SetMnemonic(Mnemonic(Tr("Window", "A", "the underlined letter of the item Acc. pesanteur (g)")));
    mExerciseExit.SetMnemonic(Mnemonic(Tr("Window", "Q", "the underlined letter of the item Quitter")));
    mHelpAbout.SetMnemonic(Mnemonic(Tr("Window", "I", "the underlined letter of the item Info programme")));
    for (int n = 1; n <= ExerciseCount(); ++n) {
        ExerciseItem(n).SetShortCut(u"Ctrl+"_s + QString::number(n));
        ExerciseItem(n).SetRadioItem(true);
    }
    mExerciseExit.SetShortCut(u"Ctrl+Q"_s);
    mHelpAbout.SetShortCut(u"F1"_s);
    // F1 is the about box's and Ctrl with an exercise's number the exercise's.
    mHelpExplain.SetShortCut(u"F2"_s);
    mHelpExplain.SetMnemonic(
        Mnemonic(Tr("Window", "E", "the underlined letter of the item Explication de la question")));
    mHelpRetry.SetShortCut(u"Ctrl+R"_s);
    mHelpRetry.SetMnemonic(Mnemonic(Tr("Window", "R", "the underlined letter of the item Réessayer")));
    const std::pair<TMenuItem&, QString> gravities[] = {{mOptionsG980, Tr("Window", "9,80 m/s²")},
        {mOptionsG981, Tr("Window", "9,81 m/s²")}, {mOptionsG100, Tr("Window", "10,00 m/s²")}};
    for (const auto& [item, hint] : gravities) {
        item.SetHint(hint);
        item.SetRadioItem(true);
    }
    edDetails.SetAccessibleName(Tr("Window", "Énoncé", "what a screen reader names the statement's box"));
    sgEval.SetAccessibleName(Tr("Window", "Évaluation", "what a screen reader names the score"));
    imExercise.SetAccessibleName(Tr("Window", "Schéma de l’exercice"));
}

namespace {

// The state of a slot in words, as its colour shows it; empty for an open slot not yet graded.
QString SlotVerdict(const TEdit& edit, bool graded)
{
    // Tested before the colours, so that a read-only field with a text counts as given whatever
    // its colour. An empty one has no state to tell.
    if (edit.ReadOnly())
        return edit.Text().isEmpty() ? QString() : Tr("Window", "donnée", "a field's state: a value given");
    switch (edit.Color()) {
    case clRed: return Tr("Window", "faux", "a field's state: answered wrongly");
    case clYellow: return Tr("Window", "valeur attendue", "a field's state: showing the expected value");
    // A right answer has no colour of its own: it is an open, visible field that is neither red
    // nor yellow once the question is graded. Before the grading the same field has no state.
    default: return graded && edit.Visible() ? Tr("Window", "juste", "a field's state: answered right") : QString();
    }
}

}  // namespace

// Reads fGraded, fDiagnosis, the fields' colours and the verdict picture, so a handler calls it
// last, after all of these have been brought up to date.
void TfRivulon2::DescribeSlots()
{
    // The verdict picture is emptied by every new question and shown by a completed grading.
    const bool graded = !imEval.Picture().isNull();
    // Starts at 0 to take in the density field, which is no slot: the test k > 0 below keeps it
    // from the diagnosis, and it is described by its colour and text alone.
    for (int k = 0; k <= SlotCount; ++k) {
        TEdit& edit = *edValues[std::size_t(k)];
        // A graded field says its state and what a wrong answer reads as.
        const bool diagnosed = fGraded && k > 0 && fDiagnosis[std::size_t(k)].asked;
        edit.SetAccessibleDescription(
            diagnosed ? DiagnosisDescription(fDiagnosis[std::size_t(k)]) : SlotVerdict(edit, graded));
    }
    // The fluid's name is not in edValues, so the loop above does not reach it.
    edFluidName.SetAccessibleDescription(SlotVerdict(edFluidName, graded));
    // The name says what the picture shows: the first grading's verdict, which a second try
    // leaves as it is, like the score.
    const bool right = imEval.FileName() == u"correct.png"_s;
    imEval.SetAccessibleName(!graded ? QString()
            : right                  ? Tr("Window", "Juste", "what a screen reader names the verdict's picture")
                                     : Tr("Window", "Faux", "what a screen reader names the verdict's picture"));
}

// Takes the lowest tab order, which is not the lowest slot number. With slots 4 and 5 open, edExit
// has tab order 12 and edSpeed1 has 4, so slot 5 gets the focus. Hidden and given fields are
// passed over; where no slot is open, the focus stays where it was.
void TfRivulon2::FocusFirstOpenSlot()
{
    const TEdit* first = nullptr;
    for (int k = 1; k <= SlotCount; ++k) {
        const TEdit* edit = edValues[k];
        if (edit->Visible() && !edit->ReadOnly() && (!first || edit->TabOrder() < first->TabOrder()))
            first = edit;
    }
    if (first)
        first->SetFocus();
}

void TfRivulon2::CheckExerciseItem()
{
    // Sets each item and not just the chosen one, so that the earlier tick goes too.
    for (int n = 1; n <= ExerciseCount(); ++n)
        ExerciseItem(n).SetChecked(n == iExercise);
}

TfRivulon2::Slot TfRivulon2::SlotControls(int k) const
{
    // Slot 0 is refused as well as 12 and above, because its entry in the view has no controls.
    if (k < 1 || k > SlotCount)
        throw std::out_of_range("no answer slot " + std::to_string(k));
    return fView.slots[std::size_t(k)];
}

// Brings n into range instead of failing: 0 gives the first exercise, and a number too high the
// last. Exercises 1 to 7 are then items[0] to items[6], and exercise 8 is fMoreExercises[0].
TMenuItem& TfRivulon2::ExerciseItem(int n)
{
    TMenuItem* items[] = {&mExercise1, &mExercise2, &mExercise3, &mExercise4, &mExercise5, &mExercise6, &mExercise7};
    n = std::clamp(n, 1, ExerciseCount());
    return n <= 7 ? *items[n - 1] : *fMoreExercises.at(std::size_t(n - 8));
}

void TfRivulon2::FormCreate(TObject*)
{
    // Index 0 is the density; 1 to 11 are the slots in the order of fView.slots. Filled before
    // anything below, since starting an exercise and showing a diagnosis both go through it.
    edValues = {&edFluidDensity, &edPressure1, &edPressure2, &edEntry, &edExit, &edSpeed1, &edSpeed2, &edSup1, &edSup2,
        &edSup3, &edSup4, &edSup5};
    WriteSubscripts(fSlots);
    ShowSlots(fSlots, fView.slots);
    rGravity = 9.8;
    // Seeded before the first exercise starts, so that a failing start cannot leave every run
    // with the same questions.
    RandSeed(GetTickCount32());
    // The slots of a started exercise, even where the start fails at its picture: never the
    // layout's eleven slots, some of which no exercise shows as they are.
    ChangeSlots(ExerciseStartLayout(), fView);
    // Comes last because starting an exercise uses the fields, the gravity and the seed set above.
    // It goes through the menu item, so the first exercise starts as a chosen one does.
    mExercise1.Click();
}

void TfRivulon2::ChooseExercise(int n)
{
    // Set, with its tick, before the start. If StartExercise throws, both stay on the new exercise
    // while fQuestion is still the old question, which is why grading goes by fQuestion and not by
    // iExercise.
    iExercise = n;
    CheckExerciseItem();
    const QString text = IntroText(iExercise);
    StartExercise(iExercise, text, edDetails, edValues, rValues, rAnswers, bGiven, iQuestions, iCorrect);
    // Started: no question is on screen any more.
    fQuestion = TQuestion();
    // Must follow the clearing of fQuestion: with its exercise at 0, the label shows the g of the
    // next question instead of the one just dropped.
    ShowConstants();
    SetDiagnosis(false, {});
    edDetails.SetHint(QString());
    DescribeSlots();
}

void TfRivulon2::mExercise1Click(TObject*)
{
    ChooseExercise(1);
}
void TfRivulon2::mExercise2Click(TObject*)
{
    ChooseExercise(2);
}
void TfRivulon2::mExercise3Click(TObject*)
{
    ChooseExercise(3);
}
void TfRivulon2::mExercise4Click(TObject*)
{
    ChooseExercise(4);
}
void TfRivulon2::mExercise5Click(TObject*)
{
    ChooseExercise(5);
}
void TfRivulon2::mExercise6Click(TObject*)
{
    ChooseExercise(6);
}
void TfRivulon2::mExercise7Click(TObject*)
{
    ChooseExercise(7);
}

// One button serves two steps in turn: in Draw it presents a question, which sets the step to
// Grade, and a completed grading sets it back to Draw. A grading that throws leaves the step at
// Grade, so the next click grades again.
void TfRivulon2::btQuestionClick(TObject*)
{
    if (fStep == TQuestionStep::Draw) {
        NewQuestion();
        FocusFirstOpenSlot();
    } else
        GradeAnswers();
    DescribeSlots();
}

void TfRivulon2::NewQuestion()
{
    // Read before anything is drawn, so that the origin holds the place of the question's first
    // draw. If 40 draws were taken before, OpenQuestion skips 40 from the same seed and meets the
    // same values.
    const std::uint64_t position = SharedDrawsTaken();
    const std::uint64_t scripted = ScriptedDrawsGiven();
    PresentQuestion(SharedDraws(), TQuestionOrigin{iExercise, rGravity, SharedSeed(), position});
    // A question drawn from scripted values has no place in a stream.
    if (ScriptedDrawsGiven() != scripted) {
        // Whether scripted values were used is known only after the drawing, and by then
        // PresentQuestion has written the code into the hint. Both the origin and the hint are
        // therefore taken back here.
        fQuestion.origin.reset();
        edDetails.SetHint(QString());
    }
}

// Shared by a new question and one opened from a code, which differ only in the draws they pass.
// It replaces the question on screen, drops the diagnosis and leaves the step at Grade.
void TfRivulon2::PresentQuestion(TDraws& draws, std::optional<TQuestionOrigin> origin)
{
    ResetSlots(edValues, rValues, rAnswers, bGiven, false);
    // The fluid is drawn first and the exercise's values after it, from the same draws. Swapping
    // the two, or adding a draw between them, would make a given seed and position yield another
    // question.
    const TFluid fluid = Fluid(ChooseFluid(iExercise, draws));
    edFluidName.SetText(fluid.Name);
    edFluidDensity.SetText(FloatToStr(fluid.Density));
    TQuestion question = DrawExercise(iExercise, {draws, rGravity, fluid, DefaultFormatSettings.DecimalSeparator});
    question.origin = origin;
    // Taken before the call below moves the question away, and after the origin is set.
    const QString code = question.Code();
    ApplyQuestion(*this, std::move(question), edDetails, rValues, bGiven);
    edDetails.SetHint(code.isEmpty() ? QString() : Tr("Window", "Code de la question\u00A0: %1").arg(code));
    // After ApplyQuestion has stored the question, so that the label shows the g it was drawn
    // with.
    ShowConstants();
    ShowGivenValues(bGiven, rValues, edValues);
    SetDiagnosis(false, {});
    // Counted when presented, not when graded. While a question waits, iQuestions is one more than
    // the number graded, which mExerciseCodeClick allows for.
    ++iQuestions;
    SetQuestionStep(fView, TQuestionStep::Grade);
    btShow.SetEnabled(false);
}

void TfRivulon2::OpenQuestion(const TQuestionOrigin& origin)
{
    // Started only when it differs, so that a code of the current exercise keeps the score going.
    if (iExercise != origin.exercise)
        ChooseExercise(origin.exercise);
    // Comes before the drawing, which uses rGravity. The value is compared exactly with those the
    // menu handlers set; one that is neither 10.0 nor 9.81 ticks the 9,80 item, and rGravity takes
    // origin.g in each case. The choice stays in force for later questions.
    ChooseGravity(origin.g == 10.0 ? mOptionsG100 : origin.g == 9.81 ? mOptionsG981 : mOptionsG980, origin.g);
    // A generator of its own, so that opening a code takes nothing from the shared draws and the
    // next new question comes as it would have.
    TRandom draws(origin.seed);
    draws.Skip(origin.position);
    PresentQuestion(draws, origin);
}

namespace {

// "3 questions", "1 question".
QString CountedQuestions(int n)
{
    return SaysSingular(n) ? Tr("Window", "%1\u00A0question").arg(n) : Tr("Window", "%1\u00A0questions").arg(n);
}

// "1 juste", "2 justes": the questions answered right.
QString CountedRight(int n)
{
    return SaysSingular(n) ? Tr("Window", "%1\u00A0juste", "a question answered right").arg(n)
                           : Tr("Window", "%1\u00A0justes", "questions answered right").arg(n);
}

}  // namespace

void TfRivulon2::mExerciseCodeClick(TObject*)
{
    const QString title = Tr("Window", "Question d’une fiche");
    QString text;
    if (!Application.InputQuery(title,
            Tr("Window", "Code de la question, tel qu’il est imprimé à côté d’elle (par exemple %1)\u00A0:")
                .arg(u"2222-6222-24FP"_s),
            text))
        return;
    const TCodeReading reading = ReadQuestionCode(text);
    if (!reading.origin) {
        Application.MessageBoxInformation(Tr("Window", "Code non reconnu"), reading.error);
        return;
    }
    // The score changes only once the learner has been told how and has agreed.
    const bool waiting = fStep == TQuestionStep::Grade;
    const bool otherExercise = reading.origin->exercise != iExercise;
    // The score as its grid shows it: a question waiting is not in it yet.
    const int graded = iQuestions - (waiting ? 1 : 0);
    // Stays empty, and then nothing is asked, when no question waits and either the exercise is
    // the same or nothing has been graded. With 5 questions asked, the fifth waiting, graded is 4:
    // a code of another exercise warns of the lost score, one of the same exercise warns of the
    // replaced question.
    QString change;
    if (otherExercise && graded > 0)
        change = Tr("Window",
            "Ce code est une question de l’exercice %1, «\u00A0%2\u00A0». L’ouvrir change d’exercice et remet le "
            "score à zéro (jusqu’ici\u00A0: %3, %4).")
                     .arg(QString::number(reading.origin->exercise), ExerciseCaption(reading.origin->exercise),
                         CountedQuestions(graded), CountedRight(iCorrect));
    else if (waiting)
        change = Tr("Window",
            "La question en cours n’est pas corrigée\u00A0: celle du code la remplace, et elle ne compte pas dans le "
            "score.");
    if (!change.isEmpty() && !Application.Confirm(title, change, Tr("Window", "Ouvrir la question")))
        return;
    // The question left waiting was never graded: it is withdrawn rather than counted wrong.
    if (waiting && !otherExercise)
        --iQuestions;
    // PresentQuestion counts the question it opens. With 5 asked and the fifth withdrawn above,
    // the count goes from 4 back to 5.
    OpenQuestion(*reading.origin);
    FocusFirstOpenSlot();
    DescribeSlots();
}

// ReadAnswers comes first and stops the grading at a text that is no number, before the diagnosis,
// the score or the step has changed; the learner can mend the text and click again.
void TfRivulon2::GradeAnswers()
{
    // Graded as the exercise it was drawn for, even where a failed start has made another current.
    ReadAnswers(fQuestion.timeSlot, edValues, rAnswers, this);
    const TPresentedRows rows = Rows();
    const bool allRight = CompareAnswers(rows, edValues, rAnswers);
    // Set before a picture is loaded, so the hints and the explanation stand even if the load
    // throws.
    SetDiagnosis(true, DiagnoseAnswers(fQuestion, rows, edValues, rAnswers));
    if (allRight) {
        imEval.LoadFromFile(u"correct.png"_s);
        // Counted once the verdict is shown, so a failed load and a second click count it once.
        ++iCorrect;
    } else {
        imEval.LoadFromFile(u"false.png"_s);
        btShow.SetEnabled(true);
    }
    imEval.SetVisible(true);
    ShowScore(iQuestions, iCorrect);
    // Last, so that only a completed grading lets the button draw the next question.
    SetQuestionStep(fView, TQuestionStep::Draw);
}

void TfRivulon2::btShowClick(TObject*)
{
    // Noted before RevealAnswers changes the colours. A slot counts as revealed only if it was red
    // before and is yellow after, which tells it from the fields that the call leaves alone.
    std::array<bool, SlotCount + 1> red{};
    for (int k = 1; k <= SlotCount; ++k)
        red[std::size_t(k)] = edValues[std::size_t(k)]->Color() == clRed;
    RevealAnswers(fQuestion.timeSlot, edValues, rValues);
    if (fGraded) {
        // What was typed stays in the diagnosis, to be read beside the expected value.
        for (int k = 1; k <= SlotCount; ++k)
            if (red[std::size_t(k)] && edValues[std::size_t(k)]->Color() == clYellow)
                fDiagnosis[std::size_t(k)].revealed = true;
        // Ends the later tries of this question: Retry and its menu item both test it.
        fRevealed = true;
        ShowDiagnosis();
    }
    DescribeSlots();
}

void TfRivulon2::mExerciseExitClick(TObject*)
{
    Close();
}

void TfRivulon2::ChooseGravity(TMenuItem& item, double g)
{
    // Compares addresses, so exactly one of the three is ticked whatever the value of g.
    for (TMenuItem* option : {&mOptionsG980, &mOptionsG981, &mOptionsG100})
        option->SetChecked(option == &item);
    rGravity = g;
    ShowConstants();
}

void TfRivulon2::ShowConstants()
{
    // A question drawn keeps the g it was drawn with; before the first, the next question's.
    laConstants.SetCaption(fQuestion.exercise != 0 ? fQuestion.Constants()
                                                   : ConstantsText(rGravity, DefaultFormatSettings.DecimalSeparator));
}

void TfRivulon2::mOptionsG980Click(TObject*)
{
    ChooseGravity(mOptionsG980, 9.8);
}
void TfRivulon2::mOptionsG981Click(TObject*)
{
    ChooseGravity(mOptionsG981, 9.81);
}
void TfRivulon2::mOptionsG100Click(TObject*)
{
    ChooseGravity(mOptionsG100, 10.0);
}

QString AboutTitle()
{
    return Tr("Window", "Information \"Rivulon2\"");
}

QString AboutText()
{
    return Tr("Window",
        "Physique\u00A0: dynamique des fluides.\r\n"
        "Générateur d’exercices (niveau débutant).\r\n\r\n"
        "Version 1.0, Rivulon2, logiciel libre sans aucune garantie, sous licence GNU\u00a0GPL, version\u00a0"
        "3 ou "
        "toute version ultérieure.");
}

void TfRivulon2::mHelpAboutClick(TObject*)
{
    Application.MessageBoxInformation(AboutTitle(), AboutText());
}

void TfRivulon2::mHelpExplainClick(TObject*)
{
    // The item's callback is optional, so it is tested before the call; before the grading there
    // is no explanation to open.
    if (fGraded && ShowExplanation)
        ShowExplanation();
}

void TfRivulon2::mHelpRetryClick(TObject*)
{
    Retry();
}

// Judges the wrong slots again without touching iCorrect or the verdict picture: the score keeps
// the first grading. With three slots wrong and one now mended, corrected is 1 and left is 2.
void TfRivulon2::Retry()
{
    bool wrong = false;
    for (const TSlotDiagnosis& slot : fDiagnosis)
        wrong = wrong || (slot.wrong && !slot.revealed);
    // The same conditions by which ShowDiagnosis enables the menu item, tested again so that a
    // call from elsewhere cannot count a try where none is open.
    if (!fGraded || fRevealed || !wrong)
        return;
    // A text that is no number stops here, as at the grading, and changes nothing.
    ReadAnswers(fQuestion.timeSlot, edValues, rAnswers, this);
    const int corrected = DiagnoseAgain(fDiagnosis, fQuestion, Rows(), edValues, rAnswers);
    int left = 0;
    for (int k = 1; k <= SlotCount; ++k) {
        // Only red is taken off. The default colour on an open field of a graded question is what
        // SlotVerdict reads as right.
        TEdit& edit = *edValues[std::size_t(k)];
        if (!fDiagnosis[std::size_t(k)].wrong && edit.Color() == clRed)
            edit.SetColor(clDefault);
        left += fDiagnosis[std::size_t(k)].wrong ? 1 : 0;
    }
    // Counts a try that mended nothing too, but not one stopped by ReadAnswers above.
    ++fTries;
    fLastTry = TryText(fTries, corrected, left);
    ShowDiagnosis();
    DescribeSlots();
}

TExplanation TfRivulon2::Explanation() const
{
    const TPresentedRows rows = Rows();
    // Filled by position, so the order must follow the fields of TExplanationInputs: a swap of the
    // two flags would still compile. The struct holds references to fQuestion, rows and
    // fDiagnosis, which must outlive the call.
    return ExplanationOf({fQuestion, rows, fGraded, fDiagnosis, fTries, fLastTry, SolutionShown()});
}

bool TfRivulon2::SolutionShown() const
{
    if (!fGraded)
        return false;
    // Looks at wrongFirst, not wrong: a question mended at a later try does not open its solution
    // by itself, while one right at the first grading shows it at once.
    bool wrong = false;
    for (const TSlotDiagnosis& slot : fDiagnosis)
        wrong = wrong || slot.wrongFirst;
    return fSolutionAsked || fRevealed || !wrong;
}

void TfRivulon2::AskSolution()
{
    // A second request changes nothing, so the listener is not told again.
    if (!fGraded || fSolutionAsked)
        return;
    fSolutionAsked = true;
    ShowDiagnosis();
}

// Starts the diagnosis afresh, for a grading or, with false and an empty diagnosis, for a new
// question or exercise. A later try and a reveal change fDiagnosis in place and call ShowDiagnosis
// instead, since coming through here would lose the tries and the flags.
void TfRivulon2::SetDiagnosis(bool graded, const TDiagnosis& diagnosis)
{
    fGraded = graded;
    fDiagnosis = diagnosis;
    fTries = 0;
    fLastTry.clear();
    fRevealed = fSolutionAsked = false;
    mHelpExplain.SetEnabled(graded);
    ShowDiagnosis();
}

// Brings the retry item, the fields' hints and the listener into line with the diagnosis. Whatever
// changes fDiagnosis, fRevealed or fSolutionAsked must call it afterwards.
void TfRivulon2::ShowDiagnosis()
{
    bool wrong = false;
    for (const TSlotDiagnosis& slot : fDiagnosis)
        wrong = wrong || (slot.wrong && !slot.revealed);
    mHelpRetry.SetEnabled(fGraded && !fRevealed && wrong);
    // A graded field tells its state, and what a wrong answer reads as, when the pointer rests on it.
    for (int k = 1; k <= SlotCount; ++k)
        if (TEdit* edit = edValues[std::size_t(k)])
            edit->SetHint(fGraded ? DiagnosisText(fDiagnosis[std::size_t(k)]) : QString());
    // Told last, so that a listener asking for Explanation() finds the new state complete. There
    // may be no listener.
    if (ExplanationChanged)
        ExplanationChanged();
}

std::unique_ptr<TfRivulon2> CreateMainWindow()
{
    auto window = std::make_unique<TfRivulon2>();
    // Kept apart from the constructor so that the creation handler works on a finished window. If
    // it throws, the pointer destroys the window and the destructor clears fRivulon2.
    window->DoCreate();
    return window;
}

void ApplyQuestion(TfRivulon2& form, TQuestion question, TMemo& edDetails, TRealArray& rValues, TBoolArray& bGiven)
{
    // Cleared first, so that the statement replaces the exercise's introduction or the last
    // question's text.
    edDetails.Lines.Clear();
    edDetails.Lines.Add(question.statement);
    ChangeSlots(question, form.View());
    SetGivenFlags(question, bGiven);
    for (int k = 1; k <= SlotCount; ++k)
        rValues[std::size_t(k)] = question.Value(k);
    // Last, because the lines above still read the question and moving it empties it. From here on
    // the form's own copy is the one to read.
    form.SetQuestion(std::move(question));
}
