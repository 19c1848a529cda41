// SPDX-License-Identifier: MIT
// The modern reading's O-word flow end to end: a program of subroutines, conditions and loops draws
// exactly what the same path written out move by move draws, in both passes; its errors name the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/line_index.h"
#include "run/read_ahead.h"
#include "state/view_state.h"
#include "tests/support/test_support.h"

namespace {

// Runs short G-code programs with O-words and parameters and checks what reaches a recording
// device. Most of the drawing tests write a program to a temporary file, run it in the modern
// reading, and hold its device calls, figures or closing state against a second run whose path is
// spelled out without flow control. The error tests look at the message and line left in the state
// instead. Programs that call subroutines in other files need those files written before the run
// starts. Settings that shape a run, such as threading or the line index, are attached before
// Complete.
struct FlowCase {
    const char* what;
    const char* program;
    const char* written;  // the same path without parameters or O-words
};

// The written path has no offsets, so it shows where moves really end. In the G55 row the offset
// is X7 Y3: X#5241 is 7 and lands on 14, then #5220 is 2, so 20+7 gives 27, and #<_x> is still 7,
// so 7+3 gives Y10. In the G59.2 row #<_coord_system> is 592 and 592-5 gives 587. In the break and
// continue row #1 runs 1 to 4: continue skips the move at 2, and break comes after the move at 4.
const FlowCase kFlowCases[] = {
    {"parameters and expressions", "#1=10\n#2=[#1*2]\nG1 X#1 Y#2\nG1 X[#1+#2] Y[2**3]\n", "G1 X10 Y20\nG1 X30 Y8\n"},
    {"settings take effect after the line's reads", "#1=5\n#1=7 #2=#1\nG1 X#2 Y#1\n", "G1 X5 Y7\n"},
    {"named parameters", "#<side>=12.5\n#<_deep>=-2\nG1 X#<side> Z#<_DEEP>\n", "G1 X12.5 Z-2\n"},
    {"functions in degrees", "G1 X[COS[60]*10] Y[ATAN[1]/[1]]\nG1 XSIN[30]\n", "G1 X5 Y45\nG1 X0.5\n"},
    {"while loop", "#1=0\no1 while [#1 LT 3]\nG1 X[#1*10] Y#1\n#1=[#1+1]\no1 endwhile\nG0 X0\n",
     "G1 X0 Y0\nG1 X10 Y1\nG1 X20 Y2\nG0 X0\n"},
    {"do while", "#1=0\no2 do\nG1 X#1\n#1=[#1+5]\no2 while [#1 LE 10]\n", "G1 X0\nG1 X5\nG1 X10\n"},
    {"repeat", "G91\no3 repeat [4]\nG1 X2 Y1\no3 endrepeat\n", "G91\nG1 X2 Y1\nG1 X2 Y1\nG1 X2 Y1\nG1 X2 Y1\n"},
    {"if, elseif, else",
     "#1=2\no4 if [#1 EQ 1]\nG1 X1\no4 elseif [#1 EQ 2]\nG1 X2\no4 else\nG1 X3\no4 endif\n"
     "o5 if [#1 GT 5]\nG1 Y9\no5 else\nG1 Y4\no5 endif\n",
     "G1 X2\nG1 Y4\n"},
    {"break and continue",
     "#1=0\no6 while [1]\n#1=[#1+1]\no7 if [#1 EQ 2]\no6 continue\no7 endif\nG1 X#1\n"
     "o8 if [#1 GE 4]\no6 break\no8 endif\no6 endwhile\nG1 Y5\n",
     "G1 X1\nG1 X3\nG1 X4\nG1 Y5\n"},
    {"subroutine defined before, arguments and local scope",
     "o<sq> sub\n#<n>=[#1*2]\nG1 X#<n> Y#2\no<sq> endsub\n#1=99\no<sq> call [3] [4]\no<sq> call [5] [6]\nG1 X#1\n",
     "G1 X6 Y4\nG1 X10 Y6\nG1 X99\n"},
    {"subroutine defined after its call, and return", "o100 call [7]\nG1 Y1\nM2\no100 sub\nG1 X#1\no100 return\nG1 X50\no100 endsub\n",
     "G1 X7\nG1 Y1\n"},
    {"nested calls", "o1 sub\nG1 X#1\no2 call [[#1+1]]\no1 endsub\no2 sub\nG1 Y#1\no2 endsub\no1 call [4]\n",
     "G1 X4\nG1 Y5\n"},
    {"predefined parameters read the moves before them", "G0 X10 Y4\nG1 X[#<_x>+5] Y#5421\n", "G0 X10 Y4\nG1 X15 Y4\n"},
    {"the position in the units of the moment", "G21 G0 X25.4\nG20\nG1 X[#<_x>+1] Y[#<_metric>]\n",
     "G21 G0 X25.4\nG20\nG1 X2 Y0\n"},
    {"a probe that may miss leaves #5070 at 0", "G38.3 Z-3\no1 if [#5070 EQ 0]\nG1 X#5063\no1 endif\n",
     "G38.3 Z-3\nG1 X-3\n"},
    {"M73 gives the caller's modes back when the call returns",
     "o<s> sub\nM73\nG20 G91 F5\nG1 X1\no<s> endsub\nG21 G90 F100\no<s> call\nG1 X10\n",
     "G21 G90 F100\nG20 G91 F5\nG1 X1\nG21 G90 F100\nG1 X10\n"},
    {"M73 gives them back on a return too, and only for its own call",
     "o<t> sub\nG91\no<t> endsub\no<s> sub\nM73\nG20\no<t> call\no<s> return\no<s> endsub\nG21\nG0 X5\no<s> call\n"
     "G1 X10\n",
     "G21\nG0 X5\nG20\nG91\nG21 G90\nG1 X10\n"},
    {"M70 saves, M72 restores, M71 forgets", "G21\nM70\nG20\nG1 X1\nM72\nG1 X10\nM71\nG20\nM72\nG1 X1\n",
     "G21\nG20\nG1 X1\nG21\nG1 X10\nG20\nG1 X1\n"},
    {"a false while never runs", "o9 while [0]\nG1 X40\no9 endwhile\nG1 X1\n", "G1 X1\n"},
    {"G10 L2 and G55 in #5220 and #5241, #<_x> in program coordinates",
     "G10 L2 P2 X7 Y3\nG55\nG1 X#5241 Y#5242\nG1 X[#5220*10] Y#<_x>\n", "G1 X14 Y6\nG1 X27 Y10\n"},
    {"G92 in #5210 and #5211, kept by G92.2", "G1 X4\nG92 X0\nG1 X#5211 Y#5210\nG92.2\nG1 Y[#5211+#5210]\n",
     "G1 X4\nG1 X8 Y1\nG1 Y4\n"},
    {"G59.2 in #<_coord_system>, the position in #5420", "G10 L2 P8 X-5\nG59.2\nG1 X#<_coord_system> Y#5420\n",
     "G1 X587 Y5\n"},
    {"offset parameters in the unit of the first move", "G21 G10 L2 P1 X25.4\nG20\nG1 X[#5221/25.4]\n",
     "G21 G1 X50.8\n"},
};

class NgcFlow : public ::testing::TestWithParam<FlowCase> {
protected:
    // The device calls of a run of the program in the modern reading.
    std::vector<RecordedCall> Drawn(const std::string& program, bool threaded, ViewState* end = nullptr) {
        // A fresh run for each call, so modes, parameters and recorded calls of one program can't
        // reach the next.
        TestRun run;
        // The choice has to be made before Complete, which carries the run through to its end.
        SetReadAheadThreaded(run->ahead.get(), threaded);
        const std::string path = WriteTempFile("flow.ngc", program);
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = kDialectModern;
        run.Complete(request);
        // The state is copied out here because run is gone when the function returns.
        if (end) *end = run.State();
        return run.device.calls;
    }
};

TEST_P(NgcFlow, DrawsWhatTheWrittenOutPathDraws) {
    const FlowCase& c = GetParam();
    ViewState flowEnd{}, writtenEnd{};
    // Drawn once, threaded, and used as the reference for both passes of the program, so the
    // unthreaded pass is also held to the threaded drawing.
    const std::vector<RecordedCall> written = Drawn(c.written, true, &writtenEnd);
    for (bool threaded : {true, false}) {
        const std::vector<RecordedCall> drawn = Drawn(c.program, threaded, &flowEnd);
        // An ASSERT, since the loop below indexes written by drawn's size and would read past its
        // end if the program drew more calls.
        ASSERT_EQ(drawn.size(), written.size()) << c.what;
        for (size_t i = 0; i < drawn.size(); ++i) {
            // Compared field by field, so a failure names the call and the number that differ.
            EXPECT_EQ(drawn[i].kind, written[i].kind) << c.what << " call " << i;
            EXPECT_EQ(drawn[i].a, written[i].a) << c.what << " call " << i;
            EXPECT_EQ(drawn[i].b, written[i].b) << c.what << " call " << i;
            EXPECT_EQ(drawn[i].c, written[i].c) << c.what << " call " << i;
            EXPECT_EQ(drawn[i].d, written[i].d) << c.what << " call " << i;
        }
        EXPECT_EQ(flowEnd.failed, 0) << c.what << ": " << flowEnd.programError;
        // Equal drawings alone would not show a line that was passed over without being evaluated.
        EXPECT_EQ(flowEnd.unevaluatedLines, 0) << c.what;
        EXPECT_STREQ(flowEnd.dimensionsText, writtenEnd.dimensionsText) << c.what;
    }
}

// Each row becomes a test of its own, numbered by its place in the table; a row put in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Programs, NgcFlow, ::testing::ValuesIn(kFlowCases));

struct ErrorCase {
    const char* program;
    // The beginning of the expected message, in the form "line N: " with a single digit N, because
    // the test reads the line number out of this text.
    const char* error;
};

const ErrorCase kErrorCases[] = {
    {"G1 X1\no<nowhere> call\nG1 X2\n", "line 2: call to a missing subroutine"},
    {"G1 X1\no1 return\n", "line 2: return outside a subroutine"},
    {"#1=0\nG1 X[1/#1]\n", "line 2: division by zero"},
    {"G1 X1\no1 while [1]\no2 if [1]\n", "line 2: the file ends before the end of this O-word block"},
    {"o1 endwhile\n", "line 1: end, break or continue of no open loop of this name"},
    {"G1 X#<never>\n", "line 1: "},
    {"o1 sub\no1 call\no1 endsub\no1 call\n", "line 2: "},  // calls itself past the deepest nesting
};

TEST(NgcFlowErrors, StopTheRunNamingTheLine) {
    for (const ErrorCase& c : kErrorCases) {
        TestRun run;
        const std::string path = WriteTempFile("flow.ngc", c.program);
        ViewRequest request = MakeRequest(path.c_str());
        request.dialect = kDialectModern;
        run.Complete(request);
        EXPECT_EQ(run.State().failed, 1) << c.program;
        EXPECT_EQ(run.State().programErrorLine, c.error[5] - '0') << c.program;
        // rfind with position 0 can match only at the very start, so this is a prefix test: 0 on a
        // match, npos otherwise.
        EXPECT_EQ(std::string(run.State().programError).rfind(c.error, 0), 0u)
            << c.program << " gave \"" << run.State().programError << "\"";
    }
}

// A loop that never ends stops once it has run its lines, and the listing's index is still whole.
TEST(NgcFlowErrors, EndlessLoopStopsAndEveryLineIsStillIndexed) {
    TestRun run;
    auto index = std::make_unique<LineIndex>();
    ClearLineIndex(index.get(), kDialectModern);
    // The run is handed a plain pointer while the test keeps ownership; it is set before Complete
    // so that lines are indexed from the first one.
    run->lineIndex = index.get();
    const std::string path = WriteTempFile("flow.ngc", "G1 X1\no1 while [1]\nG1 X2\no1 endwhile\nG1 X3\n(end)\n");
    ViewRequest request = MakeRequest(path.c_str());
    request.dialect = kDialectModern;
    run.Complete(request);
    EXPECT_EQ(run.State().failed, 1);
    // The file has six lines, so the 20000000 counts lines as they are run, each turn of the loop
    // adding more. The line named is that of the while.
    EXPECT_STREQ(run.State().programError, "line 2: loop did not end by line 20000000");
    EXPECT_EQ(index->lines, 6);
    EXPECT_EQ(index->complete, 1);
}

TEST(NgcFlowFiles, OutsideSubroutineFromTheProgramsFolder) {
    const std::string program = WriteTempFile("main.ngc", "G1 X1\no<side> call [4]\nG1 Y2\n");
    // The returned path isn't needed: the call finds the file through the subroutine's name, so
    // side.ngc has to match o<side>. With the argument 4 it draws X[4*2], the X8 of the written
    // path.
    WriteTempFile("side.ngc", "o<side> sub\nG1 X[#1*2]\no<side> endsub\n");
    const std::string written = WriteTempFile("written.ngc", "G1 X1\nG1 X8\nG1 Y2\n");
    TestRun a, b;
    ViewRequest request = MakeRequest(program.c_str());
    request.dialect = kDialectModern;
    a.Complete(request);
    // Only the file name changes, so both runs share every other setting.
    request.fileName = written.c_str();
    b.Complete(request);
    EXPECT_EQ(a.State().failed, 0) << a.State().programError;
    EXPECT_EQ(a.device.calls.size(), b.device.calls.size());
    EXPECT_STREQ(a.State().dimensionsText, b.State().dimensionsText);
    EXPECT_EQ(a.State().lineNumber, b.State().lineNumber);  // the outside file's lines count as the call's
}

// A pair of runs: the program and the same path written out, for the bounds and moves they draw;
// the program's run keeps the listing's index of its lines.
struct RunPair {
    TestRun flow, written;
    std::unique_ptr<LineIndex> index = std::make_unique<LineIndex>();
    // The two arguments differ in kind: program is the path of a file already written, writtenOut
    // is G-code text that is put in a file here.
    void Complete(const std::string& program, const std::string& writtenOut) {
        // The index is emptied and given its dialect before the run gets it, since the run fills
        // it as it goes.
        ClearLineIndex(index.get(), kDialectModern);
        flow->lineIndex = index.get();
        const std::string path = WriteTempFile("written.ngc", writtenOut);
        ViewRequest request = MakeRequest(program.c_str());
        request.dialect = kDialectModern;
        flow.Complete(request);
        request.fileName = path.c_str();
        written.Complete(request);
    }
};

// The line must bring its own newline; a count of 0 gives an empty text.
std::string Repeated(const char* line, int32_t count) {
    std::string text;
    for (int32_t i = 0; i < count; ++i) text += line;
    return text;
}

// A subroutine file that calls itself, one level per call, as deep as its second argument says.
TEST(NgcFlowFiles, OutsideRecursionNestsAsDeepAsCalls) {
    // The move stands after the inner call, so the moves are drawn as the calls return. With [0]
    // [5], #1 becomes 1, 2, 3, 4, 5 on the way in; at 5 the condition fails and five levels each
    // draw one X1. Both arguments are passed on because each level has its own #1 and #2.
    WriteTempFile("deep.ngc",
                  "o<deep> sub\n#1=[#1+1]\no10 if [#1 LT #2]\no<deep> call [#1] [#2]\no10 endif\nG91 G1 X1\no<deep> endsub\n");
    // 10 is the deepest nesting that still runs; the case of 11 below must fail.
    for (int32_t depth : {5, 10}) {
        RunPair runs;
        runs.Complete(WriteTempFile("deepmain.ngc", "G21\no<deep> call [0] [" + std::to_string(depth) + "]\nM2\n"),
                      "G21\nG91\n" + Repeated("G1 X1\n", depth));
        const ViewState& a = runs.flow.State();
        EXPECT_EQ(a.failed, 0) << depth << ": " << a.programError;
        EXPECT_EQ(runs.flow.Figures().moves, depth);
        // Each level adds 1 in G91, so the far end in X equals the depth.
        EXPECT_EQ(runs.flow.Figures().maxAxis[0], depth);
        EXPECT_EQ(runs.flow.Figures().maxAxis[1], 0);
        EXPECT_STREQ(a.dimensionsText, runs.written.State().dimensionsText);
        EXPECT_EQ(runs.flow.device.calls.size(), runs.written.device.calls.size());
        EXPECT_EQ(runs.index->lines, 3);  // the outside lines count as the program's call, at every level
        EXPECT_EQ(runs.index->complete, 1);
    }
    TestRun run;
    const std::string tooDeep = WriteTempFile("deepmain.ngc", "G21\no<deep> call [0] [11]\nM2\n");
    ViewRequest request = MakeRequest(tooDeep.c_str());
    request.dialect = kDialectModern;
    run.Complete(request);
    EXPECT_EQ(run.State().failed, 1);
    EXPECT_STREQ(run.State().programError, "deep.ngc: line 4: subroutine calls nested too deeply (10)");
    EXPECT_EQ(run.State().programErrorOutside, 1);
    EXPECT_EQ(run.State().programErrorLine, 2);  // the listing shows the program's call
}

// Ten different subroutine files open at once, each calling the next.
TEST(NgcFlowFiles, ChainOfTenOutsideFiles) {
    for (int32_t i = 1; i <= 10; ++i) {
        const std::string name = "<chain" + std::to_string(i) + ">";
        // The tenth file calls nothing, which ends the chain. In the others the call follows the
        // move, so here the moves are drawn on the way in.
        const std::string next = i < 10 ? "o<chain" + std::to_string(i + 1) + "> call\n" : "";
        WriteTempFile("chain" + std::to_string(i) + ".ngc", "o" + name + " sub\nG91 G1 Y1\n" + next + "o" + name + " endsub\n");
    }
    RunPair runs;
    // The G91 set inside the files stays in force after the calls return, so the program's X2 is
    // incremental, as in the written path.
    runs.Complete(WriteTempFile("chainmain.ngc", "o<chain1> call\nG1 X2\n"), "G91\n" + Repeated("G1 Y1\n", 10) + "G1 X2\n");
    EXPECT_EQ(runs.flow.State().failed, 0) << runs.flow.State().programError;
    EXPECT_EQ(runs.flow.Figures().moves, 11);
    EXPECT_STREQ(runs.flow.State().dimensionsText, runs.written.State().dimensionsText);
}

// An error in an outside file names that file and its line; the run stops at the program's call.
TEST(NgcFlowFiles, ErrorInAnOutsideFileNamesThatFileAndLine) {
    const struct {
        const char* program;
        const char* file;
        const char* text;
        const char* error;
        int32_t programLine;
    } cases[] = {
        {"G1 X1\no<odiv> call [2]\n", "odiv.ngc", "o<odiv> sub\nG1 Y1\no1 if [#1 GT 1]\nG1 X[1/0]\no1 endif\no<odiv> endsub\n",
         "odiv.ngc: line 4: division by zero", 2},
        {"G21\nG1 X1\no<olost> call\n", "olost.ngc", "o<olost> sub\no<nowhere> call\no<olost> endsub\n",
         "olost.ngc: line 2: call to a missing subroutine", 3},
        {"o<oopen> call\n", "oopen.ngc", "o<oopen> sub\nG1 X1\no1 if [0]\nG1 X2\n",
         "oopen.ngc: line 3: the file ends before the end of this O-word block", 1},
        {"o<orec> call [0]\nG1 X1\n", "orec.ngc",
         "o<orec> sub\n#1=[#1+1]\no1 if [#1 LT 3]\no<orec> call [#1]\no1 else\nG1 X[1/0]\no1 endif\no<orec> endsub\n",
         "orec.ngc: line 6: division by zero", 1},
        // The program's own subroutines are not jumped to from an outside file.
        {"o<mine> sub\nG1 Y5\no<mine> endsub\no<ocall> call\n", "ocall.ngc", "o<ocall> sub\nG1 X3\no<mine> call\no<ocall> endsub\n",
         "ocall.ngc: line 3: call to a missing subroutine", 4},
    };
    for (const auto& c : cases) {
        // Each case has a subroutine file name of its own, while errmain.ngc is overwritten from
        // case to case.
        WriteTempFile(c.file, c.text);
        TestRun run;
        const std::string program = WriteTempFile("errmain.ngc", c.program);
        ViewRequest request = MakeRequest(program.c_str());
        request.dialect = kDialectModern;
        run.Complete(request);
        EXPECT_EQ(run.State().failed, 1) << c.file;
        EXPECT_STREQ(run.State().programError, c.error);
        // This flag tells that the message speaks of another file, so its line number must not be
        // looked up in the program's listing.
        EXPECT_EQ(run.State().programErrorOutside, 1) << c.file;
        EXPECT_EQ(run.State().programErrorLine, c.programLine) << c.file;
    }
}

}  // namespace
