// SPDX-License-Identifier: MIT
// The machine's state after a line, as a machinist reads it off the control: the position in the
// program's coordinates, F, S, T, the modal groups as G codes and the machine time so far.
#pragma once
#include <cstdint>

#include "state/program_figures.h"
#include "state/view_request.h"
#include "state/view_state.h"

constexpr int32_t kModesTextSize = 64;

struct MachineState {
    int32_t line;          // the state stands after this line
    int32_t modern;        // 1: a reading of NGC blocks; 0: the classic reading, its viewed pair alone
    double position[3];    // modern: X Y Z in the coordinate system and unit in force
    int32_t rotarySeen;    // kAxisBitA ...: the rotary axes the program names
    double rotary[3];      // A B C in degrees, as the program reads them
    char pairLetters[3];   // classic: the viewed pair's letters, and where the pen stands on them
    double pair[2];
    double feed;           // the last F, as written
    double speed;          // the last S, revolutions per minute
    int32_t tool;          // the tool in the spindle (M6), else the last T; -1 none
    // "G1 G17 G21 G90 G94 G54 G40": motion, plane, units, distance, feed mode, coordinate system,
    // cutter compensation (classic: motion and distance)
    char modes[kModesTextSize];
    double elapsed;        // seconds of machine time up to the line
    double remaining;      // seconds of the program's estimate left after it
};

// The state of a run's drawing pass standing after `line`; `figures` are the run's (the whole
// program's, for the time left), rapids timed at `rapidRate` units per minute.
void TakeMachineState(const ViewState& state, const ProgramFigures& figures, const ViewRequest& request,
                      double rapidRate, int32_t line, MachineState* out);

// The modal groups as G codes, separated by blanks, into `text` of `size` bytes.
void ModesText(const ModalState& modal, bool modern, char* text, int32_t size);
