// SPDX-License-Identifier: MIT
// Tests of the oblique view: where the isometric view puts a box's corners, the fit of the
// projected bounds, a turn drawn from the kept extents, and the moves drawn in three axes.
#include "run/oblique_view.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "platform/file.h"
#include "render/view_transform.h"
#include "run/nearest_move.h"
#include "run/run_control.h"
#include "tests/support/test_support.h"

namespace {

const double kR2 = std::sqrt(2.0);
const double kR6 = std::sqrt(6.0);

// From +X -Y +Z: X to the lower right, Y to the upper right, Z straight up, each axis as long.
struct CornerCase {
    Point3 model;
    double x, y;
};
const CornerCase kIsoCorners[] = {
    {{1, 0, 0}, 1 / kR2, -1 / kR6},
    {{0, 1, 0}, 1 / kR2, 1 / kR6},
    {{0, 0, 1}, 0, 2 / kR6},
    {{1, 1, 1}, kR2, 2 / kR6},
    {{1, -1, 1}, 0, 0},  // the eye's direction: onto the origin
    {{-2, 3, -1}, 1 / kR2, 3 / kR6},
};

TEST(ObliqueView, IsometricAnglesPutTheBoxCornersWhereTheIsoViewHasThem) {
    ViewTransform view{};
    SetupView(&view, kIsoTurn, kIsoTilt, 1.7e308, 1.0, {0, 0, 0}, 0, 0);
    for (const CornerCase& c : kIsoCorners) {
        Point3 p = c.model;
        ProjectPoint(view, &p);
        EXPECT_NEAR(p.x, c.x, 1e-12) << c.model.x << " " << c.model.y << " " << c.model.z;
        EXPECT_NEAR(p.y, c.y, 1e-12) << c.model.x << " " << c.model.y << " " << c.model.z;
    }
}

TEST(ObliqueView, ProjectedBoundsAreTheBoxOfTheEightCornersForAnyAngle) {
    ProgramFigures figures{};
    figures.minAxis[0] = 0, figures.maxAxis[0] = 100;
    figures.minAxis[1] = 0, figures.maxAxis[1] = 60;
    figures.minAxis[2] = -10, figures.maxAxis[2] = 5;
    const ObliqueBox iso = ProjectedBounds(figures.minAxis, figures.maxAxis, kIsoTurn, kIsoTilt);
    EXPECT_NEAR(iso.minX, 0, 1e-12);
    EXPECT_NEAR(iso.maxX, 160 / kR2, 1e-12);
    EXPECT_NEAR(iso.minY, -120 / kR6, 1e-12);  // (100, 0, -10)
    EXPECT_NEAR(iso.maxY, 70 / kR6, 1e-12);    // (0, 60, 5)
    // Straight down Z it is the XY pair's box; level with the ground from -Y, the XZ pair's.
    const ObliqueBox top = ProjectedBounds(figures.minAxis, figures.maxAxis, 0, 0);
    EXPECT_NEAR(top.maxX - top.minX, 100, 1e-12);
    EXPECT_NEAR(top.maxY - top.minY, 60, 1e-12);
    const ObliqueBox side = ProjectedBounds(figures.minAxis, figures.maxAxis, 0, kPi / 2);
    EXPECT_NEAR(side.maxX - side.minX, 100, 1e-9);
    EXPECT_NEAR(side.maxY - side.minY, 15, 1e-6);
}

// A rectangle at Z -10 reached from Z 5, a half circle in G18 that the XY pair sees as a line, and
// a rapid to the corner (0, 60, 5): the path touches each side of its bounds' projected box.
const char kBox[] =
    "G21 G90 G17\nG0 X0 Y0 Z5\nG1 Z-10 F300\nX100\nY60\nX0\nY0\nG18 G3 X20 Z-10 I10 K0\nG0 Z5\nX0 Y60\n";

ViewRequest ObliqueRequest(const std::string& path, double turn, double tilt) {
    ViewRequest request = MakeRequest(path.c_str(), 400, 300);
    request.dialect = kDialectModern;
    request.oblique = 1;
    request.obliqueTurn = turn;
    request.obliqueTilt = tilt;
    return request;
}

struct Reach {
    int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
};
Reach ReachOfLines(const RecordingDevice& device, const Rect32& picture) {
    Reach r;
    for (const RecordedCall& c : device.Only(RecordedCall::LINE)) {
        // The strips' frames are lines too: only those inside the picture are the path.
        if (std::min(c.a, c.c) < picture.left || std::min(c.b, c.d) < picture.top) continue;
        r.left = std::min({r.left, c.a, c.c});
        r.right = std::max({r.right, c.a, c.c});
        r.top = std::min({r.top, c.b, c.d});
        r.bottom = std::max({r.bottom, c.b, c.d});
    }
    return r;
}

class ObliqueRun : public RunTest {};

TEST_F(ObliqueRun, FitCentresTheProjectedBoundsInTheDrawnPicture) {
    const std::string path = WriteTempFile("oblique_box.nc", kBox);
    run.Complete(ObliqueRequest(path, kIsoTurn, kIsoTilt));
    const Rect32 p = run.State().layout.picture;
    const double W = p.right - p.left, H = p.bottom - p.top;
    // X 0..100 (the arc reaches no further), Y 0..60, Z -10..5: the box's projection.
    const double k = std::min(W / (160 / kR2), H / (190 / kR6)) * 0.95;
    EXPECT_DOUBLE_EQ(run->transform.scale, k);
    EXPECT_DOUBLE_EQ(run->transform.sinTurn, std::sin(kIsoTurn));
    const Reach r = ReachOfLines(run.device, p);
    // The path touches the box's four sides: its drawing spans it, centred to a pixel or two.
    EXPECT_NEAR(r.right - r.left, 160 / kR2 * k, 2.0);
    EXPECT_NEAR(r.bottom - r.top, 190 / kR6 * k, 2.0);
    EXPECT_NEAR((r.left + r.right) / 2.0, p.left + W / 2, 2.0);
    EXPECT_NEAR((r.top + r.bottom) / 2.0, p.top + H / 2, 2.0);
    EXPECT_NE(std::string(run.State().dimensionsText).find("Dimensions:100x60x15 mm     Axes:ISO"), std::string::npos)
        << run.State().dimensionsText;
}

// A print homed to the corner: a travel to a 20 mm square fed at Z 0.2, then a hop and a travel
// away. The travel spans 0..120 by 0..200; what extrudes, 100..120 by 80..100.
const char kPrint[] = "G28\nM83\nG1 Z0.2 F720\nG1 X100 Y80 F9000\nG1 X120 Y80 E1 F1200\nG1 Y100 E1\n"
                      "G1 X100 E1\nG1 Y80 E1\nG1 E-0.8\nG0 Z10\nG1 X0 Y200 F9000\n";

// With fitExtrusion the fit takes the extruding moves' box, in the oblique view and in a pair;
// with hideTravel only the four sides that extrude are drawn, else the travel leaves the box.
TEST_F(ObliqueRun, APrintIsFittedToWhatItExtrudesAndItsTravelCanBeLeftOut) {
    const std::string path = WriteTempFile("oblique_print.gcode", kPrint);
    const double partMin[3] = {100, 80, 0.2}, partMax[3] = {120, 100, 0.2};
    const ObliqueBox part = ProjectedBounds(partMin, partMax, kIsoTurn, kIsoTilt);
    size_t partLines = 0;
    for (const int32_t hideTravel : {1, 0}) {
        run.Reset();
        ViewRequest request = ObliqueRequest(path, kIsoTurn, kIsoTilt);
        request.fitExtrusion = 1;
        request.hideTravel = hideTravel;
        run.Complete(request);
        const Rect32 p = run.State().layout.picture;
        const double W = p.right - p.left, H = p.bottom - p.top;
        const double k = std::min(W / (part.maxX - part.minX), H / (part.maxY - part.minY)) * 0.95;
        EXPECT_DOUBLE_EQ(run->transform.scale, k) << hideTravel;
        const Reach r = ReachOfLines(run.device, p);
        const size_t lines = run.device.Only(RecordedCall::LINE).size();
        if (hideTravel) {
            partLines = lines;
            EXPECT_NEAR(r.right - r.left, (part.maxX - part.minX) * k, 2.0);
            EXPECT_NEAR(r.bottom - r.top, (part.maxY - part.minY) * k, 2.0);
            EXPECT_NEAR((r.left + r.right) / 2.0, p.left + W / 2, 2.0);
            EXPECT_NEAR((r.top + r.bottom) / 2.0, p.top + H / 2, 2.0);
        } else {
            // The travel to the square, the hop and the travel away, each in the dashes of a rapid.
            EXPECT_GE(lines, partLines + 3) << "the travel is not drawn";
        }
    }
    // The XY pair, fitted to the square's 20 x 20.
    run.Reset();
    ViewRequest pair = MakeRequest(path.c_str(), 400, 300);
    pair.dialect = kDialectModern;
    pair.fitExtrusion = 1;
    run.Complete(pair);
    const Rect32 p = run.State().layout.picture;
    EXPECT_DOUBLE_EQ(run->transform.scale, std::min<double>(p.right - p.left, p.bottom - p.top) / 20 * 0.95);
}

// Travel hidden in a program that extrudes nothing: its rapids; its feeds are drawn as before.
TEST_F(ObliqueRun, HiddenTravelOfAMillingProgramIsItsRapids) {
    const std::string path = WriteTempFile("oblique_rapids.nc", kBox);
    for (const int32_t oblique : {1, 0}) {
        ViewRequest request = ObliqueRequest(path, kIsoTurn, kIsoTilt);
        request.oblique = oblique;
        run.Reset();
        run.Complete(request);
        std::vector<RecordedCall> feeds;
        for (const RecordedCall& c : run.device.calls)
            if (!(c.kind == RecordedCall::LINE && c.style == PS_DASH)) feeds.push_back(c);
        ASSERT_LT(feeds.size(), run.device.calls.size()) << "no rapid drawn to hide";
        run.Reset();
        request.hideTravel = 1;
        run.Complete(request);
        EXPECT_EQ(run.device.calls, feeds) << oblique;
    }
}

int32_t opens = 0;
int32_t CountOpen(const char*) {
    ++opens;
    return 0;
}

TEST_F(ObliqueRun, ATurnOfAMeasuredProgramOnlyDrawsAndTheArcOutOfThePairIsSeenAsAnEllipse) {
    const std::string path = WriteTempFile("oblique_turn.nc", kBox);
    // Written long ago: a file written just now is measured again until it has settled.
    struct timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    run.Complete(ObliqueRequest(path, kIsoTurn, kIsoTilt));
    const size_t isoLines = run.device.Only(RecordedCall::LINE).size();
    run.device.calls.clear();
    opens = 0;
    fileFaults.beforeOpen = CountOpen;
    run.Complete(ObliqueRequest(path, kIsoTurn + 0.5, kIsoTilt - 0.3));
    fileFaults.beforeOpen = nullptr;
    EXPECT_EQ(opens, 1) << "the kept extents and figures serve every angle";
    EXPECT_NE(run->transform.sinTurn, std::sin(kIsoTurn));
    // The rectangle's sides and the G18 half circle (about 30 pixels across) by chords of 6 pixels
    // at most, beside the rapids.
    const size_t lines = run.device.Only(RecordedCall::LINE).size();
    EXPECT_GE(lines, 5u + 10u);
    EXPECT_GE(isoLines, 5u + 10u);
}

double NearestEnd(const RecordingDevice& device, const ViewTransform& view, Point3 model) {
    ProjectPoint(view, &model);
    const double x = view.originX + model.x, y = view.originY - model.y;
    double nearest = 1e300;
    for (const RecordedCall& c : device.Only(RecordedCall::LINE))
        nearest = std::min({nearest, std::hypot(c.a - x, c.b - y), std::hypot(c.c - x, c.d - y)});
    return nearest;
}

// An arc of G18 (the XY pair sees a line) and a helix of G17: drawn through their true points,
// the way round the program says.
TEST_F(ObliqueRun, ArcsOfAnyPlaneGoTheirWayRoundThroughTheirOwnPoints) {
    const std::string path = WriteTempFile(
        "oblique_arcs.nc", "G21 G90 G18\nG0 X0 Y0 Z-10\nG3 X20 Z-10 I10 K0\nG17 G2 X40 Y0 Z-30 I10 J0\n");
    run.Complete(ObliqueRequest(path, kIsoTurn + 0.3, kIsoTilt));
    // G3 in G18 from Z X (-10, 0) about (-10, 10) passes Z 0, not Z -20.
    EXPECT_LT(NearestEnd(run.device, run->transform, {10, 0, 0}), 3.5);
    EXPECT_GT(NearestEnd(run.device, run->transform, {10, 0, -20}), 10.0);
    // The helix: clockwise over +Y... from (20, 0) about (30, 0) clockwise passes Y 10, halfway down.
    EXPECT_LT(NearestEnd(run.device, run->transform, {30, 10, -20}), 3.5);
    EXPECT_GT(NearestEnd(run.device, run->transform, {30, -10, -20}), 10.0);
}

// The plunge of line 3 is a point in the XY pair; seen obliquely it is a line a click can find.
TEST_F(ObliqueRun, AClickFindsTheMoveWhereTheObliqueViewDrawsIt) {
    const std::string path = WriteTempFile("oblique_click.nc", kBox);
    const ViewRequest request = ObliqueRequest(path, kIsoTurn, kIsoTilt);
    run.Complete(request);
    Point3 middle = {0, 0, -2.5};
    ProjectPoint(run->transform, &middle);
    const double x = run->transform.originX + middle.x;
    const double y = run->transform.originY - middle.y;
    auto finder = std::make_unique<RunRecord>();
    auto device = std::make_unique<NearestMoveDevice>();
    BeginNearestMoveSearch(finder.get(), &request, device.get(), x, y, 3.0);
    while (StepRun(finder.get()) == 0) {
    }
    EndNearestMoveSearch(finder.get(), device.get());
    EXPECT_EQ(device->LineNumber(), 3);
}

TEST_F(ObliqueRun, TheClassicReadingDrawsItsPairAsBefore) {
    const std::string path = WriteTempFile("oblique_classic.nc", "G1X10Y20\nG2X30Y20I10J0\n");
    ViewRequest pair = MakeRequest(path.c_str(), 400, 300);
    run.Complete(pair);
    const std::vector<RecordedCall> before = run.device.calls;
    ViewRequest oblique = pair;
    oblique.oblique = 1;
    oblique.obliqueTurn = kIsoTurn;
    oblique.obliqueTilt = kIsoTilt;
    run.Reset();
    run.Complete(oblique);
    EXPECT_EQ(run.device.calls, before);
    EXPECT_NE(std::string(run.State().dimensionsText).find("Axes:XY"), std::string::npos);
}

}  // namespace
