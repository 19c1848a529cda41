// SPDX-License-Identifier: MIT
// The run driver without a window: the frame a view's change carries is the one its runs are drawn in.
#include "window/run_driver.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "state/view_request.h"
#include "tests/support/test_support.h"
#include "window/user_view.h"

namespace {

// The window's part of the request is filled afresh for each run; the user's view is the frame the
// view last gave, kept for runs restarted for another reason (a reload, a colour mode).
TEST(RunDriver, RunsAreDrawnInTheFrameTheViewLastGave) {
    QImage image(400, 300, QImage::Format_RGB32);
    const std::string program = SourcePath("examples/bracket.nc");
    RunDriver runs;
    int prepared = 0;
    runs.SetPrepare([&](ViewRequest* request, std::string* fileName) {
        ++prepared;
        *fileName = program;
        MakeViewRequest(request, fileName->c_str(), 400, 300, "XY", kOrientationNormal);
        request->zoom = 7.0;  // what the window's part must not decide
        request->panX = 99.0;
        return RunTarget{&image, 1.0};
    });
    const ViewFrame frame{2.5, {30.0, -12.0}, 0.25, 0.5};
    for (const bool viewChanged : {true, false}) {
        SCOPED_TRACE(viewChanged ? "a view's change" : "a restart for another reason");
        if (viewChanged) runs.RestartForNewView(frame);
        else runs.Restart();
        runs.OnTimer();
        const ViewRequest& request = runs.Request();
        EXPECT_EQ(request.zoom, frame.zoom);
        EXPECT_EQ(request.panX, frame.pan.x);
        EXPECT_EQ(request.panY, frame.pan.y);
        EXPECT_EQ(request.obliqueTurn, frame.obliqueTurn);
        EXPECT_EQ(request.obliqueTilt, frame.obliqueTilt);
        EXPECT_EQ(request.fileName, runs.RunFileName().c_str());
    }
    EXPECT_EQ(prepared, 2);
}

}  // namespace
