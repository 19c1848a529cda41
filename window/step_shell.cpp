// SPDX-License-Identifier: MIT
// The window's step-through: the run driver's stepper drives the picture, the shell the bar, the
// keys and the window's growth by the bar.
#include "window/step_shell.h"

#include <QAction>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdint>

#include "run/machine_clock.h"
#include "services/figures_report.h"
#include "window/listing_view.h"
#include "window/picture_view.h"
#include "window/run_driver.h"
#include "window/step_bar.h"
#include "window/window_actions.h"

namespace {

constexpr int32_t kManyLines = 100;
// How long the view's sizes are passed over while the window grows by the step bar.
constexpr int kHoldViewMs = 500;

}  // namespace

StepShell::StepShell(QWidget* window, const WindowActions& actions, CStepBar* bar, RunDriver* runs,
                     CPictureView* view, const CListingView* listing)
    : m_window(window), m_actions(actions), m_bar(bar), m_runs(runs), m_view(view), m_listing(listing) {
    connect(m_actions.stepThrough, &QAction::toggled, this, &StepShell::ShowStepping);
    connect(m_actions.stepOn, &QAction::triggered, this, [this] { StepBy(1); });
    connect(m_actions.stepBack, &QAction::triggered, this, [this] { StepBy(-1); });
    connect(m_actions.stepOnMany, &QAction::triggered, this, [this] { StepBy(kManyLines); });
    connect(m_actions.stepBackMany, &QAction::triggered, this, [this] { StepBy(-kManyLines); });
    connect(m_actions.stepStart, &QAction::triggered, this, [this] { StepToLine(1); });
    connect(m_actions.stepEnd, &QAction::triggered, this, [this] { StepToLine(m_runs->Index().lines); });
    connect(m_actions.play, &QAction::triggered, this, [this] { m_bar->SetPlaying(!m_bar->Playing()); });
    connect(m_bar, &CStepBar::lineChosen, this, &StepShell::StepToLine);
    connect(m_bar, &CStepBar::timeChosen, this, &StepShell::StepToTime);
    connect(m_bar, &CStepBar::closeAsked, this, [this] { ShowStepping(false); });
    connect(m_runs, &RunDriver::stepDone, this, &StepShell::OnStepDone);
    connect(m_runs, &RunDriver::stepStale, this, [this] {
        m_view->SetStepImage(nullptr);
        m_view->SetToolMark(std::nullopt);
    });
    // The program's length is known once the measuring pass is over.
    connect(m_runs, &RunDriver::runOver, this, [this] {
        if (!m_bar->isHidden()) m_bar->SetLines(m_runs->Index().lines);
    });
}

bool StepShell::Stepping() const { return !m_bar->isHidden(); }

void StepShell::ShowStepping(bool shown) {
    if (shown == !m_bar->isHidden()) {
        m_actions.stepThrough->setChecked(shown);
        return;
    }
    ShowStepBar(shown);
    m_actions.stepThrough->setChecked(shown);  // its toggled() comes back here and returns at once
    for (QAction* step : {m_actions.stepOn, m_actions.stepBack, m_actions.stepOnMany, m_actions.stepBackMany,
                          m_actions.stepStart, m_actions.stepEnd, m_actions.play})
        step->setEnabled(shown);
    if (!shown) {
        m_bar->SetPlaying(false);
        m_runs->EndStepping();
        m_view->SetStepImage(nullptr);
        m_view->SetToolMark(std::nullopt);
        return;
    }
    m_bar->SetLines(m_runs->Index().lines);
    const int32_t selected = m_listing->SelectedLine();
    StepToLine(selected > 0 ? selected : 1);
}

void StepShell::ShowStepBar(bool shown) {
    // The window grows by the bar (and shrinks back), so the picture keeps its size and is not drawn
    // again; the view's sizes until it is back at its own, which the window system may give later,
    // are passed over. A window that cannot grow (maximised, full screen) gives the bar the
    // picture's bottom instead.
    const int grow = shown ? m_bar->sizeHint().height() : -m_stepGrowth;
    const bool grows = m_windowShown && grow != 0 && !m_window->isMaximized() && !m_window->isFullScreen();
    m_stepGrowth = shown && grows ? grow : 0;
    if (grows) m_heldForHeight = m_window->height() + grow;
    m_bar->setVisible(shown);
    if (!grows) return;
    m_window->resize(m_window->width(), m_heldForHeight);
    QTimer::singleShot(kHoldViewMs, this, &StepShell::ReleaseHeldView);  // should the size not come
}

void StepShell::ReleaseHeldView() {
    if (m_heldForHeight < 0) return;
    m_heldForHeight = -1;
    emit holdOver();  // the run for the view's size, when it is not the one drawn
}

void StepShell::StepToLine(int32_t lineNumber) {
    if (m_bar->isHidden()) return;
    const int32_t lines = std::max(1, m_runs->Index().lines);
    // The last line: on to the program's end, so that the picture is whole.
    m_runs->StepTo(lineNumber >= lines ? INT32_MAX : std::max(1, lineNumber));
}

void StepShell::StepToTime(double seconds) {
    if (m_bar->isHidden()) return;
    const RunRecord& picture = m_runs->PictureRun();
    const double rate = RapidRateFor(picture.state, 0);
    m_runs->StepToTime(PlainSecondsAt(picture.figures, rate, seconds), rate);
}

void StepShell::StepBy(int32_t lines) {
    const int32_t target = m_runs->Stepper().Active() ? m_runs->Stepper().Target() : m_bar->Line();
    const int64_t at = std::min<int64_t>(target, m_runs->Index().lines);
    StepToLine(static_cast<int32_t>(std::clamp<int64_t>(at + lines, 1, INT32_MAX)));
}

void StepShell::OnStepDone() {
    const PathStepper& stepper = m_runs->Stepper();
    if (!stepper.Active()) return;
    m_view->SetStepImage(&stepper.Image());
    m_view->SetToolMark(stepper.ToolAt(), stepper.ToolRadius(), stepper.ToolSide());
    const int32_t reached = std::max(1, stepper.Reached());
    m_bar->ShowLine(reached, stepper.AtEnd());
    ShowTimes(stepper.Run());
    emit lineReached(reached);
}

void StepShell::ShowTimes(const RunRecord& run) {
    if (!DialectMakesNgcBlocks(run.request.dialect) || !run.figures.known) {
        m_bar->ShowNoTimes();
        return;
    }
    const double rate = RapidRateFor(run.state, 0);
    const double elapsed = ElapsedSeconds(run.state.clock, run.figures, rate);
    m_bar->ShowTimes(elapsed, RemainingSeconds(run.figures, rate, elapsed), elapsed);
}
