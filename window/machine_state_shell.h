// SPDX-License-Identifier: MIT
// The window's machine state: the pane under the listing, its menu entry and setting, and the
// state it shows, of the step-through's line while stepping, else of the line selected.
#pragma once
#include <QObject>
#include <cstdint>

class CListingPane;
class CMachineStatePane;
class QAction;
class QMenu;
class RunDriver;
struct RunRecord;
struct WindowActions;
struct WindowSettings;

class MachineStateShell : public QObject {
    Q_OBJECT

public:
    // Puts the pane under `listing`'s text; the listing is shown with it (`actions.listing`). Its
    // shown state is kept in `settings`. The widgets, `runs` and `settings` outlive the shell.
    MachineStateShell(CListingPane* listing, const WindowActions& actions, RunDriver* runs, WindowSettings* settings);

    // Adds "Machine state" to the window's menu right after `after` (at the end when it is not there).
    void AddToMenu(QMenu* menu, QAction* after);
    void SetShown(bool shown);

    // What a test looks at.
    QAction* Action() const { return m_action; }
    CMachineStatePane* Pane() const { return m_pane; }

private:
    // The line selected in the listing, outside the step-through: the driver's probe runs to it.
    void OnLineSelected(int32_t lineNumber);
    void ShowRunState(const RunRecord& run, int32_t line);

    CListingPane* m_listing;
    QAction* m_listingAction;
    RunDriver* m_runs;
    WindowSettings* m_settings;
    CMachineStatePane* m_pane;
    QAction* m_action;
};
