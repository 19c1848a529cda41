// SPDX-License-Identifier: MIT
// The rotary axes A, B, C of the modern reading: where a block turns them, and their work offsets.
#include "input/ngc/rotary_axes.h"

#include <cmath>

namespace {

constexpr int32_t kGSetData = 100;            // G10
constexpr int32_t kGLocalOffset = 520;        // G52
constexpr int32_t kGAxisOffset = 920;         // G92
constexpr int32_t kGAxisOffsetClear = 921;    // G92.1
constexpr int32_t kGAxisOffsetSuspend = 922;  // G92.2
constexpr int32_t kGAxisOffsetRestore = 923;  // G92.3
constexpr double kWholeTolerance = 1e-4;

double FrameOffset(const ModalState& m, int32_t axis) {
    return m.rotarySystemOffset[m.coordinateSystem - 1][axis] + m.rotaryG92Offset[axis];
}

// G10 L2 (the offsets as given) or L20 (those that make the position read as given) of system P.
void SetSystemData(ModalState* m, const ModernBlockWords& words) {
    const double level = words.lSeen ? words.repeats : 0;
    const bool given = std::fabs(level - 2) < kWholeTolerance;
    const bool here = std::fabs(level - 20) < kWholeTolerance;
    const double p = words.pSeen ? words.turns : -1;
    if ((!given && !here) || !(p > -kWholeTolerance && p < kCoordinateSystems + kWholeTolerance) ||
        std::fabs(p - std::round(p)) > kWholeTolerance)
        return;
    const int32_t number = p < 0.5 ? m->coordinateSystem : static_cast<int32_t>(std::lround(p));
    double* offset = m->rotarySystemOffset[number - 1];
    for (int32_t axis = 0; axis < 3; ++axis) {
        if (!NamesRotary(words, axis)) continue;
        const double value = given ? words.rotary[axis] : m->rotaryAt[axis] - m->rotaryG92Offset[axis] - words.rotary[axis];
        if (std::isfinite(value)) offset[axis] = value;
    }
}

// G92: the offset that makes the position read the given value; G52: the offset as given.
void SetAxisOffset(ModalState* m, const ModernBlockWords& words) {
    for (int32_t axis = 0; axis < 3; ++axis) {
        if (!NamesRotary(words, axis)) continue;
        const double system = m->rotarySystemOffset[m->coordinateSystem - 1][axis];
        const double value = words.offsetCode == kGLocalOffset ? words.rotary[axis]
                                                                : m->rotaryAt[axis] - system - words.rotary[axis];
        if (!std::isfinite(value)) continue;
        m->rotaryG92Offset[axis] = m->rotaryG92Kept[axis] = value;
        m->g92On = 1;
    }
}

}  // namespace

void TurnRotaryAxes(ModalState* modal, const ModernBlockWords& words, ModernMove* move) {
    for (int32_t axis = 0; axis < 3; ++axis) {
        if (!NamesRotary(words, axis)) continue;
        const double value = words.rotary[axis];
        double at = value + FrameOffset(*modal, axis);
        if (words.machineCoordinates) at = value;
        else if (modal->distanceMode == kDistanceIncremental) at = modal->rotaryAt[axis] + value;
        if (std::isfinite(at)) {
            modal->rotaryAt[axis] = at;
            modal->rotaryCarried[axis] = MoveAngle(at);
        }
        move->rotaryEnd[axis] = modal->rotaryCarried[axis];
    }
}

void ApplyRotaryOffsets(ModalState* modal, const ModernBlockWords& words) {
    const bool named = words.rotarySeen != 0;
    switch (words.offsetCode) {
    case kGSetData:
        if (named) SetSystemData(modal, words);
        return;
    case kGAxisOffset:
    case kGLocalOffset:
        if (named) SetAxisOffset(modal, words);
        return;
    case kGAxisOffsetClear:
    case kGAxisOffsetSuspend:
        for (int32_t axis = 0; axis < 3; ++axis) {
            modal->rotaryG92Offset[axis] = 0;
            if (words.offsetCode == kGAxisOffsetClear) modal->rotaryG92Kept[axis] = 0;
        }
        return;
    case kGAxisOffsetRestore:
        for (int32_t axis = 0; axis < 3; ++axis) modal->rotaryG92Offset[axis] = modal->rotaryG92Kept[axis];
        return;
    default:
        return;
    }
}

double RotaryReading(const ModalState& modal, int32_t axis) { return modal.rotaryAt[axis] - FrameOffset(modal, axis); }
