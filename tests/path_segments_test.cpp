// SPDX-License-Identifier: MIT
// Tests of the polyline drawing: model-box clipping, piece colours and order, trace updates.
#include "render/path_segments.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "render/drawing_surface.h"
#include "render/palette.h"
#include "render/recording_device.h"

namespace {

// Drives DrawPathTo, ClipSegment and OutcodeOf against a recording device, so that the checks
// compare recorded calls instead of pixels. SetUp builds the view, the context and its clip
// rectangle; BoxTrace then gives the state of a polyline that has reached a point, and DrawPathTo
// carries on from there. BoxTrace projects through the view, so it needs SetUp to have run. The
// device gathers calls until they are cleared, so a test that compares whole lists for several
// cases has to clear them between cases.
class PathSegments : public testing::Test {
protected:
    void SetUp() override {
        // Device position of a model point: (100 + x, 100 - y).
        SetupView(&view, 0, 0, 1.7e308, 1, {0, 0, 0}, 100, 100);
        context.dc = &device;
        SetClipOrdered(&context, 0, 0, 1000, 1000);
    }

    // Box (0,0,0)-(10,10,10), inside blue (2), outside red (13).
    TraceState BoxTrace(Point3 last) const {
        TraceState trace = {};
        trace.inColour = 2;
        trace.outColour = 13;
        trace.backColour = 7;
        trace.lineStyle = 0xFFFF;
        trace.clipMin = {0, 0, 0};
        trace.clipMax = {10, 10, 10};
        trace.lastModel = last;
        // Has to follow the clip bounds, which OutcodeOf compares the point with: against bounds
        // still zero, (5, 5, 0) would get 2 + 8 = 10 instead of 0.
        trace.outcode = OutcodeOf(last, trace);
        // The projected point is relative to the view's origin: model (5, 5) stays (5, 5) here,
        // though it is drawn at device (105, 95).
        trace.lastScreen = last;
        ProjectPoint(view, &trace.lastScreen);
        return trace;
    }

    RecordingDevice device;
    ViewTransform view{};
    DrawContext context{};
};

// Ends in device pixels, running from the last point towards the next; the colour is an index into
// Palette.
struct Piece {
    int32_t x1, y1, x2, y2;
    uint8_t colour;
};

struct SegmentCase {
    const char* what;
    Point3 last, next;
    std::vector<Piece> pieces;  // in drawing order
    uint8_t outcode;
};

// In "both ends moved" the last end slides to (0, 7.5) and the next to (1, 10), so the inside part
// runs from device (100, 92.5), drawn at row 92, to (101, 90). Where a segment has an inside part,
// it comes after the outside pieces.
const SegmentCase kSegments[] = {
    {"inside: one piece in the inside colour", {5, 5, 0}, {8, 2, 0}, {{105, 95, 108, 98, 2}}, 0},
    {"leaving: exit piece, then the inside part", {5, 5, 0}, {15, 5, 0},
     {{110, 95, 115, 95, 13}, {105, 95, 110, 95, 2}}, 2},
    {"crossing: entry, exit, middle", {-5, 5, 0}, {15, 5, 0},
     {{95, 95, 100, 95, 13}, {110, 95, 115, 95, 13}, {100, 95, 110, 95, 2}}, 2},
    {"rejected at once: one outside piece", {-5, 5, 0}, {-1, 20, 0}, {{95, 95, 99, 80, 13}}, 9},
    {"end on the face is inside", {5, 5, 0}, {10, 5, 0}, {{105, 95, 110, 95, 2}}, 0},
    {"both ends moved", {-5, -5, 0}, {5, 20, 0},
     {{95, 105, 100, 92, 13}, {101, 90, 105, 80, 13}, {100, 92, 101, 90, 2}}, 8},
    {"rejected after a move: two outside pieces", {-5, 5, 0}, {5, -10, 0},
     {{95, 95, 100, 102, 13}, {100, 102, 105, 110, 13}}, 4},
};

TEST_F(PathSegments, SegmentIsDrawnInPiecesColouredByTheBox) {
    for (const SegmentCase& c : kSegments) {
        SCOPED_TRACE(c.what);
        TraceState trace = BoxTrace(c.last);
        device.calls.clear();
        DrawPathTo(&context, view, &trace, c.next.x, c.next.y, c.next.z);

        std::vector<RecordedCall> expected;
        for (const Piece& piece : c.pieces) {
            expected.push_back({RecordedCall::BK_COLOR, 0, 0, 0, 0, 0, Palette[7], {}});
            expected.push_back({RecordedCall::LINE, piece.x1, piece.y1, piece.x2, piece.y2, PS_SOLID,
                                Palette[piece.colour], {}});
        }
        EXPECT_EQ(device.calls, expected);
        // The trace keeps the unclipped point.
        EXPECT_EQ(trace.outcode, c.outcode);
        // If the clipped end were kept instead, the segment after "leaving" would start on the
        // face at (10, 5) and not at (15, 5).
        EXPECT_EQ(trace.lastModel.x, c.next.x);
        EXPECT_EQ(trace.lastModel.y, c.next.y);
        EXPECT_EQ(trace.lastScreen.x, c.next.x);
        EXPECT_EQ(trace.lastScreen.y, c.next.y);
    }
}

// The last case shows the order. Moving the last end first puts (-5, 5) at (0, -2.5), which shares
// the bit for Y below with (5, -10), and clipping stops. Moving the next end first would put it
// near (-1.67, 0), sharing the bit for X below, with the two flags the other way round.
TEST_F(PathSegments, ClipperMovesTheLastEndFirstAndFlagsMovedEnds) {
    struct Case {
        const char* what;
        Point3 last, next;
        Point3 lastOut, nextOut;
        int32_t lastMoved, nextMoved;
        bool accepted;
    } cases[] = {
        {"accepted as is", {1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, 0, 0, true},
        {"two moves", {-5, -5, 0}, {5, 20, 0}, {0, 7.5, 0}, {1, 10, 0}, 1, 1, true},
        {"z face", {5, 5, 5}, {5, 8, 20}, {5, 5, 5}, {5, 6, 10}, 0, 1, true},
        {"shared bit", {-5, 5, 0}, {-1, 20, 0}, {-5, 5, 0}, {-1, 20, 0}, 0, 0, false},
        {"shared bit after a move", {-5, 5, 0}, {5, -10, 0}, {0, -2.5, 0}, {5, -10, 0}, 1, 0, false},
    };
    TraceState trace = BoxTrace({0, 0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Point3 last = c.last;
        Point3 next = c.next;
        uint8_t lastCode = OutcodeOf(last, trace);
        uint8_t nextCode = OutcodeOf(next, trace);
        int32_t lastMoved = 7;  // cleared on entry
        int32_t nextMoved = 7;
        ClipSegment(trace, &next, &last, &nextCode, &lastCode, &nextMoved, &lastMoved);
        EXPECT_EQ(last.x, c.lastOut.x);
        EXPECT_EQ(last.y, c.lastOut.y);
        EXPECT_EQ(last.z, c.lastOut.z);
        EXPECT_EQ(next.x, c.nextOut.x);
        EXPECT_EQ(next.y, c.nextOut.y);
        EXPECT_EQ(next.z, c.nextOut.z);
        EXPECT_EQ(lastMoved, c.lastMoved);
        EXPECT_EQ(nextMoved, c.nextMoved);
        // A stale code would keep a bit that the move has cleared: (-5, 5) starts with 1 and has
        // to come back with 4 once it is at (0, -2.5).
        EXPECT_EQ(lastCode, OutcodeOf(last, trace));
        EXPECT_EQ(nextCode, OutcodeOf(next, trace));
        if (c.accepted) {
            EXPECT_EQ(lastCode | nextCode, 0);
        } else {
            // A shared bit means both ends lie beyond the same face, so nothing between them can
            // be in the box; a nonzero code at one end alone does not prove that.
            EXPECT_NE(lastCode & nextCode, 0);
        }
    }
}

// Bits add up, so (-1, 11, 11) gives 1 + 8 + 32 = 41. A comparison with NaN is false, so neither
// "below" nor "above" holds and no bit is set.
TEST_F(PathSegments, OutcodeCountsBoundsAsInsideAndNaNAsInside) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TraceState trace = BoxTrace({0, 0, 0});
    struct Case {
        Point3 p;
        uint8_t code;
    } cases[] = {
        {{0, 10, 0}, 0},   {{-1, 5, 5}, 1},  {{11, 5, 5}, 2},   {{5, -1, 5}, 4},   {{5, 11, 5}, 8},
        {{5, 5, -1}, 16},  {{5, 5, 11}, 32}, {{-1, 11, 11}, 41}, {{nan, nan, nan}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutcodeOf(c.p, trace), c.code) << c.p.x << " " << c.p.y << " " << c.p.z;
    }
}

TEST_F(PathSegments, ViewingRunValuesDrawEverySegmentAsOneBlackPiece) {
    TraceState trace = BoxTrace({0, 0, 0});
    trace.inColour = 0;
    trace.outColour = 0;
    trace.lineStyle = 0xF0F0;
    // The outcode from BoxTrace was worked out for the small box and is not renewed here; it stays
    // right because the origin is inside both boxes.
    trace.clipMin = {-1.7e308, -1.7e308, -1.7e308};
    trace.clipMax = {1.7e308, 1.7e308, 1.7e308};
    DrawPathTo(&context, view, &trace, 30, 40, 0);
    // The line is cut at device X 0, only 130 pixels along a billion, so its Y has hardly changed
    // and still rounds to 60.
    DrawPathTo(&context, view, &trace, -1e9, 5, 0);
    const std::vector<RecordedCall> expected = {
        {RecordedCall::BK_COLOR, 0, 0, 0, 0, 0, Palette[7], {}},
        {RecordedCall::LINE, 100, 100, 130, 60, PS_DASH, Palette[0], {}},
        {RecordedCall::BK_COLOR, 0, 0, 0, 0, 0, Palette[7], {}},
        {RecordedCall::LINE, 130, 60, 0, 60, PS_DASH, Palette[0], {}},  // clipped by the device rectangle
    };
    EXPECT_EQ(device.calls, expected);
}

// A later segment still needs the point reached and its outcode, which is 2 here because X 15 is
// beyond the face at 10.
TEST_F(PathSegments, NullDeviceStillAdvancesTheTrace) {
    context.dc = nullptr;
    TraceState trace = BoxTrace({5, 5, 0});
    DrawPathTo(&context, view, &trace, 15, 5, 0);
    EXPECT_TRUE(device.calls.empty());
    EXPECT_EQ(trace.lastModel.x, 15);
    EXPECT_EQ(trace.outcode, 2);
    EXPECT_EQ(trace.lastScreen.x, 15);
}

TEST_F(PathSegments, NonFiniteModelPointsGiveLinesInsideTheClipRectangle) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Converting NaN, infinity or 1e300 to an integer pixel is undefined in C++, so such
    // coordinates have to be brought into range first.
    const Point3 odd[] = {{nan, 5, 0}, {inf, 5, 0}, {-inf, inf, 0}, {1e300, -1e300, 0}, {5, 5, nan}, {5, 5, inf}};
    for (const Point3& p : odd) {
        TraceState trace = BoxTrace({5, 5, 0});
        DrawPathTo(&context, view, &trace, p.x, p.y, p.z);
        // Drawing back makes the odd point the start of a segment as well as the end of one.
        DrawPathTo(&context, view, &trace, 5, 5, 0);
    }
    for (const RecordedCall& call : device.Only(RecordedCall::LINE)) {
        EXPECT_TRUE(call.a >= 0 && call.a <= 1000 && call.c >= 0 && call.c <= 1000);
        EXPECT_TRUE(call.b >= 0 && call.b <= 1000 && call.d >= 0 && call.d <= 1000);
    }
}

}  // namespace
