// SPDX-License-Identifier: MIT
// The nearest-move search: distances from the point to every line the drawing pass draws.
#include "run/nearest_move.h"

#include <cmath>
#include <cstring>

#include "run/run_control.h"
#include "state/view_state.h"

namespace {

// Distance from (px, py) to the segment (x1, y1)-(x2, y2).
double DistanceToSegment(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a fraction of the segment. A segment of no length
    // takes t = 0, which avoids dividing by zero and measures to its single point.
    double t = length2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / length2 : 0.0;
    // Clamping measures to the nearer end when the foot lies outside. For (0, 0)-(10, 0) and the
    // point (13, 4), t = 1.3 becomes 1 and the distance is 5.
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

}  // namespace

void NearestMoveDevice::Arm(const ViewState* run, double x, double y, double reach) {
    // Only the pointer is kept and each line drawn reads through it, so the state must stay alive
    // while the search is armed.
    m_run = run;
    m_armed = true;
    m_x = x;
    m_y = y;
    m_reach = reach;
    m_line = 0;
    m_current.lineNumber = 0;
    m_current.count = 0;
    m_best.lineNumber = 0;
    m_best.count = 0;
    m_best.distance = INFINITY;
}

void NearestMoveDevice::ArmLine(const ViewState* run, int32_t lineNumber) {
    // Infinite reach accepts the wanted line at any distance. Arm clears m_line, so the line
    // number has to be set after it.
    Arm(run, 0.0, 0.0, INFINITY);
    m_line = lineNumber;
}

void NearestMoveDevice::Finish() {
    // A move is otherwise closed by the first line of the next one, so the last move still has to
    // be closed here.
    if (m_armed) CloseMove();
    m_armed = false;
}

void NearestMoveDevice::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t) {
    // m_run is null until Arm, so m_armed must be tested first.
    if (!m_armed || m_run->pass != kDrawingPass) return;
    // Other program lines are dropped before the change of line is noticed, so in a search for one
    // line only Finish closes its move.
    if (m_line > 0 && m_run->lineNumber != m_line) return;
    if (m_run->lineNumber != m_current.lineNumber) {
        CloseMove();
        m_current.lineNumber = m_run->lineNumber;
        m_current.distance = INFINITY;
        m_current.count = 0;
    }
    const double d = DistanceToSegment(m_x, m_y, x1, y1, x2, y2);
    // The distance is updated before the segment limit is checked, so pieces too many to keep
    // still count towards it.
    if (d < m_current.distance) m_current.distance = d;
    if (m_current.count < kMaxMoveSegments) m_current.segments[m_current.count++] = {x1, y1, x2, y2, penStyle};
}

void NearestMoveDevice::CloseMove() {
    if (m_current.lineNumber <= 0 || m_current.count == 0) return;
    if (m_current.distance <= m_reach && m_current.distance <= m_best.distance) m_best = m_current;
    m_current.lineNumber = 0;
    m_current.count = 0;
}

void BeginNearestMoveSearch(RunRecord* run, const ViewRequest* request, NearestMoveDevice* device, double x, double y,
                            double reach) {
    run->draw.dc = device;
    run->watch.lineNumber = 0;
    BeginRun(run, request);
    device->Arm(&run->state, x, y, reach);
}

void EndNearestMoveSearch(RunRecord* run, NearestMoveDevice* device) {
    device->Finish();
    AbandonRun(run);
    run->draw.dc = nullptr;
}

void BeginLineMovesSearch(RunRecord* run, const ViewRequest* request, NearestMoveDevice* device, int32_t lineNumber) {
    run->draw.dc = device;
    run->watch.lineNumber = lineNumber;
    BeginRun(run, request);
    device->ArmLine(&run->state, lineNumber);
}

bool LineMovesSearchDone(const RunRecord& run, int32_t lineNumber) {
    // The test is strictly greater because the run may still be drawing pieces of the line while
    // it stands on it.
    return run.state.finished || (run.state.pass == kDrawingPass && run.state.lineNumber > lineNumber);
}
