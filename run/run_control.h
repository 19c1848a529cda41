// Beginning and stepping a run: two passes over the file in slices of at most 80 ms.
#pragma once
#include <cstdint>

#include "state/view_state.h"

constexpr uint32_t kSliceMilliseconds = 80;

// Starts a new run for the request: closes any open file, lays out and paints the empty screen,
// empties the status texts and resets viewState.
void BeginRun(const ViewRequest* request);

// Leaves the current run where it stands: its reading stopped, its file closed. BeginRun does this
// itself; callers that drop a run half way without beginning another call it.
void AbandonRun();

// Advances the run by one step (the open, or one slice) and refreshes the status texts.
// Returns 0 while the run goes on, nonzero once it is over.
int32_t StepRun(const ViewRequest* request);

// Reads and handles lines until the slice's time is up or the run ends. Returns 1 once the run
// is over, else 0.
int32_t RunSlice(ViewState* state, const ViewRequest* request);
