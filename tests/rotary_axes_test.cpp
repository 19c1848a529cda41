// SPDX-License-Identifier: MIT
// The rotary axes A, B, C: where blocks turn them, their offsets, and the figures' ranges and times.
#include "input/ngc/rotary_axes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "run/program_figures.h"
#include "tests/support/test_support.h"

namespace {

// Interprets the cleaned lines of `program` one by one, as the passes do; *move is the last line's.
ModalState Interpret(const char* program, ModernMove* move, int32_t* passedOver = nullptr) {
    ModalState modal;
    LatheProfile lathe{};
    std::istringstream lines(program);
    std::string line;
    while (std::getline(lines, line)) InterpretModernBlock(&modal, &lathe, passedOver, line.c_str(), move);
    return modal;
}

struct TurnCase {
    const char* name;
    const char* program;   // cleaned lines
    double a, b, c;        // the machine's A B C after it
    float startA, endA;    // the last line's move
    MotionKind kind;       // the last line's
};

TEST(RotaryAxes, BlocksTurnTheAxesInDegreesAsRS274Does) {
    const TurnCase cases[] = {
        {"a pure rotary feed is a move", "G1A360F100", 360, 0, 0, 0, 360, kLinear},
        {"degrees whatever the units", "G20\nG0X1A90", 90, 0, 0, 0, 90, kRapid},
        {"increments in G91", "G91G0A10\nA10B-5\nG90C7", 20, -5, 7, 20, 20, kRapid},
        {"a block without rotary words keeps them", "G0A30\nG1X5F10", 30, 0, 0, 30, 30, kLinear},
        {"G92 makes the axis read the value", "G0A400\nG92A0\nG0A10", 410, 0, 0, 400, 410, kRapid},
        {"G92.1 clears the offset", "G0A400\nG92A0\nG92.1\nG0A10", 10, 0, 0, 400, 10, kRapid},
        {"G92.2 suspends it, G92.3 restores it", "G0A400\nG92A0\nG92.2\nG92.3\nG0A10", 410, 0, 0, 400, 410, kRapid},
        {"G52 is the offset as given", "G52B15\nG0B5", 0, 20, 0, 0, 0, kRapid},
        {"G10 L2 sets a system's offset", "G10L2P1A30\nG0A10", 40, 0, 0, 0, 10 + 30, kRapid},
        {"G10 L20 makes the position read the value", "G0A40\nG10L20P1A0\nG0A5", 45, 0, 0, 40, 45, kRapid},
        {"another system's offset waits for it", "G10L2P2A30\nG0A10\nG55\nG0A10", 40, 0, 0, 10, 40, kRapid},
        {"G53 moves to the machine's own", "G92A0\nG0A50\nG92A0\nG53G0A7", 7, 0, 0, 50, 7, kRapid},
        {"printer firmware's M117 text turns nothing", "G0A5\nM117ABC", 5, 0, 0, 5, 5, kEmptyLine},
        {"a refused G10 sets no rotary offset either", "G10L2P10A30\nG0A10", 10, 0, 0, 0, 10, kRapid},
    };
    for (const TurnCase& c : cases) {
        ModernMove move{};
        const ModalState modal = Interpret(c.program, &move);
        EXPECT_DOUBLE_EQ(modal.rotaryAt[0], c.a) << c.name;
        EXPECT_DOUBLE_EQ(modal.rotaryAt[1], c.b) << c.name;
        EXPECT_DOUBLE_EQ(modal.rotaryAt[2], c.c) << c.name;
        EXPECT_EQ(move.rotaryStart[0], c.startA) << c.name;
        EXPECT_EQ(move.rotaryEnd[0], c.endA) << c.name;
        EXPECT_EQ(move.kind, c.kind) << c.name;
    }
}

// rs274 refuses "Cannot put an a in canned cycle": the holes are drilled, the line is passed over.
TEST(RotaryAxes, ACannedCycleTakesNoRotaryWord) {
    ModernMove move{};
    int32_t passedOver = 0;
    const ModalState modal = Interpret("G0Z5A10\nG81X10R1Z-1A90F100", &move, &passedOver);
    EXPECT_EQ(passedOver, 1);
    EXPECT_DOUBLE_EQ(modal.rotaryAt[0], 10);
    EXPECT_EQ(move.cycleOut, kCycleRapidOut);
    EXPECT_EQ(move.rotaryStart[0], 10);
    EXPECT_EQ(move.rotaryEnd[0], 10);
}

TEST(RotaryAxes, ReadingsAreTheMachinesLessTheOffsets) {
    ModernMove move{};
    const ModalState modal = Interpret("G10L2P1A30\nG0A100\nG92A0\nG0A10", &move);
    EXPECT_DOUBLE_EQ(modal.rotaryAt[0], 140);
    EXPECT_DOUBLE_EQ(RotaryReading(modal, 0), 10);
    EXPECT_EQ(modal.g92On, 1);
}

class RotaryFigures : public RunTest {
protected:
    const ProgramFigures& Measure(const std::string& program) {
        path = WriteTempFile("rotary.ngc", program);
        ViewRequest request = MakeRequest(path.c_str(), 400, 300);
        request.dialect = kDialectModern;
        request.options |= kOptionMeasureOnly;
        run.Reset();
        run.Complete(request);
        return run.Figures();
    }
    std::string path;
};

struct TimeCase {
    const char* name;
    const char* program;
    double feedSeconds;
    int64_t untimed;
    int32_t seen;           // kAxisBit...
    double minA, maxA;
};

// Feed rates as LinuxCNC's interpreter takes them: along X Y Z when they move, else in degrees per
// minute over the angle the rotary axes turn together; G93 times the move at 1/F minutes.
TEST_F(RotaryFigures, RotaryFeedsAreTimedAsTheRS274FeedRateSays) {
    const TimeCase cases[] = {
        {"a cut all round a tube", "G0 X10 Z5\nG1 A360 F100\n", 216, 0, kAxisBitA, 0, 360},
        {"in inches still degrees", "G20\nG1 A360 F100\n", 216, 0, kAxisBitA, 0, 360},
        {"a mixed move at its X Y Z length", "G1 X10 A90 F200\n", 3, 0, kAxisBitA, 0, 90},
        {"increments", "G91 G1 A-45 F100\nA-45\n", 54, 0, kAxisBitA, -90, 0},
        {"inverse time", "G93 G1 A90 F2\nG1 X10 A0 F4\n", 30 + 15, 0, kAxisBitA, 0, 90},
        {"per revolution", "S100 M3\nG95 G1 A90 F0.5\n", 108, 0, kAxisBitA, 0, 90},
        {"two axes together", "G1 B30 C40 F10\n", 300, 0, kAxisBitB | kAxisBitC, 0, 0},
        {"without a rate", "G1 A90\n", 0, 1, kAxisBitA, 0, 90},
        {"a rapid takes no feed time", "G0 A90\nG1 X6 F60\n", 6, 0, kAxisBitA, 0, 90},
        {"no rotary words", "G1 X6 F60\n", 6, 0, 0, 0, 0},
    };
    for (const TimeCase& c : cases) {
        const ProgramFigures& f = Measure(c.program);
        EXPECT_NEAR(f.feedSeconds, c.feedSeconds, 1e-9) << c.name;
        EXPECT_EQ(f.untimedMoves, c.untimed) << c.name;
        EXPECT_EQ(f.rotarySeen, c.seen) << c.name;
        EXPECT_DOUBLE_EQ(f.rotaryMin[0], c.minA) << c.name;
        EXPECT_DOUBLE_EQ(f.rotaryMax[0], c.maxA) << c.name;
    }
}

TEST_F(RotaryFigures, RangesStartAtTheProgramZeroAndLeaveTheXYZFiguresAlone) {
    const ProgramFigures& f = Measure("G0 X10 Y0 Z5 B-20\nG1 A360 F100\nG1 X20 A450 C-30\nG0 Z8\n");
    EXPECT_EQ(f.rotarySeen, kAxisBitA | kAxisBitB | kAxisBitC);
    EXPECT_EQ(f.rotaryFirst, kAxisBitB);
    const double expected[3][2] = {{0, 450}, {-20, 0}, {-30, 0}};
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_DOUBLE_EQ(f.rotaryMin[axis], expected[axis][0]) << axis;
        EXPECT_DOUBLE_EQ(f.rotaryMax[axis], expected[axis][1]) << axis;
    }
    // X Y Z as programmed: the rotary axes add no length and no bound.
    EXPECT_DOUBLE_EQ(f.maxAxis[0], 20);
    EXPECT_DOUBLE_EQ(f.minAxis[1], 0);
    EXPECT_DOUBLE_EQ(f.maxAxis[1], 0);
    EXPECT_DOUBLE_EQ(f.maxAxis[2], 8);
    EXPECT_DOUBLE_EQ(f.feedLength, 10);
    EXPECT_EQ(f.moves, 4);
}

// A program reads the rotary axes back as LinuxCNC has them: #<_a> and #5423-#5425 the readings,
// #5224-#5226 G54's offsets, #5214-#5216 the G92 offsets.
TEST_F(RotaryFigures, PredefinedParametersReadTheRotaryAxes) {
    const ProgramFigures& f = Measure("G0 A30\nG0 A[#<_a>+60]\nG0 B[#5424+5]\nG10 L2 P1 C10\nG0 C[#5226]\n"
                                      "G92 B0\nG0 B[#5215+1]\nG0 A[#5423+#<_c>]\n");
    EXPECT_EQ(run.State().programErrorLine, 0) << run.State().programError;
    const double expected[3][2] = {{0, 100}, {0, 11}, {0, 20}};
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_DOUBLE_EQ(f.rotaryMin[axis], expected[axis][0]) << axis;
        EXPECT_DOUBLE_EQ(f.rotaryMax[axis], expected[axis][1]) << axis;
    }
}

}  // namespace
