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

// The perceptual lightness (CIE L*) a colour of the modes takes: black the lightest, white the
// darkest, all of them at a contrast of 3 or more to the area; hue and chroma (a*, b*) are kept.
constexpr double kLightest = 96.0;
constexpr double kDarkest = 52.0;

double ToLinear(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint32_t FromLinear(double c) {
    c = std::clamp(c, 0.0, 1.0);
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<uint32_t>(std::lround(v * 255.0));
}

double LabF(double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; }
double LabInverse(double f) { return f * f * f > 216.0 / 24389 ? f * f * f : (116 * f - 16) * 27 / 24389; }

// Linear sRGB of the Lab colour (D65 white); false when a channel lies outside 0 to 1.
bool LabToLinear(double l, double a, double b, double rgb[3]) {
    const double fy = (l + 16) / 116;
    const double x = 0.95047 * LabInverse(fy + a / 500), y = LabInverse(fy), z = 1.08883 * LabInverse(fy - b / 200);
    rgb[0] = 3.2406 * x - 1.5372 * y - 0.4986 * z;
    rgb[1] = -0.9689 * x + 1.8758 * y + 0.0415 * z;
    rgb[2] = 0.0557 * x - 0.2040 * y + 1.0570 * z;
    for (int i = 0; i < 3; ++i)
        if (rgb[i] < -1e-9 || rgb[i] > 1 + 1e-9) return false;
    return true;
}

uint32_t WithDarkLightness(uint32_t rgb) {
    const double r = ToLinear((rgb >> 16) & 0xFF), g = ToLinear((rgb >> 8) & 0xFF), b = ToLinear(rgb & 0xFF);
    const double fx = LabF((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double fy = LabF(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double fz = LabF((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    const double lightness = 116 * fy - 16;
    const double a = 500 * (fx - fy), bb = 200 * (fy - fz);
    const double l = kLightest - (kLightest - kDarkest) * lightness / 100;
    // A light colour of a dark one's chroma may lie outside the screen's colours: the chroma is
    // lessened until it fits, so that the hue stays (clipping the channels would turn blue violet).
    double out[3];
    double fits = 0, tooMuch = 1;
    if (LabToLinear(l, a, bb, out)) {
        fits = 1;
    } else {
        for (int i = 0; i < 16; ++i) {
            const double k = (fits + tooMuch) / 2;
            (LabToLinear(l, a * k, bb * k, out) ? fits : tooMuch) = k;
        }
    }
    LabToLinear(l, a * fits, bb * fits, out);
    return Rgb(FromLinear(out[0]), FromLinear(out[1]), FromLinear(out[2]));
}

}  // namespace

uint32_t DarkColour(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    for (int i = 0; i < kPaletteSize; ++i)
        if (Palette[i] == rgb) return kDarkPalette[i];
    if (rgb == kPaleGreen) return kDarkPaleGreen;
    return WithDarkLightness(rgb);
}
