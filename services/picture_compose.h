// SPDX-License-Identifier: MIT
// Two pictures drawn at the same fit, composed into one: what both draw in their own ink, what only
// the first draws in red, what only the second draws in green.
#pragma once
#include <QImage>
#include <QRect>
#include <cstdint>

// The inks of the composed picture.
constexpr QRgb kOnlyFirstInk = 0xFFE00000u;   // red
constexpr QRgb kOnlySecondInk = 0xFF009A00u;  // green, dark enough to read on the grey

struct ComposedCounts {
    int64_t onlyFirst = 0;   // pixels the first draws and the second draws nothing within a pixel of
    int64_t onlySecond = 0;
    bool same = true;        // the two pictures are equal, pixel for pixel
};

// Composes `first` and `second` (Format_RGB32, of one size, drawn on `background`) within `picture`
// into *out, a copy of `first` elsewhere (its strips). A pixel of the path (neither the background nor
// white, the gaps of the dashes) is the other's too where the other draws anything within a pixel of
// it, a dash's gap included, so that a rapid dashed from another start is still one line.
ComposedCounts ComposePictures(const QImage& first, const QImage& second, const QRect& picture, QRgb background,
                               QImage* out);
