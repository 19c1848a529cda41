// SPDX-License-Identifier: MIT
// A program that turns one rotary axis in the oblique view: the wrapped points and their bounds.
#include "run/rotary_wrap.h"

#include <cmath>
#include <numbers>

#include "input/arc_extents.h"
#include "input/arc_planes.h"

namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr double kTurn = 2 * kHalfTurn;

// The two coordinates the axis turns, in the order its positive turn takes the first into the second.
struct TurnedAxes {
    int32_t u;
    int32_t v;
};
TurnedAxes TurnedAxesOf(int32_t axis) {
    if (axis == 0) return {1, 2};
    if (axis == 1) return {0, 2};
    return {0, 1};
}

void Widen(double* min, double* max, int32_t axis, double value) {
    if (value < min[axis]) min[axis] = value;
    if (value > max[axis]) max[axis] = value;
}

// Whether the angle `at` plus some whole number of turns lies in [low, high].
bool HoldsDirection(double low, double high, double at) {
    // A whole turn, or angles too large for a turn to be placed among them.
    if (!(high - low < kTurn) || !(std::fabs(low) < 1e12)) return true;
    const double first = at + kTurn * std::ceil((low - at) / kTurn);
    return first <= high;
}

// The largest value of r cos(phi - at) for r in [rLow, rHigh] and phi in [low, high]: how far along
// the direction `at` the wrapped points may reach.
double Reach(double low, double high, double at, double rLow, double rHigh) {
    if (HoldsDirection(low, high, at)) return rHigh;
    const double c = std::fmax(std::cos(low - at), std::cos(high - at));
    return c >= 0 ? rHigh * c : rLow * c;
}

// The distance from the origin of the segment p-q in the plane.
double NearestDistance(double pu, double pv, double qu, double qv) {
    const double du = qu - pu, dv = qv - pv;
    const double length2 = du * du + dv * dv;
    double t = length2 > 0 ? -(pu * du + pv * dv) / length2 : 0.0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(pu + du * t, pv + dv * t);
}

// A straight move from p to q turning from a0 to a1 (radians): in the turned plane its points are
// r(t) at the direction theta(t) + a(t), the line's own direction theta going monotonically from
// theta0 to theta1 (at most half a turn) and a(t) from a0 to a1; r stays within the line's nearest
// and farthest distances. The directions so lie in [min theta + min a, max theta + max a].
void WidenTurningStraight(double* min, double* max, int32_t axis, const Point3& p, const Point3& q, double a0,
                          double a1) {
    const TurnedAxes t = TurnedAxesOf(axis);
    const double pu = AxisOf(p, t.u), pv = AxisOf(p, t.v), qu = AxisOf(q, t.u), qv = AxisOf(q, t.v);
    const double rp = std::hypot(pu, pv), rq = std::hypot(qu, qv);
    Widen(min, max, axis, AxisOf(p, axis));
    Widen(min, max, axis, AxisOf(q, axis));
    if (!(rp > 0) && !(rq > 0)) {
        Widen(min, max, t.u, 0.0);
        Widen(min, max, t.v, 0.0);
        return;
    }
    double theta0 = rp > 0 ? std::atan2(pv, pu) : std::atan2(qv, qu);
    double theta1 = theta0;
    if (rp > 0 && rq > 0) theta1 = theta0 + std::atan2(pu * qv - pv * qu, pu * qu + pv * qv);
    const double low = std::fmin(theta0, theta1) + std::fmin(a0, a1);
    const double high = std::fmax(theta0, theta1) + std::fmax(a0, a1);
    const double rHigh = std::fmax(rp, rq);
    const double rLow = NearestDistance(pu, pv, qu, qv);
    Widen(min, max, t.u, Reach(low, high, 0.0, rLow, rHigh));
    Widen(min, max, t.u, -Reach(low, high, kHalfTurn, rLow, rHigh));
    Widen(min, max, t.v, Reach(low, high, kHalfTurn / 2, rLow, rHigh));
    Widen(min, max, t.v, -Reach(low, high, -kHalfTurn / 2, rLow, rHigh));
}

// Widens axes u and v by the arc from (su, sv) to su + incU, sv + incV about the centre's offsets.
void WidenArcPlane(double* min, double* max, const PlaneAxes& p, bool clockwise, double su, double sv, double incU,
                   double incV, double centreU, double centreV) {
    double maxU, minU, maxV, minV;
    ArcExtents(clockwise ? 1 : 0, incU, incV, centreU, centreV, &maxU, &minU, &maxV, &minV);
    Widen(min, max, p.u, su + maxU);
    Widen(min, max, p.u, su + minU);
    Widen(min, max, p.v, sv + maxV);
    Widen(min, max, p.v, sv + minV);
}

// An arc's box in X Y Z: its ends and its extremes in its plane (a whole circle's with extra turns).
void ArcBox(const ModernMove& move, double* min, double* max) {
    for (int32_t axis = 0; axis < 3; ++axis) min[axis] = max[axis] = AxisOf(move.start, axis);
    for (int32_t axis = 0; axis < 3; ++axis) Widen(min, max, axis, AxisOf(move.end, axis));
    const PlaneAxes p = AxesOfPlane(move.plane);
    const double su = AxisOf(move.start, p.u), sv = AxisOf(move.start, p.v);
    const double cu = AxisOf(move.centre, p.u) - su, cv = AxisOf(move.centre, p.v) - sv;
    const bool clockwise = move.kind == kClockwiseArc;
    WidenArcPlane(min, max, p, clockwise, su, sv, AxisOf(move.end, p.u) - su, AxisOf(move.end, p.v) - sv, cu, cv);
    if (move.turns > 0) WidenArcPlane(min, max, p, clockwise, su, sv, 0.0, 0.0, cu, cv);
}

// An arc: its box turned rigidly when the angle holds, else the cylinder about the axis that holds
// the box, over the box's length along it.
void WidenTurnedArc(double* min, double* max, int32_t axis, const ModernMove& move, double a0, double a1) {
    double boxMin[3], boxMax[3];
    ArcBox(move, boxMin, boxMax);
    const TurnedAxes t = TurnedAxesOf(axis);
    double radius = 0;
    for (int32_t corner = 0; corner < 8; ++corner) {
        const Point3 p = {(corner & 1) ? boxMax[0] : boxMin[0], (corner & 2) ? boxMax[1] : boxMin[1],
                          (corner & 4) ? boxMax[2] : boxMin[2]};
        if (a0 == a1) {
            const Point3 w = WrapPoint(p, axis, a0 / kRadiansPerDegree);
            for (int32_t i = 0; i < 3; ++i) Widen(min, max, i, AxisOf(w, i));
        } else {
            radius = std::fmax(radius, std::hypot(AxisOf(p, t.u), AxisOf(p, t.v)));
        }
    }
    if (a0 == a1) return;
    Widen(min, max, axis, boxMin[axis]);
    Widen(min, max, axis, boxMax[axis]);
    Widen(min, max, t.u, -radius);
    Widen(min, max, t.u, radius);
    Widen(min, max, t.v, -radius);
    Widen(min, max, t.v, radius);
}

int32_t AxisOfBit(int32_t bit) { return bit == kAxisBitA ? 0 : bit == kAxisBitB ? 1 : bit == kAxisBitC ? 2 : -1; }

}  // namespace

int32_t WrapAxisOf(const ProgramFigures& figures) {
    if (figures.rotarySeen == 0 || figures.rotarySeen != figures.rotaryFirst) return -1;
    return AxisOfBit(figures.rotaryFirst);
}

Point3 WrapPoint(const Point3& point, int32_t axis, double degrees) {
    if (degrees == 0) return point;
    const double c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree);
    const TurnedAxes t = TurnedAxesOf(axis);
    const double u = AxisOf(point, t.u), v = AxisOf(point, t.v);
    Point3 turned = point;
    SetAxis(&turned, t.u, u * c - v * s);
    SetAxis(&turned, t.v, u * s + v * c);
    return turned;
}

void WidenWrappedMove(ProgramFigures* figures, const ModernMove& move) {
    const int32_t axis = AxisOfBit(figures->rotaryFirst);
    if (axis < 0) return;
    const double a0 = move.rotaryStart[axis] * kRadiansPerDegree, a1 = move.rotaryEnd[axis] * kRadiansPerDegree;
    double* min = figures->wrappedMin;
    double* max = figures->wrappedMax;
    if (move.kind == kClockwiseArc || move.kind == kCounterClockwiseArc) {
        WidenTurnedArc(min, max, axis, move, a0, a1);
        return;
    }
    if (a0 == a1) {
        const Point3 p = WrapPoint(move.start, axis, move.rotaryStart[axis]);
        const Point3 q = WrapPoint(move.end, axis, move.rotaryEnd[axis]);
        for (int32_t i = 0; i < 3; ++i) {
            Widen(min, max, i, AxisOf(p, i));
            Widen(min, max, i, AxisOf(q, i));
        }
        return;
    }
    WidenTurningStraight(min, max, axis, move.start, move.end, a0, a1);
}

void ObliqueBoundsOf(const ProgramFigures& figures, double min[3], double max[3]) {
    const bool wrapped = WrapAxisOf(figures) >= 0;
    for (int32_t axis = 0; axis < 3; ++axis) {
        // Moves before the axis first turned are in the bounds alone (in-view arcs join them at
        // the pass's end), so the wrapped box is taken with them.
        min[axis] = wrapped ? std::fmin(figures.minAxis[axis], figures.wrappedMin[axis]) : figures.minAxis[axis];
        max[axis] = wrapped ? std::fmax(figures.maxAxis[axis], figures.wrappedMax[axis]) : figures.maxAxis[axis];
    }
}
