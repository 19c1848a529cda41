// SPDX-License-Identifier: MIT
// The oblique view of the modern reading: the fit of the program's X Y Z box seen turned and tilted,
// and each move drawn through that view in three axes.
#pragma once
#include "input/ngc/modern_interpreter.h"
#include "run/fit.h"

struct RunRecord;

// The 2-D box (scale 1, view units, y up) that X Y Z bounds (the program's, or its extruding moves')
// take in the request's oblique view: the eight corners of the bounds' box, turned and tilted.
struct ObliqueBox {
    double minX;
    double maxX;
    double minY;
    double maxY;
};
ObliqueBox ProjectedBounds(const double min[3], const double max[3], double turn, double tilt);

// Computes into *fit the scale and origin that centre the projected bounds in 95 % of `picture`
// (with the request's fitExtrusion, those of the extruding moves), and the request's angles; the
// request's zoom and pan are ComputeFit's.
void ComputeObliqueFit(const ProgramFigures& figures, const ViewRequest* request, const Rect32& picture, Fit* fit);

// Where a move ends in the oblique view: its end, turned about the rotary axis the view wraps about.
Point3 ObliqueEnd(const RunRecord* run, const ModernMove& move);

// Draws one move of the modern reading in the oblique view: straight moves and arc chords in X Y Z,
// kept to the run's Z range and coloured by its colour mode; without a device only the trace moves.
// A program that turns one rotary axis is wrapped about it (run/rotary_wrap.h).
void DrawObliqueMove(RunRecord* run, const ModernMove& move);
