// SPDX-License-Identifier: MIT
// The second pass: every counted move of a line drawn into the picture.
#include "run/drawing_pass.h"
#include "run/run_record.h"

#include <cassert>

#include "input/arc_planes.h"
#include "input/ngc/canned_cycles.h"
#include "input/ngc/lathe_cycles.h"
#include "input/classic/block_interpreter.h"
#include "render/arc_interpolation.h"
#include "render/drawing_surface.h"
#include "render/palette.h"
#include "run/classic_move.h"
#include "run/fit.h"
#include "run/line_rules.h"
#include "run/machine_clock.h"
#include "run/move_limit.h"
#include "run/move_projection.h"
#include "run/oblique_view.h"
#include "run/path_colouring.h"
#include "run/retraction_marks.h"
#include "run/z_range.h"

namespace {

constexpr double kFarAway = 1.7e308;  // eye distance and model clip box: nothing real gets there
constexpr double kHoleMarkReach = 3.0;  // device pixels from a hole's centre to each end of its cross

void SetupTrace(const ViewTransform& view, TraceState* trace) {
    trace->clipMin = {-kFarAway, -kFarAway, -kFarAway};
    trace->clipMax = {kFarAway, kFarAway, kFarAway};
    trace->inColour = kColourBlack;
    trace->outColour = kColourBlack;
    trace->backColour = kColourWhite;
    trace->lineStyle = kSolidLine;
    trace->lastModel = {0.0, 0.0, 0.0};
    trace->lastScreen = {0.0, 0.0, 0.0};
    ProjectPoint(view, &trace->lastScreen);
    trace->outcode = OutcodeOf(trace->lastModel, *trace);
}

// A window smaller than the margins leaves no picture to draw in.
bool PictureIsEmpty(const ScreenLayout& layout) {
    return layout.picture.right <= layout.picture.left || layout.picture.bottom <= layout.picture.top;
}

Point3 Seen(const Point3& point, ViewedAxes axes) { return {AxisOf(point, axes.first), AxisOf(point, axes.second), 0.0}; }

// An arc of the modern reading: a true arc in the viewed plane, else its chords projected.
void DrawModernArc(RunRecord* run, const ModernMove& move, ViewedAxes axes) {
    TraceState* trace = &run->state.trace;
    const MotionKind viewed = ViewedArcKind(move, axes);
    if (viewed == kEmptyLine) {
        const int32_t count = ArcChordCount(move);
        for (int32_t i = 1; i <= count; ++i) {
            const Point3 point = Seen(ArcChordPoint(move, i, count), axes);
            DrawPathTo(&run->draw, run->transform, trace, point.x, point.y, 0.0);
        }
        return;
    }
    const int32_t flags = (viewed == kClockwiseArc ? kArcClockwise : 0) | (move.turns > 0 ? kArcExtraTurn : 0);
    DrawArc(&run->draw, run->transform, trace, Seen(move.centre, axes), Seen(move.end, axes), flags);
}

Point3 Along(const Point3& a, const Point3& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// The part of the straight piece a-b (X Y Z) within the run's Z range is drawn; the trace moves to b.
void DrawInZRange(RunRecord* run, const Point3& a, const Point3& b, ViewedAxes axes) {
    TraceState* trace = &run->state.trace;
    const Point3 end = Seen(b, axes);
    double t0 = 0, t1 = 0;
    if (!ZRangeSpan(a.z, b.z, run->zRange.low, run->zRange.high, &t0, &t1)) {
        MoveTraceTo(&run->draw, run->transform, trace, end.x, end.y, 0.0);
        return;
    }
    if (t0 > 0) {
        const Point3 enter = Seen(Along(a, b, t0), axes);
        MoveTraceTo(&run->draw, run->transform, trace, enter.x, enter.y, 0.0);
    }
    const Point3 leave = t1 < 1 ? Seen(Along(a, b, t1), axes) : end;
    DrawPathTo(&run->draw, run->transform, trace, leave.x, leave.y, 0.0);
    if (t1 < 1) MoveTraceTo(&run->draw, run->transform, trace, end.x, end.y, 0.0);
}

bool InZRange(const ZRange& range, double z) { return z >= range.low && z <= range.high; }

// A move of the modern reading with the run's Z range or colour mode: an arc that may leave the
// range is drawn by its chords, each cut where it crosses a limit.
void DrawDressedMove(RunRecord* run, const ModernMove& move, ViewedAxes axes) {
    ViewState* state = &run->state;
    const MoveLook look = LookOfMove(run->colouring, run->figures, move, state->modal);
    state->trace.lineStyle = look.travel ? kDashedLine : kSolidLine;
    run->draw.penRgbOn = look.colourOn;
    run->draw.penRgb = look.rgb;
    const bool straight = move.kind == kRapid || move.kind == kLinear;
    // An arc of G17 climbs evenly: with both ends in the range, all of it is.
    const bool wholeArc = !run->zRange.on || (move.plane == kPlaneXY && InZRange(run->zRange, move.start.z) &&
                                              InZRange(run->zRange, move.end.z));
    if (straight && !run->zRange.on) {
        DrawPathTo(&run->draw, run->transform, &state->trace, state->posFirst, state->posSecond, 0.0);
    } else if (straight) {
        DrawInZRange(run, move.start, move.end, axes);
    } else if (wholeArc) {
        DrawModernArc(run, move, axes);
    } else {
        const int32_t count = ArcChordCount(move);
        Point3 from = move.start;
        for (int32_t i = 1; i <= count; ++i) {
            const Point3 to = ArcChordPoint(move, i, count);
            DrawInZRange(run, from, to, axes);
            from = to;
        }
    }
    run->draw.penRgbOn = 0;
}

// A canned cycle's hole: a small solid cross at its place, over the rapid that reaches it. It stays
// within a few pixels of a point of the path, so the measuring pass's extents still hold it.
// `s` is the hole as the run's transform takes it: on the viewed pair, or X Y Z in the oblique view.
void MarkHole(RunRecord* run, Point3 s) {
    ProjectPoint(run->transform, &s);
    const double x = run->transform.originX + s.x;
    const double y = run->transform.originY - s.y;
    SetDrawColours(&run->draw, kColourBlack, kColourWhite);
    DrawClippedLine(&run->draw, kSolidLine, x - kHoleMarkReach, y - kHoleMarkReach, x + kHoleMarkReach + 1,
                    y + kHoleMarkReach + 1);
    DrawClippedLine(&run->draw, kSolidLine, x - kHoleMarkReach, y + kHoleMarkReach, x + kHoleMarkReach + 1,
                    y - kHoleMarkReach - 1);
}

}  // namespace

void StartDrawingPass(RunRecord* run) {
    ViewState* state = &run->state;
    state->inProgram = 0;
    state->extentsPending = 0;
    state->pass = kDrawingPass;
    state->lineNumber = 0;
    // The pass counts its own moves; a measuring pass ended inside a block (a thumbnail's, short of
    // time) leaves it unwalked.
    state->movesRun = 0;
    state->movesFreeLine = 0;
    state->movesStopped = 0;
    if (run->walk.kind == kWalkLathe) EndLatheCycle(&run->lathe, &state->modal);
    run->walk.kind = kWalkNone;

    Fit fit;
    ComputeFit(state, run->figures, &run->request, &fit);
    const Point3 noOffset = {0.0, 0.0, 0.0};
    SetupView(&run->transform, fit.turn, fit.tilt, kFarAway, fit.scale, noOffset, fit.originX, fit.originY);
    SetupTrace(run->transform, &state->trace);
    PlanRunCheckpoints(run);
    run->zRange = ZRangeOfRequest(&run->request, run->figures);
    run->colouring = PathColouringOf(&run->request, run->figures);
    run->topLayer = TopLayerMovesOf(&run->request, run->figures);
    // Under the path, so that it hides none of it.
    if (!PictureIsEmpty(state->layout)) DrawColourLegend(run);
    if (run->moveSink != nullptr) run->moveSink->BeginMoves(*run);
}

void DrawLine(RunRecord* run, const AheadLine& line) {
    ViewState* state = &run->state;
    assert(state->pass == kDrawingPass);
    ClassicMove move;
    if (!TakeClassicMove(state, *line.classic, &run->request, &move)) return;
    TraceState* trace = &state->trace;
    trace->lineStyle = move.kind == kRapid ? kDashedLine : kSolidLine;
    if (PictureIsEmpty(state->layout)) return;
    // Without a device nothing is seen: no chords, no clipping.
    if (run->draw.dc == nullptr) {
        MoveTraceTo(&run->draw, run->transform, trace, move.end.x, move.end.y, 0.0);
        return;
    }
    if (move.kind == kRapid || move.kind == kLinear) {
        DrawPathTo(&run->draw, run->transform, trace, move.end.x, move.end.y, 0.0);
        return;
    }
    const int32_t flags = move.kind == kClockwiseArc ? kArcClockwise : 0;
    const ChordEnd* ahead = ChordsMadeAhead(run->ahead.get(), line, trace->lastModel, move.centre, move.end, flags);
    if (ahead != nullptr)
        DrawArcThrough(&run->draw, run->transform, trace, ahead, line.chordCount, move.centre, move.end);
    else
        DrawArc(&run->draw, run->transform, trace, move.centre, move.end, flags);
}

namespace {

// Travel the request hides: in a program that extrudes, a move that feeds no filament; else a rapid
// (kHideTravel) or nothing (kHidePrintTravel).
bool HiddenTravel(const RunRecord* run, const ModernMove& move) {
    if (run->request.hideTravel == kShowTravel) return false;
    if (run->figures.extruding) return !(move.extrusion > 0);
    return run->request.hideTravel == kHideTravel && move.kind == kRapid;
}

// An extruding move of a feature the request hides.
bool HiddenFeature(const RunRecord* run, const ModernMove& move) {
    return run->colouring.hiddenFeatures != 0 && run->figures.extruding && move.extrusion > 0 &&
           ((run->colouring.hiddenFeatures >> run->colouring.feature) & 1) != 0;
}

// One move of the modern reading: the pen to its end, drawn as the run's Z range and colours say.
void DrawModernMove(RunRecord* run, const ModernMove& move, ViewedAxes axes) {
    ViewState* state = &run->state;
    if (run->moveSink != nullptr) run->moveSink->TakeMove(*run, move);
    PlaceAt(state, move.end, axes);
    if (PictureIsEmpty(state->layout)) return;
    TraceState* trace = &state->trace;
    trace->lineStyle = move.kind == kRapid ? kDashedLine : kSolidLine;
    // The top layer counts the moves drawn, not the hidden.
    const bool hidden = HiddenTravel(run, move) || HiddenFeature(run, move);
    if (hidden || (run->topLayer.on && !TakeTopLayerMove(&run->topLayer, move))) {
        if (ObliqueViewOf(&run->request)) {
            const Point3 end = ObliqueEnd(run, move);
            MoveTraceTo(&run->draw, run->transform, trace, end.x, end.y, end.z);
        }
        else
            MoveTraceTo(&run->draw, run->transform, trace, state->posFirst, state->posSecond, 0.0);
        return;
    }
    if (ObliqueViewOf(&run->request)) {
        DrawObliqueMove(run, move);
        return;
    }
    if (run->draw.dc == nullptr) {
        MoveTraceTo(&run->draw, run->transform, trace, state->posFirst, state->posSecond, 0.0);
        return;
    }
    if (run->zRange.on || run->colouring.mode != kColourModeDefault)
        DrawDressedMove(run, move, axes);
    else if (move.kind == kRapid || move.kind == kLinear)
        DrawPathTo(&run->draw, run->transform, trace, state->posFirst, state->posSecond, 0.0);
    else
        DrawModernArc(run, move, axes);
}

// A piece of a canned cycle: one along the view's normal (a plunge seen from above) draws nothing.
// The rapid to a hole gets the hole's cross: the block's first, and any other that goes somewhere
// (a hole drilled again has its cross already).
void DrawCyclePiece(RunRecord* run, const ModernMove& piece, bool markHole, bool firstHole, ViewedAxes axes) {
    const bool oblique = ObliqueViewOf(&run->request);
    const bool seen = oblique ? piece.start.x != piece.end.x || piece.start.y != piece.end.y ||
                                    piece.start.z != piece.end.z
                              : AxisOf(piece.start, axes.first) != AxisOf(piece.end, axes.first) ||
                                    AxisOf(piece.start, axes.second) != AxisOf(piece.end, axes.second);
    if (seen) DrawModernMove(run, piece, axes);
    else if (run->moveSink != nullptr) run->moveSink->TakeMove(*run, piece);
    if (markHole && (seen || firstHole) && run->draw.dc != nullptr && !PictureIsEmpty(run->state.layout))
        MarkHole(run, oblique ? ObliqueEnd(run, piece) : Seen(piece.end, axes));
}

}  // namespace

void DrawModernLine(RunRecord* run, const AheadLine& line) {
    ViewState* state = &run->state;
    const ViewRequest* request = &run->request;
    assert(state->pass == kDrawingPass);
    if (state->movesStopped) return;
    if (line.slicerMark != 0) TakeColouringMark(&run->colouring, line.slicerMark);
    ModernMove move;
    const ViewedAxes axes = AxesOfView(request);
    // A lathe cycle's profile is gathered, not drawn; its passes are drawn once it is whole.
    if (run->lathe.cycle != 0 && TakeLatheProfileLine(run, line, &state->unevaluatedLines)) return;
    InterpretModernWords(&state->modal, &run->lathe, &state->unevaluatedLines, line.empty ? nullptr : line.modern,
                         &move);
    if (run->lathe.cycle != 0) NoteLatheCycleLine(run);
    if (CutterPiecesWaiting(state->modal)) TakeCutterPieces(run);
    const ModernBlockWords* words = line.empty ? nullptr : line.modern;
    if (move.extrusion != 0 && request->markRetractions) MarkRetraction(run, move, axes);
    if (move.kind < kRapid) {
        if (words && words->dwell && BlockCounts(state)) ClockDwell(&state->clock, *words);
        return;
    }
    // Counted whether the block counts or not, as the measuring pass counts them.
    if (!CountBlockMoves(run, move.cycleOut != kNoCycle ? CycleMoveCount(move) : 1) || !BlockCounts(state)) return;
    if (words && words->dwell) ClockDwell(&state->clock, *words);
    ClockMove(&state->clock, move, state->modal);
    if (move.cycleOut == kNoCycle) {
        DrawModernMove(run, move, axes);
        return;
    }
    BeginCannedWalk(run, move);
}

void DrawWalk(RunRecord* run, int32_t most) {
    BlockWalk* walk = &run->walk;
    const ViewedAxes axes = AxesOfView(&run->request);
    ModernMove piece;
    bool atHole = false;
    for (int32_t i = 0; i < most; ++i) {
        const bool canned = walk->kind == kWalkCanned;
        const int32_t given = NextWalkPiece(run, &piece, &atHole);
        if (given == kWalkDone) return;
        if (given != kWalkMove) continue;
        if (!canned) {
            ClockMove(&run->state.clock, piece, run->state.modal);
            DrawModernMove(run, piece, axes);
            continue;
        }
        DrawCyclePiece(run, piece, atHole, walk->firstHole, axes);
        if (atHole) walk->firstHole = false;
    }
}
