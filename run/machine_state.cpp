// SPDX-License-Identifier: MIT
// The machine's state after a line, read off a pass's modal state and clock.
#include "run/machine_state.h"

#include <cstdio>
#include <cstring>

#include "input/ngc/coordinate_offsets.h"
#include "input/ngc/rotary_axes.h"
#include "run/machine_clock.h"

namespace {

const char* MotionCode(const ModalState& modal, char* own, size_t size) {
    switch (modal.modernMotion) {
    case kMotionSeek: return "G0";
    case kMotionLinear: return modal.synchronisedCode == 331 ? "G33.1" : modal.synchronisedCode == 330 ? "G33" : "G1";
    case kMotionClockwise: return "G2";
    case kMotionCounterClockwise: return "G3";
    case kMotionCancelled: return "G80";
    case kMotionThreading: return "G76";
    case kMotionCubicSpline: return "G5";
    case kMotionQuadraticSpline: return "G5.1";
    default: break;
    }
    // A canned cycle: its code in tenths (830 G83).
    const int32_t code = modal.cycleCode > 0 ? modal.cycleCode : 810;
    if (code % 10 == 0) snprintf(own, size, "G%d", code / 10);
    else snprintf(own, size, "G%d.%d", code / 10, code % 10);
    return own;
}

const char* SystemCode(int32_t system) {
    static const char* const codes[kCoordinateSystems] = {"G54", "G55", "G56", "G57", "G58",
                                                          "G59", "G59.1", "G59.2", "G59.3"};
    return system >= 1 && system <= kCoordinateSystems ? codes[system - 1] : "G54";
}

// Model units (those of the first move) to the program's units of the moment.
double ToProgramUnits(const ModalState& modal) {
    const bool fromInch = modal.firstMoveUnits == kUnitsInch;
    const bool toInch = modal.units == kUnitsInch;
    if (fromInch == toInch) return 1.0;
    return fromInch ? kMillimetresPerInch : 1.0 / kMillimetresPerInch;
}

}  // namespace

void ModesText(const ModalState& modal, bool modern, char* text, int32_t size) {
    if (!modern) {
        snprintf(text, size, "G%d %s", modal.motion >= kRapid && modal.motion <= kCounterClockwiseArc ? modal.motion : 1,
                 modal.absoluteMode ? "G90" : "G91");
        return;
    }
    char motion[16];
    const char* plane = modal.plane == kPlaneZX ? "G18" : modal.plane == kPlaneYZ ? "G19" : "G17";
    const char* units = modal.units == kUnitsInch ? "G20" : "G21";
    const char* distance = modal.distanceMode == kDistanceIncremental ? "G91" : "G90";
    const char* feed = modal.feedMode == kFeedInverseTime ? "G93" : modal.feedMode == kFeedPerRevolution ? "G95" : "G94";
    const char* cutter = modal.cutter.side == kCutterLeft ? "G41" : modal.cutter.side == kCutterRight ? "G42" : "G40";
    snprintf(text, size, "%s %s %s %s %s %s %s", MotionCode(modal, motion, sizeof motion), plane, units, distance,
             feed, SystemCode(modal.coordinateSystem), cutter);
}

void TakeMachineState(const ViewState& state, const ProgramFigures& figures, const ViewRequest& request,
                      double rapidRate, int32_t line, MachineState* out) {
    const ModalState& modal = state.modal;
    *out = MachineState{};
    out->line = line;
    out->modern = DialectMakesNgcBlocks(request.dialect) ? 1 : 0;
    ModesText(modal, out->modern != 0, out->modes, sizeof out->modes);
    const char* letters = request.axisLetters ? request.axisLetters : "XY";
    out->pairLetters[0] = letters[0] ? letters[0] : 'X';
    out->pairLetters[1] = letters[0] && letters[1] ? letters[1] : 'Y';
    out->pair[0] = state.posFirst;
    out->pair[1] = state.posSecond;
    out->tool = -1;
    if (!out->modern) return;
    const double factor = ToProgramUnits(modal);
    const Point3 at = ProgramPoint(modal, {modal.axisX, modal.axisY, modal.axisZ});
    out->position[0] = at.x * factor;
    out->position[1] = at.y * factor;
    out->position[2] = at.z * factor;
    out->rotarySeen = figures.rotarySeen;
    for (int32_t axis = 0; axis < 3; ++axis) out->rotary[axis] = RotaryReading(modal, axis);
    out->feed = modal.feedRate;
    out->speed = modal.spindleSpeed;
    out->tool = modal.tool >= 0 ? modal.tool : modal.selectedTool;
    out->elapsed = ElapsedSeconds(state.clock, figures, rapidRate);
    out->remaining = RemainingSeconds(figures, rapidRate, out->elapsed);
}
