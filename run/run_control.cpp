// Beginning a run and stepping it: the file is read twice, in slices of at most 80 ms.
#include "run/run_control.h"

#include "input/block_interpreter.h"
#include "input/line_reader.h"
#include "platform/clock.h"
#include "render/drawing_surface.h"
#include "run/drawing_pass.h"
#include "run/extents_cache.h"
#include "run/line_rules.h"
#include "run/measuring_pass.h"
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

void OpenForRun(ViewState* state, const ViewRequest* request) {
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
    // An unchanged file read the same way has known extents: the run draws from its first line.
    MeasuredExtents known;
    if (FindMeasuredExtents(state->file, request, &known)) {
        RestoreMeasuredExtents(&known, state);
        StartDrawingPass(state, request);
    }
}

// The run's counters as the reader left them after the line; a failed read ends the run.
int32_t TakeAheadLine(ViewState* state, const AheadLine& line) {
    state->lineNumber = line.lineNumber;
    state->lineLength = line.lineLength;
    state->progressBytes = line.progressBytes;
    state->readStatus = line.readStatus;
    if (line.result < 0) {
        state->finished = 1;
        state->errorCode = line.errorCode;
    }
    return line.result;
}

void EndRun(ViewState* state) {
    state->progressBytes = state->fileSize;
    state->finished = 1;
    state->failed = 0;
    StopReadAhead();
    FileClose(state->file);
    state->file = kNoFile;
}

}  // namespace

void BeginRun(const ViewRequest* request) {
    ViewState* state = &viewState;
    AbandonRun();
    state->progressText[0] = '\0';
    state->dimensionsText[0] = '\0';
    LayoutScreen(request, &state->layout);
    state->pass = kMeasuringPass;
    state->finished = 0;
    state->failed = 0;
    state->lineNumber = 0;
    state->progressBytes = 0;
    state->inProgram = 0;
    state->programSeen = 0;
    state->bufferCount = 0;
    state->bufferPos = 0;
    state->posFirst = 0.0;
    state->posSecond = 0.0;
    state->maxFirst = 0.0;
    state->minFirst = 0.0;
    state->maxSecond = 0.0;
    state->minSecond = 0.0;
    state->extentFirst = 0.0;
    state->extentSecond = 0.0;
    ResetModalState(state);
    state->errorCode = 0;
    state->extentsPending = 0;
    state->sectionMeasured = 0;
    state->extentUnits = kUnitsUnset;
    state->unevaluatedLines = 0;
    state->otherDialectHint = 0;
    state->measureOnly = (request->options & kOptionMeasureOnly) != 0 ? 1 : 0;
}

void AbandonRun() {
    StopReadAhead();
    if (viewState.file != kNoFile) {
        FileClose(viewState.file);
        viewState.file = kNoFile;
    }
}

int32_t StepRun(const ViewRequest* request) {
    ViewState* state = &viewState;
    if (!state->finished && state->file == kNoFile) {
        OpenForRun(state, request);
        return 0;
    }
    int32_t result = RunSlice(state, request);
    ShowProgress(state);
    ShowDimensions(state, request);
    return result;
}

int32_t RunSlice(ViewState* state, const ViewRequest* request) {
    const uint32_t t0 = TickCount();
    const Rect32& picture = state->layout.picture;
    SetClipOrdered(picture.left, picture.top, picture.right, picture.bottom);

    if (Elapsed(t0) >= kSliceMilliseconds) return SliceResult(state);
    // The reading's passes, chosen once a slice so that a line pays no test for it.
    const bool modern = request->dialect == kDialectModern;
    void (*const measure)(ViewState*, const AheadLine&, const ViewRequest*) = modern ? MeasureModernLine : MeasureLine;
    void (*const draw)(ViewState*, const AheadLine&, const ViewRequest*) = modern ? DrawModernLine : DrawLine;

    // The clock is looked at every few lines (a line costs well under a microsecond); at every line
    // while a test's clock stands in, so that tests see each tick.
    constexpr int32_t kLinesPerLook = 8;
    const int32_t linesPerLook = tickSource ? 1 : kLinesPerLook;
    int32_t linesToLook = linesPerLook;
    for (;;) {
        if (state->finished) return 1;
        const AheadLine& line = *NextAheadLine(state, request);
        int32_t r = TakeAheadLine(state, line);
        char first[2] = {line.first, '\0'};
        ApplyLineRules(state, first);
        if (r == kLineRead) {
            if (state->pass == kMeasuringPass)
                measure(state, line, request);
            else
                draw(state, line, request);
        } else if (r == kEndOfFile) {
            if (state->pass == kDrawingPass) {
                EndRun(state);
                return 0;
            }
            EndMeasuringPass(state, request);
        } else {
            state->failed = 1;  // a failed read: the line is ignored and the run ends as a failure
        }
        if (--linesToLook != 0) continue;
        linesToLook = linesPerLook;
        if (!ElapsedSurelyBelow(t0, kSliceMilliseconds) && Elapsed(t0) >= kSliceMilliseconds)
            return SliceResult(state);
    }
}
