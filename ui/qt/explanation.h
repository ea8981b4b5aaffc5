// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of the question on screen: its code, each asked field with what was typed, its
// state in words and what a wrong answer reads as, how a later try went, and the worked solution
// once it is asked for or the answers are revealed; with the buttons "Réessayer" and "Voir la
// solution". Opened from "Aide › Explication de la question" or F2 once the question has been
// graded; it follows every grading, try and new question.
//
// It stands beside the window, never over it: in a window of its own where the screen has room
// beside (or below) the main window, else docked into the main window, whose form is then drawn
// smaller to leave it room. It also marks the fields whose wrong value follows from wrong earlier
// answers with an arrow pointing upstream instead of the cross of a wrong field.
#pragma once

#include <QPointer>

#include <memory>
#include <vector>

class QAction;
class QObject;
class QDockWidget;
class QPushButton;
class QTextBrowser;
class QWidget;
class TfRivulon2;
class WidgetSet;

class ExplanationPanel {
public:
    ExplanationPanel(TfRivulon2& form, WidgetSet& widgets);
    ~ExplanationPanel();
    ExplanationPanel(const ExplanationPanel&) = delete;
    ExplanationPanel& operator=(const ExplanationPanel&) = delete;

    // The panel as it shows now: its own window, or the dock in the main window; null before it
    // is first shown.
    QWidget* Window() const;
    // Whether it is docked into the main window.
    bool Docked() const;
    // Its text as a reader sees it.
    QString Text() const;
    // Its buttons.
    QPushButton* RetryButton() const { return fRetry; }
    QPushButton* SolutionButton() const { return fSolution; }

private:
    void Show();
    void Update();
    void Build();
    void Place();
    void MarkFields();

    TfRivulon2& fForm;
    WidgetSet& fWidgets;
    QAction* fAction;
    QPointer<QWidget> fContent;  // the text and the buttons, in the window or the dock
    QPointer<QWidget> fWindow;
    QPointer<QDockWidget> fDock;
    QTextBrowser* fText = nullptr;
    QPushButton* fRetry = nullptr;
    QPushButton* fSolution = nullptr;
    std::vector<QPointer<QWidget>> fMarks;  // per slot, the upstream mark over its field
    // Shows the main window's tooltips wrapped within the screen and clear of the panel's window:
    // a field's message is long, and a tooltip under the panel is cut.
    std::unique_ptr<QObject> fTips;
};
