// SPDX-License-Identifier: MIT
// The stock a cut simulation cuts: a box, given on the command line or made from the program's bounds.
#pragma once
#include <cstdint>

struct ProgramFigures;

struct StockBox {
    double min[3];  // X Y Z, in the program's unit
    double max[3];
};

// Reads "X0:X1,Y0:Y1,Z0:Z1" (each pair low:high, low < high). False for any other text.
bool ReadStockBox(const char* text, StockBox* stock);

// The stock of a measured program: its XY bounds widened by `toolRadius`; its top at Z 0, or at the
// highest level feed above 0; its bottom below the deepest feed (by a tenth of the depth, at least
// 1 mm or 0.04 in by `units`).
StockBox DefaultStock(const ProgramFigures& figures, double toolRadius, int32_t units);
