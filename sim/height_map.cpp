// SPDX-License-Identifier: MIT
// The height map's cells and the values they hold.
#include "sim/height_map.h"

#include <cmath>

// Lays square cells over the stock's XY box and converts between Z and the 16-bit steps they hold.
// Setup must succeed before the other functions are used, since they scale by the bounds and cell
// size it stores. Sweeps add each drop to removedSteps, so the volume needs no pass over the grid.
bool SetUpHeightMap(HeightMap* map, const StockBox& stock, int32_t cellsAlong) {
    const double width = stock.max[0] - stock.min[0];
    const double length = stock.max[1] - stock.min[1];
    map->columns = map->rows = 0;
    map->removedSteps = 0;
    map->cells.clear();
    // Written as negated comparisons so that NaN bounds fail too.
    if (!(width > 0) || !(length > 0) || !(stock.max[2] > stock.min[2])) return false;
    if (cellsAlong < 1) cellsAlong = 1;
    if (cellsAlong > kMostSimCells) cellsAlong = kMostSimCells;
    map->cell = (width > length ? width : length) / cellsAlong;
    const auto along = [&](double side) {
        // The slack stops rounding error from adding a row: 100 x 50 at 1000 cells gives cell 0.1
        // and 500 rows, not 501.
        const double n = std::ceil(side / map->cell - 1e-9);
        return n < 1 ? 1 : n > cellsAlong ? cellsAlong : static_cast<int32_t>(n);
    };
    map->columns = along(width);
    map->rows = along(length);
    // Cells whose volume is past the doubles (far coordinates) have none to cut from.
    if (!std::isfinite(static_cast<double>(map->columns) * map->rows * map->cell * map->cell *
                       (stock.max[2] - stock.min[2]))) {
        map->columns = map->rows = 0;
        return false;
    }
    map->x0 = stock.min[0];
    map->y1 = stock.max[1];
    map->z0 = stock.min[2];
    map->z1 = stock.max[2];
    map->cells.assign(static_cast<size_t>(map->columns) * map->rows, kFullHeight);
    return true;
}

double ZOfValue(const HeightMap& map, uint16_t value) { return map.z0 + value / 65535.0 * (map.z1 - map.z0); }

uint16_t ValueOfZ(const HeightMap& map, double z) {
    const double v = (z - map.z0) / (map.z1 - map.z0) * 65535.0;
    // Catches NaN as well as Z at or below the bottom, before the cast.
    if (!(v > 0)) return 0;
    if (v >= 65535.0) return kFullHeight;
    return static_cast<uint16_t>(v + 0.5);
}

double RemovedVolume(const HeightMap& map) {
    return static_cast<double>(map.removedSteps) / 65535.0 * (map.z1 - map.z0) * map.cell * map.cell;
}
