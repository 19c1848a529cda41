// SPDX-License-Identifier: MIT
// What a cut simulation found, for the command line: its "simulation" record in --json, its lines in
// --figures, its notes on standard error, and the height map as a 16-bit PGM file.
#pragma once
#include <QString>
#include <string>

#include "sim/cut_simulation.h"

// {"stock": {"x": [x0, x1], "y": [..], "z": [..]}, "cells": [columns, rows], "removed": volume,
// "part_z": [low, high], "turned": false, "part_radius": null, "rapids_into_stock": n,
// "first_rapid_line": N or null, "tools_assumed": [T..]}; a turned part's cells are [along Z, 1], its
// stock the bar's box and "part_radius" its radius range. Null when there was no stock to cut.
std::string SimulationJson(const CutSimulation& sim);

// The JSON object `json` (one line, "{...}\n") with the simulation record added as "simulation".
std::string WithSimulation(const std::string& json, const CutSimulation& sim);

// Lines for --figures: the stock, the cells, the volume removed, the part's Z range, the rapids into it.
std::string SimulationText(const CutSimulation& sim);

// Notes for standard error: the first rapid into the stock, the tools assumed, or why nothing was
// simulated (`ngcBlocks` false: the classic reading has no Z).
std::string SimulationNotes(const CutSimulation& sim, bool ngcBlocks);

// The map as a binary PGM: "P5 columns rows 65535", then each row from the +Y edge, 16-bit big-endian.
std::string HeightsPgm(const HeightMap& map);

// A turned part's radii along Z as a PGM of one row from its -Z end, v standing for r = v / 65535 * bar.
std::string ProfilePgm(const TurnedProfile& profile);

// The simulation's PGM: the height map's, or a turned part's profile.
std::string PgmOf(const CutSimulation& sim);

// Writes a PGM's bytes to `path`, replacing a regular file only once it is complete (never a device's,
// see ExportFile). On failure false with "PATH: reason" in *error.
bool WriteHeights(const std::string& pgm, const QString& path, QString* error);
