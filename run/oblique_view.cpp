// SPDX-License-Identifier: MIT
// The oblique view: the fit of the projected X Y Z bounds, and the moves drawn in three axes.
#include "run/oblique_view.h"

#include <algorithm>
#include <cmath>

#include "input/arc_planes.h"
#include "render/drawing_surface.h"
#include "render/path_segments.h"
#include "render/view_transform.h"
#include "run/path_colouring.h"
#include "run/rotary_wrap.h"
#include "run/run_record.h"
#include "run/z_range.h"

namespace {

constexpr double kFarAway = 1.7e308;  // the drawing pass's eye distance: a parallel view
constexpr double kTurn = 2 * kPi;
// Chords of about 6 pixels, as the pairs' arcs have them: a circle seen obliquely is no larger.
constexpr double kChordPixels = 6.0;
constexpr double kLargestStep = kPi / 6;
constexpr double kSmallestStep = 2 * kPi / 1000;
constexpr int32_t kMostChords = 4000;
constexpr double kLargestTurnStep = kPi / 18;  // a wrapped move's chords turn at most 10 degrees

Point3 Along(const Point3& a, const Point3& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

void DrawTo(RunRecord* run, const Point3& p) { DrawPathTo(&run->draw, run->transform, &run->state.trace, p.x, p.y, p.z); }
void MoveTo(RunRecord* run, const Point3& p) { MoveTraceTo(&run->draw, run->transform, &run->state.trace, p.x, p.y, p.z); }

// The part of the straight piece a-b within the run's Z range is drawn; the trace moves to b.
void DrawPieceInZRange(RunRecord* run, const Point3& a, const Point3& b) {
    double t0 = 0, t1 = 0;
    if (!ZRangeSpan(a.z, b.z, run->zRange.low, run->zRange.high, &t0, &t1)) {
        MoveTo(run, b);
        return;
    }
    if (t0 > 0) MoveTo(run, Along(a, b, t0));
    DrawTo(run, t1 < 1 ? Along(a, b, t1) : b);
    if (t1 < 1) MoveTo(run, b);
}

void DrawPiece(RunRecord* run, const Point3& a, const Point3& b) {
    if (run->zRange.on)
        DrawPieceInZRange(run, a, b);
    else
        DrawTo(run, b);
}

// The part of the straight piece a-b within the run's Z range (of the programmed Z), turned about
// the wrap axis from angle a0 at a to a1 at b: the trace moves to b turned.
void DrawTurnedChord(RunRecord* run, int32_t axis, const Point3& a, const Point3& b, double a0, double a1) {
    const Point3 end = WrapPoint(b, axis, a1);
    double t0 = 0, t1 = 1;
    if (run->zRange.on && !ZRangeSpan(a.z, b.z, run->zRange.low, run->zRange.high, &t0, &t1)) {
        MoveTo(run, end);
        return;
    }
    if (t0 > 0) MoveTo(run, WrapPoint(Along(a, b, t0), axis, a0 + (a1 - a0) * t0));
    DrawTo(run, t1 < 1 ? WrapPoint(Along(a, b, t1), axis, a0 + (a1 - a0) * t1) : end);
    if (t1 < 1) MoveTo(run, end);
}

// A straight piece of a wrapped program, its angle changing evenly from a0 to a1 (degrees): by
// chords of about 6 pixels round the axis, none turning more than 10 degrees. A dashed move (a
// rapid) leaves every other chord out, as each line's dashes would start again on so short a chord.
void DrawWrappedPiece(RunRecord* run, int32_t axis, const Point3& a, const Point3& b, double a0, double a1) {
    if (a0 == a1) {
        DrawTurnedChord(run, axis, a, b, a0, a1);
        return;
    }
    const int32_t u = axis == 0 ? 1 : 0, v = axis == 2 ? 1 : 2;  // the coordinates the axis turns
    const double radius = std::max(std::hypot(AxisOf(a, u), AxisOf(a, v)), std::hypot(AxisOf(b, u), AxisOf(b, v)));
    double step = kChordPixels / radius / run->transform.scale;
    if (step > kLargestTurnStep) step = kLargestTurnStep;
    else if (!(step > kSmallestStep)) step = kSmallestStep;
    const double chords = std::ceil(std::fabs(a1 - a0) * kRadiansPerDegree / step);
    const int32_t count = !(chords >= 1) ? 1 : chords > kMostChords ? kMostChords : static_cast<int32_t>(chords);
    const bool dashed = run->state.trace.lineStyle != kSolidLine;
    Point3 from = a;
    double angle = a0;
    for (int32_t i = 1; i <= count; ++i) {
        const double t = static_cast<double>(i) / count;
        const Point3 to = i == count ? b : Along(a, b, t);
        const double next = i == count ? a1 : a0 + (a1 - a0) * t;
        if (dashed && i % 2 == 0) MoveTo(run, WrapPoint(to, axis, next));
        else DrawTurnedChord(run, axis, from, to, angle, next);
        from = to;
        angle = next;
    }
}

// A piece of a move from a to b, at the fractions t0 and t1 of it: wrapped when the view wraps.
void DrawMovePiece(RunRecord* run, const ModernMove& move, int32_t axis, const Point3& a, const Point3& b, double t0,
                   double t1) {
    if (axis < 0) {
        DrawPiece(run, a, b);
        return;
    }
    const double s = move.rotaryStart[axis], e = move.rotaryEnd[axis];
    DrawWrappedPiece(run, axis, a, b, s + (e - s) * t0, s + (e - s) * t1);
}

// An arc of any plane by its chords in X Y Z: the angle, the radius (start to end) and the rise along
// the plane's normal change evenly, as ArcChordPoint has them; the sines and cosines once an arc.
void DrawArcChords(RunRecord* run, const ModernMove& move, int32_t wrapAxis) {
    const PlaneAxes p = AxesOfPlane(move.plane);
    const double cu = AxisOf(move.centre, p.u), cv = AxisOf(move.centre, p.v);
    const double su = AxisOf(move.start, p.u) - cu, sv = AxisOf(move.start, p.v) - cv;
    const double eu = AxisOf(move.end, p.u) - cu, ev = AxisOf(move.end, p.v) - cv;
    const double a0 = std::atan2(sv, su);
    // Negative clockwise; a whole turn when the arc ends in its start's direction.
    double sweep = std::atan2(ev, eu) - a0;
    if (move.kind == kClockwiseArc) {
        if (sweep >= 0) sweep -= kTurn;
        sweep -= kTurn * move.turns;
    } else {
        if (sweep <= 0) sweep += kTurn;
        sweep += kTurn * move.turns;
    }
    const double r0 = std::hypot(su, sv), r1 = std::hypot(eu, ev);
    // Infinity (no radius) takes the largest step and NaN the smallest, as the comparisons give them.
    double step = kChordPixels / std::max(r0, r1) / run->transform.scale;
    if (step > kLargestStep) step = kLargestStep;
    else if (!(step > kSmallestStep)) step = kSmallestStep;
    const double chords = std::ceil(std::fabs(sweep) / step);
    const int32_t count = !(chords >= 1) ? 1 : chords > kMostChords ? kMostChords : static_cast<int32_t>(chords);
    const double turnCos = std::cos(sweep / count), turnSin = std::sin(sweep / count);
    const double w0 = AxisOf(move.start, p.w), w1 = AxisOf(move.end, p.w);
    double ux = std::cos(a0), uy = std::sin(a0);
    Point3 from = move.start;
    for (int32_t i = 1; i < count; ++i) {
        const double x = ux * turnCos - uy * turnSin;
        uy = ux * turnSin + uy * turnCos;
        ux = x;
        const double t = static_cast<double>(i) / count;
        const double r = r0 + (r1 - r0) * t;
        Point3 to{};
        SetAxis(&to, p.u, cu + r * ux);
        SetAxis(&to, p.v, cv + r * uy);
        SetAxis(&to, p.w, w0 + (w1 - w0) * t);
        DrawMovePiece(run, move, wrapAxis, from, to, static_cast<double>(i - 1) / count, t);
        from = to;
    }
    DrawMovePiece(run, move, wrapAxis, from, move.end, static_cast<double>(count - 1) / count, 1.0);
}

}  // namespace

ObliqueBox ProjectedBounds(const double min[3], const double max[3], double turn, double tilt) {
    ViewTransform unit;
    SetupView(&unit, turn, tilt, kFarAway, 1.0, {0.0, 0.0, 0.0}, 0, 0);
    ObliqueBox box{0.0, 0.0, 0.0, 0.0};
    for (int corner = 0; corner < 8; ++corner) {
        Point3 p = {(corner & 1) ? max[0] : min[0], (corner & 2) ? max[1] : min[1], (corner & 4) ? max[2] : min[2]};
        ProjectPoint(unit, &p);
        if (corner == 0 || p.x < box.minX) box.minX = p.x;
        if (corner == 0 || p.x > box.maxX) box.maxX = p.x;
        if (corner == 0 || p.y < box.minY) box.minY = p.y;
        if (corner == 0 || p.y > box.maxY) box.maxY = p.y;
    }
    return box;
}

void ComputeObliqueFit(const ProgramFigures& figures, const ViewRequest* request, const Rect32& picture, Fit* fit) {
    const FitArea area = FitAreaOf(picture);
    const int32_t L = area.left, T = area.top, W = area.width, H = area.height;
    const int32_t halfW = area.halfWidth, halfH = area.halfHeight;
    // The box of the bounds, not the path itself: it holds for any angle, so a turn or tilt of a
    // measured program is a drawing pass alone, from the kept figures.
    const bool extrusion = request->fitExtrusion && figures.extruding;
    double min[3], max[3];
    ObliqueBoundsOf(figures, min, max);
    const ObliqueBox box = ProjectedBounds(extrusion ? figures.extrusionMin : min, extrusion ? figures.extrusionMax : max,
                                           request->obliqueTurn, request->obliqueTilt);
    const double rH = W / (box.maxX - box.minX);
    const double rV = H / (box.maxY - box.minY);
    double k = (rH < rV ? rH : rV) * 0.95;
    if (!(k > 0.0) || std::isinf(k)) k = 1.0;
    fit->turn = request->obliqueTurn;
    fit->tilt = request->obliqueTilt;
    fit->scale = k;
    // Device y runs down: the box's middle goes to the picture's middle.
    fit->originX = TruncToInt32((L + halfW) - (box.minX + box.maxX) * 0.5 * k);
    fit->originY = TruncToInt32((T + halfH) + (box.minY + box.maxY) * 0.5 * k);
}

Point3 ObliqueEnd(const RunRecord* run, const ModernMove& move) {
    const int32_t axis = WrapAxisOf(run->figures);
    return axis < 0 ? move.end : WrapPoint(move.end, axis, move.rotaryEnd[axis]);
}

void DrawObliqueMove(RunRecord* run, const ModernMove& move) {
    ViewState* state = &run->state;
    if (run->draw.dc == nullptr) {
        MoveTo(run, ObliqueEnd(run, move));
        return;
    }
    const bool dressed = run->zRange.on || run->colouring.mode != kColourModeDefault;
    if (dressed) {
        const MoveLook look = LookOfMove(run->colouring, run->figures, move, state->modal);
        state->trace.lineStyle = look.travel ? kDashedLine : kSolidLine;
        run->draw.penRgbOn = look.colourOn;
        run->draw.penRgb = look.rgb;
    }
    const int32_t wrapAxis = WrapAxisOf(run->figures);
    if (move.kind == kRapid || move.kind == kLinear) {
        DrawMovePiece(run, move, wrapAxis, move.start, move.end, 0.0, 1.0);
    } else {
        // Seen obliquely a circle is an ellipse: every arc goes by its chords in X Y Z.
        DrawArcChords(run, move, wrapAxis);
    }
    run->draw.penRgbOn = 0;
}
