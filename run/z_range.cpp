// SPDX-License-Identifier: MIT
// The Z range of the drawing, and the part of a move within it.
#include "run/z_range.h"

#include <cmath>

#include "run/program_figures.h"

bool ZRangeSpan(double za, double zb, double low, double high, double* t0, double* t1) {
    if (!(low <= high)) return false;
    if (za == zb) {
        *t0 = 0.0;
        *t1 = 1.0;
        return za >= low && za <= high;
    }
    const double atLow = (low - za) / (zb - za);
    const double atHigh = (high - za) / (zb - za);
    const double enter = atLow < atHigh ? atLow : atHigh;
    const double leave = atLow < atHigh ? atHigh : atLow;
    *t0 = enter > 0.0 ? enter : 0.0;
    *t1 = leave < 1.0 ? leave : 1.0;
    // A move that only touches a limit has nothing to draw.
    return *t0 < *t1;
}

ZRange ZRangeOfRequest(const ViewRequest* request, const ProgramFigures& figures) {
    ZRange range{0, 0.0, 0.0};
    if (!DialectMakesNgcBlocks(request->dialect)) return range;
    if (request->layer > 0) {
        range.on = 1;
        if (!LayerRange(figures, request->layer, &range.low, &range.high)) {
            range.low = 1.0;
            range.high = 0.0;
        }
    } else if (request->zRangeOn) {
        range = {1, request->zLow, request->zHigh};
    }
    return range;
}
