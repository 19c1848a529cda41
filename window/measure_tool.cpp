// SPDX-License-Identifier: MIT
// The measure's arithmetic and text.
#include "window/measure_tool.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "services/pointer_label.h"

Measure MeasureBetween(double x1, double y1, double x2, double y2) {
    const double d1 = x2 - x1;
    const double d2 = y2 - y1;
    const double angle = (d1 == 0.0 && d2 == 0.0) ? 0.0 : std::atan2(d2, d1) * 180.0 / std::numbers::pi;
    return {std::hypot(d1, d2), d1, d2, angle};
}

std::string MeasureText(const char* letters, const Measure& measure, int decimals, const char* unit) {
    char angle[32];
    snprintf(angle, sizeof angle, "%.2f", measure.angle);
    return "length " + ModelNumber(measure.length, decimals) + unit + "  \xCE\x94" + letters[0] + " " +
           ModelNumber(measure.delta1, decimals) + "  \xCE\x94" + letters[1] + " " +
           ModelNumber(measure.delta2, decimals) + "  angle " + angle + "\xC2\xB0";
}
