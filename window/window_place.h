// SPDX-License-Identifier: MIT
// Where the window opens: the stored geometry brought within the screen, the text it is stored
// as, and the smallest area at which the strips' texts still fit. Plain C++, no Qt.
#pragma once
#include <optional>
#include <string>

struct PlaceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PlaceRect&) const = default;
};

// "x y width height"; nothing for any other text or a size below 1.
std::optional<PlaceRect> ParseGeometry(const char* text);
std::string GeometryText(const PlaceRect& rect);

// `stored` shrunk to the screen (but not below the minimum) and moved so that it lies on it.
PlaceRect PlaceWithin(const PlaceRect& stored, const PlaceRect& screen, int minWidth, int minHeight);

// The smallest drawing area at which both strips keep a line of text `textWidth` pixels wide
// and a picture band between them.
struct AreaSize {
    int width;
    int height;
};
AreaSize MinimumAreaSize(int textWidth);
