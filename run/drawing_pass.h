// The drawing of one line of the second pass.
#pragma once

#include "state/view_state.h"

void DrawLine(ViewState* state, const char* line, const ViewRequest* request);
