// SPDX-License-Identifier: GPL-3.0-or-later
// Shared test fixtures: a working folder holding the real pictures, a recorder for the error
// reports and information boxes, and the main window created as at start-up.
#pragma once

#include "exercises/display.h"
#include "exercises/models.h"
#include "exercises/table.h"
#include "platform/application.h"
#include "platform/runtime.h"
#include "ui/main_window.h"
#include "ui/procedures.h"
#include "ui/slot_view.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A temporary working folder with copies of the nine rendered pictures; the process works in
// it while the object lives.
class PictureFolder {
public:
    PictureFolder();
    ~PictureFolder();
    QString Path() const { return fDir.path(); }
    QString File(const QString& name) const { return fDir.filePath(name); }
    void Remove(const QString& name) const;
    void Write(const QString& name, const QByteArray& bytes) const;
    static QStringList PictureNames();
    static QString SourceDir();

private:
    QTemporaryDir fDir;
    QString fPrevious;
};

// Captures what the application would show in its dialogs.
class ReportRecorder {
public:
    ReportRecorder();
    ~ReportRecorder();
    QStringList errors;  // full report texts
    QList<TErrorReport> reports;
    QStringList titles, informations;
    // Answers to the boxes that ask for a line of text, in order (none left: cancelled), and the
    // prompts they were asked with.
    QStringList inputs, prompts;
    // Answers to the boxes that ask whether to go on, in order (none left: cancelled), and the
    // texts they were asked with.
    QList<bool> confirmations;
    QStringList questions;
    // The message of the last report: its first line.
    QString LastMessage() const;
};

// Sets the decimal and thousands separators for the life of the object.
class SeparatorScope {
public:
    SeparatorScope(QChar decimal, QChar thousands);
    ~SeparatorScope();

private:
    TFormatSettings fSaved;
};

// The main window created at start-up in a picture folder, French separators, reports recorded.
struct WindowFixture {
    explicit WindowFixture(QChar decimal = u',', QChar thousands = u' ');
    PictureFolder folder;
    SeparatorScope separators;
    ReportRecorder reports;
    std::unique_ptr<TfRivulon2> form;
    TfRivulon2& f() { return *form; }

    // Chooses exercise n from the menu.
    void Choose(int n);
    // Clicks "Question" with the random generator seeded by `seed`.
    void Ask(std::uint32_t seed);
    // Types the expected value of every open visible slot (times as h:mm) and clicks "Réponse".
    void AnswerRight();
};

// The text a learner types for the expected value of slot k of exercise n.
QString ExpectedText(int exercise, int k, double value);

// The gravity menu item of g (9.8, 9.81 or 10), and a click on it.
TMenuItem& GravityItem(TfRivulon2& form, double g);
void ChooseGravity(TfRivulon2& form, double g);

// |actual - expected| <= relative * |expected| + absolute.
bool Near(double actual, double expected, double relative, double absolute = 0);
