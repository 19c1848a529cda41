// SPDX-License-Identifier: MIT
// The program's figures for the command line: text lines and JSON, independent of the locale.
#include "services/figures_report.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "services/pointer_label.h"
#include "run/print_planner.h"
#include "run/program_figures.h"

namespace {

constexpr const char* kAxisNames[3] = {"x", "y", "z"};
constexpr const char* kAxisLetters[3] = {"X", "Y", "Z"};
constexpr const char* kRotaryNames[3] = {"a", "b", "c"};
constexpr const char* kRotaryLetters[3] = {"A", "B", "C"};

bool AxisSeen(const ProgramFigures& figures, int axis) { return (figures.axesSeen & (1 << axis)) != 0; }
bool RotarySeen(const ProgramFigures& figures, int axis) { return (figures.rotarySeen & (1 << axis)) != 0; }

const char* UnitName(const ViewState& state) {
    return state.extents.extentUnits == kUnitsInch ? "in" : "mm";
}

// Up to four decimals, trailing zeros dropped: 100, 0.25, -3.175.
std::string Short(double value) {
    if (!std::isfinite(value)) return "?";
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    std::string s(text, result.ptr);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

std::string Clock(double seconds) {
    const long long total = std::llround(seconds);
    char text[48];
    snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

std::string WithoutTrailingBlanks(const char* text) {
    std::string s(text);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string JsonRange(bool seen, double low, double high) {
    if (!seen) return "null";
    // Appended one by one: g++ 12 at -O3 warns falsely (-Wrestrict) on the chain of operator+.
    std::string s = "[";
    s += JsonNumber(low);
    s += ',';
    s += JsonNumber(high);
    s += ']';
    return s;
}

std::string ToolList(const ToolSet& tools, const char* separator) {
    std::string s;
    for (int32_t i = 0; i < tools.count; ++i) s += (i ? separator : "") + std::to_string(tools.tools[i]);
    return s;
}

}  // namespace

double RapidRateFor(const ViewState& state, double given) {
    if (given > 0) return given;
    return state.extents.extentUnits == kUnitsInch ? kDefaultRapidRateMm / kMillimetresPerInch : kDefaultRapidRateMm;
}

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    if (value == 0) return "0";
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string JsonString(const std::string& text) {
    std::string s = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            snprintf(escape, sizeof escape, "\\u%04x", c);
            s += escape;
        } else if (c >= 0x80) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(c);
        }
    }
    return s + "\"";
}

namespace {

// A print's filament: length (mm), volume (mm^3), weight (g, null without the slicer's density),
// and the length of each extruder; null for a program that feeds none.
std::string FilamentJson(const ProgramFigures& f) {
    if (!f.print.active || f.print.filament.extruders == 0) return "null";
    const PrintFilament& filament = f.print.filament;
    const double length = FilamentLength(filament);
    const double volume = FilamentVolume(filament, length);
    std::string s = "{\"length\":" + JsonNumber(length) + ",\"volume\":" + JsonNumber(volume) + ",\"weight\":";
    s += filament.density > 0 ? JsonNumber(volume / 1000.0 * filament.density) : std::string("null");
    s += ",\"extruders\":[";
    for (int32_t i = 0; i < filament.extruders; ++i) s += (i ? "," : "") + JsonNumber(ExtruderFilament(filament, i));
    return s + "]}";
}

// A print's features by the slicer's marks: {NAME: {"length": mm extruded, "time": s}} for those it
// has; null without marks.
std::string FeaturesJson(const ProgramFigures& f) {
    const PrintFeatures& features = f.print.features;
    if (!f.print.active || !features.marked) return "null";
    std::string s = "{";
    for (int32_t i = 0; i < kMostPrintFeatures; ++i) {
        if (features.length[i] <= 0 && features.seconds[i] <= 0) continue;
        s += (s.size() > 1 ? "," : "") + JsonString(SlicerFeatureName(i)) + ":{\"length\":" +
             JsonNumber(features.length[i]) + ",\"time\":" + JsonNumber(features.seconds[i]) + "}";
    }
    return s + "}";
}

std::string FeaturesText(const ProgramFigures& f) {
    const PrintFeatures& features = f.print.features;
    std::string s = "Features:";
    for (int32_t i = 0; i < kMostPrintFeatures; ++i) {
        if (features.length[i] <= 0 && features.seconds[i] <= 0) continue;
        s += std::string(s.size() > 9 ? ";" : "") + " " + SlicerFeatureName(i) + " " + Short(features.length[i]) +
             " mm " + Clock(features.seconds[i]);
    }
    return s + "\n";
}

// The layers to report: a print's layer marks where its slicer wrote them, else its levels.
int64_t ReportedLayers(const ProgramFigures& f) {
    return f.print.active && f.print.features.layerMarks > 0 ? f.print.features.layerMarks : LayerCount(f);
}

// The seconds of each layer of a print, in the order printed; null for a program that prints none.
std::string LayerTimesJson(const ProgramFigures& f) {
    const PrintLayers& layers = f.print.layers;
    if (!f.print.active || layers.count == 0) return "null";
    std::string s = "[";
    for (int32_t i = 0; i < layers.count; ++i) {
        if (i) s += ',';
        s += JsonNumber(layers.seconds[i]);
    }
    return s + "]";
}

// One line of them, in seconds to a tenth.
std::string LayerTimesText(const ProgramFigures& f) {
    const PrintLayers& layers = f.print.layers;
    std::string s = "Layer times (s):";
    for (int32_t i = 0; i < layers.count; ++i) s += " " + Short(std::round(layers.seconds[i] * 10.0) / 10.0);
    return s + "\n";
}

std::string FilamentText(const ProgramFigures& f) {
    const PrintFilament& filament = f.print.filament;
    const double length = FilamentLength(filament);
    const double volume = FilamentVolume(filament, length);
    std::string s = "Filament: " + Short(length) + " mm (" + Short(volume / 1000.0) + " cm3";
    if (filament.density > 0) s += ", " + Short(volume / 1000.0 * filament.density) + " g";
    s += ")";
    if (filament.extruders > 1) {
        s += ", by extruder:";
        for (int32_t i = 0; i < filament.extruders; ++i) s += " T" + std::to_string(i) + " " + Short(ExtruderFilament(filament, i));
    }
    return s + "\n";
}

}  // namespace

std::string FiguresText(const ViewState& state, const ProgramFigures& f, double rapidRate) {
    const bool modern = f.modern != 0;
    const std::string unit = modern ? std::string(" ") + UnitName(state) : "";
    std::string s = "Bounds:";
    for (int axis = 0; axis < 3; ++axis) {
        s += std::string(axis ? "  " : " ") + kAxisLetters[axis] + " ";
        s += AxisSeen(f, axis) ? Short(f.minAxis[axis]) + " .. " + Short(f.maxAxis[axis]) : "unknown";
    }
    s += unit + "\n";
    if (f.rotarySeen) {
        s += "Rotary:";
        for (int axis = 0; axis < 3; ++axis)
            if (RotarySeen(f, axis))
                s += std::string(s.back() == ':' ? " " : "  ") + kRotaryLetters[axis] + " " +
                     Short(f.rotaryMin[axis]) + " .. " + Short(f.rotaryMax[axis]);
        s += " deg\n";
    }
    s += std::string(modern ? "Length:" : "Length in the viewed plane:") + " rapid " + Short(f.rapidLength) +
         "  feed " + Short(f.feedLength) + unit + "\n";
    if (modern) {
        const double rate = RapidRateFor(state, rapidRate);
        const double seconds = EstimatedSeconds(f, rate);
        s += "Time: " + Clock(seconds) + " (" + Short(seconds) + " s; rapids at " + Short(rate) + unit +
             (f.print.active ? "/min before the print; the print as its firmware plans it" : "/min, acceleration not modelled");
        if (f.untimedMoves > 0) s += "; " + std::to_string(f.untimedMoves) + " feed moves without a rate left out";
        s += ")\n";
        const ToolSet& tools = ReportedTools(f);
        s += "Tools: " + (tools.count ? ToolList(tools, ", ") : std::string("none"));
        if (tools.more) s += " and " + std::to_string(tools.more) + " more";
        s += " (" + std::to_string(tools.changes) + " changes)\n";
        s += "Feed: " + (f.feedSeen ? Short(f.feedMin) + " .. " + Short(f.feedMax) + unit + "/min" : "none");
        s += "  Speed: " + (f.speedSeen ? Short(f.speedMin) + " .. " + Short(f.speedMax) + " rev/min" : "none") + "\n";
    } else {
        s += "Time, tools, feed, speed: unknown (the classic reading reads no F, S or T)\n";
    }
    if (modern && f.print.active && f.print.filament.extruders > 0) s += FilamentText(f);
    if (modern && f.print.active && f.print.features.marked) s += FeaturesText(f);
    if (modern && f.print.active && f.print.layers.count > 0) s += LayerTimesText(f);
    s += "Lines: " + std::to_string(f.lines) + "  Moves: " + std::to_string(f.moves) + "  Arcs: " +
         std::to_string(f.arcs);
    if (modern) s += "  Layers: " + std::to_string(ReportedLayers(f));
    return s + "\n";
}

std::string FiguresJson(const ViewState& state, const ProgramFigures& f, const ViewRequest& request,
                        const std::string& axes, double rapidRate) {
    const bool modern = f.modern != 0;
    std::string s = "{\"file\":" + JsonString(request.fileName ? request.fileName : "");
    s += ",\"reading\":" + std::string(request.dialect == kDialectFanuc ? "\"fanuc\"" : modern ? "\"modern\"" : "\"classic\"");
    s += ",\"axes\":" + JsonString(axes);
    s += ",\"status\":{\"progress\":" + JsonString(WithoutTrailingBlanks(state.progressText)) +
         ",\"dimensions\":" + JsonString(WithoutTrailingBlanks(state.dimensionsText)) + "}";
    if (state.failed) {
        s += ",\"error\":" + JsonString(RunFailureText(request.fileName, state));
        return s + "}\n";
    }
    s += ",\"units\":" + (modern ? JsonString(UnitName(state)) : "null");
    s += ",\"bounds\":{";
    for (int axis = 0; axis < 3; ++axis) {
        s += std::string(axis ? "," : "") + "\"" + kAxisNames[axis] + "\":" +
             JsonRange(AxisSeen(f, axis), f.minAxis[axis], f.maxAxis[axis]);
    }
    s += "},\"rotary\":";
    if (modern) {
        s += "{";
        bool first = true;
        for (int axis = 0; axis < 3; ++axis) {
            if (!RotarySeen(f, axis)) continue;
            s += std::string(first ? "" : ",") + "\"" + kRotaryNames[axis] + "\":" +
                 JsonRange(true, f.rotaryMin[axis], f.rotaryMax[axis]);
            first = false;
        }
        s += "}";
    } else {
        s += "null";
    }
    s += ",\"length\":{\"rapid\":" + JsonNumber(f.rapidLength) + ",\"feed\":" + JsonNumber(f.feedLength) +
         ",\"plane\":";
    if (modern) {
        s += "null}";
    } else {
        const char* letters = request.axisLetters ? request.axisLetters : "XY";
        s += JsonString(std::string(letters, letters[0] ? 2 : 0)) + "}";
    }
    if (modern) {
        const double rate = RapidRateFor(state, rapidRate);
        const double rapidSeconds = f.rapidLength / rate * 60.0;
        s += ",\"time\":" + JsonNumber(EstimatedSeconds(f, rate));
        s += ",\"time_parts\":{\"feed\":" + JsonNumber(f.feedSeconds) + ",\"rapid\":" + JsonNumber(rapidSeconds) +
             ",\"dwell\":" + JsonNumber(f.dwellSeconds) + "}";
        s += ",\"rapid_rate\":" + JsonNumber(rate);
        s += ",\"untimed_moves\":" + std::to_string(f.untimedMoves);
        const ToolSet& tools = ReportedTools(f);
        s += ",\"tools\":[" + ToolList(tools, ",") + "]";
        s += ",\"tools_unlisted\":" + std::to_string(tools.more);
        s += ",\"tool_changes\":" + std::to_string(tools.changes);
        s += ",\"feed\":" + JsonRange(f.feedSeen, f.feedMin, f.feedMax);
        s += ",\"speed\":" + JsonRange(f.speedSeen, f.speedMin, f.speedMax);
    } else {
        s += ",\"time\":null,\"time_parts\":null,\"rapid_rate\":null,\"untimed_moves\":null,\"tools\":null,"
             "\"tools_unlisted\":null,\"tool_changes\":null,\"feed\":null,\"speed\":null";
    }
    s += ",\"lines\":" + std::to_string(f.lines) + ",\"moves\":" + std::to_string(f.moves) +
         ",\"arcs\":" + std::to_string(f.arcs);
    s += ",\"layers\":" + (modern ? std::to_string(ReportedLayers(f)) : std::string("null"));
    // G41 or G42 came without a tool table: the path is the programmed one, not the tool's.
    s += ",\"compensation_untabled\":" +
         (modern ? std::string(state.modal.cutter.untabled ? "true" : "false") : std::string("null"));
    s += ",\"filament\":" + FilamentJson(f);
    s += ",\"layer_times\":" + LayerTimesJson(f);
    s += ",\"features\":" + FeaturesJson(f);
    // A print's own bounds: the moves that extrude, without the travel from the bed's corner.
    s += ",\"print\":";
    if (modern && f.extruding) {
        s += "{";
        for (int axis = 0; axis < 3; ++axis)
            s += std::string(axis ? "," : "") + "\"" + kAxisNames[axis] + "\":" +
                 JsonRange(true, f.extrusionMin[axis], f.extrusionMax[axis]);
        s += "}";
    } else {
        s += "null";
    }
    return s + "}\n";
}
