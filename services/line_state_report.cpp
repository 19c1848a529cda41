// SPDX-License-Identifier: MIT
// Running to a line and writing the machine's state there as JSON.
#include "services/line_state_report.h"

#include <cctype>

#include "run/run_control.h"
#include "services/figures_report.h"

int RunToLine(RunRecord* run, const ViewRequest& request, int32_t line, double rapidRate, MachineState* out) {
    run->draw.dc = nullptr;
    BeginRun(run, &request);
    run->pauseAfterLine = line;
    const ViewState& state = run->state;
    bool over = false;
    while (!over && !(state.pass == kDrawingPass && state.lineNumber >= line && run->walk.kind == kWalkNone)) over = StepRun(run) != 0;
    run->pauseAfterLine = INT32_MAX;
    // At the end the count has gone one past the last line.
    const int32_t reached = state.finished ? state.lineNumber - 1 : state.lineNumber;
    TakeMachineState(state, run->figures, run->request, rapidRate, reached < 1 ? 1 : reached, out);
    const bool failedBefore = state.failed && state.pass != kDrawingPass;
    AbandonRun(run);
    return failedBefore ? 1 : 0;
}

std::string MachineStateJson(const MachineState& m) {
    static constexpr const char* kAxes[3] = {"x", "y", "z"};
    static constexpr const char* kRotary[3] = {"a", "b", "c"};
    std::string s = "{\"line\":" + std::to_string(m.line) + ",\"position\":{";
    if (m.modern) {
        for (int axis = 0; axis < 3; ++axis) {
            s += axis ? ",\"" : "\"";
            s += kAxes[axis];
            s += "\":" + JsonNumber(m.position[axis]);
        }
        for (int axis = 0; axis < 3; ++axis) {
            if (!(m.rotarySeen & (1 << axis))) continue;
            s += ",\"";
            s += kRotary[axis];
            s += "\":" + JsonNumber(m.rotary[axis]);
        }
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            s += axis ? ",\"" : "\"";
            s += static_cast<char>(std::tolower(static_cast<unsigned char>(m.pairLetters[axis])));
            s += "\":" + JsonNumber(m.pair[axis]);
        }
    }
    s += "}";
    if (m.modern) {
        s += ",\"feed\":" + JsonNumber(m.feed) + ",\"speed\":" + JsonNumber(m.speed);
        s += ",\"tool\":" + (m.tool >= 0 ? std::to_string(m.tool) : std::string("null"));
    } else {
        s += ",\"feed\":null,\"speed\":null,\"tool\":null";
    }
    s += ",\"modes\":[";
    const std::string modes = m.modes;
    size_t from = 0;
    while (from < modes.size()) {
        size_t to = modes.find(' ', from);
        if (to == std::string::npos) to = modes.size();
        s += from ? "," : "";
        s += JsonString(modes.substr(from, to - from));
        from = to + 1;
    }
    s += "]";
    if (m.modern) s += ",\"elapsed\":" + JsonNumber(m.elapsed) + ",\"remaining\":" + JsonNumber(m.remaining);
    else s += ",\"elapsed\":null,\"remaining\":null";
    return s + "}";
}
