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
    int32_t peckStep; // of a peck's moves: the feed, G83's rapid out to R, the rapid back down
    double peckAt;    // the depth the next peck feeds to
    // A threading cycle's (G76; `stage` is the step of the pass, NextThreadPiece):
    int32_t pass;        // the pass, the first 1
    int32_t passesLeft;  // passes left at the full depth, or -1 while they deepen
    double depth;        // the pass's depth from the drive line
    // A spline's (G5, G5.1; `pass` is the break the piece starts after, `stage` its piece, NextSplinePiece):
    double splineBreaks[6];   // 0, where X or Y turns back, 1
    int32_t splineBreakCount;
    int32_t splinePieces;     // over the whole curve, shared out between the breaks
    Point3 at;        // where the tool is
    Point3 holeAt;    // the hole being drilled, at the start's level
};

inline Point3 NextHole(const Point3& hole, const Point3& step) {
    return {hole.x + step.x, hole.y + step.y, hole.z + step.z};
}

// The hole after `hole` of a cycle's L: a straight row's step, or round the XY origin.
Point3 NextHoleOf(const ModernMove& cycle, const Point3& hole);

// Takes a peck cycle's Q (G73, G83) into the move: the block's, or the last one given while blocks of
// the same cycle follow each other. False for a peck cycle without a Q above zero, which a controller
// refuses: its holes are drilled in one feed. Call before the cycle's levels are planned.
bool PlanCyclePecks(ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move);

// A cycle's moves, one at a time (NextCyclePiece), a threading cycle's and a spline's as NextThreadPiece
// and NextSplinePiece give them:
// a rapid up to R if the tool is below it (once), then
// for each hole a rapid to it at the tool's level (*atHole true: the hole's mark goes at its end), a
// rapid to R, a feed to the bottom and the way out. A peck cycle feeds Q deeper from R at a time while
// it has not reached the bottom, then backs out: G73 a rapid up by its clearance, G83 a rapid out to R
// and back down to its clearance short of the depth it reached. Pieces that move nothing are passed
// over, but for the rapid to each hole. False once the last piece is given.
void BeginCycleWalk(const ModernMove& cycle, CycleWalk* walk);
bool NextCyclePiece(CycleWalk* walk, ModernMove* piece, bool* atHole);

// The moves NextCyclePiece gives for the cycle, reckoned from its first two holes without walking the
// rest: every hole after the first is drilled from the same level, so it takes as many as the second.
// Pecks too many to walk (a tiny Q) are reckoned from the depth, more than any limit takes.
int64_t CycleMoveCount(const ModernMove& cycle);
