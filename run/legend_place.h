// SPDX-License-Identifier: MIT
// Where the colour legend goes: a corner of the picture that the path's box leaves free, or the band
// the fit leaves for it when no corner is.
#pragma once
#include <cstdint>

#include "render/view_transform.h"
#include "run/fit.h"
#include "state/layout.h"
#include "state/view_request.h"
#include "state/view_state.h"

// A legend's size in device pixels; 0 x 0: none is shown.
struct LegendSize {
    int32_t width;
    int32_t height;
};

// Device pixels, edges inclusive, that hold every pixel a view can draw of the path.
struct DeviceBox {
    double left;
    double top;
    double right;
    double bottom;
};

// The view a fit draws through, as the drawing pass sets it up.
ViewTransform ViewOfFit(const Fit& fit);

// The path's box in `view`: the measured extents of the viewed pair (the X Y Z bounds in the oblique
// view) projected, widened by what is drawn about the path's points (a hole's cross).
DeviceBox PathDeviceBox(const ViewState* state, const ProgramFigures& figures, const ViewRequest* request,
                        const ViewTransform& view);

// The corners a legend may take, in the order it takes them: the window's pointer label is at the
// top left, its scale bar at the bottom right.
constexpr int32_t kLegendTopRight = 0;
constexpr int32_t kLegendBottomLeft = 1;
constexpr int32_t kLegendBottomRight = 2;
constexpr int32_t kLegendTopLeft = 3;
constexpr int32_t kLegendCorners = 4;

// Sets *place (edges exclusive on the right and bottom, as FillRect takes them) to a legend of `size`
// in `corner` of `picture`, a few pixels in from its edges; returns false when the picture is too
// small to hold it.
bool LegendInCorner(const Rect32& picture, LegendSize size, int32_t corner, int32_t layoutScale, Rect32* place);

// Sets *place to the first corner whose legend keeps a few pixels clear of `path`; returns false
// when none does.
bool FreeLegendCorner(const Rect32& picture, LegendSize size, const DeviceBox& path, int32_t layoutScale,
                      Rect32* place);

// The picture less a band for the legend along its right side (`top` false) or its top: a path
// fitted into it leaves the legend's top-right corner free.
Rect32 PictureLessLegendBand(const Rect32& picture, LegendSize size, int32_t layoutScale, bool top);
