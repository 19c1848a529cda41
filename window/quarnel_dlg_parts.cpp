// SPDX-License-Identifier: MIT
// The main window's parts made and wired: the listing, the step-through, the layers, the files and
// their saves, the tool table and the control's switches, the notes and the comparison.
#include <QAction>
#include <QSplitter>

#include "window/compare_shell.h"
#include "window/control_switches_shell.h"
#include "window/file_shell.h"
#include "window/layer_bar.h"
#include "window/layer_shell.h"
#include "window/listing_pane.h"
#include "window/listing_shell.h"
#include "window/machine_state_shell.h"
#include "window/note_shell.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/save_shell.h"
#include "window/simulation_shell.h"
#include "window/step_bar.h"
#include "window/step_shell.h"
#include "window/tool_table_shell.h"

// Each function here makes one or two of the window's helpers, gives them the shared widgets,
// actions, run driver and settings, and connects their signals. The calls depend on order: the
// listing comes before the stepping, which uses the pane and its shell, and the files come before
// the tool table and the comparison, which take the file shell. Most signals end in
// RestartWithNewPicture(false), so a changed choice redraws the picture without going back to the
// fit.
void CQuarnelDlg::CreateListing() {
    m_listing = new CListingPane(m_splitter);
    m_listingShell =
        std::make_unique<ListingShell>(this, m_splitter, m_listing, m_view, m_actions, &m_runs, &m_settings);
    m_machineStateShell = std::make_unique<MachineStateShell>(m_listing, m_actions, &m_runs, &m_settings);
}

void CQuarnelDlg::CreateStepping() {
    m_stepShell = std::make_unique<StepShell>(this, m_actions, m_stepBar, &m_runs, m_view, m_listing->View());
    connect(m_listing, &CListingPane::lineSelected, m_stepShell.get(), &StepShell::StepToLine);  // while stepping
    // With the connection above this makes a circle: a line selected in the listing moves the
    // step-through, and the line it reaches comes back to the listing.
    connect(m_stepShell.get(), &StepShell::lineReached, m_listingShell.get(), &ListingShell::FollowLine);
    // The end of a hold takes the same path as a changed view size.
    connect(m_stepShell.get(), &StepShell::holdOver, this, &CQuarnelDlg::OnViewResized);
    m_simulationShell = std::make_unique<SimulationShell>(this, m_actions, &m_settings, m_view, &m_runs);
}

void CQuarnelDlg::CreateLayers() {
    m_layerShell = std::make_unique<LayerShell>(m_actions, m_layerBar, &m_runs);
    connect(m_layerShell.get(), &LayerShell::layerChanged, this, [this] {
        // Before OnInitDialog has run there is no picture to replace, and that call begins the
        // first run itself.
        if (m_shown) RestartWithNewPicture(false);
    });
}

void CQuarnelDlg::CreateFiles() {
    // The shell gets the address of the name, so both work on one string.
    m_fileShell = std::make_unique<FileShell>(this, &m_cmdInfo.fileName, &m_settings);
    connect(m_actions.open, &QAction::triggered, m_fileShell.get(), &FileShell::AskAndOpen);
    connect(m_actions.reload, &QAction::triggered, m_fileShell.get(), &FileShell::Reload);
    connect(m_fileShell.get(), &FileShell::opened, this, &CQuarnelDlg::OnProgramOpened);
    connect(m_fileShell.get(), &FileShell::reread, this, [this] { RestartWithNewPicture(false); });
    // A callback rather than a ready request: the name and the window's choices are read when the
    // save asks for them.
    m_saveShell = std::make_unique<SaveShell>(this, m_fileShell.get(), m_view, &m_runs, [this](ViewRequest* request) {
        FillRequest(request, m_cmdInfo.fileName.c_str());
    });
    connect(m_actions.save, &QAction::triggered, m_saveShell.get(), &SaveShell::AskAndSave);
}

void CQuarnelDlg::CreateToolTable() {
    m_toolTableShell = std::make_unique<ToolTableShell>(m_fileShell.get(), m_actions, &m_settings);
    connect(m_toolTableShell.get(), &ToolTableShell::changed, this, [this] {
        m_runs.ForgetMeasures();  // the extents kept were measured with the other tools
        if (m_shown) RestartWithNewPicture(false);
    });
    m_switchesShell = std::make_unique<ControlSwitchesShell>(m_actions, &m_settings);
    connect(m_switchesShell.get(), &ControlSwitchesShell::changed, this, [this] {
        // A restart clears the checkpoints but not the extents cache, so it is emptied here, shown
        // or not.
        m_runs.ForgetMeasures();  // the program reads another way
        if (m_shown) RestartWithNewPicture(false);
    });
}

void CQuarnelDlg::CreateNotes() {
    // The notice is worked out once, here, so the settings must have been read by now.
    m_noteShell = std::make_unique<NoteShell>(&m_runs, m_view, SettingsNotice(m_settings));
}

void CQuarnelDlg::CreateCompare() {
    // The reading goes in by address, so a later change of it can be seen through the pointer.
    m_compareShell = std::make_unique<CompareShell>(this, m_splitter, m_listing, m_view, &m_runs, m_fileShell.get(),
                                                    m_actions.listing, &m_dialect);
    connect(m_compareShell.get(), &CompareShell::fitChanged, this, [this] { RestartWithNewPicture(false); });
}
