// SPDX-License-Identifier: MIT
// The second pass: its setting up, and the drawing of each of its lines.
#pragma once

#include "run/read_ahead.h"
#include "run/run_record.h"

// Sets up the run's drawing pass from its extents: fit, view and pen; the file is left as it is.
void StartDrawingPass(RunRecord* run);

// Interprets one line read ahead and draws its counted move, if any, from the current position.
void DrawLine(RunRecord* run, const AheadLine& line);

// The same for the modern reading: an arc in the viewed plane as an arc, others as projected chords.
// A canned cycle's holes and a lathe cycle's passes are left in run->walk, for DrawWalk to draw.
void DrawModernLine(RunRecord* run, const AheadLine& line);

// Draws up to `most` of the moves of the block in run->walk (kLatheSeeking counted as one); the walk
// is kWalkNone once the block is done.
void DrawWalk(RunRecord* run, int32_t most);
