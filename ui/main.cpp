// The program: the window of exercises and its event loop.
#include "platform/application.h"
#include "platform/runtime.h"
#include "ui/main_window.h"
#include "ui/qt/widget_set.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

bool DisplayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "rivulon2: no display available (set DISPLAY or WAYLAND_DISPLAY to show the window)\n");
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    InitFormatSettings();
    InstallDialogs(nullptr);

    std::unique_ptr<TfRivulon2> form = CreateMainWindow();
    WidgetSet widgets(*form);
    widgets.Window()->show();
    return app.exec();
}
