// SPDX-License-Identifier: MIT
// The modern reading's three-axis moves seen on the viewed pair of axes.
#pragma once
#include <cstdint>

#include "input/ngc/modern_interpreter.h"

// Axis numbers (X 0, Y 1, Z 2) of the viewed pair, from the request's axis letters.
struct ViewedAxes {
    int32_t first;
    int32_t second;
};

ViewedAxes AxesOfView(const ViewRequest* request);

// Sets the state's posFirst, posSecond to the point seen on the viewed pair.
void PlaceAt(ViewState* state, const Point3& point, ViewedAxes axes);

// For an arc in the viewed plane, its turning sense on (first, second): kClockwiseArc or
// kCounterClockwiseArc (an XZ view sees a G18 arc from -Y, so reversed); kEmptyLine for an arc in
// another plane.
MotionKind ViewedArcKind(const ModernMove& move, ViewedAxes axes);

// The chords an arc is drawn and measured with out of the viewed plane: at most 5 degrees each.
int32_t ArcChordCount(const ModernMove& move);

// The end of chord i (1..count) of the arc, in X Y Z; the last one is the arc's end. A helix rises
// along the plane's normal, and where the start and end radii differ the radius changes evenly.
Point3 ArcChordPoint(const ModernMove& move, int32_t i, int32_t count);
