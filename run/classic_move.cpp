// SPDX-License-Identifier: MIT
// A counted move of the classic reading taken from a scanned block.
#include "run/classic_move.h"

#include "run/line_rules.h"

bool TakeClassicMove(ViewState* state, const ClassicBlockWords& words, const ViewRequest* request,
                     ClassicMove* move) {
    double incFirst, incSecond, centreFirst, centreSecond;
    NoteClassicHint(words, state);
    const MotionKind kind = ApplyClassicBlock(words, &state->modal, state->posFirst, state->posSecond, &incFirst,
                                              &incSecond, &centreFirst, &centreSecond, request);
    if (!BlockCounts(state) || kind < kRapid || kind > kCounterClockwiseArc) return false;
    move->kind = kind;
    move->centre = {state->posFirst + centreFirst, state->posSecond + centreSecond, 0.0};
    state->posFirst += incFirst;
    state->posSecond += incSecond;
    move->end = {state->posFirst, state->posSecond, 0.0};
    return true;
}
