// SPDX-License-Identifier: MIT
// Block interpreter: motion kinds, increments and centres, and the modal state they leave.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "input/classic/block_interpreter.h"
#include "input/word_scanner.h"
#include "state/view_state.h"

namespace {

class BlockInterpreterTest : public ::testing::Test {
protected:
    void SetUp() override {
        state = ViewState{};
        ResetModalState(&state);
        MakeViewRequest(&request, "", 0, 0, "XY", kOrientationNormal);
    }

    // Interprets the block and moves the position by its increments, as the passes do.
    MotionKind Run(const char* block) {
        MotionKind kind = InterpretBlock(&state, block, &incFirst, &incSecond, &centreFirst, &centreSecond, &request);
        state.posFirst += incFirst;
        state.posSecond += incSecond;
        return kind;
    }

    ViewState state{};
    ViewRequest request{};
    double incFirst = -99;
    double incSecond = -99;
    double centreFirst = -99;
    double centreSecond = -99;
};

// One row: the block (after `before`, if any) and what it gives; fields left out keep the start state.
struct BlockCase {
    const char* before = nullptr;
    const char* block = "";
    int32_t options = 0;
    MotionKind result = kLinear;
    double incFirst = 0, incSecond = 0, centreFirst = 0, centreSecond = 0;
    int32_t motion = kLinear, absoluteMode = 1;
    double lastAbsFirst = 0, lastAbsSecond = 0;
};

TEST_F(BlockInterpreterTest, InterpretsBlocksOnTheXYPlane) {
    const BlockCase cases[] = {
        {.block = "", .result = kEmptyLine},
        {.block = "G0X10", .result = kRapid, .incFirst = 10, .motion = kRapid, .lastAbsFirst = 10},
        {.block = "G2X10Y0I5J0", .result = kClockwiseArc, .incFirst = 10, .centreFirst = 5, .motion = kClockwiseArc, .lastAbsFirst = 10},
        {.block = "G2X10I5", .result = kLinear, .incFirst = 10, .centreFirst = 5, .motion = kClockwiseArc, .lastAbsFirst = 10},
        {.before = "G2X10I5", .block = "X20Y0", .result = kClockwiseArc, .incFirst = 10, .motion = kClockwiseArc, .lastAbsFirst = 20},
        {.before = "G2X10I5", .block = "", .result = kEmptyLine, .motion = kClockwiseArc, .lastAbsFirst = 10},
        {.block = "G91X5", .result = kLinear, .incFirst = 5, .absoluteMode = 0},
        {.block = "X10G91", .result = kLinear, .incFirst = 10, .absoluteMode = 0},
        {.before = "G91X3Y4", .block = "X10G90", .result = kLinear, .incFirst = 7, .incSecond = -4, .lastAbsFirst = 10},
        {.block = "X1X2", .result = kLinear, .incFirst = 2, .lastAbsFirst = 2},
        {.block = "G2.7X1Y1", .result = kClockwiseArc, .incFirst = 1, .incSecond = 1, .motion = kClockwiseArc, .lastAbsFirst = 1, .lastAbsSecond = 1},
        {.block = "G", .result = kRapid, .motion = kRapid},
        {.block = "G-1", .result = kLinear},
        {.block = "G4", .result = kLinear},
        {.before = "G0", .block = "G17", .result = kRapid, .motion = kRapid},
        // Out of int32 range: wrapping to 2 or 0 would be wrong.
        {.block = "G4294967298X1Y1", .result = kLinear, .incFirst = 1, .incSecond = 1, .lastAbsFirst = 1, .lastAbsSecond = 1},
        {.block = "G-4294967296X1Y1", .result = kLinear, .incFirst = 1, .incSecond = 1, .lastAbsFirst = 1, .lastAbsSecond = 1},
        {.block = "g1x10", .result = kLinear, .incFirst = 10, .lastAbsFirst = 10},
        {.block = "G2X10Y0I5K3", .result = kClockwiseArc, .incFirst = 10, .centreFirst = 5, .centreSecond = 3, .motion = kClockwiseArc, .lastAbsFirst = 10},
        {.block = "G3X1Y1", .options = kOptionReversedArcs, .result = kClockwiseArc, .incFirst = 1, .incSecond = 1, .motion = kClockwiseArc, .lastAbsFirst = 1, .lastAbsSecond = 1},
        {.block = "G2X1Y1", .options = kOptionReversedArcs, .result = kCounterClockwiseArc, .incFirst = 1, .incSecond = 1, .motion = kCounterClockwiseArc, .lastAbsFirst = 1, .lastAbsSecond = 1},
        {.block = "G2X1Y1I3J4", .options = kOptionSwappedCentres, .result = kClockwiseArc, .incFirst = 1, .incSecond = 1, .centreFirst = 4, .centreSecond = 3, .motion = kClockwiseArc, .lastAbsFirst = 1, .lastAbsSecond = 1},
        {.block = "N10G1X1Y2Z3F100S2000M3T1(;)", .result = kLinear, .incFirst = 1, .incSecond = 2, .lastAbsFirst = 1, .lastAbsSecond = 2},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(std::string(c.before ? c.before : "") + " then " + c.block);
        SetUp();
        if (c.before) Run(c.before);
        request.options = c.options;
        EXPECT_EQ(Run(c.block), c.result);
        EXPECT_EQ(incFirst, c.incFirst);
        EXPECT_EQ(incSecond, c.incSecond);
        EXPECT_EQ(centreFirst, c.centreFirst);
        EXPECT_EQ(centreSecond, c.centreSecond);
        EXPECT_EQ(state.modal.motion, c.motion);
        EXPECT_EQ(state.modal.absoluteMode, c.absoluteMode);
        EXPECT_EQ(state.modal.lastAbsFirst, c.lastAbsFirst);
        EXPECT_EQ(state.modal.lastAbsSecond, c.lastAbsSecond);
    }
}

TEST_F(BlockInterpreterTest, XZPlaneTakesZAndPassesOverY) {
    request.axisLetters = "XZ";
    EXPECT_EQ(Run("G2X10Y3Z0I5K7"), kClockwiseArc);
    EXPECT_EQ(incFirst, 10);
    EXPECT_EQ(incSecond, 0);
    EXPECT_EQ(centreFirst, 5);
    EXPECT_EQ(centreSecond, 7);

    EXPECT_EQ(Run("X20Y3"), kLinear);  // no Z word: the arc block is a straight feed
    EXPECT_EQ(state.modal.motion, kClockwiseArc);
}

TEST_F(BlockInterpreterTest, AbsoluteAxisWithoutWordReturnsToItsLastAbsoluteValue) {
    struct {
        const char* last;
        double incFirst, incSecond;
    } const cases[] = {
        {"G90X20", 5, -5},  // Y goes back to 10, not stays at 15
        {"G90", -5, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        SetUp();
        Run("G90X10Y10");
        Run("G91X5Y5");
        ASSERT_EQ(state.posFirst, 15);
        ASSERT_EQ(state.posSecond, 15);
        EXPECT_EQ(state.modal.lastAbsFirst, 10);
        EXPECT_EQ(state.modal.lastAbsSecond, 10);
        EXPECT_EQ(Run(c.last), kLinear);
        EXPECT_EQ(incFirst, c.incFirst);
        EXPECT_EQ(incSecond, c.incSecond);
    }
}

// The run hands over lines that begin with a letter uncleaned: each must read as its cleaned form,
// including the lines whose blanks or quoted texts split a word, which are read again cleaned.
TEST_F(BlockInterpreterTest, UncleanedLineReadsAsItsCleanedForm) {
    const char* const lines[] = {
        "N6 G0 X134.458 Y107.878",  "G2 X10 Y0 I5 J0",   "X1 0 Y2",           "X5 -3",
        "G 2 X1 Y1 I1",             "X1\"note\"0",       "G1 X5 \"a b\" Y6",  "  \t G0 X1",
        "X1 \"never closed Y5",     "G91\tX-1.5\tY2 ",   "X . 5",             "(X5) ;",
        "O1000 \"PART\"",           "G1 X+ 1 Y2",        "X\"\"7 Y\" \"-.5",  "\"only a note\"",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        char cleaned[64];
        strcpy(cleaned, line);
        StripBlanks(cleaned);
        for (const char* before : {"G90", "G91G3X1Y1"}) {
            SetUp();
            Run(before);
            const MotionKind kind = Run(cleaned);
            const ViewState expected = state;
            const double expectedValues[] = {incFirst, incSecond, centreFirst, centreSecond};
            SetUp();
            Run(before);
            EXPECT_EQ(Run(line), kind);
            const double values[] = {incFirst, incSecond, centreFirst, centreSecond};
            EXPECT_EQ(memcmp(values, expectedValues, sizeof values), 0);
            EXPECT_EQ(state.modal.motion, expected.modal.motion);
            EXPECT_EQ(state.modal.absoluteMode, expected.modal.absoluteMode);
            EXPECT_EQ(state.modal.lastAbsFirst, expected.modal.lastAbsFirst);
            EXPECT_EQ(state.modal.lastAbsSecond, expected.modal.lastAbsSecond);
            EXPECT_EQ(state.otherDialectHint, expected.otherDialectHint);
        }
    }
}

}  // namespace
