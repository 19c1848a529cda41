// SPDX-License-Identifier: MIT
// The rectangles of the drawing area's three bands, and the size of the status texts.
#pragma once
#include <cstdint>

// Four signed edges, all inclusive.
struct Rect32 {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct ScreenLayout {
    Rect32 progressStrip;
    Rect32 dimensionsStrip;
    Rect32 picture;
};

// Each status text, with its NUL.
constexpr int kStatusTextSize = 180;
