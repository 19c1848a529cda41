// SPDX-License-Identifier: MIT
// The fit of two programs together.
#include "run/union_fit.h"

#include <cmath>
#include <memory>

#include "run/move_projection.h"
#include "run/rotary_wrap.h"

namespace {

// The X Y Z box a run of the request fits: a print's extruding moves, else the bounds (wrapped
// about a rotary axis as the oblique view draws them).
void FittedBox(const ProgramFigures& figures, const ViewRequest& request, double min[3], double max[3]) {
    ObliqueBoundsOf(figures, min, max);
    if (!request.fitExtrusion || !figures.extruding) return;
    for (int axis = 0; axis < 3; ++axis) {
        min[axis] = figures.extrusionMin[axis];
        max[axis] = figures.extrusionMax[axis];
    }
}

// The extents on the viewed pair a run of the request fits.
MeasuredExtents FittedPair(const ViewState& state, const ProgramFigures& figures, const ViewRequest& request) {
    MeasuredExtents e = state.extents;
    if (!request.fitExtrusion || !figures.extruding) return e;
    const ViewedAxes axes = AxesOfView(&request);
    e.minFirst = figures.extrusionMin[axes.first];
    e.maxFirst = figures.extrusionMax[axes.first];
    e.minSecond = figures.extrusionMin[axes.second];
    e.maxSecond = figures.extrusionMax[axes.second];
    return e;
}

}  // namespace

void ComputeUnionFit(const ViewState& first, const ProgramFigures& firstFigures, const ViewState& second,
                     const ProgramFigures& secondFigures, const ViewRequest& request, Fit* fit) {
    // Copies of the records the fit reads, holding the union; the figures are too large for the stack.
    const auto state = std::make_unique<ViewState>(first);
    const auto figures = std::make_unique<ProgramFigures>(firstFigures);
    const MeasuredExtents a = FittedPair(first, firstFigures, request);
    const MeasuredExtents b = FittedPair(second, secondFigures, request);
    MeasuredExtents* u = &state->extents;
    u->minFirst = std::fmin(a.minFirst, b.minFirst);
    u->maxFirst = std::fmax(a.maxFirst, b.maxFirst);
    u->minSecond = std::fmin(a.minSecond, b.minSecond);
    u->maxSecond = std::fmax(a.maxSecond, b.maxSecond);
    u->extentFirst = u->maxFirst - u->minFirst;
    u->extentSecond = u->maxSecond - u->minSecond;
    double minA[3], maxA[3], minB[3], maxB[3];
    FittedBox(firstFigures, request, minA, maxA);
    FittedBox(secondFigures, request, minB, maxB);
    for (int axis = 0; axis < 3; ++axis) {
        figures->minAxis[axis] = std::fmin(minA[axis], minB[axis]);
        figures->maxAxis[axis] = std::fmax(maxA[axis], maxB[axis]);
    }
    // The union is in the plain fields: nothing wrapped or extruding is fitted on top of it.
    figures->extruding = 0;
    figures->rotarySeen = 0;
    ViewRequest atFit = request;
    atFit.zoom = 1.0;
    atFit.panX = 0.0;
    atFit.panY = 0.0;
    atFit.fitExtrusion = 0;
    atFit.fitScale = 0.0;
    ComputeFit(state.get(), *figures, &atFit, fit);
}

void UseSharedFit(ViewRequest* request, const Fit& fit) {
    request->fitScale = fit.scale;
    request->fitOriginX = fit.originX;
    request->fitOriginY = fit.originY;
}
