// SPDX-License-Identifier: MIT
// The modern reading's three-axis moves seen on the viewed pair of axes.
#include "run/move_projection.h"

#include <cmath>

#include "input/arc_planes.h"

namespace {

constexpr double kTurn = 2 * kPi;
constexpr double kLongestChordAngle = kPi / 36;
// The cap is reached at 2000 * 5 = 10000 degrees, nearly 28 turns. Beyond that the chords grow
// longer than 5 degrees instead of more numerous.
constexpr int32_t kMostChords = 2000;

// Any letter but Y and Z, the string's terminator included, counts as X.
int32_t AxisNumber(char letter) { return letter == 'Y' ? 1 : letter == 'Z' ? 2 : 0; }

// The angle the arc sweeps: negative clockwise, a whole turn when it ends where it starts.
double Sweep(const ModernMove& move, const PlaneAxes& p) {
    const double cu = AxisOf(move.centre, p.u), cv = AxisOf(move.centre, p.v);
    const double a0 = std::atan2(AxisOf(move.start, p.v) - cv, AxisOf(move.start, p.u) - cu);
    const double a1 = std::atan2(AxisOf(move.end, p.v) - cv, AxisOf(move.end, p.u) - cu);
    double sweep = a1 - a0;
    if (move.kind == kClockwiseArc) {
        // The difference of two atan2 angles may have either sign, so a clockwise sweep is brought
        // below zero. From 0 to 90 degrees it becomes 90 - 360 = -270, and equal angles give -360,
        // a whole turn.
        if (sweep >= 0) sweep -= kTurn;
        return sweep - kTurn * move.turns;
    }
    if (sweep <= 0) sweep += kTurn;
    return sweep + kTurn * move.turns;
}

double Radius(const Point3& point, const Point3& centre, const PlaneAxes& p) {
    return std::hypot(AxisOf(point, p.u) - AxisOf(centre, p.u), AxisOf(point, p.v) - AxisOf(centre, p.v));
}

}  // namespace

ViewedAxes AxesOfView(const ViewRequest* request) {
    const char* letters = request->axisLetters ? request->axisLetters : "XY";
    // The second letter is read only when the first is not the terminator, so a short string is
    // not read past its end.
    return {AxisNumber(letters[0]), letters[0] ? AxisNumber(letters[1]) : 1};
}

void PlaceAt(ViewState* state, const Point3& point, ViewedAxes axes) {
    state->posFirst = AxisOf(point, axes.first);
    state->posSecond = AxisOf(point, axes.second);
}

MotionKind ViewedArcKind(const ModernMove& move, ViewedAxes axes) {
    const PlaneAxes p = AxesOfPlane(move.plane);
    const MotionKind reversed = move.kind == kClockwiseArc ? kCounterClockwiseArc : kClockwiseArc;
    if (axes.first == p.u && axes.second == p.v) return move.kind;
    // Swapping the two axes mirrors the picture, which turns a clockwise arc into a
    // counter-clockwise one.
    if (axes.first == p.v && axes.second == p.u) return reversed;
    return kEmptyLine;
}

int32_t ArcChordCount(const ModernMove& move) {
    const double chords = std::ceil(std::fabs(Sweep(move, AxesOfPlane(move.plane))) / kLongestChordAngle);
    // Written as a negation so that a NaN sweep also gives one chord and never reaches the cast
    // below.
    if (!(chords >= 1)) return 1;
    return chords > kMostChords ? kMostChords : static_cast<int32_t>(chords);
}

Point3 ArcChordPoint(const ModernMove& move, int32_t i, int32_t count) {
    // The end is returned as written, so rounding in the sine and cosine leaves no gap before the
    // next move.
    if (i >= count) return move.end;
    const PlaneAxes p = AxesOfPlane(move.plane);
    const double t = static_cast<double>(i) / count;
    const double r0 = Radius(move.start, move.centre, p);
    const double r = r0 + (Radius(move.end, move.centre, p) - r0) * t;
    const double a0 = std::atan2(AxisOf(move.start, p.v) - AxisOf(move.centre, p.v),
                                 AxisOf(move.start, p.u) - AxisOf(move.centre, p.u));
    // The sweep carries its own sign, so one formula serves both senses. For a counter-clockwise
    // quarter turn in 18 chords, i = 9 lies 45 degrees past the start.
    const double a = a0 + Sweep(move, p) * t;
    const double w0 = AxisOf(move.start, p.w);
    Point3 point{};
    SetAxis(&point, p.u, AxisOf(move.centre, p.u) + r * std::cos(a));
    SetAxis(&point, p.v, AxisOf(move.centre, p.v) + r * std::sin(a));
    SetAxis(&point, p.w, w0 + (AxisOf(move.end, p.w) - w0) * t);
    return point;
}
