// SPDX-License-Identifier: MIT
// The layout of the drawing area and the painting of the empty screen.
#include "status/screen_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "render/drawing_surface.h"
#include "render/palette.h"
#include "render/recording_device.h"
#include "tests/support/test_support.h"
#include "state/view_state.h"

namespace {

class ScreenLayoutTest : public ::testing::Test {
protected:
    // The context only points to the device, which is a member of the fixture and so lives as long
    // as the context does.
    void SetUp() override { context.dc = &device; }
    RecordingDevice device;
    DrawContext context{};
    ScreenLayout layout{};
};

bool SameRect(const Rect32& r, int32_t l, int32_t t, int32_t rt, int32_t b) {
    return r.left == l && r.top == t && r.right == rt && r.bottom == b;
}

// In an area of 400 by 300 the margins are 5 and the strips 16 high: 5 to 21 at the top, 279 to
// 295 at the bottom. The picture keeps 5 away from both, which gives 26 to 274.
TEST_F(ScreenLayoutTest, PaintsBackgroundStripsAndFrameInOrder) {
    ViewRequest request = MakeRequest("", 400, 300);
    LayoutScreen(&context, &request, &layout);
    EXPECT_TRUE(SameRect(layout.progressStrip, 5, 5, 395, 21));
    EXPECT_TRUE(SameRect(layout.dimensionsStrip, 5, 279, 395, 295));
    EXPECT_TRUE(SameRect(layout.picture, 5, 26, 395, 274));

    using C = RecordedCall;
    // Fills are recorded with right and bottom one past the rectangle, so a strip ending at 395,
    // 21 appears as 396, 22. The frame lies one pixel outside the picture: 4 and 25 for 5 and 26,
    // 396 and 275 for 395 and 274.
    const std::vector<C> expected = {
        {C::BK_COLOR, 0, 0, 0, 0, 0, Palette[9], ""},
        {C::FILL, 0, 0, 401, 301, BRUSH_SOLID, Palette[9], ""},
        {C::BK_COLOR, 0, 0, 0, 0, 0, Palette[9], ""},
        {C::FILL, 5, 5, 396, 22, BRUSH_SOLID, Palette[5], ""},
        {C::FILL, 5, 279, 396, 296, BRUSH_SOLID, Palette[5], ""},
        {C::BK_COLOR, 0, 0, 0, 0, 0, Palette[9], ""},
        {C::LINE, 4, 25, 396, 25, PS_SOLID, Palette[0], ""},
        {C::LINE, 396, 25, 396, 275, PS_SOLID, Palette[0], ""},
        {C::LINE, 396, 275, 4, 275, PS_SOLID, Palette[0], ""},
        {C::LINE, 4, 275, 4, 25, PS_SOLID, Palette[0], ""},
    };
    EXPECT_EQ(device.calls, expected);
    EXPECT_EQ(context.clipRight, 400);
    EXPECT_EQ(context.clipBottom, 300);
    EXPECT_EQ(context.colourIndex, 0);
    EXPECT_EQ(context.backIndex, 9);
}

TEST_F(ScreenLayoutTest, TinyAreasPaintNothingOutsideTheArea) {
    // Each size breaks the layout differently. A width of 9 is less than two margins, and a height
    // of 51 puts the picture's bottom at 25, one above its top at 26. At 12 by 12 not even one
    // strip fits.
    const int sizes[][2] = {{0, 0}, {9, 300}, {400, 51}, {12, 12}, {1, 1}};
    for (const auto& size : sizes) {
        device.calls.clear();
        ViewRequest request = MakeRequest("", size[0], size[1]);
        LayoutScreen(&context, &request, &layout);
        for (const RecordedCall& call : device.calls) {
            if (call.kind == RecordedCall::FILL) {
                EXPECT_GE(call.a, 0);
                EXPECT_GE(call.b, 0);
                // One more than the size is allowed, since a fill's right and bottom edges are not
                // painted themselves.
                EXPECT_LE(call.c, size[0] + 1);
                EXPECT_LE(call.d, size[1] + 1);
            } else if (call.kind == RecordedCall::LINE) {
                // Two sides of the frame run backwards, right to left or upwards, so the ends are
                // put in order before they are checked.
                EXPECT_GE(std::min(call.a, call.c), 0);
                EXPECT_LE(std::max(call.a, call.c), size[0]);
                EXPECT_GE(std::min(call.b, call.d), 0);
                EXPECT_LE(std::max(call.b, call.d), size[1]);
            }
        }
    }
    ViewRequest narrow = MakeRequest("", 9, 300);
    LayoutScreen(&context, &narrow, &layout);
    // The right edge is 9 - 5 = 4 and the left edge 5. A picture without room shows itself by this
    // reversed order, which code using the layout must expect.
    EXPECT_LT(layout.picture.right, layout.picture.left);
}

TEST_F(ScreenLayoutTest, AreaGivenBackwardsStillGetsAnOrderedClip) {
    ViewRequest request = MakeRequest("", 0, 0);
    request.areaLeft = 300;
    request.areaRight = 100;
    // Only the clip is put in order. The picture keeps the edges as given, each moved in by the
    // margin: 300 + 5 = 305 on the left and 100 - 5 = 95 on the right, so it counts as having no
    // room.
    LayoutScreen(&context, &request, &layout);
    EXPECT_EQ(context.clipLeft, 100);
    EXPECT_EQ(context.clipRight, 300);
    EXPECT_EQ(layout.picture.left, 305);
    EXPECT_EQ(layout.picture.right, 95);
}

// The rectangles depend on the request alone, so they come out the same as with a device.
TEST_F(ScreenLayoutTest, NullDeviceStillComputesLayout) {
    context.dc = nullptr;
    ViewRequest request = MakeRequest("", 400, 300);
    LayoutScreen(&context, &request, &layout);
    EXPECT_TRUE(SameRect(layout.picture, 5, 26, 395, 274));
    EXPECT_EQ(context.colourIndex, 0);
}

}  // namespace
