// SPDX-License-Identifier: MIT
// Beginning and stepping a run: two passes over the file in slices of at most 80 ms.
#pragma once
#include <cstdint>

#include "run/run_record.h"

constexpr uint32_t kSliceMilliseconds = 80;

// Starts a new run of the record for a copy of the request (with its axis letters; the file name
// must outlive the run): closes any file the record's last run left open, resets its state, lays
// out and paints the empty screen on run->draw.dc.
void BeginRun(RunRecord* run, const ViewRequest* request);

// Leaves the record's run where it stands: its reading stopped, its file closed. BeginRun does this
// itself; owners that drop a run half way without beginning another call it.
void AbandonRun(RunRecord* run);

// Advances the run by one step (the open, or one slice) and refreshes the status texts.
// Returns 0 while the run goes on, nonzero once it is over.
int32_t StepRun(RunRecord* run);

// Reads and handles lines until the slice's time is up, the run ends, or the drawing pass has drawn
// line run->pauseAfterLine (a step-through steps it on by raising that line). Returns 1 once the run
// is over, else 0.
int32_t RunSlice(RunRecord* run);
