// SPDX-License-Identifier: MIT
// Where the window opens: its stored text and the stored place brought onto the screen.
#include "window/window_place.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlace, GeometryTextRoundTripsAndOtherTextsAreRefused) {
    const PlaceRect rect = {-12, 40, 800, 600};
    EXPECT_EQ(GeometryText(rect), "-12 40 800 600");
    EXPECT_EQ(ParseGeometry("-12 40 800 600"), rect);
    for (const char* bad : {"", "1 2 3", "1 2 3 4 5", "1 2 0 4", "1 2 3 -4", "a b c d", "1 2 3 4x", "1 2 999999 4"})
        EXPECT_FALSE(ParseGeometry(bad).has_value()) << bad;
}

TEST(WindowPlace, StoredPlaceIsBroughtOntoTheScreenAndKeptAboveTheMinimum) {
    const PlaceRect screen = {0, 0, 1280, 800};
    const struct {
        const char* what;
        PlaceRect stored, placed;
    } cases[] = {
        {"inside", {100, 50, 600, 400}, {100, 50, 600, 400}},
        {"off the right and bottom", {1200, 700, 600, 400}, {680, 400, 600, 400}},
        {"off the left and top", {-300, -50, 600, 400}, {0, 0, 600, 400}},
        {"larger than the screen", {10, 10, 3000, 2000}, {0, 0, 1280, 800}},
        {"below the minimum", {10, 10, 50, 20}, {10, 10, 300, 90}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceWithin(c.stored, screen, 300, 90), c.placed) << c.what;
    // A second screen to the right: its own origin counts.
    EXPECT_EQ(PlaceWithin({1000, 10, 600, 400}, {1280, 0, 1920, 1080}, 300, 90), (PlaceRect{1280, 10, 600, 400}));
}

TEST(WindowPlace, MinimumAreaHoldsTheTextAndBothStrips) {
    const AreaSize size = MinimumAreaSize(272);
    EXPECT_EQ(size.width, 272 + 18);
    EXPECT_GE(size.height, 2 * 26 + 1);
}

}  // namespace
