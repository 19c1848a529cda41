// SPDX-License-Identifier: MIT
// The window's Simulate mode: once the picture's run is over, a run of its own with a cut simulation,
// stepped in slices, the shaded part redrawn into the picture as it grows; in the step-through the
// part as cut up to the line reached. Kept in the settings.
#pragma once
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <cstdint>
#include <memory>
#include <string>

#include "run/run_record.h"
#include "sim/cut_simulation.h"
#include "state/view_request.h"
#include "window/window_actions.h"

class CPictureView;
class QAction;
class QMenu;
class QWidget;
class RunDriver;
struct WindowSettings;

class SimulationShell : public QObject {
    Q_OBJECT

public:
    // The mode's check mark is kept in `settings`; the part is shown in `view`, after the runs of
    // `runs`, and up to the line reached while `actions`' step-through is on. All outlive the shell.
    SimulationShell(QWidget* window, const WindowActions& actions, WindowSettings* settings, CPictureView* view,
                    RunDriver* runs);
    ~SimulationShell() override;

    // "Simulate", after the step-through in the menu.
    void AddToMenu(QMenu* menu) const;
    bool On() const;
    QAction* Action() const { return m_action; }
    // What a test looks at: a simulation is under way; the last picture shown with the part.
    bool Busy() const { return m_timer.isActive(); }
    const QImage& Shown() const { return m_shown; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Toggled(bool on);
    // The picture's run or a step is over: the part is simulated up to `line` (0: the whole program).
    void SimulateTo(int32_t line);
    void Stop();
    void Step();
    // Whether the run stands at or past its target line.
    bool There() const;
    void ShowPart();

    WindowSettings* m_settings;
    CPictureView* m_view;
    RunDriver* m_runs;
    QAction* m_action;
    QAction* m_stepThrough;
    QBasicTimer m_timer;
    QElapsedTimer m_sinceShown;
    std::unique_ptr<RunRecord> m_run;
    std::unique_ptr<CutSimulation> m_sim;
    ViewRequest m_request{};
    std::string m_fileName;  // m_request's file name points here
    int32_t m_target = 0;    // the line the run stops after; 0: the program's end
    bool m_fresh = false;    // m_run is of the picture's last run, and may go on to a later line
    QImage m_part;           // the part, in the view's pixels
    QImage m_shown;          // the view's picture with the part over its picture area
};
