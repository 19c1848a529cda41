// SPDX-License-Identifier: MIT
// Projection of model points to view coordinates: setting up a run's transform, and its inverse.
#include "render/view_transform.h"

#include <cmath>

void SetupView(ViewTransform* view, double turn, double tilt, double eyeDistance, double scale, const Point3& offset,
               int32_t originX, int32_t originY) {
    view->eyeDistance = eyeDistance;
    view->scale = scale;
    view->offset = offset;
    view->originX = originX;
    view->originY = originY;
    view->sinTurn = std::sin(turn);
    view->cosTurn = std::cos(turn);
    view->sinTilt = std::sin(tilt);
    view->cosTilt = std::cos(tilt);
}

void DeviceToModel(const ViewTransform& v, double deviceX, double deviceY, double* modelX, double* modelY) {
    *modelX = 0.0;
    *modelY = 0.0;
    if (v.scale == 0.0 || v.cosTilt == 0.0) return;
    // Undo the origin, offset and scale, then the tilt about x, then the turn about z.
    const double x1 = (deviceX - v.originX - v.offset.x) / v.scale;
    const double t = (v.originY - deviceY - v.offset.y) / v.scale / v.cosTilt;
    *modelX = x1 * v.cosTurn + t * v.sinTurn;
    *modelY = t * v.cosTurn - x1 * v.sinTurn;
}
