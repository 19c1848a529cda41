// SPDX-License-Identifier: MIT
// One straight move of a tool through the height map: the volume its profile sweeps, cell by cell.
#pragma once
#include <cstdint>

#include "render/view_transform.h"
#include "sim/height_map.h"
#include "sim/tool_shapes.h"

// Sweeps `shape`, its tip going straight from a to b (X Y Z), through the map: each cell whose centre
// the tool passes within its radius is lowered to the lowest the tool's surface reaches over it. Only
// the rows and columns the move's capsule covers are visited. Returns the value steps removed.
int64_t SweepStraight(HeightMap* map, const ToolShape& shape, const Point3& a, const Point3& b);
