// SPDX-License-Identifier: MIT
// Parsing of the viewer's command line.
#include "services/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <climits>
#include <cstring>
#include <utility>

#include <QtGlobal>

#include "input/slicer_marks.h"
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

// Features by PrusaSlicer's names, ',' between them, as bits 1 << feature.
bool ParseFeatures(const char* text, uint32_t* bits) {
    for (const char* s = text;; ++s) {
        const char* end = strchr(s, ',');
        const int32_t length = static_cast<int32_t>(end ? end - s : strlen(s));
        const int32_t feature = SlicerFeatureNamed(s, length);
        if (feature < 0) return false;
        *bits |= 1u << feature;
        if (!end) return true;
        s = end;
    }
}

// The message's form stays for a translation; the error is the English text with the value in it.
CommandLine Failed(CommandLine line, const char* format, const std::string& value = std::string()) {
    line.mode = LaunchMode::UsageError;
    line.errorFormat = format;
    line.errorValue = value;
    line.error = format;
    const size_t at = line.error.find("%1");
    if (at != std::string::npos) line.error.replace(at, 2, value);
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
                                !strcmp(arg, "--subroutines") || !strcmp(arg, "--tools") || !strcmp(arg, "--theme") ||
                                !strcmp(arg, "--at-line") || !strcmp(arg, "--compare") ||
                                !strcmp(arg, "--hide-feature") || !strcmp(arg, "--decimal-point") ||
                                !strcmp(arg, "--stock") || !strcmp(arg, "--sim-cells") || !strcmp(arg, "--heights");
        if (takesValue && i + 1 >= argc) return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value"), arg);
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
        } else if (!strcmp(arg, "--retractions")) {
            line.retractions = true;
        } else if (!strcmp(arg, "--hide-feature")) {
            if (!ParseFeatures(argv[++i], &line.hiddenFeatures))
                return Failed(line,
                              QT_TRANSLATE_NOOP("CommandLine",
                                                "bad feature \"%1\": give the slicer's names, such as \"Gap fill,Skirt/Brim\""),
                              argv[i]);
        } else if (!strcmp(arg, "--block-delete")) {
            line.blockDelete = line.fanucSwitchesGiven = true;
        } else if (!strcmp(arg, "--decimal-point")) {
            const std::string rule = argv[++i];
            if (rule != "old" && rule != "new")
                return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "bad decimal-point rule \"%1\": give old or new"), rule);
            line.decimalPointOld = rule == "old";
            line.fanucSwitchesGiven = true;
        } else if (!strcmp(arg, "--json")) {
            line.mode = LaunchMode::Json;
        } else if (!strcmp(arg, "--figures")) {
            line.figures = true;
        } else if (!strcmp(arg, "--rapid-rate")) {
            if (!ParseDouble(argv[++i], &line.rapidRate) || !(line.rapidRate > 0))
                return Failed(line,
                              QT_TRANSLATE_NOOP("CommandLine", "bad rapid rate \"%1\": give units per minute above 0"), argv[i]);
        } else if (!strcmp(arg, "--z-range")) {
            if (!ParseZRange(argv[++i], &line.zLow, &line.zHigh))
                return Failed(line,
                              QT_TRANSLATE_NOOP("CommandLine", "bad Z range \"%1\": give LOW:HIGH, such as -5:0"), argv[i]);
            line.zRangeGiven = true;
        } else if (!strcmp(arg, "--layer")) {
            char* end = nullptr;
            const long layer = strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || layer < 1 || layer > 1000000)
                return Failed(line,
                              QT_TRANSLATE_NOOP("CommandLine", "bad layer \"%1\": give 1 (the lowest) or more"), argv[i]);
            line.layer = static_cast<int32_t>(layer);
        } else if (!strcmp(arg, "--colour") || !strcmp(arg, "--color")) {
            if (!ColourModeNamed(argv[++i], &line.colourMode))
                return Failed(line,
                              QT_TRANSLATE_NOOP("CommandLine", "bad colour mode \"%1\": give default, depth, tool, feed or feature"), argv[i]);
        } else if (!strcmp(arg, "--png") || !strcmp(arg, "--svg")) {
            line.mode = !strcmp(arg, "--png") ? LaunchMode::Png : LaunchMode::Svg;
            line.outputName = argv[++i];
        } else if (!strcmp(arg, "--thumbnail")) {
            // SIZE IN OUT, in the order of a thumbnailer's %s %i %o; names taken as they are.
            if (i + 3 >= argc) return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "--thumbnail needs SIZE, the program file and the PNG file"));
            char* end = nullptr;
            const long size = strtol(argv[i + 1], &end, 10);
            if (end == argv[i + 1] || *end != '\0' || size < 1 || size > 1024)
                return Failed(line,
                              QT_TRANSLATE_NOOP("CommandLine", "bad thumbnail size \"%1\": give 1 to 1024"), argv[i + 1]);
            line.mode = LaunchMode::Thumbnail;
            line.thumbnailSize = static_cast<int>(size);
            line.fileName = argv[i + 2];
            line.outputName = argv[i + 3];
            fileSeen = true;
            i += 3;
        } else if (!strcmp(arg, "--size")) {
            if (!ParseSize(argv[++i], &line.width, &line.height))
                return Failed(line,
                              QT_TRANSLATE_NOOP("CommandLine", "bad size \"%1\": give WIDTHxHEIGHT, 1 to 16000 each"), argv[i]);
            line.sizeGiven = true;
        } else if (!strcmp(arg, "--axes")) {
            if (!FindAxisPair(argv[++i]))
                return Failed(line,
                              QT_TRANSLATE_NOOP("CommandLine", "bad axes \"%1\": give XY, YX, XZ, ZX or ISO"), argv[i]);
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
                return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "bad stock \"%1\": give X0:X1,Y0:Y1,Z0:Z1, each low:high"), argv[i]);
            line.stockGiven = true;
        } else if (!strcmp(arg, "--sim-cells")) {
            char* end = nullptr;
            const long cells = strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || cells < 16 || cells > 8192)
                return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "bad cell count \"%1\": give 16 to 8192"), argv[i]);
            line.simCells = static_cast<int32_t>(cells);
        } else if (!strcmp(arg, "--heights")) {
            line.heightsName = argv[++i];
            line.simulate = true;
        } else if (!strcmp(arg, "--tools")) {
            line.toolTable = argv[++i];
        } else if (!strcmp(arg, "--theme")) {
            const std::string theme = argv[++i];
            if (theme != "light" && theme != "dark")
                return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "bad theme \"%1\": give light or dark"), theme);
            line.theme = theme == "dark" ? kThemeDark : kThemeLight;
        } else if (!strcmp(arg, "--at-line")) {
            char* end = nullptr;
            const long at = strtol(argv[++i], &end, 10);
            if (end == argv[i] || *end != '\0' || at < 1)
                return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "bad line \"%1\": give 1 (the first line) or more"), argv[i]);
            line.atLine = at > INT32_MAX ? INT32_MAX : static_cast<int32_t>(at);
        } else if (!strcmp(arg, "--compare")) {
            line.compareName = argv[++i];
        } else if (!strcmp(arg, "--dialect")) {
            if (!DialectNamed(argv[++i], &line.dialect))
                return Failed(line,
                              QT_TRANSLATE_NOOP("CommandLine", "bad dialect \"%1\": give classic, modern, fanuc or auto"), argv[i]);
            line.dialectGiven = true;
        } else {
            return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "unknown option %1"), arg);
        }
    }
    if (line.mode == LaunchMode::Help || line.mode == LaunchMode::Version) return line;
    if (line.mode == LaunchMode::Thumbnail) line.choosePair = line.axes.empty();
    const bool headless = line.mode == LaunchMode::Info || line.mode == LaunchMode::Json ||
                          line.mode == LaunchMode::Png || line.mode == LaunchMode::Svg;
    if (headless && !fileSeen) return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "no program file given"));
    if (line.atLine > 0 && line.mode != LaunchMode::Json) return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "--at-line needs --json"));
    if (line.zRangeGiven && line.layer > 0) return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "give --z-range or --layer, not both"));
    if (!line.compareName.empty() && line.mode == LaunchMode::Thumbnail)
        return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "--compare draws with --png, --svg, --info, --json or in the window, not --thumbnail"));
    if (!line.compareName.empty() && !fileSeen) return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "--compare OTHER needs the program file too"));
    const bool simulates = line.mode == LaunchMode::Info || line.mode == LaunchMode::Json || line.mode == LaunchMode::Png;
    if (line.simulate && !simulates) return Failed(line, QT_TRANSLATE_NOOP("CommandLine", "--simulate and --heights go with --png, --json or --info"));
    return line;
}

const char* UsageText() {
    return QT_TRANSLATE_NOOP("CommandLine",
           "Usage: quarnel [OPTIONS] [FILE]\n"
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
           "  --block-delete     Fanuc reading: skip the blocks that begin with / (the control's block\n"
           "                     delete switch on; off by default, the blocks run)\n"
           "  --decimal-point RULE\n"
           "                     Fanuc reading: new (the default, X10 is 10 mm or 10 in) or old: a\n"
           "                     distance word without a decimal point counts least increments, X10\n"
           "                     is 0.010 mm under G21, 0.0010 in under G20\n"
           "  --figures          with --info, --png or --svg: print the program's figures after the\n"
           "                     status lines: bounds in X, Y, Z, rapid and feed lengths, estimated\n"
           "                     time, tools, feed and speed ranges, lines, moves, arcs, layers\n"
           "  --json             run without a window and print the status texts and the figures as\n"
           "                     one JSON object (names in the manual page); the classic reading sees\n"
           "                     the viewed pair only and no F, S or T: what it cannot see is null\n"
           "  --at-line N        with --json: also the machine's state after line N (the last line\n"
           "                     when the program is shorter) as \"at_line\": position, F, S, T, modes\n"
           "                     and the machine time elapsed and remaining\n"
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
           "  --theme THEME      --png, --svg: light (the classic colours, the default) or dark (the\n"
           "                     dark rendition the window shows on a dark desktop)\n"
           "  --compare OTHER    compare the file with the program OTHER: with --png, --svg or in the\n"
           "                     window one picture of both, what both draw in the usual ink, what\n"
           "                     only FILE draws in red, only OTHER in green; with --info, --json\n"
           "                     both programs' figures, their differences and the pixels apart\n"
           "  --hide-feature NAMES  leave a print's slicer features out, ',' between their names\n"
           "                     (\"Gap fill,Skirt/Brim\"; '_' or '-' for a blank, any case)\n"
           "  --retractions      mark a print's retractions (magenta) and primes (blue) where made\n"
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
           "marks, figures window, colours, theme, recent files and place in\n"
           "$XDG_CONFIG_HOME/quarnel/quarnel.ini (~/.config/quarnel/quarnel.ini).\n"
           "\n"
           "Exit status: 0 the run completed, 1 the file could not be read or written, 2 usage error,\n"
           "3 (--thumbnail) the time ran out and the thumbnail shows the part drawn so far.\n");
}
