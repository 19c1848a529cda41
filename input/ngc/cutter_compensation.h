// SPDX-License-Identifier: MIT
// Tool length offsets (G43, G43.1, G43.2, G49) and cutter radius compensation (G40, G41, G42 and
// their .1) of the modern reading: the compensated path, whose moves are given a block late, once
// the next move shows each corner (an arc round an outside corner, the meeting point inside).
#pragma once
#include <cstdint>

#include "input/ngc/modern_interpreter.h"

// Errors of compensation and of the tool table, which stop the program at the block (CutterErrorMessage
// gives the reason).
constexpr int32_t kCutterOk = 0;
constexpr int32_t kCutterWrongPlane = 1;
constexpr int32_t kCutterAlreadyOn = 2;
constexpr int32_t kCutterNoDiameter = 3;
constexpr int32_t kCutterEntryTooShort = 4;
constexpr int32_t kCutterEntryArcTooSmall = 5;
constexpr int32_t kCutterToolTooLargeForArc = 6;
constexpr int32_t kCutterStraightGouges = 7;
constexpr int32_t kCutterTraverseGouges = 8;
constexpr int32_t kCutterArcGouges = 9;
constexpr int32_t kCutterArcToStraightGouges = 10;
constexpr int32_t kCutterArcToArcGouges = 11;
constexpr int32_t kCutterArcsShareCentre = 12;
constexpr int32_t kCutterZeroCorner = 13;
constexpr int32_t kCutterArcAfterExit = 14;
constexpr int32_t kCutterPlaneChange = 15;
constexpr int32_t kCutterHome = 16;
constexpr int32_t kCutterMachineMove = 17;
constexpr int32_t kCutterProbe = 18;
constexpr int32_t kCutterOffsets = 19;
constexpr int32_t kCutterToolOffset = 20;
constexpr int32_t kCutterCycle = 21;
constexpr int32_t kCutterLatheToolOutOfPlane = 22;
constexpr int32_t kCutterToolMissing = 23;   // a T, H or D word names a tool the run's table has not
constexpr int32_t kCutterActiveSystem = 24;  // G10 L2 or L20 of the system in force
constexpr int32_t kCutterSystems = 25;       // G54 .. G59.3

// The block's cutter code (ModernBlockWords::cutterCode), 0 for none.
constexpr int8_t kCutterCodeOff = 1;            // G40
constexpr int8_t kCutterCodeLeft = 2;           // G41: the tool's diameter from the table
constexpr int8_t kCutterCodeLeftDiameter = 3;   // G41.1: the D word's
constexpr int8_t kCutterCodeRight = 4;          // G42
constexpr int8_t kCutterCodeRightDiameter = 5;  // G42.1
// The block's tool length code (ModernBlockWords::toolLengthCode), 0 for none.
constexpr int8_t kLengthFromTool = 1;   // G43: the H tool's offsets (the tool in the spindle without H)
constexpr int8_t kLengthFromWords = 2;  // G43.1: the axis words'
constexpr int8_t kLengthAdded = 3;      // G43.2: the H tool's added to those in force
constexpr int8_t kLengthCleared = 4;    // G49

// The reason of the block's error (modal.cutter.error), as LinuxCNC words it, into out (size bytes).
void CutterErrorMessage(const CutterState& cutter, char* out, int32_t size);

// Takes G40 .. G42.1, G43 .. G43.2 and G49 (codes in tenths) into *words; false for any other code.
bool TakeToolCode(int32_t code, ModernBlockWords* words);

// The block's tool words before its move: with a table, a T, H or D word must name one of its tools
// (T0 is none); the length offset in force changes (the position moves
// by the change, as the program's coordinates of the tool's tip do), compensation turns on or off
// (G40 gives the held moves; a tool change after it takes the tool's place where the compensated path
// left it, as the machine reports it). `factor` takes program units to the first move's. False, with
// modal->cutter.error set, for a block compensation refuses.
bool ApplyToolWords(ModalState* modal, const ModernBlockWords& words, double factor);

// Whether the block's move goes through CompensateMove: compensation is on, or G40 has just given
// moves that the block's own must follow (or the pass is still to take the last block's pieces).
inline bool CompensationEngaged(const ModalState* modal) {
    const CutterState& c = modal->cutter;
    return (c.side | c.givenCount | c.arcNotAllowed | c.error) != 0;
}

// Takes the block's programmed move: with compensation of a radius on, it is held and what it shows
// of the path before it is given (modal->cutter.given); the first move after G40 is given too, from
// where the compensated path ended. The move is then kEmptyLine. False, with modal->cutter.error
// set, for a move compensation refuses.
bool CompensateMove(ModalState* modal, ModernMove* move);

// A program stop or end (M0, M1, M2, M30, M60): the held moves are given as they are.
void GiveHeldMoves(ModalState* modal);

// The next move given by the last block, as a move of its own; false once all are made.
bool NextCutterPiece(ModalState* modal, ModernMove* piece);
