// SPDX-License-Identifier: MIT
// The program's figures as text lines (--info --figures) and as one JSON object (--json).
#pragma once
#include <string>

#include "state/program_figures.h"
#include "state/view_request.h"
#include "state/view_state.h"

// The rapid rate when none is given: 5000 mm/min, or the same in inches per minute for an inch program.
constexpr double kDefaultRapidRateMm = 5000.0;

// The rapid rate in the program's unit per minute: `given` when above 0, else the default.
double RapidRateFor(const ViewState& state, double given);

// Lines of text after the two status lines, each ending in a newline.
std::string FiguresText(const ViewState& state, const ProgramFigures& figures, double rapidRate);

// One JSON object on one line, ending in a newline: the file, the reading, the status texts and every
// figure (null where the reading cannot see it), or the reason a run failed. `axes` names the pair.
std::string FiguresJson(const ViewState& state, const ProgramFigures& figures, const ViewRequest& request,
                        const std::string& axes, double rapidRate);

// A number as JSON and --figures write it, whatever the locale: the shortest text that reads back
// to the same double; null for infinities and NaN.
std::string JsonNumber(double value);
// A string as a JSON string, quotes included; bytes of 8-bit text above 127 are taken as Latin-1.
std::string JsonString(const std::string& text);
