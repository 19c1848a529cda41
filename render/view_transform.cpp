// Projection of model points to view coordinates through one process-wide transform.
#include "render/view_transform.h"

#include <cmath>

ViewTransform viewTransform;

void SetupView(double turn, double tilt, double eyeDistance, double scale, const Point3& offset,
               int32_t originX, int32_t originY) {
    viewTransform.eyeDistance = eyeDistance;
    viewTransform.scale = scale;
    viewTransform.offset = offset;
    viewTransform.originX = originX;
    viewTransform.originY = originY;
    viewTransform.sinTurn = std::sin(turn);
    viewTransform.cosTurn = std::cos(turn);
    viewTransform.sinTilt = std::sin(tilt);
    viewTransform.cosTilt = std::cos(tilt);
}

void DeviceToModel(double deviceX, double deviceY, double* modelX, double* modelY) {
    const ViewTransform& v = viewTransform;
    *modelX = 0.0;
    *modelY = 0.0;
    if (v.scale == 0.0 || v.cosTilt == 0.0) return;
    // Undo the origin, offset and scale, then the tilt about x, then the turn about z.
    const double x1 = (deviceX - v.originX - v.offset.x) / v.scale;
    const double t = (v.originY - deviceY - v.offset.y) / v.scale / v.cosTilt;
    *modelX = x1 * v.cosTurn + t * v.sinTurn;
    *modelY = t * v.cosTurn - x1 * v.sinTurn;
}
