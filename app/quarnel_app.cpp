// SPDX-License-Identifier: MIT
// The application object: display check, Qt start-up, the main window run until it is closed.
#include "app/quarnel_app.h"

#include <cstdio>

#include "app/app_language.h"

#include "window/app_icon.h"
#include "window/quarnel_dlg.h"

CQuarnelApp::CQuarnelApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("quarnel"));
    setApplicationVersion(QStringLiteral("1.0.0.1"));
    // Wayland's app id and the X11 class: the desktop file's name, so docks show its icon.
    setDesktopFileName(QStringLiteral(QUARNEL_APP_ID));
    setWindowIcon(AppIcon());
}

int CQuarnelApp::InitInstance(const CommandLine& line) {
    CQuarnelDlg dialog;  // reads the settings
    dialog.m_cmdInfo = line;
    dialog.show();
    exec();    // until the window is closed: its last window
    return 0;  // the dialog's destructor has written the settings
}

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(name)) return true;
    }
    return false;
}

int RunWindow(int argc, char** argv, const CommandLine& line) {
    // Checked first: QApplication aborts the process when it finds no display.
    AppLanguage language;  // outlives the application, which uses its translators
    if (!DisplayAvailable()) {
        const QString text = language.Text("CQuarnelApp", QT_TRANSLATE_NOOP("CQuarnelApp",
            "quarnel: no display (DISPLAY and WAYLAND_DISPLAY are not set); use --png OUT.png or --info "
            "to run without a window\n"));
        fputs(text.toLocal8Bit().constData(), stderr);
        return 1;
    }
    // On X11 alone Qt would abort when the server cannot be reached; with the offscreen platform
    // as its fallback it starts, and the failure can be told as such.
    const bool x11Only = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (x11Only) qputenv("QT_QPA_PLATFORM", "xcb;offscreen");
    CQuarnelApp app(argc, argv);
    language.Install(&app);
    if (x11Only) {
        qunsetenv("QT_QPA_PLATFORM");
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            const QString text = language.Text("CQuarnelApp", QT_TRANSLATE_NOOP("CQuarnelApp",
                "quarnel: cannot open the display \"%1\"; use --png OUT.png or --info to run without a window\n"));
            fputs(text.arg(QString::fromLocal8Bit(qgetenv("DISPLAY"))).toLocal8Bit().constData(), stderr);
            return 1;
        }
    }
    return app.InitInstance(line);
}
