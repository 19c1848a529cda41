// SPDX-License-Identifier: MIT
// A counted move of the classic reading taken from a scanned block: the drawing pass and the reader
// that follows it take moves the same way.
#pragma once

#include "input/classic/block_interpreter.h"
#include "state/view_state.h"

// A counted move with its arc centre (for an arc) and end, absolute.
struct ClassicMove {
    MotionKind kind;
    Point3 centre;
    Point3 end;
};

// Applies a line's words to the modal state and the position in *state, as the drawing pass does;
// false when the block makes no counted move.
bool TakeClassicMove(ViewState* state, const ClassicBlockWords& words, const ViewRequest* request,
                     ClassicMove* move);
