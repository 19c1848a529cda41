// SPDX-License-Identifier: MIT
// The tool path as one polyline: each segment clipped against the model box, projected and drawn.
#include "render/path_segments.h"

#include <cassert>

#include "render/drawing_surface.h"

namespace {

// Each move puts one coordinate onto a face and a segment settles within a few moves;
// the cap is a backstop so that no rounding or non-finite input can keep the loop going.
constexpr int kMaxClipMoves = 32;

double Coord(const Point3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

double* CoordPtr(Point3* p, int axis) { return axis == 0 ? &p->x : axis == 1 ? &p->y : &p->z; }

// Sets the colours of the pieces that follow, unless *coloursSet (when given) says they are set
// already: between two pieces of one arc nothing else reaches the device, so it still has them.
void SetPieceColours(DrawContext* context, uint8_t colourIndex, uint8_t backIndex, int32_t* coloursSet) {
    const int32_t pair = (colourIndex << 8) | backIndex;
    if (coloursSet && *coloursSet == pair) return;
    SetDrawColours(context, colourIndex, backIndex);
    if (coloursSet) *coloursSet = pair;
}

void DrawViewLine(DrawContext* context, const ViewTransform& view, uint16_t lineStyle, const Point3& from,
                  const Point3& to) {
    double originX = view.originX;
    double originY = view.originY;
    DrawClippedLine(context, lineStyle, originX + from.x, originY - from.y, originX + to.x, originY - to.y);
}

}  // namespace

uint8_t OutcodeOf(const Point3& point, const TraceState& trace) {
    uint8_t code = 0;
    if (point.x < trace.clipMin.x) code |= 1;
    if (point.x > trace.clipMax.x) code |= 2;
    if (point.y < trace.clipMin.y) code |= 4;
    if (point.y > trace.clipMax.y) code |= 8;
    if (point.z < trace.clipMin.z) code |= 16;
    if (point.z > trace.clipMax.z) code |= 32;
    return code;
}

void ClipSegment(const TraceState& trace, Point3* newEnd, Point3* lastEnd, uint8_t* newCode,
                 uint8_t* lastCode, int32_t* newMoved, int32_t* lastMoved) {
    *newMoved = 0;
    *lastMoved = 0;
    for (int moves = 0; moves < kMaxClipMoves; ++moves) {
        if ((*newCode | *lastCode) == 0) return;
        if ((*newCode & *lastCode) != 0) return;
        // The last end is settled before the new one.
        bool moveLast = *lastCode != 0;
        Point3* p = moveLast ? lastEnd : newEnd;
        uint8_t code = moveLast ? *lastCode : *newCode;
        // The end taken is outside the box, on some of its six faces: the bit search below ends.
        assert(code != 0 && code < 64);
        int bit = 0;
        while (!(code & (1 << bit))) ++bit;
        int k = bit / 2;
        double c = (bit & 1) ? Coord(trace.clipMax, k) : Coord(trace.clipMin, k);
        // Both other coordinates from the ends as they were before this move.
        Point3 before = *p;
        double dk = Coord(*newEnd, k) - Coord(*lastEnd, k);
        for (int j = 0; j < 3; ++j) {
            if (j == k) continue;
            double dj = Coord(*newEnd, j) - Coord(*lastEnd, j);
            *CoordPtr(p, j) = Coord(before, j) + dj / dk * (c - Coord(before, k));
        }
        *CoordPtr(p, k) = c;
        if (moveLast) {
            *lastMoved = 1;
            *lastCode = OutcodeOf(*p, trace);
        } else {
            *newMoved = 1;
            *newCode = OutcodeOf(*p, trace);
        }
    }
}

namespace {

// The pieces of a segment from trace->lastModel to p (view coordinates s) with an end outside the
// box: the parts outside in the out colour, the part inside in the in colour. Out of line, so that
// the clipper's points in memory cost nothing to the segments that lie inside.
[[gnu::noinline]] void DrawAcrossTheBox(DrawContext* context, const ViewTransform& view, const TraceState* trace,
                                        const Point3& p, uint8_t newCode, const Point3& s, int32_t* coloursSet) {
    Point3 a = p;
    Point3 b = trace->lastModel;
    uint8_t codeA = newCode;
    uint8_t codeB = trace->outcode;
    int32_t movedA = 0;
    int32_t movedB = 0;
    ClipSegment(*trace, &a, &b, &codeA, &codeB, &movedA, &movedB);
    // Both codes 0 is the accepted case; anything else is drawn as outside.
    bool accepted = (codeA | codeB) == 0;

    Point3 middleStart = trace->lastScreen;
    Point3 middleEnd = s;
    if (movedB) {
        ProjectPoint(view, &b);
        SetPieceColours(context, trace->outColour, trace->backColour, coloursSet);
        DrawViewLine(context, view, trace->lineStyle, trace->lastScreen, b);
        middleStart = b;
    }
    if (movedA) {
        ProjectPoint(view, &a);
        SetPieceColours(context, trace->outColour, trace->backColour, coloursSet);
        DrawViewLine(context, view, trace->lineStyle, a, s);
        middleEnd = a;
    }
    SetPieceColours(context, accepted ? trace->inColour : trace->outColour, trace->backColour, coloursSet);
    DrawViewLine(context, view, trace->lineStyle, middleStart, middleEnd);
}

}  // namespace

void DrawPathTo(DrawContext* context, const ViewTransform& view, TraceState* trace, double x, double y, double z) {
    DrawPathPiece(context, view, trace, x, y, z, nullptr);
}

void MoveTraceTo(DrawContext* context, const ViewTransform& view, TraceState* trace, double x, double y, double z) {
    const Point3 p = {x, y, z};
    Point3 s = p;
    ProjectPoint(view, &s);
    SetDrawColours(context, trace->inColour, trace->backColour);
    trace->lastModel = p;
    trace->outcode = OutcodeOf(p, *trace);
    trace->lastScreen = s;
}

void DrawPathPiece(DrawContext* context, const ViewTransform& view, TraceState* trace, double x, double y, double z,
                   int32_t* coloursSet) {
    const Point3 p = {x, y, z};
    const uint8_t newCode = OutcodeOf(p, *trace);
    Point3 s = p;
    ProjectPoint(view, &s);
    if ((newCode | trace->outcode) == 0) {
        // Both ends inside the box, as every point of a real path is: one piece, nothing to clip.
        SetPieceColours(context, trace->inColour, trace->backColour, coloursSet);
        DrawViewLine(context, view, trace->lineStyle, trace->lastScreen, s);
    } else {
        DrawAcrossTheBox(context, view, trace, p, newCode, s, coloursSet);
    }
    trace->lastModel = p;
    trace->outcode = newCode;
    trace->lastScreen = s;
}
