// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session in the real window, offscreen: thousands of clicks and typed texts
// (exercises, g, right answers, near misses, garbage, the verdict and the reveal, the
// information box) with the window's invariants checked after every action; and a session
// that shows the working folder untouched, with no file opened but the nine pictures.
//
// RIVULON2_SESSION_ACTIONS sets the number of actions (5000 by default), or
// RIVULON2_SESSION_QUESTIONS the number of questions to draw; RIVULON2_SESSION_SEED replays
// a session (by default the seed comes from the clock and is printed).
#include "exercises/code.h"
#include "exercises/display.h"
#include "exercises/table.h"
#include "tests/support/fixture.h"
#include "ui/qt/explanation.h"
#include "ui/qt/widget_set.h"
#include "ui/slot_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <random>

namespace {

// A variable that is unset or not a whole number yields the fallback, but "0" parses and is
// returned as 0. So RIVULON2_SESSION_QUESTIONS=0 means the same as leaving it out, since its
// fallback is 0 too.
std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The heap's bytes in use, in KiB, as the C library counts them.
qint64 HeapKiB()
{
    return qint64(mallinfo2().uordblks / 1024);
}

// Resident memory of this process in KiB.
qint64 ResidentKiB()
{
    // The line looks like "VmRSS:   12345 kB": dropping the six characters of the label, trimming
    // and splitting at the space leaves the number. The result is -1 when the file cannot be
    // opened or has no such line.
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Every file and folder under `path`: name, permissions, size and content hash.
std::map<QString, QByteArray> Snapshot(const QString& path)
{
    // The map sorts by path relative to the folder, so two snapshots compare equal whatever order
    // the directory is walked in. A file that cannot be opened is recorded with its permissions
    // and size alone.
    std::map<QString, QByteArray> entries;
    QDirIterator it(
        path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QFileInfo info = it.fileInfo();
        QByteArray facts = QByteArray::number(int(info.permissions())) + ' ' + QByteArray::number(info.size());
        if (info.isFile()) {
            QFile f(file);
            if (f.open(QIODevice::ReadOnly))
                facts += ' ' + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        }
        entries[QDir(path).relativeFilePath(file)] = facts;
    }
    return entries;
}

// Records what happens to the files of one folder (not below it) while it lives.
class FolderWatch {
public:
    // IN_NONBLOCK lets Drain stop when no event is left instead of waiting for one. Reading a file
    // and closing it after reading are masked out, so a picture that is merely loaded leaves one
    // plain IN_OPEN event, while writing, creating, renaming or deleting shows up as something
    // else.
    explicit FolderWatch(const QString& path) : fFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fFd >= 0)
            inotify_add_watch(
                fFd, QFile::encodeName(path).constData(), IN_ALL_EVENTS & ~(IN_ACCESS | IN_CLOSE_NOWRITE));
    }
    ~FolderWatch()
    {
        if (fFd >= 0)
            close(fFd);
    }
    // The object owns its descriptor. A copy would close it a second time, perhaps after the
    // number had been given to another file.
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    bool Works() const { return fFd >= 0; }

    // Reads the events so far: opened file names, and a line for anything else.
    void Drain()
    {
        // The events are read in place through a cast, so the buffer needs the alignment of
        // inotify_event.
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = read(fFd, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const QString name = event->len ? QFile::decodeName(event->name) : u"(the folder)"_s;
                // The comparison is exact on purpose: listing the folder itself arrives as IN_OPEN
                // together with IN_ISDIR, 0x40000020, and goes to the other events. Snapshot must
                // therefore not run while a watch is alive.
                if (event->mask == IN_OPEN)
                    opened << name;
                else
                    others << u"%1 0x%2"_s.arg(name).arg(event->mask, 0, 16);
                // Events vary in length: the fixed header is followed by len bytes of name,
                // padding zeros included. With a 16-byte header and "fluides1.jpg" padded to 16
                // bytes, the next event starts 32 bytes further on.
                at += qsizetype(sizeof(inotify_event) + event->len);
            }
        }
    }
    // Both lists grow over all calls of Drain, and a file opened twice appears twice.
    QStringList opened, others;

private:
    int fFd;
};

// The RGB values that the widgets themselves must paint: cream behind a given slot, yellow behind
// a revealed one. They are compared with the palette of the QLineEdit, apart from the colour its
// control holds.
constexpr QColor kCream(255, 251, 240);
constexpr QColor kYellow(255, 255, 0);

// One learner's session in the real window.
class Session {
public:
    // An odd seed sets '.' and ',' as separators, an even one ',' and a space, so seeds 7 and 8
    // run with different ways of writing numbers. The separators are members and so are in place
    // before the body creates the window.
    Session(std::uint32_t seed, bool watched)
        : separators(seed % 2 ? QChar(u'.') : QChar(u','), seed % 2 ? QChar(u',') : QChar(u' ')), fRandom(seed)
    {
        // The snapshot comes first because it lists the folder and opens its files, which the
        // watch would record as events. The watch then starts before the window is made, so that
        // the pictures loaded from here on are recorded.
        if (watched) {
            before = Snapshot(folder.Path());
            watch.emplace(folder.Path());
        }
        // Each object is built on references to the ones before it: the widget set on the form,
        // the panel on both. The destructor releases them in the opposite order.
        form = CreateMainWindow();
        set = std::make_unique<WidgetSet>(*form);
        panel = std::make_unique<ExplanationPanel>(*form, *set);
        set->Window()->show();
        QApplication::setActiveWindow(set->Window());
        (void)QTest::qWaitForWindowActive(set->Window());
        RandSeed(seed);  // the questions too follow the session's seed
        // An untouched QLineEdit supplies the background that clDefault stands for, which
        // WidgetColor needs to compare a control's colour with what its widget paints.
        fNormalBase = QLineEdit().palette().color(QPalette::Base);
        // The reference picture goes through a QPixmap because the label's picture does too. That
        // conversion may change the pixel format, so both sides of the comparison in Grade have to
        // undergo it.
        fCorrect = QPixmap::fromImage(QImage(folder.File(u"correct.png"_s))).toImage();
    }
    ~Session()
    {
        panel.reset();
        set.reset();
        form.reset();
    }

    // The folder, the separators and the recorder are declared before the window so that they
    // outlive it. The destructor body takes the window down first, and only then are these members
    // destroyed.
    PictureFolder folder;
    SeparatorScope separators;
    ReportRecorder reports;
    // Filled for a watched session only; otherwise the map stays empty and the watch holds no
    // value, which Step tests before draining.
    std::map<QString, QByteArray> before;
    std::optional<FolderWatch> watch;
    std::unique_ptr<TfRivulon2> form;
    std::unique_ptr<WidgetSet> set;
    std::unique_ptr<ExplanationPanel> panel;  // as the program makes it, beside the window

    // The stopped gradings count in conversionErrors and not in gradings, and those shown in the
    // real report count in realReports as well. A question opened by its code adds to questions
    // just as a click on the button does.
    int actions = 0, questions = 0, gradings = 0, rightGradings = 0, conversionErrors = 0, reveals = 0, realReports = 0,
        pastes = 0, explanations = 0, codes = 0;
    // Set at the start of each action and refined when one click leads to another, so that a
    // failure names the step at which the rule broke.
    QString lastAction;

    // Runs one random action; returns the first broken rule, or an empty text.
    QString Step()
    {
        ++actions;
        // The thresholds are cumulative percentages: 56 still types an expected value, 57 types a
        // near miss, and 90 to 99 answer everything right. All choices come from one generator, so
        // a draw added, removed or moved anywhere changes the rest of a session replayed from its
        // seed.
        const int pick = Below(100);
        QString broken;
        if (pick < 3)
            broken = ChooseExercise();
        else if (pick < 5)
            broken = ChooseGravity();
        else if (pick < 29)
            broken = ClickQuestion();
        else if (pick < 37)
            broken = ClickShow();
        else if (pick < 57)
            broken = TypeExpected();
        else if (pick < 67)
            broken = TypeNearMiss();
        else if (pick < 76)
            broken = TypeGarbage();
        else if (pick < 80)
            broken = Erase();
        else if (pick < 82)
            broken = TypeIntoGiven();
        else if (pick < 83)
            broken = AboutBox();
        else if (pick < 85)
            broken = PressTab();
        else if (pick < 86)
            broken = PasteLongText();
        else if (pick < 88)
            broken = Explain();
        else if (pick < 90)
            broken = OpenCode();
        else
            broken = AnswerAllRight();
        // The event loop runs between two actions of the learner: repaints, deferred events.
        QCoreApplication::processEvents();
        // Draining after each action keeps the kernel's queue of events short; it has a limit,
        // past which events are lost.
        if (watch)
            watch->Drain();
        // A rule broken inside the action is reported first, being the more precise message; the
        // general invariants are checked only when the action found nothing.
        return broken.isEmpty() ? Invariants() : broken;
    }

private:
    TfRivulon2& f() { return *form; }
    // The result is null when the control's widget is not of the requested class, so each caller
    // must name the class that the control really has.
    template <class W> W* widget(const TControl& control) { return qobject_cast<W*>(set->Widget(control)); }
    QLineEdit* edit(int k) { return widget<QLineEdit>(*f().edValues[k]); }
    QPushButton* button(const TButton& b) { return widget<QPushButton>(b); }
    // The widget takes row then column, whereas sgEval.Cell takes column then row: item(2, 1) and
    // Cell(1, 2) are the same cell.
    QString cell(int row) { return widget<QTableWidget>(f().sgEval)->item(row, 1)->text(); }
    // The caption of the one button tells the state of the session: it reads "Réponse" while a
    // question waits for its answer and "Question" otherwise.
    bool answering() { return f().btQuestion.Caption() == u"Réponse"_s; }
    // Gives 0 to n - 1, both included. n must be at least 1, which is why the slot pickers test
    // for an empty list before drawing.
    int Below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(fRandom)); }
    // Hidden slots and given ones, which are read-only, are not open: the session types only into
    // open slots, apart from TypeIntoGiven.
    bool Open(int k) { return f().edValues[k]->Visible() && !f().edValues[k]->ReadOnly(); }
    QString Expected(int k) { return ExpectedText(f().iExercise, k, f().rValues[k]); }

    QColor Background(int k) { return edit(k)->palette().color(QPalette::Base); }
    QColor WidgetColor(TColor c) { return c == clDefault ? fNormalBase : ToQColor(c); }

    // A random visible slot that the learner can type into, 0 when there is none.
    int RandomOpenSlot()
    {
        // Slots are numbered from 1, which leaves 0 free to mean that no slot is open. Callers
        // have to test for it before using the number as an index.
        QList<int> open;
        for (int k = 1; k <= SlotCount; ++k)
            if (Open(k))
                open << k;
        return open.isEmpty() ? 0 : open.at(Below(int(open.size())));
    }

    // Types as the keyboard does: printable ASCII by its key, anything else as the key's text.
    void Type(int k, const QString& text)
    {
        // Selecting all and pressing Backspace empties the field first, so an empty text amounts
        // to erasing it. Erase relies on that.
        QLineEdit* e = edit(k);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // The range is 33 to 126, so ',' (44) is pressed as a key while a space (32) and "é"
            // are sent as the text of an unknown key.
            if (c.unicode() > 32 && c.unicode() < 127) {
                QTest::keyClick(e, char(c.unicode()));
            } else {
                // A character such as "🙂" takes two UTF-16 units, which must arrive in a single
                // key event to stay one character. The index then moves one further, so that the
                // second half is not sent again.
                const qsizetype n = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
                i += n - 1;
            }
        }
        // Read back from the widget and not copied from the argument, because the field may hold
        // less than was typed: it is limited to 1000 characters.
        fTyped[k] = e->text();
    }

    QString ChooseExercise()
    {
        lastAction = u"choose an exercise"_s;
        // Exercise numbers start at 1, hence the shift of the draw. The near misses noted for the
        // former question are dropped at once, since they say nothing about the new exercise.
        set->Action(f().ExerciseItem(1 + Below(ExerciseCount())))->trigger();
        fShifted = {};
        if (!reports.errors.isEmpty())
            return u"choosing an exercise reported: "_s + reports.LastMessage();
        if (f().iQuestions != 0 || f().iCorrect != 0 || answering())
            return u"a started exercise has no score and no question"_s;
        return QString();
    }

    QString ChooseGravity()
    {
        lastAction = u"choose g"_s;
        // State includes the expected values to 17 digits, so this also shows that a new g leaves
        // the question on screen as it was. The menu marks are not part of State and may move.
        const QString state = State();
        TMenuItem* items[] = {&f().mOptionsG980, &f().mOptionsG981, &f().mOptionsG100};
        set->Action(*items[Below(3)])->trigger();
        return State() == state ? QString() : u"choosing g changed the window"_s;
    }

    QString AboutBox()
    {
        lastAction = u"open and close the information box"_s;
        const QString state = State();
        // The recorder stands in for the real box and collects its title, so nothing has to be
        // closed here. Exactly one more title, and the right one, proves that the box was asked
        // for once.
        const qsizetype shown = reports.titles.size();
        set->Action(f().mHelpAbout)->trigger();
        if (reports.titles.size() != shown + 1 || reports.titles.last() != AboutTitle())
            return u"the information box was not shown"_s;
        return State() == state ? QString() : u"the information box changed the window"_s;
    }

    // Aide › Explication de la question (F2): the panel beside the window, which changes nothing on it;
    // now and then closed again.
    QString Explain()
    {
        lastAction = u"open the explanation"_s;
        const QString state = State();
        set->Action(f().mHelpExplain)->trigger();
        QWidget* panel = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"explanation")
                panel = w;
        // Only a graded question must bring up a visible panel. Before that, a missing or hidden
        // panel is accepted, which is why the pointer is tested again before closing it.
        if (f().Graded() && (!panel || !panel->isVisible()))
            return u"the explanation of a graded question is not shown"_s;
        ++explanations;
        if (panel && Below(3) == 0)
            panel->close();
        // The panel is a window of its own and may have become the active one. The main window is
        // made active again because the following actions press keys in its fields.
        QApplication::setActiveWindow(set->Window());
        return State() == state ? QString() : u"the explanation changed the window"_s;
    }

    // Exercice › Question d’une fiche… through the real boxes: the code of the question on
    // screen, of another question, or one mistyped; where the score would change, the box that says
    // so, agreed to or cancelled with Escape.
    QString OpenCode()
    {
        lastAction = u"open a question by its code"_s;
        QString code;
        const int kind = Below(3);
        // Kind 0 reopens the question on screen if it has a code and otherwise falls through to a
        // random one. The braced list is evaluated from left to right, so the order of the draws
        // is fixed and a seed replays the same code.
        if (kind == 0 && !f().Question().Code().isEmpty())
            code = f().Question().Code();
        else
            code = QuestionCode({1 + Below(ExerciseCount()), std::array{9.8, 9.81, 10.0}[std::size_t(Below(3))],
                std::uint32_t(fRandom()), std::uint64_t(Below(5000))});
        if (kind == 2)
            code[Below(int(code.size()))] = u'Z';  // mistyped, or now and then still the same
        const bool agree = Below(2) == 0;
        const QString state = State();
        // The score and the waiting state are noted before the boxes open, because a code that is
        // accepted changes them and the checks below compare with the old values.
        const int exercise = f().iExercise, asked = f().iQuestions, correct = f().iCorrect;
        const bool waiting = answering();
        // The real boxes for this action, the recorder's hooks put back afterwards.
        const auto recordedReport = Application.OnErrorReport;
        const auto recordedInformation = Application.OnInformation;
        const auto recordedInput = Application.OnInputQuery;
        const auto recordedConfirm = Application.OnConfirm;
        // From here on the hooks open real modal boxes, and the click on the menu item will not
        // return until they are closed. The timer below has to answer them.
        InstallDialogs(set->Window());
        bool asked_ = false, told = false, refused = false;
        QTimer boxes;
        // An interval of 0 fires on each turn of the event loop, the nested loop of a modal box
        // included. One timer can thus serve the input box and whichever box follows it.
        boxes.setInterval(0);
        boxes.callOnTimeout(set->Window(), [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // The flag keeps the code from being typed again if the timer fires while the input
            // box is still the active one.
            if (auto* input = qobject_cast<QInputDialog*>(modal); input && !asked_) {
                asked_ = true;
                QTest::keyClicks(input->findChild<QLineEdit*>(), code);
                input->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // The icon tells the two message boxes apart: a question mark belongs to the
                // warning about the score, anything else to the refusal of the code.
                if (box->icon() == QMessageBox::Question) {
                    told = true;
                    if (agree) {
                        for (QAbstractButton* button : box->buttons())
                            if (box->buttonRole(button) == QMessageBox::AcceptRole)
                                button->click();
                    } else
                        QTest::keyClick(box, Qt::Key_Escape);
                } else {
                    refused = true;
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        boxes.start();
        set->Action(f().mExerciseCode)->trigger();
        boxes.stop();
        // The recorder's hooks return before the first check, so that no early return leaves the
        // real boxes installed for the next action, where nobody would close them.
        Application.OnErrorReport = recordedReport;
        Application.OnInformation = recordedInformation;
        Application.OnInputQuery = recordedInput;
        Application.OnConfirm = recordedConfirm;
        ++codes;
        // The code is read again here and the outcome judged by that reading, not by the kind
        // drawn: the replaced character may have been a Z already, in which case the code is still
        // good.
        const TCodeReading reading = ReadQuestionCode(code);
        if (!asked_ || refused != !reading.origin)
            return u"the code %1 was %2"_s.arg(code, refused ? u"refused"_s : u"taken"_s);
        const bool otherExercise = reading.origin && reading.origin->exercise != exercise;
        // A warning is due when another exercise would wipe a score already begun, or when a
        // question of the same exercise is still unanswered. With 3 questions asked and none
        // waiting, a code of the same exercise must open without a warning.
        const bool changesScore = (otherExercise && asked > 0) || (!otherExercise && waiting);
        if (reading.origin && told != changesScore)
            return u"the code %1 %2 what happens to the score"_s.arg(code, told ? u"asked"_s : u"did not say"_s);
        if (!reading.origin || (told && !agree))
            return State() == state ? QString() : u"a code refused or cancelled changed the window"_s;
        fTyped = {};
        fShifted = {};
        if (f().Question().Code() != QuestionCode(*reading.origin) || !answering())
            return u"the question of the code %1 is not shown"_s.arg(code);
        // Another exercise starts again at 1, a waiting question is replaced without being counted
        // twice, and otherwise the count goes up. After 3 questions these give 1, 3 and 4; the
        // right answers fall to 0 in the first case and stay in the others.
        const int expected = otherExercise ? 1 : waiting ? asked : asked + 1;
        if (f().iQuestions != expected || f().iCorrect != (otherExercise ? 0 : correct))
            return u"opening the code %1 made the score %2 / %3"_s.arg(code).arg(f().iQuestions).arg(f().iCorrect);
        ++questions;
        return QString();
    }

    QString PressTab()
    {
        lastAction = u"press Tab"_s;
        const QString state = State();
        // Before any field has the focus there may be no focus widget, and the key then goes to
        // the window itself.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : set->Window();
        QTest::keyClick(focus, Qt::Key_Tab);
        // State does not record which field has the focus, so moving it is not taken for a change.
        return State() == state ? QString() : u"Tab changed the window"_s;
    }

    QString ClickShow()
    {
        lastAction = u"click Résultat"_s;
        // The red slots are listed before the click, because revealing them turns them yellow and
        // they could not be told apart afterwards.
        QList<int> red;
        for (int k = 1; k <= SlotCount; ++k)
            if (f().edValues[k]->Color() == clRed)
                red << k;
        const bool enabled = f().btShow.Enabled();
        const QString state = State();
        QTest::mouseClick(button(f().btShow), Qt::LeftButton);
        // When the button is disabled, or no slot is red, the click must have no effect at all.
        if (!enabled || red.isEmpty())
            return State() == state ? QString() : u"Résultat changed the window without a red slot"_s;
        ++reveals;
        for (int k : red) {
            // The control's colour and the background of its widget are checked separately: either
            // could be right while the other is not.
            if (f().edValues[k]->Color() != clYellow || Background(k) != kYellow)
                return u"revealed slot %1 is not yellow"_s.arg(k);
            if (edit(k)->text() != Expected(k))
                return u"revealed slot %1 shows %2, not %3"_s.arg(k).arg(edit(k)->text(), Expected(k));
        }
        return QString();
    }

    QString TypeExpected()
    {
        lastAction = u"type an expected value"_s;
        if (const int k = RandomOpenSlot())
            Type(k, Expected(k));
        return QString();
    }

    // A near miss: one unit more or less at the last shown decimal (always wrong), fewer or
    // more decimals, or the other separator.
    QString TypeNearMiss()
    {
        lastAction = u"type a near miss"_s;
        const int k = RandomOpenSlot();
        if (!k)
            return QString();
        // The shift is measured in the decimals on display. A value shown as 3.14 with d = 2 is
        // typed as 3.15 or 3.13, starting from the displayed number and not from the exact one.
        const double e = f().rValues[k];
        const int d = ValueDecimals(e);
        // Slot 9 of exercise 2 is read as a duration with a colon, so a shift by one decimal unit
        // would mean nothing there.
        const bool time = f().iExercise == 2 && k == 9;
        switch (Below(4)) {
        case 0:
            if (!time && std::fabs(e) < 1e9) {
                const double shown = StrToFloat(FormatValue(e));
                const double step = (Below(2) ? 1 : -1) * std::pow(10.0, -d);
                Type(k, FloatToStrFixed(shown + step, d));
                // Must be graded wrong, unless the display rule writes the typed value with fewer
                // decimals, which may round it back onto the expected one (0.00011 is written
                // 0.0001, as 0.0000999 is: both right).
                if (ValueDecimals(StrToFloat(fTyped[k])) >= d)
                    fShifted[k] = fTyped[k];
                return QString();
            }
            // Reached for the duration and for values of a thousand million or more. Nothing is
            // noted in fShifted, so Grade does not insist on a verdict for this text.
            Type(k, FloatToStrFixed(e + 0.01, 2));
            return QString();
        // The lower bound of 0 keeps a value shown without decimals from asking for -1 of them.
        // Rounding may or may not still give the expected value, so no verdict is noted here
        // either.
        case 1: Type(k, FloatToStrFixed(e, std::max(0, d - 1))); return QString();
        case 2: Type(k, FloatToStrFixed(e, d + 2)); return QString();
        default: {
            // With ',' as the decimal separator "3,5" is typed as "3.5", and the reverse with '.'.
            // MustStop decides at grading time whether the result still counts as a number.
            QString text = Expected(k);
            text.replace(
                DefaultFormatSettings.DecimalSeparator, DefaultFormatSettings.DecimalSeparator == u',' ? u'.' : u',');
            Type(k, text);
            return QString();
        }
        }
    }

    QString TypeGarbage()
    {
        lastAction = u"type garbage"_s;
        // The pieces mix digits with both separators, signs, exponents, colons, no-break spaces,
        // an emoji and a digit of another script, so that some strings are numbers, some are
        // durations and many are neither.
        static const QStringList pieces = {u"0"_s, u"1"_s, u"2"_s, u"5"_s, u"9"_s, u","_s, u"."_s, u"e"_s, u"E"_s,
            u"-"_s, u"+"_s, u" "_s, u":"_s, u"a"_s, u"x"_s, u"é"_s, u"₁"_s, u"\u00A0"_s, u"\u202F"_s, u"🙂"_s, u"%"_s,
            u"'"_s, u"1e999"_s, u"inf"_s, u"NaN"_s, u"0x1F"_s, u"٣"_s, u"1:05"_s, u"12:30"_s};
        const int k = RandomOpenSlot();
        if (!k)
            return QString();
        // One text in ten is long, with 20 to 199 pieces; the others have 1 to 6, short enough to
        // form a valid number or duration now and then.
        const int count = Below(10) == 0 ? 20 + Below(180) : 1 + Below(6);
        QString text;
        for (int i = 0; i < count; ++i)
            text += pieces.at(Below(int(pieces.size())));
        Type(k, text);
        return QString();
    }

    // A page of mixed text pasted into a field (Ctrl+V), a few thousand characters long.
    QString PasteLongText()
    {
        lastAction = u"paste a long text"_s;
        static const QStringList words = {u"Vitesse"_s, u"V₂"_s, u"="_s, u"3,5"_s, u"m/s"_s, u"débit"_s, u"1.5"_s,
            u"α"_s, u"η"_s, u"🙂"_s, u"1e999"_s, u"\u00A0"_s, u"\u202F"_s, u";"_s, u"٣"_s, u"12:30"_s};
        const int k = RandomOpenSlot();
        if (!k)
            return QString();
        QString text;
        // From 2000 to 12000 characters, always above the field's limit, so that each paste
        // exercises the cut.
        const int length = 2000 + Below(10001);
        while (text.size() < length)
            text += words.at(Below(int(words.size()))) + u' ';
        QApplication::clipboard()->setText(text);
        QLineEdit* e = edit(k);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        fTyped[k] = e->text();
        ++pastes;
        // A field holds its first 1 000 characters.
        return e->text() == text.left(1000) ? QString() : u"the pasted text is not in slot %1"_s.arg(k);
    }

    QString Erase()
    {
        lastAction = u"erase a field"_s;
        if (const int k = RandomOpenSlot())
            Type(k, QString());
        return QString();
    }

    QString TypeIntoGiven()
    {
        lastAction = u"type into a given value"_s;
        QList<int> given;
        for (int k = 1; k <= SlotCount; ++k)
            if (f().edValues[k]->Visible() && f().bGiven[k])
                given << k;
        if (given.isEmpty())
            return QString();
        const int k = given.at(Below(int(given.size())));
        QLineEdit* e = edit(k);
        e->setFocus();
        QTest::keyClicks(e, u"7"_s);
        QTest::keyClick(e, Qt::Key_Backspace);
        return QString();  // the invariants check the value is still shown
    }

    QString ClickQuestion()
    {
        // The description is chosen before the click, since the click itself changes the caption
        // it depends on.
        lastAction = answering() ? u"click Réponse"_s : u"click Question"_s;
        return answering() ? Grade() : Ask();
    }

    QString Ask()
    {
        const int asked = f().iQuestions;
        QTest::mouseClick(button(f().btQuestion), Qt::LeftButton);
        ++questions;
        fTyped = {};
        fShifted = {};
        // Grade empties the recorder after each stop it expected, so any message found here is one
        // that should not have come.
        if (!reports.errors.isEmpty())
            return u"a new question reported: "_s + reports.LastMessage();
        if (f().iQuestions != asked + 1 || !answering() || f().btShow.Enabled())
            return u"a new question is counted, waits for its answer and disables Résultat"_s;
        for (int k = 1; k <= SlotCount; ++k) {
            if (Open(k) && !edit(k)->text().isEmpty())
                return u"asked slot %1 is not empty"_s.arg(k);
            // Both asked and given slots need a finite value: an infinity or a NaN could be
            // neither displayed nor answered.
            if ((Open(k) || f().bGiven[k]) && !std::isfinite(f().rValues[k]))
                return u"slot %1 expects %2"_s.arg(k).arg(f().rValues[k]);
        }
        return QString();
    }

    // Whether the grading must stop on a text that is not a number, judged slot by slot.
    bool MustStop()
    {
        // This works out, apart from the grading, which texts must stop it. Empty and read-only
        // fields are passed over, and one unreadable text is enough.
        for (int k = 1; k <= SlotCount; ++k) {
            const QString text = f().edValues[k]->Text();
            if (f().edValues[k]->ReadOnly() || text.isEmpty())
                continue;
            double value = 0;
            if (f().iExercise == 2 && k == 9) {
                // The shape is judged on UTF-8 bytes: "1:05" has 4 with the colon second, "12:30"
                // has 5 with the colon third. Hence "é:05", also 5 bytes with the colon third, has
                // the shape and stops the grading, because "é" is not a number. A text without the
                // shape does not stop it.
                const QByteArray bytes = text.toUtf8();
                const bool shaped
                    = (bytes.size() == 4 && bytes.at(1) == ':') || (bytes.size() == 5 && bytes.at(2) == ':');
                if (shaped
                    && (!TryStrToFloat(QString::fromUtf8(bytes.right(2)), value)
                        || !TryStrToFloat(QString::fromUtf8(bytes.left(bytes.size() - 3)), value)))
                    return true;
            } else if (!TryStrToFloat(text, value)) {
                return true;
            }
        }
        return false;
    }

    QString Grade()
    {
        // The prediction, the comparison with the expected texts and the old score are all taken
        // before the click, so that they describe the window as it was when graded.
        const bool mustStop = MustStop();
        bool allExpected = true;
        for (int k = 1; k <= SlotCount; ++k)
            if (Open(k) && edit(k)->text() != Expected(k))
                allExpected = false;
        const int correct = f().iCorrect;
        const qsizetype errors = reports.errors.size();
        const int reported = Application.ErrorCount();
        const QString state = State();
        // Now and then the real report, dismissed as a hurried learner does: with Escape or its
        // close box, which must answer OK and leave the session going.
        if (mustStop && Below(4) == 0)
            return RealReportDismissed(state, reported);
        QTest::mouseClick(button(f().btQuestion), Qt::LeftButton);
        if (mustStop) {
            ++conversionErrors;
            if (reports.errors.size() != errors + 1)
                return u"a text that is not a number was graded"_s;
            // The quoted text may contain anything, line breaks included, hence the option that
            // lets the dot match them. The name of the field is taken as everything up to the
            // first comma.
            static const QRegularExpression message(
                u"^Dans le champ [^,]+, «\u00A0(.*)\u00A0» n’est pas (un nombre|une durée)\u00A0: "_s,
                QRegularExpression::DotMatchesEverythingOption);
            const QRegularExpressionMatch match = message.match(reports.LastMessage());
            if (!match.hasMatch())
                return u"unexpected report: "_s + reports.LastMessage().left(200);
            // A long text is quoted cut, so that the report stays a few lines high.
            if (match.captured(1).toUcs4().size() > kQuotedCharacters + 1)
                return u"the report quotes %1 characters"_s.arg(match.captured(1).size());
            // These reports were expected. Left in place, they would make the next Ask or
            // ChooseExercise fail.
            reports.errors.clear();
            reports.reports.clear();
            return State() == state ? QString() : u"a stopped grading changed the window"_s;
        }
        ++gradings;
        if (reports.errors.size() != errors)
            return u"the grading reported: "_s + reports.LastMessage();
        if (answering())
            return u"a graded question still waits for its answer"_s;
        // A grading adds one right answer or none. Any other difference is an error in the count.
        const bool right = f().iCorrect == correct + 1;
        if (!right && f().iCorrect != correct)
            return u"the grading counted %1 right answers"_s.arg(f().iCorrect - correct);
        rightGradings += right ? 1 : 0;
        if (f().btShow.Enabled() == right)
            return u"Résultat is enabled after a wrong grading only"_s;
        for (int k = 1; k <= SlotCount; ++k) {
            if (!Open(k))
                continue;
            // Two one-sided rules: the expected text must not be red, and a noted near miss that
            // is still in the field must be. Other texts, such as one with fewer decimals, may be
            // graded either way.
            const bool red = f().edValues[k]->Color() == clRed;
            if (red && edit(k)->text() == Expected(k))
                return u"slot %1 holds its expected text %2 and is graded wrong"_s.arg(k).arg(Expected(k));
            if (!red && fShifted[k] && edit(k)->text() == *fShifted[k])
                return u"slot %1 holds %2, off by one unit from %3, and is graded right"_s.arg(k).arg(
                    *fShifted[k], Expected(k));
        }
        if (allExpected && !right)
            return u"every slot holds its expected text and the question is graded wrong"_s;
        // Only a right grading is tied to a picture, compared pixel by pixel with the one loaded
        // in the constructor.
        const QImage verdict = widget<QLabel>(f().imEval)->pixmap().toImage();
        if (right && verdict != fCorrect)
            return u"a right grading does not show the correct picture"_s;
        return QString();
    }

    QString RealReportDismissed(const QString& state, int reported)
    {
        lastAction = u"click Réponse, dismiss the real report"_s;
        const auto recordedReport = Application.OnErrorReport;
        const auto recordedInformation = Application.OnInformation;
        // The real box blocks the click below until it is closed, so the dismissal is queued
        // beforehand and runs inside the box's own event loop.
        InstallDialogs(set->Window());
        const bool escape = Below(2) == 0;
        QString broken;
        QTimer::singleShot(0, set->Window(), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                broken = u"no report shown"_s;
                return;
            }
            if (!box->screen()->availableGeometry().contains(box->frameGeometry()))
                broken = u"the report is larger than the screen"_s;
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
            // If the box survived the dismissal, the click on Réponse would never return and the
            // test would hang. OK is therefore pressed after noting the failure.
            if (box->isVisible()) {
                broken = escape ? u"Escape leaves the report open"_s : u"the close box leaves the report open"_s;
                box->button(QMessageBox::Ok)->click();
            }
        });
        QTest::mouseClick(button(f().btQuestion), Qt::LeftButton);
        Application.OnErrorReport = recordedReport;
        Application.OnInformation = recordedInformation;
        ++conversionErrors;
        ++realReports;
        if (!broken.isEmpty())
            return broken;
        // The recorder received nothing while the real boxes were installed, so the stop is proved
        // by the application's own error count, taken by Grade before the click.
        if (Application.ErrorCount() != reported + 1)
            return u"a text that is not a number was graded"_s;
        return State() == state ? QString() : u"a stopped grading changed the window"_s;
    }

    // Types the expected text into every open slot and grades: always right.
    QString AnswerAllRight()
    {
        // Without a waiting question the button would ask one instead of grading, so one is asked
        // first. Its invariants are checked here because Step checks them only after the whole
        // action, when the question is already graded.
        if (!answering()) {
            lastAction = u"click Question"_s;
            if (const QString broken = Ask(); !broken.isEmpty())
                return broken;
            if (const QString broken = Invariants(); !broken.isEmpty())
                return broken;
        }
        lastAction = u"answer every slot right"_s;
        for (int k = 1; k <= SlotCount; ++k)
            if (Open(k))
                Type(k, Expected(k));
        const int correct = f().iCorrect;
        if (const QString broken = Grade(); !broken.isEmpty())
            return broken;
        return f().iCorrect == correct + 1 ? QString() : u"the expected texts are graded wrong"_s;
    }

    // What the learner sees, as text: for telling whether an action changed anything.
    QString State()
    {
        // Where the focus is, which g is marked and which other windows are open are left out:
        // those may change in actions that must leave everything else alone. Anything added here
        // is at once forbidden to change by all the callers that compare two states.
        QStringList parts;
        parts << f().btQuestion.Caption() << QString::number(f().btShow.Enabled()) << f().edDetails.Text()
              << f().edFluidName.Text() << f().edFluidDensity.Text() << QString::number(f().iQuestions)
              << QString::number(f().iCorrect) << QString::number(f().iExercise);
        for (int row = 0; row < 4; ++row)
            parts << f().sgEval.Cell(1, row);
        for (int k = 1; k <= SlotCount; ++k) {
            // The expected value is written with 17 significant digits, enough to tell any two
            // doubles apart, so even a change that the display would round away is noticed.
            const TfRivulon2::Slot slot = f().SlotControls(k);
            parts << slot.caption->Caption() << slot.unit->Caption() << edit(k)->text()
                  << QString::number(slot.edit->Visible()) << QString::number(slot.edit->ReadOnly())
                  << QString::number(slot.edit->Color()) << QString::number(f().rValues[k], 'g', 17);
        }
        // The cache key identifies a pixmap without comparing pixels. Loading the same picture
        // again gives a new key and so counts as a change.
        parts << QString::number(widget<QLabel>(f().imEval)->pixmap().cacheKey())
              << QString::number(widget<QLabel>(f().imExercise)->pixmap().cacheKey());
        return parts.join(u'|');
    }

    // The rules that hold after every action.
    QString Invariants()
    {
        TfRivulon2& w = f();
        if (w.iCorrect < 0 || w.iCorrect > w.iQuestions)
            return u"%1 right out of %2 questions"_s.arg(w.iCorrect).arg(w.iQuestions);
        const QString caption = button(w.btQuestion)->text();
        if ((caption != u"Question"_s && caption != u"Réponse"_s) || caption != w.btQuestion.Caption())
            return u"the question button reads %1"_s.arg(caption);
        if (button(w.btShow)->isEnabled() != w.btShow.Enabled())
            return u"Résultat's widget and control disagree"_s;
        // The raw text is used because toPlainText would turn no-break spaces into ordinary ones,
        // and the comparison with the control would then fail.
        if (w.edDetails.Lines.Count() != 1
            || widget<QPlainTextEdit>(w.edDetails)->document()->toRawText() != w.edDetails.Text())
            return u"the memo does not show its one line"_s;

        // The grid shows the score of the last grading: every question but the waiting one.
        for (int row = 0; row < 4; ++row)
            if (cell(row) != w.sgEval.Cell(1, row))
                return u"grid row %1 shows %2 instead of %3"_s.arg(row).arg(cell(row), w.sgEval.Cell(1, row));
        // With 4 questions asked, the last still waiting, and 2 right, the grid must show 3
        // graded, 2 right, 1 wrong and 67 %.
        const int graded = w.iQuestions - (answering() ? 1 : 0);
        if (cell(0).isEmpty()) {
            if (graded != 0 || w.iCorrect != 0 || !cell(1).isEmpty() || !cell(2).isEmpty() || !cell(3).isEmpty())
                return u"the grid is empty after %1 graded questions"_s.arg(graded);
        } else {
            // A rate exactly halfway goes to the even number under the default rounding mode: 1
            // right out of 8 is 12.5 and shows as 12.
            const int rate = int(std::nearbyint(double(w.iCorrect) / double(graded) * 100));
            const QStringList shown = {cell(0), cell(1), cell(2), cell(3)};
            const QStringList expected = {FormatCount(graded, QString()), FormatCount(w.iCorrect, QString()),
                FormatCount(graded - w.iCorrect, QString()), FormatCount(rate, u"%"_s)};
            if (shown != expected)
                return u"the grid shows [%1] instead of [%2]"_s.arg(shown.join(u'/'), expected.join(u'/'));
        }

        // Exactly one of the three g items must be checked: none, or two at once, is an error.
        int marks = 0;
        for (TMenuItem* item : {&w.mOptionsG980, &w.mOptionsG981, &w.mOptionsG100})
            marks += set->Action(*item)->isChecked() ? 1 : 0;
        if (marks != 1)
            return u"%1 gravity marks"_s.arg(marks);

        for (int k = 1; k <= SlotCount; ++k) {
            // The widget must agree with its control in visibility, lock, text and colour. The
            // visibility test holds only because the constructor shows the window: a field of a
            // hidden window is itself not visible.
            const TEdit& model = *w.edValues[k];
            QLineEdit* e = edit(k);
            if (e->isVisible() != model.Visible() || e->isReadOnly() != model.ReadOnly() || e->text() != model.Text()
                || Background(k) != WidgetColor(model.Color()))
                return u"slot %1: the widget does not show its control"_s.arg(k);
            // A given slot is locked, out of the Tab order and cream, and shows its formatted
            // value. A slot that is not given must be unlocked and in the Tab order, even while it
            // is hidden.
            if (w.bGiven[k]) {
                if (!model.ReadOnly() || model.TabStop() || model.Color() != clCream || Background(k) != kCream)
                    return u"given slot %1 is not locked and cream"_s.arg(k);
                if (e->text() != FormatValue(w.rValues[k]))
                    return u"given slot %1 shows %2 instead of %3"_s.arg(k).arg(e->text(), FormatValue(w.rValues[k]));
            } else if (model.ReadOnly() || !model.TabStop()) {
                return u"asked slot %1 is locked"_s.arg(k);
            }
            // Red and yellow are verdicts on what the learner typed, so they may appear only on a
            // slot that is visible and asked.
            const bool marked = model.Color() == clRed || model.Color() == clYellow;
            if ((w.bGiven[k] || !model.Visible()) && marked)
                return u"given or hidden slot %1 is red or yellow"_s.arg(k);
        }
        return QString();
    }

    std::mt19937 fRandom;
    // The text each field held just after the session last typed or pasted into it, by slot
    // number; index 0 is unused. It is emptied with each new question.
    std::array<QString, SlotCount + 1> fTyped;
    // Holds a near miss that must be graded wrong, and nothing for the other slots. It is not
    // cleared when the field is typed over: Grade applies it only if the field still holds that
    // very text.
    std::array<std::optional<QString>, SlotCount + 1> fShifted;
    QColor fNormalBase;
    QImage fCorrect;
};

// AddressSanitizer holds freed memory back for a while: resident memory then says nothing.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces the sanitizer by a macro, Clang through __has_feature. The second test is nested
// because a preprocessor without __has_feature could not parse the call on the same line as the
// check for it.
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif
#else
constexpr bool kMemoryMeasurable = true;
#endif

// The handler that QtTest installed, saved by initTestCase when QuietPlatform takes its place.
// QuietPlatform calls it without a test, so it must be set first.
QtMessageHandler gQtTestHandler = nullptr;

// The offscreen platform cannot size or raise the dialogs a session opens, and says so each time;
// past 2 000 messages QtTest prints nothing more, the session's own figures included.
void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only warnings that begin with this phrase are dropped; all other messages go on to QtTest
    // unchanged.
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"))
        return;
    gQtTestHandler(type, context, message);
}

std::uint32_t SessionSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The seed is 32 bits wide: the clock's count is masked to its low half, and a larger number
    // from the environment is cut in the same way. Without the variable each call gives a fresh
    // seed, so the two test functions run different sessions.
    return std::uint32_t(EnvNumber("RIVULON2_SESSION_SEED", std::uint64_t(now.count()) & 0xFFFFFFFFu));
}

}  // namespace

class TestRandomSession : public QObject {
    Q_OBJECT

public:
    TestRandomSession()
    {
        // QtTest stops a test function after five minutes; a long session may take hours.
        if (EnvNumber("RIVULON2_SESSION_QUESTIONS", 0) || EnvNumber("RIVULON2_SESSION_ACTIONS", 0) > 20000) {
            // A limit already set by the user is kept; otherwise it becomes 86400000 ms, which is
            // 24 hours. The constructor is early enough, as it runs before QtTest starts the first
            // function.
            if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
                qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
        }
    }

private Q_SLOTS:
    // Done here and not in the constructor, because QtTest's own handler must already be installed
    // for it to be the one returned and saved.
    void initTestCase() { gQtTestHandler = qInstallMessageHandler(QuietPlatform); }

    void randomSession()
    {
        const std::uint32_t seed = SessionSeed();
        const auto wantedQuestions = EnvNumber("RIVULON2_SESSION_QUESTIONS", 0);
        const auto wantedActions = EnvNumber("RIVULON2_SESSION_ACTIONS", 5000);
        qInfo("session seed %u (replay with RIVULON2_SESSION_SEED=%u)", seed, seed);
        // Memory every `every` actions (100 000 unless RIVULON2_SESSION_REPORT says), from the first
        // one on against the start: resident, and the heap in use.
        const auto every = std::max<std::uint64_t>(1, EnvNumber("RIVULON2_SESSION_REPORT", 100000));
        // The window exists before memory is first measured, so its creation does not count as
        // growth.
        Session s(seed, false);
        const qint64 startKiB = ResidentKiB(), startHeapKiB = HeapKiB();
        qint64 midKiB = -1;
        const auto start = std::chrono::steady_clock::now();
        // A number of questions other than zero decides alone when to stop; the number of actions
        // counts only without it.
        while (
            wantedQuestions ? std::uint64_t(s.questions) < wantedQuestions : std::uint64_t(s.actions) < wantedActions) {
            const QString broken = s.Step();
            // The seed and the action number are what a replay needs: the same seed leads to the
            // same action again.
            QVERIFY2(broken.isEmpty(),
                qPrintable(u"seed %1, action %2 (%3): %4"_s.arg(seed).arg(s.actions).arg(s.lastAction, broken)));
            if (std::uint64_t(s.actions) % every == 0) {
                qInfo("memory after %d actions (%d questions): resident %lld KiB, heap in use %lld KiB", s.actions,
                    s.questions, ResidentKiB(), HeapKiB());
                // The first report sets the base for the growth check at the end, which allows 16
                // MiB above it. A session shorter than one interval, such as 5000 actions against
                // 100000, leaves it at -1 and skips the check.
                if (midKiB < 0)
                    midKiB = ResidentKiB();
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const qint64 endKiB = ResidentKiB();
        qInfo("seed %u: %d actions, %d questions, %d gradings (%d right), %d stopped on a text (%d on the real "
              "report), %d long pastes, %d reveals, %d explanations, %d codes, %.1f s; "
              "resident %lld KiB at the start, %lld KiB at the end; heap in use %lld KiB, then %lld KiB",
            seed, s.actions, s.questions, s.gradings, s.rightGradings, s.conversionErrors, s.realReports, s.pastes,
            s.reveals, s.explanations, s.codes, seconds, startKiB, endKiB, startHeapKiB, HeapKiB());
        // A session that never graded, never graded right or never met an unreadable text would
        // have passed without testing those paths, so it counts as a failure.
        QVERIFY2(s.gradings > 0 && s.rightGradings > 0 && s.conversionErrors > 0, qPrintable(u"seed %1"_s.arg(seed)));
        // Nothing is allocated per question: past the first report memory stays within a few MiB.
        if (kMemoryMeasurable && midKiB > 0)
            QVERIFY2(endKiB - midKiB < 16 * 1024,
                qPrintable(u"seed %1: resident memory grew from %2 to %3 KiB"_s.arg(seed).arg(midKiB).arg(endKiB)));
    }

    // The working folder is the same, byte for byte, after a session; the window opened no
    // file in it but its nine pictures and created, changed or removed nothing.
    void sessionWritesNothing()
    {
        const std::uint32_t seed = SessionSeed();
        // Built directly inside the optional, because a Session can be neither copied nor moved.
        std::optional<Session> s(std::in_place, seed, true);
        QVERIFY(s->watch->Works());
        while (s->actions < 600) {
            const QString broken = s->Step();
            QVERIFY2(broken.isEmpty(),
                qPrintable(u"seed %1, action %2 (%3): %4"_s.arg(seed).arg(s->actions).arg(s->lastAction, broken)));
        }
        // The window is taken down while the watch still lives, so that a file written on closing
        // is caught by the last Drain. The order is that of the destructor, which then finds
        // nothing left to release.
        s->panel.reset();
        s->set.reset();
        s->form.reset();
        s->watch->Drain();
        const QStringList pictures = PictureFolder::PictureNames();
        QVERIFY2(s->watch->others.isEmpty(), qPrintable(s->watch->others.join(u", "_s)));
        // Shows that the watch really recorded: with no events at all, the checks on both lists
        // would pass without proving anything.
        QVERIFY(s->watch->opened.contains(u"fluides1.jpg"_s));
        for (const QString& name : std::as_const(s->watch->opened))
            QVERIFY2(pictures.contains(name), qPrintable(u"seed %1: opened %2"_s.arg(seed).arg(name)));
        // The watch ends before the second snapshot, which opens every file in the folder. The
        // comparison then covers names, permissions, sizes and contents.
        s->watch.reset();
        QCOMPARE(Snapshot(s->folder.Path()), s->before);
        // The folder held as many entries as there are pictures from the start, so no other file
        // was there for the window to find.
        QCOMPARE(int(s->before.size()), int(pictures.size()));
    }
};

QTEST_MAIN(TestRandomSession)
#include "tst_random_session.moc"
