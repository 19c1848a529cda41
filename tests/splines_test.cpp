// SPDX-License-Identifier: MIT
// G5 and G5.1 splines end to end: the curve's length and bounds (worked out apart, from 400,000 points
// of each curve), the tool left at the block's end, and the blocks a controller refuses.
#include <gtest/gtest.h>

#include <string>

#include "state/view_state.h"
#include "tests/support/test_support.h"

namespace {

class Splines : public RunTest {
protected:
    const ProgramFigures& Measure(const std::string& program, int32_t options = kOptionMeasureOnly) {
        run.Reset();
        path = WriteTempFile("splines.ngc", "G21 G17 G90 F100\n" + program + "\nM2\n");
        ViewRequest request = MakeRequest(path.c_str(), 400, 300, "XY", 0);
        request.dialect = kDialectModern;
        request.options |= options;
        run.Complete(request);
        return run.Figures();
    }
    std::string path;
};

struct SplineCase {
    const char* what;
    const char* program;
    double feed;
    double minX, maxX, minY, maxY;  // the program's zero included
    double endX, endY;
};

const SplineCase kSplines[] = {
    {"G5.1: a parabola through its control point's pull", "G0 X-2 Y5\nG5.1 X2 I2 J-8", 9.293567524849607, -2, 2, 0,
     5, 2, 5},
    {"G5.1 in G91, its lowest point inside", "G0 X-2 Y-1\nG91 G5.1 X5 Y-1 I2 J-8", 9.482864067286533, -2, 3,
     -5.266666666666667, 0, 3, -2},
    {"G5 starts the next G5 without I J as the last one ended",
     "G0 X0 Y0\nG5 I0 J3 P0 Q-3 X1 Y1\nG5 P0 Q-3 X2 Y2", 6.6619166808580825, 0, 2, 0, 2, 2, 2},
    {"G5 turning back in X and in Y", "G5 X4 Y0 I8 J3 P4 Q-3", 10.359590937731815, 0, 6.627416997969521,
     -0.8660254037844386, 0.8660254037844386, 4, 0},
    {"a G92 frame carries the curve", "G0 X10\nG92 X0\nG5 X4 Y0 I8 J3 P4 Q-3", 10.359590937731815, 0,
     16.627416997969521, -0.8660254037844386, 0.8660254037844386, 14, 0},
};

TEST_F(Splines, CurvesAreMeasuredAlongTheCurve) {
    for (const SplineCase& c : kSplines) {
        SCOPED_TRACE(c.what);
        const ProgramFigures& f = Measure(c.program);
        // The pieces stray from the curve by 1/50000 of its control polygon at most.
        EXPECT_NEAR(f.feedLength, c.feed, c.feed * 5e-5);
        // The pieces end where X or Y turns back: the bounds are the curve's own.
        EXPECT_NEAR(f.minAxis[0], c.minX, 1e-9);
        EXPECT_NEAR(f.maxAxis[0], c.maxX, 1e-9);
        EXPECT_NEAR(f.minAxis[1], c.minY, 1e-9);
        EXPECT_NEAR(f.maxAxis[1], c.maxY, 1e-9);
        EXPECT_DOUBLE_EQ(run.State().modal.axisX, c.endX);
        EXPECT_DOUBLE_EQ(run.State().modal.axisY, c.endY);
        EXPECT_EQ(run.State().unevaluatedLines, 0);
    }
}

// The drawing pass walks the pieces the measuring pass measured, and ends the trace at the curve's end.
TEST_F(Splines, DrawnAsMeasured) {
    const ProgramFigures& f = Measure("G5 X4 Y0 I8 J3 P4 Q-3\nG1 X10", 0);
    EXPECT_EQ(run.State().finished, 1);
    EXPECT_NEAR(f.feedLength, 10.359590937731815 + 6, 2e-3);
    EXPECT_DOUBLE_EQ(run.State().modal.axisX, 10);
}

// A block a controller refuses is a straight feed to its end, counted.
TEST_F(Splines, RefusedBlocksAreStraightFeeds) {
    const char* const refused[] = {
        "G18 G5.1 X3 Y4 I5 J1",  // out of G17
        "G5.1 X3 Y4",            // no I J
        "G5 X3 Y4 I1 J1 P1",     // no Q
        "G5.1 X3 Y4 Z1 I1 J1",   // a Z word
    };
    for (const char* block : refused) {
        SCOPED_TRACE(block);
        const ProgramFigures& f = Measure(block);
        EXPECT_NEAR(f.feedLength, std::string(block).find("Z1") != std::string::npos ? std::sqrt(26.0) : 5.0, 1e-12);
        EXPECT_EQ(run.State().unevaluatedLines, 1);
    }
}

}  // namespace
