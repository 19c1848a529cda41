// SPDX-License-Identifier: MIT
// The variables of a macro B program (Fanuc reading): locals of each call level, common and kept
// ones, and the system variables a viewer can know from the machine's state.
#pragma once
#include <cstdint>

#include "state/view_state.h"

constexpr int32_t kMacroLocalCount = 33;     // #1 .. #33
constexpr int32_t kMacroMostLevels = 6;      // the main program's locals and five nested G65/G66 calls
constexpr int32_t kMacroFirstCommon = 100;   // #100 .. #499 cleared at a reset, #500 .. #999 kept
constexpr int32_t kMacroLastCommon = 999;
constexpr int32_t kMacroCommonCount = kMacroLastCommon - kMacroFirstCommon + 1;

// A value as a variable holds it: vacant (never set, or set from a vacant one) or a number.
struct MacroValue {
    double value;
    bool vacant;
};

// What the modal state does not hold but the system variables read: the block's last words.
struct MacroWordMemory {
    double d, h, m, n;     // #4107 D, #4111 H, #4113 M, #4114 N
    int32_t program;       // #4115: the program number running
    int32_t offsetCode;    // #4014: 54 .. 59, or 541 (G54.1)
    int32_t feedPerRevolution;
};

struct MacroVariables {
    MacroValue locals[kMacroMostLevels][kMacroLocalCount];
    MacroValue common[kMacroCommonCount];
    int32_t level;                // 0 the main program's locals; +1 in each G65/G66 call
    const ModalState* machine;    // the state the system variables read; null: all vacant
    MacroWordMemory words;
};

// Variable write results, after the evaluator's codes (input/fanuc/macro_expression.h).
constexpr int32_t kMacroWriteOk = 0;

// All vacant, level 0, no machine.
void ResetMacroVariables(MacroVariables* variables);

// Reads variable `number` (an integer already): #0 and unknown or the machine's own variables are
// vacant. Returns 0, or kMacroBadVariable for a number no control has (#34 .. #99, negative).
int32_t ReadMacroVariable(const MacroVariables* variables, int32_t number, MacroValue* value);

// Sets variable `number`. #0 and the read-only system variables refuse it (kMacroReadOnly); the
// machine's outputs and settings a viewer has no use for (#1100 .., #3001 .., #3901 ..) take it
// and forget it. A work offset (#5201 .. #5326 and the G54.1 ones) returns kMacroWorkOffset with
// its system (1 G54 .. 6 G59, 0 external) and axis (0 X .. 2 Z; -1 an axis the machine lacks) for
// the caller to set through the machine.
int32_t WriteMacroVariable(MacroVariables* variables, int32_t number, MacroValue value, int32_t* system, int32_t* axis);

// A G65 call: a new level with its locals vacant. Returns 0, or kMacroCallsTooDeep.
int32_t EnterMacroLevel(MacroVariables* variables);
// Back to the caller's locals.
void LeaveMacroLevel(MacroVariables* variables);
