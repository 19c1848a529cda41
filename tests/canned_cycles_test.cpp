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
};

const CycleCase kCycles[] = {
    {"one hole from above R", kCycleRapidOut, 2, 5, 2, 0, 2, 0},
    {"from below R, raised once", kCycleRapidOut, 2, -3, 2, 0, 2, 3},
    {"a feed to R, then the initial level", kCycleFeedToR, 2, 8, 2, -1, 8, 5},
    {"nothing to drill (the bottom at R)", kCycleRapidOut, 2, 5, 2, 2, 2, 4},
    {"a feed out, along X", kCycleFeedOut, 0, 4, 1, -2, 4, 2},
    {"from above the initial level", kCycleRapidOut, 1, 10, 2, 0, 8, 6},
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
        CycleWalk walk;
        BeginCycleWalk(cycle, &walk);
        ModernMove piece;
        bool atHole = false;
        int64_t walked = 0;
        while (NextCyclePiece(&walk, &piece, &atHole)) ++walked;
        EXPECT_EQ(CycleMoveCount(cycle), walked) << c.what;
    }
}

}  // namespace
