// The run driver. A restart only marks the next tick to begin a new run, so a burst of events costs
// one run; a resize's run waits for its size to settle. The save and the search share the timer and
// the core's records with the picture's run: one of the three goes on at a time.
#include "app/run_driver.h"

#include <QElapsedTimer>
#include <QTimerEvent>
#include <cstdio>

#include "render/drawing_surface.h"
#include "render/view_transform.h"
#include "run/run_control.h"
#include "state/view_state.h"

namespace {

// A resize's run begins once no resize has come for this long: a drag of the window's edge stays smooth.
constexpr int kResizeSettleMs = 120;

}  // namespace

RunDriver::RunDriver(QObject* parent) : QObject(parent) {
    m_traceSlices = qEnvironmentVariable("QUARNEL_TRACE_SLICES") == QLatin1String("1");
}

RunDriver::~RunDriver() {
    m_timer.stop();
    m_settle.stop();
    m_save.Cancel();
    ReleaseDevice();
}

void RunDriver::SetPrepare(Prepare prepare) { m_prepare = std::move(prepare); }

void RunDriver::Restart() {
    m_restartPending = true;
    m_timer.start(1, this);  // restarts a running timer
}

void RunDriver::RestartForNewView() {
    m_searchAt.reset();
    Restart();
}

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
    drawContext.dc = nullptr;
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
    if (m_restartPending) {
        m_finder.Cancel();
        ReleaseDevice();  // the device of an abandoned run
        const RunTarget target = m_prepare(&m_request, &m_runFileName);
        m_dc.emplace(target.image, target.deviceScale);
        drawContext.dc = &*m_dc;
        BeginRun(&m_request);
        ++m_runsBegun;
        m_restartPending = false;
    }

    QElapsedTimer clock;
    if (m_traceSlices) clock.start();
    const bool over = StepRun(&m_request) != 0;
    if (m_traceSlices) fprintf(stderr, "quarnel: slice %.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);

    if (over) {
        m_timer.stop();
        ReleaseDevice();
    }
    emit sliceDone(viewState.pass == kDrawingPass, over);
    if (!over) return;
    emit runOver();
    BeginWaitingSearch();
}

// ---- The save

bool RunDriver::PictureFinished() const { return !TimerActive() && !m_save.Running() && !viewState.failed; }

void RunDriver::BeginSave(const ViewRequest& request, const QString& path) {
    const bool running = TimerActive() && !m_save.Running();
    if (m_save.Running()) CancelSave();
    m_finder.Cancel();
    // The save's run takes the core's records: the picture's run begins again after it.
    if (running) m_restartPending = true;
    m_settle.stop();
    ReleaseDevice();
    m_save.Begin(request, path);
    emit saveProgress(0);
    m_timer.start(1, this);
}

void RunDriver::StepSave() {
    QElapsedTimer clock;
    if (m_traceSlices) clock.start();
    const bool over = m_save.Step();
    if (m_traceSlices)
        fprintf(stderr, "quarnel: save slice %.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (!over) {
        emit saveProgress(m_save.Percent());
        return;
    }
    QString error;
    const bool written = m_save.Finish(&error);
    emit saveEnded();
    if (!m_restartPending) {
        m_timer.stop();
        BeginWaitingSearch();
    }
    if (!written) emit saveFailed(error);
}

void RunDriver::CancelSave() {
    m_save.Cancel();
    emit saveEnded();
    if (!m_restartPending) m_timer.stop();
}

// ---- The search for the line under a click

void RunDriver::FindLineAt(QPointF at, double reach) {
    if (m_timer.isActive() && !m_finder.Running()) {
        m_searchAt = WaitingSearch{at, reach};  // the picture's run first: the search needs its view
        return;
    }
    if (!viewState.failed) BeginSearch(at, reach);
}

void RunDriver::BeginWaitingSearch() {
    if (!m_searchAt) return;
    const WaitingSearch waiting = *m_searchAt;
    m_searchAt.reset();
    if (!viewState.failed) BeginSearch(waiting.at, waiting.reach);
}

void RunDriver::BeginSearch(QPointF at, double reach) {
    m_finder.Begin(m_request, at.x(), at.y(), reach);
    emit searchBegun();
    m_timer.start(1, this);
}

void RunDriver::StepSearch() {
    QElapsedTimer clock;
    if (m_traceSlices) clock.start();
    const bool over = m_finder.Step();
    if (m_traceSlices)
        fprintf(stderr, "quarnel: search slice %.1f ms\n", static_cast<double>(clock.nsecsElapsed()) / 1e6);
    if (!over) return;
    m_timer.stop();
    emit searchOver();
}

// ---- What the window reads of the last run

Rect32 RunDriver::PictureRect() const { return viewState.layout.picture; }
bool RunDriver::Failed() const { return viewState.failed != 0; }
int32_t RunDriver::ErrorCode() const { return viewState.errorCode; }
int32_t RunDriver::ExtentUnits() const { return viewState.extentUnits; }
int32_t RunDriver::UnevaluatedLines() const { return viewState.unevaluatedLines; }
int32_t RunDriver::OtherDialectHint() const { return viewState.otherDialectHint; }
double RunDriver::Scale() const { return viewTransform.scale; }

QPointF RunDriver::ModelAt(QPointF device) const {
    double x = 0;
    double y = 0;
    DeviceToModel(device.x(), device.y(), &x, &y);
    return QPointF(x, y);
}

QPointF RunDriver::ZeroAt() const {
    Point3 zero = {0, 0, 0};
    ProjectPoint(&zero);
    return QPointF(viewTransform.originX + zero.x, viewTransform.originY - zero.y);
}

ViewPoint RunDriver::FitOrigin() const { return ::FitOrigin(viewState, m_request); }
