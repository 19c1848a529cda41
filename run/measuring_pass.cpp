// The "%" and "*" line rules, the measuring pass, and the fit of the path into the picture.
#include "run/measuring_pass.h"

#include <cmath>

#include "input/arc_extents.h"
#include "input/block_interpreter.h"
#include "render/drawing_surface.h"
#include "render/view_transform.h"

namespace {

constexpr double kFarAway = 1.7e308;  // eye distance and model clip box: nothing real gets there
constexpr double kQuarterTurn = 1.570796325;
constexpr double kHalfTurn = 3.14159265;

void ResetExtents(ViewState* state) {
    state->maxFirst = 0.0;
    state->minFirst = 0.0;
    state->maxSecond = 0.0;
    state->minSecond = 0.0;
}

void WidenByPoint(ViewState* state) {
    if (state->posFirst > state->maxFirst) state->maxFirst = state->posFirst;
    if (state->posFirst < state->minFirst) state->minFirst = state->posFirst;
    if (state->posSecond > state->maxSecond) state->maxSecond = state->posSecond;
    if (state->posSecond < state->minSecond) state->minSecond = state->posSecond;
}

void WidenByArc(ViewState* state, MotionKind kind, double incFirst, double incSecond, double centreFirst,
                double centreSecond) {
    double maxOffFirst, minOffFirst, maxOffSecond, minOffSecond;
    ArcExtents(kind == kClockwiseArc ? 1 : 0, incFirst, incSecond, centreFirst, centreSecond, &maxOffFirst,
               &minOffFirst, &maxOffSecond, &minOffSecond);
    if (state->posFirst + maxOffFirst > state->maxFirst) state->maxFirst = state->posFirst + maxOffFirst;
    if (state->posFirst + minOffFirst < state->minFirst) state->minFirst = state->posFirst + minOffFirst;
    if (state->posSecond + maxOffSecond > state->maxSecond) state->maxSecond = state->posSecond + maxOffSecond;
    if (state->posSecond + minOffSecond < state->minSecond) state->minSecond = state->posSecond + minOffSecond;
}

void SetupTrace(TraceState* trace) {
    trace->clipMin = {-kFarAway, -kFarAway, -kFarAway};
    trace->clipMax = {kFarAway, kFarAway, kFarAway};
    trace->inColour = 0;
    trace->outColour = 0;
    trace->backColour = 7;
    trace->lineStyle = 0xFFFF;
    trace->lastModel = {0.0, 0.0, 0.0};
    trace->lastScreen = {0.0, 0.0, 0.0};
    ProjectPoint(&trace->lastScreen);
    trace->outcode = OutcodeOf(trace->lastModel, *trace);
}

void ReopenForDrawing(ViewState* state, const ViewRequest* request) {
    state->posFirst = 0.0;
    state->posSecond = 0.0;
    state->bufferCount = 0;
    state->bufferPos = 0;
    state->absoluteMode = 1;
    state->lastAbsFirst = 0.0;
    state->lastAbsSecond = 0.0;
    state->motion = 1;
    int32_t error = FileOpenRead(request->fileName, &state->file);
    if (error != 0) {
        // The file vanished or became unreadable between the passes.
        state->finished = 1;
        state->failed = 1;
        state->errorCode = error;
        state->file = kNoFile;
        state->fileSize = UINT64_MAX;
        return;
    }
    state->fileSize = FileSize(state->file);
}

}  // namespace

void ApplyUserView(const ViewRequest* request, int32_t centreX, int32_t centreY, Fit* fit) {
    const double zoom = request->zoom > 0.0 ? request->zoom : 1.0;
    if (zoom == 1.0 && request->panX == 0.0 && request->panY == 0.0) return;
    fit->scale *= zoom;
    fit->originX = TruncToInt32(centreX + zoom * (static_cast<double>(fit->originX) - centreX) + request->panX);
    fit->originY = TruncToInt32(centreY + zoom * (static_cast<double>(fit->originY) - centreY) + request->panY);
}

void ApplyLineRules(ViewState* state, char* line) {
    if (line[0] == '*') {
        state->inProgram = 0;
    } else if (line[0] == '%') {
        state->posFirst = 0.0;
        state->posSecond = 0.0;
        // The extents go only when the section measures a move of its own: a closing "%"
        // must not throw away the program in front of it.
        state->extentsPending = 1;
        state->inProgram = 1;
        state->programSeen = 1;
        line[0] = '\0';
    }
}

int32_t BlockCounts(const ViewState* state) { return state->inProgram || !state->programSeen; }

void MeasureLine(ViewState* state, const char* line, const ViewRequest* request) {
    double incFirst, incSecond, centreFirst, centreSecond;
    MotionKind kind = InterpretBlock(line, &incFirst, &incSecond, &centreFirst, &centreSecond, request);
    if (!BlockCounts(state) || kind < kRapid || kind > kCounterClockwiseArc) return;
    if (state->extentsPending) {
        ResetExtents(state);
        state->extentsPending = 0;
    }
    if (kind == kClockwiseArc || kind == kCounterClockwiseArc) {
        WidenByArc(state, kind, incFirst, incSecond, centreFirst, centreSecond);
        state->posFirst += incFirst;
        state->posSecond += incSecond;
    } else {
        state->posFirst += incFirst;
        state->posSecond += incSecond;
        WidenByPoint(state);
    }
}

void ComputeFit(const ViewState* state, const ViewRequest* request, Fit* fit) {
    const Rect32& picture = state->layout.picture;
    const int32_t L = picture.left;
    const int32_t T = picture.top;
    const int32_t W = static_cast<int32_t>(static_cast<int64_t>(picture.right) - L);
    const int32_t H = static_cast<int32_t>(static_cast<int64_t>(picture.bottom) - T);
    const int32_t halfW = W / 2;
    const int32_t halfH = H / 2;
    const double eF = state->extentFirst;
    const double eS = state->extentSecond;
    const double maxF = state->maxFirst, minF = state->minFirst;
    const double maxS = state->maxSecond, minS = state->minSecond;

    const char orientation = request->orientation;
    const bool turned = orientation == 'F' || orientation == '<';
    double rH = turned ? W / eS : W / eF;
    double rV = turned ? H / eF : H / eS;
    double s = rH < rV ? rH : rV;
    double k = s * 0.95;
    // No extent at all, or no picture: any finite scale will do; the origin still centres the path.
    if (!(k > 0.0) || std::isinf(k)) k = 1.0;

    if (orientation == 'F') {
        fit->turn = kQuarterTurn;
        fit->tilt = 0.0;
        fit->originX = TruncToInt32((minS * k + L) + ((maxS * k - minS * k) * 0.5 + halfW));
    } else if (orientation == '<') {
        fit->turn = -kQuarterTurn;
        fit->tilt = kHalfTurn;
        fit->originX = TruncToInt32((L - minS * k) + (halfW - (maxS * k - minS * k) * 0.5));
    } else {
        fit->turn = 0.0;
        fit->tilt = 0.0;
        fit->originX = TruncToInt32((L - minF * k) + (halfW - (maxF * k - minF * k) * 0.5));
        fit->originY = TruncToInt32((halfH - 0.5 * (maxS * k - minS * k)) + (maxS * k + T));
    }
    if (turned) fit->originY = TruncToInt32((halfH - 0.5 * (maxF * k - minF * k)) + (maxF * k + T));
    fit->scale = k;
    ApplyUserView(request, L + halfW, T + halfH, fit);
}

void EndMeasuringPass(ViewState* state, const ViewRequest* request) {
    FileClose(state->file);
    state->file = kNoFile;
    state->extentFirst = state->maxFirst - state->minFirst;
    state->extentSecond = state->maxSecond - state->minSecond;
    state->inProgram = 0;
    state->extentsPending = 0;
    state->pass = 1;
    state->lineNumber = 0;

    Fit fit;
    ComputeFit(state, request, &fit);
    const Point3 noOffset = {0.0, 0.0, 0.0};
    SetupView(fit.turn, fit.tilt, kFarAway, fit.scale, noOffset, fit.originX, fit.originY);
    SetupTrace(&state->trace);
    ReopenForDrawing(state, request);
}
