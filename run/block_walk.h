// SPDX-License-Identifier: MIT
// A block whose moves a pass makes one at a time (a canned cycle's holes, a lathe cycle's passes),
// kept by the run so that a slice may end inside it and the next one go on from there.
#pragma once
#include <cstdint>

#include "input/canned_cycles.h"
#include "input/lathe_cycles.h"

struct AheadLine;

constexpr int32_t kWalkNone = 0;
constexpr int32_t kWalkCanned = 1;  // the drawing pass's canned cycle (the measuring pass's is short, made at once)
constexpr int32_t kWalkLathe = 2;   // either pass's lathe cycle, of the run state's profile

struct BlockWalk {
    int32_t kind;            // kWalkNone, kWalkCanned, kWalkLathe
    const AheadLine* line;   // the line of the block: the read-ahead keeps it until the pass takes the next
    ModernMove cycle;        // the canned cycle's block, which `canned` walks
    CycleWalk canned;
    LatheWalk lathe;
    bool firstHole;          // no hole of the canned cycle reached yet
};
