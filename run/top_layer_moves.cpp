// SPDX-License-Identifier: MIT
// The top layer's range from the figures' layers.
#include "run/top_layer_moves.h"

#include "run/program_figures.h"

TopLayerMoves TopLayerMovesOf(const ViewRequest* request, const ProgramFigures& figures) {
    TopLayerMoves top{};
    if (request->topLayer <= 0 || !DialectMakesNgcBlocks(request->dialect)) return top;
    if (!LayerRange(figures, request->topLayer, &top.low, &top.high)) return top;
    top.on = 1;
    top.limit = request->topLayerMoves;
    return top;
}
