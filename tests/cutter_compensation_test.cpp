// SPDX-License-Identifier: MIT
// Tool tables, tool length offsets and cutter radius compensation of the modern reading, against
// figures LinuxCNC's rs274 gives for the same programs and tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "input/ngc/cutter_compensation.h"
#include "input/ngc/modern_interpreter.h"
#include "input/tool_table.h"

namespace {

struct Made {
    int32_t kind;
    double first, second;  // the end in the plane's (X, Y) or (X, Z)
};

// Runs the program's lines and lists the moves made, each block's given pieces in order; *error
// gets the first compensation error's text, or stays empty.
std::vector<Made> RunProgram(const std::vector<const char*>& lines, const ToolTable* table, bool lathe,
                      std::string* error = nullptr) {
    ModalState modal;
    modal.toolTable = table;
    LatheProfile profile{};
    std::vector<Made> made;
    for (const char* text : lines) {
        ModernMove move;
        InterpretModernBlock(&modal, &profile, nullptr, text, &move);
        if (modal.cutter.error != 0) {
            char reason[128];
            CutterErrorMessage(modal.cutter, reason, sizeof reason);
            if (error) *error = reason;
            break;
        }
        ModernMove piece;
        while (NextCutterPiece(&modal, &piece)) made.push_back({piece.kind, piece.end.x, lathe ? piece.end.z : piece.end.y});
        if (move.kind >= kRapid) made.push_back({move.kind, move.end.x, lathe ? move.end.z : move.end.y});
    }
    return made;
}

ToolTable TableOf(const std::vector<const char*>& lines) {
    ToolTable table{};
    table.units = kToolUnitsInch;
    for (const char* line : lines) {
        ToolEntry entry;
        if (ReadToolLine(line, &entry, &table.units) == 1) table.tools[table.count++] = entry;
    }
    return table;
}

void ExpectPath(const std::vector<Made>& made, const std::vector<Made>& want) {
    ASSERT_EQ(made.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(made[i].kind, want[i].kind) << "move " << i;
        EXPECT_NEAR(made[i].first, want[i].first, 1e-4) << "move " << i;
        EXPECT_NEAR(made[i].second, want[i].second, 1e-4) << "move " << i;
    }
}

// An outside square's corners, an inside corner, a tangent arc, an arc to a line inside, entry and exit.
const std::vector<const char*> kProfile = {
    "G20 G17 G90", "T1 M6", "G0 X-1 Y-1 Z0.1", "G41 D1", "G1 X0 Y0 F10", "G1 X2 Y0", "G1 X2 Y1",
    "G3 X1 Y2 R1", "G1 X0 Y1", "G1 X0 Y0.5", "G40", "G0 X-1 Y-1", "M2"};

TEST(CutterCompensation, FollowsTheProfileAsRs274Does) {
    const ToolTable table = TableOf({"T1 P1 D0.25 Z1.5 ;quarter inch"});
    // rs274 -t: the entry beside the first point, the arc round the convex start, the inside corners
    // met where the offset lines cross, the arc's radius less the tool's, the exit from the last point.
    ExpectPath(RunProgram(kProfile, &table, false), {{kRapid, -1, -1},
                                              {kLinear, -0.0884, 0.0884},
                                              {kClockwiseArc, 0.0, 0.125},
                                              {kLinear, 1.875, 0.125},
                                              {kLinear, 1.875, 1.0},
                                              {kCounterClockwiseArc, 1.0503, 1.8736},
                                              {kLinear, 0.125, 0.9482},
                                              {kLinear, 0.125, 0.5},
                                              {kRapid, -1, -1}});
}

TEST(CutterCompensation, JoinsArcsAsRs274Does) {
    const ToolTable table = TableOf({"T1 P1 D0.25"});
    const struct {
        std::vector<const char*> lines;
        std::vector<Made> want;
    } cases[] = {
        // An entry arc by R: it ends beside the programmed end, on a circle through the tool's place.
        {{"G20 T1 M6 F10", "G0 X-1 Y0", "G41 D1", "G3 X0 Y1 R1", "G1 X-1", "G40 G0 X-2"},
         {{kRapid, -1, 0}, {kCounterClockwiseArc, -0.1328, 0.875}, {kLinear, -1, 0.875}, {kRapid, -2, 1}}},
        // Arc into arc, tangent and then outside; an arc round the corner to a line, and round the next.
        {{"G20 T1 M6 F10", "G0 X0 Y0", "G42 D1", "G1 X1", "G3 X2 Y0 R0.5", "G2 X3 Y0 R0.5", "G1 X4 Y1", "G1 X3 Y2",
          "G40 G0 X5"},
         {{kRapid, 0, 0},
          {kLinear, 0.8876, -0.125},
          {kCounterClockwiseArc, 2.125, 0},
          {kClockwiseArc, 2.875, 0},
          {kCounterClockwiseArc, 3.0884, -0.0884},
          {kLinear, 4.0884, 0.9116},
          {kCounterClockwiseArc, 4.0884, 1.0884},
          {kLinear, 3.0884, 2.0884},
          {kRapid, 5, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[3]);
        ExpectPath(RunProgram(c.lines, &table, false), c.want);
    }
}

TEST(CutterCompensation, WithoutATableOrWithD0ThePathIsAsProgrammed) {
    const ToolTable zero = TableOf({"T1 P1 D0 Z0"});
    for (const ToolTable* table : {static_cast<const ToolTable*>(nullptr), &zero}) {
        const std::vector<Made> made = RunProgram(kProfile, table, false);
        ASSERT_EQ(made.size(), 8u);
        EXPECT_DOUBLE_EQ(made[2].first, 2.0);
        EXPECT_DOUBLE_EQ(made[2].second, 0.0);
        EXPECT_DOUBLE_EQ(made[4].first, 1.0);
        EXPECT_DOUBLE_EQ(made[4].second, 2.0);
    }
}

TEST(CutterCompensation, CutsALatheProfileInXZ) {
    // G42.1 with a diameter in G18, the tool's centre and (L2) the point a lathe tool of
    // orientation 2 controls, off the centre by the radius in X and Z: rs274's moves for each.
    const struct {
        const char* on;
        std::vector<Made> want;
    } cases[] = {
        {"G42.1 D0.1",
         {{kRapid, 1, 0.5}, {kLinear, 0.55, -0.0207}, {kLinear, 0.55, -1.0}, {kClockwiseArc, 0.8, -1.25},
          {kLinear, 1.0, -1.25}, {kRapid, 1.2, -1.3}}},
        {"G42.1 D0.1 L2",
         {{kRapid, 1, 0.5}, {kLinear, 0.5, -0.0707}, {kLinear, 0.5, -1.05}, {kClockwiseArc, 0.75, -1.3},
          {kLinear, 0.95, -1.3}, {kRapid, 1.2, -1.3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        ExpectPath(RunProgram({"G18 G20 G90", "G0 X1 Z0.5", c.on, "G1 X0.5 Z0 F10", "G1 Z-1", "G2 X0.8 Z-1.3 R0.3",
                               "G1 X1", "G40 G0 X1.2", "M2"},
                              nullptr, true),
                   c.want);
    }
}

TEST(CutterCompensation, LeavesFromWhereTheCompensatedPathEnded) {
    const ToolTable table = TableOf({"T1 P1 D0.1"});
    ModalState modal;
    modal.toolTable = &table;
    LatheProfile profile{};
    // The last move each line made: the block's own, or the last piece it gave.
    ModernMove made{};
    auto run = [&](const char* line) {
        ModernMove move, piece;
        InterpretModernBlock(&modal, &profile, nullptr, line, &move);
        if (move.kind >= kRapid) made = move;
        while (NextCutterPiece(&modal, &piece)) made = piece;
    };
    for (const char* line : {"G20 T1 M6 F60", "G0 X-1 Y0", "G41 D1", "G1 X0 Y0", "G1 X1 Y0", "G40"}) run(line);
    EXPECT_DOUBLE_EQ(made.end.y, 0.05);
    // rs274: the exit move goes from (1, 0.05); after a tool change the program's position is there.
    run("G0 Z1");
    EXPECT_DOUBLE_EQ(made.start.y, 0.05);
    EXPECT_DOUBLE_EQ(made.end.y, 0.0);
    for (const char* line : {"G41 D1", "G1 X2", "G1 X3", "G40", "T1 M6", "G0 Z2"}) run(line);
    EXPECT_DOUBLE_EQ(made.end.x, 3.0);
    EXPECT_DOUBLE_EQ(made.end.y, 0.05);
    EXPECT_DOUBLE_EQ(made.end.z, 2.0);
}

TEST(CutterCompensation, StopsWhereRs274Stops) {
    const ToolTable table = TableOf({"T1 P1 D0.25"});
    const struct {
        std::vector<const char*> lines;
        const char* reason;
    } cases[] = {
        {{"G20 T1 M6", "G0 X-1 Y0", "G41 D1", "G1 X0 Y0 F10", "G3 X0.2 Y0 I0.1 J0", "G1 X1"},
         "Tool radius not less than arc radius with comp"},
        {{"G20 T1 M6", "G41 D1", "G0 X0.1", "G1 X1"},
         "Length of cutter compensation entry move is not greater than the tool radius"},
        {{"G20 T1 M6", "G41 D1", "G0 X2", "G40", "G2 X3 Y1 R1"},
         "The move just after exiting cutter compensation mode must be straight, not an arc"},
        {{"G20 G19 G41 D1"}, "Cutter radius compensation allowed only in XY, XZ planes"},
        {{"G20 T1 M6", "G41 D1", "G41 D1"}, "Cannot turn cutter radius comp on when on"},
        {{"G20 T1 M6", "G41 D1", "G19"}, "Cannot change planes with cutter radius compensation on"},
        {{"G20 T1 M6", "G41 D1", "G28"}, "Cannot use g28 or g30 with cutter radius comp"},
        {{"G20 T1 M6", "G41 D1", "G43 H1"}, "Cannot change tool offset with cutter radius compensation on"},
        {{"G20 G41.1", "G0 X1"}, "G41.1 or G42.1 with no D word"},
        {{"G20 T1 M6", "G41 D1", "G0 X2", "G1 X3 F10", "G54"}, "Cannot change coordinate systems with cutter radius compensation on"},
        {{"G20 T1 M6", "G41 D1", "G0 X2", "G10 L2 P1 X1"},
         "Cannot change the active coordinate system with cutter radius compensation on"},
        {{"G20 T1 M6", "G41 D1", "G0 X2", "G81 X1 Y1 Z-1 R1 F10"}, "Cannot use canned cycles with cutter compensation on"},
        // A table that has not the tool a word names: rs274 refuses the T, H or D word.
        {{"G20 T5 M6"}, "Requested tool 5 not found in the tool table"},
        {{"G20 T1 M6", "G43 H5"}, "Requested tool 5 not found in the tool table"},
        {{"G20 T1 M6", "G18 G41 D3"}, "Requested tool 3 not found in the tool table"},
        // Into a slot narrower than the tool: the trimmed line would run backwards.
        {{"G20 T1 M6", "G0 X-1 Y1", "G41 D1", "G1 X0 Y1 F10", "G1 X0 Y0", "G1 X0.1 Y0", "G1 X0.1 Y1"},
         "Straight feed in concave corner cannot be reached by the tool without gouging"},
    };
    for (const auto& c : cases) {
        std::string error;
        RunProgram(c.lines, &table, false, &error);
        EXPECT_EQ(error, c.reason) << c.lines.back();
    }
}

TEST(CutterCompensation, TakesANearlyTangentCornerForNoneAsRs274Does) {
    // A CAM program's slot: the line turns into the arc by 0.019 rad, under LinuxCNC's 0.05, so no
    // arc rounds it, and G40's end of the arc then lies back along it: rs274 refuses the G40 block.
    const ToolTable table = TableOf({"T1 P1 D0.1"});
    std::string error;
    RunProgram({"G20 G17 G90 F10", "T1 M6", "G0 X2.8714 Y0.3138 Z-0.43", "G1 G41 X2.5825 Y-0.4028 D1",
                "G3 X2.9011 Y-0.734 I0.3249 J-0.0063", "G2 X2.896 Y-1.266 I-0.0051 J-0.266", "G1 X1.904",
                "G2 Y-0.734 I0. J0.266", "G1 X2.896", "X2.9011", "G3 X3.2324 Y-0.4154 I0.0063 J0.3249",
                "G1 G40 X2.9584 Y-0.3601"},
               &table, false, &error);
    EXPECT_EQ(error, "Arc move in concave corner cannot be reached by the tool without gouging");
}

TEST(ToolLength, MovesTheProgramPositionByTheChangeAsRs274Does) {
    const ToolTable table = TableOf({"T1 P1 D0.25 Z1.5 X0.1", "T2 P2 D6 Z10"});
    // rs274 -t: after G49 the X offset's removal moves X to 1.1; G43.2 adds tool 2's to G43.1's.
    ModalState modal;
    modal.toolTable = &table;
    LatheProfile profile{};
    ModernMove move;
    const char* lines[] = {"G20 G0 X0 Y0 Z1", "G43 H1", "G0 X1 Y1 Z1", "G1 Z0 F10", "G49", "G0 Z2"};
    for (const char* line : lines) InterpretModernBlock(&modal, &profile, nullptr, line, &move);
    EXPECT_DOUBLE_EQ(move.end.x, 1.1);
    EXPECT_DOUBLE_EQ(move.end.z, 2.0);
    InterpretModernBlock(&modal, &profile, nullptr, "G43.1 Z0.5", &move);
    InterpretModernBlock(&modal, &profile, nullptr, "G43.2 H2", &move);
    EXPECT_DOUBLE_EQ(modal.toolOffset[2], 10.5);
    EXPECT_DOUBLE_EQ(modal.axisZ, 2.0 - 10.5);
}

TEST(ToolLength, AppliesInTheBlockOfItsMoveAndUnderAMachineMove) {
    const ToolTable table = TableOf({"T1 P1 Z1.5 X0.1"});
    ModalState modal;
    modal.toolTable = &table;
    LatheProfile profile{};
    ModernMove move;
    // rs274 -t: the block's move takes X from the moved position and starts where the last ended;
    // G53 places the spindle, the tip the offset below it.
    InterpretModernBlock(&modal, &profile, nullptr, "G20 G0 X1 Y1 Z1", &move);
    InterpretModernBlock(&modal, &profile, nullptr, "G43 H1 Z0.5", &move);
    EXPECT_DOUBLE_EQ(move.start.x, 1.0);
    EXPECT_DOUBLE_EQ(move.start.z, 1.0);
    EXPECT_DOUBLE_EQ(move.end.x, 0.9);
    EXPECT_DOUBLE_EQ(move.end.z, 0.5);
    InterpretModernBlock(&modal, &profile, nullptr, "G53 G0 Z0", &move);
    EXPECT_DOUBLE_EQ(move.end.x, 0.9);
    EXPECT_DOUBLE_EQ(move.end.z, -1.5);
}

TEST(ToolTable, ReadsLinuxCncLines) {
    const struct {
        const char* line;
        int32_t kind;
        int32_t tool;
        double diameter, z;
        int32_t orientation;
    } cases[] = {
        {"T1 P1 D0.125000 Z+0.511000 ;1/8 end mill", 1, 1, 0.125, 0.511, 0},
        {"t12 p3 x0.1 z-2 d.5 i95 j155 q2", 1, 12, 0.5, -2, 2},
        {"T99999 P99999 Z+0.100000 ;big tool number", 1, 99999, 0, 0.1, 0},
        {"   ; a comment line", 0, 0, 0, 0, 0},
        {"", 0, 0, 0, 0, 0},
        {"P1 D0.1", -1, 0, 0, 0, 0},     // no tool number
        {"T1 D0.1 M3", -1, 0, 0, 0, 0},  // a word a table has not
        {"T1 Dx", -1, 0, 0, 0, 0},
        {"T1.5 D1", -1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        ToolEntry entry;
        int32_t units = kToolUnitsInch;
        ASSERT_EQ(ReadToolLine(c.line, &entry, &units), c.kind) << c.line;
        if (c.kind != 1) continue;
        EXPECT_EQ(entry.tool, c.tool) << c.line;
        EXPECT_DOUBLE_EQ(entry.diameter, c.diameter) << c.line;
        EXPECT_DOUBLE_EQ(entry.offset[2], c.z) << c.line;
        EXPECT_EQ(entry.orientation, c.orientation) << c.line;
    }
    ToolEntry entry;
    int32_t units = kToolUnitsInch;
    EXPECT_EQ(ReadToolLine("; units: mm", &entry, &units), 0);
    EXPECT_EQ(units, kToolUnitsMillimetre);
    EXPECT_EQ(ReadToolLine("T1 D1 ; units: inch", &entry, &units), 1);
    EXPECT_EQ(units, kToolUnitsMillimetre);  // only a comment line states the unit
}

TEST(ToolTable, ReadsAFileIntoItsFixedTableAndSaysWhatItPassedOver) {
    const std::string path = ::testing::TempDir() + "quarnel_tools.tbl";
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fputs("T1 P1 D6 Z0 ;six\nnot a tool\n", f);
    for (int32_t t = 2; t <= kMostTools + 5; ++t) fprintf(f, "T%d P%d D0.1\n", t, t);
    fclose(f);
    ToolTable* table = new ToolTable;
    EXPECT_EQ(ReadToolTable(path.c_str(), table), 0);
    EXPECT_EQ(table->count, kMostTools);
    EXPECT_EQ(table->passedOver, 5);
    EXPECT_EQ(table->errorLine, 2);
    EXPECT_STREQ(table->error, "line 2: not a tool");
    ASSERT_NE(FindTool(table, 1), nullptr);
    EXPECT_DOUBLE_EQ(FindTool(table, 1)->diameter, 6.0);
    EXPECT_EQ(FindTool(table, kMostTools + 3), nullptr);
    EXPECT_DOUBLE_EQ(ToolUnitFactor(table, kUnitsMillimetre), 25.4);
    EXPECT_NE(ReadToolTable((path + ".none").c_str(), table), 0);
    EXPECT_EQ(table->count, 0);
    EXPECT_NE(table->error[0], '\0');
    delete table;
    remove(path.c_str());
}

}  // namespace
