// SPDX-License-Identifier: MIT
// The colour legend's place: the path's box in device pixels against the picture's corners.
#include "run/legend_place.h"

#include "run/oblique_view.h"
#include "run/rotary_wrap.h"

namespace {

constexpr double kFarAway = 1.7e308;  // the drawing pass's eye distance: a parallel view
// Device pixels the path's ink reaches beyond its points: a hole's cross (3), its end pixel and a
// pixel the integer origin and the rounding to pixels may move it.
constexpr double kInkReach = 5.0;

int32_t Scale(int32_t layoutScale) { return layoutScale > 1 ? layoutScale : 1; }
int32_t Gap(int32_t scale) { return 4 * scale; }

void Widen(DeviceBox* box, const ViewTransform& view, Point3 p, bool first) {
    ProjectPoint(view, &p);
    const double x = view.originX + p.x, y = view.originY - p.y;
    if (first || x < box->left) box->left = x;
    if (first || x > box->right) box->right = x;
    if (first || y < box->top) box->top = y;
    if (first || y > box->bottom) box->bottom = y;
}

// Whether the legend at `place` (edges exclusive), widened by `clearance`, meets the box.
bool Meets(const Rect32& place, double clearance, const DeviceBox& box) {
    return box.right >= place.left - clearance && box.left < place.right + clearance &&
           box.bottom >= place.top - clearance && box.top < place.bottom + clearance;
}

}  // namespace

ViewTransform ViewOfFit(const Fit& fit) {
    ViewTransform view;
    SetupView(&view, fit.turn, fit.tilt, kFarAway, fit.scale, {0.0, 0.0, 0.0}, fit.originX, fit.originY);
    return view;
}

DeviceBox PathDeviceBox(const ViewState* state, const ProgramFigures& figures, const ViewRequest* request,
                        const ViewTransform& view) {
    DeviceBox box{0.0, 0.0, 0.0, 0.0};
    if (ObliqueViewOf(request)) {
        double min[3], max[3];
        ObliqueBoundsOf(figures, min, max);
        for (int corner = 0; corner < 8; ++corner)
            Widen(&box, view,
                  {(corner & 1) ? max[0] : min[0], (corner & 2) ? max[1] : min[1], (corner & 4) ? max[2] : min[2]},
                  corner == 0);
    } else {
        const MeasuredExtents& e = state->extents;
        for (int corner = 0; corner < 4; ++corner)
            Widen(&box, view, {(corner & 1) ? e.maxFirst : e.minFirst, (corner & 2) ? e.maxSecond : e.minSecond, 0.0},
                  corner == 0);
    }
    box.left -= kInkReach;
    box.top -= kInkReach;
    box.right += kInkReach;
    box.bottom += kInkReach;
    return box;
}

bool LegendInCorner(const Rect32& picture, LegendSize size, int32_t corner, int32_t layoutScale, Rect32* place) {
    const int32_t gap = Gap(Scale(layoutScale));
    // The picture's edges are inclusive: gap + 1 pixels of it on each side of the legend.
    const bool right = corner == kLegendTopRight || corner == kLegendBottomRight;
    const bool top = corner == kLegendTopRight || corner == kLegendTopLeft;
    place->left = right ? picture.right - gap - size.width : picture.left + 1 + gap;
    place->top = top ? picture.top + 1 + gap : picture.bottom - gap - size.height;
    place->right = place->left + size.width;
    place->bottom = place->top + size.height;
    return size.width > 0 && size.height > 0 && picture.right - picture.left > size.width + 2 * gap + 1 &&
           picture.bottom - picture.top > size.height + 2 * gap + 1;
}

bool FreeLegendCorner(const Rect32& picture, LegendSize size, const DeviceBox& path, int32_t layoutScale,
                      Rect32* place) {
    for (int32_t corner = 0; corner < kLegendCorners; ++corner) {
        if (!LegendInCorner(picture, size, corner, layoutScale, place)) return false;
        if (!Meets(*place, Gap(Scale(layoutScale)), path)) return true;
    }
    return false;
}

Rect32 PictureLessLegendBand(const Rect32& picture, LegendSize size, int32_t layoutScale, bool top) {
    const int32_t gap = Gap(Scale(layoutScale));
    // The legend, its gaps either side and the ink's reach: the fitted path's box then keeps clear.
    const int32_t reach = static_cast<int32_t>(kInkReach) + 1;
    Rect32 rest = picture;
    if (top)
        rest.top += size.height + 2 * gap + 1 + reach;
    else
        rest.right -= size.width + 2 * gap + reach;
    return rest;
}
