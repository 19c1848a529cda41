// SPDX-License-Identifier: MIT
// The machine's time up to a line: the drawing pass times each block as the figures time the whole
// program, so the time at the last line is the figures' estimate, and a checkpoint carries it.
#pragma once

#include "input/ngc/modern_interpreter.h"
#include "state/machine_clock.h"
#include "state/program_figures.h"
#include "state/view_state.h"

// A block's dwell (G4); its moves are timed by ClockMove.
void ClockDwell(MachineClock* clock, const ModernBlockWords& words);

// A counted move after the interpreter applied its block: a rapid by its length, a feed by its
// rate; a canned cycle's block (or a home return's) by the pieces it walks.
void ClockMove(MachineClock* clock, const ModernMove& move, const ModalState& modal);

// Seconds up to the clock's line, rapids at `rapidRate` units per minute. A print's figures are
// timed by its firmware's planner: its time is shared out in proportion to the plain estimate, so the
// last line's is the planner's too.
double ElapsedSeconds(const MachineClock& clock, const ProgramFigures& figures, double rapidRate);

// The plain seconds (PlainSeconds) at which ElapsedSeconds gives `elapsed`.
double PlainSecondsAt(const ProgramFigures& figures, double rapidRate, double elapsed);

// The figures' estimate of the whole program, and what is left of it after `elapsed` seconds.
double RemainingSeconds(const ProgramFigures& figures, double rapidRate, double elapsed);

// Seconds of the clock alone, rapids at `rapidRate`: no print's planner.
double PlainSeconds(const MachineClock& clock, double rapidRate);
