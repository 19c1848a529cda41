// SPDX-License-Identifier: MIT
// The stock's top as a height map: rows x columns of 16-bit cells over the stock's XY box, each the
// Z of the material at the cell's centre. Its size is set by the cells along the longer side alone,
// whatever the program's length.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/stock_box.h"

constexpr int32_t kDefaultSimCells = 1024;
constexpr int32_t kMostSimCells = 8192;
constexpr uint16_t kFullHeight = 65535;  // a cell at the stock's top

struct HeightMap {
    int32_t columns = 0;  // along X, column 0 at the stock's -X edge
    int32_t rows = 0;     // along Y, row 0 at the stock's +Y edge
    double x0 = 0;        // the stock's -X edge
    double y1 = 0;        // the stock's +Y edge
    double cell = 1;      // a cell's side, in the program's unit
    double z0 = 0;        // the stock's bottom (value 0) and top (kFullHeight)
    double z1 = 1;
    int64_t removedSteps = 0;   // the sum of every cell's drop, in value steps
    std::vector<uint16_t> cells;  // row by row; made once, when the map is set up
};

// Sets up *map over `stock` with `cellsAlong` cells (1 .. kMostSimCells) along its longer side, every
// cell at the top. False (an empty map) for a stock without width, length or height, or whose cells'
// volume is too large for a double (far coordinates).
bool SetUpHeightMap(HeightMap* map, const StockBox& stock, int32_t cellsAlong);

// The Z a cell's value stands for, and the value of a Z (clamped to the stock, rounded).
double ZOfValue(const HeightMap& map, uint16_t value);
uint16_t ValueOfZ(const HeightMap& map, double z);

// The X, Y of a cell's centre.
inline double CellX(const HeightMap& map, int32_t column) { return map.x0 + (column + 0.5) * map.cell; }
inline double CellY(const HeightMap& map, int32_t row) { return map.y1 - (row + 0.5) * map.cell; }

// The cell's height, Z.
inline double HeightAt(const HeightMap& map, int32_t column, int32_t row) {
    return ZOfValue(map, map.cells[static_cast<size_t>(row) * map.columns + column]);
}

// The volume cut from the stock so far, in the program's unit cubed.
double RemovedVolume(const HeightMap& map);
