// SPDX-License-Identifier: MIT
// The program's figures: bounds, lengths, time, tools, speeds and layers on programs worked out by hand.
#include "run/program_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

// Runs small programs through a measure-only run and compares the figures it leaves in the run's
// state with values worked out independently. Most tests go through Measure, which writes the
// program to a file, runs it to the end and hands back those figures; EstimatedSeconds,
// ReportedTools, LayerCount and LayerRange then derive their answers from them. The fixture has
// one run, so the figures from one Measure have to be checked before the next call replaces them.
constexpr double kPi = std::numbers::pi;

class ProgramFiguresTest : public RunTest {
protected:
    const ProgramFigures& Measure(const std::string& program, int32_t dialect = kDialectModern,
                                  const char* axes = "XY") {
        path = WriteTempFile("figures.nc", program);
        request = MakeRequest(path.c_str(), 400, 300, axes);
        request.dialect = dialect;
        request.options |= kOptionMeasureOnly;
        run.Complete(request);
        return run.Figures();
    }
    std::string path;
    ViewRequest request{};
};

// Lengths are in the program's own unit, inches for the first case and millimetres for the second;
// times are in seconds. A move that has no usable rate counts in moves and in its length, but adds
// to untimed instead of to feedSeconds.
struct HandCase {
    const char* name;
    const char* program;
    double rapid, feed;         // lengths
    double feedSeconds, dwellSeconds;
    int64_t moves, arcs, untimed;
};

// Each length and time below is worked out from the program's words by hand.
TEST_F(ProgramFiguresTest, LengthsAndTimesAreThoseWorkedOutByHand) {
    const double helix = std::hypot(2 * kPi * 10, 2.0);
    const HandCase cases[] = {
        {"inch program, timed in inches", "G20 G90 G94\nG0 X1 Y0 Z0.5\nG1 Z-0.1 F10\nG1 X3 F20\nG0 Z0.5\n",
         std::sqrt(1.25) + 0.6, 2.6, 3.6 + 6.0, 0, 4, 0, 0},
        {"inch feed in a millimetre program", "G21 G0 X10\nG20 G1 X1 F2\n", 10, 15.4, 15.4 / (2 * 25.4) * 60, 0,
         2, 0, 0},
        {"incremental moves", "G91 G1 X10 F600\nY10\nX-10\nG90 G0 X0 Y0\n", 10, 30, 3.0, 0, 4, 0, 0},
        {"helix of one turn", "G0 X10\nG17 G2 X10 Y0 Z-2 I-10 J0 F100\n", 10, helix, helix / 100 * 60, 0, 2, 1, 0},
        {"helix of two turns", "G0 X10\nG3 X10 Y0 Z-2 I-10 J0 P2 F100\n", 10, std::hypot(4 * kPi * 10, 2.0),
         std::hypot(4 * kPi * 10, 2.0) / 100 * 60, 0, 2, 1, 0},
        {"quarter arc by radius in G18", "G18 G1 Z10 F60\nG2 X10 Z0 R10\n", 0, 10 + kPi * 5, 10 + kPi * 5, 0, 2, 1,
         0},
        {"inverse time", "G93 G1 X10 F2\nG1 X20 F4\nG94 G1 X30 F600\n", 0, 30, 30 + 15 + 1, 0, 3, 0, 0},
        {"per revolution", "S1000 M3\nG95 G1 X10 F0.1\nG95 G1 X20 S0\n", 0, 20, 6, 0, 2, 0, 1},
        // G96: S m/min at the tool's radius, X a diameter under G7; D the highest rpm; G97 S rpm again.
        {"constant surface speed along a diameter", "G18 G7 G21 G95\nG96 S100 M3\nG0 X50 Z0\nG1 Z-50 F0.2\n", 25,
         50, 50 / 0.2 * (2 * kPi * 25 / 100000) * 60, 0, 2, 0, 0},
        {"facing to the centre, faster as the radius falls", "G18 G7 G21 G95\nG96 S100 M3\nG0 X50 Z0\nG1 X0 F0.2\n",
         25, 25, 1 / 0.2 * (2 * kPi / 100000) * (25 * 25 / 2.0) * 60, 0, 2, 0, 0},
        {"near the axis the clamp D holds, G97 gives rpm back",
         "G18 G7 G21 G95\nG96 D2000 S100 M3\nG0 X2 Z0\nG1 Z-50 F0.2\nG97 S500\nG1 Z-100\n", 1, 100,
         50 / 0.2 / 2000 * 60 + 50 / 0.2 / 500 * 60, 0, 3, 0, 0},
        {"inch surface speed in feet per minute", "G18 G7 G20 G95\nG96 S300 M3\nG0 X2 Z0\nG1 Z-2 F0.01\n", 1, 2,
         2 / 0.01 * (2 * kPi * 1 / 3600) * 60, 0, 2, 0, 0},
        {"dwells", "G1 X60 F600\nG4 P2.5\nG4 S3 ; a printer's seconds\nG4 P0.5 X99 ; X is its parameter\n", 0, 60,
         6, 6, 1, 0, 0},
        {"feed without a rate", "G1 X5\nG1 X10 F0\n", 0, 10, 0, 0, 2, 0, 2},
        // Cycles: down to R, a feed to the bottom, out to R (G99) or the initial level (G98), hole by hole.
        {"cycle repeated along a row (G91)", "G91 G81 X1 Y1 R-4 Z-6 L5 F60\n", 5 * std::sqrt(2.0) + 4 + 5 * 6, 30,
         30, 0, 5, 0, 0},
        {"cycle repeated in place (G90), up to R first", "G0 X3\nG81 X3 Y4 R1 Z-1 L3 F30\n", 3 + 1 + 4 + 3 * 2, 6,
         12, 0, 4, 0, 0},
        {"cycle back to the initial level (G98)", "G0 Z5\nG98 G81 X10 R1 Z-2 F60\nX20\n",
         5 + 2 * (10 + 4 + 7), 6, 6, 0, 3, 0, 0},
        {"boring out at the feed to R (G85)", "G0 Z5\nG98 G85 X10 R1 Z-2 F60\n", 5 + 10 + 4 + 4, 6, 6, 0, 2, 0, 0},
        {"tapping out at the feed (G84)", "G0 Z5\nG98 G84 X10 R1 Z-2 F60\n", 5 + 10 + 4, 10, 10, 0, 2, 0, 0},
        {"cycle without a rate", "G81 X1 R1 Z-1\n", 1 + 1 + 2, 2, 0, 0, 1, 0, 1},
        {"block of an undefined code: its dwell counts, X is a parameter", "G1 X10 F600\nG4 P2 G12 X99\nG4 P1\n", 0,
         10, 1, 3, 1, 0, 0},
    };
    for (const HandCase& c : cases) {
        const ProgramFigures& f = Measure(c.program);
        EXPECT_NEAR(f.rapidLength, c.rapid, 1e-9) << c.name;
        EXPECT_NEAR(f.feedLength, c.feed, 1e-9) << c.name;
        EXPECT_NEAR(f.feedSeconds, c.feedSeconds, 1e-9) << c.name;
        EXPECT_NEAR(f.dwellSeconds, c.dwellSeconds, 1e-12) << c.name;
        EXPECT_EQ(f.moves, c.moves) << c.name;
        EXPECT_EQ(f.arcs, c.arcs) << c.name;
        EXPECT_EQ(f.untimedMoves, c.untimed) << c.name;
    }
}

// A threading feed advances its pitch each spindle revolution: length / (pitch * S), whatever F says.
TEST_F(ProgramFiguresTest, ThreadingFeedsAreTimedByTheirPitchAndTheSpindle) {
    struct Case {
        const char* name;
        int32_t dialect;
        const char* program;
        double feed;      // the feed length; -1 where the passes are not worked out by hand
        double rate;      // pitch * S, units per minute; 0: untimed
    };
    const Case cases[] = {
        {"G33 at S500, F ignored", kDialectModern, "G21 G18 F100 S500 M3\nG0 X10 Z5\nG33 Z-5 K1.5\n", 10, 750},
        {"G33 under G95 and G93 alike", kDialectModern,
         "G21 G18 S500 M3\nG0 X10 Z5\nG95 F0.1 G33 Z-5 K1.5\nG93 F9 G33 Z-15 K1.5\n", 20, 750},
        {"G33 without K keeps the last", kDialectModern, "G21 G18 F100 S500 M3\nG0 X10 Z5\nG33 Z-5 K2\nZ-15\n", 20,
         1000},
        {"G33 in inches", kDialectModern, "G20 G18 F10 S500 M3\nG0 X1 Z0.2\nG33 Z-0.8 K0.05\n", 1, 25},
        {"G33 without a spindle speed is untimed", kDialectModern, "G21 G18 F100\nG0 X10 Z5\nG33 Z-5 K1.5\n", 10, 0},
        {"G33.1 in and back out", kDialectModern, "G21 F100 S500 M3\nG0 X0 Y0 Z5\nG33.1 Z-5 K1\n", 20, 500},
        // Depths 0.2, 0.4, 0.6, 0.8 beyond the peaks, then the full 1.0 once: five cuts of 20 mm.
        {"G76's cuts", kDialectModern, "G21 G18 F100 S500 M3\nG0 X10 Z2\nG76 P2 Z-18 I-0.5 J0.2 K1 H0\n", 100, 1000},
        {"Fanuc G32 under G98, modal", kDialectFanuc,
         "%\nO1\nT0101\nG21 G18 G98 F100\nG0 X10 Z5\nS500 M3\nG32 Z-5 F1.5\nZ-15\nG0 X12\nM30\n%\n", 20, 750},
        {"Fanuc G92, two passes", kDialectFanuc,
         "%\nO2\nT0101\nG21 G18 G98 F100\nG0 X20 Z5\nS500 M3\nG92 X18 Z-10 F1.5\nX17\nG0 X30\nM30\n%\n", 30, 750},
        {"Fanuc G76, two blocks", kDialectFanuc,
         "%\nO3\nT0101\nG21 G18 G98 F100\nG0 X20 Z5\nS500 M3\nG76 P010060 Q100 R0.05\n"
         "G76 X16 Z-10 P1000 Q300 F1.5\nG0 X30\nM30\n%\n",
         -1, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramFigures& f = Measure(c.program, c.dialect, "XZ");
        ASSERT_GT(f.feedLength, 0);
        if (c.feed >= 0) {
            EXPECT_NEAR(f.feedLength, c.feed, 1e-9);
        }
        if (c.rate > 0) {
            EXPECT_NEAR(f.feedSeconds, f.feedLength / c.rate * 60, 1e-9);
            EXPECT_EQ(f.untimedMoves, 0);
        } else {
            EXPECT_EQ(f.feedSeconds, 0);
            EXPECT_GT(f.untimedMoves, 0);
        }
    }
    // Tapered ends keep Z at the pitch per revolution, the path going further: the seconds rs274's
    // synchronised feeds take for this block.
    const ProgramFigures& tapered =
        Measure("G20 G18\nG0 X0.3 Z0.1\nS800 M3\nG76 P.05 Z-.5 I-.075 J.008 K.045 H3 R2 Q29.5 E.05 L3\n",
                kDialectModern, "XZ");
    EXPECT_NEAR(tapered.feedSeconds, 33.0901, 1e-4);
}

// In a file with "%" sections only the sections are drawn: the blocks before the first count only
// where no section has a move of its own.
TEST_F(ProgramFiguresTest, TheBlocksBeforeTheFirstSectionCountOnlyWithoutOne) {
    struct Case {
        int32_t dialect;
        const char* program;
        double rapid, feed, feedSeconds, dwellSeconds;
        int64_t moves;
    };
    const Case cases[] = {
        {kDialectModern, "G0 X-30 Y-40\nG4 P5\n%\nG4 P1\nG1 X10 F600\n*\nG1 X500\n%\nG0 Y5\n*\n", 5, 10, 1, 1, 2},
        {kDialectModern, "G0 X-30 Y-40\nG4 P5\nG1 X0 F600\n%\n", 50, 30, 3, 5, 2},
        {kDialectClassic, "G1X50Y50\n%\nG1X10Y5\n", 0, std::hypot(10.0, 5.0), 0, 0, 1},
        {kDialectClassic, "G1X50Y50\nG1X60Y50\n%\n", 0, std::hypot(50.0, 50.0) + 10, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const ProgramFigures& f = Measure(c.program, c.dialect);
        EXPECT_NEAR(f.rapidLength, c.rapid, 1e-9);
        EXPECT_NEAR(f.feedLength, c.feed, 1e-9);
        EXPECT_EQ(f.moves, c.moves);
        EXPECT_NEAR(f.feedSeconds, c.feedSeconds, 1e-9);
        EXPECT_NEAR(f.dwellSeconds, c.dwellSeconds, 1e-12);
    }
}

// The program does not say how fast rapids go, so their length is kept and divided by a rate only
// when asked. The rapid of 50 takes 3 s at 1000 and 1 s at 3000, while the 6 s of feed and the 1 s
// dwell stay the same.
TEST_F(ProgramFiguresTest, RapidsAreTimedAtTheRateGivenAfterTheRun) {
    const ProgramFigures& f = Measure("G0 X30 Y40\nG1 X0 Y0 F500\nG4 P1\n");
    EXPECT_DOUBLE_EQ(EstimatedSeconds(f, 1000), 50.0 / 1000 * 60 + 50.0 / 500 * 60 + 1);
    EXPECT_DOUBLE_EQ(EstimatedSeconds(f, 3000), 1.0 + 6.0 + 1);
}

TEST_F(ProgramFiguresTest, BoundsCoverThreeAxesFromTheProgramZero) {
    // The arc about (6, -1) bulges to Y -1 + sqrt(34) between its ends; the path starts at the origin.
    const ProgramFigures& f = Measure("G20\nG0 X1 Y2 Z0.5\nG1 Z-0.25 F10\nG2 X11 Y2 I5 J-3\nG0 Z1\n");
    EXPECT_EQ(f.axesSeen, kAxisBitX | kAxisBitY | kAxisBitZ);
    // The arc's radius is sqrt(5 * 5 + 3 * 3) = sqrt(34), and going clockwise from (1, 2) to (11,
    // 2) it passes over the top of the circle, near Y 4.83. Bounds taken from the end points alone
    // would stop at Y 2.
    const double expected[3][2] = {{0, 11}, {0, -1 + std::sqrt(34.0)}, {-0.25, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_DOUBLE_EQ(f.minAxis[axis], expected[axis][0]) << axis;
        EXPECT_NEAR(f.maxAxis[axis], expected[axis][1], 1e-12) << axis;
    }
    EXPECT_EQ(run.State().extents.extentUnits, kUnitsInch);
}

// A print: homed to the corner, a travel and a retraction, then feeds that extrude, one of them an
// arc bulging past its ends. Their bounds start where the first of them does, not at the zero.
TEST_F(ProgramFiguresTest, ExtrusionBoundsHoldOnlyTheMovesThatFeedFilament) {
    const ProgramFigures& f = Measure(
        "G28\nM83\nG1 Z0.3 F720\nG1 X100 Y80 F9000\nG1 E-1\nG1 X120 Y80 E1\nG3 X120 Y100 I0 J10 E1\n"
        "G1 Z0.5\nG1 X110 Y100 E0.5\nG0 Z20\nG1 X0 Y200\n");
    ASSERT_EQ(f.extruding, 1);
    const double expected[3][2] = {{100, 130}, {80, 100}, {0.3, 0.5}};
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(f.extrusionMin[axis], expected[axis][0], 1e-12) << axis;
        EXPECT_NEAR(f.extrusionMax[axis], expected[axis][1], 1e-12) << axis;
    }
    EXPECT_DOUBLE_EQ(f.maxAxis[1], 200);  // the travel is still in the program's bounds
}

// What the thumbnail takes for a lathe's program: a move in diameter mode, or one in the XZ plane.
TEST_F(ProgramFiguresTest, DiameterModeAndTheXZPlaneAreNotedOnlyForMoves) {
    const struct {
        const char* program;
        int32_t diameter;
        int32_t planeZX;
    } cases[] = {
        {"G18 G7\nG0 X40 Z2\nG1 X20 Z0 F0.2\n", 1, 1},
        {"G7\nG0 X40 Z2\n", 1, 0},
        {"G18\nG0 X40 Z2\n", 0, 1},
        {"G18 G7\nG17 G8\nG0 X40 Y2\n", 0, 0},  // modes set and left before any move
        {"G0 X40 Y2\n", 0, 0},
    };
    for (const auto& c : cases) {
        const ProgramFigures& f = Measure(c.program);
        EXPECT_EQ(f.diameterSeen, c.diameter) << c.program;
        EXPECT_EQ(f.planeZXSeen, c.planeZX) << c.program;
    }
}

struct CycleCase {
    const char* name;
    const char* program;
    double low, high;      // bounds along the drilling axis (Z, or Y in G18)
    double rapid, feed;    // lengths
    double endLevel;       // where the tool is left on that axis
};

// A cycle goes down to R, feeds to its depth and leaves each hole for R (G99, the start's mode) or the
// level the cycles began at (G98); in G91 R counts from that level and the depth from R. The tool
// starts at Z5 (Y5 in G18), the holes at X10 and X20.
TEST_F(ProgramFiguresTest, CannedCyclesAreDrilledToTheirDepth) {
    const CycleCase cases[] = {
        {"G90 G99", "G0 Z5\nG99 G81 X10 R2 Z-3\nX20\n", -3, 5, 5 + 10 + 3 + 5 + 10 + 5, 10, 2},
        {"G90 G98", "G0 Z5\nG98 G81 X10 R2 Z-3\nX20\n", -3, 5, 5 + 2 * (10 + 3 + 8), 10, 5},
        {"G90, G99 when none is named", "G0 Z5\nG81 X10 R2 Z-3\nX20\n", -3, 5, 38, 10, 2},
        {"G91 G99", "G0 Z5\nG91 G99 G81 X10 R-3 Z-5\nX10\n", -3, 5, 38, 10, 2},
        {"G91 G98", "G0 Z5\nG91 G98 G81 X10 R-3 Z-5\nX10\n", -3, 5, 47, 10, 5},
        {"G98 with R above the start: up to R first, back to R", "G0 Z1\nG98 G81 X10 R2 Z-3\n", -3, 2,
         1 + 1 + 10 + 5, 5, 2},
        {"depth kept, a new R", "G0 Z5\nG81 X10 R2 Z-3\nX20 R1\n", -3, 5, 5 + 10 + 3 + 5 + 10 + 1 + 4, 9, 1},
        {"Z alone drills in place", "G0 Z5\nG81 X10 R2 Z-3\nZ-4\n", -4, 5, 5 + 10 + 3 + 5 + 6, 11, 2},
        // Pecks as rs274 makes them: Q deeper from R each, G83 out to R and back down to 0.254 mm
        // (0.01 in) short of the depth reached, G73 up by that much; Q holds while the cycle does.
        {"G83 pecks, out to R after each", "G0 Z5\nG83 X10 R2 Z-3 Q1\n", -3, 5, 41.984, 6.016, 2},
        {"G83's Q held, then G73's pecks", "G0 Z5\nG83 X10 R2 Z-3 Q1\nG83 X20\nG73 X30 R2 Z-2 Q0.5\n", -3, 5,
         91.746, 17.81, 2},
        {"G18 G83 in inches", "G18 G20 G0 Y1\nG83 X1 Z1 R0.5 Y-0.4 Q0.25\n", -0.4, 1, 1 + std::hypot(1.0, 1.0) + 4.37,
         0.93, 0.5},
        {"a peck cycle without its Q is one feed", "G0 Z5\nG83 X10 R2 Z-3\n", -3, 5, 5 + 10 + 3 + 5, 5, 2},
        {"G80 ends the initial level", "G0 Z5\nG98 G81 X10 R2 Z-3\nG80 G0 Z3\nG81 X20 R2 Z-3\n", -3, 5,
         5 + 10 + 3 + 8 + 2 + 10 + 1 + 6, 10, 3},
        {"G18 drills along Y", "G18 G0 Y5\nG81 X10 Z4 R2 Y-3\n", -3, 5, 5 + std::hypot(10.0, 4.0) + 3 + 5, 5, 2},
    };
    for (const CycleCase& c : cases) {
        const ProgramFigures& f = Measure(c.program);
        const bool alongY = c.program[1] == '1';
        const int axis = alongY ? 1 : 2;
        EXPECT_DOUBLE_EQ(f.minAxis[axis], c.low) << c.name;
        EXPECT_DOUBLE_EQ(f.maxAxis[axis], c.high) << c.name;
        EXPECT_DOUBLE_EQ(f.minAxis[0], 0) << c.name;
        EXPECT_NEAR(f.rapidLength, c.rapid, 1e-9) << c.name;
        EXPECT_NEAR(f.feedLength, c.feed, 1e-9) << c.name;
        EXPECT_DOUBLE_EQ(alongY ? run.State().modal.axisY : run.State().modal.axisZ, c.endLevel) << c.name;
    }
}

struct ExamplePair {
    const char* file;
    const char* axes;
    int32_t dialect;
};

// On the examples the figures' bounds of the viewed pair are the measuring pass's extents.
TEST_F(ProgramFiguresTest, BoundsOfTheViewedPairAreTheMeasuredExtents) {
    const ExamplePair cases[] = {
        {"examples/bracket.nc", "XY", kDialectModern},  {"examples/inch_plate.nc", "XY", kDialectModern},
        {"examples/printer.nc", "XZ", kDialectModern},  {"examples/lathe_profile.nc", "XZ", kDialectModern},
        {"examples/turning.nc", "XZ", kDialectModern},  {"examples/bracket.nc", "XY", kDialectClassic},
        {"examples/turning.nc", "XZ", kDialectClassic}, {"examples/sections.nc", "XY", kDialectClassic},
    };
    for (const ExamplePair& c : cases) {
        const std::string file = SourcePath(c.file);
        request = MakeRequest(file.c_str(), 400, 300, c.axes);
        request.dialect = c.dialect;
        request.options |= kOptionMeasureOnly;
        run.Complete(request);
        const ProgramFigures& f = run.Figures();
        const MeasuredExtents& e = run.State().extents;
        const int first = 0, second = c.axes[1] == 'Y' ? 1 : 2;
        const std::string what = std::string(c.file) + " " + c.axes;
        EXPECT_NEAR(f.minAxis[first], e.minFirst, 1e-9) << what;
        EXPECT_NEAR(f.maxAxis[first], e.maxFirst, 1e-9) << what;
        EXPECT_NEAR(f.minAxis[second], e.minSecond, 1e-9) << what;
        EXPECT_NEAR(f.maxAxis[second], e.maxSecond, 1e-9) << what;
        EXPECT_GT(f.moves, 0) << what;
    }
}

// The classic reading sees the viewed pair and G0-G3 only: the third axis, feeds, speeds and tools
// stay unknown, and a block without an axis word moves nowhere.
TEST_F(ProgramFiguresTest, ClassicReadingClaimsOnlyTheViewedPair) {
    // The first block reaches X3 Z-5, and its Y4 is left out of both the length and axesSeen. The
    // G2 ends where it starts, which makes it a full circle of radius 1. M3 is no move but the G1
    // without length is one, which gives three.
    const ProgramFigures& f = Measure("G0 X3 Y4 Z-5 F100 S900 T1 M6\nM3\nG1 X3 Y0\nG2 X3 Z-5 I1 K0\n",
                                      kDialectClassic, "XZ");
    EXPECT_EQ(f.modern, 0);
    EXPECT_EQ(f.axesSeen, kAxisBitX | kAxisBitZ);
    EXPECT_DOUBLE_EQ(f.minAxis[2], -6.0);  // the circle about (4, -5) reaches Z -6
    EXPECT_DOUBLE_EQ(f.rapidLength, std::hypot(3.0, 5.0));
    // In XZ the classic reading sees "X3 Y0" as a move to X3 with Z where it was: no length.
    EXPECT_NEAR(f.feedLength, 2 * kPi, 1e-12);
    EXPECT_EQ(f.moves, 3);
    EXPECT_EQ(f.arcs, 1);
    EXPECT_EQ(f.feedSeen + f.speedSeen + f.changedTools.count + f.namedTools.count, 0);
}

struct ToolCase {
    const char* name;
    const char* program;
    std::vector<int32_t> tools;
    int32_t changes;
};

TEST_F(ProgramFiguresTest, ToolsAreThoseChangedByM6OrNamedWhereThereIsNone) {
    const ToolCase cases[] = {
        {"T then M6", "T1 M6\nG1 X1 F100\nT2\nG1 X2\nM6\nT1 M06\n", {1, 2}, 3},
        {"lathe and printer T words", "T0\nT0101\nG1 X1 F1\nT0101\nT0\n", {0, 101}, 3},
        {"no tool", "G1 X1 F100\n", {}, 0},
        {"firmware's T parameter", "M204 P1250 T1250\nT1\nG1 X1 F1\n", {1}, 1},
    };
    for (const ToolCase& c : cases) {
        const ProgramFigures& f = Measure(c.program);
        const ToolSet& tools = ReportedTools(f);
        EXPECT_EQ(std::vector<int32_t>(tools.tools, tools.tools + tools.count), c.tools) << c.name;
        EXPECT_EQ(tools.changes, c.changes) << c.name;
    }
    std::string many;
    for (int t = 100; t > 60; --t) many += "T" + std::to_string(t) + " M6\n";
    const ToolSet& tools = ReportedTools(Measure(many));
    EXPECT_EQ(tools.count, kMostFigureTools);
    EXPECT_EQ(tools.more, 40 - kMostFigureTools);
    EXPECT_EQ(tools.tools[0], 69);  // the first 32 seen are listed
    EXPECT_EQ(tools.changes, 40);
}

// The S of M104 and M140 is a temperature and that of G4 a time, so none of them may lower the
// speed range to 5, 60 or 210. The F9000 on the rapid stays out of the feed range too.
TEST_F(ProgramFiguresTest, FeedAndSpeedRangesLeaveOutFirmwareWords) {
    const ProgramFigures& f =
        Measure("M104 S210\nM140 S60\nS8000 M3\nG1 X10 F1200\nG1 X20 F300 S12000\nG0 X0 F9000\nG4 S5\n");
    EXPECT_EQ(f.speedSeen, 1);
    EXPECT_DOUBLE_EQ(f.speedMin, 8000);
    EXPECT_DOUBLE_EQ(f.speedMax, 12000);
    EXPECT_DOUBLE_EQ(f.feedMin, 300);
    EXPECT_DOUBLE_EQ(f.feedMax, 1200);
}

// A printer program's layers are its levels, lowest first; a surface whose feeds all climb or
// descend, or one with more levels than the table, is cut into equal bands of its feeds' Z range.
TEST_F(ProgramFiguresTest, LayersAreTheLevelsOfFeedMovesOrBands) {
    std::string printer = "G92 E0\n";
    for (int layer = 1; layer <= 5; ++layer) {
        // std::to_string writes six decimals, so three characters give "0.2" up to "1.0"; the "5"
        // appended below then turns 0.2 into 0.25 for the hop.
        const std::string z = std::to_string(layer * 0.2).substr(0, 3);
        // The hop is a rapid, so its height must not count as a level; otherwise the five layers
        // would come out as more.
        printer += "G0 Z" + z + "\nG1 X10 E1\nG1 Y10 E2\nG0 Z" + z + "5 X0 Y0\n";  // a hop between layers
    }
    const ProgramFigures& p = Measure(printer);
    ASSERT_EQ(LayerCount(p), 5);
    double low = 0, high = 0;
    ASSERT_TRUE(LayerRange(p, 1, &low, &high));
    EXPECT_NEAR(low, 0.2, 2e-6);
    EXPECT_NEAR(high, 0.2, 2e-6);
    ASSERT_TRUE(LayerRange(p, 5, &low, &high));
    EXPECT_NEAR(low, 1.0, 2e-6);
    // Layers are numbered from 1, so both 0 and one past the count are refused.
    EXPECT_FALSE(LayerRange(p, 6, &low, &high));
    EXPECT_FALSE(LayerRange(p, 0, &low, &high));

    // Z changes on each feed, so no level can be found and the range from -5 to 0 is cut into
    // bands. The rapid at Z5 must not stretch that range: the top of the last band is checked to
    // be 0.
    std::string surface = "G0 Z5\nG0 X0 Y0 Z0\nG1 F500\n";
    for (int i = 1; i <= 50; ++i) surface += "G1 X" + std::to_string(i) + " Z" + std::to_string(-i * 0.1) + "\n";
    const ProgramFigures& s = Measure(surface);
    EXPECT_EQ(LayerCount(s), kLayerBands);
    ASSERT_TRUE(LayerRange(s, 1, &low, &high));
    EXPECT_DOUBLE_EQ(low, -5.0);
    EXPECT_NEAR(high, -5.0 + 5.0 / kLayerBands, 1e-12);
    ASSERT_TRUE(LayerRange(s, kLayerBands, &low, &high));
    EXPECT_DOUBLE_EQ(high, 0.0);

    std::string deep = "G1 F100\n";
    // The loop includes its limit, which makes one more depth than the table holds. X alternates
    // between 0 and 1 so that, from the second depth on, there is a real level move after each
    // plunge; the G1 of the first line stays in force throughout.
    for (int i = 0; i <= kMostLayerLevels; ++i) deep += "Z-" + std::to_string(i) + "\nX" + std::to_string(i % 2) + "\n";
    const ProgramFigures& d = Measure(deep);
    EXPECT_EQ(d.levelsOverflow, 1);
    EXPECT_EQ(LayerCount(d), kLayerBands);
}

}  // namespace
