// Arcs of the tool path drawn as chords of about 6 pixels on the screen.
#include "render/arc_interpolation.h"

#include <cmath>

void DrawArc(TraceState* trace, const Point3& centre, const Point3& end, int32_t flags) {
    // The bounds are these quotients as doubles, not shorter decimals.
    const double turn = 2 * kPi;
    const double stepMax = kPi / 6;
    const double stepMin = 2 * kPi / 1000;
    bool clockwise = (flags & kArcClockwise) != 0;

    double dx = end.x - centre.x;
    double dy = end.y - centre.y;
    double r = std::sqrt(dx * dx + dy * dy);
    // Angle under which 6 pixels are seen at radius r. Infinity (r = 0) takes the largest
    // step and NaN the smallest, which the comparisons give by themselves.
    double s = 6.0 / r / viewTransform.scale;
    if (s > stepMax) {
        s = stepMax;
    } else if (!(s > stepMin)) {
        s = stepMin;
    }
    if (clockwise) s = -s;

    double a0 = std::atan2(trace->lastModel.y - centre.y, trace->lastModel.x - centre.x);
    double a1 = std::atan2(end.y - centre.y, end.x - centre.x);
    if (!clockwise && a0 > a1) a1 = a1 + turn;
    if (clockwise && a0 < a1) a1 = a1 - turn;
    // An end in the start's direction means a full circle.
    if (a1 == a0 || (flags & kArcExtraTurn) != 0) a1 = clockwise ? a1 - turn : a1 + turn;

    // |s| >= stepMin and the sweep is under two turns, so at most about 2000 chords;
    // a NaN angle ends the loop at once.
    for (double a = a0 + s; clockwise ? a > a1 : a < a1; a = a + s) {
        DrawPathTo(trace, centre.x + r * std::cos(a), centre.y + r * std::sin(a), centre.z);
    }
    DrawPathTo(trace, end.x, end.y, end.z);
}
