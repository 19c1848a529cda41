// SPDX-License-Identifier: MIT
// A feed per revolution timed under constant surface speed.
#include "run/surface_speed.h"

#include <cmath>
#include <numbers>

namespace {

// Pieces the move is cut into, each timed at its middle's radius: the speed varies as 1/r.
constexpr int32_t kPieces = 16;

}  // namespace

double SurfaceSpeedMinutes(const ModalState& modal, double length, double fromX, double toX, double feed) {
    if (!(feed > 0) || !(modal.spindleSpeed > 0)) return -1;
    // S is m/min (ft/min under G20); the radius is taken into that S's unit of length.
    const bool inch = modal.units == kUnitsInch;
    const double surface = modal.spindleSpeed * (inch ? 12.0 : 1000.0);
    double toSpeedUnit = 1.0;
    if (modal.firstMoveUnits == kUnitsInch && !inch) toSpeedUnit = kMillimetresPerInch;
    if (modal.firstMoveUnits == kUnitsMillimetre && inch) toSpeedUnit = 1.0 / kMillimetresPerInch;
    // The radius about the spindle's axis: X of the work coordinates.
    const double from = fromX - modal.frameOffset[0], to = toX - modal.frameOffset[0];
    double minutesPerTurn = 0;  // summed over the pieces
    for (int32_t i = 0; i < kPieces; ++i) {
        const double r = std::fabs(from + (to - from) * (i + 0.5) / kPieces) * toSpeedUnit;
        double rpm = r > 0 ? surface / (2 * std::numbers::pi * r) : HUGE_VAL;
        if (modal.speedClamp > 0 && rpm > modal.speedClamp) rpm = modal.speedClamp;
        minutesPerTurn += 1.0 / rpm;
    }
    const double minutes = length / feed * minutesPerTurn / kPieces;
    return std::isfinite(minutes) ? minutes : -1;
}
