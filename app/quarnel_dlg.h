// The main window: the drawing area, the timer that drives a run, the axis-pair menu and the settings;
// opening, reloading and saving pictures of programs, and the user's zoom and pan.
#pragma once
#include <QBasicTimer>
#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QIcon>
#include <QPointF>
#include <QTimer>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/raster_device.h"
#include "state/view_state.h"

class CDrawArea;
class QAction;
class QFileSystemWatcher;
class QMenu;
class QMimeData;

// 1 when the next timer tick must begin a new run.
extern int restartPending;

// Commands of the context menu: the four axis pairs and the About box.
enum : int {
    ID_COORDINATES_XY = 1001,
    ID_COORDINATES_YX = 1002,
    ID_COORDINATES_XZ = 1003,
    ID_COORDINATES_ZX = 1004,
    IDM_ABOUTBOX = 1005,
};

class CQuarnelDlg : public QDialog {
    Q_OBJECT

public:
    explicit CQuarnelDlg(QWidget* parent = nullptr);
    ~CQuarnelDlg() override;

    // Set before the dialog is shown: the file, the initial size and an --axes pair are used.
    // OpenFile replaces the file.
    CommandLine m_cmdInfo;

    void OnInitDialog();
    void OnSysCommand(int nID);
    void OnPaint();
    void OnTimer();
    void OnSize(int cx, int cy);
    void OnContextMenu(const QPoint& screenPos);
    void OnCoordinatesXY();
    void OnCoordinatesYX();
    void OnCoordinatesXZ();
    void OnCoordinatesZX();

    // Open and Save picture, the four axis pairs with the shown one checked, then About.
    void FillContextMenu(QMenu* menu);

    // Shows `path` in place of the shown program, at the fit; the open dialog and a drop end here.
    void OpenFile(const QString& path);
    // Reads the shown program again, keeping the zoom and pan.
    void Reload();
    // Writes the current view as PNG or SVG (by the name's ending); a warning box on failure.
    bool SavePicture(const QString& path);
    // "<program>.png" in the last folder used.
    QString DefaultPicturePath() const;

    // What a test looks at.
    const ViewRequest& Request() const { return m_request; }
    bool TimerActive() const { return m_timer.isActive(); }
    int RunsBegun() const { return m_runsBegun; }
    const CDrawArea* DrawArea() const { return m_drawArea; }

    // The view of the next run: a zoom factor over the fit and a shift in area pixels.
    double Zoom() const { return m_zoom; }
    QPointF Pan() const { return QPointF(m_panX, m_panY); }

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
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What tells a changed file from an event of its folder about another file.
    struct FileStamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const FileStamp&) const = default;
    };

    void CreateActions();
    void ReadSettings();
    void WriteSettings() const;
    void SetAxisPair(const char* letters, bool inverted);
    void RestartRequest();
    void RestartWithNewPicture();
    void ReleaseDevice();
    void FillRequest(ViewRequest* request, const char* fileName) const;

    void OnFileOpen();
    void OnSavePicture();
    void OnFileSettled();
    QString ShownPath() const;
    QString StartFolder() const;
    void UpdateTitle();
    void WatchShownFile();
    static FileStamp StampOf(const QString& path);
    // The file of a drag that may be dropped: a single local file; empty otherwise.
    static QString DroppedFile(const QMimeData* mime);

    QPointF PictureMiddle() const;
    void SetView(double zoom, double panX, double panY);
    void ZoomAbout(QPointF point, double factor);
    void StartDrag(QPointF at);
    // The run's origin for a view, and the pan that puts it on the pixel nearest `origin`; both
    // need m_fitOrigin.
    QPointF DrawnOrigin(double zoom, QPointF pan) const;
    QPointF PanFor(double zoom, QPointF origin) const;
    void ResetView();

    ViewRequest m_request;
    QIcon m_hIcon;
    CDrawArea* m_drawArea = nullptr;  // created by OnInitDialog
    bool m_inverted = false;          // the pair is shown inverted: YX or ZX
    QByteArray m_axisLetters;         // "XY", "XZ", or the stored text

    // What is stored on exit: a menu choice changes it, an --axes pair only this session's view.
    bool m_storedInverted = false;
    QByteArray m_storedAxisLetters;

    QBasicTimer m_timer;
    std::optional<RasterDevice> m_dc;  // the running run's device over the drawing area's picture
    QAction* m_pairActions[4] = {};
    QAction* m_aboutAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_reloadAction = nullptr;
    int m_runsBegun = 0;
    std::string m_runFileName;  // the running request's file name points here
    QString m_lastFolder;       // of the last open, drop or save; stored as "LastFolder"

    // Reload on change: the file and its folder are watched (an editor's rename drops the file's
    // watch); every event restarts the debounce, whose end restarts the run once.
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_settleTimer;
    bool m_shownFileEvent = false;  // an event of the file itself since the last settle
    FileStamp m_fileStamp;

    double m_zoom = 1.0;
    double m_panX = 0.0;
    double m_panY = 0.0;
    Qt::MouseButton m_dragButton = Qt::NoButton;
    QPointF m_dragStart;
    QPointF m_dragStartPan;
    std::optional<QPointF> m_dragStartOrigin;
    // The fit's origin for the shown program, area and pair, once a run has measured them.
    std::optional<QPointF> m_fitOrigin;
    bool m_pictureDrawn = false;  // the image's picture band holds the drawing of m_request's view
    double m_previewZoom = 1.0;  // the view the preview was drawn in
    QPointF m_previewPan;
    bool m_traceSlices = false;  // QUARNEL_TRACE_SLICES=1: each slice's time on stderr
};
