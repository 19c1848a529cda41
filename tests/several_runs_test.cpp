// SPDX-License-Identifier: MIT
// Runs side by side: each has records of its own, so runs stepped in turn draw and report exactly as
// each does alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "render/recording_device.h"
#include "run/read_ahead.h"
#include "run/run_control.h"
#include "tests/support/test_support.h"

namespace {

// 20 ms a reading: a slice handles three lines, so every run takes many slices.
uint32_t clockNow = 0;
uint32_t SlowClock() { return clockNow += 20; }

struct Viewing {
    std::string path;
    const char* axes;
    int32_t dialect;
};

// Arcs enough for the reader thread to run far ahead of its pass and make their chords itself.
std::string ManyArcs() {
    std::string program;
    for (int i = 0; i < 2000; ++i) {
        const std::string n = std::to_string(i % 41);
        program += "G1 X" + n + " Y-" + n + "\nG2 X" + n + " Y" + n + " I4 J-3\nG3 X-" + n + " Y0 I-5 J2\n";
    }
    return program;
}

constexpr int kMostSteps = 100000;

// One run and what it showed: the calls on its device, and its texts after each step.
struct SideRun {
    SideRun(const Viewing& viewing, bool threaded)
        : path(viewing.path), request(MakeRequest(path.c_str(), 640, 480, viewing.axes)) {
        request.dialect = viewing.dialect;
        SetReadAheadThreaded(run->ahead.get(), threaded);
        BeginRun(run.record.get(), &request);
    }
    void Step() {
        over = StepRun(run.record.get()) != 0;
        texts.push_back(std::string(run.State().progressText) + "|" + run.State().dimensionsText);
    }
    void StepToTheEnd() {
        for (int steps = 0; !over && steps < kMostSteps; ++steps) Step();
    }

    TestRun run;
    std::string path;  // the request's file name points into it
    ViewRequest request;
    std::vector<std::string> texts;
    bool over = false;
};

class SeveralRuns : public ::testing::Test {
protected:
    void SetUp() override { tickSource = SlowClock; }
    void TearDown() override { tickSource = nullptr; }
};

void ExpectSameAsAlone(const SideRun& alone, const SideRun& beside) {
    EXPECT_TRUE(beside.over);
    EXPECT_EQ(beside.texts, alone.texts);
    ASSERT_EQ(beside.run.device.calls.size(), alone.run.device.calls.size());
    EXPECT_TRUE(beside.run.device.calls == alone.run.device.calls);
}

TEST_F(SeveralRuns, RunsSteppedInTurnGiveWhatEachGivesAlone) {
    const Viewing bracket = {SourcePath("examples/bracket.nc"), "XY", kDialectClassic};
    const Viewing turning = {SourcePath("examples/turning.nc"), "XZ", kDialectClassic};
    const Viewing lathe = {SourcePath("examples/lathe_profile.nc"), "ZX", kDialectModern};
    const Viewing arcs = {WriteTempFile("arcs.nc", ManyArcs()), "XY", kDialectClassic};
    const struct {
        Viewing first, second;
    } pairs[] = {{bracket, turning}, {bracket, lathe}, {lathe, turning}, {arcs, turning}};
    for (bool threaded : {true, false}) {
        for (const auto& pair : pairs) {
            SCOPED_TRACE(std::string(threaded ? "threaded: " : "inline: ") + pair.first.path + " " +
                         pair.first.axes + " beside " + pair.second.path + " " + pair.second.axes);
            SideRun firstAlone(pair.first, threaded);
            firstAlone.StepToTheEnd();
            SideRun secondAlone(pair.second, threaded);
            secondAlone.StepToTheEnd();
            ASSERT_EQ(firstAlone.texts.back().rfind("viewing completed", 0), 0u);
            ASSERT_EQ(secondAlone.texts.back().rfind("viewing completed", 0), 0u);
            // Both runs take turns slice by slice for most of their length.
            ASSERT_GT(firstAlone.texts.size(), 8u);
            ASSERT_GT(secondAlone.texts.size(), 8u);

            SideRun first(pair.first, threaded);
            SideRun second(pair.second, threaded);
            for (int steps = 0; (!first.over || !second.over) && steps < kMostSteps; ++steps) {
                if (!first.over) first.Step();
                if (!second.over) second.Step();
            }
            ExpectSameAsAlone(firstAlone, first);
            ExpectSameAsAlone(secondAlone, second);
        }
    }
}

// A record run again and again, as the window runs it, its reader on the pass's thread or its own:
// a block left open at the end counts the end once, so the lines are the same whether the pass
// stops the program before its reader gets there or not.
TEST_F(SeveralRuns, OneRecordCountsTheSameLinesRunAfterRun) {
    const std::string path = WriteTempFile("open_loop.ngc",
                                           "G0 X0 Y0\nG17\nG1 X1\n#1=0\n"
                                           "o1 while [#1 LT 3]\nG1 X[#1]\n#1=[#1+1]\no1 endwhile\n"
                                           "o2 repeat [2]\nG1 Y1\n");
    TestRun run;
    for (bool threaded : {false, true, false}) {
        SCOPED_TRACE(threaded ? "threaded" : "inline");
        SetReadAheadThreaded(run->ahead.get(), threaded);
        for (int i = 0; i < 3; ++i) {
            ViewRequest request = MakeRequest(path.c_str(), 640, 480, "XY");
            request.dialect = kDialectModern;
            run.Complete(request);
            EXPECT_EQ(run.State().lineNumber, 11);
            EXPECT_EQ(run.Figures().lines, 10);
        }
    }
}

}  // namespace
