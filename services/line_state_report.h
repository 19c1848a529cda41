// SPDX-License-Identifier: MIT
// The machine's state at a line without a window (--json --at-line N): a run drawn onto no device up
// to the line, and its state as a JSON record.
#pragma once
#include <cstdint>
#include <string>

#include "run/machine_state.h"
#include "run/run_record.h"

// Runs `request` in *run up to the end of line `line` (the last line when the program is shorter)
// and takes the machine's state there, rapids at `rapidRate`. Returns 0, or 1 when the run failed
// before the line. Keep run->extentsCache set to a measured program's to skip its measuring pass.
int RunToLine(RunRecord* run, const ViewRequest& request, int32_t line, double rapidRate, MachineState* out);

// {"line":N,"position":{"x":..},"feed":..,"speed":..,"tool":..,"modes":["G1",..],"elapsed":s,
// "remaining":s}; the classic reading's position is its viewed pair's, and what it cannot see null.
std::string MachineStateJson(const MachineState& state);
