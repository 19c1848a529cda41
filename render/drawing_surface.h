// The drawing surface: clipped lines, rectangles and text on the drawing area's device,
// in palette colours. All rectangles here are inclusive on all four edges.
#pragma once
#include <cstdint>

#include "render/device.h"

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
};

extern DrawContext drawContext;

void SetDrawColours(uint8_t colourIndex, uint8_t backIndex);
void DrawClippedLine(uint16_t lineStyle, double x1, double y1, double x2, double y2);
void DrawFrameLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void FillClippedRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void DrawTextBox(const char* text);

// Sets the clip rectangle to (left, top, right, bottom) with its edges put in order.
void SetClipOrdered(int32_t left, int32_t top, int32_t right, int32_t bottom);

// double -> int32 toward zero; NaN gives 0 and values beyond the range the nearest bound.
int32_t TruncToInt32(double value);
