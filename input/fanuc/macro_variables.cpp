// SPDX-License-Identifier: MIT
// The variables of a macro B program (Fanuc reading), and the system variables read from the machine.
#include "input/fanuc/macro_variables.h"

#include <initializer_list>

#include "input/fanuc/macro_expression.h"
#include "state/modal_codes.h"

namespace {

MacroValue Number(double value) { return MacroValue{value, false}; }
constexpr MacroValue kVacant{0.0, true};

// Work coordinates of the machine position: a program point p is at rotate(p + g92) + offset.
double WorkCoordinate(const ModalState& modal, int32_t axis) {
    const double machine[3] = {modal.axisX, modal.axisY, modal.axisZ};
    double p[3];
    for (int32_t i = 0; i < 3; ++i) p[i] = machine[i] - (modal.frameOffset[i] - modal.g92Offset[i]);
    if (modal.frameTurned) {
        const double x = p[0], y = p[1];
        p[0] = modal.frameCos * x + modal.frameSin * y;
        p[1] = -modal.frameSin * x + modal.frameCos * y;
    }
    return p[axis] - modal.g92Offset[axis];
}

// #4001 .. #4022: the modal G codes of each group, as a control gives them.
bool ModalCode(const ModalState& modal, const MacroWordMemory& words, int32_t group, double* code) {
    switch (group) {
    case 1: *code = modal.modernMotion <= kMotionCounterClockwise ? modal.modernMotion : 0; return true;
    case 2: *code = modal.plane == kPlaneZX ? 18 : modal.plane == kPlaneYZ ? 19 : 17; return true;
    case 3: *code = modal.distanceMode == kDistanceIncremental ? 91 : 90; return true;
    case 5: *code = modal.feedMode == kFeedPerRevolution ? 95 : modal.feedMode == kFeedInverseTime ? 93 : 94; return true;
    case 6: *code = modal.units == kUnitsInch ? 20 : 21; return true;
    case 7: *code = 40; return true;
    case 8: *code = 49; return true;
    case 9: *code = modal.modernMotion == kMotionCannedCycle ? modal.cycleCode / 10 : 80; return true;
    case 10: *code = modal.retractMode == kRetractToInitial ? 98 : 99; return true;
    case 11: *code = 50; return true;
    case 12: *code = 67; return true;
    case 13: *code = 97; return true;
    case 14:
        *code = words.offsetCode == 541 ? 54.1 : modal.coordinateSystem <= 6 ? 53 + modal.coordinateSystem : 54;
        return true;
    case 15: *code = 64; return true;
    case 16: *code = 69; return true;
    case 17: *code = 15; return true;
    default: return false;
    }
}

bool MachineVariable(const MacroVariables* variables, int32_t number, MacroValue* value) {
    const ModalState* modal = variables->machine;
    const MacroWordMemory& words = variables->words;
    double code = 0;
    if (number >= 4001 && number <= 4030 && modal && ModalCode(*modal, words, number - 4000, &code)) {
        *value = Number(code);
        return true;
    }
    if (number >= 4201 && number <= 4230 && modal && ModalCode(*modal, words, number - 4200, &code)) {
        *value = Number(code);
        return true;
    }
    const int32_t word = number >= 4301 && number <= 4330 ? number - 200 : number;
    if (modal) {
        switch (word) {
        case 4107: *value = Number(words.d); return true;
        case 4109: *value = Number(modal->feedRate); return true;
        case 4111: *value = Number(words.h); return true;
        case 4113: *value = Number(words.m); return true;
        case 4114: *value = Number(words.n); return true;
        case 4115: *value = Number(words.program); return true;
        case 4119: *value = Number(modal->spindleSpeed); return true;
        case 4120: *value = Number(modal->selectedTool > 0 ? modal->selectedTool : 0); return true;
        default: break;
        }
    }
    if (!modal) return false;
    // Positions: block end (#5001), machine (#5021), work (#5041); X Y Z, the other axes 0.
    for (const int32_t first : {5001, 5021, 5041}) {
        if (number < first || number > first + 5) continue;
        const int32_t axis = number - first;
        const double machine[3] = {modal->axisX, modal->axisY, modal->axisZ};
        *value = Number(axis > 2 ? 0.0 : first == 5021 ? machine[axis] : WorkCoordinate(*modal, axis));
        return true;
    }
    // Work offsets: external #5201 .., G54 #5221 .. G59 #5321, 20 apart.
    if (number >= 5201 && number <= 5326 && (number - 5201) % 20 < 6) {
        const int32_t system = (number - 5201) / 20;
        const int32_t axis = (number - 5201) % 20;
        *value = Number(system == 0 || axis > 2 ? 0.0 : modal->systemOffset[system - 1][axis]);
        return true;
    }
    if (number >= 5081 && number <= 5086) {
        *value = Number(0.0);  // the tool's length offset: no table, none
        return true;
    }
    return false;
}

// Variables a program may set but a viewer has no use for: outputs, clocks, settings, counts, the
// tool offsets (a viewer's are its table's), the G54.1 offsets, the machine's own.
bool ForgottenOnWrite(int32_t number) {
    return (number >= 1100 && number <= 1135) || (number >= 2001 && number <= 2999) ||
           (number >= 3001 && number <= 3005) || number == 3007 || (number >= 3011 && number <= 3012) ||
           (number >= 3901 && number <= 3902) || (number >= 5201 && number <= 5206) ||
           (number >= 6000 && number <= 99999);
}

}  // namespace

void ResetMacroVariables(MacroVariables* variables) {
    for (auto& level : variables->locals)
        for (MacroValue& value : level) value = kVacant;
    for (MacroValue& value : variables->common) value = kVacant;
    variables->level = 0;
    variables->machine = nullptr;
    variables->words = MacroWordMemory{};
}

int32_t ReadMacroVariable(const MacroVariables* variables, int32_t number, MacroValue* value) {
    *value = kVacant;
    if (number < 0 || (number > kMacroLocalCount && number < kMacroFirstCommon) || number > 99999) return kMacroBadVariable;
    if (number == 0) return kMacroOk;
    if (number <= kMacroLocalCount) {
        *value = variables->locals[variables->level][number - 1];
        return kMacroOk;
    }
    if (number <= kMacroLastCommon) {
        *value = variables->common[number - kMacroFirstCommon];
        return kMacroOk;
    }
    // Clocks, dates and part counts read 0; inputs, tool offsets and the rest are the machine's own.
    if ((number >= 3001 && number <= 3002) || (number >= 3011 && number <= 3012) || (number >= 3901 && number <= 3902)) {
        *value = Number(0.0);
        return kMacroOk;
    }
    MachineVariable(variables, number, value);
    return kMacroOk;
}

int32_t WriteMacroVariable(MacroVariables* variables, int32_t number, MacroValue value, int32_t* system, int32_t* axis) {
    if (number < 0 || (number > kMacroLocalCount && number < kMacroFirstCommon) || number > 99999) return kMacroBadVariable;
    if (number == 0) return kMacroReadOnly;
    if (number <= kMacroLocalCount) {
        variables->locals[variables->level][number - 1] = value;
        return kMacroOk;
    }
    if (number <= kMacroLastCommon) {
        variables->common[number - kMacroFirstCommon] = value;
        return kMacroOk;
    }
    if (number >= 5221 && number <= 5326 && (number - 5201) % 20 < 6) {
        *system = (number - 5201) / 20;
        *axis = (number - 5201) % 20 <= 2 ? (number - 5201) % 20 : -1;
        return kMacroWorkOffset;
    }
    return ForgottenOnWrite(number) ? kMacroOk : kMacroReadOnly;
}

int32_t EnterMacroLevel(MacroVariables* variables) {
    if (variables->level + 1 >= kMacroMostLevels) return kMacroCallsTooDeep;
    variables->level += 1;
    for (MacroValue& value : variables->locals[variables->level]) value = kVacant;
    return kMacroOk;
}

void LeaveMacroLevel(MacroVariables* variables) {
    if (variables->level > 0) variables->level -= 1;
}
