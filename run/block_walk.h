// SPDX-License-Identifier: MIT
// A block whose moves a pass makes one at a time (a canned cycle's holes, a lathe cycle's passes),
// kept by the run so that a slice may end inside it and the next one go on from there.
#pragma once
#include <cstdint>

#include "input/ngc/canned_cycles.h"
#include "input/ngc/lathe_cycles.h"
#include "state/view_state.h"

struct AheadLine;
struct RunRecord;

constexpr int32_t kWalkNone = 0;
constexpr int32_t kWalkCanned = 1;  // a canned cycle's holes: across slices while drawing, at once while measuring
constexpr int32_t kWalkLathe = 2;   // either pass's lathe cycle, of the run record's profile
constexpr int32_t kWalkCutter = 3;  // the moves cutter compensation gave for the block (the modal state's)

struct BlockWalk {
    int32_t kind;            // kWalkNone, kWalkCanned, kWalkLathe
    const AheadLine* line;   // the line of the block: the read-ahead keeps it until the pass takes the next
    ModernMove cycle;        // the canned cycle's block, which `canned` walks
    CycleWalk canned;
    LatheWalk lathe;
    bool firstHole;          // no hole of the canned cycle reached yet
};

// Takes the pass's line while a lathe cycle's profile is gathered (the run's lathe record): a line of
// the profile is interpreted into it (what it passes over counted in *passedOver, which may be null),
// and the line that ends it begins the walk of the cycle's passes, which are counted against the
// moves' limit first (the cycle ends at once where they may not be made or the block does not
// count). False, and nothing done, for any other line (the passes look at run->lathe.cycle first, so
// that a line of no lathe cycle costs no call).
bool TakeLatheProfileLine(RunRecord* run, const AheadLine& line, int32_t* passedOver);

// Notes the pass's line as that of a lathe cycle whose profile the block just interpreted began: an
// error about the cycle's passes names it. Call after each block the pass interprets that leaves a
// cycle begun.
void NoteLatheCycleLine(RunRecord* run);

// Begins the walk of a canned cycle's block (its holes) in run->walk.
void BeginCannedWalk(RunRecord* run, const ModernMove& cycle);

// Takes what cutter compensation made of the pass's block (call when the block's modal state has
// moves given or an error, CutterPiecesWaiting): its moves begin a walk, counted against the moves'
// limit first; an error stops the pass at the line with compensation's reason.
void TakeCutterPieces(RunRecord* run);

inline bool CutterPiecesWaiting(const ModalState& modal) {
    return (modal.cutter.givenCount | modal.cutter.error) != 0;
}

// What NextWalkPiece gives.
constexpr int32_t kWalkDone = 0;     // nothing: the walk is over (run->walk.kind is kWalkNone again)
constexpr int32_t kWalkMove = 1;     // the next move, in *piece
constexpr int32_t kWalkSeeking = 2;  // no move yet: a lathe cycle passed over levels with nothing to cut

// The next move of the block run->walk walks, for either pass: *atHole for the rapid to a canned
// cycle's hole. Once the last is given, the walk ends (a lathe cycle leaves the tool at its start).
int32_t NextWalkPiece(RunRecord* run, ModernMove* piece, bool* atHole);
