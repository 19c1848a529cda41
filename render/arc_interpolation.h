// Arcs of the tool path as chords of about 6 pixels.
#pragma once
#include <cstdint>

#include "render/path_segments.h"

constexpr int32_t kArcClockwise = 1;  // flag bit 0
constexpr int32_t kArcExtraTurn = 2;  // flag bit 1

// Draws from trace->lastModel about `centre` to `end`; lastModel ends at `end`.
void DrawArc(TraceState* trace, const Point3& centre, const Point3& end, int32_t flags);
