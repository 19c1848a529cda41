// SPDX-License-Identifier: MIT
// The printer's settings a slicer writes into its G-code as comments ("; machine_max_feedrate_x =
// 500,200", "; filament_diameter = 1.75"): the motion limits the firmware plans with and the
// filament's size. PrusaSlicer and its kin write them in a block at the file's end, Bambu Studio
// and OrcaSlicer in one at its start.
#pragma once

#include "state/print_plan.h"

// Takes one raw comment line's setting into *limits, or *filamentDiameter / *filamentDensity;
// false when the line names none of them. Of a pair of values (normal, silent mode) the first.
bool TakePrintSetting(const char* line, PrintLimits* limits, double* filamentDiameter, double* filamentDensity);

// Reads the settings from the first and the last kPrintSettingsTail bytes of the file `name`, those
// at the end last (a file it cannot open gives none). Returns how many it took.
constexpr int kPrintSettingsTail = 128 * 1024;
int ReadPrintSettings(const char* name, PrintLimits* limits, double* filamentDiameter, double* filamentDensity);
