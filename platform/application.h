// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the one guard through which every event enters the program's code,
// and the hooks that show an error report or an information box. The widget set installs real
// dialogs, tests install recorders, the sheet command reports on standard error.
#pragma once

#include <QString>

#include <functional>

class Exception;
class TForm;

// What the report of an error shows. It only informs: the program goes on, with the state the
// handler had reached, whatever the user does with it.
struct TErrorReport {
    enum class Kind {
        TypedValue,  // a typed value the program cannot read: the learner corrects it
        Unexpected,  // anything else that stopped a handler
    };
    Kind kind = Kind::Unexpected;
    QString title;
    QString text;
};

class TApplication {
public:
    // Shows the report of an error that escaped a handler.
    std::function<void(const TErrorReport& report)> OnErrorReport;
    // Shows a modal information box with a single OK button.
    std::function<void(const QString& title, const QString& text)> OnInformation;
    // Asks for one line of text in a modal box with OK and Cancel: false when cancelled.
    std::function<bool(const QString& title, const QString& prompt, QString& value)> OnInputQuery;
    // Asks whether to go on with an action that `text` describes, in a modal box with a button
    // `accept` and a button to cancel: true to go on.
    std::function<bool(const QString& title, const QString& text, const QString& accept)> OnConfirm;

    // Runs an event handler; an exception escaping it is reported and goes no further.
    void Dispatch(const std::function<void()>& handler);

    void MessageBoxInformation(const QString& title, const QString& text);
    // Asks for a line of text; false when the user cancels, or when nobody can be asked.
    bool InputQuery(const QString& title, const QString& prompt, QString& value);
    // True when the user chooses to go on; false when they cancel, or when nobody can be asked.
    bool Confirm(const QString& title, const QString& text, const QString& accept);

    // How many errors have been reported since the start.
    int ErrorCount() const { return fErrorCount; }

    // The main window: the first form created. Its field being read names an unreadable value.
    TForm* MainForm() const { return fMainForm; }
    void SetMainForm(TForm* form) { fMainForm = form; }

private:
    void ReportError(const TErrorReport& report);
    int fErrorCount = 0;
    TForm* fMainForm = nullptr;
};

extern TApplication Application;

// The report of an error that escaped a handler while `form` (may be null) was as it is: a typed
// value that cannot be read when the form names the field it was reading, else an unexpected
// error, its message with a full stop added when it has none.
TErrorReport ErrorReport(const QString& message, bool conversion, const TForm* form);
