// SPDX-License-Identifier: MIT
// The slicer's printer settings, read from its comments.
#include "input/print_settings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "input/line_reader.h"
#include "platform/file.h"

namespace {

struct Setting {
    const char* name;
    int axis;  // 0..3 for an axis table, -1 for a single value
    int table; // which value of PrintLimits
};

enum { kMaxFeed, kMaxAcceleration, kJerk, kPrintAcceleration, kRetractAcceleration, kTravelAcceleration,
       kMinExtruding, kMinTravel, kDiameter, kDensity, kLoadTime, kUnloadTime };

constexpr Setting kSettings[] = {
    {"machine_max_feedrate_x", 0, kMaxFeed},          {"machine_max_feedrate_y", 1, kMaxFeed},
    {"machine_max_feedrate_z", 2, kMaxFeed},          {"machine_max_feedrate_e", 3, kMaxFeed},
    {"machine_max_acceleration_x", 0, kMaxAcceleration}, {"machine_max_acceleration_y", 1, kMaxAcceleration},
    {"machine_max_acceleration_z", 2, kMaxAcceleration}, {"machine_max_acceleration_e", 3, kMaxAcceleration},
    {"machine_max_jerk_x", 0, kJerk},                 {"machine_max_jerk_y", 1, kJerk},
    {"machine_max_jerk_z", 2, kJerk},                 {"machine_max_jerk_e", 3, kJerk},
    {"machine_max_acceleration_extruding", -1, kPrintAcceleration},
    {"machine_max_acceleration_retracting", -1, kRetractAcceleration},
    {"machine_max_acceleration_travel", -1, kTravelAcceleration},
    {"machine_min_extruding_rate", -1, kMinExtruding},
    {"machine_min_travel_rate", -1, kMinTravel},
    {"filament_diameter", -1, kDiameter},
    {"filament_density", -1, kDensity},
    {"machine_load_filament_time", -1, kLoadTime},
    {"machine_unload_filament_time", -1, kUnloadTime},
};

const char* SkipBlanks(const char* s) {
    while (*s == ' ' || *s == '\t') ++s;
    return s;
}

void Store(const Setting& setting, double value, PrintLimits* limits, double* diameter, double* density) {
    switch (setting.table) {
    case kMaxFeed: limits->maxFeed[setting.axis] = value; break;
    case kMaxAcceleration: limits->maxAcceleration[setting.axis] = value; break;
    case kJerk: limits->jerk[setting.axis] = value; break;
    case kPrintAcceleration:
        limits->printAcceleration = limits->maxPrintAcceleration = value;
        break;
    case kRetractAcceleration: limits->retractAcceleration = value; break;
    case kTravelAcceleration: limits->travelAcceleration = value; break;
    case kMinExtruding: limits->minExtrudingFeed = value; break;
    case kMinTravel: limits->minTravelFeed = value; break;
    case kDiameter: *diameter = value; break;
    case kDensity: *density = value; break;
    case kLoadTime: limits->loadFilamentSeconds = value; break;
    case kUnloadTime: limits->unloadFilamentSeconds = value; break;
    }
}

// The firmware the slicer wrote for: Klipper takes its corners by its square corner velocity.
bool TakeFlavour(const char* rest, PrintLimits* limits) {
    if (*rest != '=') return false;
    if (strncmp(SkipBlanks(rest + 1), "klipper", 7) != 0) return false;
    limits->cornering = kCornerSquare;
    return true;
}

}  // namespace

bool TakePrintSetting(const char* line, PrintLimits* limits, double* filamentDiameter, double* filamentDensity) {
    const char* s = SkipBlanks(line);
    if (*s != ';') return false;
    s = SkipBlanks(s + 1);
    if (strncmp(s, "gcode_flavor", 12) == 0) return TakeFlavour(SkipBlanks(s + 12), limits);
    if (*s != 'm' && *s != 'f') return false;
    for (const Setting& setting : kSettings) {
        const size_t length = strlen(setting.name);
        if (strncmp(s, setting.name, length) != 0) continue;
        // The whole name: machine_max_acceleration_e is not machine_max_acceleration_extruding.
        const char* rest = SkipBlanks(s + length);
        if (*rest != '=') continue;
        char* end = nullptr;
        const double value = strtod(rest + 1, &end);
        // A setting in its unit of time or distance only: a travel acceleration of 0 means "as printing".
        if (end == rest + 1 || !(value >= 0) || value > 1e9) return false;
        if (setting.table == kTravelAcceleration && value == 0) return true;
        Store(setting, value, limits, filamentDiameter, filamentDensity);
        return true;
    }
    return false;
}

namespace {

// The settings of the lines from byte `start` to about `end` of an open file.
int ReadSettingsPart(FileHandle file, uint64_t start, uint64_t end, PrintLimits* limits, double* filamentDiameter,
                     double* filamentDensity) {
    LineReader reader{};
    reader.file = file;
    if (FileSeek(file, start) != 0) return 0;
    reader.bytesRead = start;
    int taken = 0;
    char line[kLineBufferSize];
    // The first line may begin before `start`: a piece of it names no setting at its start.
    const auto consumed = [&reader] { return reader.bytesRead - reader.bufferCount + reader.bufferPos; };
    while (consumed() < end && ReadNextLine(&reader, line) == kLineRead)
        if (line[0] == ';' && TakePrintSetting(line, limits, filamentDiameter, filamentDensity)) ++taken;
    return taken;
}

}  // namespace

int ReadPrintSettings(const char* name, PrintLimits* limits, double* filamentDiameter, double* filamentDensity) {
    if (name == nullptr || name[0] == '\0') return 0;
    FileHandle file{};
    if (FileOpenRead(name, &file) != 0) return 0;
    const uint64_t size = FileSize(file);
    const uint64_t start = size > kPrintSettingsTail ? size - kPrintSettingsTail : 0;
    int taken = 0;
    if (start > 0) taken += ReadSettingsPart(file, 0, std::min<uint64_t>(kPrintSettingsTail, start), limits,
                                             filamentDiameter, filamentDensity);
    taken += ReadSettingsPart(file, start, size, limits, filamentDiameter, filamentDensity);
    FileClose(file);
    return taken;
}
