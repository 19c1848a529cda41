// Block interpreter: motion kinds, increments and centres, and the modal state they leave.
#include <string>

#include <gtest/gtest.h>

#include "input/block_interpreter.h"
#include "state/view_state.h"

namespace {

class BlockInterpreterTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewState = ViewState{};
        viewState.absoluteMode = 1;
        viewState.motion = kLinear;
        request.axisLetters = "XY";
        request.centreLetters = "IJK";
    }

    // Interprets the block and moves the position by its increments, as the passes do.
    MotionKind Run(const char* block) {
        MotionKind kind = InterpretBlock(block, &incFirst, &incSecond, &centreFirst, &centreSecond, &request);
        viewState.posFirst += incFirst;
        viewState.posSecond += incSecond;
        return kind;
    }

    ViewRequest request{};
    double incFirst = -99;
    double incSecond = -99;
    double centreFirst = -99;
    double centreSecond = -99;
};

struct BlockCase {
    const char* before;  // block interpreted first, or nullptr
    const char* block;
    int32_t options;
    MotionKind result;
    double incFirst, incSecond, centreFirst, centreSecond;
    int32_t motion, absoluteMode;
    double lastAbsFirst, lastAbsSecond;
};

TEST_F(BlockInterpreterTest, InterpretsBlocksOnTheXYPlane) {
    const BlockCase cases[] = {
        {nullptr, "", 0, kEmptyLine, 0, 0, 0, 0, 1, 1, 0, 0},
        {nullptr, "G0X10", 0, 0, 10, 0, 0, 0, 0, 1, 10, 0},
        {nullptr, "G2X10Y0I5J0", 0, 2, 10, 0, 5, 0, 2, 1, 10, 0},
        {nullptr, "G2X10I5", 0, 1, 10, 0, 5, 0, 2, 1, 10, 0},
        {"G2X10I5", "X20Y0", 0, 2, 10, 0, 0, 0, 2, 1, 20, 0},
        {"G2X10I5", "", 0, kEmptyLine, 0, 0, 0, 0, 2, 1, 10, 0},
        {nullptr, "G91X5", 0, 1, 5, 0, 0, 0, 1, 0, 0, 0},
        {nullptr, "X10G91", 0, 1, 10, 0, 0, 0, 1, 0, 0, 0},
        {"G91X3Y4", "X10G90", 0, 1, 7, -4, 0, 0, 1, 1, 10, 0},
        {nullptr, "X1X2", 0, 1, 2, 0, 0, 0, 1, 1, 2, 0},
        {nullptr, "G2.7X1Y1", 0, 2, 1, 1, 0, 0, 2, 1, 1, 1},
        {nullptr, "G", 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        {nullptr, "G-1", 0, 1, 0, 0, 0, 0, 1, 1, 0, 0},
        {nullptr, "G4", 0, 1, 0, 0, 0, 0, 1, 1, 0, 0},
        {"G0", "G17", 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
        // Out of int32 range: wrapping to 2 or 0 would be wrong.
        {nullptr, "G4294967298X1Y1", 0, 1, 1, 1, 0, 0, 1, 1, 1, 1},
        {nullptr, "G-4294967296X1Y1", 0, 1, 1, 1, 0, 0, 1, 1, 1, 1},
        {nullptr, "g1x10", 0, 1, 10, 0, 0, 0, 1, 1, 10, 0},
        {nullptr, "G2X10Y0I5K3", 0, 2, 10, 0, 5, 3, 2, 1, 10, 0},
        {nullptr, "G3X1Y1", kOptionReversedArcs, 2, 1, 1, 0, 0, 2, 1, 1, 1},
        {nullptr, "G2X1Y1", kOptionReversedArcs, 3, 1, 1, 0, 0, 3, 1, 1, 1},
        {nullptr, "G2X1Y1I3J4", kOptionSwappedCentres, 2, 1, 1, 4, 3, 2, 1, 1, 1},
        {nullptr, "N10G1X1Y2Z3F100S2000M3T1(;)", 0, 1, 1, 2, 0, 0, 1, 1, 1, 2},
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
        EXPECT_EQ(viewState.motion, c.motion);
        EXPECT_EQ(viewState.absoluteMode, c.absoluteMode);
        EXPECT_EQ(viewState.lastAbsFirst, c.lastAbsFirst);
        EXPECT_EQ(viewState.lastAbsSecond, c.lastAbsSecond);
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
    EXPECT_EQ(viewState.motion, kClockwiseArc);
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
        ASSERT_EQ(viewState.posFirst, 15);
        ASSERT_EQ(viewState.posSecond, 15);
        EXPECT_EQ(viewState.lastAbsFirst, 10);
        EXPECT_EQ(viewState.lastAbsSecond, 10);
        EXPECT_EQ(Run(c.last), kLinear);
        EXPECT_EQ(incFirst, c.incFirst);
        EXPECT_EQ(incSecond, c.incSecond);
    }
}

}  // namespace
