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
void DrawModernLine(RunRecord* run, const AheadLine& line);
