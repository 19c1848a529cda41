// SPDX-License-Identifier: MIT
// The parameters of an RS-274/NGC program (modern reading): numbered, named, and a call's #1..#30.
#include "input/ngc/ngc_parameters.h"

#include <cstring>

#include "input/ngc/ngc_expression.h"

void ResetNgcParameters(NgcParameters* parameters) {
    for (double& value : parameters->numbered) value = 0;
    parameters->numbered[kNgcCoordinateSystemParameter] = 1;
    parameters->numbered[kNgcDebugOutputParameter] = 1;
    parameters->namedCount = 0;
    parameters->level = 0;
    parameters->settingCount = 0;
    parameters->machine = NgcMachine{};
    parameters->machine.metric = 1;
    parameters->machine.plane = 170;
    parameters->machine.selectedTool = -1;
    parameters->machine.coordinateSystem = 540;
}

int32_t EnterNgcCall(NgcParameters* parameters, const double* arguments, int32_t count) {
    if (parameters->level < 0 || parameters->level >= kNgcMostCallDepth) return kNgcCallsTooDeep;
    if (count < 0) count = 0;
    if (count > kNgcSubroutineArguments) count = kNgcSubroutineArguments;
    double* saved = parameters->savedArguments[parameters->level];
    double* own = parameters->numbered + 1;  // #1 .. #30
    for (int32_t i = 0; i < kNgcSubroutineArguments; ++i) {
        saved[i] = own[i];
        // Past the arguments given, #n keeps the caller's value (the O-code manual's rule).
        if (i < count) own[i] = arguments[i];
    }
    parameters->level += 1;
    return kNgcOk;
}

void LeaveNgcCall(NgcParameters* parameters) {
    if (parameters->level <= 0) return;
    parameters->level -= 1;
    const double* saved = parameters->savedArguments[parameters->level];
    for (int32_t i = 0; i < kNgcSubroutineArguments; ++i) parameters->numbered[1 + i] = saved[i];

    // The locals of the call that ends go; the rest keep their order.
    const int32_t ending = parameters->level + 1;
    int32_t kept = 0;
    for (int32_t i = 0; i < parameters->namedCount; ++i) {
        if (parameters->named[i].level == ending) continue;
        if (kept != i) parameters->named[kept] = parameters->named[i];
        ++kept;
    }
    parameters->namedCount = kept;
}

namespace {

int32_t FindAtLevel(const NgcParameters* parameters, const char* name, int32_t level) {
    for (int32_t i = 0; i < parameters->namedCount; ++i) {
        const NgcNamedParameter& named = parameters->named[i];
        if (named.level == level && strcmp(named.name, name) == 0) return i;
    }
    return -1;
}

}  // namespace

int32_t FindNgcNamedParameter(const NgcParameters* parameters, const char* name) {
    return FindAtLevel(parameters, name, name[0] == '_' ? -1 : parameters->level);
}

int32_t SetNgcNamedParameter(NgcParameters* parameters, const char* name, int32_t level, double value) {
    int32_t at = FindAtLevel(parameters, name, level);
    if (at < 0) {
        if (parameters->namedCount >= kNgcNamedParameters) return kNgcNamesFull;
        at = parameters->namedCount++;
        NgcNamedParameter& made = parameters->named[at];
        const size_t length = strnlen(name, kNgcNameSize - 1);
        memcpy(made.name, name, length);
        made.name[length] = '\0';
        made.level = level;
    }
    parameters->named[at].value = value;
    return kNgcOk;
}

namespace {

struct Predefined {
    const char* name;
    double (*read)(const NgcMachine& m);
};

const Predefined kPredefined[] = {
    {"_x", [](const NgcMachine& m) { return m.position[0]; }},
    {"_y", [](const NgcMachine& m) { return m.position[1]; }},
    {"_z", [](const NgcMachine& m) { return m.position[2]; }},
    {"_a", [](const NgcMachine& m) { return m.rotary[0]; }},
    {"_b", [](const NgcMachine& m) { return m.rotary[1]; }},
    {"_c", [](const NgcMachine& m) { return m.rotary[2]; }},
    {"_u", [](const NgcMachine&) { return 0.0; }},
    {"_v", [](const NgcMachine&) { return 0.0; }},
    {"_w", [](const NgcMachine&) { return 0.0; }},
    {"_metric", [](const NgcMachine& m) { return m.metric ? 1.0 : 0.0; }},
    {"_imperial", [](const NgcMachine& m) { return m.metric ? 0.0 : 1.0; }},
    {"_absolute", [](const NgcMachine& m) { return m.incremental ? 0.0 : 1.0; }},
    {"_incremental", [](const NgcMachine& m) { return m.incremental ? 1.0 : 0.0; }},
    {"_plane", [](const NgcMachine& m) { return m.plane / 1.0; }},
    {"_motion_mode", [](const NgcMachine& m) { return m.motion / 1.0; }},
    {"_inverse_time", [](const NgcMachine& m) { return m.inverseTime ? 1.0 : 0.0; }},
    {"_units_per_minute", [](const NgcMachine& m) { return m.inverseTime || m.perRevolution ? 0.0 : 1.0; }},
    {"_units_per_rev", [](const NgcMachine& m) { return m.perRevolution ? 1.0 : 0.0; }},
    {"_lathe_diameter_mode", [](const NgcMachine& m) { return m.diameterMode ? 1.0 : 0.0; }},
    {"_lathe_radius_mode", [](const NgcMachine& m) { return m.diameterMode ? 0.0 : 1.0; }},
    {"_ijk_absolute_mode", [](const NgcMachine& m) { return m.ijkAbsolute ? 1.0 : 0.0; }},
    {"_feed", [](const NgcMachine& m) { return m.feed; }},
    {"_rpm", [](const NgcMachine& m) { return m.rpm; }},
    {"_current_tool", [](const NgcMachine& m) { return m.tool / 1.0; }},
    {"_current_pocket", [](const NgcMachine& m) { return m.tool / 1.0; }},
    {"_selected_tool", [](const NgcMachine& m) { return m.selectedTool / 1.0; }},
    {"_selected_pocket", [](const NgcMachine& m) { return m.selectedTool / 1.0; }},
    {"_value", [](const NgcMachine& m) { return m.value; }},
    {"_value_returned", [](const NgcMachine& m) { return m.valueReturned ? 1.0 : 0.0; }},
    {"_line", [](const NgcMachine& m) { return m.lineNumber / 1.0; }},
    {"_coord_system", [](const NgcMachine& m) { return m.coordinateSystem / 1.0; }},
    {"_vmajor", [](const NgcMachine&) { return 2.0; }},
    {"_vminor", [](const NgcMachine&) { return 9.0; }},
    {"_task", [](const NgcMachine&) { return 0.0; }},  // no machine runs the program: a preview
};

}  // namespace

bool ReadNgcPredefined(const NgcParameters* parameters, const char* name, double* value) {
    for (const Predefined& p : kPredefined) {
        if (strcmp(p.name, name) != 0) continue;
        *value = p.read(parameters->machine);
        return true;
    }
    return false;
}
