// SPDX-License-Identifier: MIT
// The "%" and "*" line rules.
#include "run/line_rules.h"

void ApplyLineRules(ViewState* state, char first) {
    if (first == '*') {
        state->inProgram = 0;
    } else if (first == '%') {
        state->posFirst = 0.0;
        state->posSecond = 0.0;
        state->modal.axisX = 0.0;
        state->modal.axisY = 0.0;
        state->modal.axisZ = 0.0;
        for (double& angle : state->modal.rotaryAt) angle = 0.0;
        for (float& angle : state->modal.rotaryCarried) angle = 0.0f;
        // The extents go only when the section measures a move of its own: a closing "%"
        // must not throw away the program in front of it.
        state->extentsPending = 1;
        state->inProgram = 1;
        state->extents.programSeen = 1;
    }
}

int32_t BlockCounts(const ViewState* state) { return state->inProgram || !state->extents.programSeen; }
