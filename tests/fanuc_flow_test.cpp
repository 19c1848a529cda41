// SPDX-License-Identifier: MIT
// The Fanuc reading end to end: a program of macro B, subprograms and calls draws exactly what the
// same path written out in RS-274/NGC draws, in both passes; its errors name the line; held-out
// programs measure as LinuxCNC's rs274 measures hand-made NGC translations of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "input/dialect_choice.h"
#include "run/program_figures.h"
#include "run/read_ahead.h"
#include "state/view_state.h"
#include "tests/support/test_support.h"

namespace {

struct FlowCase {
    const char* what;
    const char* program;  // Fanuc or Haas
    const char* written;  // the same path in RS-274/NGC, move by move
};

const FlowCase kFlowCases[] = {
    {"WHILE DO END", "#1=0\nWHILE [#1 LT 3] DO1\nG1 X[#1*10] Y#1\n#1=#1+1\nEND1\nG0 X0\n",
     "G1 X0 Y0\nG1 X10 Y1\nG1 X20 Y2\nG0 X0\n"},
    {"nested loops of two numbers",
     "#1=0\nWHILE[#1LT2]DO1\n#2=0\nWHILE[#2LT2]DO2\nG1X#1Y#2\n#2=#2+1\nEND2\n#1=#1+1\nEND1\n",
     "G1 X0 Y0\nG1 X0 Y1\nG1 X1 Y0\nG1 X1 Y1\n"},
    {"a WHILE that does not hold is passed over", "WHILE [1 GT 2] DO1\nG1 X40\nEND1\nG1 X1\n", "G1 X1\n"},
    {"IF GOTO back, GOTO forward and GOTO #i",
     "#1=0\nN10 G1 X#1\n#1=#1+2\nIF [#1 LE 4] GOTO 10\nGOTO 30\nG1 Y50\nN30 G1 Y1\n#9=40\nGOTO #9\nG1 Y60\nN40 G1 Y2\n",
     "G1 X0\nG1 X2\nG1 X4\nG1 Y1\nG1 Y2\n"},
    {"IF THEN", "#1=3\nIF [#1 EQ 3] THEN #2=7\nIF [#1 NE 3] THEN #2=9\nG1 X#2\n", "G1 X7\n"},
    {"conditions joined outside one bracket", "#1=1\n#2=2\nIF[#1EQ1]AND[#2EQ2]GOTO5\nG1 X9\nN5 IF[#1EQ2]OR[#2EQ2]THEN#3=4\nG1 X#3\n",
     "G1 X4\n"},
    {"a vacant value leaves its address out", "#1=#0\nG1 X10 Y#1\nG1 Y[#1+4]\n", "G1 X10\nG1 Y4\n"},
    {"M98 with L, the P31234 form, and a subprogram after M30 drawn only when called",
     "%\nO1000\nG91\nM98 P2000 L2\nM98 P32000\nG90 G0 X0\nM30\nO2000\nG1 X1 Y1\nM99\n%\n",
     "G91\nG1 X1 Y1\nG1 X1 Y1\nG1 X1 Y1\nG1 X1 Y1\nG1 X1 Y1\nG90 G0 X0\n"},
    {"a subprogram called before it is read, then again from where it is known",
     "O1\nM98 P5\nG1 Y3\nM98 P5\nM30\nO5\nG91 G1 X2\nG90\nM99\n", "G91 G1 X2\nG90\nG1 Y3\nG91 G1 X2\nG90\n"},
    {"M99 P returns to a sequence of the caller", "O1\nM98 P7\nG1 X50\nN20 G1 Y2\nM30\nO7\nG1 X1\nM99 P20\n",
     "G1 X1\nG1 Y2\n"},
    {"Haas M97 runs the program's own sequence, with L", "G91\nM97 P100 L2\nG90 G1 X0\nM30\nN100 G1 X3\nY1\nM99\n",
     "G91\nG1 X3\nG1 Y1\nG1 X3\nG1 Y1\nG90 G1 X0\n"},
    {"G65 arguments in a level of their own", "#1=5\nG65 P10 A2. B3. X4.\nG1 X#1\nM30\nO10\nG1 X#1 Y#2 Z#24\nM99\n",
     "G1 X2 Y3 Z4\nG1 X5\n"},
    {"G65 with I J K sets", "G65 P11 I1 J2 K3 I4 J5\nM30\nO11\nG1 X#4 Y#5 Z#6\nG1 X#7 Y#8 Z[#9+1]\nM99\n",
     "G1 X1 Y2 Z3\nG1 X4 Y5 Z1\n"},
    {"G65 with L repeats", "G65 P12 L3 A1.\nM30\nO12\nG91 G1 X#1\nG90\nM99\n",
     "G91 G1 X1\nG90\nG91 G1 X1\nG90\nG91 G1 X1\nG90\n"},
    {"G66 calls after each move until G67",
     "G66 P20 Z-1.\nG0 X1\nG0 X2\nG67\nG0 X3\nM30\nO20\nG1 Z#26\nG0 Z0\nM99\n",
     "G0 X1\nG1 Z-1\nG0 Z0\nG0 X2\nG1 Z-1\nG0 Z0\nG0 X3\n"},
    {"G28 through the intermediate point, incremental and absolute",
     "G0 X4 Z5\nG91 G28 Z0\nG90 G1 X10 Z2\nG28 X3 Y4\nX1\n",
     "G0 X4 Z5\nG0 Z5\nG0 Z0\nG1 X10 Z2\nG0 X3 Y4\nG0 X0 Y0\nG1 X1\n"},
    {"G53 a one-shot rapid, the feed mode kept", "G1 X5 Z3 F100\nG53 Z0\nX8\n", "G1 X5 Z3 F100\nG0 Z0\nG1 X8\n"},
    {"dwells move nothing", "G1 X1\nG04 X2.\nG04 P500\nG4 U1.5\nG1 X2\n", "G1 X1\nG1 X2\n"},
    {"cycle repeats K", "G91 G81 X10 Z-5 R-1 K3 F100\nG80\n", "G91 G81 X10 Z-5 R-1 L3 F100\nG80\n"},
    {"the position in #5001 and #5041", "G0 X7 Y3\nG1 X[#5001+1] Y[#5042*2]\n", "G0 X7 Y3\nG1 X8 Y6\n"},
    {"#3006 stops and goes on; external output passed over",
     "G1 X1\n#3006=1 (CHECK)\nPOPEN\nDPRNT[X#1]\nPCLOS\nG1 X2\n", "G1 X1\nG1 X2\n"},
    {"a work offset set through its variable", "#5221=10.\nG54 G1 X1\n", "G10 L2 P1 X10\nG54 G1 X1\n"},
    {"a sequence number of more than nine digits is read over", "N1 0000000000.\nN12345678901 G1 X2\n", "G1 X2\n"},
    {"; ends a block, / is read, N is no move", "N10 G1 X1 ; to the corner\n/G1 X2\nN30G1Y1\n", "G1 X1\nG1 X2\nG1 Y1\n"},
    {"; at the end of each block as a control lists it", "%\nO1000;\nG0 X1;\n(NOTE);\nN20 G1 Y2 F100;\n#1=3;\nG1 X#1;\nM30;\n%\n",
     "G0 X1\nG1 Y2 F100\nG1 X3\n"},
    {"lower-case words, calls and statements", "o1\ng0 x1 y2\n#1=2\nif [#1 eq 2] goto 5\ng1 x50\nn5 m98 p2\nm30\no2\ng91 g1 x1\ng90\nm99\n",
     "G0 X1 Y2\nG91 G1 X1\nG90\n"},
    {"an O line ends a main program without M30", "O1\nG1 X1\nO2\nG1 X50\nM99\n", "G1 X1\n"},
    {"G16 polar X radius and Y angle, absolute and incremental, until G15",
     "G90 G16\nG0 X10 Y0\nG1 Y90\nX20 Y180\nG91 Y90\nG90 G15\nG1 X3 Y4\n",
     "G0 X10 Y0\nG1 X0 Y10\nG1 X-20 Y0\nG1 X0 Y-20\nG1 X3 Y4\n"},
    {"G68 turns the plane about its centre, G69 ends it",
     "G68 X10 Y0 R90\nG1 X20 Y0\nG69\nG1 X5\n", "G1 X10 Y10\nG1 X5 Y10\n"},
};

class FanucFlow : public ::testing::TestWithParam<FlowCase> {
protected:
    std::vector<RecordedCall> Drawn(const std::string& program, int32_t dialect, bool threaded, ViewState* end) {
        TestRun run;
        SetReadAheadThreaded(run->ahead.get(), threaded);
        const std::string path = WriteTempFile(dialect == kDialectFanuc ? "flow.nc" : "flow.ngc", program);
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = dialect;
        run.Complete(request);
        *end = run.State();
        return run.device.calls;
    }
};

TEST_P(FanucFlow, DrawsWhatTheWrittenOutPathDraws) {
    const FlowCase& c = GetParam();
    ViewState flowEnd{}, writtenEnd{};
    const std::vector<RecordedCall> written = Drawn(c.written, kDialectModern, true, &writtenEnd);
    for (bool threaded : {true, false}) {
        const std::vector<RecordedCall> drawn = Drawn(c.program, kDialectFanuc, threaded, &flowEnd);
        EXPECT_EQ(flowEnd.failed, 0) << c.what << ": " << flowEnd.programError;
        ASSERT_EQ(drawn.size(), written.size()) << c.what;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].kind, written[i].kind) << c.what << " call " << i;
            EXPECT_NEAR(drawn[i].a, written[i].a, 1e-9) << c.what << " call " << i;
            EXPECT_NEAR(drawn[i].b, written[i].b, 1e-9) << c.what << " call " << i;
            EXPECT_NEAR(drawn[i].c, written[i].c, 1e-9) << c.what << " call " << i;
            EXPECT_NEAR(drawn[i].d, written[i].d, 1e-9) << c.what << " call " << i;
        }
        EXPECT_EQ(flowEnd.unevaluatedLines, 0) << c.what;
        EXPECT_STREQ(flowEnd.dimensionsText, writtenEnd.dimensionsText) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, FanucFlow, ::testing::ValuesIn(kFlowCases));

// A lathe's program (a T0101, a G50 S, a cycle by sequence numbers): X a diameter in ZX, U and W
// steps; the cycles cut as the NGC machine's of the same profile in a subroutine, the tool back at
// the cycle's start afterwards, the program going on after the profile (G70: after its own block).
const FlowCase kLatheCases[] = {
    {"U and W step from where the tool stands, X a diameter", "T0101\nG00 X2. Z0.1\nG01 U-1. W-0.5 F0.01\nW-1.\n",
     "G18 G7\nT1\nG00 X2 Z0.1\nG01 X1 Z-0.4 F0.01\nZ-1.4\n"},
    {"G71 and G70 in two blocks, G28 U0 W0 home",
     "G50 S1500\nG0 X4 Z1\nG71 U0.1 R0.05\nG71 P1 Q2 U0.02 W0.01 F0.2\nN1 G0 X1\nN2 G1 Z-2\nG70 P1 Q2\nG28 U0 W0\n",
     "G18 G7\no1 sub\nG0 X1\nG1 Z-2\no1 endsub\nG0 X4 Z1\nG71 Q1 I0.1 R0.05 D0.01 F0.2\nG0 X4 Z1\nG70 Q1\n"
     "G0 X4 Z1\nG0 X4 Z1\nG53 G0 X0 Z0\n"},
    {"Haas's G71 in one block, D the depth, the motion before it kept",
     "G0 X4 Z1\nG1 Z0.5 F0.3\nG71 P10 Q20 U0.02 W0.01 D0.1 F0.2\nN10 G0 X1\nZ-2\nN20 G1 X4\nZ-3\n",
     "G18 G7\no1 sub\nG0 X1\nZ-2\nG1 X4\no1 endsub\nG0 X4 Z1\nG1 Z0.5 F0.3\nG71 Q1 I0.1 R0.5 D0.01 F0.2\n"
     "G0 X4 Z0.5\nG1\nZ-3\n"},
    {"G72 facing", "G0 X4 Z1\nG72 W0.2 R0.05\nG72 P5 Q6 U0 W0 F0.2\nN5 G0 Z-1\nG1 X2\nN6 X0 Z0\n",
     "G18 G7\no1 sub\nG0 Z-1\nG1 X2\nX0 Z0\no1 endsub\nG0 X4 Z1\nG72 Q1 I0.2 R0.05 D0 F0.2\nG0 X4 Z1\n"},
    {"G73 pattern repeat: passes from the relief beyond the finishing stock to that stock",
     "G0 X4 Z1\nG73 U0.3 W0.1 R3\nG73 P7 Q8 U0.02 W0.01 F0.2\nN7 G0 X1 Z0.5\nG1 Z-2\nN8 X4\n",
     "G18 G7\no1 sub\nG0 X1 Z0.5\nG1 Z-2\nX4\no1 endsub\nG0 X4 Z1\nG70 Q1 P3 D0.46 E0.01 F0.2\nG0 X4 Z1\n"},
    {"G76 in two blocks: P mmrraa, then the root, height and first depth in thousandths; the motion kept",
     "G97 S500 M3\nG1 X13 Z1 F0.2\nG76 P021060 Q50 R0.02\nG76 X10.8 Z-10 P600 Q150 F1\nX20\n",
     "G18 G7\nG97 S500 M3\nG1 X13 Z1 F0.2\nG76 P1 Z-10 I-1 J0.3 K1.2 Q30 R2 H1 E1 L2 F1\nG1 X20\n"},
    {"G74 pecks along Z as a chip-breaking G73, G75 plunges and comes out",
     "T0101\nG0 X0 Z2\nG74 R0.5\nG74 Z-10 Q3000 F0.1\nG1 X5\nG0 X30 Z-5\nG75 R0.5\nG75 X20 P3000 F0.05\n",
     "G18 G7\nT1\nG0 X0 Z2\nG17 G98 G73 X0 Z-10 R2 Q3 F0.1\nG80 G18\nG0\nG1 X5\nG0 X30 Z-5\nG1 X20 Z-5 F0.05\n"
     "G0 X30 Z-5\n"},
    {"G90, G94 and G92 single passes, repeated by axis words alone until a motion code",
     "T0101\nG0 X50 Z2\nG90 X40 Z-20 F0.3\nX36\nG0 X50 Z2\nG94 X20 Z-2 F0.2\nZ-4\nG92 X38 Z-15 F1.5\nG1 X60\n",
     "G18 G7\nT1\nG0 X50 Z2\nG0 X40 F0.3\nG1 X40 Z-20\nG1 X50\nG0 Z2\nG0 X36\nG1 X36 Z-20\nG1 X50\nG0 Z2\n"
     "G0 X50 Z2\nG0 Z-2 F0.2\nG1 X20 Z-2\nG1 Z2\nG0 X50\nG0 Z-4\nG1 X20 Z-4\nG1 Z2\nG0 X50\n"
     "G0 X38 F1.5\nG1 X38 Z-15\nG0 X50\nG0 Z2\nG1 X60\n"},
};

INSTANTIATE_TEST_SUITE_P(Lathes, FanucFlow, ::testing::ValuesIn(kLatheCases));

// A mill's scaling, mirror and work offsets, and its cycles' repeats and returns.
const FlowCase kMillCases[] = {
    {"G51 P scales about its centre, G91 steps too, until G50",
     "G0 X0 Y0\nG51 X10 Y0 P2000\nG1 X20 Y5 F100\nG91 X5\nG90 G50\nG1 X0 Y0\n",
     "G0 X0 Y0\nG1 X30 Y10 F100\nG91 X10\nG90\nG1 X0 Y0\n"},
    {"G51 I J with a decimal point, about where the tool stands, an arc's R scaled",
     "G0 X2 Y0\nG51 I3. J3.\nG0 X3\nG3 X2 Y1 R1 F100\nG50\nG1 X0\n",
     "G0 X2 Y0\nG0 X5\nG3 X2 Y3 R3 F100\nG1 X0\n"},
    {"G51.1 mirrors X: arcs turn the other way, modal ones too, and G50.1 gives them back",
     "G51.1 X0\nG0 X10 Y0\nG2 X0 Y-10 I-10 F100\nX-10 Y0 I0 J10\nG50.1 X0\nX0 Y10 I-10 J0\n",
     "G0 X-10 Y0\nG3 X0 Y-10 I10 F100\nG3 X10 Y0 I0 J10\nG2 X0 Y10 I-10 J0\n"},
    {"G10 L2 sets a system, G10 L20 and G54.1 P an extra one, G154 P Haas's",
     "G10 L2 P2 X100\nG55 G0 X1 Y0\nG10 L20 P1 X50 Y0 Z0\nG54.1 P1 G0 X0 Y0\nG1 X10 F100\nG10 L20 P1 X60\n"
     "G1 X10\nG54 G1 X0\nG10 L20 P20 Y7\nG154 P20 G1 X1 Y1\n",
     "G10 L2 P2 X100\nG55 G0 X1 Y0\nG10 L2 P3 X50\nG56 G0 X0 Y0\nG1 X10 F100\nG10 L2 P3 X60\nG1 X10\n"
     "G54 G1 X0\nG10 L2 P4 Y7\nG57 G1 X1 Y1\n"},
    {"G52 local offset over G10 L2 P0's external one",
     "G10 L2 P0 X5\nG0 X0 Y0\nG52 X10 Y1\nG0 X0 Y0\nG55 X0\nG52 X0 Y0\nG54 X0 Y0\n",
     "G0 X5 Y0\nG0 X15 Y1\nG0 X15\nG0 X5 Y0\n"},
    {"a cycle's K (Haas L) repeats, X- and Y-only blocks drilling, G98 and G99 returns",
     "G0 X0 Y0 Z10\nG90 G99 G81 X0 Y0 Z-5 R1 F100\nX10\nY10\nG98 X20 Z-3\nG91 X5 K2\nY5 L2\nG80\n",
     "G0 X0 Y0 Z10\nG90 G99 G81 X0 Y0 Z-5 R1 F100\nX10\nY10\nG98 X20 Z-3\nG91 X5 L2\nY5 L2\nG80\n"},
    {"a cycle's K0 keeps its data for the blocks that drill, and G80 ends them",
     "G0 X0 Y0 Z10\nG90 G99 G83 Z-5 R1 Q2 F100 K0\nX5 Y5\nX10\nG80\nG91 G81 X10 Z-5 R-1 L0\nX5\nG80\n",
     "G0 X0 Y0 Z10\nG90 G99 G83 X5 Y5 Z-5 R1 Q2 F100\nX10\nG80\nG91 G81 X5 Z-5 R-1\nG80\n"},
};

INSTANTIATE_TEST_SUITE_P(MillCodes, FanucFlow, ::testing::ValuesIn(kMillCases));

struct ErrorCase {
    const char* program;
    const char* error;
};

const ErrorCase kErrorCases[] = {
    {"G1 X1\n#3000=12 (TOOL BROKEN)\nG1 X2\n", "line 2: alarm 12: TOOL BROKEN"},
    {"G1 X1\nM98 P77\nG1 X2\n", "line 2: program O0077 not found"},
    {"G1 X1\nGOTO 5\nN6 G1 X2\n", "line 2: sequence number N5 not found"},
    {"END1\n", "line 1: END of no open DO of this number"},
    {"#1=1/0\n", "line 1: division by zero"},
    {"G1 X1\nIF [1 EQ 1]\n", "line 2: IF without GOTO or THEN"},
    {"G1 X#50\n", "line 1: variable number out of range"},
    {"#0=1\n", "line 1: the variable cannot be set"},
    {"O1\nM98 P1\n", "line 2: calls or loops nested too deep"},  // calls itself without end
    {"G1 X1\nN5 G1 X2\nGOTO 5\n", "line 3: loop did not end by line 1000"},
    // A comma ends the call's block: the drawing pass reads no word past it from the line before.
    {"G65 P9 X1,\nM30\nO9\nG1 X[1+\nM99\nG1 X2 Y2 Z2 F100 P325\n", "line 4: bad expression"},
    {"G0 X4 Z1\nG71 P1 Q2 U0 W0 F0.2\nN2 G1 Z-2\n", "line 2: sequence number N1 not found"},
    {"G0 X4 Z1\nG71 P1 Q2 F0.2\nN1 G0 X1\nG70 P1 Q2\nN2 G1 Z-2\n", "line 4: a lathe cycle inside a cycle's profile"},
    // Its Q never reached: a loop's single passes run into the profile until it is full.
    {"G0 X4 Z1\nG71 P1 Q2 F0.2\nN1 G0 X1\nN3 G90 X2 Z-1\nGOTO 3\n", "line 4: lathe cycle's profile of more than 1024 blocks"},
};

TEST(FanucFlowErrors, StopTheRunNamingTheLine) {
    for (const ErrorCase& c : kErrorCases) {
        TestRun run;
        const std::string path = WriteTempFile("flow.nc", c.program);
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = kDialectFanuc;
        request.mostLinesRun = 1000;
        run.Complete(request);
        EXPECT_EQ(run.State().failed, 1) << c.program;
        EXPECT_EQ(run.State().programErrorLine, c.error[5] - '0') << c.program;
        EXPECT_STREQ(run.State().programError, c.error) << c.program;
        // Both passes read every line of the file once to its end, after the error too.
        const int32_t lines = static_cast<int32_t>(std::count(c.program, c.program + strlen(c.program), '\n'));
        EXPECT_EQ(run.Figures().lines, lines) << c.program;
        EXPECT_EQ(run.State().lineNumber - 1, lines) << c.program;
    }
}

// A program not in the file is found in the program's folder by its number, its lines counted as
// the call's line.
TEST(FanucFlowFiles, ProgramOfTheFolderByItsNumber) {
    const std::string program = WriteTempFile("main.nc", "G1 X1\nM98 P4321 L2\nG1 Y2\n");
    WriteTempFile("O4321.nc", "%\nO4321 (SIDE)\nG91 G1 X3\nG90\nM99\n%\n");
    const std::string written = WriteTempFile("written.ngc", "G1 X1\nG91 G1 X3\nG90\nG91 G1 X3\nG90\nG1 Y2\n");
    const std::string plain = WriteTempFile("plain.nc", "G1 X1\nG1 X7\nG1 Y2\n");
    TestRun a, b, c;
    ViewRequest request = MakeRequest(program.c_str());
    request.dialect = kDialectFanuc;
    a.Complete(request);
    request.fileName = written.c_str();
    request.dialect = kDialectModern;
    b.Complete(request);
    EXPECT_EQ(a.State().failed, 0) << a.State().programError;
    EXPECT_EQ(a.device.calls.size(), b.device.calls.size());
    EXPECT_STREQ(a.State().dimensionsText, b.State().dimensionsText);
    request.fileName = plain.c_str();
    request.dialect = kDialectFanuc;
    c.Complete(request);
    EXPECT_EQ(a.State().lineNumber, c.State().lineNumber);  // the other file's lines are the call's
}

// A lathe's feed per revolution (G99) is timed at S rpm under G97 and at the surface speed S m/min
// at the tool's radius under G96, up to G50's clamp given before or after it; G98 per minute.
TEST(FanucLatheTimes, FeedsPerRevolutionAtTheSpindleSpeedOrTheSurfaceSpeed) {
    const struct {
        const char* program;
        double feedSeconds;
    } cases[] = {
        {"T0101\nG97 S500 M3\nG99\nG0 X50 Z0\nG1 Z-50 F0.2\n", 50 / 0.2 / 500 * 60},
        {"T0101\nG98\nG0 X50 Z0\nG1 Z-50 F100\n", 50 / 100.0 * 60},
        {"T0101\nG96 S100 M3\nG99\nG0 X50 Z0\nG1 Z-50 F0.2\n", 50 / 0.2 * (2 * std::acos(-1.0) * 25 / 100000) * 60},
        {"T0101\nG50 S2000\nG96 S100 M3\nG99\nG0 X2 Z0\nG1 Z-50 F0.2\n", 50 / 0.2 / 2000 * 60},
        {"T0101\nG96 S100 M3\nG50 S2000\nG99\nG0 X2 Z0\nG1 Z-50 F0.2\n", 50 / 0.2 / 2000 * 60},
    };
    for (const auto& c : cases) {
        TestRun run;
        const std::string path = WriteTempFile("lathe.nc", c.program);
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = kDialectFanuc;
        run.Complete(request);
        EXPECT_NEAR(run.Figures().feedSeconds, c.feedSeconds, 1e-9) << c.program;
    }
}

// The roughing passes feed at the cycle's F (or the one in force before it), the profile's own F
// being the finishing pass's: timed as the NGC translation whose profile ends by setting it again.
TEST(FanucLatheTimes, RoughingFeedsAtTheCyclesRate) {
    const char* const programs[][2] = {
        {"T0101\nG97 S600 M3\nG99\nG0 X4 Z1\nG71 U0.5 R0.1\nG71 P1 Q2 U0 W0 F0.4\nN1 G0 X2\nN2 G1 Z-3 F0.1\n",
         "G18 G7 G95\nS600 M3\no1 sub\nG0 X2\nG1 Z-3 F0.1\nF0.4\no1 endsub\nG0 X4 Z1\nG71 Q1 I0.5 R0.1 D0\nG0 X4 Z1\n"},
        {"T0101\nG97 S600 M3\nG99 F0.3\nG0 X4 Z1\nG71 P1 Q2 U0 W0 D0.5\nN1 G0 X2\nN2 G1 Z-3 F0.1\n",
         "G18 G7 G95\nS600 M3 F0.3\no1 sub\nG0 X2\nG1 Z-3 F0.1\nF0.3\no1 endsub\nG0 X4 Z1\nG71 Q1 I0.5 R0.5 D0\nG0 X4 Z1\n"},
    };
    for (const auto& pair : programs) {
        double seconds[2];
        for (int32_t i = 0; i < 2; ++i) {
            TestRun run;
            const std::string path = WriteTempFile(i == 0 ? "rough.nc" : "rough.ngc", pair[i]);
            ViewRequest request = MakeRequest(path.c_str());
            request.dialect = i == 0 ? kDialectFanuc : kDialectModern;
            run.Complete(request);
            seconds[i] = run.Figures().feedSeconds;
        }
        EXPECT_GT(seconds[1], 0) << pair[1];
        EXPECT_NEAR(seconds[0], seconds[1], 1e-9) << pair[0];
    }
}

// The control's switches: block delete skips the blocks that begin with "/" (a GOTO to one's
// sequence number goes on after it); the old decimal-point rule reads a distance word without a
// decimal point in least increments, 0.001 mm or 0.0001 in, and leaves other words and values alone.
TEST(FanucSwitches, BlockDeleteAndTheOldDecimalPoint) {
    struct Case {
        const char* what;
        const char* program;
        int32_t blockDelete;
        int32_t decimalPointOld;
        double highX, highY;
    };
    const Case cases[] = {
        {"a / block runs with the switch off", "G1 X1 F100\n/G1 X5\n/2 Y3\n", 0, 0, 5, 3},
        {"and is skipped with it on", "G1 X1 F100\n/G1 X5\n/2 Y3\n", 1, 0, 1, 0},
        {"a GOTO to a skipped block goes on after it", "GOTO 10\nG1 X9\n/N10 G1 X5\nG1 Y2\n", 1, 0, 0, 2},
        {"X10000 is 10 mm under the old rule, X2.5 and a value as written",
         "G21 G1 X10000 Y2.5 F1000\n#1=7\nG1 Y#1\nG2 X12000 Y5000 I0 J-2000\n", 0, 1, 12, 7},
        {"0.0001 in under G20", "G20 G1 X10000 F1000\nG1 Y2.\n", 0, 1, 1, 2},
        {"a cycle's K counts holes, G51's I J thousandths", "G91 G81 X10000 Z-1000 R-1000 K3 F100\nG90 G80\n"
         "G51 X0 Y0 I2000 J2000\nG1 X15000 Y1000\n", 0, 1, 30, 2},
        {"the new rule: X10 is 10", "G21 G1 X10 Y2 F100\n", 0, 0, 10, 2},
    };
    for (const Case& c : cases) {
        TestRun run;
        const std::string path = WriteTempFile("switches.nc", c.program);
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = kDialectFanuc;
        request.blockDelete = c.blockDelete;
        request.decimalPointOld = c.decimalPointOld;
        run.Complete(request);
        EXPECT_EQ(run.State().failed, 0) << c.what << ": " << run.State().programError;
        EXPECT_NEAR(run.Figures().maxAxis[0], c.highX, 1e-9) << c.what;
        EXPECT_NEAR(run.Figures().maxAxis[1], c.highY, 1e-9) << c.what;
    }
}

// A lathe's T words name tools by their number: T0101 and Haas's T101 are tool 1, T0100 (its offset
// off) changes no tool.
TEST(FanucFigures, ALathesToolsByTheirNumber) {
    TestRun run;
    const std::string path =
        WriteTempFile("tools.nc", "G50 S2000\nT0101\nG0 X20. Z1.\nT0100\nT0202\nG1 Z-5. F0.2\nT101\nG0 X30.\n");
    ViewRequest request = MakeRequest(path.c_str());
    request.dialect = kDialectFanuc;
    run.Complete(request);
    const ToolSet& tools = ReportedTools(run.Figures());
    ASSERT_EQ(tools.count, 2);
    EXPECT_EQ(tools.tools[0], 1);
    EXPECT_EQ(tools.tools[1], 2);
    EXPECT_EQ(tools.changes, 3);
}

// Held-out programs (tests/fixtures/fanuc/NAME.nc) and what LinuxCNC's rs274 measured for their
// hand-made translations (NAME.ngc beside them): bounds, rapid and feed lengths. The automatic
// choice takes the Fanuc reading for each.
TEST(FanucFlowMeasures, AsRs274MeasuresTheirTranslations) {
    struct Case {
        const char* name;
        double low[3];
        double high[3];
        double rapid;
        double feed;
    };
    const Case cases[] = {
        {"bolt", {-38.0, 0.0, -5.0}, {59.3185, 49.3185, 50.0}, 931.338907, 62.0},
        {"subs", {0.0, 0.0, -2.0}, {40.0, 60.0, 5.0}, 226.154759, 259.940948},
        {"haas", {0.0, 0.0, -0.1}, {3.0, 1.0, 1.0}, 7.8, 15.3},
        {"jumps", {0.0, 0.0, -7.0}, {45.0, 40.0, 10.0}, 17.0, 77.591458},
        {"rotate", {0.0, 0.0, -2.0}, {40.0, 40.0, 5.0}, 162.344786, 107.999986},
        {"mill", {0.0, 0.0, -5.0}, {130.0, 75.366773, 10.0}, 527.662949, 153.236107},
        // X as the radius of its diameter. Its finishing stock U W is a shift of the profile, which the
        // NGC translation's D cannot say: the bounds alone.
        {"lathe", {0.0, 0.0, -1.8}, {1.3, 0.0, 0.1}, -1, -1},
        // G71 type I and G70 with no stock, G76 in two blocks, G28 U0 W0: the passes are rs274's.
        {"turned_shaft", {0.0, 0.0, -40.0}, {26.5, 0.0, 4.0}, 694.091813, 586.778687},
        // G71 type II over a neck, which rs274 roughs pocket by pocket: the bounds alone.
        {"turned_neck", {0.0, 0.0, -45.0}, {50.0, 0.0, 50.0}, -1, -1},
    };
    for (const Case& c : cases) {
        const std::string path = SourcePath(std::string("tests/fixtures/fanuc/") + c.name + ".nc");
        TestRun run;
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = ChooseDialect(path.c_str());
        EXPECT_EQ(request.dialect, kDialectFanuc) << c.name;
        run.Complete(request);
        const ProgramFigures& f = run.Figures();
        EXPECT_EQ(run.State().failed, 0) << c.name << ": " << run.State().programError;
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(f.minAxis[i], c.low[i], 1e-3) << c.name << " axis " << i;
            EXPECT_NEAR(f.maxAxis[i], c.high[i], 1e-3) << c.name << " axis " << i;
        }
        if (c.rapid < 0) continue;
        EXPECT_NEAR(f.rapidLength, c.rapid, 1e-3) << c.name;
        EXPECT_NEAR(f.feedLength, c.feed, 1e-3) << c.name;
    }
}

}  // namespace
