// SPDX-License-Identifier: MIT
// The moves a pass of the modern reading may make: short programs that loop over cycles stop at the
// block that would pass the limit, naming its line and the limit, with the path up to there drawn.
#include "run/move_limit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "render/recording_device.h"
#include "run/line_index.h"
#include "run/read_ahead.h"
#include "run/run_control.h"
#include "tests/support/test_support.h"

namespace {

struct Stopped {
    const char* fixture;  // in tests/fixtures/expanding
    const char* axes;
    int64_t limit;
    int32_t line;         // the block that would pass the limit
    int32_t lines;        // of the file: the rest is read on, passed over
};

// Repeats of canned cycles and lathe cycles that ran for hours; the lathe cycles stop before their
// passes are walked (their passes, or their levels tested against the profile's pieces, are past the
// limit alone); the drilling loop after a few of its 4096-hole blocks; a peck cycle and a threading
// cycle whose pecks and passes are too many to walk, at once.
const Stopped kStopped[] = {
    {"hang_drill_loop.ngc", "XY", 50000, 4, 6},
    {"hang_lathe_loop.ngc", "XZ", 100000, 9, 11},
    {"thumb_slow_lathe.ngc", "XZ", 100000, 8, 9},
    {"fuzz_timeout_lathe.ngc", "XY", 1000000, 165, 172},
    {"hang_peck_drill.ngc", "XY", 1000000, 3, 6},  // a Q of a nanometre
    {"hang_thread.ngc", "XZ", 1000000, 3, 5},      // J tiny, R 4: 10^16 passes
};

class MoveLimit : public RunTest {
protected:
    ViewRequest Request(const std::string& path, const char* axes, int64_t limit) {
        ViewRequest request = MakeRequest(path.c_str(), 400, 300, axes);
        request.dialect = kDialectModern;
        request.mostMovesRun = limit;
        return request;
    }
};

TEST_F(MoveLimit, ExpandingProgramsStopAtTheBlockThatWouldPassTheLimit) {
    for (const Stopped& c : kStopped) {
        for (bool threaded : {true, false}) {
            for (int32_t options : {0, kOptionMeasureOnly}) {
                SCOPED_TRACE(std::string(c.fixture) + (threaded ? " threaded" : " alone") +
                             (options ? " measured" : " drawn"));
                run.Reset();
                SetReadAheadThreaded(run->ahead.get(), threaded);
                auto index = std::make_unique<LineIndex>();
                ClearLineIndex(index.get(), kDialectModern);
                run->lineIndex = index.get();
                const std::string path = SourcePath(std::string("tests/fixtures/expanding/") + c.fixture);
                ViewRequest request = Request(path, c.axes, c.limit);
                request.options = options;
                run.Complete(request);
                const ViewState& state = run.State();
                EXPECT_EQ(state.failed, 1);
                EXPECT_EQ(state.programErrorLine, c.line);
                EXPECT_EQ(state.programError,
                          "line " + std::to_string(c.line) + ": more than " + std::to_string(c.limit) + " moves");
                EXPECT_EQ(index->lines, c.lines);
                EXPECT_EQ(index->complete, 1);
                EXPECT_EQ(run.Figures().lines, c.lines);
            }
        }
    }
}

// Each line of the file makes its first move free, so a long plain program is bounded by its size
// alone; a loop's moves count from its second round on, a canned cycle's each hole. The block that
// would pass the limit is not made at all: the path stops before it, as if the program ended there.
TEST_F(MoveLimit, MovesBeyondOneALineCountUpToTheLimitExactly) {
    const std::string nine = "G91\n" + [] {
        std::string moves;
        for (int i = 0; i < 9; ++i) moves += "G1 X1\n";
        return moves;
    }();
    const struct {
        std::string program;
        int64_t limit;
        int32_t line;  // 0: the run completes
        std::string drawnAs;  // a program that draws the same path; empty: the program itself
    } cases[] = {
        {"G91\nG1 X1\nG1 X1\nG1 X1\nG1 X1\nG1 X1\n", 1, 0, ""},
        {"G91\no1 repeat [10]\nG1 X1\no1 endrepeat\n", 9, 0, ""},
        {"G91\no1 repeat [10]\nG1 X1\no1 endrepeat\n", 8, 3, nine},
        // From Z5 to R2, to the bottom at Z0 and back to R: four moves for the first hole (its rapid
        // to the hole along X), three for each after it; 13 in all, the first free.
        {"G0 Z5\nG91 G81 X1 Z-2 R-3 L4\nG0 Z5\n", 12, 0, ""},
        {"G0 Z5\nG91 G81 X1 Z-2 R-3 L4\nG0 Z5\n", 11, 2, "G0 Z5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program + "limit " + std::to_string(c.limit));
        TestRun reference;
        const std::string drawn = WriteTempFile("drawn.ngc", c.drawnAs.empty() ? c.program : c.drawnAs);
        reference.Complete(Request(drawn, "XY", 0));
        run.Reset();
        const std::string path = WriteTempFile("moves.ngc", c.program);
        run.Complete(Request(path, "XY", c.limit));
        EXPECT_EQ(run.State().programErrorLine, c.line) << run.State().programError;
        EXPECT_EQ(run.State().failed, c.line != 0 ? 1 : 0);
        const std::vector<RecordedCall> lines = run.device.Only(RecordedCall::LINE);
        const std::vector<RecordedCall> expected = reference.device.Only(RecordedCall::LINE);
        ASSERT_EQ(lines.size(), expected.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].a, expected[i].a) << i;
            EXPECT_EQ(lines[i].b, expected[i].b) << i;
            EXPECT_EQ(lines[i].c, expected[i].c) << i;
            EXPECT_EQ(lines[i].d, expected[i].d) << i;
        }
    }
}

uint32_t clockNow = 0;
uint32_t clockStep = 0;
uint32_t SteppingClock() { return clockNow += clockStep; }

// A lathe cycle (line 132) whose profile subroutine (lines 8-129) loops without end over a canned
// cycle: the program stops in the profile at the loop's line, and the cycle makes none of its passes,
// which would have been past the moves' limit. The
// stop, its text and the path are the same however the run is sliced: the measuring pass's error,
// once it has one, stays as the run ends with it.
TEST_F(MoveLimit, AStopInsideALatheProfileIsTheSameHoweverTheRunIsSliced) {
    const std::string path = SourcePath("tests/fixtures/expanding/fuzz_stop_in_lathe_profile.ngc");
    ViewRequest request = Request(path, "XY", 20000);
    request.options = kOptionReversedArcs;
    request.orientation = '<';
    request.mostLinesRun = 2000;
    const char* const stop = "line 65: loop did not end by line 2000";
    TestRun reference;
    reference.Complete(request);
    ASSERT_EQ(reference.State().programErrorLine, 65);
    ASSERT_EQ(std::string(reference.State().programError), stop);
    const std::vector<RecordedCall> drawn = reference.device.Only(RecordedCall::LINE);
    ASSERT_FALSE(drawn.empty());
    // Clock starts (near the 32-bit wrap) and milliseconds per look: a slice of 80 ends after a
    // few looks, within the profile, the loop or the lines after the stop.
    const struct {
        uint32_t start, step;
    } clocks[] = {{0xFFFFFF00u, 1}, {0xFFFFFF00u + 5027, 1}, {0xFFFFFF00u + 13, 3}, {7, 10}, {0xFFFFFFF0u, 26}, {0, 79}};
    for (const auto& clock : clocks) {
        for (bool threaded : {false, true}) {
            for (int32_t options : {0, kOptionMeasureOnly}) {
                SCOPED_TRACE("clock " + std::to_string(clock.start) + " step " + std::to_string(clock.step) +
                             (threaded ? " threaded" : " alone") + (options ? " measured" : " drawn"));
                run.Reset();
                SetReadAheadThreaded(run->ahead.get(), threaded);
                ViewRequest sliced = request;
                sliced.options = request.options | options;
                clockNow = clock.start;
                clockStep = clock.step;
                tickSource = SteppingClock;
                BeginRun(run.operator->(), &sliced);
                const ViewState& state = run.State();
                while (StepRun(run.operator->()) == 0) {
                    if (state.pass == kMeasuringPass && state.programErrorLine != 0) {
                        EXPECT_EQ(state.programErrorLine, 65);
                        EXPECT_STREQ(state.programError, stop);
                    }
                }
                tickSource = nullptr;
                EXPECT_EQ(state.failed, 1);
                EXPECT_EQ(state.programErrorLine, 65);
                EXPECT_STREQ(state.programError, stop);
                EXPECT_EQ(run->figures.lines, 148);
                if (options != 0) continue;
                const std::vector<RecordedCall> lines = run.device.Only(RecordedCall::LINE);
                ASSERT_EQ(lines.size(), drawn.size());
                for (size_t i = 0; i < lines.size(); ++i) EXPECT_TRUE(lines[i] == drawn[i]) << i;
            }
        }
    }
}

}  // namespace
