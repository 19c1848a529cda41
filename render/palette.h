// SPDX-License-Identifier: MIT
// The 16 fixed colours that every colour index of the drawing refers to.
#pragma once
#include <cstdint>

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

extern const uint32_t Palette[16];
constexpr int kPaletteSize = 16;

// The indices the viewer draws with.
constexpr uint8_t kColourBlack = 0;        // path, frame, status text
constexpr uint8_t kColourStripBlue = 5;    // status strips
constexpr uint8_t kColourWhite = 7;        // gaps of the path's dashes
constexpr uint8_t kColourSilverGrey = 9;   // drawing area

// Indices 16 to 255 are no palette entry: fills hatch and texts draw in this pale green.
constexpr uint32_t kPaleGreen = Rgb(200, 255, 200);
