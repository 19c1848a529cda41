// SPDX-License-Identifier: MIT
// Runs over files that are not what they seem or that change under the run: non-regular files and
// bad paths, and real deletions, replacements, truncations and growth between and during the passes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/file.h"
#include "render/recording_device.h"
#include "run/run_control.h"
#include "tests/support/test_support.h"

namespace {

const std::string kTail(27, ' ');

// One millisecond per reading: a slice reads 79 lines, so a pass takes many slices.
uint32_t clockNow = 0;
uint32_t SteppingClock() { return clockNow++; }

// The state of the test's run, for the file hooks, which are told nothing of the run.
const ViewState* watched = nullptr;

class Faults : public RunTest {
protected:
    void SetUp() override {
        clockNow = 0;
        tickSource = SteppingClock;
        watched = &run.State();
    }
    void TearDown() override {
        tickSource = nullptr;
        fileFaults = {nullptr, nullptr};
        watched = nullptr;
    }

    // BeginRun, then StepRun until the run is over; the layout's own drawing is not kept.
    // Returns the number of StepRun calls, or -1 if the run did not end within `limit`.
    int Run(const ViewRequest& request, int limit = 10000) {
        BeginRun(run.record.get(), &request);
        run.device.calls.clear();
        for (int steps = 1; steps <= limit; ++steps) {
            if (StepRun(run.record.get()) != 0) return steps;
        }
        return -1;
    }

    // Lines drawn while the run steps must lie in the picture; the run fills nothing then.
    void ExpectDrawnInsidePicture() {
        const Rect32& p = run.State().layout.picture;
        int outside = 0;
        for (const RecordedCall& c : run.device.Only(RecordedCall::LINE)) {
            if (c.a < p.left || c.a > p.right || c.c < p.left || c.c > p.right || c.b < p.top || c.b > p.bottom ||
                c.d < p.top || c.d > p.bottom)
                ++outside;
        }
        EXPECT_EQ(outside, 0);
        EXPECT_TRUE(run.device.Only(RecordedCall::FILL).empty());
    }
};

struct BadPath {
    const char* what;
    std::string path;
    int32_t error;
    const char* dimensions;
};

// Refused at the open, at once: a FIFO without a writer, a device that never ends, a folder.
// No file named at all is no error: the window shows its empty frame.
TEST_F(Faults, NonRegularFilesAndBadPathsEndAtOnce) {
    std::string folder = WriteTempFile("marker", "");
    folder = folder.substr(0, folder.rfind('/'));
    std::string fifo = folder + "/program.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::string dangling = folder + "/dangling.nc";
    ASSERT_EQ(symlink((folder + "/nowhere.nc").c_str(), dangling.c_str()), 0);
    std::string linkToZero = folder + "/zero.nc";
    ASSERT_EQ(symlink("/dev/zero", linkToZero.c_str()), 0);

    const BadPath cases[] = {
        {"a folder", folder, EISDIR, "Error Axes:XY"},
        {"a FIFO", fifo, EINVAL, "Error Axes:XY"},
        {"/dev/zero", "/dev/zero", EINVAL, "Error Axes:XY"},
        {"a link to /dev/zero", linkToZero, EINVAL, "Error Axes:XY"},
        {"a dangling link", dangling, ENOENT, "Error Axes:XY"},
        {"an empty path", "", ENOENT, "  Axes:XY"},
    };
    // Should an open or a read block, the alarm ends the test program instead of hanging it.
    alarm(30);
    for (const BadPath& c : cases) {
        SCOPED_TRACE(c.what);
        run.Reset();
        ViewRequest request = MakeRequest(c.path.c_str());
        EXPECT_EQ(Run(request), 2);
        EXPECT_EQ(run.State().errorCode, c.error);
        EXPECT_STREQ(run.State().dimensionsText, c.dimensions);
        EXPECT_EQ(run.State().progressText, "0%      line 0" + kTail);
        EXPECT_EQ(run.State().file, kNoFile);
        EXPECT_TRUE(run.device.Only(RecordedCall::LINE).empty());
    }
    alarm(0);
}

enum Change { kDelete, kReplace, kReplaceByFifo, kTruncate, kGrow };
constexpr int kBetweenPasses = -1;

std::string changedPath;

// About 190 KB of moves within 0..99, so that each pass needs several 64 KiB reads of the system.
std::string LargeProgram() {
    std::string program;
    for (int i = 0; i < 16000; ++i) program += "G1X" + std::to_string(i % 100) + "Y" + std::to_string(i * 7 % 100) + "\n";
    return program;
}

// Moves far beyond the first pass's fit: the drawing must clip them to the picture.
std::string FarProgram() {
    std::string program;
    for (int i = 0; i < 2000; ++i) program += i % 2 ? "G0X-9000Y9000\n" : "G1X9000Y-4000\n";
    return program;
}

void MakeChange(Change change) {
    switch (change) {
    case kDelete:
        ASSERT_EQ(unlink(changedPath.c_str()), 0);
        break;
    case kReplace: {
        std::string other = WriteTempFile("replacement.nc", FarProgram());
        ASSERT_EQ(rename(other.c_str(), changedPath.c_str()), 0);
        break;
    }
    case kReplaceByFifo: {
        std::string fifo = changedPath + ".fifo";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        ASSERT_EQ(rename(fifo.c_str(), changedPath.c_str()), 0);
        break;
    }
    case kTruncate:
        ASSERT_EQ(truncate(changedPath.c_str(), 70000), 0);
        break;
    case kGrow: {
        FILE* file = fopen(changedPath.c_str(), "ab");
        ASSERT_NE(file, nullptr);
        std::string more = FarProgram();
        fwrite(more.data(), 1, more.size(), file);
        fclose(file);
        break;
    }
    }
}

Change pendingChange = kDelete;
int changeInPass = 0;
int opens = 0;
int readsInPass = 0;
int readsPass = 0;
bool changed = false;

// The change is made for real, at the reopen between the passes ...
int32_t ChangeBeforeReopen(const char*) {
    if (++opens == 2 && changeInPass == kBetweenPasses) {
        MakeChange(pendingChange);
        changed = true;
    }
    return 0;
}

// ... or in the middle of a pass, after its first system read of 64 KiB.
int32_t ChangeWhileReading(FileHandle) {
    if (watched->pass != readsPass) {
        readsPass = watched->pass;
        readsInPass = 0;
    }
    if (++readsInPass == 10 && watched->pass == changeInPass) {
        MakeChange(pendingChange);
        changed = true;
    }
    return 0;
}

struct ChangeCase {
    const char* what;
    int pass;  // 0 measuring, 1 drawing, kBetweenPasses
    Change change;
    int32_t error;  // 0: the run completes
};

// An open file keeps its data when its name is deleted or replaced, so only a change that the
// reopen sees can fail the run. A file that shrank or grew is drawn as it reads now.
TEST_F(Faults, FileChangedUnderTheRunEndsSoundlyAndDrawsOnlyInThePicture) {
    const ChangeCase cases[] = {
        {"deleted between the passes", kBetweenPasses, kDelete, ENOENT},
        {"replaced between the passes", kBetweenPasses, kReplace, 0},
        {"replaced by a FIFO between the passes", kBetweenPasses, kReplaceByFifo, EINVAL},
        {"truncated between the passes", kBetweenPasses, kTruncate, 0},
        {"grown between the passes", kBetweenPasses, kGrow, 0},
        {"deleted while measuring", 0, kDelete, ENOENT},
        {"replaced while measuring", 0, kReplace, 0},
        {"replaced by a FIFO while measuring", 0, kReplaceByFifo, EINVAL},
        {"truncated while measuring", 0, kTruncate, 0},
        {"grown while measuring", 0, kGrow, 0},
        {"deleted while drawing", 1, kDelete, 0},
        {"replaced while drawing", 1, kReplace, 0},
        {"truncated while drawing", 1, kTruncate, 0},
        {"grown while drawing", 1, kGrow, 0},
    };
    const std::string program = LargeProgram();
    int index = 0;
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        run.Reset();
        changedPath = WriteTempFile("changing-" + std::to_string(index++) + ".nc", program);
        pendingChange = c.change;
        changeInPass = c.pass;
        opens = 0;
        readsPass = 0;
        readsInPass = 0;
        changed = false;
        fileFaults = {ChangeBeforeReopen, ChangeWhileReading};

        ViewRequest request = MakeRequest(changedPath.c_str());
        EXPECT_GT(Run(request), 0);
        fileFaults = {nullptr, nullptr};
        ASSERT_TRUE(changed);

        EXPECT_EQ(run.State().errorCode, c.error);
        EXPECT_EQ(run.State().failed, c.error != 0 ? 1 : 0);
        EXPECT_EQ(std::string(run.State().dimensionsText).rfind(c.error ? "Error" : "Dimensions:", 0), 0u)
            << run.State().dimensionsText;
        if (c.error == 0) {
            EXPECT_EQ(run.State().progressText, "viewing completed" + kTail);
            EXPECT_FALSE(run.device.Only(RecordedCall::LINE).empty());
        } else {
            EXPECT_TRUE(run.device.Only(RecordedCall::LINE).empty());
        }
        ExpectDrawnInsidePicture();
    }
}

// A writer that keeps a step ahead of the drawing pass: the file never ends, every slice returns,
// and the far-off moves it appends are drawn clipped to the picture.
int32_t GrowOnEveryRead(FileHandle) {
    if (watched->pass != 1) return 0;
    FILE* file = fopen(changedPath.c_str(), "ab");
    if (file) {
        std::string more = FarProgram().substr(0, 600);
        fwrite(more.data(), 1, more.size(), file);
        fclose(file);
    }
    return 0;
}

TEST_F(Faults, FileThatGrowsForEverKeepsEverySliceShortAndCanBeAbandoned) {
    changedPath = WriteTempFile("growing.nc", "G1X10Y10\n");
    fileFaults.beforeRead = GrowOnEveryRead;
    ViewRequest request = MakeRequest(changedPath.c_str());
    EXPECT_EQ(Run(request, 300), -1);
    EXPECT_EQ(run.State().pass, 1);
    EXPECT_EQ(run.State().finished, 0);
    EXPECT_FALSE(run.device.Only(RecordedCall::LINE).empty());

    for (int i = 0; i < 20; ++i) {
        int32_t before = run.State().lineNumber;
        ASSERT_EQ(StepRun(run.record.get()), 0);
        EXPECT_LE(run.State().lineNumber - before, 79);
        EXPECT_GT(run.State().lineNumber, before);
    }
    ExpectDrawnInsidePicture();

    BeginRun(run.record.get(), &request);
    EXPECT_EQ(run.State().file, kNoFile);
}

}  // namespace
