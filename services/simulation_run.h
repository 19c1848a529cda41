// SPDX-License-Identifier: MIT
// quarnel --simulate: a run whose drawing pass a cut simulation follows, for --info, --json or --png,
// and the height map written by --heights.
#pragma once

#include "services/command_line.h"
#include "sim/cut_simulation.h"

// The simulation's settings from the command line.
SimSettings SimSettingsOf(const CommandLine& line);

// Runs the line's program with a simulation and prints or writes what its mode asks (as RunInfo,
// RunJson and ExportPicture do, with the simulation's figures added; the PNG shows the part).
// Returns the exit status: 1 also when --heights could not be written.
int RunSimulation(int argc, char** argv, const CommandLine& line);
