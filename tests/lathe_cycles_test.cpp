// SPDX-License-Identifier: MIT
// Lathe cycles of the modern reading end to end: the profile from the Q subroutine, the passes'
// bounds as LinuxCNC's rs274 gives them, and the tool left at the cycle's start.
#include <gtest/gtest.h>

#include <string>

#include "state/view_state.h"
#include "tests/support/test_support.h"

namespace {

// A profile with a quarter arc, run from below and from above (X and Z in mm, G18).
const char* const kProfile =
    "G18 G21 F400\n"
    "O100 SUB\n"
    "G0 Z-12 X14\n"
    "G1 Z-10 X14\n"
    "G1 X10 Z-10\n"
    "G3 K5 I0 X5 Z-5\n"
    "G1 X5 Z0\n"
    "X-1\n"
    "Z2\n"
    "O100 ENDSUB\n";

class LatheCycles : public RunTest {
protected:
    const ProgramFigures& Measure(const std::string& cycle) {
        run.Reset();
        path = WriteTempFile("lathe.ngc", std::string(kProfile) + cycle + "\nG1 X20\nM2\n");
        ViewRequest request = MakeRequest(path.c_str(), 400, 300, "ZX", 0);
        request.dialect = kDialectModern;
        run.Complete(request);
        return run.Figures();
    }
    std::string path;
};

struct CycleBounds {
    const char* cycle;
    double minX, minZ, maxZ;  // X's top is the feed to X20 after the cycle
};

// rs274 gave these bounds (its canonical moves' box, the program's zero included) for each cycle: G70's
// single pass leaves E (none), the last pass of G71 and G72 follows the profile offset by D.
TEST_F(LatheCycles, PassesReachWhereRs274Goes) {
    const CycleBounds cases[] = {
        {"G70 Q100 X15 Z4 D1 P1", -1, -12, 4},
        {"G71 Q100 X-5 Z-14 D0.5 I1 R0.3", -5.3, -14, 2},
        {"G71.1 Q100 X-5 Z-14 D0.5 I1 R0.3", -5.3, -14, 2},
        {"G72 Q100 X15 Z4 D0.5 I1 R0.3", -0.5, -12, 4.3},
    };
    for (const CycleBounds& c : cases) {
        SCOPED_TRACE(c.cycle);
        const ProgramFigures& f = Measure(c.cycle);
        EXPECT_NEAR(f.minAxis[0], c.minX, 1e-9);
        EXPECT_NEAR(f.maxAxis[0], 20, 1e-9);
        EXPECT_NEAR(f.minAxis[2], c.minZ, 1e-9);
        EXPECT_NEAR(f.maxAxis[2], c.maxZ, 1e-9);
        EXPECT_EQ(run.State().unevaluatedLines, 0);
        // The cycle leaves the tool at its start: the feed after it goes from there.
        EXPECT_NEAR(run.State().modal.axisX, 20, 1e-9);
    }
    // Roughing: 19 levels a millimetre apart from X-5 to X13, five moves each, then the profile's
    // pass (its seven moves offset by D, an arc round the corner that opens at X-1 Z0) and the feed
    // that closes it, back to X-5; the rapid to the start and the feed after the cycle.
    EXPECT_EQ(Measure("G71 Q100 X-5 Z-14 D0.5 I1 R0.3").moves, 1 + 19 * 5 + 7 + 1 + 1 + 1);
}

struct CycleLengths {
    const char* cycle;
    double rapid, feed;  // rs274's, the feed to X20 after the cycle included
};

// A pass along the profile is rs274's: a rapid onto its first point (along Z first where that point
// lies behind the start), the rest cut, its rapids too, offset by the stock the pass leaves (its
// corners that open rounded about the profile's corner), and the tool left at its end, from where the
// next move goes. G70 makes P passes, each from the start, the first leaving D, the last E; G71.2 and
// G72.2 (pockets only, none followed) their pass leaving D, closed by a feed back to the start's level
// where the pass ends beyond it.
TEST_F(LatheCycles, PassesAlongTheProfileAreRs274s) {
    const CycleLengths cases[] = {
        {"G70 Q100 X15 Z4", 32.524175, 47.853975},
        {"G70 Q100 X15 Z4 P2", 54.784466, 74.707951},
        {"G70 Q100 X15 Z4 D1 E0.2 P3", 74.749554, 100.761039},
        {"G71.2 Q100 X-5 Z-14 I1 R0.3", 33.971042, 55.853975},
        {"G71.2 Q100 X-5 Z-14 D0.5 I1 R0.3", 33.473863, 54.92477},
        {"G72.2 Q100 X15 Z4 D0.5 I1 R0.3", 31.531985, 49.139373},
        // Roughing levels as rs274 steps them: each from where the way onto the profile crosses the
        // level, a feed to the profile, a retract R at 45 degrees, a rapid back to R beyond the level's
        // start and on to that start; the way on is then taken to the profile's pass.
        {"G71 Q100 X-5 Z-14 I1 R0.3", 213.211477, 230.372375},
    };
    for (const CycleLengths& c : cases) {
        SCOPED_TRACE(c.cycle);
        const ProgramFigures& f = Measure(c.cycle);
        // rs274 prints its moves to 0.0001 mm: over a hundred moves its lengths stray by some 0.0001.
        EXPECT_NEAR(f.rapidLength, c.rapid, 1e-3);
        EXPECT_NEAR(f.feedLength, c.feed, 1e-3);
    }
}

// The profile is run, not drawn: without the cycle's passes nothing of it reaches the bounds.
TEST_F(LatheCycles, AProfileNotDefinedBeforeIsPassedOver) {
    const ProgramFigures& f = Measure("G70 Q200 X15 Z4");
    EXPECT_EQ(run.State().unevaluatedLines, 1);
    EXPECT_NEAR(f.minAxis[2], 0, 1e-9);  // the profile's Z-12 is not reached
    EXPECT_NEAR(f.maxAxis[0], 20, 1e-9);
}

}  // namespace
