// SPDX-License-Identifier: MIT
// G51/G50 scaling and G51.1/G50.1 mirror of a Fanuc or Haas mill program: the axis words of the
// blocks that follow are placed by p' = gain p + shift on each axis, the mirror applied first and
// the scaling to its result, as the control applies them (a G68 rotation then turns the outcome).
#pragma once
#include <cstdint>

struct FanucScaling {
    int32_t on;           // a scaling or a mirror is in force: the blocks' words are placed anew
    int32_t scaling;      // G51 in force
    double factor[3];     // G51's P, or I J K, on X Y Z
    double centre[3];     // G51's X Y Z
    int32_t mirrored[3];  // G51.1's axes
    double mirrorAt[3];
    double gain[3];       // from the above
    double shift[3];
};

// G51 about `centre` with the factor of each axis; G50 (on false) ends it.
void SetFanucScaling(FanucScaling* scaling, bool on, const double* centre, const double* factor);

// G51.1 (on) mirrors the axes given about the values given; G50.1 ends the mirror of the axes
// given, of all three when none is.
void SetFanucMirror(FanucScaling* scaling, bool on, const bool* given, const double* at);

// An axis word placed: a position, or under G91 a step (which is not shifted).
double ScaledFanucAxis(const FanucScaling& scaling, int32_t axis, double value, bool step);

// Whether an arc in the plane (kPlaneXY, kPlaneZX, kPlaneYZ) turns the other way: one of its two
// axes reads mirrored.
bool FanucArcsReversed(const FanucScaling& scaling, int32_t plane);

// An arc's R scaled: by the factor of the plane's first axis (unequal factors do not make an ellipse).
double ScaledFanucRadius(const FanucScaling& scaling, int32_t plane, double radius);

// A scaling factor's word: as written with a decimal point, else in thousandths (P1500 is 1.5).
double FanucScaleFactor(double value, bool decimalPoint);
