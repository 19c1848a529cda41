// SPDX-License-Identifier: MIT
// The user's zoom and pan over the fit.
#include "window/user_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "run/fit.h"
#include "state/view_request.h"

ViewPoint FitOrigin(const ViewState& state, const ProgramFigures& figures, const ViewRequest& request) {
    ViewRequest fitOnly = request;
    fitOnly.zoom = 1.0;
    fitOnly.panX = 0.0;
    fitOnly.panY = 0.0;
    Fit fit;
    ComputeFit(&state, figures, &fitOnly, &fit);
    return {static_cast<double>(fit.originX), static_cast<double>(fit.originY)};
}

void FillViewRequest(ViewRequest* request, const ViewFrame& frame, double deviceScale) {
    request->zoom = frame.zoom;
    request->panX = frame.pan.x;
    request->panY = frame.pan.y;
    request->obliqueTurn = frame.obliqueTurn;
    request->obliqueTilt = frame.obliqueTilt;
    request->layoutScale = static_cast<int32_t>(std::ceil(deviceScale - 1e-6));
}

bool UserView::Set(double zoom, ViewPoint pan) {
    if (!std::isfinite(pan.x) || !std::isfinite(pan.y)) return false;
    pan.x = std::clamp(pan.x, -kPanLimit, kPanLimit);
    pan.y = std::clamp(pan.y, -kPanLimit, kPanLimit);
    if (zoom == m_zoom && pan == m_pan) return false;
    m_zoom = zoom;
    m_pan = pan;
    return true;
}

void UserView::ForgetFitOrigin() {
    m_fitOrigin.reset();
    m_dragStartOrigin.reset();
}

ViewPoint UserView::DrawnOrigin(double zoom, ViewPoint pan, ViewPoint middle) const {
    // The run's own arithmetic, so that the two agree to the pixel.
    ViewRequest request{};
    request.zoom = zoom;
    request.panX = pan.x;
    request.panY = pan.y;
    Fit fit = {0.0, 0.0, 1.0, static_cast<int32_t>(m_fitOrigin->x), static_cast<int32_t>(m_fitOrigin->y)};
    ApplyUserView(&request, static_cast<int32_t>(middle.x), static_cast<int32_t>(middle.y), &fit);
    return {static_cast<double>(fit.originX), static_cast<double>(fit.originY)};
}

ViewPoint UserView::PanFor(double zoom, ViewPoint origin, ViewPoint middle) const {
    // The run cuts its origin toward zero: a whole n is reached by n + 0.5, or n - 0.5 below zero.
    const auto aim = [](double target) {
        const double n = std::round(target);
        return n >= 0.0 ? n + 0.5 : n - 0.5;
    };
    return {aim(origin.x) - (middle.x + zoom * (m_fitOrigin->x - middle.x)),
            aim(origin.y) - (middle.y + zoom * (m_fitOrigin->y - middle.y))};
}

bool UserView::ZoomAbout(ViewPoint point, double factor, ViewPoint middle) {
    const double z1 = m_zoom;
    double z2 = std::clamp(z1 * factor, kMinZoom, kMaxZoom);
    if (std::abs(z2 - 1.0) < 1e-9) z2 = 1.0;  // in and out again is the fit's scale, not one ulp off
    if (!(z2 != z1)) return false;             // at a limit, or no factor at all
    const double r = z2 / z1;
    const ViewPoint p1 = m_pan;
    // The model point under `point` stays there: P2 = Q - C - (Z2 / Z1) (Q - C - P1).
    ViewPoint p2 = {point.x - middle.x - r * (point.x - middle.x - p1.x),
                    point.y - middle.y - r * (point.y - middle.y - p1.y)};
    if (m_fitOrigin) {
        // The same about the origin as drawn: the ratio would magnify the run's last cut to whole pixels.
        const ViewPoint drawn = DrawnOrigin(z1, p1, middle);
        p2 = PanFor(z2, {point.x - r * (point.x - drawn.x), point.y - r * (point.y - drawn.y)}, middle);
    }
    return Set(z2, p2);
}

void UserView::StartDrag(ViewPoint at, ViewPoint middle) {
    m_dragStart = at;
    m_dragStartPan = m_pan;
    if (m_fitOrigin) m_dragStartOrigin = DrawnOrigin(m_zoom, m_dragStartPan, middle);
}

bool UserView::DragTo(ViewPoint at, ViewPoint middle) {
    const ViewPoint shift = {at.x - m_dragStart.x, at.y - m_dragStart.y};
    ViewPoint pan = {m_dragStartPan.x + shift.x, m_dragStartPan.y + shift.y};
    // On the origin as drawn: whole steps of the pan are not whole steps of the origin near zero.
    if (m_fitOrigin && m_dragStartOrigin)
        pan = PanFor(m_zoom, {m_dragStartOrigin->x + shift.x, m_dragStartOrigin->y + shift.y}, middle);
    return Set(m_zoom, pan);
}

void UserView::KeepPreviewView(double zoom, ViewPoint pan) {
    m_previewZoom = zoom;
    m_previewPan = pan;
}

std::optional<PreviewMove> UserView::PreviewFor(ViewPoint middle) const {
    if (!m_fitOrigin) return std::nullopt;
    // Scaled about the model's origin: from where it was drawn to where the new run will draw it.
    const double r = m_zoom / m_previewZoom;
    return PreviewMove{DrawnOrigin(m_previewZoom, m_previewPan, middle), DrawnOrigin(m_zoom, m_pan, middle), r,
                       r <= kMaxPreviewScale};
}

void UserView::FillRequest(ViewRequest* request) const {
    request->zoom = m_zoom;
    request->panX = m_pan.x;
    request->panY = m_pan.y;
}
