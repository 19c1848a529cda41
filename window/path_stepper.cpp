// SPDX-License-Identifier: MIT
// The step-through's run: begun, paused at a line, stepped on.
#include "window/path_stepper.h"

#include <cstring>

#include "render/view_transform.h"
#include "run/run_control.h"

PathStepper::PathStepper() : m_run(std::make_unique<RunRecord>()) {
    // Its reading in its own slices: no reader thread, no chord ring, a few megabytes less beside the
    // picture's run for a jump some tenths slower.
    SetReadAheadThreaded(m_run->ahead.get(), false);
}

PathStepper::~PathStepper() { Stop(); }

void PathStepper::Begin(const ViewRequest& request, QSize size, double deviceScale) {
    AbandonRun(m_run.get());
    m_run->draw.dc = nullptr;
    m_request = request;
    m_fileName = request.fileName ? request.fileName : "";
    m_request.fileName = m_fileName.c_str();
    if (m_image.size() != size) m_image = QImage(size, QImage::Format_RGB32);
    m_dc.emplace(&m_image, deviceScale);
    m_run->draw.dc = &*m_dc;
    BeginRun(m_run.get(), &m_request);
    m_fresh = true;
}

void PathStepper::Aim(const ViewRequest& request, QSize size, double deviceScale, int32_t target) {
    const bool behind = m_run->state.pass == kDrawingPass && m_run->state.lineNumber > target;
    if (!m_active || !m_fresh || behind || m_image.size() != size) Begin(request, size, deviceScale);
    m_target = target;
    m_run->pauseAfterLine = target;
    m_active = true;
    m_running = !(m_run->state.finished || (m_run->state.pass == kDrawingPass && m_run->state.lineNumber >= target));
}

void PathStepper::Stop() {
    AbandonRun(m_run.get());
    m_run->draw.dc = nullptr;
    m_dc.reset();
    m_active = false;
    m_running = false;
    m_fresh = false;
}

bool PathStepper::Step() {
    if (!m_running) return true;
    const bool over = StepRun(m_run.get()) != 0;
    const bool there = m_run->state.pass == kDrawingPass && m_run->state.lineNumber >= m_target;
    if (!over && !there) return false;
    m_running = false;
    return true;
}

int32_t PathStepper::Reached() const {
    const ViewState& state = m_run->state;
    if (state.pass != kDrawingPass) return 0;
    // At the end the count has gone one past the last line.
    return state.finished ? state.lineNumber - 1 : state.lineNumber;
}

QPointF PathStepper::ToolAt() const {
    Point3 p = m_run->state.trace.lastModel;
    ProjectPoint(m_run->transform, &p);
    return QPointF(m_run->transform.originX + p.x, m_run->transform.originY - p.y);
}
