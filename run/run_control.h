// Beginning and stepping a run: two passes over the file in slices of at most 80 ms.
#pragma once
#include <cstdint>

#include "state/view_state.h"

constexpr uint32_t kSliceMilliseconds = 80;

void BeginRun(const ViewRequest* request);
int32_t StepRun(const ViewRequest* request);
int32_t RunSlice(ViewState* state, const ViewRequest* request);
