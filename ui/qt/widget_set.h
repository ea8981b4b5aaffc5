// The Qt Widgets view of a form: one real widget per control, each property change of a control
// mirrored onto its widget, and the user's clicks and typing turned into control events.
#pragma once

#include "platform/controls.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class QAction;

class WidgetSet {
public:
    // Builds the window of `form` with its menu bar and every control, in the controls' state.
    explicit WidgetSet(TForm& form);
    ~WidgetSet();
    WidgetSet(const WidgetSet&) = delete;
    WidgetSet& operator=(const WidgetSet&) = delete;

    QMainWindow* Window() const { return fWindow.get(); }
    // The widget of a control (its object name is the control's name).
    QWidget* Widget(const TControl& control) const;
    // The menu action of a leaf menu item.
    QAction* Action(const TMenuItem& item) const;

private:
    void BuildMenu(TMenuItem& item, class QMenu* into);

    TForm& fForm;
    std::unique_ptr<QMainWindow> fWindow;
    std::vector<std::unique_ptr<ControlPeer>> fPeers;
};

// Installs the real modal error report (OK / Abort) and information box on the application.
void InstallDialogs(QWidget* parent);

// The Qt colour of a control colour; invalid for clDefault.
QColor ToQColor(TColor color);
