// The two status texts, each drawn only when it has changed.
#pragma once

#include "state/view_state.h"

void ShowProgress(ViewState* state);
void ShowDimensions(ViewState* state, const ViewRequest* request);
