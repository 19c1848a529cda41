// SPDX-License-Identifier: MIT
// Gathering the program's figures while the measuring pass reads: each counted move, dwell and tool
// change adds to the state's ProgramFigures; nothing grows with the program.
#pragma once
#include <cstdint>

#include "input/classic/block_interpreter.h"
#include "input/ngc/modern_interpreter.h"
#include "state/program_figures.h"
#include "state/view_state.h"

// Starts the figures of a run: bounds at the program's zero, the axes the reading sees (the classic
// reading sees only the viewed pair, by the request's axis letters).
void BeginProgramFigures(ProgramFigures* figures, const ViewRequest* request);

// Bounds back at the program's zero, as the extents when a "%" section measures its first move.
void ResetFigureBounds(ProgramFigures* figures);

// The figures of the blocks before a file's first "%" line, set aside: they count only if no section
// measures a move of its own (the drawing pass then draws them), as the bounds go.
struct FiguresBeforeSections {
    int32_t held;  // 1 once a "%" line set them aside
    double rapidLength;
    double feedLength;
    double feedSeconds;
    double dwellSeconds;
    int64_t untimedMoves;
    int64_t moves;
    int64_t arcs;
};

// At the file's first "%" line: takes the lengths, times and counts so far out of the figures.
void SetFiguresAside(ProgramFigures* figures, FiguresBeforeSections* aside);
// At the end of the measuring pass when no section measured a move: gives them back.
void TakeFiguresBack(ProgramFigures* figures, const FiguresBeforeSections& aside);

// A counted block of the classic reading on the viewed pair: increments and centre from its start.
// Every block is a move to that reading; one without an axis word moves nowhere and is not counted.
void GatherClassicMove(ProgramFigures* figures, const ClassicBlockWords& words, MotionKind kind, double incFirst,
                       double incSecond, double centreFirst, double centreSecond);

// A counted block of the modern reading with its words (null for an empty line), after the
// interpreter applied them to state->modal: its move if it has one, dwells, tools and speeds. The
// bounds of an arc in the viewed plane are left to the extents (arcInView), which EndFigures takes in.
void GatherModernBlock(ProgramFigures* figures, const ModernMove& move, const ModernBlockWords* words,
                       const ViewState* state, bool arcInView);

// The feed rate in force in units of the first move per minute: under G94 with F above 0, else -1.
double FeedPerMinute(const ModalState& modal);

// The seconds a feed of `length` along `move` takes at the rate in force (G94, G93, G95, G96 with
// G95), -1 when the rate is not known (no F, or G95 without S); *perMinute is the G94 rate it runs
// at, else -1.
double FeedSeconds(double length, const ModernMove& move, const ModalState& modal, double* perMinute);
// The seconds of a feed that turns rotary axes alone, -1 when the rate is not known.
double RotaryFeedSeconds(const ModernMove& move, const ModalState& modal);
// The seconds of a feed move (straight, arc or helix) as the figures time it, -1 when not known.
double FeedMoveSeconds(const ModernMove& move, const ModalState& modal);
// The seconds a block's G4 dwells; 0 for any other block.
double DwellSeconds(const ModernBlockWords& words);

// The true length of a move of the modern reading: a helix by its turns and rise.
double ModernMoveLength(const ModernMove& move);

// The layers: the distinct Z levels of level feed moves, or kLayerBands bands of the feed moves' Z
// range when there are more than the table holds, or none. 0 when the program has no feed move.
int32_t LayerCount(const ProgramFigures& figures);
// The Z range of layer `layer` (1, the lowest, to LayerCount); false when there is no such layer.
bool LayerRange(const ProgramFigures& figures, int32_t layer, double* low, double* high);

// The tools to report: those put in by M6, or in a program without M6, those named by T words.
const ToolSet& ReportedTools(const ProgramFigures& figures);

// Estimated seconds: feeds and dwells as gathered, rapids at `rapidRate` units per minute; a print's
// moves as its planner timed them.
double EstimatedSeconds(const ProgramFigures& figures, double rapidRate);
