// SPDX-License-Identifier: MIT
// Arc extents: the box an arc reaches from its start point, with the centre put on a circle through both ends.
#include <cmath>

#include <gtest/gtest.h>

#include "input/arc_extents.h"

namespace {

struct Box {
    double maxFirst, minFirst, maxSecond, minSecond;
};

Box Extents(int32_t clockwise, double a, double b, double cF, double cS) {
    Box box{};
    ArcExtents(clockwise, a, b, cF, cS, &box.maxFirst, &box.minFirst, &box.maxSecond, &box.minSecond);
    return box;
}

void ExpectBox(const Box& got, const Box& want, double tolerance) {
    EXPECT_NEAR(got.maxFirst, want.maxFirst, tolerance);
    EXPECT_NEAR(got.minFirst, want.minFirst, tolerance);
    EXPECT_NEAR(got.maxSecond, want.maxSecond, tolerance);
    EXPECT_NEAR(got.minSecond, want.minSecond, tolerance);
}

TEST(ArcExtentsTest, WidensTheEndPointBoxToWhereTheArcPassesAnAxis) {
    struct {
        const char* name;
        int32_t clockwise;
        double a, b, cF, cS;
        Box box;
        double tolerance;
    } const cases[] = {
        {"clockwise half circle", 1, 10, 0, 5, 0, {10, 0, 5, 0}, 1e-12},
        {"counter-clockwise half circle", 0, 10, 0, 5, 0, {10, 0, 0, -5}, 1e-12},
        {"full circle", 1, 0, 0, 5, 0, {10, 0, 5, -5}, 1e-12},
        {"centre off the circle is corrected", 1, 10, 0, 4, 3, {10.8541, -0.8541, 8.8989, 0}, 1e-4},
        {"clockwise quarter inside one quadrant", 1, 1, -1, -3, -4, {1, 0, 0, -1}, 1e-12},
        {"the same ends counter-clockwise", 0, 1, -1, -3, -4, {2, -8, 1, -9}, 1e-12},
        {"zero radius", 1, 0, 0, 0, 0, {0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectBox(Extents(c.clockwise, c.a, c.b, c.cF, c.cS), c.box, c.tolerance);
    }
}

TEST(ArcExtentsTest, AgreesWithTheSampledArcForEveryPairOfQuadrantsAndAxes) {
    // Two angles per quadrant, so that each quadrant also holds arcs that stay and arcs that go
    // round, and the four axis points, placed exactly on the axes.
    const double degrees[] = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    const double radius = 5;
    const double pi = 3.14159265358979323846;
    auto onCircle = [&](double deg, double* x, double* y) {
        const int quarter = static_cast<int>(deg) / 90;
        if (static_cast<int>(deg) % 90 == 0) {
            const double cosines[] = {1, 0, -1, 0};
            *x = radius * cosines[quarter];
            *y = radius * cosines[(quarter + 3) % 4];
        } else {
            *x = radius * std::cos(deg * pi / 180);
            *y = radius * std::sin(deg * pi / 180);
        }
    };
    for (double startDeg : degrees) {
        for (double endDeg : degrees) {
            for (int32_t clockwise : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << startDeg << " to " << endDeg << (clockwise ? " cw" : " ccw"));
                double sx, sy, ex, ey;
                onCircle(startDeg, &sx, &sy);
                onCircle(endDeg, &ex, &ey);
                double cF = -sx;
                double cS = -sy;
                double a = ex - sx;
                double b = ey - sy;
                double s = startDeg * pi / 180;
                double e = endDeg * pi / 180;

                // Sweep from start to end in the direction of travel; equal angles go all the way round.
                double sweep = clockwise ? s - e : e - s;
                while (sweep <= 0) sweep += 2 * pi;
                Box want{-1e9, 1e9, -1e9, 1e9};
                const int steps = 20000;
                for (int i = 0; i <= steps; ++i) {
                    double t = s + (clockwise ? -sweep : sweep) * i / steps;
                    double x = cF + radius * std::cos(t);
                    double y = cS + radius * std::sin(t);
                    want.maxFirst = std::fmax(want.maxFirst, x);
                    want.minFirst = std::fmin(want.minFirst, x);
                    want.maxSecond = std::fmax(want.maxSecond, y);
                    want.minSecond = std::fmin(want.minSecond, y);
                }
                ExpectBox(Extents(clockwise, a, b, cF, cS), want, 1e-6);
            }
        }
    }
}

TEST(CorrectArcCentreTest, KeepsAConsistentCentreBitForBit) {
    // Recomputing these would round: (5, 5) would come back as (5, 5.0000000000000009).
    struct {
        double a, b, cF, cS;
    } const cases[] = {{10, 0, 5, 0}, {10, 0, 5, 5}, {1, -1, -3, -4}};
    for (const auto& c : cases) {
        double cF = c.cF, cS = c.cS;
        CorrectArcCentre(c.a, c.b, &cF, &cS);
        EXPECT_EQ(cF, c.cF);
        EXPECT_EQ(cS, c.cS);
    }
}

TEST(CorrectArcCentreTest, MovesAnInconsistentCentreToTheNearerCandidate) {
    struct {
        double pF, pS, wantF, wantS;
    } const cases[] = {
        {4, 3, 5, 3.0448},    // nearer the left-hand candidate
        {4, -3, 5, -3.0448},  // nearer the right-hand one
    };
    for (const auto& c : cases) {
        double cF = c.pF, cS = c.pS;
        CorrectArcCentre(10, 0, &cF, &cS);
        EXPECT_NEAR(cF, c.wantF, 1e-4);
        EXPECT_NEAR(cS, c.wantS, 1e-4);
    }
}

TEST(CorrectArcCentreTest, TieBetweenCandidatesGoesToTheRightHandOne) {
    // A centre on the chord's line, behind the start, is equally far from both candidates.
    double cF = -2, cS = 0;
    CorrectArcCentre(10, 0, &cF, &cS);  // R 7: the candidates are (5, -h/2) and (5, h/2)
    EXPECT_EQ(cF, 5);
    EXPECT_NEAR(cS, -std::sqrt(96.0) / 2, 1e-12);
}

TEST(ArcExtentsTest, ArcWithoutCentreWordsStillCountsAboutTheChordMiddle) {
    // Centre at the start point: 4R^2 - a^2 - b^2 rounds below zero for this chord.
    double a = 0.1, b = 1;
    Box box = Extents(1, a, b, 0, 0);
    double r = std::sqrt(0.05 * 0.05 + 0.5 * 0.5);
    ExpectBox(box, {0.1, 0.05 - r, 0.5 + r, 0}, 1e-12);
}

}  // namespace
