// SPDX-License-Identifier: MIT
// Work offsets of the modern reading: G54-G59.3, G10 L2/L20, G92-G92.3, G52, and G53's machine moves.
#include "input/ngc/coordinate_offsets.h"

#include <cmath>

#include "input/arc_planes.h"

namespace {

constexpr int32_t kNoCode = -1;
constexpr int32_t kGSetData = 100;            // G10
constexpr int32_t kGLocalOffset = 520;        // G52
constexpr int32_t kGMachineCoordinates = 530; // G53
constexpr int32_t kGAxisOffset = 920;         // G92
constexpr int32_t kGAxisOffsetClear = 921;    // G92.1: offsets and #5211-#5213 to zero
constexpr int32_t kGAxisOffsetSuspend = 922;  // G92.2: offsets to zero, #5211-#5213 kept
constexpr int32_t kGAxisOffsetRestore = 923;  // G92.3: offsets from #5211-#5213
constexpr int32_t kDataOffsets = 2;           // G10 L2: a system's offsets as given
constexpr int32_t kDataOffsetsHere = 20;      // G10 L20: offsets that make the position read as given

constexpr double kWholeTolerance = 1e-4;

// G54 .. G59 are 540 .. 590, G59.1 .. G59.3 are 591 .. 593: the system's number 1 .. 9, else 0.
int32_t SystemOfCode(int32_t code) {
    if (code >= 540 && code <= 590 && code % 10 == 0) return (code - 540) / 10 + 1;
    if (code >= 591 && code <= 593) return code - 591 + 7;
    return 0;
}

int32_t UnitOf(int32_t units) { return units == kUnitsInch ? kUnitsInch : kUnitsMillimetre; }

// Program units to the model's, the unit of the first move. An offset set before any move fixes
// that unit, as a move would: the offsets are kept in it. So only a block with axis words asks.
double ModelFactor(ModalState* m) {
    if (m->firstMoveUnits == kUnitsUnset) m->firstMoveUnits = UnitOf(m->units);
    const int32_t from = UnitOf(m->units);
    if (from == m->firstMoveUnits) return 1.0;
    return from == kUnitsInch ? kMillimetresPerInch : 1.0 / kMillimetresPerInch;
}

// An axis word as a coordinate in the model's unit: in G7 an X word is a diameter.
double AxisValue(const ModalState& m, const ModernBlockWords& words, int32_t axis, double factor) {
    const double value = words.axis[axis] * factor;
    return axis == 0 && m.diameterMode == kDiameterMode ? value * 0.5 : value;
}

bool AnyAxisWord(const ModernBlockWords& words) { return words.axisSeen[0] || words.axisSeen[1] || words.axisSeen[2]; }

bool Finite3(const double* v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

// G10 L2 or L20: system P (P0 the one in force), the axes named and R.
bool SetSystemData(ModalState* m, const ModernBlockWords& words) {
    const double level = words.lSeen ? words.repeats : 0;
    const int32_t kind = std::fabs(level - kDataOffsets) < kWholeTolerance        ? kDataOffsets
                         : std::fabs(level - kDataOffsetsHere) < kWholeTolerance ? kDataOffsetsHere
                                                                                 : 0;
    if (kind == 0) return true;  // G10 L1, L10, L11: the tool table, which moves nothing drawn
    const double p = words.pSeen ? words.turns : -1;
    if (!(p > -kWholeTolerance && p < kCoordinateSystems + kWholeTolerance) || std::fabs(p - std::round(p)) > kWholeTolerance)
        return false;
    const int32_t number = p < 0.5 ? m->coordinateSystem : static_cast<int32_t>(std::lround(p));
    double offset[3] = {m->systemOffset[number - 1][0], m->systemOffset[number - 1][1], m->systemOffset[number - 1][2]};
    const double rotation = words.radiusSeen ? words.radius : m->systemRotation[number - 1];
    if (!std::isfinite(rotation)) return false;
    const double factor = AnyAxisWord(words) ? ModelFactor(m) : 1.0;
    if (kind == kDataOffsets) {
        for (int32_t axis = 0; axis < 3; ++axis)
            if (words.axisSeen[axis]) offset[axis] = AxisValue(*m, words, axis, factor);
    } else {
        // The axes named read the given values in system P with its new rotation; the others read
        // as they did in it.
        ModalState in = *m;
        in.coordinateSystem = number;
        SetFrame(&in);
        const Point3 machine = {m->axisX, m->axisY, m->axisZ};
        Point3 reading = ProgramPoint(in, machine);
        for (int32_t axis = 0; axis < 3; ++axis)
            if (words.axisSeen[axis]) SetAxis(&reading, axis, AxisValue(*m, words, axis, factor));
        in.systemRotation[number - 1] = rotation;
        in.systemOffset[number - 1][0] = in.systemOffset[number - 1][1] = in.systemOffset[number - 1][2] = 0;
        SetFrame(&in);
        const Point3 unmoved = MachinePoint(in, reading);  // where the reading is with a zero offset
        const bool turned = rotation != 0 && (words.axisSeen[0] || words.axisSeen[1]);
        for (int32_t axis = 0; axis < 3; ++axis)
            if (words.axisSeen[axis] || (turned && axis < 2)) offset[axis] = AxisOf(machine, axis) - AxisOf(unmoved, axis);
    }
    if (!Finite3(offset)) return false;
    for (int32_t axis = 0; axis < 3; ++axis) m->systemOffset[number - 1][axis] = offset[axis];
    m->systemRotation[number - 1] = rotation;
    return true;
}

// G92: the offset that makes the position read the given values; G52: the offset as given.
bool SetAxisOffset(ModalState* m, const ModernBlockWords& words) {
    // A printer's "G92 E0" sets its filament axis alone (TakeExtruder).
    if (!AnyAxisWord(words)) return true;
    const double factor = ModelFactor(m);
    double offset[3] = {m->g92Offset[0], m->g92Offset[1], m->g92Offset[2]};
    // The position plus the offset in force: rotate(p + G92) + G5x = machine.
    const Point3 unoffset = ProgramPoint(*m, {m->axisX, m->axisY, m->axisZ});
    for (int32_t axis = 0; axis < 3; ++axis) {
        if (!words.axisSeen[axis]) continue;
        const double value = AxisValue(*m, words, axis, factor);
        offset[axis] = words.offsetCode == kGLocalOffset ? value : AxisOf(unoffset, axis) + m->g92Offset[axis] - value;
    }
    if (!Finite3(offset)) return false;
    for (int32_t axis = 0; axis < 3; ++axis) m->g92Offset[axis] = m->g92Kept[axis] = offset[axis];
    m->g92On = 1;
    return true;
}

bool SetOffsets(ModalState* m, const ModernBlockWords& words) {
    switch (words.offsetCode) {
    case kGSetData:
        return SetSystemData(m, words);
    case kGAxisOffset:
    case kGLocalOffset:
        return SetAxisOffset(m, words);
    case kGAxisOffsetClear:
    case kGAxisOffsetSuspend:
        for (int32_t axis = 0; axis < 3; ++axis) {
            m->g92Offset[axis] = 0;
            if (words.offsetCode == kGAxisOffsetClear) m->g92Kept[axis] = 0;
        }
        m->g92On = 0;
        return true;
    case kGAxisOffsetRestore:
        for (int32_t axis = 0; axis < 3; ++axis) m->g92Offset[axis] = m->g92Kept[axis];
        m->g92On = 1;
        return true;
    default:
        return true;
    }
}

}  // namespace

bool TakeCoordinateCode(int32_t code, ModernBlockWords* words) {
    const int32_t system = SystemOfCode(code);
    if (system != 0) {
        words->coordinateSystem = system;
    } else if (code == kGMachineCoordinates) {
        words->machineCoordinates = true;
    } else if (code == kGSetData || code == kGLocalOffset || (code >= kGAxisOffset && code <= kGAxisOffsetRestore)) {
        words->offsetCode = code;
        words->nonMoving = true;  // its axis words are its data
    } else {
        return false;
    }
    return true;
}

void SetFrame(ModalState* m) {
    const double* g5x = m->systemOffset[m->coordinateSystem - 1];
    const double rotation = m->systemRotation[m->coordinateSystem - 1];
    for (int32_t axis = 0; axis < 3; ++axis) m->frameOffset[axis] = g5x[axis] + m->g92Offset[axis];
    m->frameTurned = rotation != 0 ? 1 : 0;
    m->frameMoved = m->frameTurned || m->frameOffset[0] != 0 || m->frameOffset[1] != 0 || m->frameOffset[2] != 0;
    m->frameCos = std::cos(rotation * kRadiansPerDegree);
    m->frameSin = std::sin(rotation * kRadiansPerDegree);
}

bool ApplyCoordinateWords(ModalState* m, const ModernBlockWords& words) {
    if (words.coordinateSystem != kNoCode) {
        m->coordinateSystem = words.coordinateSystem;
        SetFrame(m);  // G10 L2 P0 and G92 in the same block act on the system chosen
    }
    const bool taken = SetOffsets(m, words);
    SetFrame(m);
    if (!Finite3(m->frameOffset)) {
        // Offsets that add up past the largest double: the block is refused whole.
        return false;
    }
    return taken;
}

bool MoveToMachine(const ModalState& m, const Point3& from, ModernMove* move) {
    move->start = from;
    move->end = MachinePoint(m, move->end);
    move->centre = MachinePoint(m, move->centre);
    if (move->cycleOut >= kCycleRapidOut && move->cycleOut <= kCycleFeedOut) {
        // A cycle's holes and levels: the normal moves by the frame's offset along it.
        move->firstHole = MachinePoint(m, move->firstHole);
        move->polarCentre = MachinePoint(m, Point3{0.0, 0.0, 0.0});
        const double shift = m.frameOffset[move->drillAxis];
        move->rLevel += shift;
        move->bottom += shift;
        move->clearLevel += shift;
    }
    if (move->cycleOut == kCycleSpline) {
        move->spline.first = MachinePoint(m, move->spline.first);
        move->spline.second = MachinePoint(m, move->spline.second);
    }
    if (!m.frameTurned) return true;
    move->step = {move->step.x * m.frameCos - move->step.y * m.frameSin,
                  move->step.x * m.frameSin + move->step.y * m.frameCos, move->step.z};
    const bool arc = move->kind == kClockwiseArc || move->kind == kCounterClockwiseArc;
    if (!arc || move->plane == kPlaneXY) return true;
    move->kind = kLinear;
    return false;
}

bool MachineCoordinatesMove(const ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move) {
    const ModalState& m = *modal;
    if (m.distanceMode == kDistanceIncremental || words.polarDistanceSeen || words.polarAngleSeen) return false;
    if (m.modernMotion != kMotionSeek && m.modernMotion != kMotionLinear) return false;
    // The words place the spindle; the tip the path follows is the tool length offset below it.
    for (int32_t axis = 0; axis < 3; ++axis)
        if (words.axisSeen[axis]) SetAxis(&move->end, axis, AxisValue(m, words, axis, factor) - m.toolOffset[axis]);
    move->kind = m.modernMotion == kMotionLinear ? kLinear : kRapid;
    return true;
}
