// Running a whole run without a window, for --info and the picture exports.
#include "app/headless_run.h"

#include <cstdio>
#include <cstring>

#include "app/axis_pairs.h"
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

// A null device runs the program without drawing, yet viewState is still filled for the status
// lines. The result comes from viewState.failed; StepRun's nonzero return just ends the loop.
int RunToEnd(const ViewRequest& request, DrawDevice* device) {
    drawContext.dc = device;
    BeginRun(&request);
    while (StepRun(&request) == 0) {
    }
    // The device belongs to the caller and may be a local there, as in DrawPicture, so the global
    // must not keep pointing at it.
    drawContext.dc = nullptr;
    return viewState.failed ? 1 : 0;
}

// Reads the global viewState, so call it after RunToEnd and before another run changes it.
std::string FinalStatusLines() {
    return WithoutTrailingBlanks(viewState.progressText) + "\n" + WithoutTrailingBlanks(viewState.dimensionsText) +
           "\n";
}

// Export strips the leading "quarnel: " as nine characters, so the two must change together.
std::string FailureMessage(const ViewRequest& request) {
    return std::string("quarnel: ") + request.fileName + ": " + FileErrorText(viewState.errorCode) + "\n";
}

// Gives one note at most, else an empty string. In the modern dialect a count of 1 gives "1 line
// ... was", 3 gives "3 lines ... were".
std::string ReadingNotes(const ViewRequest& request) {
    if (request.dialect == kDialectModern && viewState.unevaluatedLines > 0)
        return "quarnel: " + std::to_string(viewState.unevaluatedLines) +
               (viewState.unevaluatedLines == 1 ? " line" : " lines") +
               " with expressions, parameters or O-words " + (viewState.unevaluatedLines == 1 ? "was" : "were") +
               " passed over\n";
    if (request.dialect == kDialectClassic && viewState.otherDialectHint)
        return "quarnel: this program has ( ) or ; comments; --dialect modern reads it as an RS-274/NGC program\n";
    return "";
}

int RunInfo(const CommandLine& line) {
    ViewRequest request = RequestFor(line, line.width, line.height);
    int status = RunToEnd(request, nullptr);
    fputs(FinalStatusLines().c_str(), stdout);
    // Failures and notes go to stderr, so stdout carries just the two status lines.
    if (status != 0) fputs(FailureMessage(request).c_str(), stderr);
    else fputs(ReadingNotes(request).c_str(), stderr);
    return status;
}
