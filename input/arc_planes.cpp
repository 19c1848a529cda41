// SPDX-License-Identifier: MIT
// The three arc planes, and the centre of an arc given by its radius.
#include "input/arc_planes.h"

#include <cmath>

#include "state/modal_codes.h"

PlaneAxes AxesOfPlane(int32_t plane) {
    if (plane == kPlaneZX) return {2, 0, 1};
    if (plane == kPlaneYZ) return {1, 2, 0};
    return {0, 1, 2};
}

double AxisOf(const Point3& point, int32_t axis) {
    if (axis == 1) return point.y;
    if (axis == 2) return point.z;
    return point.x;
}

void SetAxis(Point3* point, int32_t axis, double value) {
    if (axis == 1) point->y = value;
    else if (axis == 2) point->z = value;
    else point->x = value;
}

void RadiusArcCentre(int32_t clockwise, double su, double sv, double eu, double ev, double radius,
                     double* cu, double* cv) {
    const double du = eu - su;
    const double dv = ev - sv;
    const double chord = std::sqrt(du * du + dv * dv);
    const double r = std::fabs(radius);
    double square = r * r - chord * chord * 0.25;
    if (!(square > 0)) square = 0;
    // Distance of the centre from the chord's middle, towards its right for a clockwise short arc.
    double h = std::sqrt(square);
    if ((clockwise != 0) != (radius > 0)) h = -h;
    *cu = su + du * 0.5;
    *cv = sv + dv * 0.5;
    if (chord > 0) {
        *cu += h * dv / chord;
        *cv -= h * du / chord;
    }
}
