// SPDX-License-Identifier: MIT
// Shared by the window probes: the start they all make (the platform, settings of their own, an
// application that times every event it delivers), the window's first view, and a wait for the
// window's runs to end.
#pragma once
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "window/quarnel_dlg.h"

// Made before the application: Qt's offscreen platform unless QT_QPA_PLATFORM names another, and a
// settings folder of the probe's own holding `settings` (the user's are left as they are).
struct ProbeSettings {
    explicit ProbeSettings(const char* settings) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        if (!*settings) return;
        QDir().mkpath(config.path() + "/quarnel");
        QFile file(config.path() + "/quarnel/quarnel.ini");
        if (file.open(QIODevice::WriteOnly)) file.write(settings);
    }
    QTemporaryDir config;  // removed at the probe's end
};

// The probe's application, on the settings above (empty: the defaults); times every event
// delivered from the event loop (not those sent from inside another).
class ProbeApp : private ProbeSettings, public QApplication {
public:
    ProbeApp(int& argc, char** argv, const char* settings = "") : ProbeSettings(settings), QApplication(argc, argv) {}
    double longestMs = 0.0;

    bool notify(QObject* receiver, QEvent* event) override {
        if (m_depth > 0) return QApplication::notify(receiver, event);
        ++m_depth;
        QElapsedTimer clock;
        clock.start();
        const bool result = QApplication::notify(receiver, event);
        longestMs = std::max(longestMs, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        --m_depth;
        return result;
    }

private:
    int m_depth = 0;
};

// Lets the event loop run until the window's timer has stopped: its run (or export) is over.
inline void WaitForRun(const CQuarnelDlg& dialog) {
    while (dialog.Runs().TimerActive()) QTest::qWait(1);
}

// Shows `file` in `dialog` and waits for its first view; returns how long that took, in ms.
inline double ShowFirstView(CQuarnelDlg* dialog, const char* file) {
    dialog->m_cmdInfo.fileName = file;
    QElapsedTimer clock;
    clock.start();
    dialog->show();
    WaitForRun(*dialog);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}
