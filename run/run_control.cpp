// Beginning a run and stepping it: the file is read twice, in slices of at most 80 ms.
#include "run/run_control.h"

#include <cstdlib>
#include <cstring>

#include "input/block_interpreter.h"
#include "input/line_reader.h"
#include "input/modern_cleaner.h"
#include "input/word_scanner.h"
#include "platform/clock.h"
#include "render/drawing_surface.h"
#include "run/drawing_pass.h"
#include "run/extents_cache.h"
#include "run/line_rules.h"
#include "run/measuring_pass.h"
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

void EndRun(ViewState* state) {
    state->progressBytes = state->fileSize;
    state->finished = 1;
    state->failed = 0;
    FileClose(state->file);
    state->file = kNoFile;
}

}  // namespace

void BeginRun(const ViewRequest* request) {
    ViewState* state = &viewState;
    state->progressText[0] = '\0';
    state->dimensionsText[0] = '\0';
    LayoutScreen(request, &state->layout);
    if (state->file != kNoFile) {
        FileClose(state->file);
        state->file = kNoFile;
    }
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

    char line[kLineBufferSize];
    memset(line, 0, sizeof line);
    if (Elapsed(t0) >= kSliceMilliseconds) return SliceResult(state);
    // The reading's cleaner and passes, chosen once a slice so that a line pays no test for it.
    const bool modern = request->dialect == kDialectModern;
    void (*const clean)(char*) = modern ? CleanModernLine : CleanClassicLine;
    void (*const measure)(ViewState*, const char*, const ViewRequest*) = modern ? MeasureModernLine : MeasureLine;
    void (*const draw)(ViewState*, const char*, const ViewRequest*) = modern ? DrawModernLine : DrawLine;

    for (;;) {
        if (state->finished) return 1;
        int32_t r = ReadNextLine(state, line);
        clean(line);
        ApplyLineRules(state, line);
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
        if (!ElapsedSurelyBelow(t0, kSliceMilliseconds) && Elapsed(t0) >= kSliceMilliseconds)
            return SliceResult(state);
    }
}
