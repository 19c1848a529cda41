// SPDX-License-Identifier: MIT
// The simulated part in a picture: the height map shaded by a light from the upper left, seen from
// above on the XY pair or as a surface in the oblique view, drawn by the run's own transform.
#pragma once
#include <QImage>

#include "run/run_record.h"
#include "sim/height_map.h"

// Paints the part over the picture area of `image`, which the run has drawn its path into: the area
// is cleared to the background first, and with `pathOver` the path's pixels are put back over the part.
void DrawSimulatedPart(QImage* image, const RunRecord& run, const HeightMap& map, bool pathOver);
