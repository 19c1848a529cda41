// SPDX-License-Identifier: MIT
// A canned cycle's holes and the straight moves that drill them, one at a time, for the passes.
#pragma once
#include <cstdint>

#include "input/ngc/modern_interpreter.h"

// One straight move of a canned cycle.
struct CycleWalk {
    const ModernMove* cycle;
    int32_t hole;     // of 0 .. cycle->repeats
    int32_t stage;    // the next piece of the hole's drilling
    Point3 at;        // where the tool is
    Point3 holeAt;    // the hole being drilled, at the start's level
};

inline Point3 NextHole(const Point3& hole, const Point3& step) {
    return {hole.x + step.x, hole.y + step.y, hole.z + step.z};
}

// The hole after `hole` of a cycle's L: a straight row's step, or round the XY origin.
Point3 NextHoleOf(const ModernMove& cycle, const Point3& hole);

// A cycle's moves, one at a time (NextCyclePiece): a rapid up to R if the tool is below it (once), then
// for each hole a rapid to it at the tool's level (*atHole true: the hole's mark goes at its end), a
// rapid to R, a feed to the bottom and the way out. Peck cycles (G73, G83) are one feed to the bottom:
// their pecks go up and down within it. Pieces that move nothing are passed over, but for the rapid
// to each hole. False once the last piece is given.
void BeginCycleWalk(const ModernMove& cycle, CycleWalk* walk);
bool NextCyclePiece(CycleWalk* walk, ModernMove* piece, bool* atHole);

// The moves NextCyclePiece gives for the cycle, reckoned from its first two holes without walking the
// rest: every hole after the first is drilled from the same level, so it takes as many as the second.
int64_t CycleMoveCount(const ModernMove& cycle);
