// SPDX-License-Identifier: MIT
// The cut simulation against surfaces known exactly: each program is run with its tool table and the
// height map read at chosen points, which must match the tool's profile within a cell.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "sim/cut_simulation.h"
#include "sim/stock_box.h"
#include "sim/tool_shapes.h"
#include "support/test_support.h"

namespace {

constexpr char kTable[] =
    "; units: mm\n"
    "T1 P1 D6 Z0 ;6 mm flat end mill\n"
    "T2 P2 D6 Z0 ;6 mm ball end mill\n"
    "T3 P3 D10 Z0 ;V bit 90 deg\n"
    "T4 P4 D4 Z0 ;flat 4 mm\n"
    "T5 P5 D8 Z0 ;8 mm drill\n";

struct Simulated {
    std::unique_ptr<CutSimulation> sim;
    std::unique_ptr<RunRecord> run = std::make_unique<RunRecord>();
    const HeightMap& Map() const { return sim->Map(); }
    // The height of the cell whose centre is nearest (x, y).
    double At(double x, double y) const {
        const HeightMap& map = Map();
        const int32_t column = static_cast<int32_t>(std::floor((x - map.x0) / map.cell));
        const int32_t row = static_cast<int32_t>(std::floor((map.y1 - y) / map.cell));
        EXPECT_TRUE(column >= 0 && column < map.columns && row >= 0 && row < map.rows) << x << ", " << y;
        return HeightAt(map, column, row);
    }
};

// Runs `program` (G21, the NGC reading) with the table above over the stock 0..40 x 0..40 x -10..0
// (unless `stock` says otherwise), `cells` cells along a side.
Simulated Simulate(const std::string& program, int32_t cells = 400, const char* stock = "0:40,0:40,-10:0",
                   bool table = true) {
    static int count = 0;
    const std::string file = WriteTempFile("sim" + std::to_string(++count) + ".ngc", program);
    const std::string tools = WriteTempFile("sim" + std::to_string(count) + ".tbl", kTable);
    SimSettings settings;
    settings.cells = cells;
    settings.stockGiven = stock != nullptr;
    if (stock) {
        EXPECT_TRUE(ReadStockBox(stock, &settings.stock));
    }
    Simulated result;
    result.sim = std::make_unique<CutSimulation>(settings);
    result.run->moveSink = result.sim.get();
    ViewRequest request = MakeRequest(file.c_str());
    request.dialect = kDialectModern;
    if (table) request.toolTableFile = tools.c_str();
    RunToCompletion(result.run.get(), request);
    EXPECT_FALSE(result.run->state.failed);
    return result;
}

double Segment(double x, double y, double x0, double x1, double yLine) {
    const double dx = x < x0 ? x0 - x : x > x1 ? x - x1 : 0;
    return std::hypot(dx, y - yLine);
}

double Top(double z) { return z < 0 ? z : 0; }

// The exact surfaces the programs below cut, Z at (x, y).
double Pocket(double x, double y) {
    const double dx = std::fmax(std::fmax(10 - x, x - 30), 0), dy = std::fmax(std::fmax(10 - y, y - 30), 0);
    return std::hypot(dx, dy) <= 3 ? -2 : 0;
}
double BallSlot(double x, double y) {
    const double d = Segment(x, y, 0, 40, 20);
    return d <= 3 ? Top(-2 + 3 - std::sqrt(9 - d * d)) : 0;
}
double VeeGroove(double x, double y) {
    const double d = Segment(x, y, 0, 40, 20);
    return d <= 5 ? Top(-2 + d) : 0;
}
double CircularSlot(double x, double y) { return std::fabs(std::hypot(x - 20, y - 20) - 10) <= 2 ? -1 : 0; }
double DrillPoint(double x, double y) {
    const double d = std::hypot(x - 20, y - 20);
    return d <= 4 ? -5 + d / std::tan(59 * 3.14159265358979323846 / 180) : 0;
}
double FlatRamp(double x, double y) {
    const double dy = y - 20;
    if (std::fabs(dy) > 3) return 0;
    const double reach = x + std::sqrt(9 - dy * dy);
    return -(reach < 40 ? reach : 40) / 10;
}

std::string PocketProgram() {
    std::string p = "G21 G90 T1 M6\nG0 X10 Y10 Z5\nG1 Z-2 F500\nX30\nY30\nX10\nY10\n";
    for (int y = 13; y < 30; y += 3) p += "G1 Y" + std::to_string(y) + (y % 2 ? " X30\n" : " X10\n") + "";
    return p + "G0 Z5\nM2\n";
}

// The ball-nose slot in steps of one cell, each stamped rather than swept.
std::string BallStepsProgram() {
    std::string p = "G21 G90 T2 M6\nG0 X0 Y20 Z5\nG1 Z-2 F100\n";
    for (int i = 1; i <= 400; ++i) p += "G1 X" + std::to_string(i / 10.0) + "\n";
    return p + "G0 Z5\nM2\n";
}

struct SurfaceCase {
    const char* id;
    const char* name;
    std::string program;
    double (*surface)(double x, double y);
};

const SurfaceCase kSurfaces[] = {
    {"Pocket", "flat end mill pocket: floor, walls at the tool's edge, corners of its radius", PocketProgram(), Pocket},
    {"BallSlot", "ball-nose slot", "G21 G90 T2 M6\nG0 X0 Y20 Z5\nG1 Z-2 F100\nG1 X40\nG0 Z5\nM2\n", BallSlot},
    {"BallSteps", "ball-nose slot in steps of a cell", BallStepsProgram(), BallSlot},
    {"VeeGroove", "90-degree V groove", "G21 G90 T3 M6\nG0 X0 Y20 Z5\nG1 Z-2 F100\nG1 X40\nG0 Z5\nM2\n", VeeGroove},
    {"CircularSlot", "circular slot", "G21 G90 T4 M6\nG0 X30 Y20 Z5\nG1 Z-1 F100\nG2 X30 Y20 I-10 J0\nG0 Z5\nM2\n",
     CircularSlot},
    {"DrillPoint", "118-degree drill point", "G21 G90 T5 M6\nG0 X20 Y20 Z5\nG81 R1 Z-5 F100\nG80\nG0 Z5\nM2\n", DrillPoint},
    {"FlatRamp", "flat end mill ramp", "G21 G90 T1 M6\nG0 X0 Y20 Z5\nG1 Z0 F100\nG1 X40 Z-4\nG0 Z5\nM2\n", FlatRamp},
};

class ExactSurface : public ::testing::TestWithParam<SurfaceCase> {};

// Every cell of the map holds the surface at some point of the cell (its centre or a corner, so a
// wall may fall anywhere within it), to the map's 16-bit step.
TEST_P(ExactSurface, EveryCellMatchesTheToolsProfileWithinACell) {
    const SurfaceCase& c = GetParam();
    const Simulated s = Simulate(c.program);
    const HeightMap& map = s.Map();
    ASSERT_EQ(map.columns, 400);
    ASSERT_EQ(map.rows, 400);
    const double step = (map.z1 - map.z0) / 65535 * 1.5;
    const double h = map.cell / 2;
    int32_t wrong = 0;
    for (int32_t row = 0; row < map.rows; ++row) {
        for (int32_t column = 0; column < map.columns; ++column) {
            const double x = CellX(map, column), y = CellY(map, row);
            double low = c.surface(x, y), high = low;
            for (const double dx : {-h, h})
                for (const double dy : {-h, h}) {
                    low = std::fmin(low, c.surface(x + dx, y + dy));
                    high = std::fmax(high, c.surface(x + dx, y + dy));
                }
            const double z = HeightAt(map, column, row);
            if ((z < low - step || z > high + step) && ++wrong <= 5)
                ADD_FAILURE() << c.name << ": " << z << " at " << x << ", " << y << " not in " << low << " .. " << high;
        }
    }
    EXPECT_EQ(wrong, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Tools, ExactSurface, ::testing::ValuesIn(kSurfaces),
                         [](const ::testing::TestParamInfo<SurfaceCase>& info) { return std::string(info.param.id); });

}  // namespace
namespace {

// A circle as wide as the stock at 4,096 cells: its chords must stray from it by less than a cell,
// finer than the picture's 5-degree chords.
TEST(CutSimulation, ArcsOfAnyRadiusStayWithinACell) {
    const Simulated s = Simulate("G21 G90 T4 M6\nG0 X100 Y0 Z5\nG1 Z-1 F100\nG2 X100 Y0 I-100 J0\nG0 Z5\nM2\n", 4096,
                                 "-110:110,-110:110,-5:0");
    const HeightMap& map = s.Map();
    int32_t wrong = 0;
    for (int32_t i = 0; i < 720; ++i) {
        const double a = i * 3.14159265358979323846 / 360;
        for (double r = 97; r <= 103; r += map.cell / 3) {
            const double off = std::fabs(r - 100) - 2;
            if (std::fabs(off) < map.cell) continue;
            const double expected = off < 0 ? -1 : 0;
            if (std::fabs(s.At(r * std::cos(a), r * std::sin(a)) - expected) > 1e-3) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
namespace {

// A ball-nose ramp: the lowest point of the ball over a cell lies anywhere along the move, found by
// search; checked against a dense walk of the move along two sections.
TEST(CutSimulation, BallRampFollowsTheLowestPointOfTheBall) {
    const Simulated s = Simulate("G21 G90 T2 M6\nG0 X0 Y20 Z5\nG1 Z0 F100\nG1 X40 Y24 Z-4\nG0 Z5\nM2\n");
    const HeightMap& map = s.Map();
    const auto lowest = [](double x, double y) {
        double z = 0;
        for (int32_t i = 0; i <= 20000; ++i) {
            const double t = i / 20000.0, d = std::hypot(x - 40 * t, y - 20 - 4 * t);
            if (d <= 3) z = std::fmin(z, -4 * t + 3 - std::sqrt(9 - d * d));
        }
        return z;
    };
    for (int32_t i = 0; i < map.rows; ++i) {
        const double x = CellX(map, 200), y = CellY(map, i);
        EXPECT_NEAR(HeightAt(map, 200, i), lowest(x, y), 5e-4) << x << ", " << y;
        const double x2 = CellX(map, i), y2 = CellY(map, 180);
        EXPECT_NEAR(HeightAt(map, i, 180), lowest(x2, y2), 5e-4) << x2 << ", " << y2;
    }
}

// What the simulation tells of a program: its rapids into the stock, the stock made from its
// bounds, and the tools whose size it assumed.
TEST(CutSimulation, CountsRapidsIntoTheStockAndTheToolsItAssumed) {
    const Simulated s = Simulate("G21 G90\nG0 X0 Y0 Z5\nG1 Z-1 F100\nX10\nG0 X10 Y10\nG0 Z5\nG0 X20 Z-0.5\nM2\n", 400,
                                 nullptr, false);
    const SimFigures& f = s.sim->Figures();
    EXPECT_EQ(f.rapidsIntoStock, 2);
    EXPECT_EQ(f.firstRapidLine, 5);
    ASSERT_EQ(f.assumedCount, 1);
    EXPECT_EQ(f.assumed[0], -1);
    // The default tool is 3 mm across: the stock is the bounds widened by 1.5, its top at 0.
    EXPECT_DOUBLE_EQ(f.stock.min[0], -1.5);
    EXPECT_DOUBLE_EQ(f.stock.max[0], 21.5);
    EXPECT_DOUBLE_EQ(f.stock.min[1], -1.5);
    EXPECT_DOUBLE_EQ(f.stock.max[1], 11.5);
    EXPECT_DOUBLE_EQ(f.stock.max[2], 0);
    EXPECT_LT(f.stock.min[2], -1);
    // The cut of the feed and of both rapids: 3 x 10 mm at depth 1 with round ends, and the rest.
    EXPECT_GT(RemovedVolume(s.Map()), 3 * 10 + 3.14159 * 1.5 * 1.5);
}

// A rapid back over the slot the tool has just cut in short (stamped) steps cuts nothing new.
TEST(CutSimulation, ARapidOverWhatTheToolCutIsNoRapidIntoTheStock) {
    std::string program = BallStepsProgram();
    program.insert(program.find("G0 Z5\nM2"), "G0 X37 Z1\n");
    const Simulated s = Simulate(program);
    EXPECT_EQ(s.sim->Figures().rapidsIntoStock, 0);
}

// Tools named by a CAM post's comments, and by a table's words.
TEST(ToolShapes, AreReadFromCommentsAndWords) {
    struct Case {
        const char* text;
        bool comment;  // read as a CAM comment (else a table line's words over a 6 mm tool)
        bool read;
        int32_t tool;
        int32_t kind;
        double radius, corner, angle;
    };
    const Case cases[] = {
        {"T1 D=6. CR=0. - ZMIN=-5. - flat end mill)", true, true, 1, kToolFlat, 3, 0, 0},
        {"T2 D=6. CR=3. - ZMIN=-5. - ball end mill)", true, true, 2, kToolBall, 3, 3, 0},
        {"T3 D=10 CR=1 - bull nose end mill", true, true, 3, kToolBullNose, 5, 1, 0},
        {"T4 D=12. CR=0. TAPER=45deg - ZMIN=-1. - chamfer mill", true, true, 4, kToolVee, 6, 0, 90},
        {"T12 D=5. CR=0. TAPER=118deg - drill", true, true, 12, kToolDrill, 2.5, 0, kDrillAngle},
        {"T5 D=8 - drill", true, true, 5, kToolDrill, 4, 0, kDrillAngle},
        {"T6 D=3.175 - engraver 60 deg", true, true, 6, kToolVee, 1.5875, 0, 60},
        {"T7 ID=4 - boring bar", true, false, 0, 0, 0, 0, 0},
        {"TOOL CHANGE", true, false, 0, 0, 0, 0, 0},
        {"6mm ball end mill", false, true, 0, kToolBall, 3, 0, 0},
        {"V-bit 30\xc2\xb0", false, true, 0, kToolVee, 3, 0, 30},
        {"spot drill 90deg", false, true, 0, kToolDrill, 3, 0, 90},
        {"bull nose CR=0.5", false, true, 0, kToolBullNose, 3, 0.5, 0},
        {"4 flute", false, true, 0, kToolFlat, 3, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t tool = 0;
        ToolShape shape{kToolFlat, 3, 0, 0};
        const bool read = c.comment ? ReadToolComment(c.text, &tool, &shape) : (NameToolShape(c.text, &shape), true);
        ASSERT_EQ(read, c.read) << c.text;
        if (!read) continue;
        EXPECT_EQ(tool, c.tool) << c.text;
        EXPECT_EQ(shape.kind, c.kind) << c.text;
        EXPECT_DOUBLE_EQ(shape.radius, c.radius) << c.text;
        EXPECT_DOUBLE_EQ(shape.cornerRadius, c.corner) << c.text;
        if (c.kind == kToolVee || c.kind == kToolDrill) {
            EXPECT_DOUBLE_EQ(shape.angle, c.angle) << c.text;
        }
    }
}

// A tool change's comment with a size: the line's T word names the tool, the size its unit.
TEST(ToolShapes, AreReadFromAToolChangesComment) {
    struct Case {
        const char* line;
        int32_t units;
        bool read;
        int32_t tool, kind;
        double radius;
    };
    const Case cases[] = {
        {"T1 M6 (6 mm end mill)", kUnitsMillimetre, true, 1, kToolFlat, 3},
        {"N40 T12 M06 (3 mm ball end mill)", kUnitsMillimetre, true, 12, kToolBall, 1.5},
        {"T2 M6 (0.25 in drill)", kUnitsMillimetre, true, 2, kToolDrill, 3.175},
        {"T3 M6 (6.35mm flat)", kUnitsInch, true, 3, kToolFlat, 0.125},
        {"M6 (6 mm end mill)", kUnitsMillimetre, false, 0, 0, 0},
        {"T4 M6 (roughing, 4 flutes)", kUnitsMillimetre, false, 0, 0, 0},
        {"(T5) G0 X1 (6 mm)", kUnitsMillimetre, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t tool = 0;
        ToolShape shape{};
        const char* comment = strrchr(c.line, '(') + 1;
        ASSERT_EQ(ReadToolNote(c.line, comment, c.units, &tool, &shape), c.read) << c.line;
        if (!c.read) continue;
        EXPECT_EQ(tool, c.tool) << c.line;
        EXPECT_EQ(shape.kind, c.kind) << c.line;
        EXPECT_NEAR(shape.radius, c.radius, 1e-12) << c.line;
    }
}

TEST(StockBox, IsReadAsThreeRanges) {
    StockBox stock{};
    ASSERT_TRUE(ReadStockBox("-1:2.5,0:10,-20:0", &stock));
    EXPECT_DOUBLE_EQ(stock.min[0], -1);
    EXPECT_DOUBLE_EQ(stock.max[0], 2.5);
    EXPECT_DOUBLE_EQ(stock.max[1], 10);
    EXPECT_DOUBLE_EQ(stock.min[2], -20);
    for (const char* bad : {"", "0:1,0:1", "0:1,0:1,0:1,", "1:0,0:1,0:1", "0:1,0:1,0:0", "0:1;0:1;0:1", "a:1,0:1,0:1",
                            "0:1,0:1,0:1x"})
        EXPECT_FALSE(ReadStockBox(bad, &stock)) << bad;
}

}  // namespace
namespace {

// A lathe's program turns a profile of revolution from the bar: the radius at each cell along Z is
// the tool point's, where it passed, and a rapid into the bar is counted.
TEST(CutSimulation, TurnsALathesProgramFromTheBar) {
    const Simulated s = Simulate("G18 G21 G90 G8\nG0 X25 Z1\nG0 X12 Z1\nG1 Z-20 F0.2\nG1 X16 Z-30\nG1 Z-40\n"
                                 "G0 X25\nG0 Z-10\nG0 X5\nG0 X25\nG0 X5 Z1000000000000\nG0 Z2000000000000\nG0 X25\nM2\n",
                                 400, "-20:20,-20:20,-40:0", false);
    const SimFigures& f = s.sim->Figures();
    ASSERT_TRUE(f.turned);
    const TurnedProfile& p = s.sim->Turned();
    ASSERT_EQ(p.cells, 400);
    EXPECT_DOUBLE_EQ(p.bar, 20);
    int32_t wrong = 0, rapidCells = 0;
    for (int32_t i = 0; i < p.cells; ++i) {
        const double z = p.z0 + (i + 0.5) * p.cell;
        const double expected = z > -20 ? 12 : z > -30 ? 12 + (-20 - z) * 0.4 : 16;
        const double r = p.radius[static_cast<size_t>(i)];
        // The rapid at Z -10, on a cells' border, cut one of the two to its radius.
        if (z > -10.1 && z < -9.9 && r == 5) ++rapidCells;
        else if (std::fabs(r - expected) > 1e-9) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(rapidCells, 1);
    EXPECT_EQ(f.rapidsIntoStock, 1);
    EXPECT_EQ(f.firstRapidLine, 9);
    // pi (20^2 - r^2) along the bar: the straight parts, the taper's integral, and the rapid's cell.
    const double pi = 3.14159265358979323846;
    const double taper = 400 * 10 - (std::pow(16, 3) - std::pow(12, 3)) / 3 / 0.4;
    const double whole = pi * ((400 - 144) * 20 + taper + (400 - 256) * 10);
    EXPECT_NEAR(s.sim->Removed(), whole + pi * (144 - 25) * p.cell, whole * 2e-3);
}

}  // namespace
