// SPDX-License-Identifier: MIT
// The modern reading end to end: dimensions and pictures of small programs, one row a feature,
// beside the classic reading of the same text where the two differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "input/modern_cleaner.h"
#include "input/ngc/modern_interpreter.h"
#include "input/ngc/modern_words.h"
#include "render/drawing_surface.h"
#include "render/recording_device.h"
#include "render/view_transform.h"
#include "state/view_state.h"
#include "tests/support/test_support.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Runs short programs in the modern and the classic dialect and checks the dimensions text, the
// counts and hints in the state, and the lines sent to the recording device. Dimensions does the
// run and must come first: PathLines, DevicePoint and PassesThrough look at the drawing and
// transform it leaves, and each further call replaces them. The last two tests need no run and
// call the comment cleaner and the word reader directly.
class ModernReading : public RunTest {
protected:
    // Runs the program and returns its dimensions, "WxH" or "WxH unit", without the axes.
    std::string Dimensions(const std::string& program, int32_t dialect, const char* axes = "XY",
                           char orientation = 0) {
        // Several runs share one fixture; without the reset, lines recorded earlier would stand
        // before this run's frame and PathLines would drop the wrong ones.
        run.Reset();
        path = WriteTempFile("modern.nc", program);
        request = MakeRequest(path.c_str(), 400, 300, axes, orientation);
        request.dialect = dialect;
        run.Complete(request);
        std::string text = run.State().dimensionsText;
        const std::string head = "Dimensions:";
        // Any other text is returned whole, so that the failed comparison shows what the run
        // reported instead.
        if (text.compare(0, head.size(), head) != 0) return text;
        // The value ends at the first double space; the single space before a unit stays.
        // "Dimensions:100x50     Axes:XY" gives "100x50".
        return text.substr(head.size(), text.find("  ") - head.size());
    }

    // The path's lines: everything drawn after the four frame lines.
    std::vector<RecordedCall> PathLines() {
        std::vector<RecordedCall> lines = run.device.Only(RecordedCall::LINE);
        // Relies on the frame being drawn first. The minimum keeps the range valid when fewer than
        // four lines were drawn.
        lines.erase(lines.begin(), lines.begin() + std::min<size_t>(4, lines.size()));
        return lines;
    }

    // The device point of a model point on the viewed pair.
    void DevicePoint(double first, double second, int32_t* x, int32_t* y) {
        // The second coordinate is that of the viewed pair, so in an XZ view it holds Z.
        Point3 p = {first, second, 0.0};
        ProjectPoint(run->transform, &p);
        *x = run->transform.originX + TruncToInt32(p.x);
        *y = run->transform.originY - TruncToInt32(p.y);
    }

    // Whether some drawn line ends within 4 pixels of the model point (chords are about 6 long).
    bool PassesThrough(double first, double second) {
        int32_t x, y;
        DevicePoint(first, second, &x, &y);
        // Only the far end of each line is compared, so neither the start of the path nor the
        // middle of a long straight line counts as passed through.
        for (const RecordedCall& line : PathLines())
            if (std::abs(line.c - x) <= 4 && std::abs(line.d - y) <= 4) return true;
        return false;
    }

    std::string path;
    ViewRequest request{};
};

// Rows name only the fields they need, in the order declared here. A null classic skips the
// classic run altogether; it does not say that the two readings agree.
struct ReadingCase {
    const char* feature;
    const char* program;
    const char* axes = "XY";
    const char* modern;              // dimensions in the modern reading
    const char* classic = nullptr;   // in the classic reading, where it differs
    int32_t unevaluated = 0;         // lines the modern reading passed over
};

TEST_F(ModernReading, MeasuresEachFeatureAsAnRS274Interpreter) {
    const ReadingCase cases[] = {
        {.feature = "( ) and ; comments", .program = "G0 X10 (move to x0 y0)\nG1 Y20 ; Y0 X0\n", .modern = "10x20 mm", .classic = "0x0"},
        {.feature = "unclosed ( runs to the end", .program = "G0 X10 (to X0\nG0 Y5\n", .modern = "10x5 mm", .classic = "0x5"},
        {.feature = "slicer settings dump", .program = "G1 X20 Y10\n; bed_shape = 0x0,200x0,200x200\n", .modern = "20x10 mm", .classic = "200x10"},
        {.feature = "G17 arc, half circle above", .program = "G2 X20 Y0 I10 J0\n", .modern = "20x10 mm", .classic = "20x10"},
        {.feature = "G18 arc seen in XZ", .program = "G18 G2 X20 Z0 I10 K0\n", .axes = "XZ", .modern = "20x10 mm", .classic = "20x10"},
        {.feature = "G18 arc seen edge-on in XY", .program = "G18 G2 X20 Z0 I10 K0\n", .modern = "20x0 mm", .classic = "20x0"},
        {.feature = "G19 arc seen edge-on in XZ", .program = "G19 G2 Y0 Z20 J0 K10\n", .axes = "XZ", .modern = "0x20 mm", .classic = "0x20"},
        {.feature = "helix seen from the side", .program = "G17 G2 X0 Y0 Z-5 I10\n", .axes = "XZ", .modern = "20x5 mm", .classic = "21x21"},
        {.feature = "R arc, shorter", .program = "G2 X10 Y10 R10\n", .modern = "10x10 mm"},
        {.feature = "R arc, longer", .program = "G2 X10 Y10 R-10\n", .modern = "20x20 mm"},
        {.feature = "R shorter than half the chord", .program = "G2 X30 Y0 R10\n", .modern = "30x15 mm"},
        {.feature = "R arc in G18", .program = "G18 G3 X10 Z-10 R10\n", .axes = "XZ", .modern = "10x10 mm"},
        {.feature = "full circle without axis words", .program = "G2 I25\n", .modern = "50x50 mm", .classic = "0x0"},
        {.feature = "full circle to the same point", .program = "G0 X5\nG3 X5 Y0 I-5 J0\n", .modern = "10x10 mm", .classic = "10x10"},
        {.feature = "G90.1 absolute centre", .program = "G90.1\nG0 X10\nG2 X30 Y0 I20 J0\n", .modern = "30x10 mm"},
        {.feature = "G91.1 relative centre", .program = "G91.1\nG0 X10\nG2 X30 Y0 I10 J0\n", .modern = "30x10 mm"},
        {.feature = "G91.1 is not G91", .program = "G91.1\nG0 X10\nG0 X10\n", .modern = "10x0 mm", .classic = "20x0"},
        {.feature = "G91 incremental", .program = "G91\nG1 X10\nG1 X10 Y5\n", .modern = "20x5 mm", .classic = "20x5"},
        {.feature = "inch program", .program = "G20\nG0 X3.25 Y1.5\n", .modern = "3.25x1.5 in", .classic = "3x2"},
        {.feature = "millimetre program", .program = "G21\nG0 X100 Y60\n", .modern = "100x60 mm", .classic = "100x60"},
        {.feature = "small part keeps its decimals", .program = "G1 X2.4 Y0.3\n", .modern = "2.4x0.3 mm", .classic = "2x0"},
        {.feature = "switch to mm after an inch move", .program = "G20\nG0 X1\nG21\nG0 X50.8 Y25.4\n", .modern = "2x1 in", .classic = "51x25"},
        {.feature = "switch to inch after a mm move", .program = "G0 X10\nG20 G0 X2\n", .modern = "50.8x0 mm", .classic = "10x0"},
        {.feature = "G4 G10 G52 G92 do not move",
         .program = "G1 X10 Y10\nG4 P2 X99\nG10 L2 P1 X100\nG52 X40\nG92 X90\nG92.1\n",
         .modern = "10x10 mm", .classic = "100x10"},
        {.feature = "G28 and G30 go by their point to home, which G28.1 and G30.1 set",
         .program = "G1 X10 Y10\nG28 X50 Y50\nG28.1\nG30 X70\nG30.1\n", .modern = "70x50 mm", .classic = "70x50"},
        {.feature = "M, G130, G161 with axis words do not move",
         .program = "G1 X10 Y10\nM92 X80 Y80\nG130 X127 Y127\nG161 X Y\nM3 G1 X20\n", .modern = "20x10 mm", .classic = "127x127"},
        {.feature = "G4 beside a motion word moves", .program = "G4 P0.5 G0 X5 Y2\nG4 P1 X9\n", .modern = "5x2 mm", .classic = "9x2"},
        {.feature = "canned cycle: rapids to the holes",
         .program = "G0 Z5\nG81 X10 Y10 Z-3 R2\nX20\nG73 X5 Y5 Z-1 R1 Q0.5\nG80\nG0 Z5\n", .modern = "20x10 mm", .classic = "20x10"},
        {.feature = "canned cycle seen from the side goes down to its depth",
         .program = "G0 Z5\nG81 X10 Y10 Z-3 R2\nX20\nG80\n", .axes = "XZ", .modern = "20x8 mm", .classic = "20x8"},
        {.feature = "expressions, parameters, polar words, O-words evaluated",
         .program = "G1 X10 Y10\nG1 X[#1+12] Y20\n#1=5\no100 sub\nG1 X90\no100 endsub\nG1 @5 ^30\nO1234\n",
         .modern = "12x20 mm", .unevaluated = 0},
        {.feature = "cycle's L along a row in G91", .program = "G91 G81 X1 R-4 Z-6 L5\n", .modern = "5x0 mm"},
        {.feature = "cycle's L in G90 drills one place", .program = "G81 X3 Y2 R1 Z-1 L4\n", .modern = "3x2 mm"},
        {.feature = "L0 drills nothing; L is no modal word",
         .program = "G0 X1\nG91 G81 X5 R-1 Z-2 L0\nX1 L2\nX1\n", .modern = "4x0 mm"},
        {.feature = "L a controller refuses", .program = "G91 G81 X5 Y1 R-1 Z-2 L-2\nX1 Y1 L2.5\nX2 Y3\n",
         .modern = "2x3 mm", .unevaluated = 2},
        {.feature = "huge L drills the most holes a block may",
         .program = "G91 G81 X1 R-1 Z-2 L1000000000\n", .modern = "4096x0 mm", .unevaluated = 1},
        {.feature = "L of G10 and of other blocks is no repeat",
         .program = "G81 X2 Y2 R1 Z-1\nG10 L20 P1 X50\nG80 G91 G0 X1 L3\n", .modern = "3x2 mm"},
        {.feature = "G74 is a cycle", .program = "G91 G74 X2 Y1 R-1 Z-2 L2\n", .modern = "4x2 mm"},
        {.feature = "undefined G codes are passed over with their axis words, the blocks' other words act",
         .program = "G0 X10 Y10\nG88.1 X50\nG12 X70 Y70\nG0.5 X80\nG91 G15 G0 X5\nX1\n", .modern = "16x10 mm",
         .classic = "86x70", .unevaluated = 4},
        {.feature = "lathe cycles G70-G72 without their profile are passed over",
         .program = "G0 X10 Z0\nG71 Q100 X20 Z-30 D1\nG70 Q100\nG72.1 Q100 X30\n",
         .axes = "XZ", .modern = "10x0 mm", .unevaluated = 3},
        {.feature = "settings of RS-274/NGC that move nothing",
         .program = "G40 G49 G54 G59.3 G61 G61.1 G64 P0.01 G96 S100 G97 G98 G99 G17.1 G5.3 G43 H1 G41.1 D0 G43.2 H2\n"
                    "G0 X10 Y5\nG40 G43.1 Z3 X99\nG29 X50\n",
         .modern = "10x5 mm"},
        {.feature = "G7 diameter words on a lathe", .program = "G7\nG1 X40 Z-10\nG8\nG1 X30\n", .axes = "XZ", .modern = "30x10 mm", .classic = "40x10"},
    };
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.feature);
        EXPECT_EQ(Dimensions(c.program, kDialectModern, c.axes), c.modern);
        EXPECT_EQ(run.State().unevaluatedLines, c.unevaluated);
        if (c.classic) {
            EXPECT_EQ(Dimensions(c.program, kDialectClassic, c.axes), c.classic);
        }
    }
}

// The path is drawn where the machine goes: the program's point plus the G5x offset of the system
// in force and the G92 offset, turned by G10 L2's R. The tool starts at the machine's zero.
TEST_F(ModernReading, DrawsThePathWhereTheWorkOffsetsTakeTheMachine) {
    const struct {
        const char* feature;
        const char* program;
        const char* axes;
        const char* modern;
        double minFirst, minSecond;  // the extents' low corner
        int32_t unevaluated;
    } cases[] = {
        {"G10 L2 sets G55, G55 selects it", "G10 L2 P2 X100 Y50\nG0 X10 Y10\nG55\nG0 X10 Y10\nG54 G0 X-5\n", "XY",
         "115x60 mm", -5, 0, 0},
        {"G10 L2 P0 sets the system in force, axes not named keep theirs",
         "G56\nG10 L2 P0 X10 Y10\nG10 L2 P0 X-20\nG0 X0 Y0\n", "XY", "20x10 mm", -20, 0, 0},
        {"G92 then G92.1", "G0 X10 Y10\nG92 X0 Y0\nG1 X5 Y5\nG92.1\nG1 X2 Y-2\n", "XY", "15x17 mm", 0, -2, 0},
        {"G92.2 clears, G92.3 restores", "G0 X10\nG92 X0\nG92.2\nG0 X1\nG92.3\nG0 X1\n", "XY", "11x0 mm", 0, 0, 0},
        {"G52 offsets by its words", "G52 X10\nG0 X-15\nG52 X0\nG0 X-2\n", "XY", "5x0 mm", -5, 0, 0},
        {"G10 L20: the position reads the words", "G0 X10\nG10 L20 P1 X0\nG1 X-4 Y3\n", "XY", "10x3 mm", 0, 0, 0},
        {"G10 L20 of another system, then G55", "G0 X10\nG10 L20 P2 X0\nG55 G1 X-4 Y3\n", "XY", "10x3 mm", 0, 0, 0},
        {"G53 G0 Z in a G92'd program", "G0 X5 Z10\nG92 X0 Z0\nG1 X10 Z-2\nG53 Z-5 M9\nG0 X0\n", "XZ",
         "15x15 mm", 0, -5, 0},
        {"G53 in G91 or with an arc is refused", "G0 X1\nG91 G53 G0 X5\nG90 G2 G53 X1 R1\n", "XY", "1x0 mm", 0, 0, 2},
        {"G91 increments after an offset change", "G91 G1 X10\nG10 L2 P2 X100\nG55\nG1 X5\nG92 X50\nG1 X1\n", "XY",
         "16x0 mm", 0, 0, 0},
        {"G2 after an offset, I J from the start", "G10 L2 P1 X-100 Y-100\nG0 X10 Y0\nG2 X-10 Y0 I-10 J0\n", "XY",
         "110x110 mm", -110, -110, 0},
        {"G2 after an offset, G90.1 centre in program coordinates",
         "G10 L2 P1 X-100 Y-100\nG90.1\nG0 X10 Y0\nG2 X-10 Y0 I0 J0\n", "XY", "110x110 mm", -110, -110, 0},
        {"R90 turns the lines and arcs", "G10 L2 P1 R90\nG2 X20 Y0 I10 J0\n", "XY", "10x20 mm", -10, 0, 0},
        {"R90 turns a cycle's row in G91", "G10 L2 P1 R90\nG91 G81 X1 R-1 Z-2 L3\n", "XY", "0x3 mm", 0, 0, 0},
        {"a turned arc outside XY is drawn straight", "G10 L2 P1 R90\nG18 G2 X20 Z0 I10 K0\n", "XY", "0x20 mm", 0, 0, 1},
        {"polar words about the program's origin", "G10 L2 P1 X10\nG0 @5 ^90\n", "XY", "10x5 mm", 0, 0, 0},
        {"a canned cycle's holes in G90", "G10 L2 P1 X10 Y10\nG81 X1 Y2 R1 Z-1\nX3\nG80\n", "XY", "13x12 mm", 0, 0, 0},
        {"a canned cycle's R and bottom move with the offset", "G10 L2 P1 X10 Z5\nG0 Z10\nG81 X1 Y1 R2 Z-1\nG80\n",
         "XZ", "11x15 mm", 0, 0, 0},
        {"polar repeats go round the program's origin", "G10 L2 P1 X10\nG0 @2 ^0\nG91 G81 ^90 R-1 Z-1 L4\n", "XY",
         "12x4 mm", 0, -2, 0},
        {"G7: G92 and G10 L20 X words are diameters", "G7\nG0 X20\nG92 X0\nG1 X10\nG10 L20 P1 X0\nG1 X-10\n", "XZ",
         "15x0 mm", 0, 0, 0},
        {"offsets keep the unit they were set in", "G20\nG10 L2 P1 X1\nG0 X0\nG21\nG0 X25.4\n", "XY", "2x0 in", 0, 0, 0},
        {"G10 L2 without a P from 0 to 9 is refused", "G10 L2 P10 X5\nG10 L2 X5\nG0 X1\n", "XY", "1x0 mm", 0, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.feature);
        EXPECT_EQ(Dimensions(c.program, kDialectModern, c.axes), c.modern);
        EXPECT_NEAR(run.State().extents.minFirst, c.minFirst, 1e-9);
        EXPECT_NEAR(run.State().extents.minSecond, c.minSecond, 1e-9);
        EXPECT_EQ(run.State().unevaluatedLines, c.unevaluated);
    }
}

// The count is of lines: a block passed over for more than one reason (a value that cannot be
// evaluated without the program's parameters, and G53 refused in G91 or a G10 without its P) adds one.
TEST(ModernPassedOver, ALineCountsOnceWhateverItCannotMake) {
    const struct {
        const char* line;
        int32_t counted;
    } cases[] = {
        {"G0X1", 0},
        {"G0X#1", 1},
        {"G91G53G0X1", 1},
        {"G91G53G0X1Y#2", 1},
        {"G10L2P10X#1", 1},
        {"G10L2X5Y#1", 1},
    };
    for (const auto& c : cases) {
        ModalState modal{};
        static LatheProfile lathe;
        int32_t passedOver = 0;
        ModernMove move;
        InterpretModernBlock(&modal, &lathe, &passedOver, c.line, &move);
        EXPECT_EQ(passedOver, c.counted) << c.line;
    }
}

TEST_F(ModernReading, ClassicReadingHintsAtCommentsOfTheOtherDialect) {
    // The classic reading takes quoted text as a comment, so a bracket inside quotes is no sign of
    // the other dialect.
    const struct {
        const char* program;
        int32_t hint;
    } cases[] = {
        {"G1 X10 (comment)\n", 1},
        {"G1 X10 ; comment\n", 1},
        {"G1 X10 \"quoted (comment)\"\n", 0},
        {"G1 X10\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        // Run only for the state it leaves; the text returned is not needed.
        Dimensions(c.program, kDialectClassic);
        EXPECT_EQ(run.State().otherDialectHint, c.hint);
        Dimensions(c.program, kDialectModern);
        EXPECT_EQ(run.State().otherDialectHint, 0);
    }
}

// Arcs in the viewed plane turn the standard way for their plane: G18's clockwise is seen from +Y,
// so an XZ view sees it mirrored.
TEST_F(ModernReading, ArcsInTheViewedPlaneTurnTheRightWayInEveryOrientation) {
    // Each arc is a half circle from 0 to 20 about 10, so its far point is 10 above or below the
    // centre. The points are in model coordinates, which is why the transposed rows expect the
    // same ones as the upright rows.
    const struct {
        const char* program;
        const char* axes;
        char orientation;
        double throughFirst, throughSecond;  // the arc's far point, on the viewed pair
    } cases[] = {
        {"G17 G2 X20 Y0 I10 J0\n", "XY", 0, 10, 10},
        {"G17 G2 X20 Y0 I10 J0\n", "XY", 'F', 10, 10},
        {"G17 G3 X20 Y0 I10 J0\n", "XY", 0, 10, -10},
        {"G18 G2 X20 Z0 I10 K0\n", "XZ", 0, 10, -10},
        {"G18 G2 X20 Z0 I10 K0\n", "XZ", 'F', 10, -10},
        {"G18 G3 X20 Z0 I10 K0\n", "XZ", 0, 10, 10},
        {"G18 G3 X20 Z0 I10 K0\n", "XZ", 'F', 10, 10},
        {"G18 G2 X20 Z0 R10\n", "XZ", 0, 10, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.program) + c.axes + (c.orientation ? " transposed" : ""));
        Dimensions(c.program, kDialectModern, c.axes, c.orientation);
        // A single straight line from start to end would also stay clear of the mirrored point;
        // the count shows that the arc was split into chords.
        EXPECT_GE(PathLines().size(), 6u);
        EXPECT_TRUE(PassesThrough(c.throughFirst, c.throughSecond));
        // Without this, an arc drawn as a full circle would pass whichever way it should turn.
        EXPECT_FALSE(PassesThrough(c.throughFirst, -c.throughSecond));
    }
}

TEST_F(ModernReading, ArcsInAnotherPlaneAreDrawnAsProjectedChords) {
    // A G18 half circle seen from above lies on the X axis: every chord on the same screen row.
    Dimensions("G18 G2 X20 Z0 I10 K0\n", kDialectModern);
    std::vector<RecordedCall> lines = PathLines();
    ASSERT_GE(lines.size(), 30u);
    // Only y is compared; x is there because DevicePoint fills both.
    int32_t x, y;
    DevicePoint(0, 0, &x, &y);
    for (const RecordedCall& line : lines) {
        EXPECT_EQ(line.b, y);
        EXPECT_EQ(line.d, y);
    }
    // A helix seen from the side: a zigzag down to its end, through X 20 halfway.
    Dimensions("G17 G2 X0 Y0 Z-5 I10\n", kDialectModern, "XZ");
    // Z falls evenly with the angle, so after half the turn X is at its farthest, 20, and Z at
    // half of -5.
    EXPECT_TRUE(PassesThrough(20, -2.5));
    EXPECT_TRUE(PassesThrough(0, -5));
}

// Seen from the side a cycle is drawn as the machine moves: a rapid to the hole and down to R, the
// feed to the bottom (solid), the rapid back to R; from above, the plunges draw nothing.
TEST_F(ModernReading, ACannedCycleSeenFromTheSideGoesDownToItsDepth) {
    EXPECT_EQ(Dimensions("G0 Z5\nG81 X10 R2 Z-3\nG80\n", kDialectModern, "XZ"), "10x8 mm");
    std::vector<RecordedCall> lines = PathLines();
    int32_t x, top, r, bottom, unused;
    DevicePoint(10, 5, &x, &top);
    DevicePoint(10, 2, &unused, &r);
    DevicePoint(10, -3, &unused, &bottom);
    // G0 Z5, the rapid to the hole, its cross (two lines), down to R, the feed, back up to R.
    ASSERT_EQ(lines.size(), 7u);
    // Each line's ends as (x1, y1, x2, y2), within the pixel the projection rounds to.
    const auto expectLine = [](const RecordedCall& line, int32_t style, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        EXPECT_EQ(line.style, style);
        EXPECT_NEAR(line.a, x1, 1);
        EXPECT_NEAR(line.b, y1, 1);
        EXPECT_NEAR(line.c, x2, 1);
        EXPECT_NEAR(line.d, y2, 1);
        EXPECT_EQ(line.a, line.c);
    };
    expectLine(lines[4], PS_DASH, x, top, x, r);
    expectLine(lines[5], PS_SOLID, x, r, x, bottom);
    expectLine(lines[6], PS_DASH, x, bottom, x, r);

    Dimensions("G0 Z5\nG81 X10 R2 Z-3\nG80\n", kDialectModern, "XY");
    EXPECT_EQ(PathLines().size(), 4u);  // G0 Z5 (a point), the rapid to the hole and its cross
}

// With polar words in G91, L goes round the XY origin: G91 G81 ^60 L6 drills six holes on a circle,
// each with its cross, and leaves the tool on the last.
TEST_F(ModernReading, PolarRepeatsOfACycleGoRoundTheOrigin) {
    EXPECT_EQ(Dimensions("G0 X15 Y0 Z0\nG91 G81 R1 Z-5 ^60 L6\n", kDialectModern), "30x25.981 mm");
    const std::vector<RecordedCall> lines = PathLines();
    ASSERT_EQ(lines.size(), 1 + 6 * 3u);
    for (int32_t hole = 1; hole <= 6; ++hole) {
        SCOPED_TRACE(hole);
        const double angle = hole * 60 * kPi / 180;
        int32_t x, y;
        DevicePoint(15 * std::cos(angle), 15 * std::sin(angle), &x, &y);
        const RecordedCall& rapid = lines[3 * hole - 2];
        EXPECT_EQ(rapid.style, PS_DASH);
        EXPECT_NEAR(rapid.c, x, 1);
        EXPECT_NEAR(rapid.d, y, 1);
        EXPECT_EQ(lines[3 * hole - 1].style, PS_SOLID);  // the cross
    }
    EXPECT_NEAR(run.State().modal.axisX, 15, 1e-9);
    EXPECT_NEAR(run.State().modal.axisY, 0, 1e-9);
    EXPECT_DOUBLE_EQ(run.State().modal.axisZ, 1);
    // A polar distance in G91 steps out along the ray: holes at 2, 3 and 4 from the origin.
    EXPECT_EQ(Dimensions("G0 X1 Y0\nG91 G81 @1 R1 Z-2 L3\n", kDialectModern), "4x0 mm");
}

TEST_F(ModernReading, AFullCircleIsDrawnWhole) {
    Dimensions("G2 I25\n", kDialectModern);
    // The centre is (25, 0), so the point opposite the start is (50, 0). With the top and bottom
    // checked as well, neither half alone is enough.
    EXPECT_TRUE(PassesThrough(50, 0));
    EXPECT_TRUE(PassesThrough(25, 25));
    EXPECT_TRUE(PassesThrough(25, -25));
}

TEST_F(ModernReading, CleaningRemovesTheThreeKindsOfComment) {
    // Comments do not nest: the first ")" closes, which leaves "b)" in the line. Whichever mark
    // opens first wins, so ";" and "(" inside quotes start nothing. Blanks and tabs outside
    // comments go too.
    const struct {
        const char* line;
        const char* cleaned;
    } cases[] = {
        {"G1 X1 (a (nested) b) Y2", "G1X1b)Y2"},
        {"G1 X1 (open", "G1X1"},
        {"G1 X1 ; rest (ignored)", "G1X1"},
        {"G1 \"q;(\" X1\tY2", "G1X1Y2"},
        {";TYPE:External perimeter", ""},
    };
    for (const auto& c : cases) {
        char line[kLineBufferSize];
        // The cleaner edits in place, so it needs a writable copy of the literal.
        strcpy(line, c.line);
        CleanModernLine(line);
        EXPECT_STREQ(line, c.cleaned) << c.line;
    }
}

// A line longer than the read buffer is cleaned piece by piece: wherever the pieces are cut, the
// comment, quotes or ";" left open carry over, and the result is the whole line's.
TEST_F(ModernReading, CleaningInPiecesEqualsCleaningTheWholeLine) {
    const char* lines[] = {
        "G1 X1 (a (nested) b) Y2", "G1 X1 (open", "G1 X1 ; rest (ignored)", "G1 \"q;(\" X1\tY2",
        "(c)\"q\"(;)X1;Y2", "G0 (x\"y) Z\"1(\" Y3",
    };
    for (const char* text : lines) {
        char whole[kLineBufferSize];
        strcpy(whole, text);
        CleanModernLine(whole);
        const uint32_t length = static_cast<uint32_t>(strlen(text));
        for (uint32_t cut = 0; cut <= length; ++cut) {
            SCOPED_TRACE(std::string(text) + " cut at " + std::to_string(cut));
            char cleaned[kLineBufferSize];
            ModernCleaning cleaning{};
            CleanModernPiece(&cleaning, text, cut, cleaned, kLongestLine);
            CleanModernPiece(&cleaning, text + cut, length - cut, cleaned, kLongestLine);
            EXPECT_EQ(std::string(cleaned, static_cast<size_t>(cleaning.length)), whole);
            EXPECT_EQ(cleaning.overflowed, 0);
            // Room for one character less than the cleaned text: the line overflows.
            ModernCleaning tight{};
            const int32_t room = static_cast<int32_t>(strlen(whole)) - 1;
            CleanModernPiece(&tight, text, cut, cleaned, room);
            CleanModernPiece(&tight, text + cut, length - cut, cleaned, room);
            EXPECT_EQ(tight.overflowed, room >= 0 ? 1 : 0);
        }
    }
}

// Lines of thousands of characters (a slicer's configuration lines, long comments, long quoted
// texts) are read as the same program with their comments taken out: no tail of a comment is read
// as words, and a line too long to interpret is passed over whole and counted, never split.
TEST_F(ModernReading, LongLinesReadAsTheProgramWithoutTheirComments) {
    std::string tooLong = "G1";
    for (int i = 0; i < 600; ++i) tooLong += "X1";
    tooLong += "Y900";
    const struct {
        std::string line;      // as written
        std::string stripped;  // the same line without its comments (a blank keeps an LF line a line)
    } rows[] = {
        {";" + std::string(21000, 'k') + " G2 X170 Y0 I85 J0", " "},
        {"G1 X40 Y30 ; " + std::string(1000, 'c') + "X-500", "G1 X40 Y30"},
        {"G1 X-10 (" + std::string(1500, 'c') + " G0 X900) Y12", "G1 X-10 Y12"},
        {std::string(995, ' ') + "G1 X7 Y8", "G1 X7 Y8"},
        {"G1 \"" + std::string(5000, 'q') + " X800\" X9", "G1 X9"},
        {"G1 Z-2 (" + std::string(100000, 'u') + " Y-700", "G1 Z-2"},
        {tooLong, " "},
    };
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(end[1] ? "CR LF" : end[0] == '\n' ? "LF" : "CR");
        std::string program = std::string("G21 G90") + end, stripped = program;
        for (const auto& row : rows) {
            program += row.line + end + "G1 X20 Y5" + end;
            stripped += row.stripped + end + "G1 X20 Y5" + end;
        }
        const std::string dimensions = Dimensions(stripped, kDialectModern);
        const std::vector<RecordedCall> calls = run.device.calls;
        const MeasuredExtents extents = run.State().extents;
        const int32_t lines = run.State().lineNumber, unevaluated = run.State().unevaluatedLines;

        EXPECT_EQ(Dimensions(program, kDialectModern), dimensions);
        EXPECT_TRUE(run.device.calls == calls);
        EXPECT_EQ(memcmp(&run.State().extents, &extents, sizeof extents), 0);
        EXPECT_EQ(run.State().lineNumber, lines);
        EXPECT_EQ(run.State().unevaluatedLines, unevaluated + 1);  // the line too long to interpret
    }
}

TEST_F(ModernReading, WordsThatCannotBeEvaluatedArePassedOverWhole) {
    const struct {
        const char* line;
        const char* letters;      // the words read, in order
        const char* evaluable;    // '1' or '0' for each
    } cases[] = {
        {"X[1+[2*3]]Y2", "XY", "01"},
        {"X#1Y#<_a>Z##2", "XYZ", "000"},
        {"X#[1+2]Y3", "XY", "01"},
        {"#1=[2+3]", "#", "0"},
        {"G1@5^30X1", "G@^X", "1001"},
        {"X[unclosed", "X", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string letters, evaluable;
        // The cursor carries the place in the line from one call to the next, so it starts at 0
        // for each line.
        int32_t cursor = 0, ok = 0;
        double value = 0;
        char letter;
        while ((letter = ReadModernWord(c.line, &cursor, &value, &ok)) != 0) {
            letters += letter;
            evaluable += ok ? '1' : '0';
            if (!ok) {
                // The value must be cleared, not left over from the word before: in "G1@5^30X1"
                // the 1 of G1 may not show up as the value of "@".
                EXPECT_EQ(value, 0);
            }
        }
        EXPECT_EQ(letters, c.letters);
        EXPECT_EQ(evaluable, c.evaluable);
    }
}

}  // namespace
