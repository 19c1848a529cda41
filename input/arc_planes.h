// SPDX-License-Identifier: MIT
// The three arc planes: which of X, Y, Z (0, 1, 2) is each plane's u, v and normal w axis.
#pragma once
#include <cstdint>

#include "render/view_transform.h"

// Clockwise in a plane is clockwise in its (u, v) coordinates, seen from +w.
struct PlaneAxes {
    int32_t u;
    int32_t v;
    int32_t w;
};

// The axes of kPlaneXY, kPlaneZX or kPlaneYZ (any other value is taken as kPlaneXY).
PlaneAxes AxesOfPlane(int32_t plane);

// X, Y or Z of a point by axis number 0, 1, 2.
double AxisOf(const Point3& point, int32_t axis);
void SetAxis(Point3* point, int32_t axis, double value);

// The centre, in the plane's (u, v), of the arc from (su, sv) to (eu, ev) of radius |radius|: the
// shorter arc for a positive radius, the longer for a negative one; a radius shorter than half the
// chord is taken as half the chord.
void RadiusArcCentre(int32_t clockwise, double su, double sv, double eu, double ev, double radius,
                     double* cu, double* cv);
