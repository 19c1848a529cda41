// SPDX-License-Identifier: MIT
// Running a whole run without a window, for --info and the picture exports.
#include "services/headless_run.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "services/axis_pairs.h"
#include "services/figures_report.h"
#include "services/line_state_report.h"
#include "services/pointer_label.h"
#include "run/program_figures.h"
#include "input/dialect_choice.h"
#include "run/run_control.h"

namespace {

std::string WithoutTrailingBlanks(const char* text) {
    std::string s(text);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

ViewRequest RequestFor(const CommandLine& line, uint16_t width, uint16_t height) {
    // The parser has refused an unknown pair; none given is XY.
    const AxisPairItem* pair = FindAxisPair(line.axes);
    if (!pair) pair = &kAxisPairs[0];
    ViewRequest request;
    MakeViewRequest(&request, line.fileName.c_str(), width, height, pair->letters, pair->orientation);
    ApplyAxisPair(&request, *pair);
    request.dialect = line.dialect == kDialectAuto ? ChooseDialect(line.fileName.c_str()) : line.dialect;
    request.zRangeOn = line.zRangeGiven ? 1 : 0;
    request.zLow = line.zLow;
    request.zHigh = line.zHigh;
    request.layer = line.layer;
    request.colourMode = line.colourMode;
    // A print is drawn by what it extrudes, fitted to it; --travel draws the rest too.
    request.fitExtrusion = line.travel ? 0 : 1;
    request.hideTravel = line.travel ? kShowTravel : kHidePrintTravel;
    request.hiddenFeatures = line.hiddenFeatures;
    request.markRetractions = line.retractions ? 1 : 0;
    request.subroutineFolders = line.subroutineFolders.empty() ? nullptr : line.subroutineFolders.c_str();
    request.toolTableFile = line.toolTable.empty() ? nullptr : line.toolTable.c_str();
    request.blockDelete = line.blockDelete ? 1 : 0;
    request.decimalPointOld = line.decimalPointOld ? 1 : 0;
    return request;
}

int RunToEnd(RunRecord* run, const ViewRequest& request, DrawDevice* device) {
    run->draw.dc = device;
    BeginRun(run, &request);
    while (StepRun(run) == 0) {
    }
    run->draw.dc = nullptr;
    return run->state.failed ? 1 : 0;
}

std::string FinalStatusLines(const ViewState& state) {
    return WithoutTrailingBlanks(state.progressText) + "\n" + WithoutTrailingBlanks(state.dimensionsText) + "\n";
}

std::string FailureMessage(const ViewState& state, const ViewRequest& request) {
    return "quarnel: " + RunFailureText(request.fileName, state) + "\n";
}

std::string ProgramTextMessage(const ViewState& state, const ViewRequest& request) {
    const char* note = ProgramTextNote(state.textKind);
    return *note ? std::string("quarnel: ") + request.fileName + ": " + note + "\n" : "";
}

bool AutoChoiceAskedFor(const CommandLine& line) { return line.dialectGiven && line.dialect == kDialectAuto; }

std::string ReadingNotes(const ViewState& state, const ViewRequest& request, bool sayChoice) {
    std::string notes;
    if (sayChoice) notes = "quarnel: " + AutoChoiceText(request.dialect) + "\n";
    const std::string note = ReadingNoteText(request.dialect, state.unevaluatedLines, state.otherDialectHint,
                                             "--dialect modern");
    if (DialectMakesNgcBlocks(request.dialect) && request.toolTableFile == nullptr && state.modal.cutter.untabled)
        notes += "quarnel: no tool table was given (--tools): cutter compensation is drawn as programmed\n";
    if (const ToolTable* tools = state.modal.toolTable) {
        const std::string table = std::string("quarnel: tool table ") + request.toolTableFile;
        if (tools->count == 0 && tools->errorLine == 0 && tools->error[0] != '\0')
            notes += table + " was not read (" + tools->error + "): tools have no size\n";
        else if (tools->errorLine != 0)
            notes += table + ": " + tools->error + " (passed over)\n";
        if (tools->passedOver != 0)
            notes += table + ": only the first " + std::to_string(kMostTools) + " tools are read\n";
    }
    return note.empty() ? notes : notes + "quarnel: " + note + "\n";
}

std::string LayerLine(const ViewState& state, const ProgramFigures& figures, const ViewRequest& request) {
    if (request.layer <= 0 || !DialectMakesNgcBlocks(request.dialect) || state.failed) return "";
    const int32_t count = LayerCount(figures);
    double low = 0, high = 0;
    if (!LayerRange(figures, request.layer, &low, &high)) return "";
    const std::string z = high - low <= 2.5 * kLevelTolerance ? JsonNumber((low + high) * 0.5)
                                                                : JsonNumber(low) + " .. " + JsonNumber(high);
    return "Layer " + std::to_string(request.layer) + " of " + std::to_string(count) + ": Z " + z + "\n";
}

std::string DrawingNotes(const ViewState& state, const ProgramFigures& figures, const ViewRequest& request) {
    if (state.failed) return "";
    const bool asked = request.zRangeOn || request.layer > 0 || request.colourMode != kColourModeDefault;
    if (asked && !DialectMakesNgcBlocks(request.dialect))
        return "quarnel: --z-range, --layer and --colour need the modern reading (--dialect modern); the path is "
               "drawn as usual\n";
    if (request.oblique && !DialectMakesNgcBlocks(request.dialect))
        return "quarnel: --axes ISO needs the modern reading (--dialect modern); the path is drawn in XY\n";
    if (request.layer > 0 && request.layer > LayerCount(figures))
        return "quarnel: layer " + std::to_string(request.layer) + " is not there: the program has " +
               std::to_string(LayerCount(figures)) + " layers\n";
    return "";
}

int RunInfo(const CommandLine& line) {
    ViewRequest request = RequestFor(line, line.width, line.height);
    request.options |= kOptionMeasureOnly;
    const auto run = std::make_unique<RunRecord>();
    int status = RunToEnd(run.get(), request, nullptr);
    fputs(FinalStatusLines(run->state).c_str(), stdout);
    if (status == 0 && line.figures) fputs(FiguresText(run->state, run->figures, line.rapidRate).c_str(), stdout);
    fputs(LayerLine(run->state, run->figures, request).c_str(), stdout);
    fputs(ProgramTextMessage(run->state, request).c_str(), stderr);
    if (status != 0) fputs(FailureMessage(run->state, request).c_str(), stderr);
    else fputs((ReadingNotes(run->state, request, AutoChoiceAskedFor(line)) + DrawingNotes(run->state, run->figures, request)).c_str(),
               stderr);
    return status;
}

int RunJson(const CommandLine& line) {
    ViewRequest request = RequestFor(line, line.width, line.height);
    request.options |= kOptionMeasureOnly;
    const auto run = std::make_unique<RunRecord>();
    // The run to --at-line's line takes the extents kept by the first: it does not measure again.
    const auto kept = line.atLine > 0 ? std::make_unique<ExtentsCache>() : nullptr;
    run->extentsCache = kept.get();
    int status = RunToEnd(run.get(), request, nullptr);
    // The classic reading draws ISO's pair: the axes named are those drawn.
    const std::string axes = line.axes.empty() || (request.oblique && !ObliqueViewOf(&request)) ? "XY" : line.axes;
    std::string json = FiguresJson(run->state, run->figures, request, axes, line.rapidRate);
    if (status == 0 && kept) {
        ViewRequest drawn = request;
        drawn.options &= ~kOptionMeasureOnly;
        const auto at = std::make_unique<RunRecord>();
        at->extentsCache = kept.get();
        MachineState machine;
        RunToLine(at.get(), drawn, line.atLine, RapidRateFor(run->state, line.rapidRate), &machine);
        json.insert(json.rfind('}'), ",\"at_line\":" + MachineStateJson(machine));
    }
    fputs(json.c_str(), stdout);
    fputs(ProgramTextMessage(run->state, request).c_str(), stderr);
    if (status != 0) fputs(FailureMessage(run->state, request).c_str(), stderr);
    else fputs(ReadingNotes(run->state, request, AutoChoiceAskedFor(line)).c_str(), stderr);
    return status;
}
