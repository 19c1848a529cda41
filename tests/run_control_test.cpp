// Beginning and stepping runs: opening, slicing by the clock, the end of a run and its failures.
#include "run/run_control.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/file.h"
#include "render/drawing_surface.h"
#include "render/recording_device.h"
#include "tests/support/test_support.h"

namespace {

const std::string kTail(27, ' ');

class RunControl : public ::testing::Test {
protected:
    void SetUp() override { ResetGlobals(); }
    void TearDown() override {
        tickSource = nullptr;
        fileFaults = {nullptr, nullptr};
        ResetGlobals();
    }
};

TEST_F(RunControl, MissingFileEndsOnTheSecondStepWithAnError) {
    std::string path = WriteTempFile("absent-dir-marker", "") + ".missing";
    ViewRequest request = MakeRequest(path.c_str());
    BeginRun(&request);
    EXPECT_EQ(StepRun(&request), 0);
    EXPECT_NE(StepRun(&request), 0);
    EXPECT_EQ(viewState.progressText, "0%      line 0" + kTail);
    EXPECT_STREQ(viewState.dimensionsText, "Error Axes:XY");
    EXPECT_EQ(viewState.errorCode, ENOENT);
    EXPECT_EQ(viewState.file, kNoFile);
}

TEST_F(RunControl, NoFileNameEndsQuietlyLikeAMissingFile) {
    ViewRequest request = MakeRequest("");
    EXPECT_EQ(RunToCompletion(request), 2);
    EXPECT_EQ(viewState.progressText, "0%      line 0" + kTail);
}

TEST_F(RunControl, EmptyFileTakesThreeStepsAndMeasuresNothing) {
    std::string path = WriteTempFile("empty.nc", "");
    ViewRequest request = MakeRequest(path.c_str());
    EXPECT_EQ(RunToCompletion(request), 3);
    EXPECT_EQ(viewState.progressText, "0%      line 1" + kTail);
    EXPECT_STREQ(viewState.dimensionsText, "Dimensions:0x0     Axes:XY");
    EXPECT_EQ(viewState.failed, 0);
}

TEST_F(RunControl, CompletedRunCountsLinesOfTheDrawingPassAndStaysOver) {
    std::string path = WriteTempFile("three.nc", "G1X10\r\nG1Y20\r\nG0X0Y0\r\n");
    ViewRequest request = MakeRequest(path.c_str());
    EXPECT_EQ(RunToCompletion(request), 3);  // open, both passes in one slice, then "over"
    EXPECT_EQ(viewState.lineNumber, 4);      // three lines and the call that met the end
    EXPECT_EQ(viewState.progressText, "viewing completed" + kTail);
    EXPECT_STREQ(viewState.dimensionsText, "Dimensions:10x20     Axes:XY");
    EXPECT_EQ(viewState.file, kNoFile);

    ViewState before = viewState;
    EXPECT_NE(StepRun(&request), 0);
    EXPECT_EQ(memcmp(&before, &viewState, sizeof before), 0);
}

uint32_t tickBase = 0;
uint32_t tickCalls = 0;
uint32_t CountingClock() { return tickBase + tickCalls++; }

// Each call of the clock is one millisecond: a slice reads 79 lines, then the 80th tick ends it.
TEST_F(RunControl, SliceEndsAfterEightyMillisecondsAlsoAcrossClockWrapAround) {
    std::string program;
    for (int i = 0; i < 500; ++i) program += "G1X" + std::to_string(i) + "\n";
    std::string path = WriteTempFile("long.nc", program);
    for (uint32_t base : {0u, 0xFFFFFFF0u}) {
        ResetGlobals();
        tickBase = base;
        tickCalls = 0;
        tickSource = CountingClock;
        ViewRequest request = MakeRequest(path.c_str());
        BeginRun(&request);
        ASSERT_EQ(StepRun(&request), 0);
        tickCalls = 0;
        ASSERT_EQ(StepRun(&request), 0);
        EXPECT_EQ(viewState.lineNumber, 79) << base;
        EXPECT_EQ(viewState.pass, 0);
    }
}

TEST_F(RunControl, BeginRunAbandonsARunInTheDrawingPass) {
    std::string program;
    for (int i = 0; i < 500; ++i) program += "G1X" + std::to_string(i) + "\n";
    std::string path = WriteTempFile("long2.nc", program);
    tickCalls = 0;
    tickBase = 0;
    tickSource = CountingClock;
    ViewRequest request = MakeRequest(path.c_str());
    BeginRun(&request);
    int steps = 0;
    while (viewState.pass == kMeasuringPass && steps++ < 100) StepRun(&request);
    ASSERT_EQ(viewState.pass, 1);
    ASSERT_NE(viewState.file, kNoFile);

    BeginRun(&request);
    EXPECT_EQ(viewState.file, kNoFile);
    EXPECT_EQ(viewState.pass, 0);
    EXPECT_EQ(viewState.progressText[0], '\0');
    EXPECT_EQ(viewState.dimensionsText[0], '\0');
    tickSource = nullptr;
    EXPECT_GT(RunToCompletion(request), 2);
    EXPECT_EQ(viewState.progressText, "viewing completed" + kTail);
}

int32_t readsLeft = 0;
int32_t FailAfterSomeReads(FileHandle) { return readsLeft-- > 0 ? 0 : EIO; }

TEST_F(RunControl, FailedReadInEitherPassEndsTheRunWithError) {
    std::string program;
    for (int i = 0; i < 400; ++i) program += "G1X" + std::to_string(i) + "Y1\n";  // about 3.6 KB
    std::string path = WriteTempFile("failing.nc", program);
    // 3 reads fail in the measuring pass; 3 + (8 blocks + end) + 3 in the drawing pass.
    for (int32_t goodReads : {3, 15}) {
        ResetGlobals();
        readsLeft = goodReads;
        fileFaults.beforeRead = FailAfterSomeReads;
        ViewRequest request = MakeRequest(path.c_str());
        RunToCompletion(request);
        fileFaults.beforeRead = nullptr;
        EXPECT_EQ(viewState.failed, 1) << goodReads;
        EXPECT_EQ(viewState.errorCode, EIO);
        EXPECT_EQ(viewState.dimensionsText, std::string("Error Axes:XY"));
        EXPECT_NE(viewState.progressText, "viewing completed" + kTail);
    }
}

int32_t opensLeft = 0;
int32_t VanishOnReopen(const char*) { return opensLeft-- > 0 ? 0 : ENOENT; }

TEST_F(RunControl, FileVanishingBetweenThePassesEndsWithErrorAndDrawsNothing) {
    std::string path = WriteTempFile("vanish.nc", "G1X10Y10\n");
    opensLeft = 1;
    fileFaults.beforeOpen = VanishOnReopen;
    RecordingDevice device;
    drawContext.dc = &device;
    ViewRequest request = MakeRequest(path.c_str());
    RunToCompletion(request);
    EXPECT_EQ(viewState.pass, 1);
    EXPECT_EQ(viewState.failed, 1);
    EXPECT_STREQ(viewState.dimensionsText, "Error Axes:XY");
    EXPECT_EQ(viewState.progressText, "0%      line 0" + kTail);
    EXPECT_EQ(device.Only(RecordedCall::LINE).size(), 4u);  // the frame only
}


int opensSeen = 0;
int32_t CountOpen(const char*) {
    ++opensSeen;
    return 0;
}

// A run that draws nothing ends with its measuring pass: one open, and the texts and counts of a
// whole run, the modern reading's passed-over lines among them.
TEST_F(RunControl, MeasureOnlyRunReadsOnceAndReportsAsAWholeRun) {
    std::string path = WriteTempFile("measure.nc", "G1 X[1+2] Y3\nG1 X10 Y20\no100 if [#1 GT 0]\nG0 X-5 Y2\n");
    for (int32_t dialect : {kDialectClassic, kDialectModern}) {
        SCOPED_TRACE(dialect);
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = dialect;
        fileFaults = {CountOpen, nullptr};
        ResetGlobals();
        opensSeen = 0;
        RunToCompletion(request);
        EXPECT_EQ(opensSeen, 2);
        const std::string progress = viewState.progressText;
        const std::string dimensions = viewState.dimensionsText;
        const int32_t unevaluated = viewState.unevaluatedLines;
        EXPECT_EQ(unevaluated, dialect == kDialectModern ? 2 : 0);

        ResetGlobals();
        opensSeen = 0;
        request.options |= kOptionMeasureOnly;
        RunToCompletion(request);
        EXPECT_EQ(opensSeen, 1);
        EXPECT_EQ(viewState.progressText, progress);
        EXPECT_EQ(viewState.dimensionsText, dimensions);
        EXPECT_EQ(viewState.unevaluatedLines, unevaluated);
        EXPECT_EQ(viewState.file, kNoFile);
        EXPECT_EQ(viewState.failed, 0);
    }
}

}  // namespace
