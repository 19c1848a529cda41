// SPDX-License-Identifier: MIT
// The Z range of the drawing: which part of a move lies between two heights, and the range a
// request asks for (its own, or one layer of the measured Z levels).
#pragma once
#include <cstdint>

#include "state/program_figures.h"
#include "state/view_request.h"

// The part of a straight move from height za to zb with low <= Z <= high, as fractions t0 <= t1
// of the way along it; false when no part of it lies in the range, or only a point (a level move
// lies wholly in or out).
bool ZRangeSpan(double za, double zb, double low, double high, double* t0, double* t1);

// The range a drawing pass keeps to: off, or from low to high.
struct ZRange {
    int32_t on;
    double low;
    double high;
};

// The request's range: its --z-range, or its layer of the figures' levels (a layer the program
// does not have gives a range nothing is in), or off. The classic reading sees no Z of its own: off.
ZRange ZRangeOfRequest(const ViewRequest* request, const ProgramFigures& figures);
