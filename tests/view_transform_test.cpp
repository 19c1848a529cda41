// SPDX-License-Identifier: MIT
// Tests of the projection from model points to view coordinates.
#include "render/view_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ProjectionCase {
    const char* what;
    // Angles are in radians.
    double turn, tilt, eyeDistance, scale;
    Point3 offset;
    Point3 in;
    Point3 out;
};

// The eye distance 1.7e308 lies just below the largest double, about 1.797e308, so a point at
// depth 0 comes out as in a parallel view. Multiplying a coordinate by that distance first would
// overflow above about 1.057. In the eye plane row, distance 10 and model z 10 give depth -10 and
// a divisor of 0: x stays 1 and z comes out as -10, where a projected point has the offset's z.
const ProjectionCase kExact[] = {
    {"identity scaled", 0, 0, 1.7e308, 2, {0, 0, 0}, {3, 4, 0}, {6, 8, 0}},
    {"offset added after scaling", 0, 0, 1.7e308, 2, {10, 20, 0}, {3, 4, 0}, {16, 28, 0}},
    {"huge eye distance stays finite and parallel", 0, 0, 1.7e308, 1, {0, 0, 0}, {1e6, -3e5, 0}, {1e6, -3e5, 0}},
    {"far beyond 1.057 with a huge eye", 0, 0, 1.7e308, 1, {0, 0, 0}, {1e300, -1e300, 0}, {1e300, -1e300, 0}},
    {"origin maps onto the offset", 0, 0, 1.7e308, 3, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    {"eye plane: no division", 0, 0, 10, 1, {0, 0, 0}, {1, 0, 10}, {1, 0, -10}},
    {"zero scale collapses onto the offset", 0, 0, 1.7e308, 0, {7, 8, 9}, {3, 4, 0}, {7, 8, 9}},
};

TEST(ViewTransform, ProjectsExactlyInTheParallelAndEyePlaneCases) {
    ViewTransform view{};
    for (const ProjectionCase& c : kExact) {
        SCOPED_TRACE(c.what);
        SetupView(&view, c.turn, c.tilt, c.eyeDistance, c.scale, c.offset, 0, 0);
        // ProjectPoint overwrites its argument, so each row works on a copy.
        Point3 p = c.in;
        ProjectPoint(view, &p);
        // Compared without tolerance: a rounding error in the parallel path fails here.
        EXPECT_EQ(p.x, c.out.x);
        EXPECT_EQ(p.y, c.out.y);
        EXPECT_EQ(p.z, c.out.z);
    }
}

TEST(ViewTransform, PerspectiveDividesByTheEyeDistancePlusDepth) {
    ViewTransform view{};
    SetupView(&view, 0, 0, 10, 1, {0, 0, 0}, 0, 0);
    // Depth has the opposite sign of the model's z in this view. A point at -5 is farther from the
    // eye, so x shrinks to 1 * 10 / 15.
    Point3 p = {1, 0, -5};  // z1 = 5, d = 15
    ProjectPoint(view, &p);
    // Two thirds has no exact double, hence the comparison within a few units in the last place.
    EXPECT_DOUBLE_EQ(p.x, 10.0 / 15.0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, 0);
}

// NaN plus the eye distance does not equal 0, so the point takes the dividing path and x and y
// become NaN. In the eye plane they would have stayed 1 and 2; the z of 0 is the offset's, as for
// other projected points.
TEST(ViewTransform, NaNDepthIsNotTheEyePlane) {
    ViewTransform view{};
    SetupView(&view, 0, 0, 10, 1, {0, 0, 0}, 0, 0);
    Point3 p = {1, 2, std::numeric_limits<double>::quiet_NaN()};
    ProjectPoint(view, &p);
    EXPECT_TRUE(std::isnan(p.x));
    EXPECT_TRUE(std::isnan(p.y));
    EXPECT_EQ(p.z, 0);
}

TEST(ViewTransform, TurnedOrientationsCarryTheCrossTermOfTheShortPi) {
    ViewTransform view{};
    // Cosine of 1.570796325, which is about 1.79e-9 short of pi/2; for so small a gap the cosine
    // equals the gap.
    const double cross = 1.7948965149e-9;
    struct Case {
        const char* what;
        double turn, tilt;
        Point3 in;
        double x, y;
        // Near 1 doubles lie about 1e-16 apart, so 1e-18 demands an exact 1 or -1, yet still
        // checks the cross term to some nine digits. The swapped row needs more room: 5 times the
        // cross term is already about 9e-9.
        double tolerance;
    } cases[] = {
        {"F: (0, 1)", 1.570796325, 0, {0, 1, 0}, -1, cross, 1e-18},
        {"F: (1, 0)", 1.570796325, 0, {1, 0, 0}, cross, 1, 1e-18},
        {"<: axes swapped", -1.570796325, 3.14159265, {2, 5, 0}, 5, 2, 1e-7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetupView(&view, c.turn, c.tilt, 1.7e308, 1, {0, 0, 0}, 0, 0);
        Point3 p = c.in;
        ProjectPoint(view, &p);
        EXPECT_NEAR(p.x, c.x, c.tolerance);
        EXPECT_NEAR(p.y, c.y, c.tolerance);
    }
    // The cross term is really there, not rounded away.
    SetupView(&view, 1.570796325, 0, 1.7e308, 1, {0, 0, 0}, 0, 0);
    Point3 p = {0, 1, 0};
    ProjectPoint(view, &p);
    EXPECT_NE(p.y, 0);
}

TEST(ViewTransform, SetupReplacesEveryField) {
    // None of the starting values is 0, 2.5, 1.7e308, 320 or 240, so a field that SetupView
    // skipped would show its old number.
    ViewTransform view = {1, 2, 3, 4, 5, 6, {7, 8, 9}, 10, 11};
    SetupView(&view, 0, 0, 1.7e308, 2.5, {1, 2, 3}, 320, 240);
    EXPECT_EQ(view.sinTurn, 0);
    EXPECT_EQ(view.cosTurn, 1);
    EXPECT_EQ(view.sinTilt, 0);
    EXPECT_EQ(view.cosTilt, 1);
    EXPECT_EQ(view.eyeDistance, 1.7e308);
    EXPECT_EQ(view.scale, 2.5);
    EXPECT_EQ(view.offset.z, 3);
    EXPECT_EQ(view.originX, 320);
    EXPECT_EQ(view.originY, 240);
}

// The pointer's coordinates: the device point a model point is drawn at maps back onto it, for the
// views of the four axis pairs (normal, inverted, transposed) and a zoomed, moved origin.
TEST(ViewTransform, DeviceToModelUndoesTheProjectionInEveryOrientation) {
    ViewTransform view{};
    struct {
        const char* what;
        double turn, tilt;
    } const orientations[] = {
        {"normal", 0, 0},
        {"inverted", kPi / 2, 0},
        {"transposed", -kPi / 2, kPi},
    };
    const Point3 points[] = {{0, 0, 0}, {12.5, -3.25, 0}, {-400, 250, 0}, {1e-3, 7e3, 0}};
    for (const auto& orientation : orientations) {
        SCOPED_TRACE(orientation.what);
        SetupView(&view, orientation.turn, orientation.tilt, 1.7e308, 3.7, {0, 0, 0}, 311, -52);
        for (const Point3& model : points) {
            Point3 p = model;
            ProjectPoint(view, &p);
            double x, y;
            // Device y grows downwards, so the projected y is subtracted from the origin. In the
            // normal view (12.5, -3.25) projects to (46.25, -12.025) and lands on device point
            // (357.25, -39.975).
            DeviceToModel(view, view.originX + p.x, view.originY - p.y, &x, &y);
            // The tolerance grows with the coordinate, and the added 1 keeps it above zero for a
            // model coordinate of 0.
            EXPECT_NEAR(x, model.x, 1e-9 * (1 + std::fabs(model.x)));
            EXPECT_NEAR(y, model.y, 1e-9 * (1 + std::fabs(model.y)));
        }
    }
}

TEST(ViewTransform, DeviceToModelOfAViewWithoutScaleIsTheOrigin) {
    ViewTransform view{};
    // With scale 0 the whole model falls on one point, so there is no inverse to compute.
    SetupView(&view, 0, 0, 1.7e308, 0, {0, 0, 0}, 10, 10);
    // Starting at -1 shows that both outputs are written, not just left alone.
    double x = -1, y = -1;
    DeviceToModel(view, 50, 60, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

}  // namespace
