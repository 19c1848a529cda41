// The tool path as one polyline: segments clipped against a model box, projected and drawn.
#pragma once
#include <cstdint>

#include "render/view_transform.h"

struct TraceState {
    uint8_t inColour;    // colour of the part of a segment inside the box
    uint8_t outColour;   // colour of the parts outside
    uint8_t backColour;  // fills the gaps of dashed lines
    uint16_t lineStyle;  // 0xFFFF solid, 0xF0F0 dashed, ...
    uint8_t outcode;     // of lastModel
    Point3 lastModel;    // last point drawn to, as passed (never the clipped copy)
    Point3 lastScreen;   // view coordinates of lastModel
    Point3 clipMin;
    Point3 clipMax;
};

// Outcode bits: 1 x<min, 2 x>max, 4 y<min, 8 y>max, 16 z<min, 32 z>max.
uint8_t OutcodeOf(const Point3& point, const TraceState& trace);

void ClipSegment(const TraceState& trace, Point3* newEnd, Point3* lastEnd, uint8_t* newCode,
                 uint8_t* lastCode, int32_t* newMoved, int32_t* lastMoved);

void DrawPathTo(TraceState* trace, double x, double y, double z);
