// SPDX-License-Identifier: MIT
// One straight move of a tool through the height map: the volume its profile sweeps, cell by cell.
#pragma once
#include <cstdint>
#include <vector>

#include "render/view_transform.h"
#include "sim/height_map.h"
#include "sim/tool_shapes.h"

// A tool's profile in the map's cells and value steps, for short moves: the rise of its surface above
// the tip at each cell offset (dx, dy) within `reach` cells, a rise no cell reaches beyond its radius.
struct ToolStamp {
    int32_t reach = 0;          // 0: no stamp (a tool too wide in cells), every move swept exactly
    std::vector<int32_t> rise;  // (2 reach + 1) squared, row by row
};

constexpr int32_t kMostStampReach = 96;  // cells: wider tools are swept exactly

// Makes the stamp of `shape` over `map`'s cells.
void MakeToolStamp(const HeightMap& map, const ToolShape& shape, ToolStamp* stamp);

// Sweeps `shape`, its tip going straight from a to b (X Y Z), through the map: each cell whose centre
// the tool passes within its radius is lowered to the lowest the tool's surface reaches over it. Only
// the rows and columns the move's capsule covers are visited. A move of a few cells (the tiny steps of
// a finishing program) is stamped instead, with `stamp` when it has one: the tool's profile put at
// points half a cell apart along it, each at the cell it falls in, which keeps it within a cell.
// Returns the value steps removed.
int64_t SweepStraight(HeightMap* map, const ToolShape& shape, const ToolStamp* stamp, const Point3& a, const Point3& b);
