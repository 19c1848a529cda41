// SPDX-License-Identifier: MIT
// Shared by the window probes: an application that times every event it delivers, and a wait for
// the window's runs to end.
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

#include "window/quarnel_dlg.h"

// Times every event delivered from the event loop (not those sent from inside another).
class ProbeApp : public QApplication {
public:
    using QApplication::QApplication;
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
