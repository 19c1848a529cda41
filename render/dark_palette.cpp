// SPDX-License-Identifier: MIT
// The dark rendition of the drawing's colours.
#include "render/dark_palette.h"

#include <algorithm>
#include <cmath>

#include "render/palette.h"

namespace {

// In the order of Palette: the path and text light on a dark grey area, the strips a dark slate
// blue under light text, the dashes' gaps darker than the area.
constexpr uint32_t kDarkPalette[kPaletteSize] = {
    Rgb(232, 232, 232),  // 0 black: path, frame, text
    Rgb(64, 192, 192),   // 1 teal
    Rgb(110, 150, 255),  // 2 blue
    Rgb(60, 60, 130),    // 3 light blue
    Rgb(110, 110, 110),  // 4 mid grey
    Rgb(52, 58, 88),     // 5 greyish blue: status strips
    Rgb(48, 80, 80),     // 6 greyish cyan
    Rgb(24, 24, 24),     // 7 white: gaps of the path's dashes
    Rgb(72, 72, 72),     // 8 light grey
    Rgb(46, 46, 46),     // 9 silver grey: drawing area
    Rgb(150, 150, 150),  // 10 grey
    Rgb(240, 220, 70),   // 11 yellow
    Rgb(40, 90, 90),     // 12 light cyan
    Rgb(255, 96, 96),    // 13 red
    Rgb(90, 200, 90),    // 14 dark green
    Rgb(100, 240, 100),  // 15 green
};
constexpr uint32_t kDarkPaleGreen = Rgb(36, 72, 36);  // the label's background under light text

// The lightness a colour of the modes takes: black the lightest, white the darkest, all of them
// well above the area's 0.18.
constexpr double kLightest = 0.92;
constexpr double kDarkest = 0.48;

double HueToChannel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

uint32_t Channel(double value) { return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0)); }

// The colour with its HSL lightness L turned into kLightest - (kLightest - kDarkest) * L.
uint32_t WithDarkLightness(uint32_t rgb) {
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    const double lightness = (high + low) / 2;
    const double l = kLightest - (kLightest - kDarkest) * lightness;
    if (high == low) return Rgb(Channel(l), Channel(l), Channel(l));
    const double d = high - low;
    const double s = lightness > 0.5 ? d / (2 - high - low) : d / (high + low);
    double h = high == r ? (g - b) / d + (g < b ? 6 : 0) : high == g ? (b - r) / d + 2 : (r - g) / d + 4;
    h /= 6;
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return Rgb(Channel(HueToChannel(p, q, h + 1.0 / 3)), Channel(HueToChannel(p, q, h)),
               Channel(HueToChannel(p, q, h - 1.0 / 3)));
}

}  // namespace

uint32_t DarkColour(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    for (int i = 0; i < kPaletteSize; ++i)
        if (Palette[i] == rgb) return kDarkPalette[i];
    if (rgb == kPaleGreen) return kDarkPaleGreen;
    return WithDarkLightness(rgb);
}
