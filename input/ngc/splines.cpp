// SPDX-License-Identifier: MIT
// G5 (cubic) and G5.1 (quadratic) splines in the XY plane: their control points from the block's
// words, and the straight pieces they are drawn and measured by, one at a time.
#include "input/ngc/splines.h"

#include <cmath>
#include <utility>

#include "input/ngc/canned_cycles.h"
#include "input/ngc/modern_interpreter.h"

namespace {

// How far a piece may stray from the curve, as a share of the control polygon's length.
constexpr double kSplineTolerance = 2e-5;
constexpr double kMostPieces = 512;  // of one spline

struct Controls {
    double x[4], y[4];
    int32_t count;  // 3 or 4
};

Controls ControlsOf(const ModernMove& m) {
    const SplineControls& s = m.spline;
    if (s.order == 3) return {{m.start.x, s.first.x, m.end.x, 0}, {m.start.y, s.first.y, m.end.y, 0}, 3};
    return {{m.start.x, s.first.x, s.second.x, m.end.x}, {m.start.y, s.first.y, s.second.y, m.end.y}, 4};
}

// The curve's point at t, in Bernstein form.
double At(const double* p, int32_t count, double t) {
    const double u = 1 - t;
    if (count == 3) return u * u * p[0] + 2 * u * t * p[1] + t * t * p[2];
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

// Adds the t in (0, 1) where the coordinate turns back (its derivative is zero).
void AddTurns(const double* p, int32_t count, double* breaks, int32_t* n) {
    auto add = [&](double t) {
        if (t > 0 && t < 1) breaks[(*n)++] = t;
    };
    if (count == 3) {
        const double d = p[0] - 2 * p[1] + p[2];
        if (d != 0) add((p[0] - p[1]) / d);
        return;
    }
    // B'(t)/3 = (1-t)^2 a + 2(1-t)t b + t^2 c: (a - 2b + c) t^2 + 2(b - a) t + a = 0.
    const double a = p[1] - p[0], b = p[2] - p[1], c = p[3] - p[2];
    const double qa = a - 2 * b + c, qb = 2 * (b - a), qc = a;
    if (qa == 0) {
        if (qb != 0) add(-qc / qb);
        return;
    }
    const double disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return;
    const double root = std::sqrt(disc);
    add((-qb - root) / (2 * qa));
    add((-qb + root) / (2 * qa));
}

// The pieces over the whole curve, from the largest second derivative: a piece of parameter length h
// strays by at most |B''| h^2 / 8.
double PiecesOfCurve(const Controls& c) {
    double polygon = 0, bend = 0;
    for (int32_t i = 1; i < c.count; ++i) polygon += std::hypot(c.x[i] - c.x[i - 1], c.y[i] - c.y[i - 1]);
    for (int32_t i = 2; i < c.count; ++i) {
        const double dx = c.x[i] - 2 * c.x[i - 1] + c.x[i - 2], dy = c.y[i] - 2 * c.y[i - 1] + c.y[i - 2];
        bend = std::fmax(bend, std::hypot(dx, dy) * (c.count - 1) * (c.count - 2));
    }
    if (!(polygon > 0) || !(bend > 0)) return 1;
    const double pieces = std::ceil(std::sqrt(bend / (8 * kSplineTolerance * polygon)));
    return pieces < kMostPieces ? pieces : kMostPieces;
}

// The curve's breaks: 0, where X or Y turns back, 1, in order; the pieces of the whole curve in *pieces.
int32_t BreaksOf(const ModernMove& m, double* breaks, int32_t* pieces) {
    const Controls c = ControlsOf(m);
    int32_t n = 0;
    breaks[n++] = 0;
    AddTurns(c.x, c.count, breaks, &n);
    AddTurns(c.y, c.count, breaks, &n);
    for (int32_t i = 2; i < n; ++i)  // a handful: insertion
        for (int32_t j = i; j > 1 && breaks[j] < breaks[j - 1]; --j) std::swap(breaks[j], breaks[j - 1]);
    breaks[n++] = 1;
    *pieces = static_cast<int32_t>(PiecesOfCurve(c));
    return n;
}

// The pieces between two breaks: the curve's share of them, one at least.
int32_t PiecesBetween(double from, double to, int32_t pieces) {
    const double share = std::ceil((to - from) * pieces);
    return share > 1 ? static_cast<int32_t>(share) : 1;
}

}  // namespace

bool PlanSpline(ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move) {
    const bool cubic = modal->modernMotion == kMotionCubicSpline;
    const bool refused = modal->plane != kPlaneXY || words.axisSeen[2] ||
                         (cubic ? !(words.pSeen && words.qSeen) : !words.centreSeen);
    if (refused) return false;
    SplineControls* s = &move->spline;
    const bool given = words.centreSeen;
    const double i = given ? words.centre[0] * factor : modal->splineI;
    const double j = given ? words.centre[1] * factor : modal->splineJ;
    s->order = cubic ? 4 : 3;
    s->first = {move->start.x + i, move->start.y + j, move->start.z};
    if (cubic) {
        const double p = words.turns * factor, q = words.q * factor;
        s->second = {move->end.x + p, move->end.y + q, move->start.z};
        modal->splineI = -p;
        modal->splineJ = -q;
    }
    move->end.z = move->start.z;
    move->kind = kLinear;
    move->cycleOut = kCycleSpline;
    move->repeats = 0;
    return true;
}

void BeginSplineWalk(CycleWalk* walk) {
    walk->splineBreakCount = BreaksOf(*walk->cycle, walk->splineBreaks, &walk->splinePieces);
    walk->pass = 0;   // the break the piece starts after
    walk->stage = 0;  // the piece of those up to the next break
}

bool NextSplinePiece(CycleWalk* walk, ModernMove* piece) {
    const ModernMove& cycle = *walk->cycle;
    if (walk->pass >= walk->splineBreakCount - 1) return false;
    const double from = walk->splineBreaks[walk->pass], to = walk->splineBreaks[walk->pass + 1];
    const int32_t pieces = PiecesBetween(from, to, walk->splinePieces);
    const int32_t step = ++walk->stage;
    Point3 end = cycle.end;
    if (step == pieces) {
        walk->pass += 1;
        walk->stage = 0;
    }
    if (step < pieces || walk->pass < walk->splineBreakCount - 1) {
        const double t = step == pieces ? to : from + (to - from) * step / pieces;
        const Controls c = ControlsOf(cycle);
        end = {At(c.x, c.count, t), At(c.y, c.count, t), cycle.start.z};
    }
    *piece = cycle;
    piece->kind = kLinear;
    piece->start = walk->at;
    piece->end = end;
    piece->centre = end;
    piece->cycleOut = kNoCycle;
    walk->at = end;
    return true;
}

int64_t SplineMoveCount(const ModernMove& cycle) {
    double breaks[6];
    int32_t pieces = 0;
    const int32_t n = BreaksOf(cycle, breaks, &pieces);
    int64_t moves = 0;
    for (int32_t i = 0; i + 1 < n; ++i) moves += PiecesBetween(breaks[i], breaks[i + 1], pieces);
    return moves;
}
