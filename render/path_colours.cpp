// SPDX-License-Identifier: MIT
// The colour modes' ramps and tool palette.
#include "render/path_colours.h"

#include <cmath>

#include "render/palette.h"

namespace {

double Clamp01(double t) { return t > 0.0 ? (t < 1.0 ? t : 1.0) : 0.0; }  // NaN gives 0

uint32_t Channel(double value) { return static_cast<uint32_t>(std::lround(Clamp01(value) * 255.0)); }

// Hue in degrees, saturation and value 0..1.
uint32_t FromHsv(double hue, double saturation, double value) {
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double c = value * saturation;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    if (h < 1) r = c, g = x;
    else if (h < 2) r = x, g = c;
    else if (h < 3) g = c, b = x;
    else if (h < 4) g = x, b = c;
    else if (h < 5) r = x, b = c;
    else r = c, b = x;
    const double m = value - c;
    return Rgb(Channel(r + m), Channel(g + m), Channel(b + m));
}

// Ten colours that stay apart from each other and from the grey background.
constexpr uint32_t kToolColours[kToolColourCount] = {
    Rgb(31, 119, 180), Rgb(255, 127, 14), Rgb(44, 160, 44),  Rgb(214, 39, 40),  Rgb(148, 103, 189),
    Rgb(140, 86, 75),  Rgb(227, 119, 194), Rgb(0, 128, 128), Rgb(188, 189, 34), Rgb(23, 190, 207),
};

// In the order of the slicers' feature names, in the colours slicers show them in.
constexpr int32_t kFeatureColourCount = 16;
constexpr uint32_t kFeatureColours[kFeatureColourCount] = {
    Rgb(255, 200, 40),   // Perimeter: orange yellow
    Rgb(230, 110, 0),    // External perimeter: darker orange
    Rgb(40, 60, 230),    // Overhang perimeter: blue
    Rgb(160, 30, 30),    // Internal infill: dark red
    Rgb(150, 80, 200),   // Solid infill: purple
    Rgb(240, 50, 50),    // Top solid infill: red
    Rgb(110, 170, 240),  // Bridge infill: light blue
    Rgb(245, 245, 245),  // Gap fill: white
    Rgb(0, 140, 140),    // Skirt/Brim: teal
    Rgb(40, 180, 40),    // Support material: green
    Rgb(0, 100, 40),     // Support material interface: darker green
    Rgb(128, 128, 128),  // Wipe tower: grey
    Rgb(255, 140, 110),  // Ironing: salmon
    Rgb(96, 96, 96),     // Custom: dark grey
    Rgb(0, 0, 0),        // Travel: as the path's black
    Rgb(150, 150, 150),  // Other: grey
};

}  // namespace

uint32_t DepthColour(double t) {
    t = Clamp01(t);
    // Light enough at the top to stand apart from the black rapids, dark enough to stand off the grey.
    return FromHsv(200.0 + 25.0 * t, 0.45 + 0.55 * t, 1.0 - 0.65 * t);
}

uint32_t FeedColour(double t) { return FromHsv(240.0 * (1.0 - Clamp01(t)), 0.9, 0.85); }

uint32_t ToolColour(int32_t index) {
    if (index < 0) index = -index;
    return kToolColours[index % kToolColourCount];
}

uint32_t FeatureColour(int32_t feature) {
    return kFeatureColours[feature >= 0 && feature < kFeatureColourCount ? feature : kFeatureColourCount - 1];
}
