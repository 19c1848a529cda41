// SPDX-License-Identifier: MIT
// G28 and G30: a return to a home position by way of a point; G28.1 and G30.1, which set it.
#pragma once
#include <cstdint>

#include "input/ngc/canned_cycles.h"
#include "input/ngc/modern_interpreter.h"
#include "state/view_state.h"

// G28, G30 (in tenths): a return home; G28.1, G30.1: the setting of a home position.
inline bool IsHomeReturn(int32_t code) { return code == 280 || code == 300; }
inline bool IsHomeSetting(int32_t code) { return code == 281 || code == 301; }

// Notes a G code of the home returns in *words (G28, G28.1, G30, G30.1, in tenths); false for any
// other code.
bool TakeHomeCode(int32_t code, ModernBlockWords* words);

// G28.1, G30.1: the tool's position, the machine's, becomes the home position of G28 or G30
// (#5161-#5163, #5181-#5183). Both are zero at the start, as with an empty parameter file.
void SetHomePosition(ModalState* modal, const ModernBlockWords& words);

// G28, G30 with axis words: *move, worked out as a rapid to them in machine coordinates (the
// intermediate point, in the distance mode), becomes the return: that rapid, then one to the home
// position on the axes named, the others staying (kCycleHomeReturn, walked by NextHomePiece); under a
// rotation the axes named are the program's, as rs274 takes them.
// Without axis words every axis goes home in one rapid from where the tool is.
void PlanHomeReturn(const ModalState* modal, const ModernBlockWords& words, ModernMove* move);

// The return's rapids (or a rigid tap's two feeds), one at a time, as NextCyclePiece gives a cycle's; one that moves nothing is
// passed over. False once the last is given.
bool NextHomePiece(CycleWalk* walk, ModernMove* piece);
