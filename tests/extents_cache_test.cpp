// SPDX-License-Identifier: MIT
// Redraws of a file already measured: skipped measuring, the same picture and texts, and changed files measured again.
#include "run/extents_cache.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/file.h"
#include "render/recording_device.h"
#include "run/run_control.h"
#include "tests/support/test_support.h"

namespace {

int32_t opens = 0;
int32_t CountOpen(const char*) {
    ++opens;
    return 0;
}

// 40 ms a reading: every slice handles exactly one line, so slices of two runs line up.
uint32_t ticks = 0;
uint32_t OneLineClock() { return ticks += 40; }

// Blocks in front of the first "%" count only while measuring: the drawing pass must know one was seen.
const char kProgram[] = "G1X500Y500\n%\nG1X10Y20\nG2X30Y20I10J0\nG0X0Y0\nG3X-5Y0I-2.5J0\n%\n";

struct Seen {
    std::vector<std::string> texts;  // progress and dimensions after each drawing slice
    std::vector<RecordedCall> lines;
    int32_t opens;
};

// A file written some time ago: its extents may be kept.
std::string SettledFile(const std::string& name, const std::string& bytes, time_t modified = 1600000000) {
    const std::string path = WriteTempFile(name, bytes);
    struct timespec times[2] = {{0, UTIME_OMIT}, {modified, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    return path;
}

class ExtentsCacheTest : public RunTest {
protected:
    // Runs the request on `on` (the test's run when null), whose kept extents last from run to run.
    Seen View(const ViewRequest& request, TestRun* on = nullptr) {
        TestRun& viewer = on ? *on : run;
        viewer.device.calls.clear();
        opens = 0;
        fileFaults.beforeOpen = CountOpen;
        tickSource = OneLineClock;
        Seen seen;
        BeginRun(viewer.record.get(), &request);
        for (int steps = 0; steps < 10000; ++steps) {
            const int32_t over = StepRun(viewer.record.get());
            if (viewer.State().pass == kDrawingPass && (viewer.State().lineNumber > 0 || over))
                seen.texts.push_back(std::string(viewer.State().progressText) + "|" + viewer.State().dimensionsText);
            if (over) break;
        }
        tickSource = nullptr;
        fileFaults.beforeOpen = nullptr;
        seen.lines = viewer.device.Only(RecordedCall::LINE);
        seen.opens = opens;
        return seen;
    }
};

TEST_F(ExtentsCacheTest, RedrawOfAnUnchangedFileOpensItOnceAndMatchesAFullRun) {
    const std::string path = SettledFile("known.nc", kProgram);
    ViewRequest first = MakeRequest(path.c_str(), 400, 300);
    ASSERT_EQ(View(first).opens, 2);

    struct Case {
        const char* what;
        double zoom, panX;
        int width;
        char orientation;
    } cases[] = {
        {"zoom", 3.5, 0.0, 400, 0},
        {"pan", 1.0, -40.0, 400, 0},
        {"resize", 1.0, 0.0, 640, 0},
        {"inverted pair", 1.0, 0.0, 400, kOrientationInverted},
        {"transposed pair", 2.0, 10.0, 300, kOrientationTransposed},
    };
    for (const Case& c : cases) {
        ViewRequest request = MakeRequest(path.c_str(), c.width, 300, "XY", c.orientation);
        request.zoom = c.zoom;
        request.panX = c.panX;
        const Seen cached = View(request);
        ClearExtentsCache(&run.cache);
        const Seen full = View(request);
        EXPECT_EQ(cached.opens, 1) << c.what;
        EXPECT_EQ(full.opens, 2) << c.what;
        EXPECT_EQ(cached.lines, full.lines) << c.what;
        EXPECT_EQ(cached.texts, full.texts) << c.what;
        ASSERT_FALSE(cached.texts.empty());
        EXPECT_EQ(cached.texts.back().rfind("viewing completed", 0), 0u) << cached.texts.back();
        EXPECT_NE(cached.texts.back().find("Dimensions:35x30"), std::string::npos) << cached.texts.back();
    }
}

// A run that ends after its measuring pass (a comparison measures first) spares the drawing run
// that follows its measuring pass.
TEST_F(ExtentsCacheTest, AMeasureOnlyRunServesTheDrawingRunAfterIt) {
    const std::string path = SettledFile("measured.nc", kProgram);
    ViewRequest measure = MakeRequest(path.c_str(), 400, 300);
    measure.options |= kOptionMeasureOnly;
    ASSERT_EQ(View(measure).opens, 1);
    const ViewRequest draw = MakeRequest(path.c_str(), 400, 300);
    const Seen cached = View(draw);
    ClearExtentsCache(&run.cache);
    const Seen full = View(draw);
    EXPECT_EQ(cached.opens, 1);
    EXPECT_EQ(cached.lines, full.lines);
    EXPECT_EQ(cached.texts, full.texts);
}

// The modern reading's redraw keeps what its measuring pass settled: the unit of the extents and
// which blocks count; the count of passed-over lines comes from the drawing pass.
TEST_F(ExtentsCacheTest, ModernRedrawKeepsTheUnitAndTheCountOfPassedOverLines) {
    const std::string path =
        SettledFile("inch.ngc", "G20 (inch)\nG0 X1 Y0.5\nG1 X3.25 ; cut\nG12 Y[#1+2]\nG88.1 X3\nG1 Y1.5\nM30\n");
    ViewRequest request = MakeRequest(path.c_str(), 400, 300);
    request.dialect = kDialectModern;
    ASSERT_EQ(View(request).opens, 2);
    const int32_t passedOver = run.State().unevaluatedLines;
    EXPECT_EQ(passedOver, 2);
    request.zoom = 1.5;
    const Seen cached = View(request);
    EXPECT_EQ(run.State().unevaluatedLines, passedOver);
    ClearExtentsCache(&run.cache);
    const Seen full = View(request);
    EXPECT_EQ(cached.opens, 1);
    EXPECT_EQ(cached.lines, full.lines);
    EXPECT_EQ(cached.texts, full.texts);
    ASSERT_FALSE(cached.texts.empty());
    EXPECT_NE(cached.texts.back().find("Dimensions:3.25x1.5 in"), std::string::npos) << cached.texts.back();
}

// A redraw that skips the measuring pass has the program's figures all the same.
TEST_F(ExtentsCacheTest, RedrawKeepsTheFigures) {
    const std::string path = SettledFile("figures.ngc", "G20\nT2 M6\nG0 X1 Z0.5\nG1 Z-0.2 F10\nG2 X3 I1 J0\nG4 P2\n");
    ViewRequest request = MakeRequest(path.c_str(), 400, 300);
    request.dialect = kDialectModern;
    ASSERT_EQ(View(request).opens, 2);
    const ProgramFigures measured = run.Figures();
    ASSERT_EQ(measured.known, 1);
    ASSERT_EQ(measured.arcs, 1);
    request.zoom = 2.0;
    ASSERT_EQ(View(request).opens, 1);
    EXPECT_EQ(memcmp(&run.Figures(), &measured, sizeof measured), 0);
}

TEST_F(ExtentsCacheTest, ChangedFileOrOtherReadingIsMeasuredAgain) {
    struct Case {
        const char* what;
        const char* rewrite;  // null: the file stays as it is
        const char* axes;
        int32_t options;
        const char* dimensions;
        int32_t dialect = kDialectClassic;
    } cases[] = {
        {"other content, same size", "G1X500Y500\n%\nG1X70Y20\nG2X90Y20I10J0\nG0X0Y0\nG3X-5Y0I-2.5J0\n%\n", "XY", 0,
         "Dimensions:95x30"},
        {"other size", "G1X100Y50\n", "XY", 0, "Dimensions:100x50"},
        {"other axis pair", nullptr, "XZ", 0, "Dimensions:"},
        {"reversed arcs", nullptr, "XY", kOptionReversedArcs, "Dimensions:"},
        {"other reading", nullptr, "XY", 0, "Dimensions:", kDialectModern},
    };
    for (const Case& c : cases) {
        run.Reset();
        const std::string path = SettledFile("changing.nc", kProgram);
        ASSERT_EQ(View(MakeRequest(path.c_str())).opens, 2) << c.what;
        if (c.rewrite) {
            // Rewritten in place with a modification time of its own, as a later save gives it.
            WriteTempFile("changing.nc", c.rewrite);
            struct timespec times[2] = {{0, UTIME_OMIT}, {1700000000, 123456789}};
            ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        }
        ViewRequest request = MakeRequest(path.c_str(), 400, 300, c.axes);
        request.options = c.options;
        request.dialect = c.dialect;
        request.zoom = 2.0;
        const Seen again = View(request);
        EXPECT_EQ(again.opens, 2) << c.what;
        ASSERT_FALSE(again.texts.empty());
        EXPECT_NE(again.texts.back().find(c.dimensions), std::string::npos) << c.what << ": " << again.texts.back();
    }
}

TEST_F(ExtentsCacheTest, FifthFileReplacesTheOneUsedLongestAgo) {
    std::vector<std::string> paths;
    for (int i = 0; i < kExtentsCacheEntries + 1; ++i)
        paths.push_back(SettledFile("file" + std::to_string(i) + ".nc", "G1X" + std::to_string(i + 1) + "\n"));
    for (int i = 0; i < kExtentsCacheEntries; ++i) View(MakeRequest(paths[i].c_str()));
    View(MakeRequest(paths[0].c_str()));  // file 0 used again: file 1 is now the oldest
    View(MakeRequest(paths[kExtentsCacheEntries].c_str()));
    EXPECT_EQ(View(MakeRequest(paths[0].c_str())).opens, 1);
    EXPECT_EQ(View(MakeRequest(paths[1].c_str())).opens, 2);
}

// Extents are kept by the owner of the runs: another owner's runs and a run that keeps none measure.
TEST_F(ExtentsCacheTest, KeptExtentsServeOnlyTheirOwnersRuns) {
    const std::string path = SettledFile("owned.nc", kProgram);
    const ViewRequest request = MakeRequest(path.c_str());
    ASSERT_EQ(View(request).opens, 2);
    TestRun other;
    EXPECT_EQ(View(request, &other).opens, 2);
    TestRun keepsNone;
    keepsNone->extentsCache = nullptr;
    EXPECT_EQ(View(request, &keepsNone).opens, 2);
    EXPECT_EQ(View(request, &keepsNone).opens, 2);
    EXPECT_EQ(View(request).opens, 1);
    EXPECT_EQ(View(request, &other).opens, 1);
}

TEST_F(ExtentsCacheTest, FileWrittenJustNowIsMeasuredAgainUntilItHasSettled) {
    const std::string path = WriteTempFile("fresh.nc", kProgram);
    EXPECT_EQ(View(MakeRequest(path.c_str())).opens, 2);
    EXPECT_EQ(View(MakeRequest(path.c_str())).opens, 2) << "a write in the same tick would keep the identity";
    SettledFile("fresh.nc", kProgram, time(nullptr) - 1);
    EXPECT_EQ(View(MakeRequest(path.c_str())).opens, 2);
    EXPECT_EQ(View(MakeRequest(path.c_str())).opens, 1);
}

TEST_F(ExtentsCacheTest, FileWrittenWhileItIsMeasuredIsNotKept) {
    const std::string path = SettledFile("growing.nc", kProgram);
    ViewRequest request = MakeRequest(path.c_str());
    tickSource = OneLineClock;
    BeginRun(run.record.get(), &request);
    StepRun(run.record.get());  // the open
    StepRun(run.record.get());  // the first line
    struct timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 5}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    while (StepRun(run.record.get()) == 0) {
    }
    tickSource = nullptr;
    EXPECT_EQ(View(request).opens, 2);
}

}  // namespace
