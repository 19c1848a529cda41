// The 16 fixed colours that every colour index of the drawing refers to.
#pragma once
#include <cstdint>

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

extern const uint32_t Palette[16];

// Indices 16 to 255 are no palette entry: fills hatch and texts draw in this pale green.
constexpr uint32_t kPaleGreen = Rgb(200, 255, 200);
