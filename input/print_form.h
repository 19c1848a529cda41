// SPDX-License-Identifier: MIT
// Whether a program is a 3-D print, from its start, before any run: the window opens a print in
// the view its owner keeps for prints.
#pragma once
#include <cstddef>

// A line at the text's start or after a line break that is a slicer's mark (";TYPE:", ";LAYER:" ...)
// or sets the extruder's mode or heats the nozzle (M82, M83, M104, M109): the signs the measuring
// pass begins a print's plan at, which slicers write in their first lines.
bool PrintFormText(const char* text, size_t length);

// PrintFormText of the first kDialectScanBytes bytes of file `fileName`; false for a file that
// cannot be read.
bool ChoosePrintForm(const char* fileName);
