// The real window, offscreen: its layout, the keyboard's tab order, the menus, the real error
// dialog, and whole questions played with mouse clicks and typed keys.
#include "core/catalogue.h"
#include "core/cycle.h"
#include "tests/support/fixture.h"
#include "ui/qt/widget_set.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

struct Gui {
    WindowFixture w;
    WidgetSet set{w.f()};

    Gui()
    {
        set.Window()->show();
        QApplication::setActiveWindow(set.Window());
        (void)QTest::qWaitForWindowActive(set.Window());
    }
    TfRivulon2& f() { return w.f(); }
    template <class W> W* widget(const TControl& control) { return qobject_cast<W*>(set.Widget(control)); }
    QLineEdit* edit(int k) { return widget<QLineEdit>(*f().edValues[k]); }
    void click(const TButton& button) { QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton); }
    void trigger(const TMenuItem& item) { set.Action(item)->trigger(); }
    QColor background(int k) { return edit(k)->palette().color(QPalette::Base); }
    QString cell(int row) { return widget<QTableWidget>(f().sgEval)->item(row, 1)->text(); }
    void type(int k, const QString& text)
    {
        QLineEdit* e = edit(k);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    bool verdictShown() { return !widget<QLabel>(f().imEval)->pixmap().isNull(); }
};

}  // namespace

class TestWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layoutAsDesigned()
    {
        Gui g;
        QMainWindow* window = g.set.Window();
        QCOMPARE(window->windowTitle(), u"Dynamique des fluides"_s);
        QCOMPARE(window->centralWidget()->size(), QSize(1460, 544));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->menuBar()->actions().size(), 3);
        QCOMPARE(window->menuBar()->actions().at(0)->text(), u"&Exercice"_s);  // with its mnemonic

        const struct {
            const TControl& control;
            QRect rect;
        } fixed[] = {
            {g.f().edDetails, {10, 61, 1132, 113}},
            {g.f().imExercise, {12, 200, 600, 335}},
            {g.f().edFluidName, {743, 200, 80, 31}},
            {g.f().edPressure1, {743, 240, 80, 31}},
            {g.f().edExit, {1009, 280, 80, 31}},
            {g.f().edSup5, {1296, 360, 100, 31}},
            {g.f().sgEval, {1185, 61, 158, 124}},
            {g.f().btQuestion, {1353, 507, 94, 28}},
            {g.f().btShow, {1353, 464, 94, 31}},
            {g.f().imEval, {1295, 507, 28, 28}},
        };
        for (const auto& c : fixed)
            QCOMPARE(g.set.Widget(c.control)->geometry(), c.rect);
        QCOMPARE(g.set.Widget(g.f().laSpeed2)->pos(), QPoint(898, 324));
        QCOMPARE(g.widget<QLabel>(g.f().Label10)->text(), u"Résultats  arrondis à  3 positions  décimales"_s);
        QVERIFY(g.widget<QLabel>(g.f().Label8)->font().italic());
        QCOMPARE(g.widget<QLabel>(g.f().Label8)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(g.widget<QLabel>(g.f().StaticText1)->font().pixelSize(), 20);
        const QFontMetrics grid(g.set.Widget(g.f().sgEval)->font());
        QCOMPARE(grid.horizontalAdvance(u'i'), grid.horizontalAdvance(u'W'));  // monospaced
        QCOMPARE(g.edit(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(g.edit(1)->accessibleName(), u"Pression P₁ (bar)"_s);
        QCOMPARE(g.widget<QPlainTextEdit>(g.f().edDetails)->toPlainText(), IntroText(1));
        QVERIFY(g.widget<QLabel>(g.f().imExercise)->pixmap().width() > 0);
        QCOMPARE(g.widget<QLineEdit>(g.f().edFluidName)->palette().color(QPalette::Base), QColor(255, 251, 240));
        QVERIFY(!g.edit(7)->isVisible());
        QVERIFY(!g.widget<QPushButton>(g.f().btShow)->isEnabled());

        // No layout: enlarging the window moves nothing.
        window->resize(1800, 800);
        QCOMPARE(g.edit(11)->geometry(), QRect(1296, 360, 100, 31));
    }

    void tabVisitsTheSlotsInOrder()
    {
        Gui g;
        for (int k = 1; k <= SlotCount; ++k) {
            const auto slot = g.f().SlotControls(k);
            slot.edit->SetVisible(true);
        }
        g.f().btShow.SetEnabled(true);
        QWidget* focus = g.widget<QPushButton>(g.f().btQuestion);
        focus->setFocus();
        QList<QWidget*> expected;
        for (int k : {1, 2, 3, 5, 7, 8, 4, 6, 9, 10, 11})
            expected << g.edit(k);
        expected << g.widget<QPushButton>(g.f().btShow);
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void clickingACaptionLeavesTheFocusInTheField()
    {
        Gui g;
        g.click(g.f().btQuestion);
        int open = 1;
        while (g.f().edValues[open]->ReadOnly())
            ++open;
        g.edit(open)->setFocus();
        QTest::mouseClick(g.set.Widget(*g.f().SlotControls(open).caption), Qt::LeftButton);
        QTest::mouseClick(g.set.Widget(g.f().imExercise), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), g.edit(open));
    }

    void exerciseMenuSwitchesTextsAndPictures()
    {
        Gui g;
        QImage previous = g.widget<QLabel>(g.f().imExercise)->pixmap().toImage();
        for (int n = 2; n <= ExerciseCount; ++n) {
            g.trigger(g.f().ExerciseItem(n));
            QCOMPARE(g.widget<QPlainTextEdit>(g.f().edDetails)->toPlainText(), IntroText(n));
            const QImage shown = g.widget<QLabel>(g.f().imExercise)->pixmap().toImage();
            QVERIFY(shown != previous);
            previous = shown;
        }
    }

    void realErrorDialogReportsAndReturns()
    {
        Gui g;
        InstallDialogs(g.set.Window());
        QString shown;
        QStringList buttons;
        QTimer::singleShot(0, g.set.Window(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(u'&');
            box->button(QMessageBox::Ok)->click();
        });
        g.click(g.f().btQuestion);
        int open = 1;
        while (g.f().edValues[open]->ReadOnly())
            ++open;
        g.type(open, u"1.5"_s);
        g.click(g.f().btQuestion);
        QCOMPARE(shown,
            u"\"1.5\" is an invalid float.\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program."_s);
        QCOMPARE(buttons.size(), 2);
        QVERIFY(buttons.contains(u"OK"_s));
        QVERIFY(buttons.contains(u"Abort"_s));
        QCOMPARE(g.widget<QPushButton>(g.f().btQuestion)->text(), u"Réponse"_s);
        QVERIFY(g.set.Window()->isVisible());
    }

    void oneQuestionOfEachExercise_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount; ++n)
            QTest::newRow(qPrintable(ExerciseCaption(n))) << n;
    }
    void oneQuestionOfEachExercise()
    {
        QFETCH(int, exercise);
        Gui g;
        TfRivulon2& f = g.f();
        g.trigger(f.ExerciseItem(exercise));
        for (std::uint32_t seed : {1u, 2u}) {
            RandSeed(seed);
            g.click(f.btQuestion);
            QCOMPARE(g.widget<QPushButton>(f.btQuestion)->text(), u"Réponse"_s);
            QCOMPARE(g.widget<QPlainTextEdit>(f.edDetails)->toPlainText(), f.edDetails.Text());
            QCOMPARE(g.widget<QLineEdit>(f.edFluidName)->text(), f.edFluidName.Text());
            QVERIFY(!g.verdictShown());
            int firstOpen = 0;
            for (int k = 1; k <= SlotCount; ++k) {
                QLineEdit* e = g.edit(k);
                QCOMPARE(e->isVisible(), f.edValues[k]->Visible());
                QWidget* caption = g.set.Widget(*f.SlotControls(k).caption);
                QCOMPARE(caption->isVisible(), f.SlotControls(k).caption->Visible());
                QVERIFY2(caption->geometry().right() < e->geometry().left(), "the caption stays clear of its field");
                if (f.bGiven[k]) {
                    QVERIFY(e->isReadOnly());
                    QCOMPARE(e->text(), FormatValue(f.rValues[k]));
                    QCOMPARE(g.background(k), QColor(255, 251, 240));
                } else if (e->isVisible()) {
                    QVERIFY(!e->isReadOnly());
                    QCOMPARE(e->text(), QString());
                    if (!firstOpen)
                        firstOpen = k;
                }
            }
            QVERIFY2(firstOpen > 0, "a question asks something");
            // The first question answered right, the second with one wrong slot.
            for (int k = 1; k <= SlotCount; ++k)
                if (g.edit(k)->isVisible() && !g.edit(k)->isReadOnly())
                    g.type(k, ExpectedText(exercise, k, f.rValues[k]));
            const bool wrong = seed == 2u;
            if (wrong)
                g.type(firstOpen, u"123456"_s);
            g.click(f.btQuestion);
            QVERIFY2(g.w.reports.errors.isEmpty(), qPrintable(g.w.reports.errors.join(u'\n')));
            QCOMPARE(g.widget<QPushButton>(f.btQuestion)->text(), u"Question"_s);
            QVERIFY(g.verdictShown());
            QCOMPARE(g.cell(0), FormatCount(int(seed), QString()));
            QCOMPARE(g.cell(1), u"    1"_s);
            QCOMPARE(g.cell(3), wrong ? u"  50%"_s : u" 100%"_s);
            QCOMPARE(g.widget<QPushButton>(f.btShow)->isEnabled(), wrong);
            for (int k = 1; k <= SlotCount; ++k) {
                if (f.bGiven[k] || !g.edit(k)->isVisible())
                    continue;
                const QColor normal = QLineEdit().palette().color(QPalette::Base);
                QCOMPARE(g.background(k), (wrong && k == firstOpen) ? QColor(255, 0, 0) : normal);
            }
            if (wrong) {
                g.click(f.btShow);
                QCOMPARE(g.background(firstOpen), QColor(255, 255, 0));
                QCOMPARE(g.edit(firstOpen)->text(), ExpectedText(exercise, firstOpen, f.rValues[firstOpen]));
            }
        }
    }

    void timeAnsweredAndRevealedAsHoursAndMinutes()
    {
        Gui g;
        TfRivulon2& f = g.f();
        g.trigger(f.ExerciseItem(2));
        std::uint32_t seed = 1;
        for (;; ++seed) {  // a question that asks the emptying time
            RandSeed(seed);
            g.click(f.btQuestion);
            if (g.edit(9)->isVisible())
                break;
            g.click(f.btQuestion);
        }
        const QString expected = FormatTime(f.rValues[9]);
        QVERIFY(expected.contains(u':'));
        for (int k = 1; k <= SlotCount; ++k)
            if (g.edit(k)->isVisible() && !g.edit(k)->isReadOnly())
                g.type(k, ExpectedText(2, k, f.rValues[k]));
        g.type(9, expected == u"9:59"_s ? u"9:58"_s : u"9:59"_s);
        g.click(f.btQuestion);
        QCOMPARE(g.background(9), QColor(255, 0, 0));
        QCOMPARE(f.iCorrect, 0);
        g.click(f.btShow);
        QCOMPARE(g.edit(9)->text(), expected);
        QCOMPARE(g.background(9), QColor(255, 255, 0));

        RandSeed(seed);
        g.click(f.btQuestion);
        for (int k = 1; k <= SlotCount; ++k)
            if (g.edit(k)->isVisible() && !g.edit(k)->isReadOnly())
                g.type(k, ExpectedText(2, k, f.rValues[k]));
        QCOMPARE(g.edit(9)->text(), expected);
        g.click(f.btQuestion);
        QCOMPARE(f.iCorrect, 1);
        QVERIFY(g.w.reports.errors.isEmpty());
    }

    void gravityMarksAndAboutBox()
    {
        Gui g;
        TfRivulon2& f = g.f();
        const struct {
            TMenuItem& item;
            double g;
        } options[] = {{f.mOptionsG100, 10.0}, {f.mOptionsG981, 9.81}, {f.mOptionsG980, 9.8}, {f.mOptionsG980, 9.8}};
        for (const auto& option : options) {
            g.trigger(option.item);
            QCOMPARE(rGravity, option.g);
            for (TMenuItem* item : {&f.mOptionsG980, &f.mOptionsG981, &f.mOptionsG100})
                QCOMPARE(g.set.Action(*item)->isChecked(), item == &option.item);
        }
        g.trigger(f.mHelpAbout);
        QCOMPARE(g.w.reports.titles, QStringList{AboutTitle()});
        QCOMPARE(AboutTitle().size(), 22);
    }

    void quitWithAQuestionWaiting()
    {
        Gui g;
        g.click(g.f().btQuestion);
        QVERIFY(g.set.Window()->isVisible());
        g.trigger(g.f().mExerciseExit);
        QVERIFY(!g.set.Window()->isVisible());
        QVERIFY(g.f().Closed());
    }

    // Whole questions without the mouse: Enter asks, the focus waits in the first field to fill
    // in, Tab goes on to the next, Enter grades, Enter asks again.
    void keyboardAlonePlaysQuestions_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount; ++n)
            QTest::newRow(qPrintable(ExerciseCaption(n))) << n;
    }
    void keyboardAlonePlaysQuestions()
    {
        QFETCH(int, exercise);
        Gui g;
        TfRivulon2& f = g.f();
        QTest::keyClick(g.set.Window(), Qt::Key(Qt::Key_0 + exercise), Qt::ControlModifier);
        QCOMPARE(f.iExercise, exercise);
        g.widget<QPushButton>(f.btQuestion)->setFocus();
        for (std::uint32_t seed : {3u, 4u}) {
            RandSeed(seed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
            QList<QLineEdit*> open;  // in tab order
            for (QWidget* w = g.widget<QPushButton>(f.btQuestion)->nextInFocusChain(); w != g.set.Window();
                 w = w->nextInFocusChain())
                if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isVisible() && !e->isReadOnly())
                    open << e;
            QVERIFY(!open.isEmpty());
            QCOMPARE(QApplication::focusWidget(), open.first());
            for (QLineEdit* e : open) {
                QCOMPARE(QApplication::focusWidget(), e);
                int k = 1;
                while (g.edit(k) != e)
                    ++k;
                QTest::keyClicks(e, ExpectedText(exercise, k, f.rValues[k]));
                if (e != open.last())
                    QTest::keyClick(e, Qt::Key_Tab);
            }
            QTest::keyClick(open.last(), Qt::Key_Enter);  // the keypad's Enter as well as Return
            QVERIFY2(g.w.reports.errors.isEmpty(), qPrintable(g.w.reports.errors.join(u'\n')));
            QCOMPARE(f.btQuestion.Caption(), u"Question"_s);
            QCOMPARE(f.iCorrect, int(seed) - 2);
            QVERIFY(g.verdictShown());
        }
    }

    // Menus open with Alt and their underlined letter, and the commands have their keys.
    void menuMnemonicsAndShortcuts()
    {
        Gui g;
        TfRivulon2& f = g.f();
        QStringList titles;
        for (QAction* menu : g.set.Window()->menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{u"&Exercice"_s, u"&Options"_s, u"A&ide"_s}));
        QCOMPARE(f.mExercise.Caption(), u"Exercice"_s);

        QTest::keyClick(g.set.Window(), Qt::Key_I, Qt::AltModifier);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(popup);
        QCOMPARE(popup->objectName(), u"mHelp"_s);
        popup->close();

        QWidget* window = g.set.Window();
        for (int n : {5, 2, 7, 2}) {
            QTest::keyClick(window, Qt::Key(Qt::Key_0 + n), Qt::ControlModifier);
            QCOMPARE(f.iExercise, n);
            QCOMPARE(g.widget<QPlainTextEdit>(f.edDetails)->toPlainText(), IntroText(n));
            for (int m = 1; m <= ExerciseCount; ++m)
                QCOMPARE(g.set.Action(f.ExerciseItem(m))->isChecked(), m == n);
        }
        QVERIFY(!g.set.Action(f.mExerciseExit)->isCheckable());
        QTest::keyClick(window, Qt::Key_F1);
        QCOMPARE(g.w.reports.titles, QStringList{AboutTitle()});
        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(f.Closed());
    }

    // The learner corrects an answer that could not be read where it is.
    void focusReturnsToTheFieldThatCouldNotBeRead()
    {
        Gui g;
        TfRivulon2& f = g.f();
        InstallDialogs(g.set.Window());
        bool dismissed = false;
        QTimer::singleShot(0, g.set.Window(), [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->button(QMessageBox::Ok)->click();
                dismissed = true;
            }
        });
        RandSeed(5);
        g.click(f.btQuestion);
        QList<int> open;
        for (int k = 1; k <= SlotCount; ++k)
            if (g.edit(k)->isVisible() && !g.edit(k)->isReadOnly())
                open << k;
        QVERIFY(open.size() >= 2);
        const int unreadable = open.last();
        g.type(unreadable, u"1.5"_s);
        g.edit(open.first())->setFocus();
        QTest::keyClick(g.edit(open.first()), Qt::Key_Return);
        QVERIFY(dismissed);
        QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
        QCOMPARE(g.set.Window()->focusWidget(), g.edit(unreadable));
        QApplication::setActiveWindow(g.set.Window());  // what the window manager does once the dialog is gone
        QTRY_COMPARE(QApplication::focusWidget(), g.edit(unreadable));
        QVERIFY(!f.Reading());

        // A later error that reads no field leaves the focus where it is.
        g.w.reports.errors.clear();
        InstallDialogs(nullptr);
        Application.OnErrorReport = [&](const QString& text) {
            g.w.reports.errors << text;
            return TReportChoice::Ok;
        };
        g.w.folder.Remove(u"fluides3.jpg"_s);
        g.edit(open.first())->setFocus();
        g.trigger(f.mExercise3);
        QCOMPARE(g.w.reports.errors.size(), 1);
        QCOMPARE(QApplication::focusWidget(), g.edit(open.first()));
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
