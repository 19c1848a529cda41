// SPDX-License-Identifier: MIT
// Tests of the drawing surface: clipping, pens, fills and text as seen by the device.
#include "render/drawing_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "render/palette.h"
#include "render/recording_device.h"

namespace {

// A quiet NaN compares false with every number, so an out-of-bounds test written with < or > never
// flags it; the clipping and truncation cases rely on that.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Builds the expected record of a line. The coordinates fill the fields a, b, c and d in order, so
// a and c hold x values while b and d hold y values. The text stays empty, and one comparison
// covers pen style and colour along with the ends.
RecordedCall LineCall(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style, uint32_t rgb) {
    return {RecordedCall::LINE, x1, y1, x2, y2, style, rgb, {}};
}

// The right and bottom expected here lie one past the last filled pixel: a fill covering 10 to 20
// is recorded as 10 and 21.
RecordedCall FillCall(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush, uint32_t rgb) {
    return {RecordedCall::FILL, left, top, right, bottom, brush, rgb, {}};
}

class DrawingSurface : public testing::Test {
protected:
    // SetDrawColours itself sends a background colour to the device, so the calls are cleared last
    // and each test starts with an empty record. The clip edges are inclusive, making 100 a
    // drawable coordinate.
    void SetUp() override {
        context.dc = &device;
        SetClipOrdered(&context, 0, 0, 100, 100);
        SetDrawColours(&context, 0, 7);
        device.calls.clear();
    }

    RecordingDevice device;
    // The braces zero the fields, so whatever SetUp does not assign starts from a known value.
    DrawContext context{};
};

TEST_F(DrawingSurface, NullDeviceDrawsNothingButColoursAreStillRecorded) {
    context.dc = nullptr;
    SetDrawColours(&context, 5, 9);
    DrawClippedLine(&context, 0xFFFF, 10, 10, 20, 20);
    DrawFrameLine(&context, 10, 10, 20, 20);
    FillClippedRect(&context, 10, 10, 20, 20);
    DrawTextBox(&context, "text");
    EXPECT_EQ(context.colourIndex, 5);
    EXPECT_EQ(context.backIndex, 9);
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(DrawingSurface, BackgroundColourFollowsPenAndStaysInsideThePalette) {
    struct Case {
        uint8_t colour, back;
        uint32_t expected;
    } cases[] = {
        {0, 9, Palette[9]},
        {15, 7, Palette[7]},
        {16, 9, 0},          // invisible pen: black background
        {3, 200, kPaleGreen},  // background beyond the palette
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.colour) << "/" << int(c.back));
        // Each SetDrawColours call adds one record, so without this clear the count of one would
        // fail from the second case on.
        device.calls.clear();
        SetDrawColours(&context, c.colour, c.back);
        ASSERT_EQ(device.calls.size(), 1u);
        EXPECT_EQ(device.calls[0].kind, RecordedCall::BK_COLOR);
        EXPECT_EQ(device.calls[0].rgb, c.expected);
        // The context keeps the raw index even when the device was given a substitute: background
        // 200 is stored as 200 although pale green was sent.
        EXPECT_EQ(context.colourIndex, c.colour);
        EXPECT_EQ(context.backIndex, c.back);
    }
}

// The ex and ey values are read only when drawn is true; rejected lines carry zeros as filler.
struct LineCase {
    const char* what;
    double x1, y1, x2, y2;
    bool drawn;
    int32_t ex1, ey1, ex2, ey2;
};

// Clip rectangle (0, 0, 100, 100).
const LineCase kClippedLines[] = {
    {"left end moved onto the left edge", -10, 5, 10, 5, true, 0, 5, 10, 5},
    {"both ends left: nothing", -10, -10, -1, 50, false, 0, 0, 0, 0},
    {"end on the corner is inside", 50, 50, 100, 100, true, 50, 50, 100, 100},
    {"vertical line keeps its x", 20, -50, 20, 50, true, 20, 0, 20, 50},
    {"second end moved along the slope", 50, 50, 150, 100, true, 50, 50, 100, 75},
    {"both ends moved", -50, 50, 150, 50, true, 0, 50, 100, 50},
    {"two bits settled by one move", -10, -20, 30, 60, true, 0, 0, 30, 60},
    {"rejected after a move past the corner", -10, 5, 5, -10, false, 0, 0, 0, 0},
    {"fractions truncated", 10.9, 20.7, 50.2, 20.7, true, 10, 20, 50, 20},
    {"NaN counts as inside and becomes 0", kNaN, 5, 50, 50, true, 0, 5, 50, 50},
};

// Ends outside are moved along the slope. From (-10, -20) to (30, 60) the slope is 2, so moving to
// x = 0 gives y = 0 and settles the top edge as well. From (-10, 5) to (5, -10), the move to x = 0
// gives y = -5; both ends are then above the rectangle and the line is dropped.
TEST_F(DrawingSurface, StyledLinesAreClippedToTheInclusiveRectangle) {
    SetDrawColours(&context, 13, 7);
    for (const LineCase& c : kClippedLines) {
        SCOPED_TRACE(c.what);
        device.calls.clear();
        DrawClippedLine(&context, 0xFFFF, c.x1, c.y1, c.x2, c.y2);
        if (c.drawn) {
            // The assertion stops the test before calls[0] is read from an empty vector.
            ASSERT_EQ(device.calls.size(), 1u);
            EXPECT_EQ(device.calls[0], LineCall(c.ex1, c.ey1, c.ex2, c.ey2, PS_SOLID, Palette[13]));
        } else {
            EXPECT_TRUE(device.calls.empty());
        }
    }
}

TEST_F(DrawingSurface, DeviceCoordinatesAreTruncatedTowardZero) {
    // The clip is widened to negative values so that neither end is moved and only the conversion
    // is tested. Rounding down would turn -0.5 into -1 and -5.5 into -6; the expected values are 0
    // and -5.
    SetClipOrdered(&context, -10, -10, 100, 100);
    DrawClippedLine(&context, 0xFFFF, -0.5, -0.7, -5.5, 5.5);
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0], LineCall(0, 0, -5, 5, PS_SOLID, Palette[0]));
}

// Four patterns have a pen of their own and the other patterns in the table fall to PS_DASHDOTDOT.
// A colour index of 16 or more overrides the pattern, so 0xF0F0 with 255 gives PS_NULL and not
// PS_DASH. The device still receives a line call in that case.
TEST_F(DrawingSurface, LineStyleSelectsThePenAndHighIndicesDrawNothingVisible) {
    struct Case {
        uint16_t lineStyle;
        uint8_t colour;
        int32_t pen;
        uint32_t rgb;
    } cases[] = {
        {0xFFFF, 2, PS_SOLID, Palette[2]},      {0xF0F0, 2, PS_DASH, Palette[2]},
        {0xCCCC, 2, PS_DOT, Palette[2]},        {0xFAFA, 2, PS_DASHDOT, Palette[2]},
        {0x1234, 2, PS_DASHDOTDOT, Palette[2]}, {0x0000, 15, PS_DASHDOTDOT, Palette[15]},
        {0xFFFF, 16, PS_NULL, 0},               {0xF0F0, 255, PS_NULL, 0},
    };
    for (const Case& c : cases) {
        // The hex setting persists in the stream, so it is switched back to decimal before the
        // colour. The cast keeps the 8-bit index from printing as a character.
        SCOPED_TRACE(testing::Message() << std::hex << c.lineStyle << " colour " << std::dec << int(c.colour));
        SetDrawColours(&context, c.colour, 7);
        device.calls.clear();
        DrawClippedLine(&context, c.lineStyle, 1, 2, 3, 4);
        ASSERT_EQ(device.calls.size(), 1u);
        EXPECT_EQ(device.calls[0], LineCall(1, 2, 3, 4, c.pen, c.rgb));
    }
}

// Moved ends lose their fraction: (-3, 0) to (3, 1) meets x = 0 at y = 0.5, giving 0, and (0, -5)
// to (5, 2) meets y = 0 at x = 25/7, giving 3. Across the whole int32 range the x difference is
// 2^32 - 1, which does not fit in 32 bits, so the slope needs wider arithmetic.
TEST_F(DrawingSurface, FrameLinesAreClippedWithIntegerTruncation) {
    struct Case {
        const char* what;
        int32_t x1, y1, x2, y2;
        bool drawn;
        int32_t ex1, ey1, ex2, ey2;
    } cases[] = {
        {"inside unchanged", 10, 10, 90, 90, true, 10, 10, 90, 90},
        {"left end moved", -10, 5, 10, 5, true, 0, 5, 10, 5},
        {"vertical line keeps its x", 20, -50, 20, 50, true, 20, 0, 20, 50},
        {"both ends left", -10, -10, -1, 50, false, 0, 0, 0, 0},
        {"moved y truncated", -3, 0, 3, 1, true, 0, 0, 3, 1},
        {"moved x truncated", 0, -5, 5, 2, true, 3, 0, 5, 2},
        {"whole int32 range without overflow", INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, true, 0, 0, 100, 100},
        {"slope of a line across the int32 range", INT32_MIN, 0, INT32_MAX, 100, true, 0, 50, 100, 50},
    };
    SetDrawColours(&context, 4, 9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device.calls.clear();
        DrawFrameLine(&context, c.x1, c.y1, c.x2, c.y2);
        if (c.drawn) {
            ASSERT_EQ(device.calls.size(), 1u);
            EXPECT_EQ(device.calls[0], LineCall(c.ex1, c.ey1, c.ex2, c.ey2, PS_SOLID, Palette[4]));
        } else {
            EXPECT_TRUE(device.calls.empty());
        }
    }
}

TEST_F(DrawingSurface, FrameLineTruncatesNegativeValuesUpward) {
    // The negative clip edge lets the crossing at -0.5 survive clipping; truncation gives 0 where
    // a floor would give -1.
    SetClipOrdered(&context, -100, -100, 100, 100);
    DrawFrameLine(&context, -200, 0, 0, -1);  // crosses x = -100 at y = -0.5
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0], LineCall(-100, 0, 0, -1, PS_SOLID, Palette[0]));
}

TEST_F(DrawingSurface, FrameLineWithHighIndexUsesTheNullPen) {
    SetDrawColours(&context, 16, 9);
    DrawFrameLine(&context, 1, 2, 3, 4);
    // Filtering by kind skips the background colour record left by SetDrawColours, so no clear is
    // needed. If no line was recorded, at(0) throws instead of reading past the end.
    EXPECT_EQ(device.Only(RecordedCall::LINE).at(0), LineCall(1, 2, 3, 4, PS_NULL, 0));
}

// Corners are sorted, then clamped, and a width or height of zero is dropped before one is added
// to the far edges. The order matters: 100 to 200 clamps to 100 to 100 and fills nothing, whereas
// adding one first would leave a column. With -50 to 200, clamping gives 0 to 100 and the device
// gets 0 and 101.
TEST_F(DrawingSurface, RectanglesAreOrderedClampedAndFilledEdgesIncluded) {
    struct Case {
        const char* what;
        int32_t x1, y1, x2, y2;
        bool filled;
        int32_t left, top, right, bottom;
    } cases[] = {
        {"corners in any order", 20, 30, 10, 10, true, 10, 10, 21, 31},
        {"single column fills nothing", 10, 10, 10, 20, false, 0, 0, 0, 0},
        {"single row fills nothing", 10, 10, 20, 10, false, 0, 0, 0, 0},
        {"clamped to the clip edges, edges included", -50, -50, 200, 50, true, 0, 0, 101, 51},
        {"a column after clamping fills nothing", 100, 10, 200, 20, false, 0, 0, 0, 0},
        {"wholly outside", 150, 150, 200, 200, false, 0, 0, 0, 0},
    };
    SetDrawColours(&context, 5, 9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        device.calls.clear();
        FillClippedRect(&context, c.x1, c.y1, c.x2, c.y2);
        if (c.filled) {
            ASSERT_EQ(device.calls.size(), 1u);
            EXPECT_EQ(device.calls[0], FillCall(c.left, c.top, c.right, c.bottom, BRUSH_SOLID, Palette[5]));
        } else {
            EXPECT_TRUE(device.calls.empty());
        }
    }
}

TEST_F(DrawingSurface, HighIndexFillsWithPaleGreenCrossHatch) {
    SetDrawColours(&context, 16, 9);
    device.calls.clear();
    FillClippedRect(&context, 0, 0, 10, 10);
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0], FillCall(0, 0, 11, 11, BRUSH_CROSS, kPaleGreen));
}

TEST_F(DrawingSurface, FillAtTheInt32EdgeDoesNotWrap) {
    // With the far clip edges at INT32_MAX, the usual extra one would overflow a signed 32-bit
    // value, so right and bottom must stay at INT32_MAX.
    SetClipOrdered(&context, INT32_MAX - 10, INT32_MAX - 10, INT32_MAX, INT32_MAX);
    FillClippedRect(&context, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0],
              FillCall(INT32_MAX - 10, INT32_MAX - 10, INT32_MAX, INT32_MAX, BRUSH_SOLID, Palette[0]));
}

// The mode follows the context's backIndex, not the text background: backIndex 255 gives mode 0,
// while a text background of 255 with backIndex 9 still gives mode 1.
TEST_F(DrawingSurface, TextBoxSetsColoursAndModeThenDrawsUpToTheColumnLimit) {
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    struct Case {
        const char* what;
        std::string text;
        int32_t columns;
        uint8_t textColour, textBack, backIndex;
        uint32_t textRgb, backRgb;
        int32_t mode;
        std::string drawn;
    } cases[] = {
        {"cut at the column count", thirty, 20, 0, 5, 9, Palette[0], Palette[5], 1, thirty.substr(0, 20)},
        {"ampersand drawn as itself", "A&B", 20, 0, 5, 9, Palette[0], Palette[5], 1, "A&B"},
        {"negative columns set no limit", thirty, -1, 0, 5, 9, Palette[0], Palette[5], 1, thirty},
        {"zero columns draw nothing", thirty, 0, 0, 5, 9, Palette[0], Palette[5], 1, ""},
        {"transparent on background 255", "x", 20, 13, 7, 255, Palette[13], Palette[7], 0, "x"},
        {"high indices give pale green", "x", 20, 16, 255, 9, kPaleGreen, kPaleGreen, 1, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With no device attached, SetDrawColours stores backIndex without sending a background
        // colour.
        context.dc = nullptr;
        SetDrawColours(&context, 0, c.backIndex);
        context.dc = &device;
        context.textLeft = 3;
        context.textTop = 4;
        context.textColumns = c.columns;
        context.textLines = 1;
        context.textColour = c.textColour;
        context.textBackColour = c.textBack;
        device.calls.clear();
        DrawTextBox(&context, c.text.c_str());
        // The order of the four calls is part of the check. The text record carries its length in
        // the style field, and zero columns still produce a text call, with length 0.
        const RecordedCall expected[] = {
            {RecordedCall::TEXT_COLOR, 0, 0, 0, 0, 0, c.textRgb, {}},
            {RecordedCall::BK_COLOR, 0, 0, 0, 0, 0, c.backRgb, {}},
            {RecordedCall::BK_MODE, 0, 0, 0, 0, c.mode, 0, {}},
            {RecordedCall::TEXT, 3, 4, 0, 0, int32_t(c.drawn.size()), 0, c.drawn},
        };
        ASSERT_EQ(device.calls.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(device.calls[i], expected[i]) << "call " << i;
    }
}

TEST_F(DrawingSurface, ClipRectangleIsStoredWithOrderedEdges) {
    // Each axis is sorted by itself: 50 and -5 swap to left -5 and right 50, and 60 and 10 swap to
    // top 10 and bottom 60.
    SetClipOrdered(&context, 50, 60, -5, 10);
    EXPECT_EQ(context.clipLeft, -5);
    EXPECT_EQ(context.clipTop, 10);
    EXPECT_EQ(context.clipRight, 50);
    EXPECT_EQ(context.clipBottom, 60);
}

// Runs side by side each draw through a context of their own: nothing of one reaches the other.
TEST_F(DrawingSurface, EachContextKeepsItsOwnClipAndColours) {
    RecordingDevice otherDevice;
    DrawContext other{};
    other.dc = &otherDevice;
    SetClipOrdered(&other, 50, 50, 60, 60);
    SetDrawColours(&other, 4, 9);
    // Setting this context after the other would overwrite the other's colours if the two shared
    // any state. Both then draw the same diagonal, so the results can differ only through clip and
    // colour.
    SetDrawColours(&context, 13, 7);
    DrawClippedLine(&context, 0xFFFF, 0, 0, 100, 100);
    DrawClippedLine(&other, 0xFFFF, 0, 0, 100, 100);
    EXPECT_EQ(device.Only(RecordedCall::LINE).at(0), LineCall(0, 0, 100, 100, PS_SOLID, Palette[13]));
    EXPECT_EQ(otherDevice.Only(RecordedCall::LINE).at(0), LineCall(50, 50, 60, 60, PS_SOLID, Palette[4]));
    // The total of two also rules out a line that reached both devices.
    EXPECT_EQ(device.Only(RecordedCall::LINE).size() + otherDevice.Only(RecordedCall::LINE).size(), 2u);
}

// The limits apply to the truncated value: 2147483647.9 still fits as INT32_MAX, while
// 2147483648.0 has to saturate. Converting an out-of-range double directly is undefined in C++, so
// the range must be settled before the cast.
TEST(TruncToInt32, TruncatesTowardZeroAndSaturates) {
    struct Case {
        double value;
        int32_t expected;
    } cases[] = {
        {10.9, 10},
        {-10.9, -10},
        {-0.5, 0},
        {2147483647.9, INT32_MAX},
        {2147483648.0, INT32_MAX},
        {-2147483648.9, INT32_MIN},
        {-2147483649.0, INT32_MIN},
        {3e9, INT32_MAX},
        {-3e9, INT32_MIN},
        {kInf, INT32_MAX},
        {-kInf, INT32_MIN},
        {kNaN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(TruncToInt32(c.value), c.expected) << c.value;
}

TEST_F(DrawingSurface, NonFiniteEndsEndUpInsideTheRectangle) {
    const double odd[] = {kNaN, kInf, -kInf, 1e308, -1e308};
    // The 25 pairs put odd values in both ends, in x alone and in y alone. Even finite ones can go
    // wrong midway: 1e308 minus -1e308 overflows to infinity, and infinity minus infinity is NaN.
    for (double a : odd) {
        for (double b : odd) {
            DrawClippedLine(&context, 0xFFFF, a, b, 50, 50);
            DrawClippedLine(&context, 0xFFFF, a, 50, b, 50);
            DrawClippedLine(&context, 0xFFFF, 50, a, 50, b);
        }
    }
    // Records of all pairs accumulate and are checked together. A pair may draw nothing; only the
    // lines that reach the device must lie within 0 to 100.
    for (const RecordedCall& call : device.Only(RecordedCall::LINE)) {
        EXPECT_TRUE(call.a >= 0 && call.a <= 100 && call.c >= 0 && call.c <= 100);
        EXPECT_TRUE(call.b >= 0 && call.b <= 100 && call.d >= 0 && call.d <= 100);
    }
}

}  // namespace
