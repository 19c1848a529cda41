// SPDX-License-Identifier: MIT
// The moves a pass of the modern reading may make: each block's moves (a canned cycle's holes, a
// lathe cycle's passes) are reckoned before they are made and counted against the request's limit,
// so that a short program that loops or expands ends in bounded time.
#pragma once
#include <cstdint>

#include "run/run_record.h"

// Moves a pass may make beyond one for each line of the file (which bounds a long program's own).
constexpr int64_t kMostMovesRun = 50000000;

// The request's limit: its mostMovesRun, or kMostMovesRun for 0.
inline int64_t MostMovesRun(const ViewRequest* request) {
    return request->mostMovesRun > 0 ? request->mostMovesRun : kMostMovesRun;
}

// Stops the pass at `lineNumber`: the error names the line and the limit, no more moves are made,
// and the reader passes the rest of the program over. Returns false.
bool StopAtMovesLimit(RunRecord* run, int32_t lineNumber);

// Counts the `moves` the block of the pass's line is about to make; the first move of a line the pass
// reads for the first time is free. False (the pass stopped, StopAtMovesLimit) when they would take it
// past the limit: none of them is to be made. The error names `blockLine`, if given (a lathe cycle's
// line, whose passes follow its profile's), else the pass's line.
inline bool CountBlockMoves(RunRecord* run, int64_t moves, int32_t blockLine = 0) {
    ViewState* state = &run->state;
    if (state->lineNumber > state->movesFreeLine) {
        state->movesFreeLine = state->lineNumber;
        moves -= 1;
    }
    state->movesRun += moves;
    return state->movesRun <= MostMovesRun(&run->request) ||
           StopAtMovesLimit(run, blockLine > 0 ? blockLine : state->lineNumber);
}
