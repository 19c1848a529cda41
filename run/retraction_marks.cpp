// SPDX-License-Identifier: MIT
// Retraction and prime marks, drawn by the drawing pass alone: the measuring pass's extents hold
// their places already, and the marks reach but a few pixels beyond them.
#include "run/retraction_marks.h"

#include <algorithm>

#include "input/arc_planes.h"
#include "run/oblique_view.h"
#include "run/run_record.h"

namespace {

constexpr int32_t kMarkReach = 2;  // device pixels from the place to each side, at a layout scale of 1

}  // namespace

void MarkRetraction(RunRecord* run, const ModernMove& move, ViewedAxes axes) {
    if (!run->request.markRetractions || !run->figures.extruding || run->draw.dc == nullptr) return;
    const bool retraction = move.extrusion < 0;
    const bool prime = move.extrusion > 0 && move.kind < kRapid;
    if (!retraction && !prime) return;
    const Rect32& picture = run->state.layout.picture;
    if (picture.right <= picture.left || picture.bottom <= picture.top) return;
    const double z = move.start.z;
    if (run->zRange.on && (z < run->zRange.low || z > run->zRange.high)) return;
    Point3 seen;
    if (ObliqueViewOf(&run->request)) {
        ModernMove at = move;
        at.end = move.start;
        seen = ObliqueEnd(run, at);
    } else {
        seen = {AxisOf(move.start, axes.first), AxisOf(move.start, axes.second), 0.0};
    }
    ProjectPoint(run->transform, &seen);
    const double x = run->transform.originX + seen.x;
    const double y = run->transform.originY - seen.y;
    if (!(x > -1e6 && x < 1e6 && y > -1e6 && y < 1e6)) return;
    const int32_t reach = kMarkReach * std::max(1, run->request.layoutScale);
    const DrawContext& draw = run->draw;
    const int32_t left = std::max(draw.clipLeft, static_cast<int32_t>(x) - reach);
    const int32_t top = std::max(draw.clipTop, static_cast<int32_t>(y) - reach);
    // The clip rectangle's right and bottom edges are inside it.
    const int32_t right = std::min(draw.clipRight + 1, static_cast<int32_t>(x) + reach + 1);
    const int32_t bottom = std::min(draw.clipBottom + 1, static_cast<int32_t>(y) + reach + 1);
    if (left >= right || top >= bottom) return;
    draw.dc->FillRect(left, top, right, bottom, BRUSH_SOLID, retraction ? kRetractionColour : kPrimeColour);
}
