// SPDX-License-Identifier: MIT
// The drawing pass's checkpoints: kept at lines whose next start the index holds, resumed by a seek.
#include "run/run_checkpoints.h"

#include <cerrno>
#include <climits>

#include "run/run_control.h"
#include "run/run_record.h"

void ClearRunCheckpoints(RunCheckpoints* checkpoints) {
    checkpoints->count = 0;
    checkpoints->spacing = 0;
    checkpoints->file = FileIdentity{};
}

void PlanRunCheckpoints(RunRecord* run) {
    run->nextCheckpointLine = INT32_MAX;
    RunCheckpoints* checkpoints = run->checkpoints;
    const LineIndex* index = run->lineIndex;
    if (!checkpoints || !index || !index->complete || !run->opened.known) return;
    if (!LineIndexIsOf(*index, run->opened.identity, run->request.dialect)) return;
    ClearRunCheckpoints(checkpoints);
    checkpoints->file = run->opened.identity;
    checkpoints->figures = run->figures;
    // Evenly over the file, each after a line whose successor's start the index holds.
    const int32_t stride = index->stride;
    const int32_t wanted = index->lines / (kRunCheckpoints + 1) + 1;
    checkpoints->spacing = (wanted + stride - 1) / stride * stride;
    if (checkpoints->spacing < index->lines) run->nextCheckpointLine = checkpoints->spacing;
}

void KeepRunCheckpoint(RunRecord* run) {
    RunCheckpoints* checkpoints = run->checkpoints;
    const int32_t line = run->nextCheckpointLine;
    run->nextCheckpointLine = INT32_MAX;
    if (!checkpoints || !run->lineIndex || checkpoints->count == kRunCheckpoints) return;
    const LineIndex& index = *run->lineIndex;
    const int32_t entry = line / index.stride;
    if (line % index.stride != 0 || entry >= index.count) return;
    RunCheckpoint* point = &checkpoints->points[checkpoints->count++];
    point->lineNumber = line;
    point->nextLineStart = index.starts[entry];
    point->state = run->state;
    point->transform = run->transform;
    point->zRange = run->zRange;
    point->colouring = run->colouring;
    point->topLayer = run->topLayer;
    if (line + checkpoints->spacing < index.lines) run->nextCheckpointLine = line + checkpoints->spacing;
}

const RunCheckpoint* CheckpointBefore(const RunCheckpoints& checkpoints, int32_t lineNumber) {
    const RunCheckpoint* best = nullptr;
    for (int32_t i = 0; i < checkpoints.count; ++i)
        if (checkpoints.points[i].lineNumber < lineNumber) best = &checkpoints.points[i];
    return best;
}

int32_t ResumeRunAt(RunRecord* run, const RunCheckpoints& checkpoints, const RunCheckpoint& checkpoint) {
    AbandonRun(run);
    FileHandle file = kNoFile;
    int32_t error = FileOpenRead(run->request.fileName, &file);
    FileIdentity identity{};
    if (error == 0) error = FileIdentityOf(file, &identity);
    if (error == 0 && !SameFileIdentity(identity, checkpoints.file)) error = ESTALE;
    if (error == 0) error = FileSeek(file, checkpoint.nextLineStart);
    if (error != 0) {
        FileClose(file);
        return error;
    }
    const ScreenLayout layout = run->state.layout;
    run->state = checkpoint.state;
    run->state.layout = layout;
    run->state.file = file;
    run->state.readFrom = checkpoint.nextLineStart;
    run->state.measureOnly = 0;
    run->figures = checkpoints.figures;
    run->transform = checkpoint.transform;
    run->zRange = checkpoint.zRange;
    run->colouring = checkpoint.colouring;
    run->topLayer = checkpoint.topLayer;
    return 0;
}
