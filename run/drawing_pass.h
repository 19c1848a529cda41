// The drawing of one line of the second pass.
#pragma once

#include "run/read_ahead.h"
#include "state/view_state.h"

// Interprets one line read ahead and draws its counted move, if any, from the current position.
void DrawLine(ViewState* state, const AheadLine& line, const ViewRequest* request);

// The same for the modern reading: an arc in the viewed plane as an arc, others as projected chords.
void DrawModernLine(ViewState* state, const AheadLine& line, const ViewRequest* request);
