// SPDX-License-Identifier: MIT
// The drawing surface: clipped lines, filled rectangles and text on the drawing area's device.
#include "render/drawing_surface.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "render/palette.h"

namespace {

// Each pass of a clipping loop puts one end onto one edge, and a line settles in a few passes;
// the cap is a backstop so that no rounding or non-finite input can keep a loop going.
constexpr int kMaxClipMoves = 16;

int32_t PenStyleOf(uint16_t lineStyle) {
    switch (lineStyle) {
    case kSolidLine: return PS_SOLID;
    case kDashedLine: return PS_DASH;
    case kDottedLine: return PS_DOT;
    case kDashDotLine: return PS_DASHDOT;
    default: return PS_DASHDOTDOT;
    }
}

// Indices 16..255 are no palette entry: lines get an invisible pen in black.
uint32_t PenColour(uint8_t colourIndex) { return colourIndex < kPaletteSize ? Palette[colourIndex] : 0; }

uint32_t TextColourOf(uint8_t index) { return index < kPaletteSize ? Palette[index] : kPaleGreen; }

// A NaN coordinate fails every comparison and so counts as inside.
int DoubleOutcode(double x, double y, double left, double top, double right, double bottom) {
    int code = 0;
    if (x < left) code |= 1;
    if (x > right) code |= 2;
    if (y < top) code |= 4;
    if (y > bottom) code |= 8;
    return code;
}

// TruncToInt32 for a coordinate that clipping has left inside the int32 clip rectangle, or NaN.
int32_t TruncInClip(double value) { return value == value ? static_cast<int32_t>(value) : 0; }

// Moves the ends of the line that lie outside the rectangle onto its edges; false when no part of
// the line is left to draw.
bool ClipToRect(double* x1, double* y1, double* x2, double* y2, double left, double top, double right,
                double bottom) {
    for (int moves = 0;; ++moves) {
        int code1 = DoubleOutcode(*x1, *y1, left, top, right, bottom);
        int code2 = DoubleOutcode(*x2, *y2, left, top, right, bottom);
        if ((code1 | code2) == 0) return true;
        if ((code1 & code2) != 0 || moves == kMaxClipMoves) return false;
        // Vertical lines give an infinite slope and horizontal ones zero; neither reaches
        // a move that would divide or multiply by it.
        double m = (*y2 - *y1) / (*x2 - *x1);
        double* x = code1 != 0 ? x1 : x2;
        double* y = code1 != 0 ? y1 : y2;
        int code = code1 != 0 ? code1 : code2;
        if (code & 1) {
            *y += (left - *x) * m;
            *x = left;
        } else if (code & 2) {
            *y += (right - *x) * m;
            *x = right;
        } else if (code & 4) {
            *x += (top - *y) / m;
            *y = top;
        } else {
            *x += (bottom - *y) / m;
            *y = bottom;
        }
    }
}

int IntOutcode(const DrawContext* context, int32_t x, int32_t y) {
    int code = 0;
    if (x < context->clipLeft) code |= 1;
    if (x > context->clipRight) code |= 2;
    if (y < context->clipTop) code |= 4;
    if (y > context->clipBottom) code |= 8;
    return code;
}

}  // namespace

int32_t TruncToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return INT32_MAX;
    if (value <= -2147483649.0) return INT32_MIN;
    return static_cast<int32_t>(value);
}

void SetClipOrdered(DrawContext* context, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    context->clipLeft = left < right ? left : right;
    context->clipRight = left < right ? right : left;
    context->clipTop = top < bottom ? top : bottom;
    context->clipBottom = top < bottom ? bottom : top;
}

void SetDrawColours(DrawContext* context, uint8_t colourIndex, uint8_t backIndex) {
    context->colourIndex = colourIndex;
    context->backIndex = backIndex;
    if (!context->dc) return;
    uint32_t back = 0;
    if (colourIndex < 16) {
        // No caller passes a background beyond the palette; the hatch green keeps the read in bounds.
        back = backIndex < kPaletteSize ? Palette[backIndex] : kPaleGreen;
    }
    context->dc->SetBkColor(back);
}

void DrawClippedLine(DrawContext* context, uint16_t lineStyle, double x1, double y1, double x2, double y2) {
    DrawDevice* dc = context->dc;
    if (!dc) return;
    uint8_t colourIndex = context->colourIndex;
    int32_t style = colourIndex < 16 ? PenStyleOf(lineStyle) : PS_NULL;
    uint32_t rgb = context->penRgbOn && colourIndex < kPaletteSize ? context->penRgb : PenColour(colourIndex);

    const double left = context->clipLeft;
    const double top = context->clipTop;
    const double right = context->clipRight;
    const double bottom = context->clipBottom;
    // Both ends inside, as for nearly every line of a picture: no clipping.
    const bool inside =
        (DoubleOutcode(x1, y1, left, top, right, bottom) | DoubleOutcode(x2, y2, left, top, right, bottom)) == 0;
    if (!inside) {
        // A copy for the clipping loop: the ends' own addresses would keep them in memory throughout.
        double ends[4] = {x1, y1, x2, y2};
        if (!ClipToRect(&ends[0], &ends[1], &ends[2], &ends[3], left, top, right, bottom)) return;
        x1 = ends[0];
        y1 = ends[1];
        x2 = ends[2];
        y2 = ends[3];
    }
    dc->Line(TruncInClip(x1), TruncInClip(y1), TruncInClip(x2), TruncInClip(y2), style, rgb);
}

void DrawFrameLine(DrawContext* context, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DrawDevice* dc = context->dc;
    if (!dc) return;
    uint8_t colourIndex = context->colourIndex;
    int32_t style = colourIndex < 16 ? PS_SOLID : PS_NULL;
    uint32_t rgb = PenColour(colourIndex);

    for (int moves = 0;; ++moves) {
        int code1 = IntOutcode(context, x1, y1);
        int code2 = IntOutcode(context, x2, y2);
        if ((code1 | code2) == 0) break;
        if ((code1 & code2) != 0 || moves == kMaxClipMoves) return;
        // Differences in double: the ends may lie anywhere in the int32 range.
        double m = (static_cast<double>(y2) - static_cast<double>(y1)) /
                   (static_cast<double>(x2) - static_cast<double>(x1));
        int32_t* x = code1 != 0 ? &x1 : &x2;
        int32_t* y = code1 != 0 ? &y1 : &y2;
        int code = code1 != 0 ? code1 : code2;
        if (code & 1) {
            *y = TruncToInt32(*y + m * (static_cast<double>(context->clipLeft) - *x));
            *x = context->clipLeft;
        } else if (code & 2) {
            *y = TruncToInt32(*y + m * (static_cast<double>(context->clipRight) - *x));
            *x = context->clipRight;
        } else if (code & 4) {
            *x = TruncToInt32(*x + (static_cast<double>(context->clipTop) - *y) / m);
            *y = context->clipTop;
        } else {
            *x = TruncToInt32(*x + (static_cast<double>(context->clipBottom) - *y) / m);
            *y = context->clipBottom;
        }
    }
    dc->Line(x1, y1, x2, y2, style, rgb);
}

void FillClippedRect(DrawContext* context, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DrawDevice* dc = context->dc;
    if (!dc) return;
    int32_t left = x1 < x2 ? x1 : x2;
    int32_t right = x1 < x2 ? x2 : x1;
    int32_t top = y1 < y2 ? y1 : y2;
    int32_t bottom = y1 < y2 ? y2 : y1;
    if (left < context->clipLeft) left = context->clipLeft;
    if (right > context->clipRight) right = context->clipRight;
    if (top < context->clipTop) top = context->clipTop;
    if (bottom > context->clipBottom) bottom = context->clipBottom;
    if (left >= right || top >= bottom) return;
    uint8_t colourIndex = context->colourIndex;
    int32_t brush = colourIndex < 16 ? BRUSH_SOLID : BRUSH_CROSS;
    uint32_t rgb = colourIndex < kPaletteSize ? Palette[colourIndex] : kPaleGreen;
    // The device excludes right and bottom; an edge at INT32_MAX stays there rather than wrap.
    dc->FillRect(left, top, right < INT32_MAX ? right + 1 : right, bottom < INT32_MAX ? bottom + 1 : bottom,
                 brush, rgb);
}

void DrawTextBox(DrawContext* context, const char* text) {
    DrawDevice* dc = context->dc;
    if (!dc) return;
    dc->SetTextColor(TextColourOf(context->textColour));
    dc->SetBkColor(TextColourOf(context->textBackColour));
    dc->SetBkMode(context->backIndex == 255 ? 0 : 1);
    // Unsigned on purpose: a negative column count sets no limit.
    size_t count = std::strlen(text);
    uint32_t columns = static_cast<uint32_t>(context->textColumns);
    if (count > columns) count = columns;
    if (count > INT32_MAX) count = INT32_MAX;
    dc->Text(context->textLeft, context->textTop, text, static_cast<int32_t>(count));
}
