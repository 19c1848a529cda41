// The second pass: every counted move of a line drawn into the picture.
#include "run/drawing_pass.h"

#include "input/block_interpreter.h"
#include "render/arc_interpolation.h"
#include "run/line_rules.h"

namespace {

// A window smaller than the margins leaves no picture to draw in.
bool PictureIsEmpty(const ScreenLayout& layout) {
    return layout.picture.right <= layout.picture.left || layout.picture.bottom <= layout.picture.top;
}

}  // namespace

void DrawLine(ViewState* state, const char* line, const ViewRequest* request) {
    double incFirst, incSecond, centreFirst, centreSecond;
    MotionKind kind = InterpretBlock(line, &incFirst, &incSecond, &centreFirst, &centreSecond, request);
    if (!BlockCounts(state) || kind < kRapid || kind > kCounterClockwiseArc) return;
    const bool draw = !PictureIsEmpty(state->layout);
    TraceState* trace = &state->trace;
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
    if (draw) DrawArc(trace, centre, end, kind == kClockwiseArc ? kArcClockwise : 0);
}
