// SPDX-License-Identifier: MIT
// A canned cycle's holes and the straight moves that drill them, one at a time, for the passes.
#include "input/ngc/canned_cycles.h"

#include <cmath>

#include "input/arc_planes.h"
#include "input/ngc/home_returns.h"
#include "input/ngc/splines.h"
#include "input/ngc/thread_cycle.h"

Point3 NextHoleOf(const ModernMove& cycle, const Point3& hole) {
    if (!cycle.polarRepeats) return NextHole(hole, cycle.step);
    // As PolarTarget in G91: the distance and angle add to the hole's own, about the program's origin.
    const double x = hole.x - cycle.polarCentre.x, y = hole.y - cycle.polarCentre.y;
    const double from = std::sqrt(x * x + y * y);
    const double distance = from + cycle.polarStep[0];
    const double angle = (from > 0 ? std::atan2(y, x) / kRadiansPerDegree : 0.0) + cycle.polarStep[1];
    return {cycle.polarCentre.x + distance * std::cos(angle * kRadiansPerDegree),
            cycle.polarCentre.y + distance * std::sin(angle * kRadiansPerDegree), hole.z};
}

namespace {

constexpr int32_t kPeckChipBreak = 730;  // G73
constexpr int32_t kPeckFullRetract = 830;  // G83
// How far a peck cycle's rapids stop short of (G83) or go back from (G73) the depth reached, in inches.
constexpr double kPeckClearanceInch = 0.010;
// Pecks a hole may make that CycleMoveCount walks to count them; more are reckoned from the depth.
constexpr double kMostPecksWalked = 100000;
constexpr double kMostMovesReckoned = 1e18;
constexpr int32_t kBottomReached = 3;  // CycleWalk::peckStep once the last feed is given

// The cycle's stages for each hole, in order.
constexpr int32_t kStageRaise = 0;     // up to R from below it, before the first hole only
constexpr int32_t kStageTravel = 1;    // to the hole at the tool's level
constexpr int32_t kStageToR = 2;       // down (or up) to R
constexpr int32_t kStageDrill = 3;     // the feed to the bottom
constexpr int32_t kStageOut = 4;       // out of the hole: to R or the clear level
constexpr int32_t kStageClear = 5;     // from R to the clear level, after a feed out to R

// A peck of the drilling stage from walk->peckAt, or the last feed to the bottom; false when the hole is
// done (the walk goes on to the way out).
bool NextPeck(CycleWalk* walk, MotionKind* kind, Point3* to) {
    const ModernMove& cycle = *walk->cycle;
    const int32_t w = cycle.drillAxis;
    const int32_t step = walk->peckStep;
    if (step == kBottomReached) return false;
    if (step == 0 && !(walk->peckAt > cycle.bottom)) {
        walk->peckStep = kBottomReached;
        *kind = kLinear;
        SetAxis(to, w, cycle.bottom);
        return true;
    }
    *kind = step == 0 ? kLinear : kRapid;
    if (step == 0) SetAxis(to, w, walk->peckAt);
    else if (step == 1 && cycle.peck == kPeckFullRetract) SetAxis(to, w, cycle.rLevel);
    else SetAxis(to, w, walk->peckAt + cycle.peckClearance);
    const bool last = step == 2 || (step == 1 && cycle.peck == kPeckChipBreak);
    walk->peckStep = last ? 0 : step + 1;
    // As a controller steps it: each peck's depth the one before less Q. So far from zero that Q is less
    // than the spacing of the numbers there, that depth is this one again: the next feed is the last.
    if (last) {
        const double next = walk->peckAt - cycle.peckDepth;
        walk->peckAt = next < walk->peckAt ? next : cycle.bottom;
    }
    return true;
}

}  // namespace

bool PlanCyclePecks(ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move) {
    move->peck = 0;
    if (modal->cycleCode != kPeckChipBreak && modal->cycleCode != kPeckFullRetract) return true;
    if (words.qSeen) {
        modal->cycleQCode = modal->cycleCode;
        modal->cycleQ = words.q;
    } else if (!modal->cycleBegun || modal->cycleQCode != modal->cycleCode) {
        modal->cycleQCode = 0;  // a new run of cycles, or another cycle, is given its Q again
    }
    if (modal->cycleQCode == 0 || !(modal->cycleQ > 0) || !std::isfinite(modal->cycleQ)) return false;
    move->peck = modal->cycleCode;
    move->peckDepth = modal->cycleQ * factor;
    const double inch = modal->units == kUnitsInch ? 1.0 : kMillimetresPerInch;
    move->peckClearance = kPeckClearanceInch * inch * factor;
    return true;
}

void BeginCycleWalk(const ModernMove& cycle, CycleWalk* walk) {
    walk->cycle = &cycle;
    walk->hole = 0;
    walk->stage = kStageRaise;
    walk->at = cycle.start;
    walk->holeAt = cycle.firstHole;
    walk->peckStep = 0;
    walk->peckAt = 0;
    if (cycle.cycleOut == kCycleThread) BeginThreadWalk(walk);
    if (cycle.cycleOut == kCycleSpline) BeginSplineWalk(walk);
}

bool NextCyclePiece(CycleWalk* walk, ModernMove* piece, bool* atHole) {
    const ModernMove& cycle = *walk->cycle;
    *atHole = false;
    if (cycle.cycleOut == kCycleHomeReturn || cycle.cycleOut == kCycleRigidTap) return NextHomePiece(walk, piece);
    if (cycle.cycleOut == kCycleThread) return NextThreadPiece(walk, piece);
    if (cycle.cycleOut == kCycleSpline) return NextSplinePiece(walk, piece);
    const int32_t w = cycle.drillAxis;
    while (walk->hole <= cycle.repeats) {
        const int32_t stage = walk->stage++;
        MotionKind kind = kRapid;
        Point3 to = walk->at;
        if (stage == kStageRaise) {
            if (AxisOf(walk->at, w) < cycle.rLevel) SetAxis(&to, w, cycle.rLevel);
        } else if (stage == kStageTravel) {
            to = walk->holeAt;
            SetAxis(&to, w, AxisOf(walk->at, w));
        } else if (stage == kStageToR) {
            SetAxis(&to, w, cycle.rLevel);
            walk->peckAt = cycle.rLevel - cycle.peckDepth;
            walk->peckStep = 0;
        } else if (stage == kStageDrill && cycle.peck != 0) {
            if (!NextPeck(walk, &kind, &to)) continue;
            walk->stage = kStageDrill;
        } else if (stage == kStageDrill) {
            kind = kLinear;
            SetAxis(&to, w, cycle.bottom);
        } else if (stage == kStageOut) {
            kind = cycle.cycleOut == kCycleRapidOut ? kRapid : kLinear;
            SetAxis(&to, w, cycle.cycleOut == kCycleFeedToR ? cycle.rLevel : cycle.clearLevel);
        } else if (stage == kStageClear) {
            SetAxis(&to, w, cycle.clearLevel);
        } else {
            walk->hole += 1;
            walk->stage = kStageTravel;
            walk->holeAt = NextHoleOf(cycle, walk->holeAt);
            continue;
        }
        const bool travel = stage == kStageTravel;
        if (!travel && AxisOf(to, w) == AxisOf(walk->at, w)) continue;
        *piece = cycle;
        piece->kind = kind;
        piece->start = walk->at;
        piece->end = to;
        piece->centre = to;
        piece->repeats = 0;
        piece->cycleOut = kNoCycle;
        *atHole = travel;
        walk->at = to;
        return true;
    }
    return false;
}

int64_t CycleMoveCount(const ModernMove& cycle) {
    if (cycle.cycleOut == kCycleThread) return ThreadMoveCount(cycle);
    if (cycle.cycleOut == kCycleSpline) return SplineMoveCount(cycle);
    const double pecks = cycle.peck != 0 ? (cycle.rLevel - cycle.bottom) / cycle.peckDepth : 0.0;
    if (!(pecks < kMostPecksWalked)) {
        const double moves = pecks * 3 * (cycle.repeats + 1.0);
        return static_cast<int64_t>(moves < kMostMovesReckoned ? moves : kMostMovesReckoned);
    }
    CycleWalk walk;
    BeginCycleWalk(cycle, &walk);
    int64_t first = 0, next = 0;
    ModernMove piece;
    bool atHole = false;
    while (NextCyclePiece(&walk, &piece, &atHole) && walk.hole < 2) (walk.hole == 0 ? first : next) += 1;
    return first + next * cycle.repeats;
}
