// SPDX-License-Identifier: MIT
// The machine's time along the drawing pass, and the modal groups as G codes.
#include "run/machine_clock.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <memory>
#include <string>

#include "run/machine_state.h"
#include "run/program_figures.h"
#include "run/run_control.h"
#include "tests/support/test_support.h"

namespace {

// Cycles with repeats and pecks, a home return, inverse time, feed per revolution, a dwell, a rotary
// feed, cutter compensation and a rapid after it.
const char* const kMixed =
    "G21 G90 G17 G94 F300 S1000\n"
    "G0 X0 Y0 Z5\n"
    "G81 X10 Y10 Z-3 R1 F120\n"
    "G91 G83 X5 Z-6 R1 Q1.5 L3\n"
    "G90 G80\n"
    "G93 G1 X40 Y20 F2\n"
    "G94 G95 G1 X50 F0.05\n"
    "G94 G4 P1.25\n"
    "G1 A90 F1800\n"
    "G41.1 D4 G1 X60 Y30 F500\n"
    "G1 X80\nG3 X80 Y50 I0 J10\nG1 X60\n"
    "G40 G1 X55 Y25\n"
    "G28\n"
    "M2\n";

// The drawing pass's clock at the program's end and the figures of its measuring pass.
void ExpectClockOfWholeProgram(const std::string& path) {
    TestRun run;
    ViewRequest request = MakeRequest(path.c_str());
    request.dialect = kDialectModern;
    run.Complete(request);
    const MachineClock& clock = run.State().clock;
    const ProgramFigures& f = run.Figures();
    ASSERT_GT(f.moves, 0);
    EXPECT_NEAR(clock.feedSeconds, f.feedSeconds + f.dwellSeconds, 1e-9 * (1 + f.feedSeconds));
    EXPECT_NEAR(clock.rapidLength, f.rapidLength, 1e-9 * (1 + f.rapidLength));
    EXPECT_EQ(clock.untimedMoves, f.untimedMoves);
    if (!f.print.active) {
        EXPECT_NEAR(ElapsedSeconds(clock, f, 5000), EstimatedSeconds(f, 5000), 1e-9 * (1 + f.feedSeconds));
    }
}

TEST(MachineClock, ThePassTimesItsBlocksAsTheFiguresTimeTheProgram) {
    ExpectClockOfWholeProgram(WriteTempFile("mixed.ngc", kMixed));
    for (const char* example : {"examples/pocket.nc", "examples/bracket.nc", "examples/inch_plate.nc",
                                "examples/lathe_profile.nc", "examples/turning.nc", "examples/rotary.nc",
                                "examples/incremental.nc"}) {
        SCOPED_TRACE(example);
        ExpectClockOfWholeProgram(SourcePath(example));
    }
}

// The clock takes the threading feeds' pitch from the blocks as the figures do, and keeps to the
// sections of a file that has them.
TEST(MachineClock, ThreadsAndSectionsEndAtTheFiguresTotal) {
    ExpectClockOfWholeProgram(WriteTempFile("thread.ngc",
                                            "G21 G18 F100 S500 M3\nG0 X10 Z5\nG33 Z-5 K1.5\nZ-15\nG0 X12 Z5\n"
                                            "G33.1 Z-5 K1\nG0 X10 Z2\nG76 P2 Z-18 I-0.5 J0.2 K1 H0 L3 E1\nM2\n"));
    ExpectClockOfWholeProgram(WriteTempFile(
        "sections.ngc", "G0 X-30 Y-40\nG4 P5\n%\nG4 P1\nG1 X10 F600\n*\nG1 X500\n%\nG0 Y5\nG1 X0\n*\n"));
}

TEST(MachineClock, APrintsTimeIsItsPlannersSharedOutAlongTheProgram) {
    TestRun run;
    const std::string path = SourcePath("examples/printer.nc");
    ViewRequest request = MakeRequest(path.c_str());
    request.dialect = kDialectModern;
    run.Complete(request);
    const ProgramFigures& f = run.Figures();
    ASSERT_TRUE(f.print.active);
    const double planned = EstimatedSeconds(f, 5000);
    EXPECT_NEAR(ElapsedSeconds(run.State().clock, f, 5000), planned, 1e-9 * planned);
    MachineClock half = run.State().clock;
    half.feedSeconds /= 2;
    half.rapidLength /= 2;
    EXPECT_NEAR(ElapsedSeconds(half, f, 5000), planned / 2, 1e-9 * planned);
    EXPECT_NEAR(RemainingSeconds(f, 5000, planned / 2), planned / 2, 1e-9 * planned);
    EXPECT_EQ(RemainingSeconds(f, 5000, planned * 2), 0);
}

// A checkpoint carries the clock: a run resumed there ends with the whole run's time.
TEST(MachineClock, ARunResumedAtACheckpointEndsWithTheWholeRunsTime) {
    std::string text = "G21 G90 F400\n";
    for (int i = 0; i < 400; ++i)
        text += "G1 X" + std::to_string(i % 13) + " Y" + std::to_string(i % 7) + "\nG0 Z" + std::to_string(i % 3) +
                "\nG4 P0.1\n";
    const std::string path = WriteTempFile("long.ngc", text);
    struct timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 0}};  // settled: its extents are kept
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    ViewRequest request = MakeRequest(path.c_str());
    request.dialect = kDialectModern;
    auto index = std::make_unique<LineIndex>();
    auto checkpoints = std::make_unique<RunCheckpoints>();
    TestRun whole;
    whole->lineIndex = index.get();
    whole->checkpoints = checkpoints.get();
    whole.Complete(request);
    ASSERT_GT(checkpoints->count, 4);
    const RunCheckpoint& from = checkpoints->points[checkpoints->count / 2];
    EXPECT_GT(from.state.clock.feedSeconds, 0);
    EXPECT_LT(from.state.clock.feedSeconds, whole.State().clock.feedSeconds);
    auto resumed = std::make_unique<RunRecord>();
    resumed->extentsCache = &whole.cache;
    BeginRun(resumed.get(), &request);
    ASSERT_EQ(ResumeRunAt(resumed.get(), *checkpoints, from), 0);
    while (StepRun(resumed.get()) == 0) {
    }
    EXPECT_EQ(resumed->state.clock.feedSeconds, whole.State().clock.feedSeconds);
    EXPECT_EQ(resumed->state.clock.rapidLength, whole.State().clock.rapidLength);
}

// A play by machine time: the drawing pass stops after the first line whose time reaches the time due.
TEST(MachineClock, ARunPausedAtATimeStandsAfterTheFirstLineThatReachesIt) {
    // Each feed takes a second at 600 mm/min; the rapid 0.1 s at 6000; the dwell 2 s.
    const std::string path = WriteTempFile("timed.ngc",
                                           "G21 G90 G94 F600\n"        // 1
                                           "G1 X10\nG1 X20\nG1 X30\n"  // 2 3 4: 1 2 3 s
                                           "G0 X40\n"                  // 5: 3.1 s
                                           "G4 P2\n"                   // 6: 5.1 s
                                           "G1 X50\n"                  // 7: 6.1 s
                                           "M2\n");                    // 8
    struct Case {
        double seconds;
        int32_t line;  // the line the run stands after; 0: the program's end
    };
    const Case cases[] = {{0.5, 2}, {1.0, 2}, {1.01, 3}, {3.05, 5}, {3.1, 5}, {4, 6}, {6.1, 7}, {6.2, 0}};
    ViewRequest request = MakeRequest(path.c_str());
    request.dialect = kDialectModern;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto run = std::make_unique<RunRecord>();
        BeginRun(run.get(), &request);
        run->pauseAtSeconds = c.seconds;
        run->pauseRapidRate = 6000;
        while (StepRun(run.get()) == 0 &&
               !(run->state.pass == kDrawingPass && PlainSeconds(run->state.clock, 6000) >= c.seconds)) {
        }
        if (c.line == 0) {
            EXPECT_TRUE(run->state.finished);
            continue;
        }
        EXPECT_EQ(run->state.lineNumber, c.line);
        EXPECT_GE(PlainSeconds(run->state.clock, 6000), c.seconds);
    }
}

TEST(MachineState, TheModalGroupsReadAsGCodes) {
    struct Case {
        const char* setUp;  // applied to a reset modal state
        const char* modes;
    };
    ModalState start{};
    const Case cases[] = {
        {"", "G0 G17 G21 G90 G94 G54 G40"},
        {"inch", "G1 G18 G20 G91 G93 G59.1 G41"},
        {"cycle", "G83 G19 G21 G90 G95 G59 G42"},
        {"tap", "G84.2 G17 G21 G90 G94 G54 G40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setUp);
        ModalState m = start;
        const std::string name = c.setUp;
        if (name == "inch") {
            m.modernMotion = kMotionLinear;
            m.plane = kPlaneZX;
            m.units = kUnitsInch;
            m.distanceMode = kDistanceIncremental;
            m.feedMode = kFeedInverseTime;
            m.coordinateSystem = 7;
            m.cutter.side = kCutterLeft;
        } else if (name == "cycle") {
            m.modernMotion = kMotionCannedCycle;
            m.cycleCode = 830;
            m.plane = kPlaneYZ;
            m.units = kUnitsMillimetre;
            m.feedMode = kFeedPerRevolution;
            m.coordinateSystem = 6;
            m.cutter.side = kCutterRight;
        } else if (name == "tap") {
            m.modernMotion = kMotionCannedCycle;
            m.cycleCode = 842;
        }
        char text[kModesTextSize];
        ModesText(m, true, text, sizeof text);
        EXPECT_STREQ(text, c.modes);
    }
    // Spindle-synchronised feeds read as their codes while they are in force.
    const char* const threading[][2] = {
        {"G21 G18 S500 G33 Z-5 K1.5", "G33"}, {"Z-10", "G33"},  {"G33.1 Z-12 K1", "G33.1"},
        {"G1 X5", "G1"},                       {"G33 Z-20 K1", "G33"}, {"G76 P2 Z-30 I-0.5 J0.2 K1", "G76"},
    };
    ModalState running{};
    for (const auto& block : threading) {
        SCOPED_TRACE(block[0]);
        ModernMove move;
        InterpretModernBlock(&running, nullptr, nullptr, block[0], &move);
        char text[kModesTextSize];
        ModesText(running, true, text, sizeof text);
        EXPECT_EQ(std::string(text).substr(0, std::string(text).find(' ')), block[1]);
    }
    char text[kModesTextSize];
    ModalState classic{};
    classic.motion = kClockwiseArc;
    classic.absoluteMode = 0;
    ModesText(classic, false, text, sizeof text);
    EXPECT_STREQ(text, "G2 G91");
}

}  // namespace
