// SPDX-License-Identifier: MIT
// The moves of the top layer shown: the drawing pass counts those it draws in it and, when the
// request says, draws only the first of them, so the picture shows the print up to a move of its
// layer.
#pragma once
#include <cstdint>

#include "input/ngc/modern_interpreter.h"
#include "state/program_figures.h"
#include "state/view_request.h"

struct TopLayerMoves {
    int32_t on;      // a top layer is counted
    double low;      // its Z range
    double high;
    int64_t limit;   // moves of it drawn; 0 all
    int64_t seen;    // moves of it the pass has come to, drawn or not
};

// The request's top layer (topLayer, 1 the lowest, of the figures' layers) and its limit.
TopLayerMoves TopLayerMovesOf(const ViewRequest* request, const ProgramFigures& figures);

// Counts a move the pass would draw; false for one of the top layer past the limit.
inline bool TakeTopLayerMove(TopLayerMoves* top, const ModernMove& move) {
    if (move.end.z < top->low || move.end.z > top->high) return true;
    top->seen += 1;
    return top->limit <= 0 || top->seen <= top->limit;
}
