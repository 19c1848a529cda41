// SPDX-License-Identifier: MIT
// The path's colour modes in the drawing pass: the colour and style of each move of the modern
// reading, and the legend drawn over the picture at the end.
#pragma once
#include <cstdint>

#include "input/ngc/modern_interpreter.h"
#include "run/legend_place.h"
#include "state/program_figures.h"
#include "state/view_request.h"

struct RunRecord;

// Set up once a drawing pass from the request and the measured figures.
struct PathColouring {
    int32_t mode;      // kColourMode...; kColourModeDefault colours nothing (and so the classic reading)
    int32_t printer;   // the program extrudes: moves that do not are travel, drawn as rapids
    double zTop;       // the depth ramp's ends: the Z levels of the feed moves, or their Z range
    double zBottom;
    double feedLow;    // the feed ramp's ends, units per minute
    double feedHigh;
    int32_t feature;   // the slicer's feature of the moves now drawn, by its last mark (the feature mode)
    uint32_t hiddenFeatures;  // the request's: features not drawn, nor in the legend
};

PathColouring PathColouringOf(const ViewRequest* request, const ProgramFigures& figures);

// A slicer's mark read with a line of the drawing pass: a feature's mark sets the feature drawn.
void TakeColouringMark(PathColouring* colouring, int16_t mark);

// How a move is drawn: dashed as travel or solid, and in which colour (colourOn 0: the palette's black).
struct MoveLook {
    int32_t travel;
    int32_t colourOn;
    uint32_t rgb;
};

MoveLook LookOfMove(const PathColouring& colouring, const ProgramFigures& figures, const ModernMove& move,
                    const ModalState& modal);

// The size of the legend a picture of `request` shows for its colour mode, from the measured
// figures; 0 x 0 when it shows none (the default colours, the classic reading).
LegendSize ColourLegendSize(const ViewRequest* request, const ProgramFigures& figures);

// Draws the colour mode's legend, before the path, in a corner the path's box leaves free (the fit
// leaves one), and notes its place in run->legend.
void DrawColourLegend(RunRecord* run);
