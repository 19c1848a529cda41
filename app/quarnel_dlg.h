// The main window: the drawing area, the timer that drives a run, the axis-pair menu and the settings.
#pragma once
#include <QBasicTimer>
#include <QByteArray>
#include <QDialog>
#include <QIcon>
#include <optional>

#include "app/command_line.h"
#include "app/raster_device.h"
#include "run/view_state.h"

class CDrawArea;
class QAction;
class QMenu;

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

    // The four axis pairs, the shown one checked, then About.
    void FillContextMenu(QMenu* menu);

    // What a test looks at.
    const ViewRequest& Request() const { return m_request; }
    bool TimerActive() const { return m_timer.isActive(); }
    int RunsBegun() const { return m_runsBegun; }
    const CDrawArea* DrawArea() const { return m_drawArea; }

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateActions();
    void ReadSettings();
    void WriteSettings() const;
    void SetAxisPair(const char* letters, bool inverted);
    void RestartRequest();
    void ReleaseDevice();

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
    int m_runsBegun = 0;
    bool m_traceSlices = false;  // QUARNEL_TRACE_SLICES=1: each slice's time on stderr
};
