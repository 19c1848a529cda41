// SPDX-License-Identifier: MIT
// The modern reading of words real programs use, measured as LinuxCNC's rs274 runs them: moves
// beside M codes, home returns, the end of the program, and codes of other controllers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "run/program_figures.h"
#include "tests/support/test_support.h"

namespace {

class Rs274Agreement : public RunTest {
protected:
    const ProgramFigures& Measure(const std::string& program) {
        run.Reset();
        path = WriteTempFile("rs274.ngc", program);
        request = MakeRequest(path.c_str(), 400, 300, "XY");
        request.dialect = kDialectModern;
        run.Complete(request);
        return run.Figures();
    }
    std::string path;
    ViewRequest request{};
};

struct AgreementCase {
    const char* name;
    const char* program;
    double min[3], max[3];  // bounds, in the unit of the first move
    double rapid, feed;
    int32_t passedOver;
};

// Rows with an rs274 run: its canonical calls' ends and lengths (it prints four decimals). The
// last rows hold codes rs274 refuses; their figures are worked out by hand.
TEST_F(Rs274Agreement, FiguresAreThoseOfRs274) {
    const AgreementCase cases[] = {
        {"axis words beside M codes move in the modal motion",
         "G21 G90 G0 X10 Y5 Z2\nG1 F100\nZ-1 M08\nX20 Y10 M03 S1000\nG0 Z5 M09\nX0 Y0 M05\nM2\n",
         {0, 0, -1}, {20, 10, 5}, 39.718496, 14.180340, 0},
        {"G28 goes by its point, then home on the axes it names",
         "G21 G0 X10 Y10 Z5\nG28 X30 Y30\nG0 X5 Y5\nG91 G28 Z0\nG90 G1 X8 F100\nM2\n",
         {0, 0, 0}, {30, 30, 5}, 97.781746, 3, 0},
        {"G28 alone goes home on every axis; G28.1 sets home (inch)",
         "G20 G0 X1 Y2 Z0.5\nG28\nG0 X2 Y1\nG28.1\nG0 X3 Y3 Z1\nG28\nM2\n",
         {0, 0, 0}, {3, 3, 1}, 11.717623, 0, 0},
        {"a return home before any move goes nowhere: the first move's unit is the picture's",
         "G28\nG20\nG0 X1 Y1\n", {0, 0, 0}, {1, 1, 0}, std::sqrt(2.0), 0, 0},
        {"G30 and G30.1 under a work offset: home is the machine's",
         "G21 G10 L2 P1 X50\nG0 X10 Y10 Z10\nG30.1\nG0 X20 Y-5 Z0\nG30 Z3\nG0 X0 Y0\nG30 X-10 Y4\nM2\n",
         {0, -5, 0}, {70, 10, 10}, 144.526139, 0, 0},
        {"G28 under a rotation names the program's axes",
         "G21 G90\nG10 L2 P1 X10 Y5 R30\nG0 X20 Y0 Z3\nG28.1\nG0 X0 Y10\nG92 X5\nG28 X2 Y2\nG0 X1 Y1\nG91 G28 X1\nM2\n",
         {0, 0, 0}, {27.320508, 15.866025, 3}, 133.323803, 0, 0},
        {"M30 ends the program; its subroutine may follow it",
         "G21 G0 X10 Y5\no100 call\nG1 X20 F100\nM30\nG0 X100 Y100\no100 sub\nG1 Z-2 F50\no100 endsub\nG1 X-50\n",
         {0, 0, -2}, {20, 5, 0}, 11.180340, 12, 0},
        {"M2 in a subroutine ends the program",
         "G21 G0 X10\no<stop> call\nG0 X90\no<stop> sub\nG1 Y5 F100\nM2\no<stop> endsub\n",
         {0, 0, 0}, {10, 5, 0}, 10, 5, 0},
        {"the closing % ends a % program", "%\nG21 G0 X10 Y5\nG1 X20 F100\n%\nG0 X90 Y90\n",
         {0, 0, 0}, {20, 5, 0}, 11.180340, 10, 0},
        {"the lines after M2 are not run: no error, nothing passed over",
         "G21 G0 X3 Y4\nM2\n#1 = [1/0]\nG0 X[#1]\no1 while [1]\no1 endwhile\nG12 X9\n",
         {0, 0, 0}, {3, 4, 0}, 5, 0, 0},
        {"an unknown G code goes alone: G20 G50 keeps its G20, G50's axis words do not move",
         "G20 G50 S2000\nG0 X1 Y2\nG50 X9 Y9\nG1 G15 X3 F10\n",
         {0, 0, 0}, {3, 2, 0}, std::sqrt(5.0), 2, 3},
        {"M2 in a lathe cycle's profile ends the program there: the cycle makes no passes",
         "G18 G21 G0 X20 Z5\no100 sub\nG1 X10 Z0\nM2\nG1 Z-10\nX20\no100 endsub\nG71 Q100 X20 Z5 D0.5 I1\nG0 X50\n",
         {0, 0, 0}, {20, 0, 5}, std::sqrt(425.0), 0, 0},
        {"a G33.1 rigid tap feeds to its point and back out to where it began",
         "G20 G90 G0 X1 Y1 Z0.5\nS500 M3\nG33.1 Z-0.95 K0.05\nG0 X2\nM2\n",
         {0, 0, -0.95}, {2, 1, 0.5}, 2.5, 2.9, 0},
        {"firmware settings take axis words as theirs, a message's letters are no words",
         "G0 X10 Y5\nM92 X80 Y80 Z400\nM206 X-5\nM851 Z-1.2\nM566 X900\nM117 Homing X and Y\n",
         {0, 0, 0}, {10, 5, 0}, std::sqrt(125.0), 0, 0},
    };
    for (const AgreementCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramFigures& f = Measure(c.program);
        for (int32_t axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(f.minAxis[axis], c.min[axis], 1e-4) << "xyz"[axis];
            EXPECT_NEAR(f.maxAxis[axis], c.max[axis], 1e-4) << "xyz"[axis];
        }
        EXPECT_NEAR(f.rapidLength, c.rapid, 1e-4);
        EXPECT_NEAR(f.feedLength, c.feed, 1e-4);
        EXPECT_EQ(run.State().unevaluatedLines, c.passedOver);
        EXPECT_EQ(run.State().failed, 0);
    }
}

// The lines after the end are still the program's: listed and counted, read to the file's end.
TEST_F(Rs274Agreement, LinesAfterTheEndAreCountedButNotRun) {
    const ProgramFigures& f = Measure("G0 X1\nM30\nG0 X50\nG1 Y9 F10\n");
    EXPECT_EQ(f.moves, 1);
    EXPECT_EQ(run.State().lineNumber, 5);  // ReadNextLine's calls: the four lines and the end
    EXPECT_EQ(std::string(run.State().progressText).rfind("viewing completed", 0), 0u);
}

}  // namespace
