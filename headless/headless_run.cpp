// Running a whole run without a window, for --info and the picture exports.
#include "headless/headless_run.h"

#include <cstdio>
#include <cstring>

#include "headless/axis_pairs.h"
#include "headless/pointer_label.h"
#include "render/drawing_surface.h"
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
    request.dialect = line.dialect;
    return request;
}

int RunToEnd(const ViewRequest& request, DrawDevice* device) {
    drawContext.dc = device;
    BeginRun(&request);
    while (StepRun(&request) == 0) {
    }
    drawContext.dc = nullptr;
    return viewState.failed ? 1 : 0;
}

std::string FinalStatusLines() {
    return WithoutTrailingBlanks(viewState.progressText) + "\n" + WithoutTrailingBlanks(viewState.dimensionsText) +
           "\n";
}

std::string FailureMessage(const ViewRequest& request) {
    return "quarnel: " + FailureText(request.fileName, viewState.errorCode) + "\n";
}

std::string ReadingNotes(const ViewRequest& request) {
    const std::string note = ReadingNoteText(request.dialect, viewState.unevaluatedLines, viewState.otherDialectHint,
                                             "--dialect modern");
    return note.empty() ? note : "quarnel: " + note + "\n";
}

int RunInfo(const CommandLine& line) {
    ViewRequest request = RequestFor(line, line.width, line.height);
    request.options |= kOptionMeasureOnly;
    int status = RunToEnd(request, nullptr);
    fputs(FinalStatusLines().c_str(), stdout);
    if (status != 0) fputs(FailureMessage(request).c_str(), stderr);
    else fputs(ReadingNotes(request).c_str(), stderr);
    return status;
}
