// SPDX-License-Identifier: MIT
// The rotary axes A, B, C of the modern reading: where a block turns them, and their work offsets.
#pragma once
#include <cstdint>
#include <cstring>

#include "input/ngc/modern_interpreter.h"
#include "state/view_state.h"

// The block names an A, B or C word that turns an axis: printer firmware's M codes (M117's text)
// take none.
inline bool TurnsRotaryAxes(const ModernBlockWords& words) {
    return words.rotarySeen != 0 && !words.firmwareMCode;
}

// An angle as a move carries it: a float, held within the float's range.
inline float MoveAngle(double degrees) {
    constexpr double kLargest = 3.4e38;
    return static_cast<float>(degrees > kLargest ? kLargest : degrees < -kLargest ? -kLargest : degrees);
}

// Whether the block names the rotary axis (0 A, 1 B, 2 C).
inline bool NamesRotary(const ModernBlockWords& words, int32_t axis) { return (words.rotarySeen >> axis) & 1; }

// The move begins and, until the block says otherwise, ends where the rotary axes are.
inline void StartRotaryMove(const ModalState& modal, ModernMove* move) {
    memcpy(move->rotaryStart, modal.rotaryCarried, sizeof move->rotaryStart);
    memcpy(move->rotaryEnd, modal.rotaryCarried, sizeof move->rotaryEnd);
}

// Turns the rotary axes to the block's A, B, C words, in degrees whatever G20 or G21 says: in G90 a
// program reading (the offsets in force added), in G91 an increment, with G53 the machine's own.
// The move ends there.
void TurnRotaryAxes(ModalState* modal, const ModernBlockWords& words, ModernMove* move);

// The rotary part of the block's offset setting, once its X Y Z part is taken: G10 L2 and L20, G92,
// G52, G92.1 .. G92.3 on A, B, C.
void ApplyRotaryOffsets(ModalState* modal, const ModernBlockWords& words);

// The rotary axes' program readings: the machine's less the offsets in force.
double RotaryReading(const ModalState& modal, int32_t axis);
