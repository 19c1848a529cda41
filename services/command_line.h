// SPDX-License-Identifier: MIT
// The viewer's command line: options begin with "-", "--" ends them, the first other argument is the file.
#pragma once
#include <cstdint>
#include <string>

#include "sim/stock_box.h"
#include "state/view_request.h"

// The picture's colours: the classic ones, their dark rendition, or (the window) as the desktop is.
constexpr int32_t kThemeAuto = 0;
constexpr int32_t kThemeLight = 1;
constexpr int32_t kThemeDark = 2;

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
    int32_t theme = kThemeLight;              // --theme light|dark: the exports' colours
    uint32_t hiddenFeatures = 0;              // --hide-feature NAME[,NAME]: bit 1 << feature
    bool retractions = false;                 // --retractions: a print's retractions and primes marked
    std::string subroutineFolders;  // --subroutines DIR, each one given, ':' between them
    std::string toolTable;   // --tools FILE: empty, none
    int32_t atLine = 0;      // --at-line N with --json: the machine's state after line N; 0 none
    std::string compareName; // --compare OTHER: the program the file is compared with; empty: none
    bool blockDelete = false;      // --block-delete: the Fanuc reading skips the blocks that begin with "/"
    bool decimalPointOld = false;  // --decimal-point old: X10 is 10 least increments (Fanuc reading)
    bool fanucSwitchesGiven = false;  // either given: the window takes them for the session
    bool simulate = false;    // --simulate (or --heights): the cut simulated, for --png, --json, --info
    bool simPath = false;     // --sim-path: the path drawn over the simulated part
    int32_t simCells = 1024;  // --sim-cells N: cells along the stock's longer side
    bool stockGiven = false;  // --stock X0:X1,Y0:Y1,Z0:Z1
    StockBox stock{};
    std::string heightsName;  // --heights OUT.pgm: the height map written; empty none
    // --thumbnail without --axes: XY, or XZ for a program that never moves Y (a lathe's).
    bool choosePair = false;
    std::string error;       // what was wrong, for UsageError
    const char* errorFormat = "";  // its untranslated form, %1 standing for errorValue
    std::string errorValue;
};

// The colour mode named "default", "depth", "tool", "feed" or "feature"; false for any other name.
bool ColourModeNamed(const std::string& name, int32_t* mode);

// Returns the parsed line; mode UsageError with `error` set when an option or its value is wrong.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The reading named "classic", "modern" or "auto"; false for any other name.
bool DialectNamed(const std::string& name, int32_t* dialect);

// Returns the text of --help, untranslated (context "CommandLine").
const char* UsageText();
