// The viewer's command line: options begin with "-", "--" ends them, the first other argument is the file.
#pragma once
#include <cstdint>
#include <string>

#include "state/view_request.h"

enum class LaunchMode { Window, Info, Png, Svg, Help, Version, UsageError };

struct CommandLine {
    LaunchMode mode = LaunchMode::Window;
    std::string fileName;    // empty: no file given
    std::string outputName;  // --png / --svg
    uint16_t width = 627;    // the main window's initial client area
    uint16_t height = 392;
    bool sizeGiven = false;
    std::string axes = "";   // "XY", "YX", "XZ" or "ZX"; empty: the stored setting (window) or XY
    int32_t dialect = kDialectClassic;  // --dialect classic|modern
    bool dialectGiven = false;           // false: the window keeps its stored choice
    std::string error;       // what was wrong, for UsageError
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// Axis letters and orientation of a pair name ("ZX" -> "XZ", 'F'); false for an unknown name.
bool AxisPair(const std::string& name, const char** letters, char* orientation);

// The reading named "classic" or "modern"; false for any other name.
bool DialectNamed(const std::string& name, int32_t* dialect);

const char* UsageText();
