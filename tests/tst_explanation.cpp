// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation's panel on common screens and scales (CTest runs the suite once per screen of
// tst_window_scales): opened after a wrong grading, it stands beside the question, never over the
// statement, the fields or its own title bar; docked into the window where the screen has no
// room beside it, with the form drawn smaller meanwhile; closed, the form has its room back.
#include "exercises/display.h"
#include "exercises/table.h"
#include "tests/support/shown_window.h"
#include "ui/qt/explanation.h"
#include "ui/qt/widget_set.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

namespace {

struct Gui : ShownWindow {
    QWidget* widget(const TControl& control) { return set.Widget(control); }
    QRect global(QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
    // The part of the window where the form shows, in screen coordinates.
    QRect view()
    {
        QWidget* central = set.Window()->centralWidget();
        if (QScrollArea* area = set.ScrollArea())
            central = area->viewport();
        return global(central);
    }
};

QString Text(const QRect& r)
{
    return u"%1,%2 %3×%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TestExplanation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void besideTheQuestion_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount(); ++n)
            QTest::newRow(qPrintable(Exercise(n).name)) << n;
    }
    void besideTheQuestion()
    {
        QFETCH(int, exercise);
        Gui g;
        TfRivulon2& f = g.f();
        ExplanationPanel panel(f, g.set);
        QMainWindow* window = g.set.Window();
        g.set.Action(f.ExerciseItem(exercise))->trigger();
        RandSeed(7);
        QTest::mouseClick(qobject_cast<QPushButton*>(g.widget(f.btQuestion)), Qt::LeftButton);
        QList<int> open;
        for (int k = 1; k <= SlotCount; ++k)
            if (f.edValues[k]->Visible() && !f.edValues[k]->ReadOnly())
                open << k;
        for (int k : open)
            qobject_cast<QLineEdit*>(g.widget(*f.edValues[k]))->setText(u"123"_s);
        // One field typed as a mistake's value, so that its tooltip carries a long message.
        for (const TMistake& m : f.Question().mistakes)
            if (open.contains(m.slot) && m.message.size() > 120) {
                qobject_cast<QLineEdit*>(g.widget(*f.edValues[m.slot]))->setText(f.Question().MistakeText(m));
                break;
            }
        QTest::mouseClick(qobject_cast<QPushButton*>(g.widget(f.btQuestion)), Qt::LeftButton);
        const double scale = g.set.Scale();
        const bool scrolled = g.set.ScrollArea() != nullptr;

        QTest::keyClick(window, Qt::Key_F2);
        // The window lays out its dock and scroll area as the event loop runs.
        QApplication::processEvents();
        QWidget* shown = panel.Window();
        QVERIFY(shown && shown->isVisible());
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(screen.contains(window->frameGeometry()), "the main window on its screen");
        qInfo("panel %s, %d x %d, form drawn at %g", panel.Docked() ? "docked" : "beside", shown->width(),
            shown->height(), g.set.Scale());
        if (!panel.Docked()) {
            // A window of its own, its frame and title bar on the screen, none of it over the main one.
            QVERIFY(shown->isWindow());
            QVERIFY(screen.contains(shown->frameGeometry()));
            QVERIFY(!shown->frameGeometry().intersects(window->frameGeometry()));
            QCOMPARE(g.set.Scale(), scale);
        } else {
            auto* dock = qobject_cast<QDockWidget*>(shown);
            QVERIFY(dock && !dock->isFloating());
            // Its title within the window, and its text readable.
            QVERIFY(QRect(QPoint(0, 0), window->size()).contains(dock->geometry()));
            QCOMPARE(dock->windowTitle(), u"Explication de la question"_s);
            QVERIFY(dock->width() >= 280 || dock->height() >= 120);
            // The statement and every asked field, with its caption and unit, where the form shows
            // (scrolled or not), none of it under the panel.
            const QRect docked = g.global(dock);
            QVERIFY(!g.view().intersects(docked));
            QList<const TControl*> talked{&f.edDetails};
            for (int k : open)
                for (const TControl* c : {static_cast<const TControl*>(f.SlotControls(k).caption),
                         static_cast<const TControl*>(f.SlotControls(k).edit),
                         static_cast<const TControl*>(f.SlotControls(k).unit)})
                    talked << c;
            for (const TControl* c : talked)
                QVERIFY2(g.view().contains(g.global(g.widget(*c))),
                    qPrintable(
                        u"%1 at %2 out of the view %3"_s.arg(c->Name(), Text(g.global(g.widget(*c))), Text(g.view()))));
            // The form's text still readable: 11 device pixels at least.
            QVERIFY2(f.Font().Height * g.set.Scale() * window->devicePixelRatio() >= 11 - 1e-6,
                qPrintable(u"form drawn at %1"_s.arg(g.set.Scale())));
        }
        // Each asked field's tooltip, shown as hovering shows it: on the screen, its whole text
        // drawn, none of it under the panel.
        for (int k : open) {
            QWidget* edit = g.widget(*f.edValues[k]);
            if (edit->toolTip().isEmpty() || !g.view().contains(g.global(edit)))
                continue;
            const QPoint at(edit->width() / 2, edit->height() / 2);
            QHelpEvent hover(QEvent::ToolTip, at, edit->mapToGlobal(at));
            QApplication::sendEvent(edit, &hover);
            QLabel* tip = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("QTipLabel") && w->isVisible())
                    tip = qobject_cast<QLabel*>(w);
            QVERIFY2(tip, qPrintable(u"slot %1: no tooltip shown"_s.arg(k)));
            const QRect frame = tip->frameGeometry();
            QVERIFY2(screen.contains(frame), qPrintable(u"slot %1: tooltip at %2"_s.arg(k).arg(Text(frame))));
            QVERIFY2(tip->wordWrap() ? tip->heightForWidth(tip->width()) <= tip->height()
                                     : tip->sizeHint().width() <= tip->width(),
                qPrintable(u"slot %1: tooltip %2 cut"_s.arg(k).arg(Text(frame))));
            if (!panel.Docked())
                QVERIFY2(!frame.intersects(shown->frameGeometry()),
                    qPrintable(u"slot %1: tooltip %2 under the panel %3"_s.arg(k).arg(
                        Text(frame), Text(shown->frameGeometry()))));
            QToolTip::hideText();
        }

        // Every control still within the form.
        for (TControl* control : f.Controls())
            QVERIFY2(QRect(QPoint(0, 0), g.set.Client()->size()).contains(g.widget(*control)->geometry()),
                qPrintable(control->Name()));

        // Closed: the form as it was.
        QTest::keyClick(shown->findChild<QTextBrowser*>(), Qt::Key_Escape);
        QTRY_VERIFY(!shown->isVisible());
        QCOMPARE(g.set.Scale(), scale);
        QCOMPARE(g.set.ScrollArea() != nullptr, scrolled);
        QVERIFY(screen.contains(window->frameGeometry()));
    }
};

QTEST_MAIN(TestExplanation)
#include "tst_explanation.moc"
