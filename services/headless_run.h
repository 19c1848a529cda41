// SPDX-License-Identifier: MIT
// A whole run without a window: begun and stepped to its end on a given device.
#pragma once
#include <string>

#include "services/command_line.h"
#include "render/device.h"
#include "run/run_record.h"
#include "state/view_state.h"

// Returns the request for the line's file, axis pair (XY when none) and reading over width x height,
// at the fit, the automatic choice made from the file; it points into `line`, which must outlive the run.
ViewRequest RequestFor(const CommandLine& line, uint16_t width, uint16_t height);

// Runs the request to the end in *run on `device` (may be null); returns 0 when the run completed,
// 1 when it failed. The run's state stays for the status texts.
int RunToEnd(RunRecord* run, const ViewRequest& request, DrawDevice* device);

// The run's two final status texts without their trailing blanks, one per line.
std::string FinalStatusLines(const ViewState& state);

// "quarnel: FILE: reason" for a failed run.
std::string FailureMessage(const ViewState& state, const ViewRequest& request);

// True when the command line names the automatic choice (--dialect auto): standard error then says
// which reading it took. By default it chooses without a word, as a given reading is read.
bool AutoChoiceAskedFor(const CommandLine& line);

// "quarnel: FILE: the file is empty" or "quarnel: FILE: this is not a text program", whatever the
// reading then made of it; else "".
std::string ProgramTextMessage(const ViewState& state, const ViewRequest& request);

// What the run noticed about the reading, for standard error: the reading the automatic choice took
// (when `sayChoice`), then the lines the modern reading passed over, or the classic reading's hint
// that the program has comments of the modern dialect; or "".
std::string ReadingNotes(const ViewState& state, const ViewRequest& request, bool sayChoice = false);

// "Layer N of M: Z z" (or "Z low .. high" for a band) for a request that asks for a layer the program
// has, else "".
std::string LayerLine(const ViewState& state, const ProgramFigures& figures, const ViewRequest& request);

// What standard error says of the drawing options: the classic reading draws without them, or the
// layer asked for is not there; else "".
std::string DrawingNotes(const ViewState& state, const ProgramFigures& figures, const ViewRequest& request);

// quarnel --info: prints the two status lines (and with --figures the figures); returns the exit status.
int RunInfo(const CommandLine& line);

// quarnel --json: prints the status texts and the figures as one JSON object; returns the exit status.
int RunJson(const CommandLine& line);
