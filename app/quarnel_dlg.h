// The main window: the drawing area, the timer that drives a run, the axis-pair menu and the settings;
// opening, reloading and saving pictures of programs, and the events that zoom and pan the view.
#pragma once
#include <QBasicTimer>
#include <QByteArray>
#include <QDialog>
#include <QIcon>
#include <QPointF>
#include <QRect>
#include <QSet>
#include <optional>
#include <string>

#include "app/axis_pairs.h"
#include "app/command_line.h"
#include "app/measure_tool.h"
#include "app/move_finder.h"
#include "app/picture_save_run.h"
#include "app/raster_device.h"
#include "app/settings.h"
#include "app/user_view.h"
#include "app/window_actions.h"
#include "state/view_state.h"

class CDrawArea;
class FileWatch;
class QAction;
class QMenu;

// 1 when the next timer tick must begin a new run.
extern int restartPending;

class CQuarnelDlg : public QDialog {
    Q_OBJECT

public:
    // Reads the settings and makes the actions; the drawing area and the run wait for the first show.
    explicit CQuarnelDlg(QWidget* parent = nullptr);
    // Stops the run and writes the settings.
    ~CQuarnelDlg() override;

    // Set before the dialog is shown: the file, the initial size and an --axes pair are used.
    // OpenFile replaces the file.
    CommandLine m_cmdInfo;

    // Creates the drawing area, applies --axes and the size, and begins the first run.
    void OnInitDialog();
    // Paints nothing: the drawing area covers the window.
    void OnPaint();
    // One slice of the run, begun anew first when restartPending is set; stops the timer at its end.
    void OnTimer();
    // Sizes the drawing area to the new client area and restarts the run.
    void OnSize(int cx, int cy);
    // Shows the context menu at `screenPos` until it is closed.
    void OnContextMenu(const QPoint& screenPos);

    // Adds to `menu` Open, Save picture, Reload and Fit, the four axis pairs with the shown one
    // checked, the measure and the two marks, then Keys and About.
    void FillContextMenu(QMenu* menu);

    // Shows `path` in place of the shown program, at the fit; the open dialog and a drop end here.
    void OpenFile(const QString& path);
    // Reads the shown program again, keeping the zoom and pan.
    void Reload();
    // Writes the current view as PNG or SVG (by the name's ending). A finished picture's PNG is
    // written at once; anything else runs in slices from the timer (Esc cancels it, leaving no file)
    // and a run under way begins again after it. Returns false after a warning box when the file
    // could not be written at once, true when it was written or its run has begun.
    bool SavePicture(const QString& path);
    // Whether a save's run is under way.
    bool Saving() const { return m_save.Running(); }
    // Returns "<program>.png" in the last folder used.
    QString DefaultPicturePath() const;

    // Shows the keys help until it is closed.
    void ShowKeysHelp();
    // Arms the measure tool: the next drag measures.
    void StartMeasure();
    // Looks for the program line drawn nearest to area point `at`, once the picture's run is over.
    void FindLineAt(QPointF at);
    // Whether a search for a line is under way or waits for the run; its last result.
    bool Searching() const { return m_finder.Running() || m_searchAt.has_value(); }
    const MoveFinder& Finder() const { return m_finder; }

    // What a test looks at: the last run's request, whether a run is under way, how many began,
    // the drawing area (null before the first show).
    const ViewRequest& Request() const { return m_request; }
    bool TimerActive() const { return m_timer.isActive() || m_settle.isActive(); }
    int RunsBegun() const { return m_runsBegun; }
    const CDrawArea* DrawArea() const { return m_drawArea; }

    // Return the view of the next run: a zoom factor over the fit and a shift in area pixels.
    double Zoom() const { return m_view.Zoom(); }
    QPointF Pan() const { return QPointF(m_view.Pan().x, m_view.Pan().y); }

    // The first show calls OnInitDialog.
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void SetWindowKind();
    void CreateActions();
    void CreateFileWatch();
    void ReadSettings();
    void WriteSettings() const;
    // Shows `pair` at the fit and restarts; a menu choice, stored on exit.
    void SetAxisPair(const AxisPairItem& pair);
    void RestartRequest();
    void RestartWithNewPicture();
    // Keeps the shown picture, as it is, on screen until the next run is over.
    void KeepShownPicture();
    // One slice of a save; at its end the file is written or the reason shown.
    void StepSave();
    void CancelSave();
    void ReleaseDevice();
    void FillRequest(ViewRequest* request, const char* fileName) const;

    void OnFileOpen();
    void OnSavePicture();
    QString ShownPath() const;
    void UpdateTitle();
    void WatchShownFile();

    ViewPoint PictureMiddle() const;
    // Shows a changed view at once through the preview, and restarts the run for it.
    void ShowViewChange();
    void ZoomAbout(QPointF point, double factor);
    void ResetView();
    // Pans by (dx, dy) area pixels: the picture moves that way.
    void PanBy(double dx, double dy);

    // The last run's transform is the one on screen: the pointer can be turned into model units.
    bool ViewKnown() const;
    QString ModelText(QPointF at) const;
    QString MeasureLabel() const;
    // Hands the draw area what it shows over the picture.
    void UpdateMarks();
    // A new run: the found line, a failure's reason and a search under way are forgotten.
    void ForgetRunMarks();
    void OnRunOver();
    void BeginSearch(QPointF at);
    void OnSearchOver();
    void PlaceWindow();
    // Reads the program in the modern dialect or the classic one, from the next run on; stored.
    void SetDialect(bool modern);
    // The reading's note after a run, once for each file and reading.
    void NoteReading();
    // " mm" or " in" after model values of the modern reading; empty in the classic one.
    QString UnitSuffix() const;
    // A point of the window as a device pixel of the drawing area, where the run's records are.
    QPointF ToDevice(QPointF at) const;

    ViewRequest m_request;
    QIcon m_hIcon;
    CDrawArea* m_drawArea = nullptr;  // created by OnInitDialog
    bool m_inverted = false;          // the pair is shown inverted: YX or ZX
    QByteArray m_axisLetters;         // "XY", "XZ", or the stored text
    bool m_modern = false;            // read in the modern dialect (RS-274/NGC), else the classic one

    // What is stored on exit: a menu choice changes the pair, an --axes pair only this session's view.
    WindowSettings m_settings;

    QBasicTimer m_timer;
    QBasicTimer m_settle;  // a resize's run waits until the size has not changed for a while
    std::optional<RasterDevice> m_dc;  // the running run's device over the drawing area's picture
    WindowActions m_actions;
    int m_runsBegun = 0;
    std::string m_runFileName;  // the running request's file name points here

    FileWatch* m_fileWatch = nullptr;  // reloads the shown file once its changes have settled

    UserView m_view;  // the zoom and pan of the next run
    Qt::MouseButton m_dragButton = Qt::NoButton;
    QPointF m_pressAt;         // where the left or middle button went down, in window pixels
    bool m_dragMoved = false;  // beyond the drag distance: a pan, not a click

    MeasureTool m_measure;
    MoveFinder m_finder;
    std::optional<QPointF> m_searchAt;  // a click waiting for the picture's run to end
    QString m_infoText;                 // the label's first row: the found line or the measure
    QString m_failureText;              // the last run's reason for failing
    QSet<QString> m_notedReadings;      // file and reading whose reading note was shown once
    std::optional<QPointF> m_pointer;   // over the drawing area, in device pixels
    bool m_pictureDrawn = false;  // the image's picture band holds the drawing of m_request's view
    // The shown image holds a run's finished picture (of the shown file): a new run keeps it on
    // screen, drawing into the back image, until it is over.
    bool m_pictureComplete = false;
    QRect m_shownBand;             // that picture's band, device pixels
    bool m_previewMovable = false;  // the preview is of the shown view: a zoom or pan moves it
    PictureSaveRun m_save;
    bool m_traceSlices = false;  // QUARNEL_TRACE_SLICES=1: each slice's time on stderr
};
