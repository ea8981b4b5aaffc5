// SPDX-License-Identifier: GPL-3.0-or-later
// The real window, offscreen: its layout, the keyboard's tab order, the menus, the real error
// dialog, and whole questions played with mouse clicks and typed keys.
#include "exercises/display.h"
#include "exercises/mistakes.h"
#include "exercises/table.h"
#include "platform/translation.h"
#include "tests/support/shown_window.h"
#include "ui/diagnosis.h"
#include "ui/qt/explanation.h"
#include "ui/qt/translations.h"
#include "ui/qt/widget_set.h"
#include "ui/slot_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

struct Gui : ShownWindow {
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
    // Every field to fill typed with its expected value, as the window writes it.
    void typeExpected(int exercise)
    {
        for (int k = 1; k <= SlotCount; ++k)
            if (edit(k)->isVisible() && !edit(k)->isReadOnly())
                type(k, ExpectedText(exercise, k, f().rValues[k]));
    }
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
        QCOMPARE(g.widget<QLabel>(g.f().Label10)->text(), u"Résultats arrondis à 3 décimales (sauf pour les"_s);
        QVERIFY(g.widget<QLabel>(g.f().Label8)->font().italic());
        QCOMPARE(g.widget<QLabel>(g.f().Label8)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(g.widget<QLabel>(g.f().StaticText1)->font().pixelSize(), 20);
        const QFontMetrics grid(g.set.Widget(g.f().sgEval)->font());
        QCOMPARE(grid.horizontalAdvance(u'i'), grid.horizontalAdvance(u'W'));  // monospaced
        QCOMPARE(g.edit(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(g.edit(1)->accessibleName(), u"Pression P₁ (bar)"_s);
        QCOMPARE(g.widget<QPlainTextEdit>(g.f().edDetails)->document()->toRawText(), IntroText(1));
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
        // Tab skips hidden and disabled widgets, so all the slots are made visible and btShow is
        // enabled before the order can be walked from end to end.
        for (int k = 1; k <= SlotCount; ++k) {
            const auto slot = g.f().SlotControls(k);
            slot.edit->SetVisible(true);
        }
        g.f().btShow.SetEnabled(true);
        QWidget* focus = g.widget<QPushButton>(g.f().btQuestion);
        focus->setFocus();
        QList<QWidget*> expected;
        // The order is not that of the slot numbers: 4 and 6 come after 7 and 8. A change to the
        // tab order has to be repeated in this list.
        for (int k : {1, 2, 3, 5, 7, 8, 4, 6, 9, 10, 11})
            expected << g.edit(k);
        expected << g.widget<QPushButton>(g.f().btShow);
        for (QWidget* next : expected) {
            // The key goes to whatever holds the focus now, not to a fixed widget, so one wrong
            // step shows at once as a mismatch with the expected neighbour.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void clickingACaptionLeavesTheFocusInTheField()
    {
        Gui g;
        g.click(g.f().btQuestion);
        int open = 1;
        // Finds the first field the question leaves open: with slots 1 and 2 given, the loop stops
        // at 3. It has no upper bound and relies on a question having at least one writable field,
        // so it must come after the click that asks.
        while (g.f().edValues[open]->ReadOnly())
            ++open;
        g.edit(open)->setFocus();
        // A caption and a picture must not take the focus when clicked, or the learner's next keys
        // would miss the field.
        QTest::mouseClick(g.set.Widget(*g.f().SlotControls(open).caption), Qt::LeftButton);
        QTest::mouseClick(g.set.Widget(g.f().imExercise), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), g.edit(open));
    }

    void exerciseMenuSwitchesTextsAndPictures()
    {
        Gui g;
        QImage previous = g.widget<QLabel>(g.f().imExercise)->pixmap().toImage();
        for (int n = 2; n <= ExerciseCount(); ++n) {
            g.trigger(g.f().ExerciseItem(n));
            QCOMPARE(g.widget<QPlainTextEdit>(g.f().edDetails)->document()->toRawText(), IntroText(n));
            const QImage shown = g.widget<QLabel>(g.f().imExercise)->pixmap().toImage();
            QVERIFY(shown != previous);
            previous = shown;
        }
    }

    // An unreadable answer is reported in French: the field named, what to type instead, and
    // only OK, as the grading stops there and the learner corrects the field.
    void realErrorDialogReportsAndReturns_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("advice");
        QTest::newRow("a point") << u"1.5"_s << u"n’est pas un nombre\u00A0: écrivez-le avec une virgule, 1,5."_s;
        QTest::newRow("a unit") << u"3,5 m/s"_s
                                << u"n’est pas un nombre\u00A0: écrivez seulement le nombre, sans unité, avec une "
                                   u"virgule pour les décimales (par exemple 2,75)."_s;
    }
    void realErrorDialogReportsAndReturns()
    {
        QFETCH(QString, typed);
        QFETCH(QString, advice);
        Gui g;
        InstallDialogs(g.set.Window());
        QString title, shown;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, g.set.Window(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            shown = box->text();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text().remove(u'&');
            box->buttons().first()->click();
        });
        g.click(g.f().btQuestion);
        int open = 1;
        while (g.f().edValues[open]->ReadOnly())
            ++open;
        g.type(open, typed);
        g.click(g.f().btQuestion);
        QCOMPARE(title, u"Valeur illisible"_s);
        QCOMPARE(shown,
            u"Dans le champ "_s + g.edit(open)->accessibleName() + u", «\u00A0"_s + typed + u"\u00A0» "_s + advice
                + u"\n\nRien n’a été noté\u00A0: corrigez ce champ, puis validez de nouveau."_s);
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QStringList{u"OK"_s});
        QCOMPARE(g.widget<QPushButton>(g.f().btQuestion)->text(), u"Réponse"_s);
        QVERIFY(g.set.Window()->isVisible());
    }

    // The time of exercise 2 is named as a time, with its shape.
    void unreadableTimeSaysItsShape()
    {
        Gui g;
        g.trigger(g.f().mExercise2);
        RandSeed(3);
        g.click(g.f().btQuestion);
        const int time = g.f().Question().timeSlot;
        QVERIFY(time > 0 && !g.f().edValues[time]->ReadOnly());
        g.typeExpected(2);
        g.type(time, u"1:5x"_s);
        g.click(g.f().btQuestion);
        QCOMPARE(g.w.reports.errors.size(), 1);
        QCOMPARE(g.w.reports.LastMessage(),
            u"Dans le champ "_s + g.edit(time)->accessibleName()
                + u", «\u00A01:5x\u00A0» n’est pas une durée\u00A0: écrivez les heures et les minutes, h:mm, par "
                  u"exemple 1:05."_s);
    }

    // Under a French locale, Qt's own texts are French too: a field's menu and the buttons of
    // the dialogs. (CTest runs this case with LANG=fr_FR.UTF-8 as tst_window_french.)
    void qtTextsInTheUsersLanguage()
    {
        if (QLocale::system().language() != QLocale::French)
            QSKIP("the user's language is not French here");
        QVERIFY2(LoadQtTranslations(*qApp), "Qt's French translations (qt6-translations-l10n) are installed");
        Gui g;
        InstallDialogs(g.set.Window());
        int open = 1;
        while (g.f().edValues[open]->ReadOnly())
            ++open;
        std::unique_ptr<QMenu> menu(g.edit(open)->createStandardContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text().remove(u'&').section(u'\t', 0, 0);
        QVERIFY2(items.contains(u"Copier"_s) && items.contains(u"Coller"_s), qPrintable(items.join(u", "_s)));
        QStringList buttons;
        QTimer::singleShot(0, g.set.Window(), [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (const QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons())
                buttons << b->text().remove(u'&');
            dialog->reject();
        });
        g.trigger(g.f().mExerciseCode);
        QVERIFY2(buttons.contains(u"Annuler"_s), qPrintable(buttons.join(u", "_s)));
    }

    // Under a British locale, the window speaks English and writes its numbers with a decimal
    // point, as the program sets itself up. (CTest runs this case with LANG=en_GB.UTF-8 as
    // tst_window_english.)
    void windowInTheUsersLanguage()
    {
        if (QLocale::system().language() != QLocale::English)
            QSKIP("the user's language is not English here");
        const QStringList folders = TranslationFolders({QStringLiteral(RIVULON2_DATA_DIR "/translations")});
        QCOMPARE(LocaleLanguage(folders), u"en"_s);
        QVERIFY(SetLanguage(u"en"_s, folders));
        Gui g;
        InitFormatSettings();  // over the fixture's French separators, as the program starts
        QMainWindow* window = g.set.Window();
        QCOMPARE(window->windowTitle(), u"Fluid dynamics"_s);
        QCOMPARE(window->menuBar()->actions().at(0)->text(), u"&Exercise"_s);
        // The orifice: its density and diameters are given, with decimals for some seeds.
        g.trigger(g.f().ExerciseItem(2));
        QStringList given;
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            RandSeed(seed);
            g.click(g.f().btQuestion);
            QCOMPARE(g.widget<QPushButton>(g.f().btQuestion)->text(), u"Check"_s);
            for (int k = 1; k <= SlotCount; ++k)
                if (g.edit(k)->isVisible() && g.edit(k)->isReadOnly())
                    given << g.edit(k)->text();
            g.w.AnswerRight();
            QCOMPARE(g.w.reports.errors.size(), 0);
            QCOMPARE(g.cell(1).trimmed(), QString::number(seed));  // the answers, typed with a point, right
        }
        const QString all = given.join(u' ');
        QVERIFY2(all.contains(u'.') && !all.contains(u','), qPrintable(all));
        SetLanguage(u"fr"_s, folders);
    }

    // Escape, the close box and OK all close the report, which has no other button: the
    // learner's session goes on, whatever is clicked.
    void errorDialogOnlyInforms_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("Escape") << u"Escape"_s;
        QTest::newRow("close box") << u"close"_s;
        QTest::newRow("OK") << u"OK"_s;
    }
    void errorDialogOnlyInforms()
    {
        QFETCH(QString, gesture);
        Gui g;
        InstallDialogs(g.set.Window());
        bool dismissed = false;
        qsizetype buttons = 0;
        QTimer::singleShot(0, g.set.Window(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            buttons = box->buttons().size();
            if (gesture == u"Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (gesture == u"close")
                box->close();
            else
                box->button(QMessageBox::Ok)->click();
            dismissed = !box->isVisible();
        });
        g.click(g.f().btQuestion);
        int open = 1;
        while (g.f().edValues[open]->ReadOnly())
            ++open;
        g.type(open, u"abc"_s);
        const int reported = Application.ErrorCount();
        g.click(g.f().btQuestion);
        QCOMPARE(Application.ErrorCount(), reported + 1);
        QVERIFY(dismissed);
        QCOMPARE(buttons, 1);
        QVERIFY(g.set.Window()->isVisible());
        QCOMPARE(g.widget<QPushButton>(g.f().btQuestion)->text(), u"Réponse"_s);
        QCOMPARE(g.f().iQuestions, 1);
    }

    // The keypad's decimal key types the regional separator in an answer field, whichever of
    // the two the keyboard layout gives; the main keyboard's keys type what they show.
    void keypadDecimalKeyTypesTheSeparator_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("typed");
        QTest::newRow("comma, keypad point") << QChar(u',') << int(Qt::Key_Period) << true << u"3,5"_s;
        QTest::newRow("comma, keypad comma") << QChar(u',') << int(Qt::Key_Comma) << true << u"3,5"_s;
        QTest::newRow("point, keypad comma") << QChar(u'.') << int(Qt::Key_Comma) << true << u"3.5"_s;
        QTest::newRow("comma, main point") << QChar(u',') << int(Qt::Key_Period) << false << u"3.5"_s;
    }
    void keypadDecimalKeyTypesTheSeparator()
    {
        QFETCH(QChar, separator);
        QFETCH(int, key);
        QFETCH(bool, keypad);
        QFETCH(QString, typed);
        Gui g;
        SeparatorScope scope(separator, separator == u',' ? u' ' : u',');
        g.click(g.f().btQuestion);
        int open = 1;
        while (g.f().edValues[open]->ReadOnly())
            ++open;
        g.type(open, QString());
        QLineEdit* e = g.edit(open);
        const Qt::KeyboardModifiers modifiers = keypad ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(e, Qt::Key_3, modifiers);
        QTest::sendKeyEvent(QTest::Press, e, Qt::Key(key), key == Qt::Key_Period ? '.' : ',', modifiers);
        QTest::sendKeyEvent(QTest::Release, e, Qt::Key(key), key == Qt::Key_Period ? '.' : ',', modifiers);
        QTest::keyClick(e, Qt::Key_5, modifiers);
        QCOMPARE(e->text(), typed);
        QCOMPARE(g.f().edValues[open]->Text(), typed);
        // A given value stays as it is.
        int given = 1;
        while (!g.f().edValues[given]->ReadOnly())
            ++given;
        const QString value = g.edit(given)->text();
        QTest::keyClick(g.edit(given), Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(g.edit(given)->text(), value);
    }

    // A report of any length stays on the screen with its buttons: a long typed text is quoted
    // cut, and a long message is cut to the lines that fit.
    void errorDialogFitsTheScreen_data()
    {
        QTest::addColumn<QString>("pasted");   // pasted into a field, then graded
        QTest::addColumn<QString>("message");  // else raised by a handler
        QTest::addColumn<QString>("shown");    // how the report's first line starts
        QString mixed;
        for (int i = 0; mixed.size() < 12000; ++i)
            mixed += u"Vitesse V₂ = 3,5 m/s, débit 12 L/s ; α η 🙂 1e999 %1 "_s.arg(i);
        QTest::newRow("12 000 characters pasted")
            << mixed << QString() << u"«\u00A0"_s + mixed.left(40) + u"…\u00A0» n’est pas un nombre"_s;
        const QString path = u"/tmp/"_s + u"dossier-très-long/"_s.repeated(300) + u"fluides3.jpg"_s;
        QTest::newRow("long path") << QString() << u"Impossible d’ouvrir le fichier «\u00A0"_s + path + u"\u00A0»"_s
                                   << u"Impossible d’ouvrir le fichier «\u00A0/tmp/"_s;
        QTest::newRow("long words") << QString() << u"Une ligne de mots assez longue. "_s.repeated(500)
                                    << u"Une ligne"_s;
        QTest::newRow("many lines") << QString() << u"ligne\n"_s.repeated(400) << u"ligne"_s;
    }
    void errorDialogFitsTheScreen()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        Gui g;
        InstallDialogs(g.set.Window());
        QString text;
        QRect frame, screen;
        QList<QRect> buttons;
        QTimer::singleShot(0, g.set.Window(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            frame = box->frameGeometry();
            screen = box->screen()->availableGeometry();
            for (QAbstractButton* b : box->buttons())
                buttons << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            box->button(QMessageBox::Ok)->click();
        });
        if (!pasted.isEmpty()) {
            g.click(g.f().btQuestion);
            int open = 1;
            while (g.f().edValues[open]->ReadOnly())
                ++open;
            QApplication::clipboard()->setText(pasted);
            g.type(open, QString());
            QTest::keyClick(g.edit(open), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(g.edit(open)->text(), pasted.left(1000));  // the longest text a field holds
            g.click(g.f().btQuestion);
        } else {
            Application.Dispatch([&] { throw EFOpenError(message); });
        }
        QVERIFY2(text.contains(shown) && text.indexOf(shown) < 100, qPrintable(text.left(200)));
        QVERIFY(text.endsWith(pasted.isEmpty()
                ? u"\n\nL’opération en cours s’est arrêtée à cette erreur\u00a0; la fenêtre reste utilisable."_s
                : u"\n\nRien n’a été noté\u00A0: corrigez ce champ, puis validez de nouveau."_s));
        QVERIFY2(screen.contains(frame),
            qPrintable(u"%1 × %2 at %3, %4"_s.arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())));
        QCOMPARE(buttons.size(), 1);
        for (const QRect& b : std::as_const(buttons))
            QVERIFY(screen.contains(b));
        QVERIFY(g.set.Window()->isVisible());
    }

    void oneQuestionOfEachExercise_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount(); ++n)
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
            QCOMPARE(g.widget<QPlainTextEdit>(f.edDetails)->document()->toRawText(), f.edDetails.Text());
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
            g.typeExpected(exercise);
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

    // One question of each exercise answered with a typical mistake through the real fields: the
    // explanation, opened by F2 and by the menu once graded, beside the window and never over
    // it, names the mistake beside the field's caption and typed text, says each field's state
    // in words, and shows the code; the worked solution only once asked for; the field carries
    // the message as its tooltip and its description to assistive technology; the main window
    // keeps its layout; the next question takes it all back until it is graded.
    void explanationNamesTheMistake_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount(); ++n)
            QTest::newRow(qPrintable(ExerciseCaption(n))) << n;
    }
    void explanationNamesTheMistake()
    {
        QFETCH(int, exercise);
        Gui g;
        TfRivulon2& f = g.f();
        ExplanationPanel panel(f, g.set);
        QAction* item = g.set.Action(f.mHelpExplain);
        QCOMPARE(item->text(), u"&Explication de la question"_s);  // with its mnemonic
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F2));
        g.trigger(f.ExerciseItem(exercise));
        RandSeed(7);
        g.click(f.btQuestion);
        const TQuestion& q = f.Question();
        // The time typed in decimal hours for the orifice, the first mistake listed elsewhere.
        const TMistake* mistake = &q.mistakes.first();
        for (const TMistake& m : q.mistakes)
            if (exercise == 2 && m.slot == 9 && m.number && m.kind == Mistake::DecimalHours)
                mistake = &m;
        const int k = mistake->slot;
        const QString typed = q.MistakeText(*mistake);
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (g.edit(slot)->isVisible() && !g.edit(slot)->isReadOnly())
                g.type(slot, slot == k ? typed : ExpectedText(exercise, slot, f.rValues[slot]));

        // Nothing to explain before the grading.
        QVERIFY(!item->isEnabled());
        QTest::keyClick(g.set.Window(), Qt::Key_F2);
        QVERIFY(!panel.Window() || !panel.Window()->isVisible());

        std::vector<QRect> before;
        for (QWidget* w : g.set.Window()->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before.push_back(w->geometry());
        g.click(f.btQuestion);
        QVERIFY2(g.w.reports.errors.isEmpty(), qPrintable(g.w.reports.errors.join(u'\n')));
        QCOMPARE(g.background(k), QColor(255, 0, 0));
        QVERIFY(item->isEnabled());
        QTest::keyClick(g.set.Window(), Qt::Key_F2);
        QVERIFY(panel.Window() && panel.Window()->isVisible());
        // Room beside the window on this screen: a window of its own, beside the main one.
        QVERIFY(panel.Window()->isWindow() && !panel.Docked());
        QVERIFY(!panel.Window()->frameGeometry().intersects(g.set.Window()->frameGeometry()));
        QVERIFY(g.set.Window()->screen()->availableGeometry().contains(panel.Window()->frameGeometry()));
        QTRY_COMPARE(QApplication::activeWindow(), panel.Window());

        const QString text = panel.Text();
        const QString caption = f.SlotControls(k).caption->Caption();
        QVERIFY2(text.contains(u"Code\u00a0: "_s + q.Code()), qPrintable(text));
        QVERIFY2(text.contains(caption + u"\u00a0: "_s + typed), qPrintable(text));
        QVERIFY2(text.contains(mistake->message), qPrintable(text));
        QVERIFY2(!text.contains(u"erreur non reconnue"_s), qPrintable(text));
        // Every asked field in words: the right ones "juste", the wrong one "faux".
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (g.edit(slot)->isVisible() && !g.edit(slot)->isReadOnly())
                QVERIFY2(text.contains(f.SlotControls(slot).caption->Caption() + u"\u00a0: "_s)
                        && text.contains(slot == k ? u" — faux"_s : u" — juste"_s),
                    qPrintable(text));
        // The diagnosis first, the worked solution once asked for.
        QVERIFY2(text.contains(ExplanationTexts().solutionHidden), qPrintable(text));
        for (const QString& line : q.Solution())
            QVERIFY2(!text.contains(line), qPrintable(line));
        QVERIFY(panel.SolutionButton()->isEnabled());
        QTest::mouseClick(panel.SolutionButton(), Qt::LeftButton);
        for (const QString& line : q.Solution())
            QVERIFY2(panel.Text().contains(line), qPrintable(line));
        QVERIFY(!panel.SolutionButton()->isEnabled());

        QVERIFY2(g.edit(k)->accessibleDescription().contains(mistake->message),
            qPrintable(g.edit(k)->accessibleDescription()));
        QVERIFY(g.edit(k)->toolTip().contains(mistake->message));
        // The other fields say their state in a word ("juste", "donnée"), with no mistake.
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (slot != k)
                QVERIFY2(!g.edit(slot)->accessibleDescription().contains(u"\u00a0: "_s)
                        && !g.edit(slot)->toolTip().contains(u"Votre valeur"_s),
                    qPrintable(u"slot %1"_s.arg(slot)));
        std::vector<QRect> after;
        for (QWidget* w : g.set.Window()->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            after.push_back(w->geometry());
        QVERIFY(after == before);
        QCOMPARE(g.set.Window()->centralWidget()->size(), QSize(1460, 544));

        // Escape, typed where the focus is, closes it; the menu opens it again.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == panel.Window());
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!panel.Window()->isVisible());
        g.trigger(f.mHelpExplain);
        QVERIFY(panel.Window()->isVisible());

        // The next question: not graded yet, nothing of the last one.
        g.click(f.btQuestion);
        QVERIFY(!item->isEnabled());
        QVERIFY2(panel.Text().contains(u"pas encore été corrigée"_s), qPrintable(panel.Text()));
        QVERIFY(!panel.Text().contains(q.Solution().last()));
        QVERIFY(g.edit(k)->accessibleDescription().isEmpty() && g.edit(k)->toolTip().isEmpty());
    }

    // A wrong answer that is no known mistake, and a right one, are told apart.
    void explanationOfAnUnknownError()
    {
        Gui g;
        TfRivulon2& f = g.f();
        ExplanationPanel panel(f, g.set);
        g.trigger(f.ExerciseItem(5));
        RandSeed(3);
        g.click(f.btQuestion);
        g.typeExpected(5);
        g.type(8, u"123456"_s);
        g.click(f.btQuestion);
        QTest::keyClick(g.set.Window(), Qt::Key_F2);
        const QString text = panel.Text();
        QVERIFY2(text.contains(f.SlotControls(8).caption->Caption() + u"\u00a0: 123456"_s), qPrintable(text));
        QVERIFY2(text.contains(u"erreur non reconnue"_s), qPrintable(text));
        QVERIFY2(text.contains(f.SlotControls(9).caption->Caption() + u"\u00a0: "_s + g.edit(9)->text()
                     + u"\u00a0kg/s — juste"_s),
            qPrintable(text));
        QCOMPARE(g.edit(8)->accessibleDescription(), u"faux"_s);
        QCOMPARE(g.edit(9)->accessibleDescription(), u"juste"_s);
        QCOMPARE(g.edit(9)->toolTip(), u"Juste."_s);

        // Revealed: the learner's own answer stays readable beside the expected value.
        g.click(f.btShow);
        QCOMPARE(g.edit(8)->text(), ExpectedText(5, 8, f.rValues[8]));
        QVERIFY2(g.edit(8)->toolTip().contains(u"votre réponse\u00a0: 123456"_s), qPrintable(g.edit(8)->toolTip()));
        QVERIFY2(panel.Text().contains(u"123456\u00a0L/s — valeur attendue\u00a0: "_s + g.edit(8)->text()),
            qPrintable(panel.Text()));
        // And the worked solution, the answers being shown.
        QVERIFY2(panel.Text().contains(f.Question().Solution().last()), qPrintable(panel.Text()));
    }

    // A field left empty is said to have no answer, not to hold an error no one recognises.
    void explanationOfAnEmptyField()
    {
        Gui g;
        TfRivulon2& f = g.f();
        ExplanationPanel panel(f, g.set);
        g.trigger(f.ExerciseItem(5));
        RandSeed(3);
        g.click(f.btQuestion);
        g.click(f.btQuestion);
        QTest::keyClick(g.set.Window(), Qt::Key_F2);
        const QString text = panel.Text();
        QVERIFY2(text.contains(ExplanationTexts().noAnswer + u" — faux"_s), qPrintable(text));
        QVERIFY2(!text.contains(ExplanationTexts().notRecognised), qPrintable(text));
    }

    // A second try before the solution: after a wrong grading, the learner corrects one wrong
    // field and asks again with Ctrl+R; it turns back to a right field, said so in words; the
    // score and the verdict keep the first grading; the panel says how the try went; a field
    // still wrong stays red, and a text that is no number is reported as at the grading.
    void secondTryBeforeTheSolution()
    {
        Gui g;
        TfRivulon2& f = g.f();
        ExplanationPanel panel(f, g.set);
        QCOMPARE(g.set.Action(f.mHelpRetry)->shortcut(), QKeySequence(u"Ctrl+R"_s));
        g.trigger(f.ExerciseItem(5));
        RandSeed(3);
        g.click(f.btQuestion);
        QList<int> open;
        for (int k = 1; k <= SlotCount; ++k)
            if (g.edit(k)->isVisible() && !g.edit(k)->isReadOnly())
                open << k;
        QVERIFY(open.size() >= 3);
        for (int k : open)
            g.type(k, ExpectedText(5, k, f.rValues[k]));
        g.type(open.at(0), u"123"_s);
        g.type(open.at(1), u"456"_s);
        QVERIFY(!g.set.Action(f.mHelpRetry)->isEnabled());
        g.click(f.btQuestion);
        const QStringList score{g.cell(0), g.cell(1), g.cell(2), g.cell(3)};
        QVERIFY(g.set.Action(f.mHelpRetry)->isEnabled());
        QTest::keyClick(g.set.Window(), Qt::Key_F2);
        QVERIFY(panel.RetryButton()->isEnabled());

        // One field corrected, the other not; then a text that is no number.
        g.type(open.at(0), ExpectedText(5, open.at(0), f.rValues[open.at(0)]));
        g.type(open.at(1), u"abc"_s);
        g.set.Window()->activateWindow();
        QTest::keyClick(g.set.Window(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(g.w.reports.errors.size(), 1);
        QCOMPARE(g.background(open.at(0)), QColor(255, 0, 0));  // nothing changed
        g.type(open.at(1), u"457"_s);
        QTest::keyClick(g.set.Window(), Qt::Key_R, Qt::ControlModifier);
        const QColor normal = QLineEdit().palette().color(QPalette::Base);
        QCOMPARE(g.background(open.at(0)), normal);
        QCOMPARE(g.edit(open.at(0))->accessibleDescription(), u"juste au nouvel essai"_s);
        QCOMPARE(g.background(open.at(1)), QColor(255, 0, 0));
        QVERIFY(g.edit(open.at(1))->accessibleDescription().startsWith(u"faux"_s));
        QCOMPARE((QStringList{g.cell(0), g.cell(1), g.cell(2), g.cell(3)}), score);
        QVERIFY(g.verdictShown());
        QCOMPARE(g.widget<QPushButton>(f.btQuestion)->text(), u"Question"_s);
        const QString text = panel.Text();
        QVERIFY2(text.contains(u"Nouvel essai\u00a0: une réponse corrigée, une reste fausse."_s), qPrintable(text));
        QVERIFY2(text.contains(u"juste au nouvel essai"_s), qPrintable(text));
        QVERIFY2(!text.contains(f.Question().Solution().last()), qPrintable(text));

        // The last one from the panel's button: everything right, nothing left to try.
        g.type(open.at(1), ExpectedText(5, open.at(1), f.rValues[open.at(1)]));
        QTest::mouseClick(panel.RetryButton(), Qt::LeftButton);
        QCOMPARE(g.background(open.at(1)), normal);
        QVERIFY2(
            panel.Text().contains(u"Essai n°\u00a03\u00a0: une réponse corrigée, toutes les réponses sont justes."_s),
            qPrintable(panel.Text()));
        QVERIFY(!panel.RetryButton()->isEnabled() && !g.set.Action(f.mHelpRetry)->isEnabled());
        QCOMPARE((QStringList{g.cell(0), g.cell(1), g.cell(2), g.cell(3)}), score);
        // "Résultat" finds no red field left.
        g.click(f.btShow);
        for (int k : open)
            QCOMPARE(g.background(k), normal);
    }

    // An answer that follows from a wrong earlier one: still wrong for the score, but in a state
    // of its own, said in the field (an arrow pointing upstream, not the cross), its tooltip, its
    // description and the panel.
    void answerFollowingAWrongOneIsTold()
    {
        Gui g;
        TfRivulon2& f = g.f();
        ExplanationPanel panel(f, g.set);
        g.trigger(f.ExerciseItem(5));
        RandSeed(3);
        g.click(f.btQuestion);
        g.typeExpected(5);
        // V a tenth too large, and the volume flow worked out from it.
        const double speed = StrToFloat(FormatValue(f.rValues[5] * 1.1));
        const double d = f.rValues[3] * 0.001;
        g.type(5, FormatValue(speed));
        g.type(8, FormatValue(d * d * Pi * 0.25 * speed * 1000));
        g.click(f.btQuestion);
        QCOMPARE(g.background(8), QColor(255, 0, 0));
        QCOMPARE(g.cell(2), u"    1"_s);  // wrong for the score
        const QString says
            = u"Votre valeur est cohérente avec votre réponse «\u00a0Vitesse V\u00a0»\u00a0: l’erreur est "
              u"en amont."_s;
        QCOMPARE(g.edit(8)->accessibleDescription(), u"faux, erreur en amont\u00a0: "_s + says);
        QVERIFY2(g.edit(8)->toolTip().contains(says), qPrintable(g.edit(8)->toolTip()));
        QWidget* mark = g.edit(8)->findChild<QWidget*>(u"upstreamMark"_s);
        QVERIFY(mark && mark->isVisible());
        QVERIFY(!g.edit(5)->findChild<QWidget*>(u"upstreamMark"_s)
            || !g.edit(5)->findChild<QWidget*>(u"upstreamMark"_s)->isVisible());
        QTest::keyClick(g.set.Window(), Qt::Key_F2);
        QVERIFY2(panel.Text().contains(u" — faux, erreur en amont\n"_s + says), qPrintable(panel.Text()));
        // Revealed, the mark goes with the red.
        g.click(f.btShow);
        QVERIFY(!mark->isVisible());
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
        g.typeExpected(2);
        g.type(9, expected == u"9:59"_s ? u"9:58"_s : u"9:59"_s);
        g.click(f.btQuestion);
        QCOMPARE(g.background(9), QColor(255, 0, 0));
        QCOMPARE(f.iCorrect, 0);
        g.click(f.btShow);
        QCOMPARE(g.edit(9)->text(), expected);
        QCOMPARE(g.background(9), QColor(255, 255, 0));

        RandSeed(seed);
        g.click(f.btQuestion);
        g.typeExpected(2);
        QCOMPARE(g.edit(9)->text(), expected);
        g.click(f.btQuestion);
        QCOMPARE(f.iCorrect, 1);
        QVERIFY(g.w.reports.errors.isEmpty());
    }

    // A question waits while another exercise fails to start (its picture is missing): the
    // waiting question is still graded as the exercise it was drawn for, its time as h:mm.
    void waitingQuestionGradedAsItsOwnExercise()
    {
        Gui g;
        TfRivulon2& f = g.f();
        g.trigger(f.ExerciseItem(2));
        for (std::uint32_t seed = 1;; ++seed) {  // a question that asks the emptying time
            RandSeed(seed);
            g.click(f.btQuestion);
            if (g.edit(9)->isVisible())
                break;
            g.click(f.btQuestion);
        }
        g.w.folder.Remove(u"fluides3.jpg"_s);
        g.trigger(f.ExerciseItem(3));
        QCOMPARE(g.w.reports.LastMessage(), u"Impossible d’ouvrir le fichier «\u00A0fluides3.jpg\u00A0»."_s);
        QCOMPARE(f.iExercise, 3);
        QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
        g.typeExpected(2);
        QVERIFY(g.edit(9)->text().contains(u':'));
        g.click(f.btQuestion);
        QCOMPARE(g.w.reports.errors.size(), 1);
        QCOMPARE(f.iCorrect, 1);
        QVERIFY(g.verdictShown());
    }

    void gravityMarksAndAboutBox()
    {
        Gui g;
        TfRivulon2& f = g.f();
        const struct {
            TMenuItem& item;
            // The last option appears twice on purpose of the check below: choosing the item that
            // is already marked must leave it marked, where a plain toggle would clear it.
            double g;
        } options[] = {{f.mOptionsG100, 10.0}, {f.mOptionsG981, 9.81}, {f.mOptionsG980, 9.8}, {f.mOptionsG980, 9.8}};
        for (const auto& option : options) {
            g.trigger(option.item);
            QCOMPARE(rGravity, option.g);
            // Exactly one of the three marks is set after each choice, the one for the value now
            // in rGravity.
            for (TMenuItem* item : {&f.mOptionsG980, &f.mOptionsG981, &f.mOptionsG100})
                QCOMPARE(g.set.Action(*item)->isChecked(), item == &option.item);
        }
        g.trigger(f.mHelpAbout);
        QCOMPARE(g.w.reports.titles, QStringList{AboutTitle()});
        QCOMPARE(AboutTitle().size(), 22);
    }

    // The window says, without a menu opened, the constants the question on screen takes: the
    // g it was drawn with, kept when g changes before the next one, and 1 bar = 10⁵ Pa.
    void constantsShownWithTheQuestion()
    {
        Gui g;
        TfRivulon2& f = g.f();
        QLabel* line = g.widget<QLabel>(f.laConstants);
        QVERIFY(line && line->isVisible());
        const auto says
            = [](const QString& gravity) { return u"On prendra g = %1 m/s² et Patm = 1 bar = 10⁵ Pa."_s.arg(gravity); };
        QCOMPARE(line->text(), says(u"9,80"_s));
        g.trigger(f.mOptionsG981);
        QCOMPARE(line->text(), says(u"9,81"_s));  // the next question's, none is drawn yet
        for (int exercise = 1; exercise <= ExerciseCount(); ++exercise) {
            g.trigger(f.ExerciseItem(exercise));
            g.trigger(f.mOptionsG981);
            g.click(f.btQuestion);
            QCOMPARE(line->text(), says(u"9,81"_s));
            g.trigger(f.mOptionsG100);
            QCOMPARE(line->text(), says(u"9,81"_s));  // the question on screen was drawn with 9,81
            g.click(f.btQuestion);
            g.click(f.btQuestion);
            QCOMPARE(line->text(), says(u"10,00"_s));
            // Nothing else covers it.
            const QRect shown = line->geometry();
            for (QWidget* other : g.set.Window()->centralWidget()->findChildren<QWidget*>())
                if (other != line && other->isVisible() && other->parentWidget() == line->parentWidget())
                    QVERIFY2(!other->geometry().intersects(shown), qPrintable(other->objectName()));
        }
    }

    void quitWithAQuestionWaiting()
    {
        Gui g;
        g.click(g.f().btQuestion);
        QVERIFY(g.set.Window()->isVisible());
        g.trigger(g.f().mExerciseExit);
        // Leaving does not wait for the open question to be answered: the window is gone as soon
        // as the command returns.
        QVERIFY(!g.set.Window()->isVisible());
        QVERIFY(g.f().Closed());
    }

    // Whole questions without the mouse: Enter asks, the focus waits in the first field to fill
    // in, Tab goes on to the next, Enter grades, Enter asks again.
    void keyboardAlonePlaysQuestions_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount(); ++n)
            QTest::newRow(qPrintable(ExerciseCaption(n))) << n;
    }
    void keyboardAlonePlaysQuestions()
    {
        QFETCH(int, exercise);
        Gui g;
        TfRivulon2& f = g.f();
        // Ctrl with a digit chooses the exercise. The key is computed from Key_0, which works for
        // the numbers 1 to 9 only.
        QTest::keyClick(g.set.Window(), Qt::Key(Qt::Key_0 + exercise), Qt::ControlModifier);
        QCOMPARE(f.iExercise, exercise);
        g.widget<QPushButton>(f.btQuestion)->setFocus();
        for (std::uint32_t seed : {3u, 4u}) {
            RandSeed(seed);
            // Sent to whatever holds the focus. In the second round nothing sets the focus again,
            // so this also checks that grading leaves it where Enter asks the next question.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
            QList<QLineEdit*> open;  // in tab order
            // The focus chain is a ring that also contains hidden and read-only widgets. The walk
            // starts after the button, ends at the window and keeps only the fields that can be
            // filled in.
            for (QWidget* w = g.widget<QPushButton>(f.btQuestion)->nextInFocusChain(); w != g.set.Window();
                 w = w->nextInFocusChain())
                if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isVisible() && !e->isReadOnly())
                    open << e;
            QVERIFY(!open.isEmpty());
            QCOMPARE(QApplication::focusWidget(), open.first());
            for (QLineEdit* e : open) {
                QCOMPARE(QApplication::focusWidget(), e);
                int k = 1;
                // Turns the widget back into its slot number. The loop ends only because each open
                // field is one of the slots.
                while (g.edit(k) != e)
                    ++k;
                QTest::keyClicks(e, ExpectedText(exercise, k, f.rValues[k]));
                // No Tab after the last field, so the focus is still there for the Enter that
                // grades.
                if (e != open.last())
                    QTest::keyClick(e, Qt::Key_Tab);
            }
            QTest::keyClick(open.last(), Qt::Key_Enter);  // the keypad's Enter as well as Return
            QVERIFY2(g.w.reports.errors.isEmpty(), qPrintable(g.w.reports.errors.join(u'\n')));
            QCOMPARE(f.btQuestion.Caption(), u"Question"_s);
            // Seeds 3 and 4 give 1 and 2: both questions are right and the count carries over
            // between them.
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
            QCOMPARE(g.widget<QPlainTextEdit>(f.edDetails)->document()->toRawText(), IntroText(n));
            for (int m = 1; m <= ExerciseCount(); ++m)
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
        Application.OnErrorReport = [&](const TErrorReport& report) { g.w.reports.errors << report.text; };
        g.w.folder.Remove(u"fluides3.jpg"_s);
        g.edit(open.first())->setFocus();
        g.trigger(f.mExercise3);
        QCOMPARE(g.w.reports.errors.size(), 1);
        QCOMPARE(QApplication::focusWidget(), g.edit(open.first()));
    }
};

// Creates the QApplication before any test runs, which widgets need. The include that follows
// brings in the code moc generates for TestWindow, needed here because the Q_OBJECT class is
// declared in a source file and not in a header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
