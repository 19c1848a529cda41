// SPDX-License-Identifier: MIT
// The window's step-through: the bar under the picture, the keys while stepping, and the picture
// and the bar following the line reached; the window grows by the bar while it is shown.
#pragma once
#include <QObject>
#include <cstdint>

#include "window/window_actions.h"

class CListingView;
class CPictureView;
class CStepBar;
class QWidget;
class RunDriver;
struct RunRecord;

class StepShell : public QObject {
    Q_OBJECT

public:
    // Drives `bar` by the step actions; `window` grows by the bar, and a step-through begins at the
    // line selected in `listing`. The widgets and `runs` outlive the shell.
    StepShell(QWidget* window, const WindowActions& actions, CStepBar* bar, RunDriver* runs, CPictureView* view,
              const CListingView* listing);

    // The window has been shown: from now on it grows by the bar.
    void SetWindowShown() { m_windowShown = true; }
    bool Stepping() const;
    void ShowStepping(bool shown);
    // While stepping: the picture drawn up to line `lineNumber`.
    void StepToLine(int32_t lineNumber);
    // While stepping: the picture drawn up to the first line whose machine time reaches `seconds`
    // (as the step bar shows it).
    void StepToTime(double seconds);

    // The window grows by the bar: the view's sizes until it is back at its own are passed over,
    // until EndHold() or holdOver().
    bool HoldsViewSize() const { return m_heldForHeight >= 0; }
    void EndHold() { m_heldForHeight = -1; }

signals:
    // The step-through stands at `lineNumber`.
    void lineReached(int32_t lineNumber);
    // The view's size the window grew to did not come in time: the view's size as it is stands.
    void holdOver();

private:
    void ShowStepBar(bool shown);
    void ReleaseHeldView();
    void StepBy(int32_t lines);
    // The step-through stands at its line: the picture and the bar show it.
    void OnStepDone();
    // The bar shows the machine time at the line `run` stands after, and what is left.
    void ShowTimes(const RunRecord& run);

    QWidget* m_window;
    const WindowActions m_actions;
    CStepBar* m_bar;
    RunDriver* m_runs;
    CPictureView* m_view;
    const CListingView* m_listing;
    bool m_windowShown = false;
    int m_stepGrowth = 0;              // the window grew by this for the step bar
    int m_heldForHeight = -1;          // the window grows to this for the step bar; -1: not growing
};
