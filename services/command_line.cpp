// SPDX-License-Identifier: MIT
// Parsing of the viewer's command line.
#include "services/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "services/axis_pairs.h"

namespace {

bool ParseSize(const char* text, uint16_t* width, uint16_t* height) {
    char* end = nullptr;
    long w = strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X')) return false;
    const char* second = end + 1;
    long h = strtol(second, &end, 10);
    if (end == second || *end != '\0') return false;
    if (w < 1 || h < 1 || w > 16000 || h > 16000) return false;
    *width = static_cast<uint16_t>(w);
    *height = static_cast<uint16_t>(h);
    return true;
}

// A number of the C locale, whole text.
bool ParseDouble(const char* text, double* value) {
    const char* end = text + strlen(text);
    const auto result = std::from_chars(text, end, *value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(*value);
}

// LO:HI, either side may be negative.
bool ParseZRange(const char* text, double* low, double* high) {
    const char* colon = strchr(text, ':');
    if (!colon) return false;
    const std::string first(text, colon);
    if (!ParseDouble(first.c_str(), low) || !ParseDouble(colon + 1, high)) return false;
    if (*low > *high) std::swap(*low, *high);
    return true;
}

CommandLine Failed(CommandLine line, const std::string& error) {
    line.mode = LaunchMode::UsageError;
    line.error = error;
    return line;
}

}  // namespace

bool ColourModeNamed(const std::string& name, int32_t* mode) {
    static const char* const kNames[kColourModeCount] = {"default", "depth", "tool", "feed", "feature"};
    for (int32_t i = 0; i < kColourModeCount; ++i) {
        if (name == kNames[i]) {
            *mode = i;
            return true;
        }
    }
    return false;
}

bool DialectNamed(const std::string& name, int32_t* dialect) {
    if (name == "classic") { *dialect = kDialectClassic; return true; }
    if (name == "modern") { *dialect = kDialectModern; return true; }
    if (name == "fanuc") { *dialect = kDialectFanuc; return true; }
    if (name == "auto") { *dialect = kDialectAuto; return true; }
    return false;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    bool optionsEnded = false;
    bool fileSeen = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (optionsEnded || arg[0] != '-' || arg[1] == '\0') {
            // A lone "-" is a file name too; only the first file is shown.
            if (!fileSeen) {
                line.fileName = arg;
                fileSeen = true;
            }
            continue;
        }
        const bool takesValue = !strcmp(arg, "--size") || !strcmp(arg, "--axes") || !strcmp(arg, "--png") ||
                                !strcmp(arg, "--svg") || !strcmp(arg, "--dialect") ||
                                !strcmp(arg, "--rapid-rate") || !strcmp(arg, "--z-range") ||
                                !strcmp(arg, "--layer") || !strcmp(arg, "--colour") || !strcmp(arg, "--color") ||
                                !strcmp(arg, "--subroutines") || !strcmp(arg, "--tools") ||
                                !strcmp(arg, "--stock") || !strcmp(arg, "--sim-cells") || !strcmp(arg, "--heights");
        if (takesValue && i + 1 >= argc) return Failed(line, std::string(arg) + " needs a value");
        if (!strcmp(arg, "--")) {
            optionsEnded = true;
        } else if (!strcmp(arg, "--help") || !strcmp(arg, "-h")) {
            line.mode = LaunchMode::Help;
        } else if (!strcmp(arg, "--version")) {
            line.mode = LaunchMode::Version;
        } else if (!strcmp(arg, "--info")) {
            line.mode = LaunchMode::Info;
        } else if (!strcmp(arg, "--travel")) {
            line.travel = true;
        } else if (!strcmp(arg, "--json")) {
            line.mode = LaunchMode::Json;
        } else if (!strcmp(arg, "--figures")) {
            line.figures = true;
        } else if (!strcmp(arg, "--rapid-rate")) {
            if (!ParseDouble(argv[++i], &line.rapidRate) || !(line.rapidRate > 0))
                return Failed(line, std::string("bad rapid rate \"") + argv[i] + "\": give units per minute above 0");
        } else if (!strcmp(arg, "--z-range")) {
            if (!ParseZRange(argv[++i], &line.zLow, &line.zHigh))
                return Failed(line, std::string("bad Z range \"") + argv[i] + "\": give LOW:HIGH, such as -5:0");
            line.zRangeGiven = true;
        } else if (!strcmp(arg, "--layer")) {
            char* end = nullptr;
            const long layer = strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || layer < 1 || layer > 1000000)
                return Failed(line, std::string("bad layer \"") + argv[i] + "\": give 1 (the lowest) or more");
            line.layer = static_cast<int32_t>(layer);
        } else if (!strcmp(arg, "--colour") || !strcmp(arg, "--color")) {
            if (!ColourModeNamed(argv[++i], &line.colourMode))
                return Failed(line, std::string("bad colour mode \"") + argv[i] + "\": give default, depth, tool, feed or feature");
        } else if (!strcmp(arg, "--png") || !strcmp(arg, "--svg")) {
            line.mode = !strcmp(arg, "--png") ? LaunchMode::Png : LaunchMode::Svg;
            line.outputName = argv[++i];
        } else if (!strcmp(arg, "--thumbnail")) {
            // SIZE IN OUT, in the order of a thumbnailer's %s %i %o; names taken as they are.
            if (i + 3 >= argc) return Failed(line, "--thumbnail needs SIZE, the program file and the PNG file");
            char* end = nullptr;
            const long size = strtol(argv[i + 1], &end, 10);
            if (end == argv[i + 1] || *end != '\0' || size < 1 || size > 1024)
                return Failed(line, std::string("bad thumbnail size \"") + argv[i + 1] + "\": give 1 to 1024");
            line.mode = LaunchMode::Thumbnail;
            line.thumbnailSize = static_cast<int>(size);
            line.fileName = argv[i + 2];
            line.outputName = argv[i + 3];
            fileSeen = true;
            i += 3;
        } else if (!strcmp(arg, "--size")) {
            if (!ParseSize(argv[++i], &line.width, &line.height))
                return Failed(line, std::string("bad size \"") + argv[i] + "\": give WIDTHxHEIGHT, 1 to 16000 each");
            line.sizeGiven = true;
        } else if (!strcmp(arg, "--axes")) {
            if (!FindAxisPair(argv[++i]))
                return Failed(line, std::string("bad axes \"") + argv[i] + "\": give XY, YX, XZ, ZX or ISO");
            line.axes = argv[i];
        } else if (!strcmp(arg, "--subroutines")) {
            if (!line.subroutineFolders.empty()) line.subroutineFolders += ':';
            line.subroutineFolders += argv[++i];
        } else if (!strcmp(arg, "--simulate")) {
            line.simulate = true;
        } else if (!strcmp(arg, "--sim-path")) {
            line.simPath = true;
        } else if (!strcmp(arg, "--stock")) {
            if (!ReadStockBox(argv[++i], &line.stock))
                return Failed(line, std::string("bad stock \"") + argv[i] + "\": give X0:X1,Y0:Y1,Z0:Z1, each low:high");
            line.stockGiven = true;
        } else if (!strcmp(arg, "--sim-cells")) {
            char* end = nullptr;
            const long cells = strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || cells < 16 || cells > 8192)
                return Failed(line, std::string("bad cell count \"") + argv[i] + "\": give 16 to 8192");
            line.simCells = static_cast<int32_t>(cells);
        } else if (!strcmp(arg, "--heights")) {
            line.heightsName = argv[++i];
            line.simulate = true;
        } else if (!strcmp(arg, "--tools")) {
            line.toolTable = argv[++i];
        } else if (!strcmp(arg, "--dialect")) {
            if (!DialectNamed(argv[++i], &line.dialect))
                return Failed(line, std::string("bad dialect \"") + argv[i] + "\": give classic, modern, fanuc or auto");
            line.dialectGiven = true;
        } else {
            return Failed(line, std::string("unknown option ") + arg);
        }
    }
    if (line.mode == LaunchMode::Help || line.mode == LaunchMode::Version) return line;
    if (line.mode == LaunchMode::Thumbnail) line.choosePair = line.axes.empty();
    const bool headless = line.mode == LaunchMode::Info || line.mode == LaunchMode::Json ||
                          line.mode == LaunchMode::Png || line.mode == LaunchMode::Svg;
    if (headless && !fileSeen) return Failed(line, "no program file given");
    if (line.zRangeGiven && line.layer > 0) return Failed(line, "give --z-range or --layer, not both");
    const bool simulates = line.mode == LaunchMode::Info || line.mode == LaunchMode::Json || line.mode == LaunchMode::Png;
    if (line.simulate && !simulates) return Failed(line, "--simulate and --heights go with --png, --json or --info");
    return line;
}

const char* UsageText() {
    return "Usage: quarnel [OPTIONS] [FILE]\n"
           "Shows the tool path of an NC program (ISO G-code) in a window.\n"
           "\n"
           "  --info             run without a window and print the two status lines\n"
           "  --png OUT.png      write the picture to a PNG file, without a window\n"
           "  --svg OUT.svg      write the picture to an SVG file, without a window\n"
           "  --size WxH         drawing area in pixels for --info, --png and --svg, and the window's\n"
           "                     first size (default 627x392; the window's stored size otherwise)\n"
           "  --axes PAIR        XY, YX, XZ or ZX (default XY; in the window, its stored pair), or ISO:\n"
           "                     the oblique view of X Y Z (modern reading), Ctrl+drag turns it;\n"
           "                     in the window for this session only, not stored\n"
           "  --thumbnail SIZE FILE OUT.png\n"
           "                     write the tool path alone, SIZE pixels square on a transparent\n"
           "                     background, drawing for about a second at most\n"
           "  --dialect NAME     classic, modern, fanuc or auto (the default): how the program is read;\n"
           "                     classic: quoted comments, G0-G3, G90, G91; modern: RS-274/NGC, with\n"
           "                     ( ) and ; comments, planes, R arcs, units, cycles, O-words; fanuc: Fanuc\n"
           "                     and Haas, with macro B, O-numbered programs, M98, M97 and G65; auto: modern\n"
           "                     when the program's first 64 KB have what only it reads, else classic;\n"
           "                     in the window, for this session (it keeps a reading chosen in its menu)\n"
           "  --subroutines DIR  modern reading: also look in DIR for NAME.ngc, the file of a called\n"
           "                     subroutine o<NAME> the program does not define (after the program's\n"
           "                     own folder); may be given more than once\n"
           "  --tools FILE       modern reading: the tool table (LinuxCNC's format, T1 P1 D6 Z0 ;comment,\n"
           "                     in inches unless a comment line says \"units: mm\") for tool lengths\n"
           "                     (G43) and cutter compensation (G41, G42); without it tools have no size\n"
           "  --figures          with --info, --png or --svg: print the program's figures after the\n"
           "                     status lines: bounds in X, Y, Z, rapid and feed lengths, estimated\n"
           "                     time, tools, feed and speed ranges, lines, moves, arcs, layers\n"
           "  --json             run without a window and print the status texts and the figures as\n"
           "                     one JSON object (names in the manual page); the classic reading sees\n"
           "                     the viewed pair only and no F, S or T: what it cannot see is null\n"
           "  --rapid-rate R     rapids' rate for the estimated time, program units per minute (default\n"
           "                     5000 mm/min, or the same in in/min); feeds run at their F, dwells (G4 P)\n"
           "                     count; acceleration is not modelled, so real runs take longer\n"
           "  --z-range LO:HI    draw only the parts of moves with LO <= Z <= HI (modern reading)\n"
           "  --layer N          draw only layer N (1 the lowest) of the Z levels of the feed moves, or\n"
           "                     of 100 equal bands when there are more than 4096 levels (modern)\n"
           "  --colour MODE      default (all black), depth (feeds by Z, deep darker), tool (by T),\n"
           "                     feed (by F) or feature (a print's slicer features), with a legend;\n"
           "                     printer programs: moves without E are drawn as travel (dashed)\n"
           "  --travel           draw a print's travel too; without it a print (a program that feeds\n"
           "                     filament) is drawn by its extruding moves, fitted to them\n"
           "  --simulate         with --png, --json or --info: simulate the cut (modern reading): the\n"
           "                     part is drawn shaded, from above or in the ISO view, and the figures\n"
           "                     say the stock, the volume removed and the rapids into the stock\n"
           "  --stock X0:X1,Y0:Y1,Z0:Z1\n"
           "                     the stock's box (default: the program's XY bounds widened by the\n"
           "                     largest tool's radius, top at Z 0, bottom below the deepest cut)\n"
           "  --sim-cells N      cells of the height map along the stock's longer side (default 1024,\n"
           "                     16 to 8192)\n"
           "  --sim-path         draw the tool path over the simulated part\n"
           "  --heights OUT.pgm  write the height map as a 16-bit PGM (row 0 at the stock's +Y edge,\n"
           "                     column 0 at its -X edge; 0 the stock's bottom, 65535 its top)\n"
           "  --version          print the version\n"
           "  --help             print this help\n"
           "  --                 end of options: the next argument is the file even if it begins with -\n"
           "\n"
           "--info, --json, --png, --svg and --thumbnail read nothing from the settings file: their output\n"
           "depends on the command line alone. The window keeps its axis pair, reading, last folder,\n"
           "marks, figures window, colours and place in $XDG_CONFIG_HOME/quarnel/quarnel.ini (~/.config/quarnel/quarnel.ini).\n"
           "\n"
           "Exit status: 0 the run completed, 1 the file could not be read or written, 2 usage error,\n"
           "3 (--thumbnail) the time ran out and the thumbnail shows the part drawn so far.\n";
}
