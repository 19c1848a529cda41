// SPDX-License-Identifier: MIT
// The Z range and the layers of the drawing, and the colour modes, on recorded device calls.
#include "run/z_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "input/slicer_marks.h"
#include "render/palette.h"
#include "render/path_colours.h"
#include "render/recording_device.h"
#include "run/retraction_marks.h"
#include "tests/support/test_support.h"

namespace {

struct SpanCase {
    double za, zb, low, high;
    bool inside;
    double t0, t1;
};

TEST(ZRangeSpan, PartOfAStraightMoveBetweenTheLimits) {
    const SpanCase cases[] = {
        {0, -10, -6, -2, true, 0.2, 0.6},   // down through both limits
        {-10, 0, -6, -2, true, 0.4, 0.8},   // up through both
        {-3, -5, -6, -2, true, 0.0, 1.0},   // all inside
        {-3, -9, -6, -2, true, 0.0, 0.5},   // leaves by the lower limit
        {1, 5, -6, -2, false, 0, 0},        // all above
        {-4, -4, -6, -2, true, 0.0, 1.0},   // level inside
        {-1, -1, -6, -2, false, 0, 0},      // level outside
        {-2, -2, -2, -2, true, 0.0, 1.0},   // level on a range of one height
        {0, -4, -2, -2, false, 0, 0},       // crossing a range of one height: only a point
        {2, 0, -6, 0, false, 0, 0},         // touching the upper limit at its end
        {-3, -5, -2, -6, false, 0, 0},      // a range upside down holds nothing
    };
    for (const SpanCase& c : cases) {
        double t0 = -1, t1 = -1;
        const std::string what = std::to_string(c.za) + " to " + std::to_string(c.zb);
        ASSERT_EQ(ZRangeSpan(c.za, c.zb, c.low, c.high, &t0, &t1), c.inside) << what;
        if (!c.inside) continue;
        EXPECT_NEAR(t0, c.t0, 1e-15) << what;
        EXPECT_NEAR(t1, c.t1, 1e-15) << what;
    }
}

class ZRangeDrawing : public RunTest {
protected:
    // The path's lines (after the frame's four) of a modern run with the request as `adjust` leaves it.
    template <typename Adjust>
    std::vector<RecordedCall> PathLines(const std::string& program, Adjust adjust) {
        run.Reset();
        path = WriteTempFile("zrange.ngc", program);
        request = MakeRequest(path.c_str());
        request.dialect = kDialectModern;
        adjust(&request);
        run.Complete(request);
        std::vector<RecordedCall> lines = run.device.Only(RecordedCall::LINE);
        EXPECT_GE(lines.size(), 4u);
        lines.erase(lines.begin(), lines.begin() + 4);
        return lines;
    }
    std::vector<RecordedCall> PathLines(const std::string& program) {
        return PathLines(program, [](ViewRequest*) {});
    }
    // Device pixel of a model point of the XY view, as the drawing truncates it.
    std::pair<int32_t, int32_t> Device(double x, double y) {
        Point3 p = {x, y, 0};
        ProjectPoint(run->transform, &p);
        return {static_cast<int32_t>(run->transform.originX + p.x), static_cast<int32_t>(run->transform.originY - p.y)};
    }
    static void Range(ViewRequest* request, double low, double high) {
        request->zRangeOn = 1;
        request->zLow = low;
        request->zHigh = high;
    }
    std::string path;
    ViewRequest request{};
};

TEST_F(ZRangeDrawing, StraightMoveIsCutWhereItCrossesTheLimits) {
    const auto lines = PathLines("G1 X10 Y10 Z-10 F100\nG0 X0 Z-20\n", [](ViewRequest* r) { Range(r, -6, -2); });
    ASSERT_EQ(lines.size(), 1u);
    const auto from = Device(2, 2), to = Device(6, 6);
    EXPECT_EQ(lines[0], (RecordedCall{RecordedCall::LINE, from.first, from.second, to.first, to.second, PS_SOLID,
                                      Palette[kColourBlack], ""}));
}

TEST_F(ZRangeDrawing, ArcWithinTheRangeIsDrawnWholeAndOneLeavingItByItsChords) {
    const std::string helix = "G0 X10 Z1\nG1 Z0 F100\nG17 G2 X10 Y0 Z-4 I-10 J0\n";
    const auto whole = PathLines(helix);
    const auto within = PathLines(helix, [](ViewRequest* r) { Range(r, -5, 1); });
    EXPECT_EQ(within, whole);

    // Z falls evenly over the turn: from 0 to -1 is its first quarter, clockwise from (10, 0) to (0, -10).
    const auto quarter = PathLines(helix, [](ViewRequest* r) { Range(r, -1, 0); });
    ASSERT_GE(quarter.size(), 5u);
    const auto centre = Device(0, 0);
    const auto start = Device(10, 0), end = Device(0, -10);
    EXPECT_EQ(quarter.front().a, start.first);
    EXPECT_EQ(quarter.front().b, start.second);
    for (const RecordedCall& line : quarter) {
        EXPECT_GE(line.c, centre.first - 1) << "left of the quarter";
        EXPECT_GE(line.d, centre.second - 1) << "above the quarter";
    }
    EXPECT_NEAR(quarter.back().c, end.first, 1);
    EXPECT_NEAR(quarter.back().d, end.second, 1);
}

TEST_F(ZRangeDrawing, LayerDrawsOnlyTheFeedsOfItsLevel) {
    const std::string program =
        "G0 Z0.2\nG1 X10 E1 F1200\nG1 Y10 E2\nG0 Z0.4\nG1 X0 E3\nG1 Y0 E4\nG0 Z0.6 X5 Y5\nG1 X8 E5\n";
    auto second = PathLines(program, [](ViewRequest* r) { r->layer = 2; });
    // A move leaving the level keeps the piece within its tolerance: a line of a pixel at most.
    std::erase_if(second, [](const RecordedCall& l) { return std::abs(l.a - l.c) + std::abs(l.b - l.d) <= 1; });
    ASSERT_EQ(run.Figures().levelCount, 3);
    ASSERT_EQ(second.size(), 2u);
    const auto a = Device(10, 10), b = Device(0, 10), c = Device(0, 0);
    EXPECT_EQ(second[0].a, a.first);
    EXPECT_EQ(second[0].b, a.second);
    EXPECT_EQ(second[0].c, b.first);
    EXPECT_EQ(second[1].c, c.first);
    EXPECT_EQ(second[1].d, c.second);
    EXPECT_TRUE(PathLines(program, [](ViewRequest* r) { r->layer = 4; }).empty());
}

TEST_F(ZRangeDrawing, ClassicReadingDrawsAsUsual) {
    auto classic = [](ViewRequest* r) {
        r->dialect = kDialectClassic;
        Range(r, -1, 0);
        r->colourMode = kColourModeDepth;
    };
    auto plain = [](ViewRequest* r) { r->dialect = kDialectClassic; };
    const std::string program = "G1 X10 Y10\nG2 X20 Y0 I10 J0\n";
    EXPECT_EQ(PathLines(program, classic), PathLines(program, plain));
}

TEST_F(ZRangeDrawing, ColourModesColourFeedsAndLeaveRapidsBlackAndDashed) {
    const std::string program = "T1 M6\nG0 X5\nG1 Z-1 F100\nG1 X10\nT2 M6\nG1 Z-3 F400\nG1 X20\nG0 Z5\n";
    struct Case {
        int32_t mode;
        uint32_t shallow, deep;  // of the two level feeds
    };
    const Case cases[] = {
        {kColourModeDefault, Palette[kColourBlack], Palette[kColourBlack]},
        {kColourModeDepth, DepthColour(0), DepthColour(1)},
        {kColourModeTool, ToolColour(0), ToolColour(1)},
        {kColourModeFeed, FeedColour(0), FeedColour(1)},
    };
    for (const Case& c : cases) {
        const auto lines = PathLines(program, [&](ViewRequest* r) { r->colourMode = c.mode; });
        ASSERT_EQ(lines.size(), 6u) << c.mode;
        EXPECT_EQ(lines[0].style, PS_DASH);
        EXPECT_EQ(lines[0].rgb, Palette[kColourBlack]) << c.mode;
        EXPECT_EQ(lines[2].style, PS_SOLID);
        EXPECT_EQ(lines[2].rgb, c.shallow) << c.mode;
        EXPECT_EQ(lines[4].rgb, c.deep) << c.mode;
        EXPECT_EQ(lines[5].rgb, Palette[kColourBlack]) << c.mode;
    }
    EXPECT_NE(DepthColour(0), DepthColour(1));
    EXPECT_NE(FeedColour(0), FeedColour(1));
}

// In a printer's program a move that feeds no filament is travel; a retraction alone draws nothing.
TEST_F(ZRangeDrawing, PrinterMovesWithoutExtrusionAreTravel) {
    const std::string program = "M83\nG1 Z0.2 F600\nG1 X10 E0.5 F1200\nG1 E-1\nG1 X20 Y5\nG1 E1\nG1 Y10 E0.3\n";
    const auto plain = PathLines(program);
    const auto coloured = PathLines(program, [](ViewRequest* r) { r->colourMode = kColourModeFeed; });
    ASSERT_EQ(plain.size(), coloured.size());
    const int32_t styles[] = {PS_DASH, PS_SOLID, PS_DASH, PS_SOLID};  // the first from Z0 feeds nothing
    ASSERT_EQ(coloured.size(), 4u);
    for (size_t i = 0; i < coloured.size(); ++i) {
        EXPECT_EQ(plain[i].style, PS_SOLID) << i;
        EXPECT_EQ(coloured[i].style, styles[i]) << i;
    }
}

// Each extruding move in the colour of the feature its slicer's mark names, whichever slicer's form
// the mark takes; travel stays black and dashed; the legend lists the features extruded, in order.
TEST_F(ZRangeDrawing, FeatureModeColoursExtrusionByTheSlicersMarks) {
    const std::string program =
        "M83\nG1 Z0.2 F600\n;TYPE:External perimeter\nG1 X10 E0.5 F1200\nG1 Y10 E0.5\n"
        "; FEATURE: Sparse infill\nG1 X0 E0.5\nG0 X5 Y5\n;TYPE:SUPPORT\nG1 X8 E0.3\n";
    auto feature = [](const char* mark) { return SlicerMarkOf(mark) - kSlicerMarkFeature; };
    const int32_t outer = feature(";TYPE:External perimeter"), infill = feature(";TYPE:Internal infill"),
                  support = feature(";TYPE:Support material");
    const auto lines = PathLines(program, [](ViewRequest* r) { r->colourMode = kColourModeFeature; });
    struct Expected {
        int32_t style;
        uint32_t rgb;
    };
    const Expected expected[] = {
        {PS_DASH, Palette[kColourBlack]}, {PS_SOLID, FeatureColour(outer)},   {PS_SOLID, FeatureColour(outer)},
        {PS_SOLID, FeatureColour(infill)}, {PS_DASH, Palette[kColourBlack]}, {PS_SOLID, FeatureColour(support)},
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].style, expected[i].style) << i;
        EXPECT_EQ(lines[i].rgb, expected[i].rgb) << i;
    }
    EXPECT_NE(FeatureColour(outer), FeatureColour(infill));
    EXPECT_NE(FeatureColour(infill), FeatureColour(support));

    // The legend: its title, then a swatch and a name for each feature extruded.
    const Rect32 legend = run->legend;
    std::vector<std::string> texts;
    std::vector<uint32_t> swatches;
    for (const RecordedCall& call : run.device.calls) {
        if (call.kind == RecordedCall::TEXT) texts.push_back(call.text);
        const bool inLegend = call.a > legend.left && call.c < legend.right && call.b > legend.top &&
                              call.d < legend.bottom;
        if (call.kind == RecordedCall::FILL && inLegend) swatches.push_back(call.rgb);
    }
    const std::vector<std::string> rows = {"Feature", "External perimeter", "Internal infill", "Support material"};
    const auto at = std::search(texts.begin(), texts.end(), rows.begin(), rows.end());
    EXPECT_NE(at, texts.end()) << "legend rows";
    const std::vector<uint32_t> colours = {FeatureColour(outer), FeatureColour(infill), FeatureColour(support)};
    EXPECT_EQ(swatches, colours);
}

// A program without feature marks, a print or not, draws as the plain picture does, with no legend.
TEST_F(ZRangeDrawing, FeatureModeWithoutMarksDrawsThePlainPicture) {
    const std::string programs[] = {
        "M83\nG1 Z0.2 F600\nG1 X10 E0.5 F1200\nG0 X20\nG1 Y10 E0.3\n",
        "G0 X5\nG1 Z-1 F100\nG1 X10\nG0 Z5\n",
    };
    for (const std::string& program : programs) {
        const auto plain = PathLines(program);
        const size_t plainCalls = run.device.calls.size();
        const auto featured = PathLines(program, [](ViewRequest* r) { r->colourMode = kColourModeFeature; });
        ASSERT_EQ(featured.size(), plain.size()) << program;
        for (size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(featured[i].style, plain[i].style) << program << i;
            EXPECT_EQ(featured[i].rgb, plain[i].rgb) << program << i;
        }
        EXPECT_EQ(run.device.calls.size(), plainCalls) << "no legend: " << program;
    }
}

// A hidden feature's moves are not drawn, nor listed in the legend; the others draw as before.
TEST_F(ZRangeDrawing, HiddenFeaturesAreLeftOutOfThePictureAndTheLegend) {
    const std::string program = "M83\nG1 Z0.2 F600\n;TYPE:External perimeter\nG1 X10 E0.5 F1200\n"
                                ";TYPE:Gap fill\nG1 Y10 E0.5\n;TYPE:Internal infill\nG1 X0 E0.5\n";
    const int32_t gap = SlicerFeatureNamed("gap_fill", 8);
    ASSERT_EQ(gap, SlicerMarkOf(";TYPE:Gap fill") - kSlicerMarkFeature);
    EXPECT_EQ(SlicerFeatureNamed("Gap", 3), -1);
    const auto all = PathLines(program, [](ViewRequest* r) { r->colourMode = kColourModeFeature; });
    const auto hidden = PathLines(program, [&](ViewRequest* r) {
        r->colourMode = kColourModeFeature;
        r->hiddenFeatures = 1u << gap;
    });
    ASSERT_EQ(all.size(), 4u);
    ASSERT_EQ(hidden.size(), 3u);
    EXPECT_EQ(hidden[1], all[1]);
    EXPECT_EQ(hidden[2], all[3]);
    for (const RecordedCall& call : run.device.calls)
        EXPECT_NE(call.text, "Gap fill");
}

// With the request's marks, a square at each retraction (where E falls) and prime (the extruder's
// own push), in the Z range shown only; none without them.
TEST_F(ZRangeDrawing, RetractionsAndPrimesAreMarkedWhereMade) {
    const std::string program = "M83\nG1 Z0.2 F600\nG1 X10 E0.5 F1200\nG1 E-1\nG0 Z0.6\nG0 X20 Y5\n"
                                "G0 Z0.2\nG1 E1\nG1 Y10 E0.3\n";
    const auto marks = [&](auto adjust) {
        PathLines(program, adjust);
        std::vector<RecordedCall> found;
        for (const RecordedCall& call : run.device.Only(RecordedCall::FILL))
            if (call.rgb == kRetractionColour || call.rgb == kPrimeColour) found.push_back(call);
        return found;
    };
    const auto shown = marks([](ViewRequest* r) { r->markRetractions = 1; });
    ASSERT_EQ(shown.size(), 2u);
    const auto retraction = Device(10, 0), prime = Device(20, 5);
    EXPECT_EQ(shown[0], (RecordedCall{RecordedCall::FILL, retraction.first - 2, retraction.second - 2,
                                      retraction.first + 3, retraction.second + 3, BRUSH_SOLID, kRetractionColour, ""}));
    EXPECT_EQ(shown[1].rgb, kPrimeColour);
    EXPECT_EQ(shown[1].a, prime.first - 2);
    EXPECT_EQ(shown[1].b, prime.second - 2);
    EXPECT_TRUE(marks([](ViewRequest*) {}).empty());
    EXPECT_TRUE(marks([](ViewRequest* r) {
        r->markRetractions = 1;
        Range(r, 0.5, 1);
    }).empty());
}

// The top layer's moves: the pass counts those it draws in it (the travel hidden is none), and
// draws only the first ones asked for; the layers below it stay whole.
TEST_F(ZRangeDrawing, TheTopLayerIsDrawnUpToTheMoveAskedFor) {
    const std::string program = "M83\nG1 Z0.2 F600\nG1 X10 E0.5 F1200\nG1 Y10 E0.5\nG1 X0 E0.5\n"
                                "G1 Z0.4\nG1 X10 E0.5\nG1 Y0 E0.5\nG1 X0 E0.5\n";
    const auto all = PathLines(program, [](ViewRequest* r) {
        r->layer = 2;
        r->topLayer = 2;
        r->hideTravel = kHidePrintTravel;
    });
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(run->topLayer.seen, 3);
    const auto two = PathLines(program, [](ViewRequest* r) {
        r->layer = 2;
        r->topLayer = 2;
        r->topLayerMoves = 2;
        r->hideTravel = kHidePrintTravel;
    });
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], all[0]);
    EXPECT_EQ(two[1], all[1]);
    EXPECT_EQ(run->topLayer.seen, 3) << "the moves past the limit are counted too";
    // With the layer below: all of it, and the top layer's first move.
    const auto below = PathLines(program, [](ViewRequest* r) {
        Range(r, 0, 0.4 + 1e-6);
        r->topLayer = 2;
        r->topLayerMoves = 1;
        r->hideTravel = kHidePrintTravel;
    });
    EXPECT_EQ(below.size(), 4u);
}

}  // namespace
