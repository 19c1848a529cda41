// SPDX-License-Identifier: MIT
// The machine's state that a program's predefined parameters read, followed block by block.
#include "input/ngc/ngc_machine.h"

#include "input/ngc/coordinate_offsets.h"
#include "input/ngc/rotary_axes.h"

namespace {

constexpr int32_t kNoOffsetCode = -1;  // ModernBlockWords' kNoCode

constexpr int32_t kPositionParameter = 5420;  // #5420-#5428: X Y Z A B C U V W now
constexpr int32_t kProbeParameter = 5061;     // #5061-#5069: where the last probe move ended
constexpr int32_t kProbeTripped = 5070;       // 1: it made contact
constexpr int32_t kProbeNoErrorFirst = 383;   // G38.3 and G38.5 end quietly without contact
constexpr int32_t kAxisOffsetOn = 5210;        // 1: a G92 offset is in force
constexpr int32_t kAxisOffsetParameter = 5211; // #5211-#5219: the G92 offsets X Y Z A B C U V W
constexpr int32_t kSystemParameter = 5221;     // #5221-#5229 G54's X .. W, #5230 its R; G55 20 on ...
constexpr int32_t kSystemRotation = 9;         // R after the nine axes
constexpr int32_t kSystemStride = 20;

// Model units (those of the first move) to the program's units of the moment.
double ToProgramUnits(const ModalState& modal) {
    const int32_t from = modal.firstMoveUnits == kUnitsInch ? kUnitsInch : kUnitsMillimetre;
    const int32_t to = modal.units == kUnitsInch ? kUnitsInch : kUnitsMillimetre;
    if (from == to) return 1.0;
    return from == kUnitsInch ? kMillimetresPerInch : 1.0 / kMillimetresPerInch;
}

// The offsets' parameters, in the unit of the first move: fixed, as a machine's own unit is,
// whatever G20 and G21 do to the program's.
void MirrorOffsets(NgcParameters* parameters, const ModalState& modal) {
    double* numbered = parameters->numbered;
    numbered[kNgcCoordinateSystemParameter] = modal.coordinateSystem;
    numbered[kAxisOffsetOn] = modal.g92On;
    for (int32_t axis = 0; axis < 3; ++axis) numbered[kAxisOffsetParameter + axis] = modal.g92Kept[axis];
    for (int32_t axis = 0; axis < 3; ++axis) numbered[kAxisOffsetParameter + 3 + axis] = modal.rotaryG92Kept[axis];
    for (int32_t system = 0; system < kCoordinateSystems; ++system) {
        double* own = numbered + kSystemParameter + kSystemStride * system;
        for (int32_t axis = 0; axis < 3; ++axis) own[axis] = modal.systemOffset[system][axis];
        for (int32_t axis = 0; axis < 3; ++axis) own[3 + axis] = modal.rotarySystemOffset[system][axis];
        own[kSystemRotation] = modal.systemRotation[system];
    }
}

// G54 .. G59 as 540 .. 590, G59.1 .. G59.3 as 591 .. 593.
int32_t SystemCode(int32_t system) { return system <= 6 ? 530 + 10 * system : 584 + system; }

int32_t MotionCode(int32_t motion) {
    switch (motion) {
    case kMotionSeek: return 0;
    case kMotionLinear: return 10;
    case kMotionClockwise: return 20;
    case kMotionCounterClockwise: return 30;
    case kMotionCancelled: return 800;
    case kMotionThreading: return 760;
    case kMotionCubicSpline: return 50;
    case kMotionQuadraticSpline: return 51;
    default: return 810;
    }
}

}  // namespace

void FollowNgcBlock(NgcParameters* parameters, ModalState* follower, LatheProfile* lathe, const ModernBlockWords& words) {
    ModernMove move;
    InterpretModernWords(follower, lathe, nullptr, &words, &move);
    // The offsets' parameters are written again only by a block that changes them.
    NoteNgcMachine(parameters, *follower,
                   words.offsetCode != kNoOffsetCode || words.coordinateSystem != kNoOffsetCode);
    if (words.probe != 0 && move.kind != kEmptyLine) {
        // No probe is there: a move that must touch is taken to touch at its end, one that may not is not.
        const NgcMachine& m = parameters->machine;
        for (int32_t axis = 0; axis < 3; ++axis) parameters->numbered[kProbeParameter + axis] = m.position[axis];
        parameters->numbered[kProbeTripped] = words.probe >= kProbeNoErrorFirst && words.probe % 2 == 1 ? 0 : 1;
    }
}

void NoteNgcMachine(NgcParameters* parameters, const ModalState& modal, bool offsetsToo) {
    NgcMachine* m = &parameters->machine;
    const double factor = ToProgramUnits(modal);
    const Point3 at = ProgramPoint(modal, {modal.axisX, modal.axisY, modal.axisZ});
    m->position[0] = at.x * factor;
    m->position[1] = at.y * factor;
    m->position[2] = at.z * factor;
    for (int32_t axis = 0; axis < 3; ++axis) parameters->numbered[kPositionParameter + axis] = m->position[axis];
    for (int32_t axis = 0; axis < 3; ++axis) {
        m->rotary[axis] = RotaryReading(modal, axis);
        parameters->numbered[kPositionParameter + 3 + axis] = m->rotary[axis];
    }
    m->metric = modal.units == kUnitsInch ? 0 : 1;
    m->incremental = modal.distanceMode == kDistanceIncremental ? 1 : 0;
    m->plane = modal.plane == kPlaneZX ? 180 : modal.plane == kPlaneYZ ? 190 : 170;
    m->motion = MotionCode(modal.modernMotion);
    m->inverseTime = modal.feedMode == kFeedInverseTime ? 1 : 0;
    m->perRevolution = modal.feedMode == kFeedPerRevolution ? 1 : 0;
    m->diameterMode = modal.diameterMode == kDiameterMode ? 1 : 0;
    m->ijkAbsolute = modal.arcCentreMode == kArcCentreAbsolute ? 1 : 0;
    m->feed = modal.feedRate;
    m->rpm = modal.spindleSpeed;
    m->tool = modal.tool < 0 ? 0 : modal.tool;
    m->selectedTool = modal.selectedTool;
    if (!offsetsToo) return;
    m->coordinateSystem = SystemCode(modal.coordinateSystem);
    MirrorOffsets(parameters, modal);
}
