// SPDX-License-Identifier: MIT
// Projection of model points to view coordinates (pixels about the view origin, y up).
#pragma once
#include <cmath>
#include <cstdint>

// The viewer's pi, in view angles and arc steps alike: 3.14159265, not the full-precision value.
constexpr double kPi = 3.14159265;

struct Point3 {
    double x;
    double y;
    double z;
};

struct ViewTransform {
    double sinTurn;   // turn: rotation about the model z axis
    double cosTurn;
    double sinTilt;   // tilt: rotation about x, after the turn
    double cosTilt;
    double eyeDistance;  // model units; 1.7e308 makes the projection parallel
    double scale;        // pixels per model unit
    Point3 offset;       // pixels, added after scaling
    int32_t originX;     // device position of the view origin
    int32_t originY;
};

// Sets *view from the view angles (radians), eye distance, scale, offset and origin.
void SetupView(ViewTransform* view, double turn, double tilt, double eyeDistance, double scale, const Point3& offset,
               int32_t originX, int32_t originY);

// Turns a model point into view coordinates in place (pixels about the view origin, y up).
// Inline: the drawing pass projects every chord end, and a call costs as much as the arithmetic.
inline void ProjectPoint(const ViewTransform& v, Point3* point) {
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
        // finite x other than 0: the division is skipped then, and so is the product by 1, which
        // gives x1 and y1 back bit for bit (they are sums, never signalling NaNs).
        if (d == v.eyeDistance && std::isfinite(d)) {
            x2 = x1;
            y2 = y1;
        } else {
            const double f = v.eyeDistance / d;
            x2 = x1 * f;
            y2 = y1 * f;
        }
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

// The model point on the plane z = 0 that a parallel view draws at device pixel (deviceX, deviceY):
// the inverse of ProjectPoint followed by the move to the view origin. Gives 0, 0 for a view
// without scale.
void DeviceToModel(const ViewTransform& view, double deviceX, double deviceY, double* modelX, double* modelY);
