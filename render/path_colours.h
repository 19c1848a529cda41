// SPDX-License-Identifier: MIT
// Colours of the path's colour modes: a depth ramp, a feed ramp and a fixed palette of tools, as
// 0x00RRGGBB values beside the 16 palette colours.
#pragma once
#include <cstdint>

// t from 0 (the top of the range) to 1 (its bottom): light sky blue to dark, saturated navy.
uint32_t DepthColour(double t);

// t from 0 (the slowest feed) to 1 (the fastest): blue through green and yellow to red.
uint32_t FeedColour(double t);

constexpr int32_t kToolColourCount = 10;
// The colour of the tool at `index` in a program's list of tools; the palette repeats after ten.
uint32_t ToolColour(int32_t index);

// The colour of a slicer's feature by its index in the table of feature names (Perimeter, External
// perimeter, ... Other); an index outside it is Other's grey.
uint32_t FeatureColour(int32_t feature);
