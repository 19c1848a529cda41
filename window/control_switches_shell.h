// SPDX-License-Identifier: MIT
// The control's switches the Fanuc reading follows, block delete and the old decimal-point rule: the
// menu's checks, the settings that keep them, and the switches each picture request carries.
#pragma once
#include <QObject>

#include "state/view_request.h"

class QAction;
struct WindowActions;
struct WindowSettings;

class ControlSwitchesShell : public QObject {
    Q_OBJECT

public:
    // The switches are kept in `settings`; both outlive the shell.
    ControlSwitchesShell(const WindowActions& actions, WindowSettings* settings);

    // The command line's switches for this session alone: the stored ones stay, and a choice from
    // the menu ends the session's.
    void UseForSession(bool blockDelete, bool decimalPointOld);
    // Puts the switches in force in *request.
    void FillRequest(ViewRequest* request) const;

signals:
    // The next picture runs read the program another way.
    void changed();

private:
    void Toggled();
    void UpdateActions();

    QAction* m_blockDelete;
    QAction* m_oldDecimalPoint;
    WindowSettings* m_settings;
    bool m_session = false;  // the command line's switches are in force
    bool m_sessionBlockDelete = false;
    bool m_sessionDecimalPointOld = false;
};
