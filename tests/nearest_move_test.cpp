// The nearest-move search: which program line drew the stroke under a point, in every view.
#include "run/nearest_move.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/clock.h"
#include "platform/file.h"
#include "render/drawing_surface.h"
#include "render/view_transform.h"
#include "run/run_control.h"
#include "state/view_state.h"
#include "tests/support/test_support.h"

namespace {

// Two sections: line 3 a feed along Y = -10 in the first; in the second, line 7 a feed along
// X, line 8 a clockwise half circle over (75, 25), line 9 a rapid back through (50, 20), lines
// 10 and 11 feeds at the left. Line 6 draws the rapid from (110, -10) back to the origin.
const char* const kProgram =
    "%\n"
    "G1 Y-10\n"
    "G1 X110\n"
    "*\n"
    "%\n"
    "G0 X0 Y0\n"
    "G1 X50\n"
    "G2 X100 Y0 I25 J0\n"
    "G0 X0 Y40\n"
    "G1 X-20 Y40\n"
    "G1 Y-10\n";

class NearestMove : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGlobals();
        path = WriteTempFile("nearest.nc", kProgram);
    }
    void TearDown() override { ResetGlobals(); }

    // Runs the search at the device point where the view draws the model point (x, y); a point
    // that the view puts outside the picture has nothing drawn there, and gives line 0.
    int32_t LineAt(double x, double y, const ViewRequest& request, int32_t line) {
        RunToCompletion(request);  // sets the view up as the picture on screen has it
        Point3 p = {x, y, 0};
        ProjectPoint(&p);
        const double deviceX = viewTransform.originX + p.x;
        const double deviceY = viewTransform.originY - p.y;
        const Rect32& picture = viewState.layout.picture;
        const bool shown = deviceX > picture.left + 2 && deviceX < picture.right - 2 && deviceY > picture.top + 2 &&
                           deviceY < picture.bottom - 2;
        EXPECT_EQ(LineAtDevice(deviceX, deviceY, request), shown ? line : 0);
        return shown ? 1 : 0;
    }
    int32_t LineAtDevice(double deviceX, double deviceY, const ViewRequest& request) {
        uint32_t (*saved)() = tickSource;
        tickSource = [] { return 1000u; };
        BeginNearestMoveSearch(&request, &device, deviceX, deviceY, 4.0);
        while (StepRun(&request) == 0) {
        }
        EndNearestMoveSearch(&device);
        tickSource = saved;
        return device.Found() ? device.LineNumber() : 0;
    }

    std::string path;
    NearestMoveDevice device;
};

TEST_F(NearestMove, FindsTheLineOfFeedsArcsAndRapidsInEveryOrientationAndZoom) {
    struct {
        const char* what;
        char orientation;
        double zoom, panX, panY;
    } const views[] = {
        {"XY", kOrientationNormal, 1, 0, 0},
        {"YX", kOrientationInverted, 1, 0, 0},
        {"transposed", kOrientationTransposed, 1, 0, 0},
        {"XY zoomed and moved", kOrientationNormal, 1.5, -30, 20},
        {"YX zoomed", kOrientationInverted, 1.25, 0, 0},
    };
    struct {
        double x, y;
        int32_t line;
    } const points[] = {
        {25, 0, 7}, {75, 25, 8}, {50, 20, 9}, {-10, 40, 10}, {-20, 15, 11}, {80, -10, 3}, {55, -5, 6},
    };
    int32_t shown = 0;
    for (const auto& view : views) {
        SCOPED_TRACE(view.what);
        ViewRequest request = MakeRequest(path.c_str(), 500, 400, "XY", view.orientation);
        request.zoom = view.zoom;
        request.panX = view.panX;
        request.panY = view.panY;
        for (const auto& point : points) {
            SCOPED_TRACE(testing::Message() << point.x << "," << point.y);
            shown += LineAt(point.x, point.y, request, point.line);
        }
    }
    EXPECT_GE(shown, 30);  // the zoomed views leave some points outside the picture, not most
}

TEST_F(NearestMove, KeepsTheWholeMoveForTheHighlightAndFindsNothingFarAway) {
    ViewRequest request = MakeRequest(path.c_str(), 500, 400);
    ASSERT_EQ(LineAt(75, 25, request, 8), 1);
    EXPECT_GT(device.SegmentCount(), 10);  // the arc's chords, all of them
    EXPECT_LE(device.Distance(), 1.0);

    EXPECT_EQ(LineAtDevice(2, 2, request), 0);  // a corner of the drawing area: no move within reach
    EXPECT_FALSE(device.Found());
}

int32_t opens = 0;
int32_t CountOpen(const char*) {
    ++opens;
    return 0;
}

// A search right after the picture's run reads the file once: the extents are known.
TEST_F(NearestMove, SearchAfterThePicturesRunReadsTheFileOnce) {
    struct timespec times[2] = {{0, UTIME_OMIT}, {1600000000, 0}};  // settled long ago
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    ViewRequest request = MakeRequest(path.c_str(), 500, 400);
    RunToCompletion(request);
    opens = 0;
    fileFaults.beforeOpen = CountOpen;
    EXPECT_EQ(LineAtDevice(0, 0, request), 0);
    fileFaults.beforeOpen = nullptr;
    EXPECT_EQ(opens, 1);
}

TEST_F(NearestMove, ReadsTheTextOfTheLineFound) {
    char text[64];
    EXPECT_EQ(ReadProgramLine(path.c_str(), 8, text, sizeof text), 0);
    EXPECT_STREQ(text, "G2 X100 Y0 I25 J0");
    EXPECT_EQ(ReadProgramLine(path.c_str(), 8, text, 5), 0);
    EXPECT_STREQ(text, "G2 X");
    EXPECT_EQ(ReadProgramLine(path.c_str(), 99, text, sizeof text), ERANGE);
    EXPECT_EQ(ReadProgramLine("/nonexistent/quarnel.nc", 1, text, sizeof text), ENOENT);
}

}  // namespace
