// The three bands of the drawing area: progress strip, framed picture, dimensions strip.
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

struct ViewRequest;

// Computes the layout from the request's area and paints the empty screen.
void LayoutScreen(const ViewRequest* request, ScreenLayout* layout);
