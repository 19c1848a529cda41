// SPDX-License-Identifier: MIT
// The Fanuc reading's control switches: chosen from the menu, kept in the settings, named in each request.
#include "window/control_switches_shell.h"

#include <QAction>

#include "window/settings.h"
#include "window/window_actions.h"

ControlSwitchesShell::ControlSwitchesShell(const WindowActions& actions, WindowSettings* settings)
    : m_blockDelete(actions.blockDelete), m_oldDecimalPoint(actions.oldDecimalPoint), m_settings(settings) {
    UpdateActions();
    connect(m_blockDelete, &QAction::triggered, this, &ControlSwitchesShell::Toggled);
    connect(m_oldDecimalPoint, &QAction::triggered, this, &ControlSwitchesShell::Toggled);
}

void ControlSwitchesShell::UseForSession(bool blockDelete, bool decimalPointOld) {
    m_session = true;
    m_sessionBlockDelete = blockDelete;
    m_sessionDecimalPointOld = decimalPointOld;
    UpdateActions();
}

void ControlSwitchesShell::FillRequest(ViewRequest* request) const {
    request->blockDelete = m_blockDelete->isChecked() ? 1 : 0;
    request->decimalPointOld = m_oldDecimalPoint->isChecked() ? 1 : 0;
}

// A check from the menu: both checks as they now stand become the stored switches.
void ControlSwitchesShell::Toggled() {
    m_session = false;
    m_settings->blockDelete = m_blockDelete->isChecked();
    m_settings->decimalPointOld = m_oldDecimalPoint->isChecked();
    emit changed();
}

void ControlSwitchesShell::UpdateActions() {
    m_blockDelete->setChecked(m_session ? m_sessionBlockDelete : m_settings->blockDelete);
    m_oldDecimalPoint->setChecked(m_session ? m_sessionDecimalPointOld : m_settings->decimalPointOld);
}
