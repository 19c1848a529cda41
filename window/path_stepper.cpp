// SPDX-License-Identifier: MIT
// The step-through's run: begun, paused at a line, stepped on.
#include "window/path_stepper.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "input/tool_table.h"
#include "render/view_transform.h"
#include "run/machine_clock.h"
#include "run/run_control.h"

namespace {

// What the kept pictures may take: 32 of the usual window's, fewer of a larger one.
constexpr int64_t kSnapshotBytes = 48ll << 20;

}  // namespace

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
    m_dc->SetDark(m_dark);
    m_run->draw.dc = &*m_dc;
    BeginRun(m_run.get(), &m_request);
    m_fresh = true;
}

void PathStepper::Aim(const ViewRequest& request, QSize size, double deviceScale, int32_t target) {
    const ViewState& state = m_run->state;
    const bool behind = state.pass == kDrawingPass && state.lineNumber > target;
    // A kept picture further on than the run stands saves the lines up to it.
    const int32_t snapshot = SnapshotBefore(target);
    const bool shorter = snapshot >= 0 && (state.pass != kDrawingPass ||
                                           state.lineNumber < m_checkpoints->points[snapshot].lineNumber);
    if (!m_active || !m_fresh || behind || shorter || m_image.size() != size) {
        Begin(request, size, deviceScale);
        if (snapshot >= 0 && m_image.rect().contains(m_snapshotBand)) ResumeAt(snapshot);
    }
    m_target = target;
    m_timed = false;
    m_run->pauseAfterLine = target;
    m_run->pauseAtSeconds = kNoPauseSeconds;
    m_active = true;
    m_running = !(m_run->state.finished || (m_run->state.pass == kDrawingPass && m_run->state.lineNumber >= target));
}

void PathStepper::AimAtTime(const ViewRequest& request, QSize size, double deviceScale, double seconds,
                            double rapidRate) {
    // A play goes on from the line shown: a run that stands past the time has just drawn the line
    // that reaches it, and waits there.
    const int32_t shown = m_active ? m_target : 1;
    if (!m_active || !m_fresh || m_image.size() != size) {
        Begin(request, size, deviceScale);
        const int32_t snapshot = SnapshotBeforeTime(seconds, rapidRate);
        if (snapshot >= 0 && m_image.rect().contains(m_snapshotBand)) ResumeAt(snapshot);
    }
    // The target stays the line shown until the run stands at the time: a new view goes back there.
    m_target = shown;
    m_timed = true;
    m_run->pauseAfterLine = INT32_MAX;
    m_run->pauseAtSeconds = seconds;
    m_run->pauseRapidRate = rapidRate;
    m_active = true;
    const ViewState& state = m_run->state;
    m_running = !(state.finished || (state.pass == kDrawingPass && PlainSeconds(state.clock, rapidRate) >= seconds));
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
    const ViewState& state = m_run->state;
    const bool there = state.pass == kDrawingPass && m_run->walk.kind == kWalkNone &&
                       (m_timed ? PlainSeconds(state.clock, m_run->pauseRapidRate) >= m_run->pauseAtSeconds
                                : state.lineNumber >= m_target);
    if (!over && !there) return false;
    m_running = false;
    if (m_timed) m_target = std::max(1, Reached());
    return true;
}

int32_t PathStepper::Reached() const {
    const ViewState& state = m_run->state;
    if (state.pass != kDrawingPass) return 0;
    // At the end the count has gone one past the last line.
    return state.finished ? state.lineNumber - 1 : state.lineNumber;
}

QPointF PathStepper::ToolAt() const {
    const ViewState& state = m_run->state;
    Point3 p = state.trace.lastModel;
    // A play by machine time part way along a straight move: the tool where the time has taken it.
    const int32_t motion = state.modal.modernMotion;
    const double from = m_run->pauseLineFromSeconds, to = PlainSeconds(state.clock, m_run->pauseRapidRate);
    if (m_timed && !state.finished && (motion == kMotionSeek || motion == kMotionLinear) &&
        m_run->pauseAtSeconds < to && to > from) {
        const double f = std::clamp((m_run->pauseAtSeconds - from) / (to - from), 0.0, 1.0);
        const Point3& a = m_run->pauseLineFrom;
        p = {a.x + (p.x - a.x) * f, a.y + (p.y - a.y) * f, a.z + (p.z - a.z) * f};
    }
    ProjectPoint(m_run->transform, &p);
    return QPointF(m_run->transform.originX + p.x, m_run->transform.originY - p.y);
}

double PathStepper::ToolRadius() const {
    const ModalState& modal = m_run->state.modal;
    const ToolEntry* entry = FindTool(modal.toolTable, modal.tool >= 0 ? modal.tool : modal.selectedTool);
    if (!entry || !(entry->diameter > 0)) return 0;
    const int32_t units = modal.firstMoveUnits != kUnitsUnset ? modal.firstMoveUnits : modal.units;
    return entry->diameter * ToolUnitFactor(modal.toolTable, units) / 2 * m_run->transform.scale;
}

int32_t PathStepper::ToolSide() const {
    const char* letters = m_request.axisLetters;
    if (m_request.oblique || !letters || !letters[0]) return kToolSeenFromAbove;
    if (letters[1] == 'Z') return kToolBodyUp;
    return letters[0] == 'Z' ? kToolBodyRight : kToolSeenFromAbove;
}

bool PathStepper::WantsSnapshot(int32_t index, QRect band) const {
    const int64_t bytes = 4ll * band.width() * band.height();
    const int64_t fit = bytes > 0 ? kSnapshotBytes / bytes : 0;
    if (fit <= 0 || index < 0 || index >= kRunCheckpoints) return false;
    // Every n-th checkpoint, n the least that keeps them within the budget.
    const int64_t every = (kRunCheckpoints + fit - 1) / fit;
    return (index + 1) % every == 0;
}

void PathStepper::KeepSnapshot(int32_t index, const QImage& picture, QRect band) {
    if (band != m_snapshotBand) ForgetSnapshots();
    m_snapshotBand = band;
    m_snapshots[index] = picture.copy(band);
}

void PathStepper::ForgetSnapshots() {
    for (QImage& snapshot : m_snapshots) snapshot = QImage();
}

int32_t PathStepper::SnapshotBefore(int32_t target) const {
    if (!m_checkpoints) return -1;
    int32_t best = -1;
    for (int32_t i = 0; i < m_checkpoints->count; ++i)
        if (m_checkpoints->points[i].lineNumber < target && !m_snapshots[i].isNull()) best = i;
    return best;
}

int32_t PathStepper::SnapshotBeforeTime(double seconds, double rapidRate) const {
    if (!m_checkpoints) return -1;
    int32_t best = -1;
    for (int32_t i = 0; i < m_checkpoints->count; ++i)
        if (PlainSeconds(m_checkpoints->points[i].state.clock, rapidRate) < seconds && !m_snapshots[i].isNull()) best = i;
    return best;
}

void PathStepper::ResumeAt(int32_t index) {
    if (ResumeRunAt(m_run.get(), *m_checkpoints, m_checkpoints->points[index]) != 0) return;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(m_snapshotBand.topLeft(), m_snapshots[index]);
}
