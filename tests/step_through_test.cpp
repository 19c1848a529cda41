// SPDX-License-Identifier: MIT
// A run paused after a line: its drawing pass has drawn exactly the moves of the lines up to it,
// and stepped on it draws the next ones as a run from the start would, in both readings.
#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "render/recording_device.h"
#include "run/run_checkpoints.h"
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

// A long program of both readings' moves, with a section, comments, CR LF ends and blank lines.
std::string LongProgram() {
    std::string text = "(start)\r\nG0 X0 Y0\r\n";
    for (int i = 0; i < 120; ++i) {
        const int x = i % 17;
        text += "G1 X" + std::to_string(x) + " Y" + std::to_string(i % 5) + "\r\n";
        text += "G2 X" + std::to_string(x + 4) + " Y" + std::to_string(i % 5) + " I2 J0\r\n";
        if (i % 9 == 0) text += "\r\n\r\n(a comment; and more)\r\n";
        if (i == 60) text += "%\r\nG91\r\n";
        if (i == 70) text += "G90 G0 X-3 Y-3\r\n";
        if (i % 30 == 0) text += "G1 Z-" + std::to_string(i / 30) + " F" + std::to_string(100 + i) + "\r\n";
        if (i % 40 == 20) text += "T" + std::to_string(i / 40 + 1) + " M6\r\n";
    }
    return text;
}

// A run resumed at any checkpoint of the drawing pass draws from there what the whole run drew.
TEST(StepThrough, ARunResumedAtACheckpointDrawsAsTheWholeRunFromThere) {
    const std::string path = WriteTempFile("long.nc", LongProgram());
    struct timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 0}};  // settled: its extents are kept
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    // The modern reading also with a layer and a colour mode, which the drawing pass sets up at its
    // start, and with the tools' colours, which each move looks up in the run's figures.
    for (int32_t options : {0, 1, 2, 3}) {
        SCOPED_TRACE(options);
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = options == 0 ? kDialectClassic : kDialectModern;
        if (options == 2) {
            request.layer = 2;
            request.colourMode = kColourModeDepth;
        }
        if (options == 3) request.colourMode = kColourModeTool;
        auto index = std::make_unique<LineIndex>();
        auto checkpoints = std::make_unique<RunCheckpoints>();
        ExtentsCache cache{};
        auto whole = std::make_unique<RunRecord>();
        LineNumberedDevice wholeDevice;
        wholeDevice.state = &whole->state;
        whole->draw.dc = &wholeDevice;
        whole->extentsCache = &cache;
        whole->lineIndex = index.get();
        whole->checkpoints = checkpoints.get();
        RunToCompletion(whole.get(), request);
        ASSERT_GE(checkpoints->count, kRunCheckpoints - 2);  // spread over the whole file
        EXPECT_GT(checkpoints->points[checkpoints->count - 1].lineNumber, index->lines * 9 / 10);
        for (int32_t k : {0, 5, 17, checkpoints->count - 1}) {
            const RunCheckpoint& from = checkpoints->points[k];
            SCOPED_TRACE(from.lineNumber);
            auto resumed = std::make_unique<RunRecord>();
            LineNumberedDevice device;
            device.state = &resumed->state;
            resumed->draw.dc = &device;
            resumed->extentsCache = &cache;
            BeginRun(resumed.get(), &request);
            ASSERT_EQ(ResumeRunAt(resumed.get(), *checkpoints, from), 0);
            while (StepRun(resumed.get()) == 0) {
            }
            std::vector<Stroke> expected;
            for (const Stroke& stroke : wholeDevice.strokes)
                if (stroke.lineNumber > from.lineNumber) expected.push_back(stroke);
            ASSERT_EQ(device.strokes.size(), expected.size());
            for (size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(device.strokes[i].lineNumber, expected[i].lineNumber);
                EXPECT_EQ(device.strokes[i].call, expected[i].call);
            }
            resumed->draw.dc = nullptr;
        }
        whole->draw.dc = nullptr;
    }
}

// A "%" program ends at its closing "%" (the one LongProgram has halfway): a run resumed at a
// checkpoint before it stops there too, though it never read the "%" that began the program.
TEST(StepThrough, ARunResumedInsideAPercentProgramEndsAtItsClosingPercent) {
    const std::string path = WriteTempFile("percent.nc", "%\r\n" + LongProgram());
    struct timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    ExtentsCache cache{};
    ViewRequest request = MakeRequest(path.c_str());
    request.dialect = kDialectModern;
    auto index = std::make_unique<LineIndex>();
    auto checkpoints = std::make_unique<RunCheckpoints>();
    auto whole = std::make_unique<RunRecord>();
    LineNumberedDevice wholeDevice;
    wholeDevice.state = &whole->state;
    whole->draw.dc = &wholeDevice;
    whole->extentsCache = &cache;
    whole->lineIndex = index.get();
    whole->checkpoints = checkpoints.get();
    RunToCompletion(whole.get(), request);
    ASSERT_GE(checkpoints->count, 4);
    ASSERT_FALSE(wholeDevice.strokes.empty());
    const int32_t lastDrawn = wholeDevice.strokes.back().lineNumber;
    EXPECT_LT(lastDrawn, index->lines * 2 / 3);  // nothing after the closing "%"
    for (int32_t k : {0, checkpoints->count - 1}) {
        const RunCheckpoint& from = checkpoints->points[k];
        SCOPED_TRACE(from.lineNumber);
        ASSERT_LT(from.lineNumber, lastDrawn);
        auto resumed = std::make_unique<RunRecord>();
        LineNumberedDevice device;
        device.state = &resumed->state;
        resumed->draw.dc = &device;
        resumed->extentsCache = &cache;
        BeginRun(resumed.get(), &request);
        ASSERT_EQ(ResumeRunAt(resumed.get(), *checkpoints, from), 0);
        while (StepRun(resumed.get()) == 0) {
        }
        ASSERT_FALSE(device.strokes.empty());
        EXPECT_EQ(device.strokes.back().lineNumber, lastDrawn);
        resumed->draw.dc = nullptr;
    }
    whole->draw.dc = nullptr;
}

}  // namespace
