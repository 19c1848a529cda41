// SPDX-License-Identifier: MIT
// The device a drawing surface draws on: the few primitives of a window's device
// context, in device pixels (x right, y down) and 0x00RRGGBB colours.
#pragma once
#include <cstdint>

enum PenStyle : int32_t {
    PS_SOLID = 0,
    PS_DASH = 1,        // 18 on, 6 off
    PS_DOT = 2,         // 3 on, 3 off
    PS_DASHDOT = 3,     // 9, 6, 3, 6
    PS_DASHDOTDOT = 4,  // 9, 3, 3, 3, 3, 3
    PS_NULL = 5,        // draws nothing
};

enum BrushKind : int32_t {
    BRUSH_SOLID = 0,
    BRUSH_CROSS = 1,  // cross hatch, one line every 8 pixels from the device origin
};

class DrawDevice {
public:
    virtual ~DrawDevice() = default;
    // Colour of the gaps of styled lines and of the text background while opaque.
    virtual void SetBkColor(uint32_t rgb) = 0;
    virtual void SetBkMode(int32_t opaque) = 0;
    virtual void SetTextColor(uint32_t rgb) = 0;
    // A 1-pixel line from (x1, y1) up to but not including (x2, y2).
    virtual void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) = 0;
    // Fills the columns left .. right-1 and the rows top .. bottom-1.
    virtual void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush, uint32_t rgb) = 0;
    // `count` bytes of 8-bit text with its top-left corner at (x, y), unclipped.
    virtual void Text(int32_t x, int32_t y, const char* text, int32_t count) = 0;
};
