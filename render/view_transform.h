// Projection of model points to view coordinates (pixels about the view origin, y up).
#pragma once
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

extern ViewTransform viewTransform;

// Sets viewTransform from the view angles (radians), eye distance, scale, offset and origin.
void SetupView(double turn, double tilt, double eyeDistance, double scale, const Point3& offset,
               int32_t originX, int32_t originY);

// Turns a model point into view coordinates in place (pixels about the view origin, y up).
void ProjectPoint(Point3* point);

// The model point on the plane z = 0 that a parallel view draws at device pixel (deviceX, deviceY):
// the inverse of ProjectPoint followed by the move to the view origin. Gives 0, 0 for a view
// without scale.
void DeviceToModel(double deviceX, double deviceY, double* modelX, double* modelY);
