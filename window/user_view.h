// SPDX-License-Identifier: MIT
// The user's view over the fit: zoom about a point, pan by a drag, back to the fit, and where the
// last drawn picture stands in a new view until the new run draws. Plain arithmetic, no Qt.
#pragma once
#include <optional>

#include "state/view_request.h"

struct ViewState;
struct ProgramFigures;

// A point or a shift in drawing-area pixels.
struct ViewPoint {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const ViewPoint&) const = default;
};

// What the user's view gives a picture's run: the zoom over the fit, the shift in area pixels, and
// the oblique view's angles (radians). A change of the view carries it to the run driver.
struct ViewFrame {
    double zoom = 1.0;
    ViewPoint pan;
    double obliqueTurn = kIsoTurn;
    double obliqueTilt = kIsoTilt;
};

// Writes `frame` and the strips' scale of an area of `deviceScale` device pixels to a view pixel
// into *request; its other fields stay.
void FillViewRequest(ViewRequest* request, const ViewFrame& frame, double deviceScale);

// The preview's move: scaled by `scale` about the origin it was drawn at (`from`), onto the origin
// the new run will draw at (`to`).
struct PreviewMove {
    ViewPoint from;
    ViewPoint to;
    double scale;
    bool shown;  // false when blown up so far that an old pixel says nothing
};

// Returns the origin of the fit itself for `request`'s area and pair, from what the run has measured.
ViewPoint FitOrigin(const ViewState& state, const ProgramFigures& figures, const ViewRequest& request);

class UserView {
public:
    static constexpr double kZoomStep = 1.25;  // per wheel notch or key press
    static constexpr double kMinZoom = 1.0 / 64;
    static constexpr double kMaxZoom = 1e5;
    static constexpr double kPanLimit = 1e9;  // area pixels; the run's origin is a 32-bit integer
    static constexpr double kMaxPreviewScale = 8.0;

    // Returns the zoom factor over the fit.
    double Zoom() const { return m_zoom; }
    // Returns the shift in area pixels added after the zoom.
    ViewPoint Pan() const { return m_pan; }

    // Sets the view with the pan held to +-kPanLimit; returns false, changing nothing, for a
    // pan that is not finite or a view that is already set.
    bool Set(double zoom, ViewPoint pan);
    // Sets the fit itself; returns whether the view changed.
    bool Reset() { return Set(1.0, {}); }

    // Zooms by `factor`, held to the zoom limits, so that the model point under `point` stays
    // there; `middle` is the picture's middle the run zooms about. Returns whether the view changed.
    bool ZoomAbout(ViewPoint point, double factor, ViewPoint middle);
    // Notes where a drag begins and the view it begins from.
    void StartDrag(ViewPoint at, ViewPoint middle);
    // Pans by the pointer's shift since StartDrag; returns whether the view changed.
    bool DragTo(ViewPoint at, ViewPoint middle);

    // Sets the fit's origin for the shown program, area and pair, once a run has measured it;
    // with it, zoom and drag aim at whole pixels of the origin as the run draws it.
    void SetFitOrigin(ViewPoint origin) { m_fitOrigin = origin; }
    // Forgets the fit's origin (and the drag's origin) when program, area or pair change.
    void ForgetFitOrigin();
    bool HasFitOrigin() const { return m_fitOrigin.has_value(); }
    // Returns the origin the run draws at for a view; needs the fit's origin.
    ViewPoint DrawnOrigin(double zoom, ViewPoint pan, ViewPoint middle) const;

    // Notes the view the kept preview was drawn in.
    void KeepPreviewView(double zoom, ViewPoint pan);
    // Returns how the preview moves into the current view; nothing before the fit's origin is known.
    std::optional<PreviewMove> PreviewFor(ViewPoint middle) const;

    // Writes the zoom and pan into *request; its other fields stay.
    void FillRequest(ViewRequest* request) const;

private:
    // Returns the pan that puts the drawn origin on the pixel nearest `origin`; needs the fit's origin.
    ViewPoint PanFor(double zoom, ViewPoint origin, ViewPoint middle) const;

    double m_zoom = 1.0;
    ViewPoint m_pan;
    std::optional<ViewPoint> m_fitOrigin;
    ViewPoint m_dragStart;
    ViewPoint m_dragStartPan;
    std::optional<ViewPoint> m_dragStartOrigin;
    double m_previewZoom = 1.0;
    ViewPoint m_previewPan;
};
