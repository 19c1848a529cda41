// SPDX-License-Identifier: MIT
// Arcs of the tool path drawn as chords of about 6 pixels on the screen.
#include "render/arc_interpolation.h"

#include <cassert>
#include <cmath>

#include "render/drawing_surface.h"

namespace {

// Slack in pixels around the circle for its test against the clip rectangle: the projection of a
// view turned by a rounded pi/2 is a rotation only to about 1e-9.
constexpr double kCircleSlack = 2.0;
constexpr double kSmallCircle = 12.0;  // pixels of radius

// True when the whole circle lies beyond one edge of the clip rectangle, so that no chord of it,
// and no line between two of its points, can be seen. NaN or infinite sizes give false.
bool CircleOutsideClip(const ViewTransform& view, const Point3& centre, double radius, const ArcClip& clip) {
    Point3 screen = {centre.x, centre.y, centre.z};
    ProjectPoint(view, &screen);
    const double x = view.originX + screen.x;
    const double y = view.originY - screen.y;
    const double reach = radius * view.scale + kCircleSlack;
    return x + reach < clip.left || x - reach > clip.right + 1.0 || y + reach < clip.top ||
           y - reach > clip.bottom + 1.0;
}

// Whether an arc about `centre` ending at `end` is drawn by its chords: a circle of a few pixels
// costs a few chords at most, not worth the test; one beyond the clip rectangle needs not even
// its angles.
bool ArcHasChords(const ViewTransform& view, const Point3& centre, const Point3& end, const ArcClip& clip) {
    const double dx = end.x - centre.x;
    const double dy = end.y - centre.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    return r * view.scale < kSmallCircle || !CircleOutsideClip(view, centre, r, clip);
}

}  // namespace

void BeginArcChords(const Point3& start, const Point3& centre, const Point3& end, int32_t flags, double scale,
                    StepTurn* lastTurn, ArcChords* chords) {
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
    double s = 6.0 / r / scale;
    if (s > stepMax) {
        s = stepMax;
    } else if (!(s > stepMin)) {
        s = stepMin;
    }
    // NextArcChord's bound on the count of chords rests on this.
    assert(s >= stepMin && s <= stepMax);
    if (clockwise) s = -s;

    const double sx = start.x - centre.x;
    const double sy = start.y - centre.y;
    double a0 = std::atan2(sy, sx);
    double a1 = std::atan2(end.y - centre.y, end.x - centre.x);
    if (!clockwise && a0 > a1) a1 = a1 + turn;
    if (clockwise && a0 < a1) a1 = a1 - turn;
    // An end in the start's direction means a full circle.
    if (a1 == a0 || (flags & kArcExtraTurn) != 0) a1 = clockwise ? a1 - turn : a1 + turn;

    chords->centreX = centre.x;
    chords->centreY = centre.y;
    chords->radius = r;
    chords->angle = a0;
    chords->step = s;
    chords->endAngle = a1;
    chords->angleDrift = 0.0;
    if (s != lastTurn->step) {
        // Off in direction by about an ulp of s each, which adds up to under 2e-15 radians over two turns.
        lastTurn->step = s;
        lastTurn->cosStep = std::cos(s);
        lastTurn->sinStep = std::sin(s);
    }
    chords->cosStep = lastTurn->cosStep;
    chords->sinStep = lastTurn->sinStep;
    // The start's direction is (cos a0, sin a0); a start on the centre has none and takes a0's.
    const double startRadius = std::sqrt(sx * sx + sy * sy);
    if (startRadius > 0.0 && std::isfinite(startRadius)) {
        chords->unitX = sx / startRadius;
        chords->unitY = sy / startRadius;
    } else {
        chords->unitX = std::cos(a0);
        chords->unitY = std::sin(a0);
    }
}

int32_t NextArcChord(ArcChords* chords, double* x, double* y) {
    // |s| >= stepMin and the sweep is under two turns, so at most about 2000 chords;
    // a NaN angle ends at once.
    const double a = chords->angle + chords->step;
    if (!(chords->step < 0 ? a > chords->endAngle : a < chords->endAngle)) return 0;
    // The addition's rounding error, exactly (two-sum): a = angle + step - error.
    const double stepTaken = a - chords->angle;
    const double error = (chords->angle - (a - stepTaken)) + (chords->step - stepTaken);
    chords->angleDrift -= error;
    chords->angle = a;
    double ux = chords->unitX * chords->cosStep - chords->unitY * chords->sinStep;
    double uy = chords->unitX * chords->sinStep + chords->unitY * chords->cosStep;
    // Back to length 1 (one Newton step for 1 / length): rounding would otherwise add up step by step.
    const double stretch = (3.0 - (ux * ux + uy * uy)) * 0.5;
    ux *= stretch;
    uy *= stretch;
    chords->unitX = ux;
    chords->unitY = uy;
    // Turned on by the drift, a few ulps of the angle at most: first order is exact enough.
    const double cx = ux - chords->angleDrift * uy;
    const double cy = uy + chords->angleDrift * ux;
    *x = chords->centreX + chords->radius * cx;
    *y = chords->centreY + chords->radius * cy;
    return 1;
}

void DrawArc(DrawContext* context, const ViewTransform& view, TraceState* trace, const Point3& centre,
             const Point3& end, int32_t flags) {
    const ArcClip clip = {context->clipLeft, context->clipTop, context->clipRight, context->clipBottom};
    int32_t coloursSet = kNoColoursSet;
    if (ArcHasChords(view, centre, end, clip)) {
        ArcChords chords;
        BeginArcChords(trace->lastModel, centre, end, flags, view.scale, &trace->lastTurn, &chords);
        double x, y;
        while (NextArcChord(&chords, &x, &y)) DrawPathPiece(context, view, trace, x, y, centre.z, &coloursSet);
    }
    DrawPathPiece(context, view, trace, end.x, end.y, end.z, &coloursSet);
}

int32_t ArcChordPoints(const ViewTransform& view, StepTurn* turn, const Point3& start, const Point3& centre,
                       const Point3& end, int32_t flags, const ArcClip& clip, ChordEnd* ends, int32_t capacity) {
    if (!ArcHasChords(view, centre, end, clip)) return 0;
    assert(capacity >= 0 && (capacity == 0 || ends != nullptr));
    ArcChords chords;
    BeginArcChords(start, centre, end, flags, view.scale, turn, &chords);
    int32_t count = 0;
    double x, y;
    while (NextArcChord(&chords, &x, &y)) {
        if (count == capacity) return -1;
        ends[count] = {x, y};
        ++count;
    }
    return count;
}

void DrawArcThrough(DrawContext* context, const ViewTransform& view, TraceState* trace, const ChordEnd* ends,
                    int32_t count, const Point3& centre, const Point3& end) {
    assert(count >= 0 && (count == 0 || ends != nullptr));
    int32_t coloursSet = kNoColoursSet;
    for (int32_t i = 0; i < count; ++i)
        DrawPathPiece(context, view, trace, ends[i].x, ends[i].y, centre.z, &coloursSet);
    DrawPathPiece(context, view, trace, end.x, end.y, end.z, &coloursSet);
}
