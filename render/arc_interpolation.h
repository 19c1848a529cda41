// SPDX-License-Identifier: MIT
// Arcs of the tool path as chords of about 6 pixels.
#pragma once
#include <cstdint>

#include "render/path_segments.h"

constexpr int32_t kArcClockwise = 1;  // flag bit 0
constexpr int32_t kArcExtraTurn = 2;  // flag bit 1

// The chord ends of one arc, one after another. The angle is stepped by additions as it always
// was, since it decides the count of chords; the points come from turning a unit vector by the
// step, which costs one sine and cosine per arc rather than per chord. The unit vector is kept at
// length 1 at every step, and the rounding of the stepped angle is followed exactly, so that the
// points stay within a nanopixel of cos and sin of the stepped angle.
struct ArcChords {
    double centreX;
    double centreY;
    double radius;
    double angle;       // of the last chord end given, stepped by additions
    double step;        // radians, negative clockwise
    double endAngle;
    double angleDrift;  // the stepped angle minus start + k * step, exactly as the additions rounded it
    double cosStep;
    double sinStep;
    double unitX;       // direction start + k * step from the centre
    double unitY;
};

// Sets up the chords from `start` about `centre` to `end` at `scale` pixels per model unit; *turn
// keeps the last step's cosine and sine for the next arc.
void BeginArcChords(const Point3& start, const Point3& centre, const Point3& end, int32_t flags, double scale,
                    StepTurn* turn, ArcChords* chords);

// Gives the next chord end and returns 1, or returns 0 when only the arc's end is left.
int32_t NextArcChord(ArcChords* chords, double* x, double* y);

// Draws from trace->lastModel about `centre` to `end`; lastModel ends at `end`.
void DrawArc(DrawContext* context, const ViewTransform& view, TraceState* trace, const Point3& centre,
             const Point3& end, int32_t flags);

// A clip rectangle in device pixels, edges included, as SetClipOrdered leaves it.
struct ArcClip {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// One chord end, model units.
struct ChordEnd {
    double x;
    double y;
};

// The chord ends DrawArc would draw from `start` with `clip` as the clip rectangle, into `ends`:
// returns their count, or -1 when there are more than `capacity`. For chords made ahead of the
// drawing, on another thread, with a copy of the run's view.
int32_t ArcChordPoints(const ViewTransform& view, StepTurn* turn, const Point3& start, const Point3& centre,
                       const Point3& end, int32_t flags, const ArcClip& clip, ChordEnd* ends, int32_t capacity);

// DrawArc with its chord ends given (ArcChordPoints's, for the same start, centre, end and clip).
void DrawArcThrough(DrawContext* context, const ViewTransform& view, TraceState* trace, const ChordEnd* ends,
                    int32_t count, const Point3& centre, const Point3& end);
