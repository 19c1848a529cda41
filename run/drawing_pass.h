// The drawing of one line of the second pass.
#pragma once

#include "run/read_ahead.h"
#include "state/view_state.h"

// A counted move of the classic reading, with its arc centre (for an arc) and end, absolute.
struct ClassicMove {
    MotionKind kind;
    Point3 centre;
    Point3 end;
};

// Applies a line's words to the modal state and the position in *state, as the drawing pass does;
// false when the block makes no counted move. Shared by the pass and the reader that follows it.
bool TakeClassicMove(ViewState* state, const ClassicBlockWords& words, const ViewRequest* request,
                     ClassicMove* move);

// Interprets one line read ahead and draws its counted move, if any, from the current position.
void DrawLine(ViewState* state, const AheadLine& line, const ViewRequest* request);

// The same for the modern reading: an arc in the viewed plane as an arc, others as projected chords.
void DrawModernLine(ViewState* state, const AheadLine& line, const ViewRequest* request);
