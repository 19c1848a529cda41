// SPDX-License-Identifier: MIT
// The cut simulation's sink: the stock and tools set up when the drawing pass begins, then each move
// swept, arcs and helices by chords that stray from them by less than an eighth of a cell.
#include "sim/cut_simulation.h"

#include <cmath>

#include "input/arc_planes.h"
#include "run/move_projection.h"
#include "run/run_record.h"
#include "sim/tool_sweep.h"

namespace {

constexpr double kChordAngle = 3.14159265358979323846 / 36;  // ArcChordCount's chords are at most this
constexpr double kWidestChordAngle = 3.14159265358979323846 / 4;  // a small arc's chords, at the most
constexpr int32_t kMostArcChords = 1 << 16;

// The tool in the spindle: the last M6's, else the last T word's (programs without tool changes).
int32_t ToolInUse(const ModalState& modal) { return modal.tool >= 0 ? modal.tool : modal.selectedTool; }

// The widest tool the program names, or the default tool when it names none it knows.
double LargestRadius(const ProgramFigures& figures, const CutSimulation& sim) {
    const ToolSet& set = figures.toolChangeSeen ? figures.changedTools : figures.namedTools;
    double radius = 0;
    for (int32_t i = 0; i < set.count; ++i) radius = std::fmax(radius, sim.ShapeOf(set.tools[i]).radius);
    return radius > 0 ? radius : sim.ShapeOf(-1).radius;
}

// The chords of an arc or helix that stray less than `stray` from it.
int32_t ChordsOf(const ModernMove& move, double stray) {
    const PlaneAxes p = AxesOfPlane(move.plane);
    const double radius = std::hypot(AxisOf(move.start, p.u) - AxisOf(move.centre, p.u),
                                     AxisOf(move.start, p.v) - AxisOf(move.centre, p.v));
    const double endRadius = std::hypot(AxisOf(move.end, p.u) - AxisOf(move.centre, p.u),
                                        AxisOf(move.end, p.v) - AxisOf(move.centre, p.v));
    // A chord of angle a strays r (1 - cos(a/2)) from the arc.
    const double r = std::fmax(radius, endRadius);
    const double step = r > stray ? 2 * std::acos(1 - stray / r) : kWidestChordAngle;
    const double sweep = ArcChordCount(move) * kChordAngle;  // at least the arc's angle
    const double chords = std::ceil(sweep / std::fmin(step, kWidestChordAngle));
    return chords < 1 ? 1 : chords > kMostArcChords ? kMostArcChords : static_cast<int32_t>(chords);
}

// A lathe's program: diameter mode, or X and Z alone moving in G18.
bool TurnsOnALathe(const ProgramFigures& f) {
    return f.diameterSeen || (f.planeZXSeen && f.minAxis[1] == f.maxAxis[1]);
}

}  // namespace

ToolShape CutSimulation::ShapeOf(int32_t tool) const {
    bool assumed = false;
    return ShapeOfTool(m_tools, tool, &assumed);
}

double CutSimulation::Removed() const { return m_figures.turned ? m_turned.removed : RemovedVolume(m_map); }

void CutSimulation::BeginTurning(const RunRecord& run) {
    const ProgramFigures& f = run.figures;
    const StockBox& given = m_settings.stock;
    // The bar: as wide as the program reaches in X, from its deepest Z to its highest feed.
    const double bar = m_settings.stockGiven ? std::fmax(std::fabs(given.min[0]), std::fabs(given.max[0]))
                                             : std::fmax(std::fabs(f.minAxis[0]), std::fabs(f.maxAxis[0]));
    const double z0 = m_settings.stockGiven ? given.min[2] : f.minAxis[2];
    const double z1 = m_settings.stockGiven ? given.max[2] : f.feedZSeen ? f.feedZMax : f.maxAxis[2];
    m_figures.turned = true;
    m_figures.stock = StockBox{{-bar, -bar, z0}, {bar, bar, z1}};
    m_figures.active = SetUpTurnedProfile(&m_turned, bar, z0, z1, m_settings.cells);
}

void CutSimulation::TakeTurningMove(const RunRecord& run, const ModernMove& move) {
    m_figures.moves += 1;
    double removed = 0;
    if (move.kind == kRapid || move.kind == kLinear) {
        removed = TurnStraight(&m_turned, move.start, move.end);
    } else {
        const int32_t count = ChordsOf(move, m_turned.cell / 8);
        Point3 from = move.start;
        for (int32_t i = 1; i <= count; ++i) {
            const Point3 to = ArcChordPoint(move, i, count);
            removed += TurnStraight(&m_turned, from, to);
            from = to;
        }
    }
    if (move.kind != kRapid || !(removed > 0)) return;
    if (m_figures.rapidsIntoStock == 0) m_figures.firstRapidLine = run.state.lineNumber;
    m_figures.rapidsIntoStock += 1;
}

void CutSimulation::BeginMoves(const RunRecord& run) {
    m_figures = SimFigures{};
    m_tool = -2;
    m_map = HeightMap{};
    m_turned = TurnedProfile{};
    if (TurnsOnALathe(run.figures)) {
        BeginTurning(run);
        return;
    }
    const int32_t units = run.state.extents.extentUnits;
    GatherTools(&run.tools, run.request.toolTableFile, run.request.fileName, units, m_settings.defaultDiameter,
                &m_tools);
    m_figures.stock = m_settings.stockGiven ? m_settings.stock
                                            : DefaultStock(run.figures, LargestRadius(run.figures, *this), units);
    m_figures.active = SetUpHeightMap(&m_map, m_figures.stock, m_settings.cells);
}

void CutSimulation::SelectTool(int32_t tool) {
    m_tool = tool;
    bool assumed = false;
    m_shape = ShapeOfTool(m_tools, tool, &assumed);
    MakeToolStamp(m_map, m_shape, &m_stamp);
    if (!assumed) return;
    for (int32_t i = 0; i < m_figures.assumedCount && i < kMostAssumedTools; ++i)
        if (m_figures.assumed[i] == tool) return;
    if (m_figures.assumedCount < kMostAssumedTools) m_figures.assumed[m_figures.assumedCount] = tool;
    m_figures.assumedCount += 1;
}

int64_t CutSimulation::SweepArc(const ModernMove& move) {
    const int32_t count = ChordsOf(move, m_map.cell / 8);
    int64_t removed = 0;
    Point3 from = move.start;
    for (int32_t i = 1; i <= count; ++i) {
        const Point3 to = ArcChordPoint(move, i, count);
        removed += SweepStraight(&m_map, m_shape, &m_stamp, from, to);
        from = to;
    }
    return removed;
}

void CutSimulation::TakeMove(const RunRecord& run, const ModernMove& move) {
    if (!m_figures.active) return;
    // The first rapid starts from wherever the machine stood, which the program does not say.
    if (m_figures.moves == 0 && move.kind == kRapid) {
        m_figures.moves = 1;
        return;
    }
    if (m_figures.turned) {
        TakeTurningMove(run, move);
        return;
    }
    const int32_t tool = ToolInUse(run.state.modal);
    if (tool != m_tool) SelectTool(tool);
    m_figures.moves += 1;
    const bool straight = move.kind == kRapid || move.kind == kLinear;
    // A retract straight up leaves through the room the tool stands in: it cuts nothing.
    if (straight && move.start.x == move.end.x && move.start.y == move.end.y && move.end.z >= move.start.z) return;
    // A rapid begins where the tool stands: the room it takes there is swept first, uncounted, so that
    // the rim a stamped move left within a cell of the exact one is no rapid into the stock.
    if (move.kind == kRapid) SweepStraight(&m_map, m_shape, nullptr, move.start, move.start);
    const int64_t removed = straight ? SweepStraight(&m_map, m_shape, &m_stamp, move.start, move.end) : SweepArc(move);
    if (move.kind != kRapid || removed == 0) return;
    if (m_figures.rapidsIntoStock == 0) m_figures.firstRapidLine = run.state.lineNumber;
    m_figures.rapidsIntoStock += 1;
}
