// SPDX-License-Identifier: MIT
// The measuring pass: every counted move widens the extents; at the end of the file, the fit.
#pragma once

#include "run/read_ahead.h"
#include "run/run_record.h"
#include "state/view_state.h"

// Interprets one line read ahead and widens the state's extents by its counted move, if any.
void MeasureLine(RunRecord* run, const AheadLine& line);

// The same for the modern reading: its move, seen on the viewed pair, widens the extents. A lathe
// cycle's passes are left in run->walk, for MeasureWalk to make.
void MeasureModernLine(RunRecord* run, const AheadLine& line);

// Makes up to `most` of the moves of the block in run->walk (kLatheSeeking counted as one); the walk
// is kWalkNone once the block is done.
void MeasureWalk(RunRecord* run, int32_t most);

// Ends the run's measuring pass: extents kept, the drawing pass set up, the file reopened for drawing
// (a failed reopen finishes the run as failed).
void EndMeasuringPass(RunRecord* run);
