// SPDX-License-Identifier: MIT
// Tests of arcs drawn as chords: chord counts, directions, step bounds and the exact end point.
#include "render/arc_interpolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

#include "render/drawing_surface.h"
#include "render/recording_device.h"

namespace {

// The largest angle one chord may span, 30 degrees. Pi is cut short here, and that decides some
// chord counts: three steps make 1.570796325, just below a true quarter turn of 1.5707963268, so a
// third point still falls before the end and a quarter takes four chords, not three.
const double kSmax = 3.14159265 / 6;

// Scale 1 and origin (0, 0): a model point (x, y) is drawn at device (x, -y). The model box and the
// clip rectangle hold everything, so each chord is exactly one recorded line.
class ArcInterpolation : public testing::Test {
protected:
    void SetUp() override {
        SetupView(&view, 0, 0, 1.7e308, 1, {0, 0, 0}, 0, 0);
        context.dc = &device;
        SetClipOrdered(&context, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    }

    // Gives the state of a pen standing at the start point, in both model and device coordinates.
    // The start is projected through the fixture's view, so a test that changes the view must do
    // so before it calls this.
    TraceState TraceFrom(Point3 start) {
        TraceState trace = {};
        trace.backColour = 7;
        trace.lineStyle = 0xFFFF;
        trace.clipMin = {-1.7e308, -1.7e308, -1.7e308};
        trace.clipMax = {1.7e308, 1.7e308, 1.7e308};
        trace.lastModel = start;
        // The outcode is worked out from the box in the trace, so the box has to be filled in
        // first; a test that narrows the box later must compute the outcode again.
        trace.outcode = OutcodeOf(start, trace);
        // ProjectPoint changes its point in place, so the model point is copied in first.
        trace.lastScreen = start;
        ProjectPoint(view, &trace.lastScreen);
        return trace;
    }

    RecordingDevice device;
    ViewTransform view{};
    DrawContext context{};
};

// Centre and end are points in the model, not offsets from the start. The angles are in radians,
// and the step is negative for a clockwise arc.
struct ArcCase {
    const char* what;
    Point3 start, centre, end;
    int32_t flags;
    size_t chords;  // interpolated points plus the last chord
    double firstAngle, step;  // where the chord points lie, for the direction check
};

// The counts follow from the step. At radius 100 it is 6 / 100 = 0.06, and a quarter holds 26 such
// steps, so 27 chords. At radius 1000, 6 / 1000 = 0.006 is below the floor of 0.00628, which fits
// 250 times. In the lower left quadrant the end angle is unwrapped with the short pi and comes to
// 4.7123889732, while the third step reaches 4.7123889786, so only two points are left before the
// last chord.
const ArcCase kArcs[] = {
    {"quarter counter-clockwise", {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 0, 4, 0, kSmax},
    {"quarter clockwise", {0, 10, 0}, {0, 0, 0}, {10, 0, 0}, kArcClockwise, 4, std::numbers::pi / 2, -kSmax},
    {"full circle counter-clockwise", {10, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0, 12, 0, kSmax},
    {"full circle clockwise", {10, 0, 0}, {0, 0, 0}, {10, 0, 0}, kArcClockwise, 12, 0, -kSmax},
    {"extra turn", {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, kArcExtraTurn, 16, 0, kSmax},
    {"lower left quadrant, just short of a quarter", {-10, 0, 0}, {0, 0, 0}, {0, -10, 0}, 0, 3, std::numbers::pi, kSmax},
    {"radius 100: 6-pixel step", {100, 0, 0}, {0, 0, 0}, {0, 100, 0}, 0, 27, 0, 0.06},
    {"radius 1000: smallest step", {1000, 0, 0}, {0, 0, 0}, {0, 1000, 0}, 0, 251, 0, 2 * 3.14159265 / 1000},
    {"centre off the origin", {60, 50, 0}, {50, 50, 0}, {50, 60, 0}, 0, 4, 0, kSmax},
};

// Checks the recorded lines as one connected path: it begins at the start, its inner points lie on
// the circle at the expected angles, and it finishes exactly on the given end.
TEST_F(ArcInterpolation, ChordCountDirectionAndEndPoint) {
    for (const ArcCase& c : kArcs) {
        SCOPED_TRACE(c.what);
        device.calls.clear();
        TraceState trace = TraceFrom(c.start);
        DrawArc(&context, view, &trace, c.centre, c.end, c.flags);

        std::vector<RecordedCall> lines = device.Only(RecordedCall::LINE);
        // An assertion that stops the test, because front() and back() below need at least one
        // line.
        ASSERT_EQ(lines.size(), c.chords);
        EXPECT_EQ(lines.front().a, int32_t(c.start.x));
        EXPECT_EQ(lines.front().b, int32_t(-c.start.y));
        EXPECT_EQ(lines.back().c, int32_t(c.end.x));
        EXPECT_EQ(lines.back().d, int32_t(-c.end.y));
        // The radius is measured at the end point, as in ChordEndsByAngle, not at the start.
        double r = std::hypot(c.end.x - c.centre.x, c.end.y - c.centre.y);
        // The last line is left out of the angle check: it goes to the given end point, not to a
        // whole number of steps.
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            double a = c.firstAngle + double(i + 1) * c.step;
            // Device coordinates are whole numbers, so a chord point may be off by up to a pixel.
            EXPECT_NEAR(lines[i].c, c.centre.x + r * std::cos(a), 1.0) << "chord point " << i;
            EXPECT_NEAR(lines[i].d, -(c.centre.y + r * std::sin(a)), 1.0) << "chord point " << i;
            // Each chord must begin on the very pixel where the one before it ended, or the arc
            // would show gaps.
            EXPECT_EQ(lines[i + 1].a, lines[i].c);
            EXPECT_EQ(lines[i + 1].b, lines[i].d);
        }
        // Compared exactly: the next move starts from lastModel, so the arc must leave the given
        // end there and not a rounded point of the circle.
        EXPECT_EQ(trace.lastModel.x, c.end.x);
        EXPECT_EQ(trace.lastModel.y, c.end.y);
    }
}

// The lines of the calls, each with the background colour last set before it.
std::vector<std::pair<RecordedCall, uint32_t>> LinesOnTheirBackground(const std::vector<RecordedCall>& calls) {
    // A background colour stays in force until the next one is set, so it is carried along and
    // stored with each line. Two drawings then compare equal when their lines look the same, even
    // if one sets the same colour more often.
    std::vector<std::pair<RecordedCall, uint32_t>> lines;
    uint32_t back = 0xDEADBEEF;  // none set yet
    for (const RecordedCall& call : calls) {
        if (call.kind == RecordedCall::BK_COLOR) back = call.rgb;
        if (call.kind == RecordedCall::LINE) lines.push_back({call, back});
    }
    return lines;
}

TEST_F(ArcInterpolation, ArcDrawsTheLinesAndBackgroundsOfItsChordsDrawnOneByOne) {
    // A circle of radius 10 in and out of the model box |x| <= 5: each crossing switches between
    // the in and the out colour, and a null pen (16 and above) between backgrounds.
    struct Case {
        const char* what;
        uint8_t inColour, outColour;
    } cases[] = {
        {"two pens", 2, 13},
        {"null pen inside", 16, 13},
        {"null pen outside", 2, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TraceState trace = TraceFrom({10, 0, 0});
        trace.inColour = c.inColour;
        trace.outColour = c.outColour;
        // With radius 10, the circle meets x = 5 at 60 and 300 degrees and x = -5 at 120 and 240
        // degrees, which gives the four crossings. The y and z limits are never reached.
        trace.clipMin = {-5, -100, -1};
        trace.clipMax = {5, 100, 1};
        trace.outcode = OutcodeOf(trace.lastModel, trace);
        // Copied only once colours, box and outcode are all set, so that both ways of drawing
        // start from the same state.
        TraceState byChords = trace;

        device.calls.clear();
        DrawArc(&context, view, &trace, {0, 0, 0}, {10, 0, 0}, 0);
        const auto arc = LinesOnTheirBackground(device.calls);

        device.calls.clear();
        ArcChords chords;
        BeginArcChords(byChords.lastModel, {0, 0, 0}, {10, 0, 0}, 0, 1, &byChords.lastTurn, &chords);
        double x, y;
        while (NextArcChord(&chords, &x, &y)) DrawPathTo(&context, view, &byChords, x, y, 0);
        // NextArcChord stops before the end point, so the last chord has to be drawn separately.
        DrawPathTo(&context, view, &byChords, 10, 0, 0);
        const auto oneByOne = LinesOnTheirBackground(device.calls);

        EXPECT_EQ(arc, oneByOne);
        EXPECT_GT(arc.size(), 14u) << "12 chords and the pieces of four crossings";
    }
}

// The end lies on the centre, so the radius is 0 although the start is 10 away. The step 6 / 0 is
// infinite and is cut to 30 degrees; both angles are 0, which counts as a full turn, hence twelve
// chords. The first runs from the start to the centre and the others stay there.
TEST_F(ArcInterpolation, ZeroRadiusTurnsOnceAroundTheCentre) {
    TraceState trace = TraceFrom({10, 0, 0});
    DrawArc(&context, view, &trace, {0, 0, 0}, {0, 0, 0}, 0);
    std::vector<RecordedCall> lines = device.Only(RecordedCall::LINE);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0].a, 10);
    for (const RecordedCall& line : lines) {
        EXPECT_EQ(line.c, 0);
        EXPECT_EQ(line.d, 0);
    }
}

// The step is 6 / radius / scale, held between two bounds. Radius 10 at scale 10 gives 0.06 and 27
// chords; scale 0 gives infinity, cut to 30 degrees; NaN fails every comparison and has to end at
// the smallest step, not go through as a NaN.
TEST_F(ArcInterpolation, ScaleSetsTheStepWithinItsBounds) {
    struct Case {
        const char* what;
        double scale;
        size_t chords;
    } cases[] = {
        {"100-pixel radius: 6-pixel step", 10, 27},
        {"zero scale: largest step", 0, 4},
        {"NaN scale: smallest step", std::numeric_limits<double>::quiet_NaN(), 251},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before TraceFrom, which projects the start point with this scale.
        SetupView(&view, 0, 0, 1.7e308, c.scale, {0, 0, 0}, 0, 0);
        device.calls.clear();
        TraceState trace = TraceFrom({10, 0, 0});
        DrawArc(&context, view, &trace, {0, 0, 0}, {0, 10, 0}, 0);
        EXPECT_EQ(device.Only(RecordedCall::LINE).size(), c.chords);
    }
}

// A chord loop steered by non-finite numbers must still end. With a NaN end angle the loop
// condition is false at once, which leaves just the last chord. An infinite radius gives a step of
// 0, raised to a thousandth of a turn, so a full turn takes about 1000 chords; the limit of 1001
// leaves one for rounding.
TEST_F(ArcInterpolation, NonFiniteArcsDrawOnlyABoundedNumberOfChords) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Point3 centre, end;
        size_t maxChords;
    } cases[] = {
        {"NaN centre: only the last chord", {nan, 0, 0}, {0, 10, 0}, 1},
        {"NaN end: only the last chord", {0, 0, 0}, {nan, 10, 0}, 1},
        {"infinite radius: smallest step", {0, 0, 0}, {inf, 1, 0}, 1001},
        {"huge radius: smallest step", {0, 0, 0}, {-1e300, 1e300, 0}, 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device.calls.clear();
        TraceState trace = TraceFrom({10, 0, 0});
        DrawArc(&context, view, &trace, c.centre, c.end, 0);
        std::vector<RecordedCall> lines = device.Only(RecordedCall::LINE);
        EXPECT_GE(lines.size(), 1u);
        EXPECT_LE(lines.size(), c.maxChords);
    }
}

// The chord ends as they were computed one sine and cosine per chord, the angle stepped by additions.
std::vector<Point3> ChordEndsByAngle(Point3 start, Point3 centre, Point3 end, int32_t flags, double scale) {
    // Cut short on purpose for the comparison: a fuller pi would move the bounds and the unwrapped
    // end angle, and with them some chord counts.
    const double pi = 3.14159265;
    const bool clockwise = (flags & kArcClockwise) != 0;
    const double r = std::sqrt((end.x - centre.x) * (end.x - centre.x) + (end.y - centre.y) * (end.y - centre.y));
    // The angle whose arc is 6 pixels long: radius times scale is the radius in pixels.
    double s = 6.0 / r / scale;
    if (s > pi / 6) {
        // The second test is written as a negation so that a NaN step also takes the lower bound.
        s = pi / 6;
    } else if (!(s > 2 * pi / 1000)) {
        s = 2 * pi / 1000;
    }
    if (clockwise) s = -s;
    const double a0 = std::atan2(start.y - centre.y, start.x - centre.x);
    double a1 = std::atan2(end.y - centre.y, end.x - centre.x);
    // Moves the end angle past the start in the direction of travel. From 170 to -170 degrees
    // counter-clockwise, the end becomes 190 and the sweep 20.
    if (!clockwise && a0 > a1) a1 = a1 + 2 * pi;
    if (clockwise && a0 < a1) a1 = a1 - 2 * pi;
    // Equal angles and the extra-turn flag share one condition, so a closed circle with the flag
    // set still goes round once, not twice.
    if (a1 == a0 || (flags & kArcExtraTurn) != 0) a1 = clockwise ? a1 - 2 * pi : a1 + 2 * pi;
    std::vector<Point3> points;
    // The end angle itself is left out, as NextArcChord leaves it out.
    for (double a = a0 + s; clockwise ? a > a1 : a < a1; a = a + s)
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a), 0});
    return points;
}

TEST_F(ArcInterpolation, ChordEndsByTurningStayWithinANanopixelOfOnePerAngle) {
    uint64_t seed = 12345;
    auto uniform = [&seed](double low, double high) {
        // Unsigned arithmetic wraps, so with the fixed seed every run draws the same arcs.
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        // The top 53 bits fit a double exactly and give a fraction from 0 up to but not including
        // 1.
        return low + (high - low) * double(seed >> 11) / double(uint64_t(1) << 53);
    };
    double worst = 0;
    StepTurn turn = {};  // kept from arc to arc, as a pass keeps it
    for (int arc = 0; arc < 20000; ++arc) {
        const double scale = uniform(0.05, 20);
        const double radius = uniform(0.5, 2000) / scale;  // up to 2000 pixels
        const Point3 centre = {uniform(-1000, 1000), uniform(-1000, 1000), 0};
        // The range goes beyond pi on both sides, so the whole circle is covered.
        const double from = uniform(-4, 4), to = uniform(-4, 4);
        const double endRadius = radius * uniform(0.999, 1.001);  // centres a little off, as programs have them
        const Point3 start = {centre.x + radius * std::cos(from), centre.y + radius * std::sin(from), 0};
        const Point3 end = {centre.x + endRadius * std::cos(to), centre.y + endRadius * std::sin(to), 0};
        const int32_t flags = arc % 4;

        const std::vector<Point3> expected = ChordEndsByAngle(start, centre, end, flags, scale);
        ArcChords chords;
        BeginArcChords(start, centre, end, flags, scale, &turn, &chords);
        size_t count = 0;
        double x, y;
        while (NextArcChord(&chords, &x, &y)) {
            // Stops before expected[count] could be read past its end.
            ASSERT_LT(count, expected.size()) << "arc " << arc;
            // Multiplied by the scale to turn a model distance into pixels.
            worst = std::max(worst, std::fabs(x - expected[count].x) * scale);
            worst = std::max(worst, std::fabs(y - expected[count].y) * scale);
            ++count;
        }
        ASSERT_EQ(count, expected.size()) << "arc " << arc;
    }
    EXPECT_LE(worst, 1e-9);
}

// The small circle reaches left only to x = 8, which is device 80500, right of 999. The one above
// reaches down to y = 0.04, device row -50. The large one has radius 1 and its top at the model's
// origin, device (500, 350), so it must be drawn although both its ends lie outside.
TEST_F(ArcInterpolation, CircleWhollyOutsideTheClipCostsNoChords) {
    // A deep zoom: 10,000 pixels a unit, the picture 0..999 x 0..699 around the model's origin.
    SetupView(&view, 0, 0, 1.7e308, 10000, {0, 0, 0}, 500, 350);
    SetClipOrdered(&context, 0, 0, 999, 699);
    struct Case {
        const char* what;
        Point3 start, centre, end;
        bool seen;
    } cases[] = {
        {"small circle far to the right", {12, 0, 0}, {10, 0, 0}, {10, 2, 0}, false},
        {"full circle just above", {0, 0.05, 0}, {0, 0.045, 0}, {0, 0.05, 0}, false},
        {"large circle through the picture, ends outside", {-0.6, -0.2, 0}, {0, -1, 0}, {0.6, -0.2, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        device.calls.clear();
        TraceState trace = TraceFrom(c.start);
        DrawArc(&context, view, &trace, c.centre, c.end, kArcClockwise);
        EXPECT_EQ(device.Only(RecordedCall::LINE).empty(), !c.seen);
        if (!c.seen) {
            // Chords clipped away one by one would leave no lines either; the single background
            // setting shows that they were not even tried.
            EXPECT_EQ(device.Only(RecordedCall::BK_COLOR).size(), 1u) << "one segment to the end";
        }
        EXPECT_EQ(trace.lastModel.x, c.end.x);
        EXPECT_EQ(trace.lastModel.y, c.end.y);
    }
}

// The reader makes an arc's chord ends ahead of the pass, and the pass draws through them: the
// device must see what DrawArc alone would have drawn, chords, crossings of the box and all.
TEST_F(ArcInterpolation, ChordEndsMadeAheadDrawWhatTheArcDraws) {
    // Scale 2 about device (200, 150) in a 400 x 300 picture: the model shows -100..100 x -75..75.
    // The model box |x|, |y| <= 25 switches in and out colours where the larger arcs cross it.
    SetupView(&view, 0, 0, 1.7e308, 2, {0, 0, 0}, 200, 150);
    SetClipOrdered(&context, 0, 0, 399, 299);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Being outside the clip does not always mean no chord ends: the circle of 200 pixels radius
    // gives none, while the one of 4 pixels gives its ends and leaves the clipping to the drawing.
    struct Case {
        const char* what;
        Point3 start, centre, end;
        int32_t flags;
        bool chords;  // whether ArcChordPoints gives any
    } cases[] = {
        {"small counter-clockwise", {3, 0, 0}, {0, 0, 0}, {0, 3, 0}, 0, true},
        {"small clockwise", {0, 3, 0}, {0, 0, 0}, {3, 0, 0}, kArcClockwise, true},
        {"large counter-clockwise, out of the box and in", {40, 0, 0}, {10, 0, 0}, {-20, 0, 0}, 0, true},
        {"large clockwise, in and out of the box", {40, -20, 0}, {10, -20, 0}, {10, 10, 0}, kArcClockwise, true},
        {"crossing the clip rectangle's top edge", {90, 0, 0}, {0, 0, 0}, {0, 90, 0}, 0, true},
        {"full circle with an extra turn", {20, 5, 0}, {0, 5, 0}, {20, 5, 0}, kArcExtraTurn | kArcClockwise, true},
        {"quarter with an extra turn", {20, 0, 0}, {0, 0, 0}, {0, 20, 0}, kArcExtraTurn, true},
        {"wholly outside the clip", {400, 0, 0}, {300, 0, 0}, {300, 100, 0}, 0, false},
        {"small circle outside the clip: chords clipped away", {302, 0, 0}, {300, 0, 0}, {300, 2, 0}, 0, true},
        {"zero radius", {10, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, true},
        {"zero radius, starting on the centre", {5, 5, 0}, {5, 5, 0}, {5, 5, 0}, kArcClockwise, true},
        {"NaN centre", {10, 0, 0}, {nan, 0, 0}, {0, 10, 0}, 0, false},
    };
    // Drawing changes the colours held in the context, so each of the two drawings gets this same
    // copy to start from.
    const DrawContext startContext = context;
    StepTurn turn = {};  // the reader's, kept from arc to arc
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TraceState trace = TraceFrom(c.start);
        trace.inColour = 2;
        trace.outColour = 13;
        trace.clipMin = {-25, -25, -1};
        trace.clipMax = {25, 25, 1};
        trace.outcode = OutcodeOf(c.start, trace);
        TraceState ahead = trace;

        device.calls.clear();
        context = startContext;
        DrawArc(&context, view, &trace, c.centre, c.end, c.flags);
        const std::vector<RecordedCall> drawn = device.calls;
        const DrawContext drawnContext = context;

        device.calls.clear();
        context = startContext;
        // Taken from the context, so the chord ends are made for the same rectangle the pass clips
        // to.
        const ArcClip clip = {context.clipLeft, context.clipTop, context.clipRight, context.clipBottom};
        // Room enough: even with an extra turn an arc sweeps less than two full turns, under about
        // 2000 steps of the smallest size.
        ChordEnd ends[4096];
        const int32_t count = ArcChordPoints(view, &turn, c.start, c.centre, c.end, c.flags, clip, ends, 4096);
        ASSERT_GE(count, 0);
        EXPECT_EQ(count > 0, c.chords);
        // Called with a count of 0 as well; it must then still draw the last chord and move the
        // trace to the end.
        DrawArcThrough(&context, view, &ahead, ends, count, c.centre, c.end);

        EXPECT_EQ(device.calls, drawn);
        EXPECT_FALSE(drawn.empty()) << "at least the colours of the last chord";
        EXPECT_EQ(context.colourIndex, drawnContext.colourIndex);
        EXPECT_EQ(context.backIndex, drawnContext.backIndex);
        EXPECT_EQ(ahead.outcode, trace.outcode);
        EXPECT_EQ(ahead.lastModel.x, trace.lastModel.x);
        EXPECT_EQ(ahead.lastModel.y, trace.lastModel.y);
        EXPECT_EQ(ahead.lastScreen.x, trace.lastScreen.x);
        EXPECT_EQ(ahead.lastScreen.y, trace.lastScreen.y);
    }
}

TEST_F(ArcInterpolation, ChordPointsRefuseMoreEndsThanTheyHaveRoomFor) {
    // A quarter of radius 10 at scale 1: three chord ends before the end point.
    const ArcClip clip = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    StepTurn turn = {};
    ChordEnd ends[3];
    EXPECT_EQ(ArcChordPoints(view, &turn, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 0, clip, ends, 3), 3);
    // Too little room is reported as -1, which stays distinct from 0, the answer for an arc that
    // needs no chord ends.
    EXPECT_EQ(ArcChordPoints(view, &turn, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 0, clip, ends, 2), -1);
    EXPECT_EQ(ArcChordPoints(view, &turn, {10, 0, 0}, {0, 0, 0}, {0, 10, 0}, 0, clip, ends, 0), -1);
    // An arc that makes no chords fits in none.
    const ArcClip farAway = {1000000, 1000000, 1000100, 1000100};
    EXPECT_EQ(ArcChordPoints(view, &turn, {100, 0, 0}, {0, 0, 0}, {0, 100, 0}, 0, farAway, ends, 0), 0);
}

}  // namespace
