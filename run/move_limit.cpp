// SPDX-License-Identifier: MIT
// The moves a pass of the modern reading may make, and the stop once they would pass the limit.
#include "run/move_limit.h"

#include <cstdio>

#include "run/read_ahead.h"

bool StopAtMovesLimit(RunRecord* run, int32_t lineNumber) {
    ViewState* state = &run->state;
    state->movesStopped = 1;
    state->programErrorLine = lineNumber > 0 ? lineNumber : 1;
    snprintf(state->programError, sizeof state->programError, "line %d: more than %lld moves", state->programErrorLine,
             static_cast<long long>(MostMovesRun(&run->request)));
    StopAheadProgram(run->ahead.get());
    return false;
}
