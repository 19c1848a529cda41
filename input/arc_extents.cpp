// SPDX-License-Identifier: MIT
// How far an arc reaches from its start point along the two axes.
#include "input/arc_extents.h"

#include <cmath>

namespace {

// Axis directions that an arc passes between its start and its end.
constexpr int kPlusF = 1;
constexpr int kMinusF = 2;
constexpr int kPlusS = 4;
constexpr int kMinusS = 8;
constexpr int kAllFour = kPlusF | kMinusF | kPlusS | kMinusS;
constexpr int kSameQuadrant = -1;

// [start quadrant - 1][end quadrant - 1]
constexpr int kClockwisePassed[4][4] = {
    {kSameQuadrant, kPlusF | kMinusF | kMinusS, kPlusF | kMinusS, kPlusF},
    {kPlusS, kSameQuadrant, kPlusF | kPlusS | kMinusS, kPlusF | kPlusS},
    {kMinusF | kPlusS, kMinusF, kSameQuadrant, kPlusF | kMinusF | kPlusS},
    {kMinusF | kPlusS | kMinusS, kMinusF | kMinusS, kMinusS, kSameQuadrant},
};
constexpr int kCounterClockwisePassed[4][4] = {
    {kSameQuadrant, kPlusS, kMinusF | kPlusS, kMinusF | kPlusS | kMinusS},
    {kPlusF | kMinusF | kMinusS, kSameQuadrant, kMinusF, kMinusF | kMinusS},
    {kPlusF | kMinusS, kPlusF | kPlusS | kMinusS, kSameQuadrant, kMinusS},
    {kPlusF, kPlusF | kPlusS, kPlusF | kMinusF | kPlusS, kSameQuadrant},
};

// Points on an axis belong to the quadrant ahead of it counter-clockwise; the centre is in 4.
int Quadrant(double x, double y) {
    if (x > 0 && y > 0) return 1;
    if (x <= 0 && y > 0) return 2;
    if (x < 0 && y <= 0) return 3;
    return 4;
}

}  // namespace

void CorrectArcCentre(double incFirst, double incSecond, double* centreFirst, double* centreSecond) {
    double a = incFirst;
    double b = incSecond;
    double p = *centreFirst;
    double q = *centreSecond;
    double r1 = std::sqrt(p * p + q * q);
    double r2 = std::sqrt((p - a) * (p - a) + (b - q) * (b - q));
    if (r1 == r2) return;

    double radius = (r1 + r2) * 0.5;
    double d = std::sqrt(a * a + b * b);
    // A chord that underflows to zero length gives no direction to correct along.
    if (d == 0) return;
    double square = (radius * 4) * radius - a * a - b * b;
    // Rounding can make it negative: 0 puts the centre on the chord's middle, so the arc still counts.
    if (square < 0) square = 0;
    double h = std::sqrt(square);

    // Right-hand and left-hand centre, seen from the start towards the end.
    double rightF = (a * d + h * b) / (2 * d);
    double rightS = (d * b - a * h) / (2 * d);
    double leftF = (a * d - h * b) / (2 * d);
    double leftS = (d * b + a * h) / (2 * d);
    double square1 = (p - rightF) * (p - rightF) + (q - rightS) * (q - rightS);
    double square2 = (p - leftF) * (p - leftF) + (q - leftS) * (q - leftS);
    // The left one only when its distance is the smaller. sqrt rounds monotonically, so a square that
    // is not smaller (or NaN) never gives a smaller distance: the roots are taken only otherwise,
    // since two close squares can round to the same distance.
    if (square2 < square1 && std::sqrt(square2) < std::sqrt(square1)) {
        *centreFirst = leftF;
        *centreSecond = leftS;
    } else {
        *centreFirst = rightF;
        *centreSecond = rightS;
    }
}

void ArcExtents(int32_t clockwise, double incFirst, double incSecond, double centreFirst,
                double centreSecond, double* maxOffFirst, double* minOffFirst, double* maxOffSecond,
                double* minOffSecond) {
    double cF = centreFirst;
    double cS = centreSecond;
    CorrectArcCentre(incFirst, incSecond, &cF, &cS);
    double r = std::sqrt(cF * cF + cS * cS);

    // Start and end relative to the centre.
    double sx = -cF;
    double sy = -cS;
    double ex = incFirst - cF;
    double ey = incSecond - cS;
    double maxF = sx > ex ? sx : ex;
    double minF = sx < ex ? sx : ex;
    double maxS = sy > ey ? sy : ey;
    double minS = sy < ey ? sy : ey;

    int qs = Quadrant(sx, sy);
    int qe = Quadrant(ex, ey);
    int passed = clockwise ? kClockwisePassed[qs - 1][qe - 1] : kCounterClockwisePassed[qs - 1][qe - 1];
    if (passed == kSameQuadrant) {
        // Within one quadrant the arc stays there only if its end lies ahead of its start.
        bool upperHalf = qs == 1 || qs == 2;
        bool stays = (clockwise != 0) == upperHalf ? ex > sx : ex < sx;
        passed = stays ? 0 : kAllFour;
    }
    if (passed & kPlusF) maxF = r;
    if (passed & kMinusF) minF = -r;
    if (passed & kPlusS) maxS = r;
    if (passed & kMinusS) minS = -r;

    *maxOffFirst = maxF + cF;
    *minOffFirst = minF + cF;
    *maxOffSecond = maxS + cS;
    *minOffSecond = minS + cS;
}
