// The "%" and "*" line rules, the measuring of a line, and the end of the measuring pass with the fit.
#pragma once
#include <cstdint>

#include "run/view_state.h"

void ApplyLineRules(ViewState* state, char* line);
int32_t BlockCounts(const ViewState* state);
void MeasureLine(ViewState* state, const char* line, const ViewRequest* request);
void EndMeasuringPass(ViewState* state, const ViewRequest* request);

// The fit of the extents into the picture: scale k and screen origin.
struct Fit {
    double turn;
    double tilt;
    double scale;
    int32_t originX;
    int32_t originY;
};
void ComputeFit(const ViewState* state, const ViewRequest* request, Fit* fit);

// Zooms the fit about (centreX, centreY) by the request's zoom, then moves it by its pan.
void ApplyUserView(const ViewRequest* request, int32_t centreX, int32_t centreY, Fit* fit);
