// SPDX-License-Identifier: MIT
// The machine state pane driven by the listing's selection, the step-through and the menu.
#include "window/machine_state_shell.h"

#include <QAction>
#include <QLayout>
#include <QMenu>

#include "services/figures_report.h"
#include "window/listing_pane.h"
#include "window/machine_state_pane.h"
#include "window/run_driver.h"
#include "window/settings.h"
#include "window/window_actions.h"

MachineStateShell::MachineStateShell(CListingPane* listing, const WindowActions& actions, RunDriver* runs,
                                     WindowSettings* settings)
    : QObject(nullptr),
      m_listing(listing),
      m_listingAction(actions.listing),
      m_runs(runs),
      m_settings(settings),
      m_pane(new CMachineStatePane(listing)),
      m_action(new QAction(tr("Machine state"), this)) {
    listing->layout()->addWidget(m_pane);
    m_pane->setVisible(settings->machineState);
    m_action->setCheckable(true);
    m_action->setChecked(settings->machineState);
    m_action->setToolTip(tr("Position, feed, speed, tool, modes and machine time after the selected line"));
    connect(m_action, &QAction::toggled, this, &MachineStateShell::SetShown);
    connect(listing, &CListingPane::lineSelected, this, &MachineStateShell::OnLineSelected);
    connect(runs, &RunDriver::stateReady, this, [this] { ShowRunState(m_runs->Probe().Run(), m_runs->Probe().Reached()); });
    connect(runs, &RunDriver::stepDone, this, [this] {
        const PathStepper& stepper = m_runs->Stepper();
        if (stepper.Active()) ShowRunState(stepper.Run(), stepper.Reached());
    });
    // A new picture: the state of the line selected, which may have changed with the program.
    connect(runs, &RunDriver::runOver, this, [this] {
        const int32_t selected = m_listing->View()->SelectedLine();
        if (m_pane->isVisible() && !m_runs->Stepper().Active() && selected > 0) m_runs->StateAt(selected);
    });
}

void MachineStateShell::AddToMenu(QMenu* menu, QAction* after) {
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(after);
    menu->insertAction(at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr, m_action);
}

void MachineStateShell::SetShown(bool shown) {
    m_settings->machineState = shown;
    if (m_action->isChecked() != shown) m_action->setChecked(shown);
    m_pane->setVisible(shown);
    if (!shown) return;
    if (!m_listingAction->isChecked()) m_listingAction->setChecked(true);  // the pane is under the listing
    const int32_t selected = m_listing->View()->SelectedLine();
    if (!m_runs->Stepper().Active() && selected > 0) m_runs->StateAt(selected);
}

void MachineStateShell::OnLineSelected(int32_t lineNumber) {
    // While stepping the step-through runs to the line, and its state comes with the step.
    if (!m_pane->isVisible() || m_runs->Stepper().Active()) return;
    m_runs->StateAt(lineNumber);
}

void MachineStateShell::ShowRunState(const RunRecord& run, int32_t line) {
    if (!m_pane->isVisible() || line < 1) return;
    MachineState state;
    TakeMachineState(run.state, run.figures, run.request, RapidRateFor(run.state, 0), line, &state);
    m_pane->ShowState(state);
}
