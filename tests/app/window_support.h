// Waiting on the window's event loop, shared by the window tests.
#pragma once
#include <QDeadlineTimer>
#include <QTest>
#include <functional>

#include "app/quarnel_dlg.h"

// Lets the event loop run until `done` holds; false after `ms` milliseconds.
inline bool ProcessUntil(const std::function<bool()>& done, int ms = 20000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(1);
    }
    return true;
}

// Waits until the dialog's run is over and its timer stopped.
inline bool RunOver(const CQuarnelDlg& dialog) {
    return ProcessUntil([&] { return !dialog.TimerActive(); });
}
