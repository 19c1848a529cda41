// SPDX-License-Identifier: MIT
// The stock box: read from its text, or made from the program's figures.
#include "sim/stock_box.h"

#include <cmath>
#include <cstring>

#include "input/word_scanner.h"
#include "state/modal_codes.h"
#include "state/program_figures.h"

namespace {

// "low:high" up to the next ',' or the end at *p, moving *p past it (and the ',').
bool ReadRange(const char** p, double* low, double* high) {
    char text[64];
    const char* end = strchr(*p, ',');
    if (end == nullptr) end = *p + strlen(*p);
    const size_t length = static_cast<size_t>(end - *p);
    if (length == 0 || length >= sizeof text) return false;
    memcpy(text, *p, length);
    text[length] = '\0';
    char* colon = strchr(text, ':');
    if (colon == nullptr) return false;
    *colon = '\0';
    *low = ParseNumber(text);
    *high = ParseNumber(colon + 1);
    *p = *end == ',' ? end + 1 : end;
    return *low != kInvalidNumber && *high != kInvalidNumber && std::isfinite(*low) && std::isfinite(*high) &&
           *low < *high;
}

}  // namespace

bool ReadStockBox(const char* text, StockBox* stock) {
    const char* p = text;
    for (int32_t axis = 0; axis < 3; ++axis) {
        if (!ReadRange(&p, &stock->min[axis], &stock->max[axis])) return false;
        if ((axis < 2) != (p[-1] == ',')) return false;
    }
    return *p == '\0';
}

StockBox DefaultStock(const ProgramFigures& figures, double toolRadius, int32_t units) {
    StockBox stock{};
    for (int32_t axis = 0; axis < 2; ++axis) {
        stock.min[axis] = figures.minAxis[axis] - toolRadius;
        stock.max[axis] = figures.maxAxis[axis] + toolRadius;
    }
    const double deepest = figures.feedZSeen ? figures.feedZMin : figures.minAxis[2];
    // A level feed above 0 cuts there; a feed that only climbs (a retract) does not.
    const double highest = figures.levelsOverflow ? figures.feedZMax
                           : figures.levelCount > 0 ? figures.levels[figures.levelCount - 1]
                                                    : 0.0;
    const double top = highest > 0 ? highest : 0.0;
    const double least = units == kUnitsInch ? 0.04 : 1.0;
    const double depth = top - (deepest < top ? deepest : top);
    stock.max[2] = top;
    stock.min[2] = top - depth - (depth * 0.1 > least ? depth * 0.1 : least);
    return stock;
}
