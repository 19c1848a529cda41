// SPDX-License-Identifier: MIT
// The fit of the measured extents into the picture, and the user's zoom and pan applied after it.
#pragma once
#include <cstdint>

#include "state/program_figures.h"
#include "state/view_state.h"

// Scale (pixels per program unit), screen origin and view angles of a run's picture.
struct Fit {
    double turn;
    double tilt;
    double scale;
    int32_t originX;
    int32_t originY;
};

// The picture's place and size as a fit reckons with them, the halves rounded down.
struct FitArea {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    int32_t halfWidth;
    int32_t halfHeight;
};
FitArea FitAreaOf(const Rect32& picture);

// Computes into *fit the scale and origin that centre the state's extents (with the request's
// fitExtrusion, the extruding moves' bounds) in 95 % of the picture, for the request's orientation,
// then applies the request's zoom and pan.
void ComputeFit(const ViewState* state, const ProgramFigures& figures, const ViewRequest* request, Fit* fit);

// Zooms *fit about (centreX, centreY) by the request's zoom, then moves it by its pan.
void ApplyUserView(const ViewRequest* request, int32_t centreX, int32_t centreY, Fit* fit);
