// SPDX-License-Identifier: MIT
// The run driver. A restart only marks the next tick to begin a new run, so a burst of events costs
// one run; a resize's run waits for its size to settle. The picture, a save and a search each have a
// run of their own; they share the timer, and one of the three goes on at a time.
#include "window/run_driver.h"

#include <QElapsedTimer>
#include <QTimerEvent>
#include <cstdio>

#include "render/view_transform.h"
#include "run/run_control.h"
#include "state/view_state.h"

namespace {

// A resize's run begins once no resize has come for this long: a drag of the window's edge stays smooth.
constexpr int kResizeSettleMs = 120;

// Runs one slice and returns whether it was the last; when `traced`, its time goes to stderr as
// "quarnel: <label> 3.1 ms".
template <typename Slice>
bool TimedSlice(bool traced, const char* label, Slice slice) {
    if (!traced) return slice();
    QElapsedTimer clock;
    clock.start();
    const bool over = slice();
    fprintf(stderr, "quarnel: %s %.1f ms\n", label, static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return over;
}

}  // namespace

RunDriver::RunDriver(QObject* parent) : QObject(parent), m_run(std::make_unique<RunRecord>()) {
    m_run->extentsCache = &m_extents;
    ClearLineIndex(m_index.get(), kDialectClassic);
    m_run->lineIndex = m_index.get();
    ClearRunCheckpoints(m_checkpoints.get());
    m_run->checkpoints = m_checkpoints.get();
    m_finder.UseCheckpoints(m_checkpoints.get());
    m_finder.UseExtents(&m_extents);
    m_save.UseExtents(&m_extents);
    m_stepper.UseExtents(&m_extents);
    m_stepper.UseCheckpoints(m_checkpoints.get());
    m_probe.UseExtents(&m_extents);
    m_probe.UseCheckpoints(m_checkpoints.get());
    m_traceSlices = qEnvironmentVariable("QUARNEL_TRACE_SLICES") == QLatin1String("1");
}

RunDriver::~RunDriver() {
    m_timer.stop();
    m_settle.stop();
    m_save.Cancel();
    m_finder.Cancel();
    m_probe.Cancel();
    AbandonRun(m_run.get());
    ReleaseDevice();
}

void RunDriver::SetPrepare(Prepare prepare) { m_prepare = std::move(prepare); }

void RunDriver::Restart() {
    m_restartPending = true;
    m_timer.start(1, this);  // restarts a running timer
}

void RunDriver::RestartForNewView(const ViewFrame& frame) {
    m_frame = frame;
    m_searchAt.reset();
    Restart();
}

void RunDriver::ForgetMeasures() { ClearExtentsCache(&m_extents); }

void RunDriver::RestartAfterResize() {
    // A run for a size already left behind is of no use; its half-drawn strips are not shown.
    if (!m_save.Running()) {
        m_timer.stop();
        ReleaseDevice();
    }
    m_restartPending = true;
    m_settle.start(kResizeSettleMs, this);
}

void RunDriver::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer.timerId()) {
        OnTimer();
    } else if (event->timerId() == m_settle.timerId()) {
        m_settle.stop();
        Restart();
    } else {
        QObject::timerEvent(event);
    }
}

void RunDriver::ReleaseDevice() {
    m_run->draw.dc = nullptr;
    m_dc.reset();
}

void RunDriver::OnTimer() {
    if (!m_prepare) {  // a restart before the window's first show, which restarts
        m_timer.stop();
        return;
    }
    if (!m_restartPending && m_finder.Running()) {
        StepSearch();
        return;
    }
    if (m_save.Running()) {
        StepSave();
        return;
    }
    // Only once the picture's run was seen over: its last slice may end the file and leave the run
    // finished for one more call, which says it is over.
    if (!m_restartPending && m_pictureOver && m_stepper.Running()) {
        StepStepper();
        return;
    }
    if (!m_restartPending && m_pictureOver && m_probe.Running()) {
        StepProbe();
        return;
    }
    if (m_restartPending) {
        m_finder.Cancel();
        m_probe.Cancel();
        if (m_stepper.Active()) {
            m_stepper.Forget();
            emit stepStale();
        }
        ReleaseDevice();  // the device of an abandoned run
        ClearRunCheckpoints(m_checkpoints.get());  // of the last view
        m_stepper.ForgetSnapshots();
        const RunTarget target = m_prepare(&m_request, &m_runFileName);
        FillViewRequest(&m_request, m_frame, target.deviceScale);
        m_pictureImage = target.image;
        m_imageSize = target.image->size();
        m_deviceScale = target.deviceScale;
        m_dc.emplace(target.image, target.deviceScale);
        m_dc->SetDark(m_dark);
        m_run->draw.dc = &*m_dc;
        BeginRun(m_run.get(), &m_request);
        m_pictureOver = false;
        ++m_runsBegun;
        m_restartPending = false;
    }

    const bool over = TimedSlice(m_traceSlices, "slice", [this] {
        PauseAtNextCheckpoint();
        const bool last = StepRun(m_run.get()) != 0;
        KeepCheckpointPicture();
        return last;
    });

    if (over) {
        m_pictureOver = true;
        m_timer.stop();
        ReleaseDevice();
    }
    emit sliceDone(m_run->state.pass == kDrawingPass, over);
    if (!over) return;
    emit runOver();
    BeginWaitingSearch();
    if (m_stepper.Active()) StepTo(m_stepper.Target());  // the step-through in the new view
    if (m_probeLine > 0) StateAt(m_probeLine);
}

void RunDriver::SetDark(bool dark) {
    m_dark = dark;
    m_stepper.SetDark(dark);
}

// ---- The step-through

void RunDriver::PauseAtNextCheckpoint() {
    const ViewState& state = m_run->state;
    const int32_t next = m_run->nextCheckpointLine;
    if (state.pass != kDrawingPass)
        m_run->pauseAfterLine = 1;  // the drawing pass's first line: its checkpoints are planned by then
    else  // a checkpoint not kept (a line with parameters) leaves the next one behind: no pause then
        m_run->pauseAfterLine = next > state.lineNumber ? next : INT32_MAX;
}

void RunDriver::KeepCheckpointPicture() {
    const ViewState& state = m_run->state;
    const int32_t last = m_checkpoints->count - 1;
    if (state.pass != kDrawingPass || last < 0 || m_checkpoints->points[last].lineNumber != state.lineNumber) return;
    const Rect32& p = state.layout.picture;
    const QRect band(QPoint(p.left, p.top), QPoint(p.right, p.bottom));
    const QImage* image = m_dc ? m_pictureImage : nullptr;
    if (image && m_stepper.WantsSnapshot(last, band)) m_stepper.KeepSnapshot(last, *image, band & image->rect());
}

void RunDriver::StepTo(int32_t lineNumber) {
    if (m_imageSize.isEmpty()) return;
    m_stepper.Aim(m_request, m_imageSize, m_deviceScale, lineNumber);
    if (!m_stepper.Running()) {
        emit stepDone();
        return;
    }
    // A running timer goes on: restarted at every step of a fast play, it would never come.
    if (!m_timer.isActive()) m_timer.start(1, this);
}

void RunDriver::EndStepping() { m_stepper.Stop(); }

void RunDriver::StepToTime(double seconds, double rapidRate) {
    if (m_imageSize.isEmpty()) return;
    m_stepper.AimAtTime(m_request, m_imageSize, m_deviceScale, seconds, rapidRate);
    if (!m_stepper.Running()) {
        emit stepDone();
        return;
    }
    if (!m_timer.isActive()) m_timer.start(1, this);
}

void RunDriver::StateAt(int32_t lineNumber) {
    m_probeLine = lineNumber;
    if (!m_pictureOver || m_restartPending) return;  // once the picture's run is over
    m_probe.Begin(m_request, lineNumber);
    if (!m_timer.isActive()) m_timer.start(1, this);
}

void RunDriver::StepProbe() {
    if (!m_probe.Step()) return;
    m_probeLine = 0;
    StopTimerUnlessDue();
    emit stateReady();
}

void RunDriver::StepStepper() {
    if (!m_stepper.Step()) return;
    StopTimerUnlessDue();
    emit stepDone();
}

// ---- The save

bool RunDriver::PictureFinished() const { return !TimerActive() && !m_save.Running() && PictureStands(m_run->state); }

void RunDriver::BeginSave(const ViewRequest& request, const QString& path) {
    const bool running = TimerActive() && !m_save.Running();
    if (m_save.Running()) CancelSave();
    m_finder.Cancel();
    // The save takes the timer and the device: the picture's run begins again after it.
    if (running) m_restartPending = true;
    m_settle.stop();
    ReleaseDevice();
    m_save.Begin(request, path);
    emit saveProgress(0);
    m_timer.start(1, this);
}

void RunDriver::StepSave() {
    const bool over = TimedSlice(m_traceSlices, "save slice", [this] { return m_save.Step(); });
    if (!over) {
        emit saveProgress(m_save.Percent());
        return;
    }
    QString error;
    const bool written = m_save.Finish(&error);
    emit saveEnded();
    if (!m_restartPending) {
        StopTimerUnlessDue();
        BeginWaitingSearch();
    }
    if (written) emit saveWritten(m_save.Path());
    else emit saveFailed(error);
}

void RunDriver::CancelSave() {
    m_save.Cancel();
    emit saveEnded();
    StopTimerUnlessDue();
    emit saveCancelled();
}

// ---- The search for the line under a click

void RunDriver::FindLineAt(QPointF at, double reach) {
    if (m_timer.isActive() && !m_finder.Running()) {
        m_searchAt = WaitingSearch{at, reach, 0};  // the picture's run first: the search needs its view
        return;
    }
    if (!m_run->state.failed) BeginSearch({at, reach, 0});
}

void RunDriver::FindMovesOfLine(int32_t lineNumber) {
    if (m_timer.isActive() && !m_finder.Running()) {
        m_searchAt = WaitingSearch{{}, 0.0, lineNumber};
        return;
    }
    if (!m_run->state.failed) BeginSearch({{}, 0.0, lineNumber});
}

void RunDriver::BeginWaitingSearch() {
    if (!m_searchAt) return;
    const WaitingSearch waiting = *m_searchAt;
    m_searchAt.reset();
    if (!m_run->state.failed) BeginSearch(waiting);
}

void RunDriver::BeginSearch(const WaitingSearch& search) {
    if (search.lineNumber > 0)
        m_finder.BeginLine(m_request, search.lineNumber);
    else
        m_finder.Begin(m_request, search.at.x(), search.at.y(), search.reach);
    emit searchBegun();
    m_timer.start(1, this);
}

void RunDriver::StepSearch() {
    const bool over = TimedSlice(m_traceSlices, "search slice", [this] { return m_finder.Step(); });
    if (!over) return;
    StopTimerUnlessDue();
    emit searchOver();
}

void RunDriver::StopTimerUnlessDue() {
    if (m_restartPending || m_finder.Running() || m_save.Running() || m_stepper.Running() || m_probe.Running()) return;
    m_timer.stop();
}

// ---- What the window reads of the last run

Rect32 RunDriver::PictureRect() const { return m_run->state.layout.picture; }
bool RunDriver::Failed() const { return m_run->state.failed != 0; }
int32_t RunDriver::ErrorCode() const { return m_run->state.errorCode; }
int32_t RunDriver::ExtentUnits() const { return m_run->state.extents.extentUnits; }
int32_t RunDriver::UnevaluatedLines() const { return m_run->state.unevaluatedLines; }
int32_t RunDriver::OtherDialectHint() const { return m_run->state.otherDialectHint; }
double RunDriver::Scale() const { return m_run->transform.scale; }

QPointF RunDriver::ModelAt(QPointF device) const {
    double x = 0;
    double y = 0;
    DeviceToModel(m_run->transform, device.x(), device.y(), &x, &y);
    return QPointF(x, y);
}

QPointF RunDriver::ZeroAt() const {
    Point3 zero = {0, 0, 0};
    ProjectPoint(m_run->transform, &zero);
    return QPointF(m_run->transform.originX + zero.x, m_run->transform.originY - zero.y);
}

ViewPoint RunDriver::FitOrigin() const { return ::FitOrigin(m_run->state, m_run->figures, m_request); }
