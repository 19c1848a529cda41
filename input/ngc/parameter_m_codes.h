// SPDX-License-Identifier: MIT
// The M codes whose axis words are their parameters, not a move: printer firmware's settings and
// the codes it follows with a text.
#pragma once
#include <cstdint>

// Whether an M code (in tenths, M92 is 920) takes X, Y and Z as its settings (M92 X80 Y80 sets
// steps per millimetre). In a block of any other M code without a motion word, the axis words move
// the tool in the modal motion, as on a mill (Z1. M08).
bool IsParameterMCode(int32_t tenths);

// Whether printer firmware reads the rest of the line after the M code as a text or a file name
// (M117 Homing X, M23 part.gco): its letters are no words.
bool IsTextMCode(int32_t tenths);
