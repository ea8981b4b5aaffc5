// SPDX-License-Identifier: GPL-3.0-or-later
// The real window as assistive technology reads and drives it through Qt's accessibility
// interfaces (what screen readers, dictation and voice control reach over AT-SPI): each slot's
// state in words, the names of the statement, grid and verdict, fields filled from outside the
// keyboard, and the mark a wrong field shows besides its colour.
#include "exercises/display.h"
#include "exercises/table.h"
#include "tests/support/shown_window.h"
#include "ui/qt/widget_set.h"
#include "ui/slot_view.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

struct Gui : ShownWindow {
    QWidget* widget(const TControl& control) { return set.Widget(control); }
    QLineEdit* edit(int k) { return qobject_cast<QLineEdit*>(set.Widget(*f().edValues[k])); }
    QAccessibleInterface* read(const TControl& control)
    {
        return QAccessible::queryAccessibleInterface(widget(control));
    }
    QString description(int k)
    {
        return QAccessible::queryAccessibleInterface(edit(k))->text(QAccessible::Description);
    }
    void click(const TButton& button) { QTest::mouseClick(qobject_cast<QPushButton*>(widget(button)), Qt::LeftButton); }
    void ask(int exercise, std::uint32_t seed)
    {
        set.Action(f().ExerciseItem(exercise))->trigger();
        RandSeed(seed);
        click(f().btQuestion);
    }
    QList<int> open()
    {
        QList<int> slots;
        for (int k = 1; k <= SlotCount; ++k)
            if (edit(k)->isVisible() && !edit(k)->isReadOnly())
                slots << k;
        return slots;
    }
};

// The ways a text reaches a field without keys.
enum class Entry { SetText, AccessibleValue, InsertText, ReplaceText };

void Enter(QLineEdit* edit, Entry entry, const QString& text)
{
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit);
    switch (entry) {
    case Entry::SetText: edit->setText(text); break;
    case Entry::AccessibleValue: field->setText(QAccessible::Value, text); break;
    case Entry::InsertText: field->editableTextInterface()->insertText(0, text); break;
    case Entry::ReplaceText:
        edit->setText(u"?"_s);
        field->editableTextInterface()->replaceText(0, 1, text);
        break;
    }
}

// The darkest and lightest grey in a rectangle of a widget, as a greyscale print shows it.
std::pair<int, int> GreyRange(QWidget* widget, const QRect& area)
{
    const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    const QRect inside = area.intersected(shot.rect());
    int darkest = 255, lightest = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int grey = qGray(shot.pixel(x, y));
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    return {darkest, lightest};
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A graded question read slot by slot: the verdict of each field in words, the verdict
    // picture's name, then the revealed values.
    void slotsCarryTheirStateInWords_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount(); ++n)
            QTest::newRow(qPrintable(ExerciseCaption(n))) << n;
    }
    void slotsCarryTheirStateInWords()
    {
        QFETCH(int, exercise);
        Gui g;
        TfRivulon2& f = g.f();
        for (const bool right : {true, false}) {
            g.ask(exercise, right ? 7u : 8u);
            const QList<int> open = g.open();
            QVERIFY(!open.isEmpty());
            QCOMPARE(g.read(f.imEval)->text(QAccessible::Name), QString());
            for (int k = 1; k <= SlotCount; ++k)
                QCOMPARE(g.description(k), f.bGiven[k] ? u"donnée"_s : QString());
            QCOMPARE(g.description(0), u"donnée"_s);  // the density

            for (int k : open)
                g.edit(k)->setText(ExpectedText(exercise, k, f.rValues[k]));
            if (!right)
                g.edit(open.first())->setText(u"123456"_s);
            g.click(f.btQuestion);
            QCOMPARE(g.read(f.imEval)->text(QAccessible::Name), right ? u"Juste"_s : u"Faux"_s);
            for (int k : open)
                QCOMPARE(g.description(k), !right && k == open.first() ? u"faux"_s : u"juste"_s);
            for (int k = 1; k <= SlotCount; ++k)
                if (f.bGiven[k])
                    QCOMPARE(g.description(k), u"donnée"_s);

            if (!right) {
                g.click(f.btShow);
                // What was typed stays readable beside the expected value.
                QCOMPARE(g.description(open.first()), u"valeur attendue\u00a0; votre réponse\u00a0: 123456"_s);
                QCOMPARE(g.read(f.imEval)->text(QAccessible::Name), u"Faux"_s);
            }
        }
        // A new exercise: nothing graded, nothing given.
        g.set.Action(f.ExerciseItem(exercise))->trigger();
        for (int k = 0; k <= SlotCount; ++k)
            QCOMPARE(g.description(k), QString());
        QCOMPARE(g.read(f.imEval)->text(QAccessible::Name), QString());
    }

    // A second try that puts every field right changes neither the score nor the verdict picture:
    // its name still says what the picture shows, and the field says how it was corrected.
    void verdictNameKeepsTheFirstGrading()
    {
        Gui g;
        TfRivulon2& f = g.f();
        g.ask(1, 8u);
        const QList<int> open = g.open();
        for (int k : open)
            g.edit(k)->setText(ExpectedText(1, k, f.rValues[k]));
        g.edit(open.first())->setText(u"123456"_s);
        g.click(f.btQuestion);
        QCOMPARE(g.read(f.imEval)->text(QAccessible::Name), u"Faux"_s);
        g.edit(open.first())->setText(ExpectedText(1, open.first(), f.rValues[open.first()]));
        g.set.Action(f.mHelpRetry)->trigger();
        QCOMPARE(g.description(open.first()), u"juste au nouvel essai"_s);
        QCOMPARE(g.read(f.imEval)->text(QAccessible::Name), u"Faux"_s);
    }

    // However a text reaches a field, grading reads it; a locked field keeps its value.
    void textPutInFromOutsideIsGraded_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<bool>("right");
        const struct {
            const char* name;
            Entry entry;
        } entries[] = {{"QLineEdit::setText", Entry::SetText}, {"accessible value", Entry::AccessibleValue},
            {"editable text, insert", Entry::InsertText}, {"editable text, replace", Entry::ReplaceText}};
        for (const auto& e : entries) {
            QTest::newRow(qPrintable(e.name + u", right"_s)) << e.entry << true;
            QTest::newRow(qPrintable(e.name + u", wrong"_s)) << e.entry << false;
        }
    }
    void textPutInFromOutsideIsGraded()
    {
        QFETCH(Entry, entry);
        QFETCH(bool, right);
        Gui g;
        TfRivulon2& f = g.f();
        for (int exercise : {1, 2, 4}) {
            g.ask(exercise, 11u);
            const QList<int> open = g.open();
            for (int k : open)
                Enter(g.edit(k), entry, right ? ExpectedText(exercise, k, f.rValues[k]) : u"0,5"_s);
            for (int k : open)
                QCOMPARE(f.edValues[k]->Text(), g.edit(k)->text());
            int given = 1;
            while (!f.bGiven[given])
                ++given;
            Enter(g.edit(given), entry, u"99"_s);
            QCOMPARE(g.edit(given)->text(), FormatValue(f.rValues[given]));
            const int correct = f.iCorrect;
            g.click(f.btQuestion);
            QVERIFY2(g.w.reports.errors.isEmpty(), qPrintable(g.w.reports.errors.join(u'\n')));
            QCOMPARE(f.iCorrect, correct + (right ? 1 : 0));
            for (int k : open)
                QCOMPARE(g.description(k), right ? u"juste"_s : u"faux"_s);
        }
    }

    // Names: the statement, the grid, the picture of the set-up; a field's unit only while it
    // is shown (exercise 4 hides the efficiency's unit).
    void controlsAreNamed()
    {
        Gui g;
        TfRivulon2& f = g.f();
        QCOMPARE(g.read(f.edDetails)->text(QAccessible::Name), u"Énoncé"_s);
        QCOMPARE(g.read(f.sgEval)->text(QAccessible::Name), u"Évaluation"_s);
        QCOMPARE(g.read(f.imExercise)->text(QAccessible::Name), u"Schéma de l’exercice"_s);
        QCOMPARE(g.read(f.edPressure1)->text(QAccessible::Name), u"Pression P₁ (bar)"_s);
        for (std::uint32_t seed = 1;; ++seed) {
            g.ask(4, seed);
            if (g.edit(10)->isVisible())
                break;
        }
        QVERIFY(!g.widget(f.laUSup4)->isVisible());
        QCOMPARE(g.read(f.edSup4)->text(QAccessible::Name), u"Rendement η"_s);
        g.ask(7, 1u);
        QVERIFY(g.widget(f.laUSup4)->isVisible());
        QCOMPARE(g.read(f.edSup4)->text(QAccessible::Name), u"Niveau ZB′ (m)"_s);
    }

    // The grid lists its eight cells, row by row, and no cell of its hidden headers.
    void gridListsOnlyItsCells()
    {
        Gui g;
        TfRivulon2& f = g.f();
        g.ask(1, 2u);
        g.click(f.btQuestion);
        QAccessibleInterface* grid = g.read(f.sgEval);
        QCOMPARE(grid->role(), QAccessible::Table);
        QCOMPARE(grid->childCount(), 8);
        QStringList names;
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface* cell = grid->child(i);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(grid->indexOfChild(cell), i);
            QCOMPARE(cell->parent(), grid);
            QVERIFY2(grid->rect().contains(cell->rect()),
                qPrintable(QString("%1 %2 %3 %4 / %5 %6 %7 %8")
                               .arg(grid->rect().x())
                               .arg(grid->rect().y())
                               .arg(grid->rect().width())
                               .arg(grid->rect().height())
                               .arg(cell->rect().x())
                               .arg(cell->rect().y())
                               .arg(cell->rect().width())
                               .arg(cell->rect().height())));
            QCOMPARE(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
            names << cell->text(QAccessible::Name);
        }
        QCOMPARE(names,
            (QStringList{u"Questions"_s, u"1"_s, u"Correct"_s, u"0"_s, u"Faux"_s, u"1"_s, u"Réussite"_s, u"0%"_s}));
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->cellAt(3, 0)->text(QAccessible::Name), u"Réussite"_s);
        QCOMPARE(table->cellAt(3, 0)->tableCellInterface()->rowIndex(), 3);
    }

    // The g items keep their captions; their tooltip and description give the unit.
    void gravityItemsGiveTheirUnit()
    {
        Gui g;
        TfRivulon2& f = g.f();
        const struct {
            TMenuItem& item;
            const char16_t* caption;
            const char16_t* hint;
        } items[] = {{f.mOptionsG980, u"  9,80", u"9,80 m/s²"}, {f.mOptionsG981, u"  9,81", u"9,81 m/s²"},
            {f.mOptionsG100, u"10,00", u"10,00 m/s²"}};
        for (const auto& i : items) {
            QAction* action = g.set.Action(i.item);
            QCOMPARE(action->text(), QString::fromUtf16(i.caption));
            QCOMPARE(action->toolTip(), QString::fromUtf16(i.hint));
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
            QVERIFY(item);
            QCOMPARE(item->text(QAccessible::Name), QString::fromUtf16(i.caption));
            QCOMPARE(item->text(QAccessible::Description), QString::fromUtf16(i.hint));
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QCOMPARE(item->parent()->object(), g.set.Window()->findChild<QMenu*>(u"mOptionsG"_s));
            QCOMPARE(item->state().checked, &i.item == &f.mOptionsG980);
        }
        auto* submenu = g.set.Window()->findChild<QMenu*>(u"mOptionsG"_s);
        QVERIFY(submenu->toolTipsVisible());
        // Pressing the item through its accessible action chooses it, as a click does.
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(g.set.Action(f.mOptionsG100));
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(rGravity, 10.0);
        QVERIFY(item->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(g.set.Action(f.mOptionsG980))->state().checked);
    }

    // A wrong field shows a mark besides its red: in greyscale, a light disc with a dark cross
    // where an unmarked field is one grey.
    void wrongFieldShowsAMark()
    {
        Gui g;
        TfRivulon2& f = g.f();
        g.ask(1, 2u);
        const QList<int> open = g.open();
        QVERIFY(open.size() >= 2);
        g.edit(open[0])->setText(u"9"_s);
        g.edit(open[1])->setText(ExpectedText(1, open[1], f.rValues[open[1]]));
        g.click(f.btQuestion);
        QLineEdit* wrong = g.edit(open[0]);
        QLineEdit* right = g.edit(open[1]);
        QCOMPARE(wrong->palette().color(QPalette::Base), QColor(255, 0, 0));
        const QRect left(3, 3, wrong->height() - 6, wrong->height() - 6);
        const auto [dark, light] = GreyRange(wrong, left);
        QVERIFY2(dark < 60 && light > 200, qPrintable(u"greys %1 to %2"_s.arg(dark).arg(light)));
        const auto [rightDark, rightLight] = GreyRange(right, left);
        QVERIFY2(rightLight - rightDark < 10, "a right field shows no mark");
        QVERIFY2(wrong->textMargins().left() >= left.width() - 4, "the text keeps clear of the mark");
        QCOMPARE(wrong->text(), u"9"_s);

        g.click(f.btShow);  // revealed: yellow, no longer marked
        const auto [shownDark, shownLight] = GreyRange(wrong, left);
        QVERIFY2(shownLight - shownDark < 10, "a revealed field shows no mark");
        QCOMPARE(wrong->textMargins().left(), 0);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
