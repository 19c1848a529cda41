// SPDX-License-Identifier: MIT
// A program that turns one rotary axis in the oblique view: wrapped points, bounds that hold for
// the wrapped path, and the picture drawn and fitted wrapped.
#include "run/rotary_wrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "input/arc_planes.h"
#include "tests/support/test_support.h"

namespace {

struct WrapCase {
    int32_t axis;
    double degrees;
    Point3 from, to;
};

TEST(RotaryWrap, EachAxisTurnsItsPlaneAsLinuxCNCsPreviewDoes) {
    const WrapCase cases[] = {
        {0, 90, {7, 1, 0}, {7, 0, 1}},   {0, 90, {7, 0, 1}, {7, -1, 0}}, {1, 90, {1, 7, 0}, {0, 7, 1}},
        {2, 90, {1, 0, 7}, {0, 1, 7}},   {2, -90, {1, 0, 7}, {0, -1, 7}}, {0, 180, {3, 2, 5}, {3, -2, -5}},
        {1, 0, {1, 2, 3}, {1, 2, 3}},
    };
    for (const WrapCase& c : cases) {
        const Point3 p = WrapPoint(c.from, c.axis, c.degrees);
        EXPECT_NEAR(p.x, c.to.x, 1e-12) << c.axis << " " << c.degrees;
        EXPECT_NEAR(p.y, c.to.y, 1e-12) << c.axis << " " << c.degrees;
        EXPECT_NEAR(p.z, c.to.z, 1e-12) << c.axis << " " << c.degrees;
    }
}

ModernMove StraightMove(const Point3& start, const Point3& end, int32_t axis, float a0, float a1) {
    ModernMove move{};
    move.kind = kLinear;
    move.start = start;
    move.end = end;
    move.rotaryStart[axis] = a0;
    move.rotaryEnd[axis] = a1;
    return move;
}

ProgramFigures FiguresTurning(int32_t axis) {
    ProgramFigures figures{};
    figures.rotarySeen = figures.rotaryFirst = 1 << axis;
    return figures;
}

// The path as the drawing goes: the point and the angle change evenly along a straight move.
Point3 Along(const ModernMove& move, int32_t axis, double t) {
    const Point3 p = {move.start.x + (move.end.x - move.start.x) * t, move.start.y + (move.end.y - move.start.y) * t,
                      move.start.z + (move.end.z - move.start.z) * t};
    const double angle = move.rotaryStart[axis] + (move.rotaryEnd[axis] - move.rotaryStart[axis]) * t;
    return WrapPoint(p, axis, angle);
}

void ExpectHolds(const ProgramFigures& f, const ModernMove& move, int32_t axis, const char* what) {
    for (int32_t i = 0; i <= 2000; ++i) {
        const Point3 p = Along(move, axis, i / 2000.0);
        for (int32_t k = 0; k < 3; ++k) {
            ASSERT_GE(AxisOf(p, k), f.wrappedMin[k] - 1e-9) << what << " axis " << k << " at " << i;
            ASSERT_LE(AxisOf(p, k), f.wrappedMax[k] + 1e-9) << what << " axis " << k << " at " << i;
        }
    }
}

TEST(RotaryWrap, BoundsHoldForEveryPointOfTurningMoves) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-20, 20);
    std::uniform_real_distribution<float> angle(-400, 400);
    for (int32_t trial = 0; trial < 600; ++trial) {
        const int32_t axis = trial % 3;
        ProgramFigures f = FiguresTurning(axis);
        // Some moves pass through the axis or run along it; some turn, some keep their angle.
        Point3 a{coordinate(random), coordinate(random), coordinate(random)};
        Point3 b{coordinate(random), coordinate(random), coordinate(random)};
        if (trial % 7 == 0) b = {-a.x, -a.y, -a.z};
        if (trial % 11 == 0) SetAxis(&b, axis == 0 ? 1 : 0, 0), SetAxis(&b, axis == 2 ? 1 : 2, 0);
        const float a0 = angle(random), a1 = trial % 5 == 0 ? a0 : angle(random);
        const ModernMove move = StraightMove(a, b, axis, a0, a1);
        WidenWrappedMove(&f, move);
        ExpectHolds(f, move, axis, "straight");
    }
}

struct TightCase {
    const char* name;
    Point3 start, end;
    float a0, a1;
    double min[3], max[3];
};

// From the origin the bounds grow no further than the path: a quarter turn stays in its quadrant.
TEST(RotaryWrap, BoundsOfSimpleTurnsAreThePathsOwn) {
    const TightCase cases[] = {
        {"a whole turn at radius 5", {10, 0, 5}, {10, 0, 5}, 0, 360, {0, -5, -5}, {10, 5, 5}},
        {"a quarter turn from the top", {10, 0, 5}, {10, 0, 5}, 0, 90, {0, -5, 0}, {10, 0, 5}},
        {"a helix along X", {0, 0, 5}, {40, 0, 5}, 0, 720, {0, -5, -5}, {40, 5, 5}},
        {"no turn: the points turned", {0, 3, 0}, {10, 3, 0}, 90, 90, {0, 0, 0}, {10, 0, 3}},
    };
    for (const TightCase& c : cases) {
        ProgramFigures f = FiguresTurning(0);
        WidenWrappedMove(&f, StraightMove(c.start, c.end, 0, c.a0, c.a1));
        for (int32_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(f.wrappedMin[k], c.min[k], 1e-9) << c.name << " " << k;
            EXPECT_NEAR(f.wrappedMax[k], c.max[k], 1e-9) << c.name << " " << k;
        }
    }
}

TEST(RotaryWrap, ArcsTurnedOrTurningStayInTheirBounds) {
    for (const float a1 : {30.0f, 200.0f}) {
        ProgramFigures f = FiguresTurning(2);
        ModernMove arc{};
        arc.kind = kCounterClockwiseArc;
        arc.plane = kPlaneXY;
        arc.start = {15, 0, 2};
        arc.end = {5, 0, 2};
        arc.centre = {10, 0, 2};
        arc.rotaryStart[2] = 30;
        arc.rotaryEnd[2] = a1;
        WidenWrappedMove(&f, arc);
        for (int32_t i = 0; i <= 1000; ++i) {
            const double t = i / 1000.0, s = std::numbers::pi * t;
            const Point3 p = WrapPoint({10 + 5 * std::cos(s), 5 * std::sin(s), 2}, 2, 30 + (a1 - 30) * t);
            for (int32_t k = 0; k < 3; ++k) {
                ASSERT_GE(AxisOf(p, k), f.wrappedMin[k] - 1e-9) << a1 << " " << k;
                ASSERT_LE(AxisOf(p, k), f.wrappedMax[k] + 1e-9) << a1 << " " << k;
            }
        }
    }
}

TEST(RotaryWrap, OnlyAProgramTurningOneAxisIsWrapped) {
    ProgramFigures f{};
    EXPECT_EQ(WrapAxisOf(f), -1);
    f.rotarySeen = f.rotaryFirst = kAxisBitB;
    EXPECT_EQ(WrapAxisOf(f), 1);
    f.rotarySeen |= kAxisBitC;
    EXPECT_EQ(WrapAxisOf(f), -1);  // a 5-axis program: X Y Z as programmed
}

ViewRequest ObliqueRequest(const std::string& path, double turn, double tilt) {
    ViewRequest request = MakeRequest(path.c_str(), 400, 300);
    request.dialect = kDialectModern;
    request.oblique = 1;
    request.obliqueTurn = turn;
    request.obliqueTilt = tilt;
    return request;
}

// The lines drawn inside the picture (the strips' frames are lines too).
std::vector<RecordedCall> PathLines(const RecordingDevice& device, const Rect32& picture) {
    std::vector<RecordedCall> lines;
    for (const RecordedCall& c : device.Only(RecordedCall::LINE))
        if (std::min(c.a, c.c) >= picture.left && std::min(c.b, c.d) >= picture.top) lines.push_back(c);
    return lines;
}

class WrappedRun : public RunTest {};

// Seen along X (turned and tilted a quarter each), a cut all round a tube at radius 5 is a circle
// about the axis, fitted as the wrapped bounds say.
TEST_F(WrappedRun, ACutAllRoundATubeIsACircleAboutItsAxis) {
    const std::string path = WriteTempFile("tube.ngc", "G21\nG0 Y0 Z5\nG1 A360 F100\n");
    const double quarter = std::numbers::pi / 2;
    run.Complete(ObliqueRequest(path, quarter, quarter));
    const Rect32 p = run.State().layout.picture;
    const double k = std::min(p.right - p.left, p.bottom - p.top) / 10.0 * 0.95;
    EXPECT_NEAR(run->transform.scale, k, 1e-9 * k);
    const double cx = (p.left + p.right) / 2.0, cy = (p.top + p.bottom) / 2.0;
    const std::vector<RecordedCall> lines = PathLines(run.device, p);
    ASSERT_GT(lines.size(), 36u);
    int32_t onCircle = 0;
    for (const RecordedCall& c : lines) {
        const double r = std::hypot(c.c - cx, c.d - cy);
        if (std::fabs(r - 5 * k) < 2.0) ++onCircle;
    }
    // All but the rapid from the origin up to the tube's surface.
    EXPECT_GE(onCircle, static_cast<int32_t>(lines.size()) - 1);
}

// A helix and index moves round X at a radius larger than the programmed box: the picture holds
// every point drawn, with the fit's margin to spare (a clipped line would end at the edge), at
// every angle, the fit being the wrapped path's.
TEST_F(WrappedRun, TheFitHoldsTheWrappedPathAtEveryAngle) {
    const std::string path = WriteTempFile("helix.ngc",
                                           "G21\nG0 Z12\nG1 Z10 F300\nG1 X40 A720 F500\nG0 Z15\nG0 X50 A0\n"
                                           "G1 Z10\nG1 X60\nG1 A90\nG1 X50\nG1 A0\n");
    for (const double turn : {0.0, 0.7, kIsoTurn, 2.5}) {
        for (const double tilt : {0.3, kIsoTilt, 1.4}) {
            run.Reset();
            run.Complete(ObliqueRequest(path, turn, tilt));
            const Rect32 p = run.State().layout.picture;
            const std::vector<RecordedCall> lines = PathLines(run.device, p);
            ASSERT_FALSE(lines.empty());
            for (const RecordedCall& c : lines) {
                ASSERT_GT(std::min(c.a, c.c), p.left + 3) << turn << " " << tilt;
                ASSERT_LT(std::max(c.a, c.c), p.right - 3) << turn << " " << tilt;
                ASSERT_GT(std::min(c.b, c.d), p.top + 3) << turn << " " << tilt;
                ASSERT_LT(std::max(c.b, c.d), p.bottom - 3) << turn << " " << tilt;
            }
        }
    }
}

// The pairs draw X Y Z as programmed, and so does the oblique view of a program turning two axes.
TEST_F(WrappedRun, PairsAndFiveAxisProgramsDrawTheProgrammedPath) {
    struct PairCase {
        const char* axes;
        int32_t oblique;
        const char* rotary;
    };
    const char* plain = "G21\nG0 X0 Y0 Z5\nG1 X40 Y10 F500\nG1 X20 Z2\nG2 X0 Y10 I-10 J0\n";
    const char* turned = "G21\nG0 X0 Y0 Z5 A0\nG1 X40 Y10 A720 F500\nG1 X20 Z2 A90\nG2 X0 Y10 I-10 J0 A0\n";
    const char* twoAxes = "G21\nG0 X0 Y0 Z5 A0\nG1 X40 Y10 A720 C30 F500\nG1 X20 Z2 A90\nG2 X0 Y10 I-10 J0 A0\n";
    for (const PairCase c : {PairCase{"XY", 0, turned}, PairCase{"XZ", 0, turned}, PairCase{"XY", 1, twoAxes}}) {
        const std::string plainPath = WriteTempFile("plain.ngc", plain);
        run.Reset();
        ViewRequest request = c.oblique ? ObliqueRequest(plainPath, kIsoTurn, kIsoTilt)
                                        : MakeRequest(plainPath.c_str(), 400, 300, c.axes);
        request.dialect = kDialectModern;
        run.Complete(request);
        const std::vector<RecordedCall> expected = PathLines(run.device, run.State().layout.picture);
        const std::string rotaryPath = WriteTempFile("rotary.ngc", c.rotary);
        run.Reset();
        request.fileName = rotaryPath.c_str();
        run.Complete(request);
        EXPECT_EQ(PathLines(run.device, run.State().layout.picture), expected) << c.axes << " " << c.oblique;
    }
}

}  // namespace
