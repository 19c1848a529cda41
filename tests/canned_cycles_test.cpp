// SPDX-License-Identifier: MIT
// A canned cycle's moves reckoned before the walk: as many as the walk gives, whichever levels the
// tool starts from, drills between and leaves for.
#include "input/ngc/canned_cycles.h"

#include <gtest/gtest.h>

#include "input/arc_planes.h"

namespace {

struct CycleCase {
    const char* what;
    int32_t cycleOut;
    int32_t drillAxis;
    double startLevel, rLevel, bottom, clearLevel;
    int32_t repeats;
    int32_t peck;  // 0, 730 or 830
    double peckDepth;
};

const CycleCase kCycles[] = {
    {"one hole from above R", kCycleRapidOut, 2, 5, 2, 0, 2, 0, 0, 0},
    {"from below R, raised once", kCycleRapidOut, 2, -3, 2, 0, 2, 3, 0, 0},
    {"a feed to R, then the initial level", kCycleFeedToR, 2, 8, 2, -1, 8, 5, 0, 0},
    {"nothing to drill (the bottom at R)", kCycleRapidOut, 2, 5, 2, 2, 2, 4, 0, 0},
    {"a feed out, along X", kCycleFeedOut, 0, 4, 1, -2, 4, 2, 0, 0},
    {"from above the initial level", kCycleRapidOut, 1, 10, 2, 0, 8, 6, 0, 0},
    {"G83's pecks, the last one short", kCycleRapidOut, 2, 5, 2, -3.5, 2, 3, 830, 1},
    {"G73's pecks from below R", kCycleRapidOut, 2, -4, 2, -3, 6, 2, 730, 0.7},
    {"a Q deeper than the hole", kCycleRapidOut, 0, 4, 1, -2, 4, 1, 830, 10},
};

TEST(CannedCycles, MovesReckonedAreTheMovesWalked) {
    for (const CycleCase& c : kCycles) {
        ModernMove cycle{};
        cycle.kind = kRapid;
        cycle.cycleOut = c.cycleOut;
        cycle.drillAxis = c.drillAxis;
        cycle.start = {0, 0, 0};
        SetAxis(&cycle.start, c.drillAxis, c.startLevel);
        cycle.firstHole = {1, 1, 1};
        cycle.step = {1, 0.5, 0.25};
        cycle.rLevel = c.rLevel;
        cycle.bottom = c.bottom;
        cycle.clearLevel = c.clearLevel;
        cycle.repeats = c.repeats;
        cycle.peck = c.peck;
        cycle.peckDepth = c.peckDepth;
        cycle.peckClearance = 0.254;
        CycleWalk walk;
        BeginCycleWalk(cycle, &walk);
        ModernMove piece;
        bool atHole = false;
        int64_t walked = 0;
        while (NextCyclePiece(&walk, &piece, &atHole)) ++walked;
        EXPECT_EQ(CycleMoveCount(cycle), walked) << c.what;
    }
}

// A tiny Q makes more pecks than a pass may walk: they are reckoned from the depth, not walked, so that
// the moves' limit refuses the block at once.
TEST(CannedCycles, PecksTooManyToWalkAreReckonedFromTheDepth) {
    ModernMove cycle{};
    cycle.kind = kRapid;
    cycle.cycleOut = kCycleRapidOut;
    cycle.drillAxis = 2;
    cycle.start = {0, 0, 5};
    cycle.rLevel = 2;
    cycle.bottom = -3;
    cycle.clearLevel = 2;
    cycle.repeats = 9;
    cycle.peck = 830;
    cycle.peckDepth = 1e-9;
    cycle.peckClearance = 0.254;
    EXPECT_GE(CycleMoveCount(cycle), int64_t{5000000000} * 3 * 10);
    cycle.peckDepth = 1e-300;
    EXPECT_GT(CycleMoveCount(cycle), int64_t{1} << 59);
}

// So far from zero that the numbers there are spaced wider than Q, a peck less Q is the same depth: the
// walk must still reach the bottom and end, and the moves reckoned must be the moves walked.
TEST(CannedCycles, PecksFinerThanTheNumbersAtTheirDepthEnd) {
    for (const int32_t peck : {830, 730}) {
        ModernMove cycle{};
        cycle.kind = kRapid;
        cycle.cycleOut = kCycleRapidOut;
        cycle.drillAxis = 2;
        cycle.start = {0, 0, 3e16};
        cycle.firstHole = {10, 10, 3e16};
        cycle.rLevel = 3e16;
        cycle.bottom = 3e16 - 12;  // four apart there; a Q of 1 leaves a depth as it was
        cycle.clearLevel = 3e16;
        cycle.peck = peck;
        cycle.peckDepth = 1;
        cycle.peckClearance = 0.254;
        CycleWalk walk;
        BeginCycleWalk(cycle, &walk);
        ModernMove piece;
        bool atHole = false;
        int64_t walked = 0;
        double deepest = cycle.rLevel;
        while (walked < 1000 && NextCyclePiece(&walk, &piece, &atHole)) {
            ++walked;
            if (piece.end.z < deepest) deepest = piece.end.z;
        }
        ASSERT_LT(walked, 1000) << peck;
        EXPECT_EQ(deepest, cycle.bottom) << peck;
        EXPECT_EQ(CycleMoveCount(cycle), walked) << peck;
    }
}

}  // namespace
