// SPDX-License-Identifier: MIT
// The "%" and "*" line rules, the measured extents, and the fit of the path into the picture.
#include "run/measuring_pass.h"
#include "run/fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "render/recording_device.h"
#include "render/view_transform.h"
#include "tests/support/test_support.h"

namespace {

// Runs small programs from file to picture and checks the extents found and the transform made
// from them. Measure writes the program, builds a request and completes the run; the results are
// then read from the run's state and transform, which the next run replaces. The request stays in
// the fixture so that a test can change its zoom or pan and run it again, and the path text it was
// made from is kept beside it.
class MeasuringPass : public RunTest {
protected:
    void Measure(const std::string& program, int width = 400, int height = 300, char orientation = 0) {
        path = WriteTempFile("measure.nc", program);
        request = MakeRequest(path.c_str(), width, height, "XY", orientation);
        run.Complete(request);
    }
    std::string path;
    ViewRequest request{};
};

struct FitCase {
    char orientation;
    double scale;
    int32_t originX, originY;
};

TEST_F(MeasuringPass, FitCentresThePathAtNinetyFivePercentInEachOrientation) {
    // The drawing area is 390 by 248 pixels. Upright, the width decides: 0.95 * 390 / 100 = 3.705.
    // In the other two the 100 units run along the height: 0.95 * 248 / 100 = 2.356. The path is
    // then 117.8 wide about the middle at 200, so the origin is at 258.9 or 141.1, cut to 258 or
    // 141.
    const FitCase cases[] = {
        {0, 3.7049999999999996, 14, 242},
        {'F', 2.356, 258, 267},
        {'<', 2.356, 141, 267},
    };
    for (const FitCase& c : cases) {
        Measure("G1X100Y50\n", 400, 300, c.orientation);
        // An exact comparison: doing the same arithmetic in another order can change the last bits
        // and fail here.
        EXPECT_EQ(run->transform.scale, c.scale) << c.orientation;
        EXPECT_EQ(run->transform.originX, c.originX) << c.orientation;
        EXPECT_EQ(run->transform.originY, c.originY) << c.orientation;
    }
    Measure("G1X100Y50\n");
    Point3 end = {100, 50, 0};
    ProjectPoint(run->transform, &end);
    EXPECT_DOUBLE_EQ(run->transform.originX + end.x, 384.5);
    EXPECT_DOUBLE_EQ(run->transform.originY - end.y, 56.75);
}

// The maximum comes before the minimum for each axis, so the rows do too.
struct ExtentsCase {
    const char* name;
    const char* program;
    double maxFirst, minFirst, maxSecond, minSecond;
};

TEST_F(MeasuringPass, LineRulesDecideWhichBlocksAreMeasured) {
    // A new section starts again from the origin but keeps the modes: after "*" and G91, two moves
    // of X5 reach 10, not 20 as they would from the old X10, nor 5 as in absolute mode. The arcs
    // have centre (5, 0) and radius 5, so clockwise rises to 5 and counterclockwise falls to -5.
    const ExtentsCase cases[] = {
        {"no sections", "G1X10Y5\nG1X-3Y-2\n", 10, -3, 5, -2},
        {"section drops what came before", "G1X50Y50\n%\nG1X10Y5\n", 10, 0, 5, 0},
        {"closing % keeps the program", "%\nG1X10Y5\nG1X-2Y0\n%\n", 10, -2, 5, 0},
        {"blocks after * are not measured", "%\nG1X10Y5\n*\nG1X100Y100\n", 10, 0, 5, 0},
        {"G91 after * still applies", "%\nG1X10\n*\nG91\n%\nG1X5\nG1X5\n", 10, 0, 0, 0},
        {"only the last section is fitted", "%\nG1X10Y10\n*\n%\nG1X-5Y3\n*\n", 0, -5, 3, 0},
        {"text after % is ignored", "%G1X99\nG1X1\n", 1, 0, 0, 0},
        {"text after * is a block", "%\nG1X1\n*G91\n%\nG1X3\nG1X3\n", 6, 0, 0, 0},
        {"* before any % changes nothing", "*\nG1X7\n", 7, 0, 0, 0},
        {"origin is always inside", "G0X5Y5\nG1X10Y10\n", 10, 0, 10, 0},
        {"arc bulge counts", "G2X10Y0I5J0\n", 10, 0, 5, 0},
        {"ccw arc bulges the other way", "G3X10Y0I5J0\n", 10, 0, 0, -5},
        {"arc without centre words", "G2X10Y0\n", 10, 0, 5, 0},
    };
    for (const ExtentsCase& c : cases) {
        Measure(c.program);
        EXPECT_EQ(run.State().extents.maxFirst, c.maxFirst) << c.name;
        EXPECT_EQ(run.State().extents.minFirst, c.minFirst) << c.name;
        EXPECT_EQ(run.State().extents.maxSecond, c.maxSecond) << c.name;
        EXPECT_EQ(run.State().extents.minSecond, c.minSecond) << c.name;
        EXPECT_EQ(run.State().extents.extentFirst, c.maxFirst - c.minFirst) << c.name;
    }
}

TEST_F(MeasuringPass, PathAlongOneAxisIsScaledByThatAxis) {
    Measure("G1X100\n");
    // The other extent is zero and must not enter the fit as a divisor.
    EXPECT_DOUBLE_EQ(run->transform.scale, 0.95 * 390 / 100);
}

TEST_F(MeasuringPass, NoExtentGivesAFiniteScaleWithTheOriginInTheMiddle) {
    Measure("G1X0Y0\nM30\n");
    EXPECT_TRUE(std::isfinite(run->transform.scale));
    EXPECT_GT(run->transform.scale, 0);
    EXPECT_EQ(run->transform.originX, 5 + 195);
    EXPECT_EQ(run->transform.originY, 26 + 124);
}

TEST_F(MeasuringPass, PictureWithoutWidthOrHeightDrawsNothingAndStaysFinite) {
    // A width of 8 is less than the 10 pixels the side margins take, and a height of 40 less than
    // the 52 above and below, so the room for the path would be negative.
    for (auto [w, h] : {std::pair{8, 300}, std::pair{400, 40}, std::pair{0, 0}}) {
        run.Reset();
        Measure("G0X10Y10\nG1X50Y-20\nG2X60Y0I5J0\n", w, h);
        EXPECT_TRUE(std::isfinite(run->transform.scale));
        for (const RecordedCall& call : run.device.Only(RecordedCall::LINE)) {
            EXPECT_GE(std::min(call.a, call.c), 0);
            EXPECT_LE(std::max(call.a, call.c), w);
            EXPECT_GE(std::min(call.b, call.d), 0);
            EXPECT_LE(std::max(call.b, call.d), h);
        }
        EXPECT_LE(run.device.Only(RecordedCall::LINE).size(), 4u) << w << "x" << h;  // frame lines at most
    }
}

TEST_F(MeasuringPass, HugeCoordinatesGiveFiniteOrigin) {
    Measure("G1X1e300Y-1e300\nG1X1.7e308\n");  // "e" ends the number: X1 and X1.7
    // Nines are written out because an exponent would end the number. Extents near 1e300 give a
    // scale near 2.4e-298, tiny but still above zero.
    Measure(("G1X" + std::string(300, '9') + "\nG1Y-" + std::string(300, '9') + "\n").c_str());
    EXPECT_TRUE(std::isfinite(run->transform.scale));
    EXPECT_GT(run->transform.scale, 0);
}

TEST_F(MeasuringPass, UserViewZoomsAboutThePictureMiddleAndPans) {
    Measure("G1X100Y50\n");
    // Copied now, since the runs below overwrite the transform.
    const double fitScale = run->transform.scale;
    const int32_t fitX = run->transform.originX, fitY = run->transform.originY;

    request.zoom = 1.0;  // zoom 1 and no pan is exactly the fit
    run.Complete(request);
    EXPECT_EQ(run->transform.scale, fitScale);
    EXPECT_EQ(run->transform.originX, fitX);
    EXPECT_EQ(run->transform.originY, fitY);

    request.zoom = 2.0;
    request.panX = 30;
    request.panY = -10;
    run.Complete(request);
    EXPECT_EQ(run->transform.scale, 2 * fitScale);
    // The end point (384.5, 56.75) moves away from the middle (200, 150) twice as far, then by the pan.
    Point3 end = {100, 50, 0};
    ProjectPoint(run->transform, &end);
    // That is 599 across and -46.5 down, outside the picture. The tolerance of one pixel covers
    // the cutting of the origin to whole pixels.
    EXPECT_NEAR(run->transform.originX + end.x, 200 + 2 * (384.5 - 200) + 30, 1.0);
    EXPECT_NEAR(run->transform.originY - end.y, 150 + 2 * (56.75 - 150) - 10, 1.0);
    // The dimensions are those of the program, so zoom and pan leave them alone.
    EXPECT_STREQ(run.State().dimensionsText, "Dimensions:100x50     Axes:XY");
}

}  // namespace
