// SPDX-License-Identifier: MIT
// The walk of a block's moves that both passes take: a canned cycle's holes, a lathe cycle's passes.
#include "run/block_walk.h"

#include <cassert>

#include <cstdio>

#include "input/ngc/cutter_compensation.h"
#include "input/ngc/lathe_cycles.h"
#include "run/line_rules.h"
#include "run/move_limit.h"
#include "run/read_ahead.h"
#include "run/run_record.h"

bool TakeLatheProfileLine(RunRecord* run, const AheadLine& line, int32_t* passedOver) {
    if (run->lathe.cycle == 0 || !(line.profile || line.profileEnd)) return false;
    ViewState* state = &run->state;
    if (line.profile) {
        GatherLatheLine(&run->lathe, &state->modal, passedOver, line.empty ? nullptr : line.modern);
        NoteLatheCycleLine(run);  // a lathe cycle inside the profile begins a profile of its own
        return true;
    }
    if (line.profileCut) {  // an error, not the subroutine's return, closed the profile: no pass is made
        EndLatheCycle(&run->lathe, &state->modal);
        return true;
    }
    BeginLatheWalk(&run->lathe, &run->walk.lathe);
    if (!CountBlockMoves(run, run->walk.lathe.cost, run->lathe.lineNumber) || !BlockCounts(state)) {
        EndLatheCycle(&run->lathe, &state->modal);
        return true;
    }
    run->walk.kind = kWalkLathe;
    return true;
}

void NoteLatheCycleLine(RunRecord* run) {
    if (run->lathe.cycle != 0 && run->lathe.lineNumber == 0) run->lathe.lineNumber = run->state.lineNumber;
}

void BeginCannedWalk(RunRecord* run, const ModernMove& cycle) {
    BlockWalk* walk = &run->walk;
    walk->cycle = cycle;
    BeginCycleWalk(walk->cycle, &walk->canned);
    walk->firstHole = true;
    walk->kind = kWalkCanned;
}

void TakeCutterPieces(RunRecord* run) {
    ViewState* state = &run->state;
    CutterState* cutter = &state->modal.cutter;
    if (cutter->error != 0) {
        state->movesStopped = 1;  // no more moves, as at the moves' limit
        state->programErrorLine = state->lineNumber > 0 ? state->lineNumber : 1;
        char reason[128];
        CutterErrorMessage(*cutter, reason, sizeof reason);
        snprintf(state->programError, sizeof state->programError, "line %d: %s", state->programErrorLine, reason);
        StopAheadProgram(run->ahead.get());
        cutter->givenCount = 0;
        return;
    }
    if (!CountBlockMoves(run, cutter->givenCount) || !BlockCounts(state)) {
        cutter->givenCount = 0;
        return;
    }
    run->walk.kind = kWalkCutter;
}

int32_t NextWalkPiece(RunRecord* run, ModernMove* piece, bool* atHole) {
    BlockWalk* walk = &run->walk;
    assert(walk->kind == kWalkCanned || walk->kind == kWalkLathe || walk->kind == kWalkCutter);
    *atHole = false;
    if (walk->kind == kWalkCutter) {
        if (NextCutterPiece(&run->state.modal, piece)) return kWalkMove;
        walk->kind = kWalkNone;
        return kWalkDone;
    }
    if (walk->kind == kWalkCanned) {
        if (NextCyclePiece(&walk->canned, piece, atHole)) return kWalkMove;
        walk->kind = kWalkNone;
        return kWalkDone;
    }
    const int32_t given = NextLathePiece(&walk->lathe, piece);
    if (given == kLatheMove) return kWalkMove;
    if (given == kLatheSeeking) return kWalkSeeking;
    EndLatheCycle(&run->lathe, &run->state.modal);
    walk->kind = kWalkNone;
    return kWalkDone;
}
