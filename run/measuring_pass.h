// SPDX-License-Identifier: MIT
// The measuring pass: every counted move widens the extents; at the end of the file, the fit.
#pragma once

#include "run/read_ahead.h"
#include "run/run_record.h"
#include "state/view_state.h"

// Interprets one line read ahead and widens the state's extents by its counted move, if any.
void MeasureLine(ViewState* state, const AheadLine& line, const ViewRequest* request);

// The same for the modern reading: its move, seen on the viewed pair, widens the extents.
void MeasureModernLine(ViewState* state, const AheadLine& line, const ViewRequest* request);

// Ends the run's measuring pass: extents kept, the drawing pass set up, the file reopened for drawing
// (a failed reopen finishes the run as failed).
void EndMeasuringPass(RunRecord* run);
