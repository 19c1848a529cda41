// SPDX-License-Identifier: MIT
// Palette colours, 0x00RRGGBB.
#include "render/palette.h"

const uint32_t Palette[16] = {
    Rgb(0, 0, 0),        // 0 black: path, frame, text
    Rgb(0, 128, 128),    // 1 teal
    Rgb(0, 0, 255),      // 2 blue
    Rgb(180, 180, 255),  // 3 light blue
    Rgb(160, 160, 160),  // 4 mid grey
    Rgb(160, 160, 200),  // 5 greyish blue: status strips
    Rgb(160, 200, 200),  // 6 greyish cyan
    Rgb(255, 255, 255),  // 7 white: gaps of the path's dashes
    Rgb(220, 220, 220),  // 8 light grey
    Rgb(200, 200, 200),  // 9 silver grey: drawing area
    Rgb(128, 128, 128),  // 10 grey
    Rgb(255, 255, 80),   // 11 yellow
    Rgb(180, 255, 255),  // 12 light cyan
    Rgb(255, 0, 0),      // 13 red
    Rgb(0, 128, 0),      // 14 dark green
    Rgb(0, 255, 0),      // 15 green
};
