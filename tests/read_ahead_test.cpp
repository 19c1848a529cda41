// SPDX-License-Identifier: MIT
// Lines read ahead on the reader thread give the run the pass would have had reading for itself:
// the same device calls, status texts and counters, also when a run is dropped half way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "render/recording_device.h"
#include "run/read_ahead.h"
#include "run/run_control.h"
#include "tests/support/test_support.h"

namespace {

struct RunResult {
    std::vector<RecordedCall> calls;
    std::string progress;
    std::string dimensions;
    int32_t lineNumber;
    int32_t unevaluated;
    int32_t hint;
};

RunResult ResultOf(TestRun& run) {
    const ViewState& state = run.State();
    return {run.device.calls, state.progressText, state.dimensionsText, state.lineNumber, state.unevaluatedLines,
            state.otherDialectHint};
}

RunResult RunOnce(const ViewRequest& request, bool threaded) {
    TestRun run;
    SetReadAheadThreaded(run->ahead.get(), threaded);
    run.Complete(request);
    return ResultOf(run);
}

void ExpectSameRun(const RunResult& a, const RunResult& b) {
    EXPECT_EQ(a.progress, b.progress);
    EXPECT_EQ(a.dimensions, b.dimensions);
    EXPECT_EQ(a.lineNumber, b.lineNumber);
    EXPECT_EQ(a.unevaluated, b.unevaluated);
    EXPECT_EQ(a.hint, b.hint);
    ASSERT_EQ(a.calls.size(), b.calls.size());
    EXPECT_TRUE(a.calls == b.calls);
}

// Many times the ring: sections, quoted and bracketed comments, a line longer than the line
// buffer, blanks inside words, lone CR and LF ends, a last line without an end.
std::string MixedProgram() {
    std::string program = "G0 X1 Y1 (tool) ; setup\r\n%\r\n";
    for (int i = 0; i < 4000; ++i) {
        const std::string n = std::to_string(i % 83);
        program += "N" + std::to_string(i) + " G1 X" + n + ".5 Y-" + n + "\n";
        program += "G2 X" + n + " Y" + n + " I4 J-3 \"arc\"\r";
        program += i % 7 ? "G0 Z5\r\n" : "G91 G3 X-1 0 Y0 I-5 J0 G90\n";
        if (i % 1000 == 999) program += "*\r\n%\r\n" + std::string(1500, 'X') + "\n";
    }
    return program + "G1 X3 Y4";
}

class ReadAhead : public RunTest {
protected:
    void TearDown() override { tickSource = nullptr; }
};

TEST_F(ReadAhead, ThreadedRunsEqualRunsThatReadForThemselves) {
    struct Case {
        std::string path;
        const char* axes;
        int32_t dialect;
    };
    const std::string mixed = WriteTempFile("mixed.nc", MixedProgram());
    const Case cases[] = {
        {mixed, "XY", kDialectClassic},  {mixed, "XZ", kDialectModern},
        {SourcePath("examples/bracket.nc"), "XY", kDialectClassic},
        {SourcePath("examples/sections.nc"), "XY", kDialectClassic},
        {SourcePath("examples/turning.nc"), "XZ", kDialectClassic},
        {SourcePath("examples/printer.nc"), "XY", kDialectModern},
        {SourcePath("examples/lathe_profile.nc"), "XZ", kDialectModern},
        {SourcePath("examples/inch_plate.nc"), "XY", kDialectModern},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.axes);
        ViewRequest request = MakeRequest(c.path.c_str(), 640, 480, c.axes);
        request.dialect = c.dialect;
        const RunResult inline_run = RunOnce(request, false);
        const RunResult threaded = RunOnce(request, true);
        EXPECT_EQ(threaded.progress.rfind("viewing completed", 0), 0u);
        EXPECT_GT(threaded.calls.size(), 10u);
        ExpectSameRun(inline_run, threaded);
    }
}

uint32_t clockNow = 0;
uint32_t SteppingClock() { return clockNow++; }

// A run dropped in either pass, with its reader ahead of it, leaves nothing that the next run sees.
TEST_F(ReadAhead, RunDroppedHalfWayLeavesTheNextRunAsIfAlone) {
    const std::string mixed = WriteTempFile("mixed.nc", MixedProgram());
    const std::string bracket = SourcePath("examples/bracket.nc");
    const ViewRequest big = MakeRequest(mixed.c_str(), 640, 480);
    const ViewRequest small = MakeRequest(bracket.c_str(), 640, 480);
    const RunResult alone = RunOnce(small, true);
    SetReadAheadThreaded(run->ahead.get(), true);
    for (int32_t pass : {kMeasuringPass, kDrawingPass}) {
        SCOPED_TRACE(pass);
        run.Reset();
        clockNow = 0;
        tickSource = SteppingClock;
        BeginRun(run.record.get(), &big);
        int steps = 0;
        while (StepRun(run.record.get()) == 0 && (run.State().pass != pass || steps++ < 3)) {
        }
        ASSERT_FALSE(run.State().finished);
        tickSource = nullptr;
        run.device.calls.clear();
        run.Complete(small);
        ExpectSameRun(alone, ResultOf(run));
    }
}

}  // namespace
