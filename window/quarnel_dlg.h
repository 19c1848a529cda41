// SPDX-License-Identifier: MIT
// The main window's shell: the settings, the actions and the menu, its place, the axis pair and the
// reading. The picture view covers it; the run driver draws the view's pictures; the listing, the
// step-through, the layers, the files (open, drop, reload), the picture's save, the tool table and
// the notes of a run are shells of their own that it owns. A plain top-level widget, not a dialog:
// no key of a field below (Enter, Esc) accepts or rejects it, and it closes only when asked to close.
#pragma once
#include <QByteArray>
#include <QIcon>
#include <QString>
#include <QWidget>
#include <memory>

#include "services/axis_pairs.h"
#include "services/command_line.h"
#include "window/run_driver.h"
#include "window/settings.h"
#include "window/window_actions.h"

class CLayerBar;
class CompareShell;
class CListingPane;
class CStepBar;
class CPictureView;
class FileShell;
class LayerShell;
class ListingShell;
class MachineStateShell;
class NoteShell;
class PrintShell;
class SaveShell;
class SimulationShell;
class StepShell;
class ToolTableShell;
class ControlSwitchesShell;
class ViewExtras;
class ThemeShell;
class RecentFiles;
class QMenu;
class QSplitter;

class CQuarnelDlg : public QWidget {
    Q_OBJECT

public:
    // Reads the settings, makes the actions and the picture view; the first run waits for the first show.
    explicit CQuarnelDlg(QWidget* parent = nullptr);
    // Writes the settings; the run driver stops its runs.
    ~CQuarnelDlg() override;

    // Set before the dialog is shown: the file, the initial size and an --axes pair are used.
    // OpenFile replaces the file.
    CommandLine m_cmdInfo;

    // Places the window, sizes the view, applies --axes and --dialect, and begins the first run.
    void OnInitDialog();
    // Sizes the view to the new client area and restarts the run once the size has settled.
    void OnSize(int cx, int cy);
    // Shows the context menu at `screenPos` until it is closed.
    void OnContextMenu(const QPoint& screenPos);
    // Esc: ends a save under way, else leaves the listing for the picture, else ends the step-through.
    void EndInnermost();

    // Adds to `menu` Open, Save picture, Reload and Fit, the four axis pairs with the shown one
    // checked, the measure and the two marks, then Keys and About.
    void FillContextMenu(QMenu* menu);

    // Shows `path` in place of the shown program, at the fit, as the open box and a drop do.
    void OpenFile(const QString& path);
    // Reads the shown program again, keeping the zoom and pan.
    void Reload();
    // Writes the current view as PNG or SVG, as the save box does: see SaveShell::SavePicture.
    bool SavePicture(const QString& path);
    // Returns "<program>.png" in the last folder used.
    QString DefaultPicturePath() const;

    // Shows the keys help until it is closed.
    void ShowKeysHelp();

    // What a test looks at and works: the picture view (which takes the mouse and the view's keys)
    // and the run driver.
    CPictureView* View() const { return m_view; }
    CListingPane* Listing() const { return m_listing; }
    CStepBar* StepBar() const { return m_stepBar; }
    CLayerBar* LayerBar() const { return m_layerBar; }
    RunDriver& Runs() { return m_runs; }
    const RunDriver& Runs() const { return m_runs; }

    // The first show calls OnInitDialog.
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetWindowKind();
    // The picture view with the layers' and the step bar under it, in the splitter's first side.
    void CreateView();
    void CreateActions();
    // The listing pane beside the picture, and its shell.
    void CreateListing();
    // The step-through's shell, and the listing following its line.
    void CreateStepping();
    // The layers' shell: the part of Z the next run draws.
    void CreateLayers();
    // The files' shell (the title, open, drop, reload, the watch, the file boxes) and the save's.
    void CreateFiles();
    // The tool table's shell: the menu's entries and the setting; a new table redraws the picture.
    void CreateToolTable();
    // The notes' shell: what the label says once a run is over.
    void CreateNotes();
    // The theme's shell (the picture dark or light) and the recent files, both in the menu.
    void CreateDesktop();
    // The comparison's shell: another program drawn and listed beside the shown one.
    void CreateCompare();
    // The listing shows the program, the reading and the pair of the next run.
    void ListProgram();
    // The picture view's size changed (the window's or the splitter's): the run for the new size.
    void OnViewResized();
    void ReadSettings();
    void WriteSettings() const;
    void PlaceWindow();
    // The next runs draw `pair`; SetAxisPair also stores it and goes back to the fit.
    void TakeAxisPair(const AxisPairItem& pair);
    void SetAxisPair(const AxisPairItem& pair);
    // The oblique view in place of the pair, at the isometric angles (again: back to them).
    void ShowObliqueView();
    // The reading of the shown program: the one asked for, or the automatic choice's for it.
    int32_t ShownReading() const;
    // The reading asked for, as the menu's marks and the layers' and notes' shells see it; the
    // oblique view reads Z: its entry is off in the classic reading (also when the automatic choice
    // takes it for the program shown), and says why.
    void ShowReading();
    // Reads the program in the modern dialect, the classic one or the one chosen from the program
    // (kDialectAuto), from the next run on; stored.
    void SetDialect(int32_t dialect);
    // The next run draws another picture; `atFit`: at the fit.
    void RestartWithNewPicture(bool atFit);
    // The request of the next picture run but the user's view: file, area, pair, reading, colours,
    // layers, tool table.
    void FillRequest(ViewRequest* request, const char* fileName) const;
    // The oblique entry and the figures, once the picture's run is over.
    void OnRunOver();
    // Another program is shown: its first run at the fit, over no picture and no layer of the last.
    void OnProgramOpened();

    QIcon m_hIcon;
    bool m_shown = false;        // OnInitDialog has run: the window has its place and runs may begin
    bool m_inverted = false;     // the pair is shown inverted: YX or ZX
    QByteArray m_axisLetters;    // "XY", "XZ", or the stored text
    bool m_oblique = false;      // the oblique view in place of the pair (modern reading); letters "XY"
    int32_t m_dialect = kDialectAuto;  // the reading asked for: classic, modern or kDialectAuto
    QByteArray m_subroutineFolders;  // where outside subroutines are looked for: --subroutines, else the setting

    // What is stored on exit: a menu choice changes the pair, an --axes pair only this session's view.
    WindowSettings m_settings;

    RunDriver m_runs;
    CPictureView* m_view = nullptr;
    QSplitter* m_splitter = nullptr;   // the picture view, and the listing when shown
    CListingPane* m_listing = nullptr;
    CStepBar* m_stepBar = nullptr;
    CLayerBar* m_layerBar = nullptr;
    QSize m_viewSize;                  // the view's size when its last run began or was due
    WindowActions m_actions;
    ViewExtras* m_extras = nullptr;    // the figures panel and the colour modes
    ThemeShell* m_themeShell = nullptr;
    RecentFiles* m_recent = nullptr;
    // The window's other jobs, made by the constructor in this order. They drive widgets of the
    // window and read the runs and the settings above, and are gone before any of them.
    std::unique_ptr<ListingShell> m_listingShell;
    std::unique_ptr<StepShell> m_stepShell;
    std::unique_ptr<LayerShell> m_layerShell;
    std::unique_ptr<FileShell> m_fileShell;  // reloads the shown file once its changes have settled
    std::unique_ptr<SaveShell> m_saveShell;
    std::unique_ptr<ToolTableShell> m_toolTableShell;
    std::unique_ptr<ControlSwitchesShell> m_switchesShell;
    std::unique_ptr<NoteShell> m_noteShell;
    std::unique_ptr<MachineStateShell> m_machineStateShell;  // the pane under the listing
    std::unique_ptr<CompareShell> m_compareShell;
    std::unique_ptr<PrintShell> m_printShell;  // a print's view, travel, retraction marks and features
    std::unique_ptr<SimulationShell> m_simulationShell;  // the simulated part in the picture

public:
    // The figures window and the colour modes, and the tool table's shell, for a test to work.
    ViewExtras* Extras() const { return m_extras; }
    ToolTableShell* ToolTable() const { return m_toolTableShell.get(); }
    ThemeShell* Theme() const { return m_themeShell; }
    CompareShell* Comparison() const { return m_compareShell.get(); }
    PrintShell* Print() const { return m_printShell.get(); }
    SimulationShell* Simulation() const { return m_simulationShell.get(); }
};
