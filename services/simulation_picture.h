// SPDX-License-Identifier: MIT
// The simulated part in a picture: the height map shaded by a light from the upper left, seen from
// above on the XY pair or as a surface in the oblique view, turned as the run's view is.
#pragma once
#include <QImage>

#include "run/run_record.h"
#include "sim/cut_simulation.h"

// Paints the part over the picture area of `image`, which the run has drawn its path into: the area
// is cleared to the background first and the part fitted to its stock, or with `pathOver` drawn in the
// path's view and the path's pixels put back over it.
// A turned part is drawn as a half-section, Z across and the radius up: the section above the axis,
// the turned surface shaded below it.
void DrawSimulatedPart(QImage* image, const RunRecord& run, const CutSimulation& sim, bool pathOver);
