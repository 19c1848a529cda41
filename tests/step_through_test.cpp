// A run paused after a line: its drawing pass has drawn exactly the moves of the lines up to it,
// and stepped on it draws the next ones as a run from the start would, in both readings.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "render/recording_device.h"
#include "run/run_control.h"
#include "support/test_support.h"

namespace {

struct Stroke {
    int32_t lineNumber;
    RecordedCall call;
};

// The lines the drawing pass draws, each with the program line it draws for.
class LineNumberedDevice : public RecordingDevice {
public:
    const ViewState* state = nullptr;
    std::vector<Stroke> strokes;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) override {
        RecordingDevice::Line(x1, y1, x2, y2, penStyle, rgb);
        if (state->pass == kDrawingPass) strokes.push_back({state->lineNumber, calls.back()});
    }
};

const char* const kProgram =
    "G0 X10 Y10\n(a comment)\nG1 X50\nG2 X70 Y30 I0 J20\nG1 Y60\n\nG3 X10 Y60 I-30 J0\nG0 X0 Y0\nG1 X-5\n";

std::vector<Stroke> DrawnStrokes(const std::string& path, int32_t dialect, std::vector<int32_t> pauses) {
    auto run = std::make_unique<RunRecord>();
    LineNumberedDevice device;
    device.state = &run->state;
    run->draw.dc = &device;
    ViewRequest request = MakeRequest(path.c_str());
    request.dialect = dialect;
    BeginRun(run.get(), &request);
    for (int32_t pause : pauses) {
        run->pauseAfterLine = pause;
        while (StepRun(run.get()) == 0 && !(run->state.pass == kDrawingPass && run->state.lineNumber >= pause)) {
        }
        if (pause == INT32_MAX) break;
        EXPECT_EQ(run->state.lineNumber, pause);  // paused right after the line, not later
        for (const Stroke& stroke : device.strokes) EXPECT_LE(stroke.lineNumber, pause);
    }
    run->draw.dc = nullptr;
    return device.strokes;
}

TEST(StepThrough, APausedRunHasDrawnTheLinesUpToItsLineAndStepsOnAsAWholeRun) {
    const std::string path = WriteTempFile("steps.nc", kProgram);
    for (int32_t dialect : {kDialectClassic, kDialectModern}) {
        SCOPED_TRACE(dialect);
        const std::vector<Stroke> whole = DrawnStrokes(path, dialect, {INT32_MAX});
        ASSERT_GT(whole.size(), 20u);
        const std::vector<Stroke> stepped = DrawnStrokes(path, dialect, {1, 2, 4, 5, 7, INT32_MAX});
        ASSERT_EQ(stepped.size(), whole.size());
        for (size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(stepped[i].lineNumber, whole[i].lineNumber);
            EXPECT_EQ(stepped[i].call, whole[i].call);
        }
    }
}

}  // namespace
