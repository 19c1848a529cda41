// SPDX-License-Identifier: MIT
// G51/G50 scaling and G51.1/G50.1 mirror placed on the axis words.
#include "input/fanuc/scaling_mirror.h"

#include <cmath>

#include "state/modal_codes.h"

namespace {

void Derive(FanucScaling* s) {
    s->on = 0;
    for (int32_t axis = 0; axis < 3; ++axis) {
        const double mirrorGain = s->mirrored[axis] ? -1.0 : 1.0;
        const double mirrorShift = s->mirrored[axis] ? 2 * s->mirrorAt[axis] : 0.0;
        const double f = s->scaling ? s->factor[axis] : 1.0;
        const double c = s->scaling ? s->centre[axis] : 0.0;
        s->gain[axis] = f * mirrorGain;
        s->shift[axis] = f * mirrorShift + c * (1 - f);
        if (s->gain[axis] != 1.0 || s->shift[axis] != 0.0) s->on = 1;
    }
}

// The plane's two axes, X Y Z as 0 1 2.
void PlaneAxes(int32_t plane, int32_t* first, int32_t* second) {
    *first = plane == kPlaneZX ? 2 : plane == kPlaneYZ ? 1 : 0;
    *second = plane == kPlaneZX ? 0 : plane == kPlaneYZ ? 2 : 1;
}

}  // namespace

void SetFanucScaling(FanucScaling* scaling, bool on, const double* centre, const double* factor) {
    scaling->scaling = on ? 1 : 0;
    for (int32_t axis = 0; axis < 3 && on; ++axis) {
        scaling->centre[axis] = centre[axis];
        scaling->factor[axis] = factor[axis];
    }
    Derive(scaling);
}

void SetFanucMirror(FanucScaling* scaling, bool on, const bool* given, const double* at) {
    const bool any = given[0] || given[1] || given[2];
    for (int32_t axis = 0; axis < 3; ++axis) {
        if (on && given[axis]) {
            scaling->mirrored[axis] = 1;
            scaling->mirrorAt[axis] = at[axis];
        } else if (!on && (given[axis] || !any)) {
            scaling->mirrored[axis] = 0;
        }
    }
    Derive(scaling);
}

double ScaledFanucAxis(const FanucScaling& scaling, int32_t axis, double value, bool step) {
    const double placed = scaling.gain[axis] * value + (step ? 0.0 : scaling.shift[axis]);
    return std::round(placed * 1e9) / 1e9;  // to a nanometre, as the control keeps positions
}

bool FanucArcsReversed(const FanucScaling& scaling, int32_t plane) {
    int32_t first = 0, second = 0;
    PlaneAxes(plane, &first, &second);
    return (scaling.gain[first] < 0) != (scaling.gain[second] < 0);
}

double ScaledFanucRadius(const FanucScaling& scaling, int32_t plane, double radius) {
    int32_t first = 0, second = 0;
    PlaneAxes(plane, &first, &second);
    return std::fabs(scaling.gain[first]) * radius;
}

double FanucScaleFactor(double value, bool decimalPoint) { return decimalPoint ? value : value / 1000.0; }
