// SPDX-License-Identifier: MIT
// One run's records: what it was asked, where it stands, how it projects and where it draws, and the
// reader of its file. Each run (the picture, a save, a search, a thumbnail) has its own, so that
// several can run side by side; they share nothing but the extents their owner keeps.
#pragma once
#include <climits>
#include <cstdint>
#include <memory>

#include "platform/file.h"
#include "render/drawing_surface.h"
#include "render/view_transform.h"
#include "run/block_walk.h"
#include "run/extents_cache.h"
#include "run/line_index.h"
#include "run/move_sink.h"
#include "run/run_checkpoints.h"
#include "run/path_colouring.h"
#include "run/program_figures.h"
#include "run/top_layer_moves.h"
#include "run/read_ahead.h"
#include "run/z_range.h"
#include "state/lathe_profile.h"
#include "state/program_figures.h"
#include "state/view_request.h"
#include "state/view_state.h"

constexpr int kRunLettersSize = kStatusTextSize;
constexpr double kNoPauseSeconds = 1e300;  // RunRecord::pauseAtSeconds: no pause by machine time  // as long as the dimensions strip can show

// A line whose drawing a run watches: where the drawing stood before it and after it, in model units
// of the viewed pair.
struct LineWatch {
    int32_t lineNumber = 0;  // 0: none
    int32_t seen = 0;        // the drawing pass has drawn the line
    Point3 before{};
    Point3 after{};
};

struct RunRecord {
    // Makes the run's reader (and its thread); a record is made once and used for run after run.
    RunRecord();
    // Ends a run left half way: its reader stopped and joined, its file closed.
    ~RunRecord();
    RunRecord(const RunRecord&) = delete;
    RunRecord& operator=(const RunRecord&) = delete;

    ViewRequest request{};      // BeginRun's copy; its fileName must outlive the run
    char axisLetters[kRunLettersSize]{};  // request.axisLetters points here: the owner's may change
    ViewState state{};
    ProgramFigures figures{};   // gathered by the measuring pass, kept with the extents
    FiguresBeforeSections figuresAside{};  // the measuring pass's figures before the first "%" line
    LatheProfile lathe{};       // the lathe cycle whose profile the pass is gathering (modern reading)
    ViewTransform transform{};  // set up when the drawing pass starts
    DrawContext draw{};         // draw.dc is the run's device: null draws nothing
    ExtentsCache* extentsCache = nullptr;  // the owner's kept extents; null keeps none
    LineIndex* lineIndex = nullptr;        // the owner's index of line starts, noted while measuring; null: none
    LineWatch watch{};          // its line is the owner's choice; BeginRun forgets what was seen
    int32_t pauseAfterLine = INT32_MAX;  // the drawing pass stops its slice after this line: a step-through
    // The drawing pass also stops its slice after the line whose machine time (MachineClock, rapids at
    // pauseRapidRate units per minute, PlainSeconds) reaches pauseAtSeconds: a play by machine time.
    double pauseAtSeconds = kNoPauseSeconds;
    double pauseRapidRate = 0;
    // While pausing by time: where the trace and the machine time stood when the last line began,
    // so that the owner can place the tool along it.
    Point3 pauseLineFrom{};
    double pauseLineFromSeconds = 0;
    RunCheckpoints* checkpoints = nullptr;  // the owner's: kept by the drawing pass when it has an index
    int32_t nextCheckpointLine = INT32_MAX;  // the line after which the next checkpoint is kept
    OpenedFile opened{};        // the identity of the run's file when it was opened
    ZRange zRange{};            // the drawing pass's Z range, from the request and the figures
    PathColouring colouring{};  // the drawing pass's colour mode
    TopLayerMoves topLayer{};   // the drawing pass's count of the top layer's moves
    Rect32 legend{};            // where the drawing pass drew the colour legend (right, bottom exclusive); empty: none
    BlockWalk walk{};           // the block whose moves the pass is making, if a slice ended inside it
    MoveSink* moveSink = nullptr;  // the owner's: takes the drawing pass's moves too; null none
    ToolTable tools{};          // the request's tool table, read by BeginRun (the modal state points here)
    std::unique_ptr<ReadAhead, ReadAheadDeleter> ahead;
};
