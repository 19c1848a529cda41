// SPDX-License-Identifier: MIT
// The tool path as one polyline: segments clipped against a model box, projected and drawn.
#pragma once
#include <cstdint>

#include "render/drawing_surface.h"
#include "render/view_transform.h"

// An arc's chord step with its cosine and sine. Most arcs of a picture take the largest or the
// smallest step, so whoever makes chords keeps the last one (a zero step matches none).
struct StepTurn {
    double step;
    double cosStep;
    double sinStep;
};

struct TraceState {
    uint8_t inColour;    // colour of the part of a segment inside the box
    uint8_t outColour;   // colour of the parts outside
    uint8_t backColour;  // fills the gaps of dashed lines
    uint16_t lineStyle;  // kSolidLine, kDashedLine, ...
    uint8_t outcode;     // of lastModel
    Point3 lastModel;    // last point drawn to, as passed (never the clipped copy)
    Point3 lastScreen;   // view coordinates of lastModel
    Point3 clipMin;
    Point3 clipMax;
    StepTurn lastTurn;   // of the last arc drawn
};

// Outcode bits: 1 x<min, 2 x>max, 4 y<min, 8 y>max, 16 z<min, 32 z>max.
uint8_t OutcodeOf(const Point3& point, const TraceState& trace);

// Clips the segment lastEnd-newEnd against the trace's model box: moves the ends that lie outside
// onto the box (setting *newMoved, *lastMoved) and updates their outcodes.
void ClipSegment(const TraceState& trace, Point3* newEnd, Point3* lastEnd, uint8_t* newCode,
                 uint8_t* lastCode, int32_t* newMoved, int32_t* lastMoved);

// Draws from trace->lastModel to (x, y, z) in the trace's colours and style, clipped to the box
// and the clip rectangle; lastModel, its outcode and lastScreen move to the new point.
void DrawPathTo(DrawContext* context, const ViewTransform& view, TraceState* trace, double x, double y, double z);

// DrawPathTo without a device: the trace moves to (x, y, z) as drawing would leave it (colours set,
// lastModel, its outcode and lastScreen), with nothing clipped or drawn.
void MoveTraceTo(DrawContext* context, const ViewTransform& view, TraceState* trace, double x, double y, double z);

// No colours set yet by the pieces of a path (DrawPathPiece).
constexpr int32_t kNoColoursSet = -1;
// DrawPathTo for one of several pieces drawn one after another with no other drawing between
// them (the chords of an arc): *coloursSet keeps the colours last set (start it at
// kNoColoursSet), and the same colours are not set again.
void DrawPathPiece(DrawContext* context, const ViewTransform& view, TraceState* trace, double x, double y, double z,
                   int32_t* coloursSet);
