// SPDX-License-Identifier: MIT
// The dark rendition of the drawing's colours, for a dark desktop: each of the 16 palette colours
// has a dark counterpart chosen for contrast; any other colour (the colour modes' ramps, tools and
// features) keeps its hue and saturation and takes a lightness that stands off the dark area.
#pragma once
#include <cstdint>

// The dark counterpart of the 0x00RRGGBB colour `rgb`.
uint32_t DarkColour(uint32_t rgb);

// DarkColour with the last colour remembered: a run draws long stretches in one colour.
class DarkColours {
public:
    uint32_t Of(uint32_t rgb) {
        if (rgb != m_from) {
            m_from = rgb;
            m_to = DarkColour(rgb);
        }
        return m_to;
    }

private:
    uint32_t m_from = 0;
    uint32_t m_to = DarkColour(0);
};
