// SPDX-License-Identifier: MIT
// Beginning and stepping runs: opening, slicing by the clock, the end of a run and its failures.
#include "run/run_control.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file.h"
#include "render/recording_device.h"
#include "run/read_ahead.h"
#include "tests/support/test_support.h"

namespace {

// Every progress text ends in these 27 blanks. The tests compare the whole text exactly, so the
// padding is part of what they expect.
const std::string kTail(27, ' ');

class RunControl : public RunTest {
protected:
    // The clock source and the file hooks are globals that outlive the fixture. Left set, a
    // counting clock or a failing read would carry over into whichever test runs next.
    void TearDown() override {
        tickSource = nullptr;
        fileFaults = {nullptr, nullptr};
    }
    RunRecord* Record() { return run.record.get(); }
};

// The suffix turns the name of a file that was really written into one that does not exist. The
// first step still returns 0; the second ends the run and leaves the system's own error code in
// the state, with no file held.
TEST_F(RunControl, MissingFileEndsOnTheSecondStepWithAnError) {
    std::string path = WriteTempFile("absent-dir-marker", "") + ".missing";
    ViewRequest request = MakeRequest(path.c_str());
    BeginRun(Record(), &request);
    EXPECT_EQ(StepRun(Record()), 0);
    EXPECT_NE(StepRun(Record()), 0);
    EXPECT_EQ(run.State().progressText, "0%      line 0" + kTail);
    EXPECT_STREQ(run.State().dimensionsText, "Error Axes:XY");
    EXPECT_EQ(run.State().errorCode, ENOENT);
    EXPECT_EQ(run.State().file, kNoFile);
}

// The owner's axis letters may change (a pair chosen while a save goes on): the run keeps its own.
TEST_F(RunControl, RunKeepsItsOwnAxisLetters) {
    // The program moves in X and Z only, so an extent of 4 can come from nothing but the Z word.
    const std::string path = WriteTempFile("letters.nc", "G1 X10 Z4\n");
    char letters[] = "XZ";
    ViewRequest request = MakeRequest(path.c_str(), 400, 300, letters);
    BeginRun(Record(), &request);
    // The buffer behind the request changes after BeginRun. A run that went on reading through the
    // request's pointer would now report XY.
    letters[1] = 'Y';
    while (StepRun(Record()) == 0) {
    }
    EXPECT_STREQ(run.State().dimensionsText, "Dimensions:10x4     Axes:XZ");
}

// An empty name takes the same two steps as a missing file, one fewer than a file that opens and
// is read in a single slice.
TEST_F(RunControl, NoFileNameEndsQuietlyLikeAMissingFile) {
    ViewRequest request = MakeRequest("");
    EXPECT_EQ(run.Complete(request), 2);
    EXPECT_EQ(run.State().progressText, "0%      line 0" + kTail);
}

// The line count is 1 because the call that meets the end of the file is counted too. With a size
// of 0 the percentage stays at 0, so the text never becomes the completed one although the run did
// not fail.
TEST_F(RunControl, EmptyFileTakesThreeStepsAndMeasuresNothing) {
    std::string path = WriteTempFile("empty.nc", "");
    ViewRequest request = MakeRequest(path.c_str());
    EXPECT_EQ(run.Complete(request), 3);
    EXPECT_EQ(run.State().progressText, "0%      line 1" + kTail);
    EXPECT_STREQ(run.State().dimensionsText, "Dimensions:0x0     Axes:XY");
    EXPECT_EQ(run.State().failed, 0);
}

TEST_F(RunControl, CompletedRunCountsLinesOfTheDrawingPassAndStaysOver) {
    std::string path = WriteTempFile("three.nc", "G1X10\r\nG1Y20\r\nG0X0Y0\r\n");
    ViewRequest request = MakeRequest(path.c_str());
    EXPECT_EQ(run.Complete(request), 3);   // open, both passes in one slice, then "over"
    EXPECT_EQ(run.State().lineNumber, 4);  // three lines and the call that met the end
    EXPECT_EQ(run.State().progressText, "viewing completed" + kTail);
    EXPECT_STREQ(run.State().dimensionsText, "Dimensions:10x20     Axes:XY");
    EXPECT_EQ(run.State().file, kNoFile);

    // Comparing the bytes of the whole state catches a write to any field by a step taken after
    // the end, also to fields that have no check of their own here.
    ViewState before = run.State();
    EXPECT_NE(StepRun(Record()), 0);
    EXPECT_EQ(memcmp(&before, &run.State(), sizeof before), 0);
}

uint32_t tickBase = 0;
uint32_t tickCalls = 0;
// Each reading advances time by one, and the unsigned sum wraps. From base 0xFFFFFFF0 the first
// sixteen readings go up to 0xFFFFFFFF and the seventeenth is 0.
uint32_t CountingClock() { return tickBase + tickCalls++; }

// Each call of the clock is one millisecond: a slice reads 79 lines, then the 80th tick ends it.
TEST_F(RunControl, SliceEndsAfterEightyMillisecondsAlsoAcrossClockWrapAround) {
    std::string program;
    // With 500 lines neither pass can finish within one slice, so the second step is bound to stop
    // on the clock.
    for (int i = 0; i < 500; ++i) program += "G1X" + std::to_string(i) + "\n";
    std::string path = WriteTempFile("long.nc", program);
    for (uint32_t base : {0u, 0xFFFFFFF0u}) {
        run.Reset();
        tickBase = base;
        tickCalls = 0;
        tickSource = CountingClock;
        ViewRequest request = MakeRequest(path.c_str());
        BeginRun(Record(), &request);
        ASSERT_EQ(StepRun(Record()), 0);
        // The count restarts after the opening step, so that the measured slice begins exactly at
        // the base. For the second base it then spans the wrap: 80 ticks after 0xFFFFFFF0 the
        // clock shows 0x40, and only an unsigned difference still gives 80.
        tickCalls = 0;
        ASSERT_EQ(StepRun(Record()), 0);
        EXPECT_EQ(run.State().lineNumber, 79) << base;
        EXPECT_EQ(run.State().pass, 0);
    }
}

// A block of many moves (a lathe cycle's passes, a canned cycle's holes) is made across slices: the
// clock is looked at between its moves, and the next slice goes on inside it. The path is the one a
// still clock draws in one slice.
TEST_F(RunControl, SlicesEndInsideABlockOfManyMovesAndTheNextGoesOn) {
    const struct {
        const char* program;
        const char* axes;
    } blocks[] = {
        {"G18 G21 G90\nO100 SUB\nG1 X10 Z0\nG1 X10 Z-50\nG1 X20 Z-50\nO100 ENDSUB\nG0 X30 Z5\n"
         "G71 Q100 X30 Z5 D0.1 I0.1 R0.3\nM2\n",
         "XZ"},  // 200 roughing passes
        // Its first 17 levels, at the profile's rise to Z4.9 less D, have nothing to cut: searched for.
        {"G18 G21 G90\nO100 SUB\nG1 X10 Z5\nG1 Z0\nG1 X30 Z4.9\nG1 X30 Z-50\nO100 ENDSUB\nG0 X30 Z5\n"
         "G71 Q100 X30 Z5 D0.5 I0.1 R0.3\nM2\n",
         "XZ"},
        {"G0 Z5\nG91 G81 X1 Y0.5 Z-2 R-3 L300\n", "XY"},
    };
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.program);
        const std::string path = WriteTempFile("block.ngc", b.program);
        ViewRequest request = MakeRequest(path.c_str(), 400, 300, b.axes);
        request.dialect = kDialectModern;
        TestRun still;
        still.Complete(request);
        run.Reset();
        tickBase = 0;
        tickCalls = 0;
        tickSource = CountingClock;
        BeginRun(Record(), &request);
        int steps = 0;
        while (StepRun(Record()) == 0 && steps < 1000) ++steps;
        tickSource = nullptr;
        EXPECT_GT(steps, 10);  // a slice of 80 ms reads the few lines of the program many times over
        EXPECT_EQ(run.State().failed, 0);
        const std::vector<RecordedCall> sliced = run.device.Only(RecordedCall::LINE);
        const std::vector<RecordedCall> whole = still.device.Only(RecordedCall::LINE);
        ASSERT_EQ(sliced.size(), whole.size());
        for (size_t i = 0; i < sliced.size(); ++i) {
            EXPECT_EQ(sliced[i].a, whole[i].a) << i;
            EXPECT_EQ(sliced[i].b, whole[i].b) << i;
            EXPECT_EQ(sliced[i].c, whole[i].c) << i;
            EXPECT_EQ(sliced[i].d, whole[i].d) << i;
        }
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
    BeginRun(Record(), &request);
    // The bound keeps a run that never leaves the measuring pass from looping forever; the
    // assertions after the loop report it instead.
    int steps = 0;
    while (run.State().pass == kMeasuringPass && steps++ < 100) StepRun(Record());
    ASSERT_EQ(run.State().pass, 1);
    ASSERT_NE(run.State().file, kNoFile);

    // The second BeginRun meets a run that still holds an open file. It has to close that file and
    // clear the pass and both texts before any step is taken.
    BeginRun(Record(), &request);
    EXPECT_EQ(run.State().file, kNoFile);
    EXPECT_EQ(run.State().pass, 0);
    EXPECT_EQ(run.State().progressText[0], '\0');
    EXPECT_EQ(run.State().dimensionsText[0], '\0');
    tickSource = nullptr;
    // More than two steps means that the file was opened and read again, since a run without a
    // usable file is over in two.
    EXPECT_GT(run.Complete(request), 2);
    EXPECT_EQ(run.State().progressText, "viewing completed" + kTail);
}

// Listing the directory opens a descriptor of its own, which is counted in each call. Only the
// difference between two counts means anything. The path exists on Linux.
long OpenDescriptors() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

// An owner may drop its record with the run half way and the reader ahead of it: the reader stops
// and the run's file is closed.
TEST_F(RunControl, RecordDroppedHalfWayStopsItsReaderAndClosesItsFile) {
    std::string program;
    for (int i = 0; i < 20000; ++i) program += "G1X" + std::to_string(i % 100) + "Y" + std::to_string(i % 7) + "\n";
    const std::string path = WriteTempFile("dropped.nc", program);
    const ViewRequest request = MakeRequest(path.c_str());
    alarm(30);  // a reader that is never stopped would hang the join: the alarm ends the program instead
    for (bool threaded : {true, false}) {
        for (int32_t pass : {kMeasuringPass, kDrawingPass}) {
            SCOPED_TRACE(std::string(threaded ? "threaded, " : "inline, ") + (pass ? "drawing" : "measuring"));
            const long before = OpenDescriptors();
            {
                // The inner block ends the record's life while its run is unfinished, so its
                // destructor has to do all the cleaning up.
                auto record = std::make_unique<RunRecord>();
                SetReadAheadThreaded(record->ahead.get(), threaded);
                tickBase = 0;
                tickCalls = 0;
                tickSource = CountingClock;
                BeginRun(record.get(), &request);
                int steps = 0;
                // The step counter advances only once the wanted pass is reached, because the test
                // on the pass comes first. The run is therefore a few slices into that pass, not
                // just at its edge.
                while (StepRun(record.get()) == 0 && (record->state.pass != pass || steps++ < 3)) {
                }
                tickSource = nullptr;
                EXPECT_EQ(record->state.pass, pass);
                EXPECT_EQ(record->state.finished, 0);
                // One extra descriptor, also when the reader thread is at work: pass and reader
                // share a single open file.
                EXPECT_EQ(OpenDescriptors(), before + 1);
            }
            EXPECT_EQ(OpenDescriptors(), before);
        }
    }
    // Cancels the pending alarm, which would otherwise end the test program during some later
    // test.
    alarm(0);
}

int32_t readsLeft = 0;
// Returning 0 lets the read go ahead, any other value is the error it fails with. The counter
// keeps falling below zero, so after the first failure every later read fails as well.
int32_t FailAfterSomeReads(FileHandle) { return readsLeft-- > 0 ? 0 : EIO; }

TEST_F(RunControl, FailedReadInEitherPassEndsTheRunWithError) {
    std::string program;
    for (int i = 0; i < 400; ++i) program += "G1X" + std::to_string(i) + "Y1\n";  // about 3.6 KB
    std::string path = WriteTempFile("failing.nc", program);
    // 3 reads fail in the measuring pass; 3 + (8 blocks + end) + 3 in the drawing pass.
    for (int32_t goodReads : {3, 15}) {
        run.Reset();
        // The counter is set again for each case, since the run before it has used it up.
        readsLeft = goodReads;
        fileFaults.beforeRead = FailAfterSomeReads;
        ViewRequest request = MakeRequest(path.c_str());
        run.Complete(request);
        fileFaults.beforeRead = nullptr;
        EXPECT_EQ(run.State().failed, 1) << goodReads;
        EXPECT_EQ(run.State().errorCode, EIO);
        EXPECT_EQ(run.State().dimensionsText, std::string("Error Axes:XY"));
        EXPECT_NE(run.State().progressText, "viewing completed" + kTail);
    }
}

int32_t opensLeft = 0;
// With one open allowed, the measuring pass gets its file and the reopening for the drawing pass
// fails with ENOENT.
int32_t VanishOnReopen(const char*) { return opensLeft-- > 0 ? 0 : ENOENT; }

TEST_F(RunControl, FileVanishingBetweenThePassesEndsWithErrorAndDrawsNothing) {
    std::string path = WriteTempFile("vanish.nc", "G1X10Y10\n");
    opensLeft = 1;
    fileFaults.beforeOpen = VanishOnReopen;
    ViewRequest request = MakeRequest(path.c_str());
    run.Complete(request);
    EXPECT_EQ(run.State().pass, 1);
    EXPECT_EQ(run.State().failed, 1);
    EXPECT_STREQ(run.State().dimensionsText, "Error Axes:XY");
    // The line count is back at 0, so the figures of the finished measuring pass do not show
    // through after the failed reopening.
    EXPECT_EQ(run.State().progressText, "0%      line 0" + kTail);
    EXPECT_EQ(run.device.Only(RecordedCall::LINE).size(), 4u);  // the frame only
}


int opensSeen = 0;
// Returning 0 lets each open go ahead; the hook only counts.
int32_t CountOpen(const char*) {
    ++opensSeen;
    return 0;
}

// A run that draws nothing ends with its measuring pass: one open, and the texts and counts of a
// whole run, the modern reading's passed-over lines among them.
TEST_F(RunControl, MeasureOnlyRunReadsOnceAndReportsAsAWholeRun) {
    std::string path = WriteTempFile("measure.nc", "G12 X[1+2] Y3\nG1 X10 Y20\nG88.1 X3\nG0 X-5 Y2\n");
    for (int32_t dialect : {kDialectClassic, kDialectModern}) {
        SCOPED_TRACE(dialect);
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = dialect;
        fileFaults = {CountOpen, nullptr};
        run.Reset();
        opensSeen = 0;
        run.Complete(request);
        EXPECT_EQ(opensSeen, 2);
        const std::string progress = run.State().progressText;
        const std::string dimensions = run.State().dimensionsText;
        const int32_t unevaluated = run.State().unevaluatedLines;
        EXPECT_EQ(unevaluated, dialect == kDialectModern ? 2 : 0);

        run.Reset();
        opensSeen = 0;
        request.options |= kOptionMeasureOnly;
        run.Complete(request);
        EXPECT_EQ(opensSeen, 1);
        EXPECT_EQ(run.State().progressText, progress);
        EXPECT_EQ(run.State().dimensionsText, dimensions);
        EXPECT_EQ(run.State().unevaluatedLines, unevaluated);
        EXPECT_EQ(run.State().file, kNoFile);
        EXPECT_EQ(run.State().failed, 0);
    }
}

}  // namespace
