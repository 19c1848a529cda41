// SPDX-License-Identifier: MIT
// The viewer's command line: options begin with "-", "--" ends them, the first other argument is the file.
#pragma once
#include <cstdint>
#include <string>

#include "sim/stock_box.h"
#include "state/view_request.h"

enum class LaunchMode { Window, Info, Json, Png, Svg, Thumbnail, Help, Version, UsageError };

struct CommandLine {
    LaunchMode mode = LaunchMode::Window;
    std::string fileName;    // empty: no file given
    std::string outputName;  // --png / --svg / --thumbnail
    int thumbnailSize = 0;   // --thumbnail: the square's side in pixels
    uint16_t width = 627;    // the main window's initial client area
    uint16_t height = 392;
    bool sizeGiven = false;
    std::string axes = "";   // "XY", "YX", "XZ", "ZX" or "ISO"; empty: the stored setting (window) or XY
    int32_t dialect = kDialectAuto;  // --dialect classic|modern|fanuc|auto (kDialectAuto, the default)
    bool dialectGiven = false;       // false: the window keeps its stored choice
    bool figures = false;    // --figures: the program's figures after the status lines
    double rapidRate = 0;    // --rapid-rate, units per minute; 0: the default
    bool zRangeGiven = false;  // --z-range LO:HI
    double zLow = 0;
    double zHigh = 0;
    int32_t layer = 0;       // --layer N; 0 none
    int32_t colourMode = kColourModeDefault;  // --colour
    bool travel = false;                      // --travel: a print's travel drawn too
    std::string subroutineFolders;  // --subroutines DIR, each one given, ':' between them
    std::string toolTable;   // --tools FILE: empty, none
    bool simulate = false;    // --simulate (or --heights): the cut simulated, for --png, --json, --info
    bool simPath = false;     // --sim-path: the path drawn over the simulated part
    int32_t simCells = 1024;  // --sim-cells N: cells along the stock's longer side
    bool stockGiven = false;  // --stock X0:X1,Y0:Y1,Z0:Z1
    StockBox stock{};
    std::string heightsName;  // --heights OUT.pgm: the height map written; empty none
    // --thumbnail without --axes: XY, or XZ for a program that never moves Y (a lathe's).
    bool choosePair = false;
    std::string error;       // what was wrong, for UsageError
};

// The colour mode named "default", "depth", "tool", "feed" or "feature"; false for any other name.
bool ColourModeNamed(const std::string& name, int32_t* mode);

// Returns the parsed line; mode UsageError with `error` set when an option or its value is wrong.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The reading named "classic", "modern" or "auto"; false for any other name.
bool DialectNamed(const std::string& name, int32_t* dialect);

// Returns the text of --help.
const char* UsageText();
