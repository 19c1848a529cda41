// SPDX-License-Identifier: MIT
// The dark rendition: the path, texts and every colour mode's colours readable on the dark area
// and strips (WCAG contrast), the classic colours never taken as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/dark_palette.h"
#include "render/palette.h"
#include "render/path_colours.h"

namespace {

double Luminance(uint32_t rgb) {
    const auto linear = [](uint32_t channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) + 0.0722 * linear(rgb & 0xFF);
}

double Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In degrees, of a colour that is not grey.
double Hue(uint32_t rgb) {
    const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    const double hue = std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180 / M_PI;
    return hue < 0 ? hue + 360 : hue;
}

}  // namespace

TEST(DarkPalette, ThePathAndTheTextsStandOffTheirGrounds) {
    const uint32_t area = DarkColour(Palette[kColourSilverGrey]);
    const uint32_t strip = DarkColour(Palette[kColourStripBlue]);
    const uint32_t ink = DarkColour(Palette[kColourBlack]);
    EXPECT_LT(Luminance(area), 0.05);  // a dark area, as the desktop's windows
    EXPECT_GE(Contrast(ink, area), 7.0);
    EXPECT_GE(Contrast(ink, strip), 7.0);
    EXPECT_GE(Contrast(ink, DarkColour(kPaleGreen)), 4.5);  // the labels' ground
    // The dashes' gaps differ from the area, so the dashes still read as dashes.
    EXPECT_GE(Contrast(DarkColour(Palette[kColourWhite]), ink), 7.0);
    EXPECT_NE(DarkColour(Palette[kColourWhite]), area);
}

TEST(DarkPalette, EveryColourModesColourIsReadableOnTheDarkArea) {
    std::vector<uint32_t> colours;
    for (int i = 0; i <= 20; ++i) {
        colours.push_back(DepthColour(i / 20.0));
        colours.push_back(FeedColour(i / 20.0));
    }
    for (int32_t i = 0; i < kToolColourCount; ++i) colours.push_back(ToolColour(i));
    for (int32_t i = 0; i < 16; ++i) colours.push_back(FeatureColour(i));
    const uint32_t area = DarkColour(Palette[kColourSilverGrey]);
    for (const uint32_t rgb : colours) EXPECT_GE(Contrast(DarkColour(rgb), area), 3.0) << std::hex << rgb;
    // The ramps stay ramps: the depth ramp's lightness runs one way (the deep end lightest now).
    for (int i = 1; i <= 20; ++i)
        EXPECT_GT(Luminance(DarkColour(DepthColour(i / 20.0))), Luminance(DarkColour(DepthColour((i - 1) / 20.0)))) << i;
}

TEST(DarkPalette, KeepsAModesHueAndRemembersOnlyItsLastColour) {
    // Red stays red, blue blue: the hue moves less than the step from one colour name to the next
    // (a lighter blue out of the screen's gamut leans a little to violet).
    for (const uint32_t rgb : {Rgb(214, 39, 40), Rgb(40, 60, 230), Rgb(44, 160, 44), Rgb(255, 200, 40), FeedColour(0.5)}) {
        const double turn = std::fabs(Hue(DarkColour(rgb)) - Hue(rgb));
        EXPECT_LT(std::min(turn, 360 - turn), 25.0) << std::hex << rgb;
    }
    DarkColours cache;
    for (const uint32_t rgb : {Palette[0], Palette[0], Rgb(1, 2, 3), Palette[0]}) EXPECT_EQ(cache.Of(rgb), DarkColour(rgb));
}
