// The two status texts, each drawn only when it has changed.
#pragma once

struct ViewState;
struct ViewRequest;

constexpr int kStatusTextSize = 180;

void ShowProgress(ViewState* state);
void ShowDimensions(ViewState* state, const ViewRequest* request);
