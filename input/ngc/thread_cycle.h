// SPDX-License-Identifier: MIT
// G76, a lathe's threading cycle: its passes from the block's words, and their moves one at a time.
#pragma once
#include <cstdint>

struct CycleWalk;
struct ModalState;
struct ModernBlockWords;
struct ModernMove;

// What a G76 block says of its passes, in the unit of the first move. X is the drive line's: the
// tool's X when the block begins (the move's start); each pass cuts `depth` from it towards the axis
// (away from it when boring) and is cut from the start's Z to the end's, slid along Z by the
// compound angle as the depth grows.
struct ThreadPasses {
    double peakDepth;     // |I|: the drive line to the thread's peaks
    double firstCut;      // |J|: the first pass's depth beyond the peaks
    double height;        // |K|: the thread's full height, from the peaks
    double slide;         // tan of the compound angle Q, signed for the way the thread is cut
    double degression;    // R, 1 at least: pass n cuts firstCut * n^(1/R) beyond the peaks
    double taper;         // E: the length along Z of a tapered entry or exit, signed as the passes go
    double exitSlide;     // where each pass ends beyond the end's Z: height * slide
    int32_t springPasses; // H: passes at full depth after the first
    int32_t taperEnds;    // L: 1 a tapered entry, 2 a tapered exit, 3 both
    int32_t boring;       // I above zero: an inside thread, cut away from the axis
};

// Plans a G76 block's passes into the move (kind kRapid, cycleOut kCycleThread; `end` is where the
// tool is left: the block's X and Z, the start's X where X is not given). False for a block a
// controller refuses (no P, I of 0, J not above 0, K not above J): it makes no move.
bool PlanThreadCycle(const ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move);

// The passes' moves, as BeginCycleWalk and NextCyclePiece give them for a threading block: for each
// pass a rapid back to the drive line beyond the full depth, in to the pass's depth (a feed down the
// taper with a tapered entry), the feed along the thread (its last part up the taper with a tapered
// exit) and a rapid out; the passes deepen until the full depth, which is cut once and once more for
// each spring pass; then a rapid to the block's end.
void BeginThreadWalk(CycleWalk* walk);
bool NextThreadPiece(CycleWalk* walk, ModernMove* piece);

// The moves NextThreadPiece gives for the block; passes too many to walk (a tiny J, a large R) are
// reckoned from the depths, more than any limit takes.
int64_t ThreadMoveCount(const ModernMove& cycle);
