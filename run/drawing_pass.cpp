// The second pass: every counted move of a line drawn into the picture.
#include "run/drawing_pass.h"

#include <cstring>

#include "input/arc_planes.h"
#include "input/block_interpreter.h"
#include "render/drawing_surface.h"
#include "render/arc_interpolation.h"
#include "run/line_rules.h"
#include "run/move_projection.h"

namespace {

// A window smaller than the margins leaves no picture to draw in.
bool PictureIsEmpty(const ScreenLayout& layout) {
    return layout.picture.right <= layout.picture.left || layout.picture.bottom <= layout.picture.top;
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

bool TakeClassicMove(ViewState* state, const ClassicBlockWords& words, const ViewRequest* request,
                     ClassicMove* move) {
    double incFirst, incSecond, centreFirst, centreSecond;
    const MotionKind kind = ApplyClassicBlock(words, state, &incFirst, &incSecond, &centreFirst, &centreSecond, request);
    if (!BlockCounts(state) || kind < kRapid || kind > kCounterClockwiseArc) return false;
    move->kind = kind;
    move->centre = {state->posFirst + centreFirst, state->posSecond + centreSecond, 0.0};
    state->posFirst += incFirst;
    state->posSecond += incSecond;
    move->end = {state->posFirst, state->posSecond, 0.0};
    return true;
}

void DrawLine(ViewState* state, const AheadLine& line, const ViewRequest* request) {
    ClassicMove move;
    if (!TakeClassicMove(state, line.classic, request, &move)) return;
    TraceState* trace = &state->trace;
    trace->lineStyle = move.kind == kRapid ? kDashedLine : kSolidLine;
    if (PictureIsEmpty(state->layout)) return;
    // Without a device nothing is seen: no chords, no clipping.
    if (drawContext.dc == nullptr) {
        MoveTraceTo(trace, move.end.x, move.end.y, 0.0);
        return;
    }
    if (move.kind == kRapid || move.kind == kLinear) {
        DrawPathTo(trace, move.end.x, move.end.y, 0.0);
        return;
    }
    const int32_t flags = move.kind == kClockwiseArc ? kArcClockwise : 0;
    if (ChordsMadeAheadFit(line, trace->lastModel, move.centre, move.end, flags))
        DrawArcThrough(trace, AheadChordPoints(line), line.chordCount, move.centre, move.end);
    else
        DrawArc(trace, move.centre, move.end, flags);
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
        MoveTraceTo(trace, state->posFirst, state->posSecond, 0.0);
        return;
    }
    if (move.kind == kRapid || move.kind == kLinear)
        DrawPathTo(trace, state->posFirst, state->posSecond, 0.0);
    else
        DrawModernArc(trace, move, axes);
}
