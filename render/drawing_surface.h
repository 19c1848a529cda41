// SPDX-License-Identifier: MIT
// The drawing surface: clipped lines, rectangles and text on the drawing area's device,
// in palette colours. All rectangles here are inclusive on all four edges.
#pragma once
#include <cstdint>

#include "render/device.h"

// 16-bit line styles of DrawClippedLine; any other value draws dash-dot-dot.
constexpr uint16_t kSolidLine = 0xFFFF;
constexpr uint16_t kDashedLine = 0xF0F0;
constexpr uint16_t kDottedLine = 0xCCCC;
constexpr uint16_t kDashDotLine = 0xFAFA;

// One run's device and the drawing settings it has set on it.
struct DrawContext {
    DrawDevice* dc;  // null: every operation keeps its bookkeeping and draws nothing
    int32_t clipLeft;
    int32_t clipTop;
    int32_t clipRight;
    int32_t clipBottom;
    uint8_t colourIndex;  // pens and brushes; 16..255 mean null pen / hatched brush
    uint8_t backIndex;    // 255: text on a transparent background
    int32_t textLeft;
    int32_t textTop;
    int32_t textColumns;  // characters; the box is 10 pixels a character wide
    int32_t textLines;    // lines; 10 pixels a line high
    uint8_t textColour;
    uint8_t textBackColour;
    // The path's colour modes: lines of a palette colour are drawn in penRgb instead.
    int32_t penRgbOn;
    uint32_t penRgb;      // 0x00RRGGBB
};

// Sets the colour and background indices of the lines and fills that follow.
void SetDrawColours(DrawContext* context, uint8_t colourIndex, uint8_t backIndex);
// Draws the line between two device points (doubles, truncated) clipped to the clip rectangle.
void DrawClippedLine(DrawContext* context, uint16_t lineStyle, double x1, double y1, double x2, double y2);
// Draws a solid line in the current colour, both ends included, clipped to the clip rectangle.
void DrawFrameLine(DrawContext* context, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Fills the rectangle, edges included, clipped to the clip rectangle.
void FillClippedRect(DrawContext* context, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Draws text into the context's text box in its text colours, cut to the box's columns.
void DrawTextBox(DrawContext* context, const char* text);

// Sets the clip rectangle to (left, top, right, bottom) with its edges put in order.
void SetClipOrdered(DrawContext* context, int32_t left, int32_t top, int32_t right, int32_t bottom);

// double -> int32 toward zero; NaN gives 0 and values beyond the range the nearest bound.
int32_t TruncToInt32(double value);
