// SPDX-License-Identifier: MIT
// The fit of the path into the picture, and the user's view on top of it.
#include "run/fit.h"

#include <cmath>

#include "render/drawing_surface.h"
#include "render/view_transform.h"
#include "run/move_projection.h"
#include "run/legend_place.h"
#include "run/oblique_view.h"
#include "run/path_colouring.h"

namespace {

// Turns measured extents into one scale and a screen origin, then lays the user's zoom and pan
// over them. ComputeFit takes the smaller of the two axis ratios, picks origin formulas by
// orientation, and hands the finished fit to ApplyUserView, which must come last because it
// reworks the origin about the picture's centre.
constexpr double kQuarterTurn = kPi / 2;
constexpr double kHalfTurn = kPi;

// The extents the pair's fit takes: the measured ones, or with the request's fitExtrusion those of
// the extruding moves on the viewed pair.
MeasuredExtents FittedExtents(const ViewState* state, const ProgramFigures& figures, const ViewRequest* request) {
    MeasuredExtents e = state->extents;
    if (!request->fitExtrusion || !figures.extruding) return e;
    const ViewedAxes axes = AxesOfView(request);
    e.minFirst = figures.extrusionMin[axes.first];
    e.maxFirst = figures.extrusionMax[axes.first];
    e.minSecond = figures.extrusionMin[axes.second];
    e.maxSecond = figures.extrusionMax[axes.second];
    e.extentFirst = e.maxFirst - e.minFirst;
    e.extentSecond = e.maxSecond - e.minSecond;
    return e;
}

}  // namespace

void ApplyUserView(const ViewRequest* request, int32_t centreX, int32_t centreY, Fit* fit) {
    const double zoom = request->zoom > 0.0 ? request->zoom : 1.0;
    // Leaves the fitted origin exactly as it is when there is nothing to apply.
    if (zoom == 1.0 && request->panX == 0.0 && request->panY == 0.0) return;
    fit->scale *= zoom;
    // The centre stays put: with centre 100, origin 5 and zoom 2 the new origin is 100 + 2 * (5 -
    // 100) = -90. Pan is added after the zoom, so it is not scaled by it.
    fit->originX = TruncToInt32(centreX + zoom * (static_cast<double>(fit->originX) - centreX) + request->panX);
    fit->originY = TruncToInt32(centreY + zoom * (static_cast<double>(fit->originY) - centreY) + request->panY);
}

FitArea FitAreaOf(const Rect32& picture) {
    FitArea area;
    area.left = picture.left;
    area.top = picture.top;
    area.width = static_cast<int32_t>(static_cast<int64_t>(picture.right) - picture.left);
    area.height = static_cast<int32_t>(static_cast<int64_t>(picture.bottom) - picture.top);
    area.halfWidth = area.width / 2;
    area.halfHeight = area.height / 2;
    return area;
}

namespace {

// The fit of the path into `picture`, before the user's view.
void FitInto(const ViewState* state, const ProgramFigures& figures, const ViewRequest* request, const Rect32& picture,
             Fit* fit) {
    if (ObliqueViewOf(request)) {
        ComputeObliqueFit(figures, request, picture, fit);
        return;
    }
    const FitArea area = FitAreaOf(picture);
    const int32_t L = area.left, T = area.top, W = area.width, H = area.height;
    const int32_t halfW = area.halfWidth, halfH = area.halfHeight;
    const MeasuredExtents e = FittedExtents(state, figures, request);
    const double eF = e.extentFirst;
    const double eS = e.extentSecond;
    const double maxF = e.maxFirst, minF = e.minFirst;
    const double maxS = e.maxSecond, minS = e.minSecond;

    const char orientation = request->orientation;
    const bool turned = orientation == 'F' || orientation == '<';
    double rH = turned ? W / eS : W / eF;
    double rV = turned ? H / eF : H / eS;
    double s = rH < rV ? rH : rV;
    double k = s * 0.95;
    // No extent at all, or no picture: any finite scale will do; the origin still centres the path.
    if (!(k > 0.0) || std::isinf(k)) k = 1.0;

    if (orientation == 'F') {
        fit->turn = kQuarterTurn;
        fit->tilt = 0.0;
        fit->originX = TruncToInt32((minS * k + L) + ((maxS * k - minS * k) * 0.5 + halfW));
    } else if (orientation == '<') {
        fit->turn = -kQuarterTurn;
        fit->tilt = kHalfTurn;
        fit->originX = TruncToInt32((L - minS * k) + (halfW - (maxS * k - minS * k) * 0.5));
    } else {
        fit->turn = 0.0;
        fit->tilt = 0.0;
        fit->originX = TruncToInt32((L - minF * k) + (halfW - (maxF * k - minF * k) * 0.5));
        fit->originY = TruncToInt32((halfH - 0.5 * (maxS * k - minS * k)) + (maxS * k + T));
    }
    if (turned) fit->originY = TruncToInt32((halfH - 0.5 * (maxF * k - minF * k)) + (maxF * k + T));
    fit->scale = k;
}

// A legend that no corner of the fit leaves free gets a band of its own, along the right side or
// the top, whichever leaves the larger picture.
void LeaveRoomForLegend(const ViewState* state, const ProgramFigures& figures, const ViewRequest* request, Fit* fit) {
    const LegendSize legend = ColourLegendSize(request, figures);
    const Rect32& picture = state->layout.picture;
    Rect32 place;
    if (!LegendInCorner(picture, legend, kLegendTopRight, request->layoutScale, &place)) return;
    const DeviceBox path = PathDeviceBox(state, figures, request, ViewOfFit(*fit));
    if (FreeLegendCorner(picture, legend, path, request->layoutScale, &place)) return;
    Fit beside, below;
    FitInto(state, figures, request, PictureLessLegendBand(picture, legend, request->layoutScale, false), &beside);
    FitInto(state, figures, request, PictureLessLegendBand(picture, legend, request->layoutScale, true), &below);
    *fit = beside.scale >= below.scale ? beside : below;
}

}  // namespace

void ComputeFit(const ViewState* state, const ProgramFigures& figures, const ViewRequest* request, Fit* fit) {
    FitInto(state, figures, request, state->layout.picture, fit);
    if (request->fitScale > 0.0) {
        fit->scale = request->fitScale;
        fit->originX = request->fitOriginX;
        fit->originY = request->fitOriginY;
    } else {
        LeaveRoomForLegend(state, figures, request, fit);
    }
    const FitArea area = FitAreaOf(state->layout.picture);
    ApplyUserView(request, area.left + area.halfWidth, area.top + area.halfHeight, fit);
}
