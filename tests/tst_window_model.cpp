// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as built and started: layout, start-up state, the exercise menu and the
// failure of a missing picture.
#include "exercises/series.h"
#include "exercises/table.h"
#include "tests/support/fixture.h"
#include "ui/slot_view.h"

#include <QTest>

namespace {

// Captions of slots 7 to 11, which carry no subscript. The list counts from 0, so slot k is found
// at k - 7: slot 7 is "Angle α", slot 11 "Puissance P".
const QStringList PlainCaptions = {u"Angle α"_s, u"Longueur l"_s, u"Temps t"_s, u"Rendement η"_s, u"Puissance P"_s};

// The slots as the start of exercise n shows them.
TSlotLayout StartedLayout(int n)
{
    // The order of the layers matters: the layout common to all starts goes on the created slots
    // first, and exercise n's own layout goes on last, so it has the final word.
    TSlotLayout layout = CreatedSlotLayout();
    ApplyLayout(ExerciseStartLayout(), layout);
    ApplyLayout(StartLayout(n), layout);
    return layout;
}

// The visible slots' captions and units.
QStringList ShownCaptions(const TSlotLayout& layout)
{
    // Slots count from 1 and hidden ones are skipped. Each entry keeps its slot number, as in "1
    // Pression P₁ (bar)", so the same caption in another slot gives a different list.
    QStringList shown;
    for (int k = 1; k <= SlotCount; ++k)
        if (layout[std::size_t(k)].editVisible)
            shown << u"%1 %2 (%3)"_s.arg(k).arg(layout[std::size_t(k)].caption, layout[std::size_t(k)].ShownUnit());
    return shown;
}

// Expects the slots, score and button as an exercise start leaves them. The expected visibility
// follows f.iExercise, so a test that cares which exercise is current has to check that number
// itself, before the call. A failing QCOMPARE leaves this helper only; the calling test is marked
// as failed but runs on.
void VerifyDefaultSlots(TfRivulon2& f)
{
    const TSlotLayout started = StartedLayout(f.iExercise);
    for (int k = 1; k <= SlotCount; ++k) {
        const auto slot = f.SlotControls(k);
        const bool shown = started[std::size_t(k)].editVisible;
        QCOMPARE(slot.caption->Visible(), shown);
        QCOMPARE(slot.edit->Visible(), shown);
        QCOMPARE(slot.unit->Visible(), shown);
        QCOMPARE(slot.edit->Text(), QString());
        QCOMPARE(slot.edit->Color(), clDefault);
        QVERIFY(!slot.edit->ReadOnly());
        // -1 is what a slot's value holds at the start, when no question has filled it.
        QCOMPARE(f.rValues[k], -1.0);
    }
    // Only column 1, the figures, has to be empty; column 0 holds the row labels.
    for (int row = 0; row < 4; ++row)
        QCOMPARE(f.sgEval.Cell(1, row), QString());
    QCOMPARE(f.iQuestions, 0);
    QCOMPARE(f.iCorrect, 0);
    QCOMPARE(f.btQuestion.Caption(), u"Question"_s);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. Nearly all tests build their own WindowFixture, so a window's state doesn't pass from
// one to the next. fRivulon2 and rGravity are globals, though, outside any one window.
class TestWindowModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stateAfterStartUp()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        QVERIFY(w.reports.errors.isEmpty());
        QCOMPARE(fRivulon2, &f);
        QCOMPARE(f.Caption(), u"Dynamique des fluides"_s);
        QCOMPARE(f.iExercise, 1);
        QCOMPARE(f.edDetails.Lines.Count(), 1);
        QCOMPARE(f.edDetails.Text(), IntroText(1));
        QVERIFY(!f.imExercise.Picture().isNull());
        QCOMPARE(rGravity, 9.8);
        QVERIFY(f.mOptionsG980.Checked());
        QVERIFY(!f.mOptionsG981.Checked());
        QVERIFY(!f.mOptionsG100.Checked());
        QVERIFY(f.btQuestion.Enabled());
        QVERIFY(!f.btShow.Enabled());
        QCOMPARE(f.edFluidName.Text(), QString());
        QCOMPARE(f.edFluidDensity.Text(), QString());
        const QStringList subscripted
            = {u"Pression P₁"_s, u"Pression P₂"_s, u"Rayon R₁"_s, u"Rayon R₂"_s, u"Vitesse V₁"_s, u"Vitesse V₂"_s};
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(f.SlotControls(k).caption->Caption(), subscripted[k - 1]);
        for (int k = 7; k <= 11; ++k)
            QCOMPARE(f.SlotControls(k).caption->Caption(), PlainCaptions[k - 7]);
        const QStringList grid = {u"Questions"_s, u"Correct"_s, u"Faux"_s, u"Réussite"_s};
        for (int row = 0; row < 4; ++row)
            QCOMPARE(f.sgEval.Cell(0, row), grid[row]);
        VerifyDefaultSlots(f);
        // edValues has the density field at index 0, ahead of the slots, so the index of a slot's
        // field equals the slot number: edSup5 is slot 11.
        QCOMPARE(f.edValues[0], &f.edFluidDensity);
        QCOMPARE(f.edValues[11], &f.edSup5);
    }

    void menuCaptions()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        // The seven exercises, the opening of a question by its code, and "Quitter" last.
        QCOMPARE(f.mExercise.Items().size(), std::size_t(9));
        QCOMPARE(f.mExercise.Items().at(7), &f.mExerciseCode);
        QCOMPARE(f.mExercise.Items().back(), &f.mExerciseExit);
        QCOMPARE(f.mExercise1.Caption(), u"Circulation d\u2019un fluide dans une conduite"_s);
        QCOMPARE(f.mExercise6.Caption(), u"Mesure du débit d’un fluide\u00A0: tube de Venturi"_s);
        QCOMPARE(f.mExercise7.Caption(), u"Mesure du débit d’un fluide\u00A0: tube de Venturi vertical"_s);
        QCOMPARE(f.mExerciseExit.Caption(), u"Quitter"_s);
        QCOMPARE(f.mOptionsG.Items().size(), std::size_t(3));
        // The two leading blanks belong to the caption and are compared too.
        QCOMPARE(f.mOptionsG980.Caption(), u"  9,80"_s);
        QCOMPARE(f.mOptionsG100.Caption(), u"10,00"_s);
        QCOMPARE(f.mHelpAbout.Caption(), u"Info programme"_s);
    }

    void introTexts_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("3")
            << 3
            << u"Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d "
               u"(le niveau du fluide dans le réservoir variant très lentement) et contenant un fluide, supposé parfait."_s;
        QTest::newRow("4")
            << 4
            << u"Un bassin est rempli en pompant de l’eau (fluide supposé parfait) à travers une conduite de "
               u"diamètre d à partir d’un lac."_s;
        QTest::newRow("6")
            << 6
            << u"Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi "
               u"constitué d’une conduite principale A de diamètre D et subissant un étranglement de diamètre d en B."_s;
    }
    void introTexts()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        WindowFixture w;
        w.Choose(n);
        QCOMPARE(w.f().edDetails.Text(), text);
        // This n hides the fetched one: whichever row is running, the loop goes through the
        // introductions of all exercises.
        for (int n = 1; n <= ExerciseCount(); ++n)
            QVERIFY2(IntroText(n).endsWith(u'.'), qPrintable(IntroText(n)));
    }

    // Whatever exercise came before, the start of an exercise shows the captions and units of one
    // of its own kinds of question, none that another exercise left ("Diamètre d" under the
    // introduction of exercise 1).
    void everyExerciseStartsWithItsOwnCaptions()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        for (int n = 1; n <= ExerciseCount(); ++n) {
            // Collects the distinct caption lists that sixty successive questions of exercise n
            // produce; repeats collapse in the set. A kind of question that never came up in these
            // draws would be missing here, and a window showing it would fail below.
            QSet<QString> own;
            TQuestionSeries series(CreatedSlotLayout(), 9.8, u',', 3);
            series.Choose(n);
            for (int i = 0; i < 60; ++i) {
                series.Next();
                own.insert(ShownCaptions(series.Layout()).join(u" ; "_s));
            }
            // Tries each ordered pair of exercises, n after itself included: 49 changes for seven
            // exercises. The question asked in between puts the earlier exercise's captions on the
            // slots, which the change to n must then replace.
            for (int before = 1; before <= ExerciseCount(); ++before) {
                w.Choose(before);
                w.Ask(std::uint32_t(before));
                w.Choose(n);
                // Checked before VerifyDefaultSlots, which takes its expectations from iExercise.
                QCOMPARE(f.iExercise, n);
                QCOMPARE(f.edDetails.Text(), IntroText(n));
                const QString shown = ShownCaptions(LayoutOf(f.View().slots)).join(u" ; "_s);
                QVERIFY2(
                    own.contains(shown), qPrintable(u"exercise %1 after %2 shows %3"_s.arg(n).arg(before).arg(shown)));
                VerifyDefaultSlots(f);
            }
        }
        QVERIFY(w.reports.errors.isEmpty());
    }

    void choosingAnExerciseDropsTheQuestionAndScore()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        // The state of a running exercise is planted by hand, without playing any question, so
        // that each value differs from what a start leaves.
        f.iQuestions = 4;
        f.iCorrect = 2;
        f.sgEval.SetCell(1, 0, u"    4"_s);
        f.btQuestion.SetCaption(u"Réponse"_s);
        f.rValues[3] = 12;
        f.btShow.SetEnabled(true);
        w.Choose(1);  // the current exercise starts again
        VerifyDefaultSlots(f);
        // A restart leaves this button as it was: enabled here, although a new window has it
        // disabled.
        QVERIFY(f.btShow.Enabled());
    }

    // The failure stops the change halfway. The exercise number and introduction are already those
    // of exercise 3, while picture, score and slots are still the old ones.
    void missingPictureAtAnExerciseChange()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        f.iQuestions = 3;
        f.iCorrect = 1;
        // Slot 7 is hidden in exercise 1. Made visible here, it shows by staying visible that the
        // slots were not laid out again.
        f.laSup1.SetVisible(true);
        const QImage before = f.imExercise.Picture();
        w.folder.Remove(u"fluides3.jpg"_s);
        w.Choose(3);
        QCOMPARE(w.reports.errors.size(), 1);
        QCOMPARE(w.reports.LastMessage(), u"Impossible d’ouvrir le fichier «\u00A0fluides3.jpg\u00A0»."_s);
        // The recorded error carries this closing paragraph, whereas the exact match on
        // LastMessage above has only the first sentence.
        QVERIFY(w.reports.errors.last().endsWith(
            u"\n\nL’opération en cours s’est arrêtée à cette erreur\u00a0; la fenêtre reste utilisable."_s));
        QCOMPARE(f.iExercise, 3);
        QCOMPARE(f.edDetails.Text(), IntroText(3));
        QCOMPARE(f.imExercise.Picture(), before);
        QCOMPARE(f.iQuestions, 3);
        QCOMPARE(f.iCorrect, 1);
        QVERIFY(f.laSup1.Visible());
    }

    void missingPictureAtStartUp()
    {
        // WindowFixture can't serve here, as the picture has to be gone before the window is
        // created. Folder, separators and recorder are set up before the form, and being locals
        // they are also destroyed after it.
        PictureFolder folder;
        SeparatorScope comma(u',', u' ');
        ReportRecorder reports;
        folder.Remove(u"fluides1.jpg"_s);
        auto form = CreateMainWindow();
        TfRivulon2& f = *form;
        QCOMPARE(reports.errors.size(), 1);
        QCOMPARE(reports.LastMessage(), u"Impossible d’ouvrir le fichier «\u00A0fluides1.jpg\u00A0»."_s);
        QCOMPARE(f.iExercise, 1);
        QCOMPARE(f.edDetails.Text(), IntroText(1));
        QVERIFY(f.imExercise.Picture().isNull());
        // The slots as exercise 1 starts, not the layout's eleven.
        for (int k = 1; k <= SlotCount; ++k) {
            const auto slot = f.SlotControls(k);
            for (const TControl* control : std::initializer_list<const TControl*>{slot.caption, slot.edit, slot.unit})
                QCOMPARE(control->Visible(), k <= 6);
        }
        QCOMPARE(f.laPressure1.Caption(), u"Pression P₁"_s);
        // The failed picture doesn't keep the default g from being set.
        QCOMPARE(rGravity, 9.8);
    }

    void gravityMarks_data()
    {
        // The option is an index into the items array of gravityMarks: 0 for 9,80, 1 for 9,81 and
        // 2 for 10,00.
        QTest::addColumn<int>("option");
        QTest::addColumn<double>("g");
        QTest::newRow("10,00") << 2 << 10.0;
        QTest::newRow("9,81") << 1 << 9.81;
        QTest::newRow("9,80") << 0 << 9.8;
    }
    void gravityMarks()
    {
        QFETCH(int, option);
        QFETCH(double, g);
        WindowFixture w;
        TfRivulon2& f = w.f();
        TMenuItem* items[] = {&f.mOptionsG980, &f.mOptionsG981, &f.mOptionsG100};
        // Starts from each of the three marks, the tested one included, so clicking an item that
        // is already checked must leave it checked, and exactly one mark may remain.
        for (TMenuItem* first : items) {
            first->Click();
            items[option]->Click();
            QCOMPARE(rGravity, g);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(items[i]->Checked(), i == option);
        }
    }

    void gravityAppliesFromTheNextQuestion()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(2);
        w.Ask(42u);
        // A copy, to compare with after the window's values have changed. The same argument to Ask
        // repeats the same draws, so with 42 each time only g can make the values differ.
        const TRealArray asked = f.rValues;
        f.mOptionsG100.Click();
        QCOMPARE(f.rValues, asked);  // the question on screen keeps its values
        // The right answer still counts after the change of g in mid-question.
        w.AnswerRight();
        QCOMPARE(f.iCorrect, 1);

        w.Ask(42u);
        QVERIFY(f.rValues != asked);  // same draws, other g
        // Choosing the exercise again and going back to 9,80 must bring the first values back
        // exactly.
        w.Choose(2);
        f.mOptionsG980.Click();
        w.Ask(42u);
        QCOMPARE(f.rValues, asked);

        // Exercise 1 takes no g.
        w.Choose(1);
        w.Ask(7u);
        const TRealArray pipe = f.rValues;
        f.mOptionsG981.Click();
        w.Choose(1);
        w.Ask(7u);
        QCOMPARE(f.rValues, pipe);
    }

    void aboutBoxChangesNothing()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Ask(3u);
        const QString statement = f.edDetails.Text();
        const TRealArray values = f.rValues;
        f.mHelpAbout.Click();
        QCOMPARE(w.reports.titles, QStringList{u"Information \"Rivulon2\""_s});
        // 11 letters, a blank, two quotation marks and the 8 characters of the name make 22.
        QCOMPARE(w.reports.titles.first().size(), 22);
        const QString text = w.reports.informations.first();
        QVERIFY(text.startsWith(
            u"Physique\u00A0: dynamique des fluides.\r\nGénérateur d’exercices (niveau débutant).\r\n\r\nVersion 1.0,"_s));
        QVERIFY(text.endsWith(u'.'));
        QVERIFY(text.contains(u"logiciel libre"_s)
            && text.contains(u"GNU\u00a0GPL, version\u00a03 ou toute version ultérieure"_s));
        // One break after the first sentence and two before "Version" make three, so none may
        // follow the version.
        QCOMPARE(text.count(u"\r\n"_s), 3);
        QCOMPARE(f.edDetails.Text(), statement);
        QCOMPARE(f.rValues, values);
        // The button still asks for the answer, so the question is still waiting.
        QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
    }

    void quitClosesTheWindowWithAQuestionWaiting()
    {
        WindowFixture w;
        w.Ask(3u);
        w.f().mExerciseExit.Click();
        QVERIFY(w.f().Closed());
        QVERIFY(w.reports.errors.isEmpty());
    }

    void slotFieldsAreNamedForAssistiveTechnology()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        QCOMPARE(f.edPressure1.AccessibleName(), u"Pression P₁ (bar)"_s);
        // The accessible name joins caption and unit, and has to follow texts set after start-up.
        // The third Sup group is slot 9, as these fields begin at slot 7.
        f.laSup3.SetCaption(u"Débit Q₂"_s);
        f.laUSup3.SetCaption(u"L/s"_s);
        f.SlotControls(9).SetVisible(true);
        QCOMPARE(f.edSup3.AccessibleName(), u"Débit Q₂ (L/s)"_s);
    }
};

// Runs under QCoreApplication, so the window model has to work without a display. The .moc include
// below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestWindowModel)
#include "tst_window_model.moc"
