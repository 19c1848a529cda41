// SPDX-License-Identifier: MIT
// The "%" and "*" line rules: program sections, and which blocks count.
#pragma once
#include <cstdint>

#include "state/view_state.h"

// The rules of a line by its first character: a "*" line ends a section; a "%" line begins one,
// returns the position to zero and marks the extents to be dropped at the next counted move. A "%"
// line is read as an empty block (the caller passes it over).
void ApplyLineRules(ViewState* state, char first);

// 1 if a block read now counts (inside a section, or in a file without "%" lines so far), else 0.
int32_t BlockCounts(const ViewState* state);
