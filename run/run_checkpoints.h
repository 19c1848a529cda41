// SPDX-License-Identifier: MIT
// Where a drawing pass stood after some of its lines, kept so that a later run of the same view
// and file can begin there instead of at the file's start: a fixed number, spread over the file at
// lines the line index knows the next start of.
#pragma once
#include <cstdint>

#include "platform/file.h"
#include "render/view_transform.h"
#include "run/line_index.h"
#include "run/path_colouring.h"
#include "run/top_layer_moves.h"
#include "run/z_range.h"
#include "state/program_figures.h"
#include "state/view_state.h"

struct RunRecord;

constexpr int32_t kRunCheckpoints = 32;

struct RunCheckpoint {
    int32_t lineNumber;      // the pass had drawn this line
    uint64_t nextLineStart;  // where the next line begins in the file
    ViewState state;         // the pass's state then (its reading fields are not used)
    ViewTransform transform;
    ZRange zRange;           // the pass's setup from the request and the figures
    PathColouring colouring;
    TopLayerMoves topLayer;
};

struct RunCheckpoints {
    RunCheckpoint points[kRunCheckpoints];
    int32_t count;
    int32_t spacing;  // lines from one to the next: a multiple of the index's stride
    FileIdentity file;
    ProgramFigures figures;  // the run's, which the drawing pass only reads: one copy for them all
};
static_assert(sizeof(RunCheckpoints) <= 512 * 1024, "a checkpoint keeps what a resume needs");

// Forgets every checkpoint; a run of a new view or file begins with none.
void ClearRunCheckpoints(RunCheckpoints* checkpoints);

// Makes the run keep checkpoints as its drawing pass goes, once it begins with a complete index of
// its file: sets run->nextCheckpointLine. Call when the drawing pass has begun.
void PlanRunCheckpoints(RunRecord* run);

// Keeps a checkpoint of the run as it stands after line run->nextCheckpointLine, and plans the next.
void KeepRunCheckpoint(RunRecord* run);

// The last checkpoint before line `lineNumber`, or null.
const RunCheckpoint* CheckpointBefore(const RunCheckpoints& checkpoints, int32_t lineNumber);

// Places a run begun with BeginRun (of the view the checkpoints were kept in) at one of them: its
// file opened at the next line, its state and view as they were there; StepRun goes on from there.
// Returns 0; ESTALE when the file is no longer the one they were kept of, or the errno value of a
// failed open or seek; the run then stands as BeginRun left it.
int32_t ResumeRunAt(RunRecord* run, const RunCheckpoints& checkpoints, const RunCheckpoint& checkpoint);
