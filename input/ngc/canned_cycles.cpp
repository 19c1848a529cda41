// SPDX-License-Identifier: MIT
// A canned cycle's holes and the straight moves that drill them, one at a time, for the passes.
#include "input/ngc/canned_cycles.h"

#include <cmath>

#include "input/arc_planes.h"
#include "input/ngc/home_returns.h"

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

// The cycle's stages for each hole, in order.
constexpr int32_t kStageRaise = 0;     // up to R from below it, before the first hole only
constexpr int32_t kStageTravel = 1;    // to the hole at the tool's level
constexpr int32_t kStageToR = 2;       // down (or up) to R
constexpr int32_t kStageDrill = 3;     // the feed to the bottom
constexpr int32_t kStageOut = 4;       // out of the hole: to R or the clear level
constexpr int32_t kStageClear = 5;     // from R to the clear level, after a feed out to R

}  // namespace

void BeginCycleWalk(const ModernMove& cycle, CycleWalk* walk) {
    walk->cycle = &cycle;
    walk->hole = 0;
    walk->stage = kStageRaise;
    walk->at = cycle.start;
    walk->holeAt = cycle.firstHole;
}

bool NextCyclePiece(CycleWalk* walk, ModernMove* piece, bool* atHole) {
    const ModernMove& cycle = *walk->cycle;
    if (cycle.cycleOut == kCycleHomeReturn) {
        *atHole = false;
        return NextHomePiece(walk, piece);
    }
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
    CycleWalk walk;
    BeginCycleWalk(cycle, &walk);
    int64_t first = 0, next = 0;
    ModernMove piece;
    bool atHole = false;
    while (NextCyclePiece(&walk, &piece, &atHole) && walk.hole < 2) (walk.hole == 0 ? first : next) += 1;
    return first + next * cycle.repeats;
}
