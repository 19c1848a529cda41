// The second pass: every counted move of a line drawn into the picture.
#include "run/drawing_pass.h"

#include <cstring>

#include "input/arc_planes.h"
#include "render/drawing_surface.h"
#include "input/block_interpreter.h"
#include "render/arc_interpolation.h"
#include "run/line_rules.h"
#include "run/move_projection.h"

namespace {

// A window smaller than the margins leaves no picture to draw in.
bool PictureIsEmpty(const ScreenLayout& layout) {
    return layout.picture.right <= layout.picture.left || layout.picture.bottom <= layout.picture.top;
}

// Without a device nothing is seen: the trace goes to the move's end as drawing would leave it,
// without the chords of an arc or any clipping.
void PlaceTrace(TraceState* trace, double x, double y) {
    const Point3 p = {x, y, 0.0};
    Point3 s = p;
    ProjectPoint(&s);
    SetDrawColours(trace->inColour, trace->backColour);
    trace->lastModel = p;
    trace->outcode = OutcodeOf(p, *trace);
    trace->lastScreen = s;
}

bool SameBits(const Point3& a, const Point3& b) { return memcmp(&a, &b, sizeof a) == 0; }

// Whether the reader made the chords of this very arc: from the same start, about the same centre,
// to the same end (a zero of another sign turns an arc's angles), the same way round.
bool ChordsMadeAheadFit(const AheadLine& line, const Point3& start, const Point3& centre, const Point3& end,
                        int32_t flags) {
    return line.chordCount >= 0 && line.arcFlags == flags && SameBits(line.arcStart, start) &&
           SameBits(line.arcCentre, centre) && SameBits(line.arcEnd, end);
}

Point3 Seen(const Point3& point, ViewedAxes axes) { return {AxisOf(point, axes.first), AxisOf(point, axes.second), 0.0}; }

// An arc of the modern reading: a true arc in the viewed plane, else its chords projected.
void DrawModernArc(TraceState* trace, const ModernMove& move, ViewedAxes axes) {
    const MotionKind viewed = ViewedArcKind(move, axes);
    if (viewed == kEmptyLine) {
        const int32_t count = ArcChordCount(move);
        for (int32_t i = 1; i <= count; ++i) {
            const Point3 point = Seen(ArcChordPoint(move, i, count), axes);
            DrawPathTo(trace, point.x, point.y, 0.0);
        }
        return;
    }
    const int32_t flags = (viewed == kClockwiseArc ? kArcClockwise : 0) | (move.turns > 0 ? kArcExtraTurn : 0);
    DrawArc(trace, Seen(move.centre, axes), Seen(move.end, axes), flags);
}


}  // namespace

void DrawLine(ViewState* state, const AheadLine& line, const ViewRequest* request) {
    double incFirst, incSecond, centreFirst, centreSecond;
    MotionKind kind = ApplyClassicBlock(line.classic, state, &incFirst, &incSecond, &centreFirst, &centreSecond, request);
    if (!BlockCounts(state) || kind < kRapid || kind > kCounterClockwiseArc) return;
    const bool draw = !PictureIsEmpty(state->layout);
    TraceState* trace = &state->trace;
    if (draw && drawContext.dc == nullptr) {
        trace->lineStyle = kind == kRapid ? kDashedLine : kSolidLine;
        state->posFirst += incFirst;
        state->posSecond += incSecond;
        PlaceTrace(trace, state->posFirst, state->posSecond);
        return;
    }
    if (kind == kRapid || kind == kLinear) {
        trace->lineStyle = kind == kRapid ? kDashedLine : kSolidLine;
        state->posFirst += incFirst;
        state->posSecond += incSecond;
        if (draw) DrawPathTo(trace, state->posFirst, state->posSecond, 0.0);
        return;
    }
    trace->lineStyle = kSolidLine;
    const Point3 centre = {state->posFirst + centreFirst, state->posSecond + centreSecond, 0.0};
    state->posFirst += incFirst;
    state->posSecond += incSecond;
    const Point3 end = {state->posFirst, state->posSecond, 0.0};
    if (!draw) return;
    const int32_t flags = kind == kClockwiseArc ? kArcClockwise : 0;
    if (ChordsMadeAheadFit(line, trace->lastModel, centre, end, flags))
        DrawArcThrough(trace, AheadChordPoints(line), line.chordCount, centre, end);
    else
        DrawArc(trace, centre, end, flags);
}

void DrawModernLine(ViewState* state, const AheadLine& line, const ViewRequest* request) {
    ModernMove move;
    InterpretModernWords(state, line.empty ? nullptr : &line.modern, &move);
    if (!BlockCounts(state) || move.kind < kRapid) return;
    const ViewedAxes axes = AxesOfView(request);
    PlaceAt(state, move.end, axes);
    if (PictureIsEmpty(state->layout)) return;
    TraceState* trace = &state->trace;
    trace->lineStyle = move.kind == kRapid ? kDashedLine : kSolidLine;
    if (drawContext.dc == nullptr) {
        PlaceTrace(trace, state->posFirst, state->posSecond);
        return;
    }
    if (move.kind == kRapid || move.kind == kLinear)
        DrawPathTo(trace, state->posFirst, state->posSecond, 0.0);
    else
        DrawModernArc(trace, move, axes);
}
