// SPDX-License-Identifier: MIT
// The measuring pass: the extents of the counted moves, and the hand-over to the drawing pass.
#include "run/measuring_pass.h"

#include <cmath>

#include "input/arc_extents.h"
#include "input/arc_planes.h"
#include "input/ngc/canned_cycles.h"
#include "input/ngc/lathe_cycles.h"
#include "input/classic/block_interpreter.h"
#include "run/extents_cache.h"
#include "run/drawing_pass.h"
#include "run/line_rules.h"
#include "run/move_limit.h"
#include "run/move_projection.h"
#include "run/print_planner.h"
#include "run/program_figures.h"

namespace {

// What the interpreter passes over is counted by the pass that reads the file last: a redraw of an
// unchanged file reads only the drawing pass.
int32_t* PassedOverCounter(ViewState* state) { return state->measureOnly ? &state->unevaluatedLines : nullptr; }

void ResetExtents(ViewState* state) {
    state->extents.maxFirst = 0.0;
    state->extents.minFirst = 0.0;
    state->extents.maxSecond = 0.0;
    state->extents.minSecond = 0.0;
}

void WidenByPoint(ViewState* state) {
    if (state->posFirst > state->extents.maxFirst) state->extents.maxFirst = state->posFirst;
    if (state->posFirst < state->extents.minFirst) state->extents.minFirst = state->posFirst;
    if (state->posSecond > state->extents.maxSecond) state->extents.maxSecond = state->posSecond;
    if (state->posSecond < state->extents.minSecond) state->extents.minSecond = state->posSecond;
}

void WidenByArc(ViewState* state, MotionKind kind, double incFirst, double incSecond, double centreFirst,
                double centreSecond) {
    double maxOffFirst, minOffFirst, maxOffSecond, minOffSecond;
    ArcExtents(kind == kClockwiseArc ? 1 : 0, incFirst, incSecond, centreFirst, centreSecond, &maxOffFirst,
               &minOffFirst, &maxOffSecond, &minOffSecond);
    if (state->posFirst + maxOffFirst > state->extents.maxFirst) state->extents.maxFirst = state->posFirst + maxOffFirst;
    if (state->posFirst + minOffFirst < state->extents.minFirst) state->extents.minFirst = state->posFirst + minOffFirst;
    if (state->posSecond + maxOffSecond > state->extents.maxSecond) state->extents.maxSecond = state->posSecond + maxOffSecond;
    if (state->posSecond + minOffSecond < state->extents.minSecond) state->extents.minSecond = state->posSecond + minOffSecond;
}

// A "%" line's extents go once its section measures a move; the drawing pass then keeps to sections.
void TakePendingExtents(ViewState* state, ProgramFigures* figures) {
    if (!state->extentsPending) return;
    ResetExtents(state);
    ResetFigureBounds(figures);
    state->extentsPending = 0;
    state->sectionMeasured = 1;
}

// Widens by an arc of the modern reading: as an arc in the viewed plane (its ViewedArcKind), else by
// its chords' ends.
void WidenByModernArc(ViewState* state, const ModernMove& move, ViewedAxes axes, MotionKind viewed) {
    if (viewed == kEmptyLine) {
        const int32_t count = ArcChordCount(move);
        for (int32_t i = 1; i <= count; ++i) {
            PlaceAt(state, ArcChordPoint(move, i, count), axes);
            WidenByPoint(state);
        }
        return;
    }
    const double incFirst = AxisOf(move.end, axes.first) - state->posFirst;
    const double incSecond = AxisOf(move.end, axes.second) - state->posSecond;
    const double centreFirst = AxisOf(move.centre, axes.first) - state->posFirst;
    const double centreSecond = AxisOf(move.centre, axes.second) - state->posSecond;
    WidenByArc(state, viewed, incFirst, incSecond, centreFirst, centreSecond);
    // More than one turn covers the whole circle.
    if (move.turns > 0) WidenByArc(state, viewed, 0.0, 0.0, centreFirst, centreSecond);
}

// The classic reading's bounds are its extents on the viewed pair; the modern reading's on the viewed
// pair take in the extents, which hold its arcs in the viewed plane. The lines are the pass's.
void EndFigures(const ViewState* state, ProgramFigures* figures, const ViewRequest* request) {
    figures->lines = state->lineNumber > 0 ? state->lineNumber - 1 : 0;
    if (figures->print.active) FinishPrintPlan(&figures->print);
    const ViewedAxes axes = AxesOfView(request);
    const MeasuredExtents& e = state->extents;
    double* min = figures->minAxis;
    double* max = figures->maxAxis;
    if (figures->modern) {
        if (e.minFirst < min[axes.first]) min[axes.first] = e.minFirst;
        if (e.maxFirst > max[axes.first]) max[axes.first] = e.maxFirst;
        if (e.minSecond < min[axes.second]) min[axes.second] = e.minSecond;
        if (e.maxSecond > max[axes.second]) max[axes.second] = e.maxSecond;
        return;
    }
    min[axes.first] = e.minFirst;
    max[axes.first] = e.maxFirst;
    min[axes.second] = e.minSecond;
    max[axes.second] = e.maxSecond;
}

void ReopenForDrawing(ViewState* state, const ViewRequest* request) {
    state->posFirst = 0.0;
    state->posSecond = 0.0;
    state->readFrom = 0;
    ResetModalState(state);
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

void MeasureLine(RunRecord* run, const AheadLine& line) {
    ViewState* state = &run->state;
    const ViewRequest* request = &run->request;
    double incFirst, incSecond, centreFirst, centreSecond;
    const ClassicBlockWords& words = *line.classic;
    NoteClassicHint(words, state);
    MotionKind kind = ApplyClassicBlock(words, &state->modal, state->posFirst, state->posSecond, &incFirst, &incSecond,
                                        &centreFirst, &centreSecond, request);
    if (!BlockCounts(state) || kind < kRapid || kind > kCounterClockwiseArc) return;
    TakePendingExtents(state, &run->figures);
    GatherClassicMove(&run->figures, words, kind, incFirst, incSecond, centreFirst, centreSecond);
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

namespace {

// One move of a lathe cycle's passes, as a block's own.
void MeasureLathePiece(ViewState* state, ProgramFigures* figures, const ModernMove& piece, ViewedAxes axes) {
    const bool arc = piece.kind == kClockwiseArc || piece.kind == kCounterClockwiseArc;
    const MotionKind viewed = arc ? ViewedArcKind(piece, axes) : kEmptyLine;
    GatherModernBlock(figures, piece, nullptr, state, viewed != kEmptyLine);
    PlaceAt(state, piece.start, axes);
    if (arc) WidenByModernArc(state, piece, axes, viewed);
    PlaceAt(state, piece.end, axes);
    WidenByPoint(state);
}

}  // namespace

void MeasureModernLine(RunRecord* run, const AheadLine& line) {
    ViewState* state = &run->state;
    const ViewRequest* request = &run->request;
    if (state->movesStopped) return;
    ModernMove move;
    const ModernBlockWords* words = line.empty ? nullptr : line.modern;
    if (run->lathe.cycle != 0 && TakeLatheProfileLine(run, line, PassedOverCounter(state))) return;
    InterpretModernWords(&state->modal, &run->lathe, PassedOverCounter(state), words, &move);
    if (run->lathe.cycle != 0) NoteLatheCycleLine(run);
    if (CutterPiecesWaiting(state->modal)) TakeCutterPieces(run);
    // Counted whether the block counts or not, so that both passes stop at the same line.
    if (move.kind >= kRapid && !CountBlockMoves(run, move.cycleOut != kNoCycle ? CycleMoveCount(move) : 1)) return;
    if (!BlockCounts(state)) return;
    if (move.kind >= kRapid) TakePendingExtents(state, &run->figures);
    const ViewedAxes axes = AxesOfView(request);
    const bool arc = move.kind == kClockwiseArc || move.kind == kCounterClockwiseArc;
    const MotionKind viewed = arc ? ViewedArcKind(move, axes) : kEmptyLine;
    // A block that feeds filament, sets the extruder's mode (M82, M83: extrusion not kNoCode), heats the
    // nozzle or the bed or sets the firmware's motion limits, or a slicer's mark, shows a print: its firmware's
    // planner times it from there on.
    const bool heating = words && words->firmwareMCode &&
                         (words->firmwareCode == 104 || words->firmwareCode == 109 || words->firmwareCode == 140 ||
                          words->firmwareCode == 190);
    const bool limits = words && words->firmwareMCode && IsPrintLimitCode(words->firmwareCode);
    const bool printSign =
        move.extrusion != 0 || (words && words->extrusion != -1) || heating || limits || line.slicerMark != 0;
    if (printSign && !run->figures.print.active)
        BeginPrintPlan(&run->figures.print, request->fileName, run->figures.feedSeconds, run->figures.rapidLength);
    if (line.slicerMark != 0) TakeSlicerMark(&run->figures.print, line.slicerMark);
    GatherModernBlock(&run->figures, move, words, state, viewed != kEmptyLine);
    if (move.kind < kRapid) return;
    if (move.cycleOut != kNoCycle) {
        // The drilling of each hole, as the drawing pass draws it: at most kMostCycleHoles of them,
        // made at once (the figures walk them too).
        BeginCannedWalk(run, move);
        ModernMove piece;
        bool atHole = false;
        while (NextWalkPiece(run, &piece, &atHole) != kWalkDone) {
            PlaceAt(state, piece.end, axes);
            WidenByPoint(state);
        }
        return;
    }
    PlaceAt(state, move.start, axes);
    if (arc) WidenByModernArc(state, move, axes, viewed);
    PlaceAt(state, move.end, axes);
    WidenByPoint(state);
}

void MeasureWalk(RunRecord* run, int32_t most) {
    ViewState* state = &run->state;
    const ViewedAxes axes = AxesOfView(&run->request);
    ModernMove piece;
    bool atHole = false;
    for (int32_t i = 0; i < most; ++i) {
        const int32_t given = NextWalkPiece(run, &piece, &atHole);
        if (given == kWalkDone) return;
        if (given == kWalkMove) MeasureLathePiece(state, &run->figures, piece, axes);
    }
}

void EndMeasuringPass(RunRecord* run) {
    ViewState* state = &run->state;
    const ViewRequest* request = &run->request;
    state->extents.extentFirst = state->extents.maxFirst - state->extents.minFirst;
    state->extents.extentSecond = state->extents.maxSecond - state->extents.minSecond;
    // Blocks before the first "%" are drawn unless a section measured a move of its own: a "%"
    // with nothing after it must not blank the picture.
    state->extents.programSeen = state->sectionMeasured;
    if (!state->sectionMeasured) TakeFiguresBack(&run->figures, run->figuresAside);
    state->extents.extentUnits = state->modal.firstMoveUnits != kUnitsUnset ? state->modal.firstMoveUnits : state->modal.units;
    EndFigures(state, &run->figures, request);
    StopReadAhead(run->ahead.get());
    if (run->lineIndex) EndLineIndex(run->lineIndex, state->lineNumber - 1, state->file);
    if (run->extentsCache) KeepMeasuredExtents(run->extentsCache, run->opened, state, run->figures, request);
    FileClose(state->file);
    state->file = kNoFile;
    StartDrawingPass(run);
    if (state->measureOnly) {
        // Nothing is drawn: the run is complete with its extents.
        state->progressBytes = state->fileSize;
        state->finished = 1;
        state->failed = state->programErrorLine != 0 ? 1 : 0;
        return;
    }
    ReopenForDrawing(state, request);
}
