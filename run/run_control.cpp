// SPDX-License-Identifier: MIT
// Beginning a run and stepping it: the file is read twice, in slices of at most 80 ms.
#include "run/run_control.h"

#include <cassert>
#include <cstdio>
#include <cstring>

#include "input/classic/block_interpreter.h"
#include "input/line_reader.h"
#include "input/program_text.h"
#include "input/tool_table.h"
#include "platform/clock.h"
#include "render/drawing_surface.h"
#include "run/drawing_pass.h"
#include "run/extents_cache.h"
#include "run/line_rules.h"
#include "run/machine_clock.h"
#include "run/measuring_pass.h"
#include "run/program_figures.h"
#include "run/read_ahead.h"
#include "status/screen_layout.h"
#include "status/status_texts.h"

namespace {

// Milliseconds since t0; the 32-bit difference taken as signed keeps a wrapped clock right.
uint32_t Elapsed(uint32_t t0) {
    int64_t difference = static_cast<int32_t>(TickCount() - t0);
    return static_cast<uint32_t>(difference < 0 ? -difference : difference);
}

int32_t SliceResult(const ViewState* state) { return state->finished ? 1 : 0; }

void OpenForRun(RunRecord* run) {
    ViewState* state = &run->state;
    const ViewRequest* request = &run->request;
    int32_t error = FileOpenRead(request->fileName, &state->file);
    if (error != 0) {
        state->finished = 1;
        state->failed = request->fileName && request->fileName[0] ? 1 : 0;  // no file named: an empty frame, no error
        state->errorCode = error;
        state->file = kNoFile;
        state->fileSize = UINT64_MAX;  // the size of no file: the progress reads 0 %
        return;
    }
    state->fileSize = FileSize(state->file);
    state->textKind = ReadProgramTextKind(state->file);
    // An unchanged file read the same way has known extents: the run draws from its first line.
    KeptExtents known;
    // A run that keeps a line index measures unless the index is of this file already.
    if (run->extentsCache && FindMeasuredExtents(run->extentsCache, state->file, request, &run->opened, &known) &&
        (!run->lineIndex || LineIndexIsOf(*run->lineIndex, run->opened.identity, request->dialect))) {
        RestoreMeasuredExtents(&known, state, &run->figures);
        StartDrawingPass(run);
    } else if (run->lineIndex) {
        ClearLineIndex(run->lineIndex, request->dialect);
    }
}

// The run's counters as the reader left them after the line (a read error is only ever the last
// line's); a failed read ends the run.
int32_t TakeAheadLine(ViewState* state, const AheadLine& line) {
    static_cast<ReadCounters&>(*state) = line;
    if (line.result < 0) state->finished = 1;
    return line.result;
}

void TakeProgramError(RunRecord* run) {
    ViewState* state = &run->state;
    const ReadingError error = AheadProgramError(run->ahead.get());
    state->programErrorLine = error.line > 0 ? error.line : 1;  // the run fails as a program stopped at a line
    snprintf(state->programError, sizeof state->programError, "%s", error.text);
    state->programErrorOutside = error.outside ? 1 : 0;
}

// What follows a line once its moves are made: the watched line's drawing noted, a checkpoint kept.
// True when the slice ends after it (a step-through's line is drawn).
bool EndLine(RunRecord* run, const AheadLine& line) {
    ViewState* state = &run->state;
    if (state->pass != kDrawingPass) return false;
    if (state->lineNumber == run->watch.lineNumber) {
        run->watch.after = state->trace.lastModel;
        run->watch.seen = 1;
    }
    // A checkpoint holds no parameters or flow: a program that has had them is not resumed.
    if (state->lineNumber == run->nextCheckpointLine && !line.parametric) KeepRunCheckpoint(run);
    if (state->lineNumber >= run->pauseAfterLine) return true;
    return run->pauseAtSeconds != kNoPauseSeconds && PlainSeconds(state->clock, run->pauseRapidRate) >= run->pauseAtSeconds;
}

bool TimeIsUp(uint32_t t0) { return !ElapsedSurelyBelow(t0, kSliceMilliseconds) && Elapsed(t0) >= kSliceMilliseconds; }

// Makes the moves of the block in run->walk, looking at the clock every `movesPerLook` of them.
// False when the slice's time is up first: the next slice goes on with the block.
bool WalkOn(RunRecord* run, uint32_t t0, int32_t movesPerLook) {
    void (*const walk)(RunRecord*, int32_t) = run->state.pass == kMeasuringPass ? MeasureWalk : DrawWalk;
    for (;;) {
        walk(run, movesPerLook);
        if (run->walk.kind == kWalkNone) return true;
        if (TimeIsUp(t0)) return false;
    }
}

// The request's tool table, once a run: one that cannot be read holds no tool (its error says why).
void LoadRunTools(RunRecord* run) {
    run->tools.count = 0;
    run->tools.error[0] = '\0';
    if (run->request.toolTableFile == nullptr || !DialectMakesNgcBlocks(run->request.dialect)) return;
    ReadToolTable(run->request.toolTableFile, &run->tools);
    run->state.modal.toolTable = &run->tools;
}

void EndRun(RunRecord* run) {
    ViewState* state = &run->state;
    state->progressBytes = state->fileSize;
    state->finished = 1;
    state->failed = state->programErrorLine != 0 ? 1 : 0;
    StopReadAhead(run->ahead.get());
    FileClose(state->file);
    state->file = kNoFile;
}

}  // namespace

void BeginRun(RunRecord* run, const ViewRequest* request) {
    AbandonRun(run);
    run->request = *request;
    if (request->axisLetters) {
        strncpy(run->axisLetters, request->axisLetters, kRunLettersSize - 1);
        run->axisLetters[kRunLettersSize - 1] = '\0';
        run->request.axisLetters = run->axisLetters;
    }
    run->state = ViewState{};
    LoadRunTools(run);
    run->lathe = LatheProfile{};  // a run that ended inside a lathe cycle's profile leaves none to the next
    run->opened = OpenedFile{};
    run->watch.seen = 0;
    run->walk.kind = kWalkNone;
    run->state.measureOnly = (request->options & kOptionMeasureOnly) != 0 ? 1 : 0;
    BeginProgramFigures(&run->figures, &run->request);
    run->figuresAside = {};
    LayoutScreen(&run->draw, &run->request, &run->state.layout);
}

void AbandonRun(RunRecord* run) {
    run->walk.kind = kWalkNone;
    StopReadAhead(run->ahead.get());
    FileClose(run->state.file);
    run->state.file = kNoFile;
}

int32_t StepRun(RunRecord* run) {
    ViewState* state = &run->state;
    if (!state->finished && state->file == kNoFile) {
        OpenForRun(run);
        return 0;
    }
    int32_t result = RunSlice(run);
    ShowProgress(&run->draw, state);
    ShowDimensions(&run->draw, state, run->figures, &run->request);
    return result;
}

int32_t RunSlice(RunRecord* run) {
    ViewState* state = &run->state;
    const ViewRequest* request = &run->request;
    const uint32_t t0 = TickCount();
    const Rect32& picture = state->layout.picture;
    SetClipOrdered(&run->draw, picture.left, picture.top, picture.right, picture.bottom);

    if (Elapsed(t0) >= kSliceMilliseconds) return SliceResult(state);
    // The passes of the reading's blocks, chosen once a slice so that a line pays no test for it.
    const bool ngc = AheadBlocks(run->ahead.get(), request->dialect) == kNgcBlocks;
    void (*const measure)(RunRecord*, const AheadLine&) = ngc ? MeasureModernLine : MeasureLine;
    void (*const draw)(RunRecord*, const AheadLine&) = ngc ? DrawModernLine : DrawLine;

    // The clock is looked at every few lines (a line costs well under a microsecond) and every few
    // dozen moves of a block that makes many; at every line and move while a test's clock stands
    // in, so that tests see each tick.
    constexpr int32_t kLinesPerLook = 8;
    constexpr int32_t kMovesPerLook = 64;
    const int32_t linesPerLook = tickSource ? 1 : kLinesPerLook;
    const int32_t movesPerLook = tickSource ? 1 : kMovesPerLook;
    int32_t linesToLook = linesPerLook;
    for (;;) {
        if (state->finished) return 1;
        assert(state->pass == kMeasuringPass || state->pass == kDrawingPass);
        if (run->walk.kind != kWalkNone) {
            // The block the last slice ended inside goes on before the next line is read.
            assert(run->walk.line != nullptr);
            if (!WalkOn(run, t0, movesPerLook)) return SliceResult(state);
            if (EndLine(run, *run->walk.line)) return SliceResult(state);
            continue;
        }
        const AheadLine& line = *NextAheadLine(run);
        int32_t r = TakeAheadLine(state, line);
        // Past a stop at the moves' limit the reader may still name a later line; the pass's stands.
        if (line.programError && !state->movesStopped) TakeProgramError(run);
        if (line.first == '%' && !state->extents.programSeen && state->pass == kMeasuringPass)
            SetFiguresAside(&run->figures, &run->figuresAside);
        ApplyLineRules(state, line.first);
        if (r == kLineRead) {
            if (state->pass == kMeasuringPass) {
                if (run->lineIndex) NoteLineStart(run->lineIndex, state->lineNumber, state->lineStart);
                measure(run, line);
            } else {
                if (state->lineNumber == run->watch.lineNumber) run->watch.before = state->trace.lastModel;
                if (run->pauseAtSeconds != kNoPauseSeconds) {
                    run->pauseLineFrom = state->trace.lastModel;
                    run->pauseLineFromSeconds = PlainSeconds(state->clock, run->pauseRapidRate);
                }
                draw(run, line);
            }
            if (run->walk.kind != kWalkNone) {
                run->walk.line = &line;
                if (!WalkOn(run, t0, movesPerLook)) return SliceResult(state);
            }
            if (EndLine(run, line)) return SliceResult(state);
        } else if (r == kEndOfFile) {
            if (state->pass == kDrawingPass) {
                EndRun(run);
                return 0;
            }
            EndMeasuringPass(run);
        } else {
            state->failed = 1;  // a failed read: the line is ignored and the run ends as a failure
        }
        if (--linesToLook != 0) continue;
        linesToLook = linesPerLook;
        if (TimeIsUp(t0)) return SliceResult(state);
    }
}
