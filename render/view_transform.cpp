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

void ProjectPoint(Point3* point) {
    const ViewTransform& v = viewTransform;
    double x = point->x;
    double y = point->y;
    double z = point->z;
    double x1 = x * v.cosTurn - y * v.sinTurn;
    double t = x * v.sinTurn + y * v.cosTurn;
    double w = -z;  // the view looks down the model z axis
    double y1 = t * v.cosTilt - w * v.sinTilt;
    double z1 = t * v.sinTilt + w * v.cosTilt;
    double d = v.eyeDistance + z1;
    double x2;
    double y2;
    double z2;
    if (d != 0) {
        // Factor first: eyeDistance * x1 would overflow for an eye distance near the double maximum.
        // With the run's far eye d is the eye distance itself, and x / x is exactly 1 for any
        // finite x other than 0: the division is skipped then.
        double f = d == v.eyeDistance && std::isfinite(d) ? 1.0 : v.eyeDistance / d;
        x2 = x1 * f;
        y2 = y1 * f;
        z2 = 0;
    } else {
        x2 = x1;
        y2 = y1;
        z2 = z1;
    }
    point->x = x2 * v.scale + v.offset.x;
    point->y = y2 * v.scale + v.offset.y;
    point->z = z2 * v.scale + v.offset.z;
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
