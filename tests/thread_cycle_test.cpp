// SPDX-License-Identifier: MIT
// G76 threading end to end: the passes' bounds and lengths as LinuxCNC's rs274 gives them, the tool
// left at the block's end, and the blocks a controller refuses.
#include <gtest/gtest.h>

#include <string>

#include "state/view_state.h"
#include "tests/support/test_support.h"

namespace {

class ThreadCycle : public RunTest {
protected:
    // The tool starts on the drive line at X0.2 Z0.2 (inches, G18), the spindle turning.
    const ProgramFigures& Measure(const std::string& block, int32_t options = kOptionMeasureOnly) {
        run.Reset();
        path = WriteTempFile("thread.ngc", "G18 G20 G0 X0.2 Z0.2 S500 M3\n" + block + "\nM2\n");
        ViewRequest request = MakeRequest(path.c_str(), 400, 300, "ZX", 0);
        request.dialect = kDialectModern;
        request.options |= options;
        run.Complete(request);
        return run.Figures();
    }
    std::string path;
};

struct ThreadCase {
    const char* block;
    double rapid, feed;   // rs274's lengths (its moves printed to 0.0001 in)
    double minX, maxX;    // and its box, the program's zero included
    double minZ, maxZ;
    double endX, endZ;    // where the tool is left
};

// Outside and inside threads, the compound angle, the degression, spring passes, tapers at either
// end, a thread cut towards +Z, G91, an X word and millimetres.
const ThreadCase kThreads[] = {
    {"G76 P0.05 Z-0.5 I-0.075 J0.008 K0.045 H3 R2.0 Q29.5 E0.05 L2", 30.058556, 24.213284, 0, 0.237, -0.5, 0.2,
     0.2, -0.5},
    {"G76 P0.05 Z-0.5 I-0.075 J0.008 K0.045", 5.260043, 4.2, 0, 0.237, -0.5, 0.2, 0.2, -0.5},
    {"G76 P0.05 Z-0.5 I0.075 J0.008 K0.045 Q29.5 E0.05 L1 H1", 5.186525, 5.367577, 0, 0.32, -0.5, 0.2, 0.2, -0.5},
    {"G76 P0.05 Z0.9 I-0.075 J0.008 K0.045 Q29.5 E0.05 L3", 4.122025, 4.704417, 0, 0.237, 0, 0.9, 0.2, 0.9},
    {"G91 G76 P0.05 Z-0.7 I-0.075 J0.01 K0.045 Q30", 4.194463, 3.3701, 0, 0.235, -0.5, 0.2, 0.2, -0.5},
    {"G76 P0.05 Z-0.5 I-0.075 J0.01 K0.045 X0.4", 4.518075, 3.5, 0, 0.4, -0.5, 0.2, 0.4, -0.5},
    // In millimetres after a first move in inches: the figures are in inches.
    {"G21 G76 P1.5 Z-12 I-1 J0.2 K0.9 Q29 R2 H2", 18.098049, 15.014398, 0, 5.78 / 25.4, -12 / 25.4, 0.2, 0.2,
     -12 / 25.4},
};

TEST_F(ThreadCycle, PassesGoWhereRs274Goes) {
    for (const ThreadCase& c : kThreads) {
        SCOPED_TRACE(c.block);
        const ProgramFigures& f = Measure(c.block);
        // rs274 prints its moves to 0.0001: the lengths agree to a few of those over some 50 moves.
        EXPECT_NEAR(f.rapidLength, c.rapid, 2e-4);
        EXPECT_NEAR(f.feedLength, c.feed, 2e-4);
        EXPECT_NEAR(f.minAxis[0], c.minX, 1e-4);  // rs274's box is of its printed moves
        EXPECT_NEAR(f.maxAxis[0], c.maxX, 1e-4);
        EXPECT_NEAR(f.minAxis[2], c.minZ, 1e-4);
        EXPECT_NEAR(f.maxAxis[2], c.maxZ, 1e-4);
        EXPECT_NEAR(run.State().modal.axisX, c.endX, 1e-12);
        EXPECT_NEAR(run.State().modal.axisZ, c.endZ, 1e-12);
        EXPECT_EQ(run.State().unevaluatedLines, 0);
    }
}

// In G7 I, J and K are diameters, as LinuxCNC documents them: the thread of half their values in G8.
// (rs274 2.9 halves them twice, cutting a thread half as deep as the one asked for.)
TEST_F(ThreadCycle, DiameterModeHalvesIJK) {
    const ProgramFigures& radius = Measure("G76 P0.05 Z-0.5 I-0.075 J0.01 K0.045 R1.5");
    const double rapid = radius.rapidLength, feed = radius.feedLength, low = radius.minAxis[0];
    const ProgramFigures& diameter = Measure("G7 G76 P0.05 Z-0.5 I-0.15 J0.02 K0.09 R1.5");
    EXPECT_NEAR(diameter.rapidLength, rapid, 1e-12);
    EXPECT_NEAR(diameter.feedLength, feed, 1e-12);
    EXPECT_DOUBLE_EQ(diameter.minAxis[0], low);
}

// The drawing pass walks the passes the measuring pass measured: the trace ends where the figures do.
TEST_F(ThreadCycle, DrawnAsMeasured) {
    const ProgramFigures& f = Measure("G76 P0.05 Z-0.5 I-0.075 J0.008 K0.045 H3 R2.0 Q29.5 E0.05 L2", 0);
    EXPECT_EQ(run.State().finished, 1);
    EXPECT_NEAR(f.rapidLength, 30.058556, 2e-4);
    EXPECT_DOUBLE_EQ(run.State().modal.axisZ, -0.5);
}

// A block rs274 refuses makes no move and is counted; so is a block of axis words under G76, which
// rs274 takes as another G76 without its words.
TEST_F(ThreadCycle, RefusedBlocksMoveNothing) {
    const char* const refused[] = {
        "G76 Z-0.5 I-0.075 J0.01 K0.045",          // no P
        "G76 P0.05 Z-0.5 I0 J0.01 K0.045",         // I of 0
        "G76 P0.05 Z-0.5 I-0.075 J0 K0.045",       // J not above 0
        "G76 P0.05 Z-0.5 I-0.075 J0.05 K0.045",    // K not above J
    };
    for (const char* block : refused) {
        SCOPED_TRACE(block);
        const ProgramFigures& f = Measure(block);
        EXPECT_DOUBLE_EQ(f.feedLength, 0);
        EXPECT_DOUBLE_EQ(f.minAxis[2], 0);
        EXPECT_EQ(run.State().unevaluatedLines, 1);
        EXPECT_DOUBLE_EQ(run.State().modal.axisZ, 0.2);
    }
    Measure("G76 P0.05 Z-0.5 I-0.075 J0.01 K0.045\nX0.3\nG0 X0.5");
    EXPECT_EQ(run.State().unevaluatedLines, 1);
    EXPECT_DOUBLE_EQ(run.State().modal.axisX, 0.5);
    EXPECT_DOUBLE_EQ(run.Figures().maxAxis[0], 0.5);
}

}  // namespace
