// SPDX-License-Identifier: MIT
// The window's place: clamping to the screen and the stored text.
#include "window/window_place.h"

#include <algorithm>
#include <cstdio>

namespace {

// The strips' margins and the picture's inset as the screen layout has them, and the smallest
// picture band that still shows something.
constexpr int kStripMargin = 5;
constexpr int kPictureInset = 26;
constexpr int kMinPictureHeight = 24;
constexpr int kTextPadding = 4;

}  // namespace

std::optional<PlaceRect> ParseGeometry(const char* text) {
    PlaceRect rect;
    char rest = 0;
    if (sscanf(text, "%d %d %d %d %c", &rect.x, &rect.y, &rect.width, &rect.height, &rest) != 4) return std::nullopt;
    if (rect.width < 1 || rect.height < 1 || rect.width > 100000 || rect.height > 100000) return std::nullopt;
    if (rect.x < -100000 || rect.x > 100000 || rect.y < -100000 || rect.y > 100000) return std::nullopt;
    return rect;
}

std::string GeometryText(const PlaceRect& rect) {
    char text[64];
    snprintf(text, sizeof text, "%d %d %d %d", rect.x, rect.y, rect.width, rect.height);
    return text;
}

PlaceRect PlaceWithin(const PlaceRect& stored, const PlaceRect& screen, int minWidth, int minHeight) {
    PlaceRect out = stored;
    out.width = std::max(std::min(out.width, screen.width), minWidth);
    out.height = std::max(std::min(out.height, screen.height), minHeight);
    // Right and bottom first, so that a window larger than the screen keeps its top left on it.
    out.x = std::max(std::min(out.x, screen.x + screen.width - out.width), screen.x);
    out.y = std::max(std::min(out.y, screen.y + screen.height - out.height), screen.y);
    return out;
}

AreaSize MinimumAreaSize(int textWidth) {
    return {textWidth + 2 * (kStripMargin + kTextPadding), 2 * kPictureInset + kMinPictureHeight};
}
