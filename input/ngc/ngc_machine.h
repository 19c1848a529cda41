// SPDX-License-Identifier: MIT
// The machine's state that a program's predefined parameters read, followed block by block by the
// reader: the position (#5420-#5422, #<_x>), the modes, and a probe move's result (#5061-#5063, #5070).
#pragma once

#include "input/ngc/modern_interpreter.h"
#include "input/ngc/ngc_parameters.h"
#include "state/view_state.h"

// Follows one block: interprets its words on the reader's own copy of the modal state and lathe
// profile, as the pass will (counting nothing it passes over), and notes what the predefined
// parameters read afterwards.
void FollowNgcBlock(NgcParameters* parameters, ModalState* follower, LatheProfile* lathe, const ModernBlockWords& words);

// Notes the modal state's position and modes for the predefined parameters, and with offsetsToo the
// coordinate systems' and G92's (#5210-#5230 ...): the start of following writes them all.
void NoteNgcMachine(NgcParameters* parameters, const ModalState& modal, bool offsetsToo);
