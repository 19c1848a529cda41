// SPDX-License-Identifier: MIT
// The window on a screen of twice the density (QT_SCALE_FACTOR=2, set before Qt starts): the run
// draws at device pixels, shown one to one; the strips keep their size to the eye; clicks and the
// pointer are taken at the device pixel under them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <cstdlib>

#include "render/view_transform.h"
#include "state/view_state.h"
#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"

namespace {

// Before main makes the QApplication: the scale is read once, when Qt starts.
const bool kScaled = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

// Where the last run draws model point (x, y), in the window's (logical) pixels.
QPointF WindowPoint(const CQuarnelDlg& dialog, double x, double y) {
    const ViewTransform& view = dialog.Runs().PictureRun().transform;
    Point3 p = {x, y, 0.0};
    ProjectPoint(view, &p);
    return QPointF(view.originX + p.x, view.originY - p.y) / 2;
}

void Mouse(CQuarnelDlg* dialog, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at) {
    QMouseEvent event(type, at, dialog->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(dialog->View(), &event);
}

// The widths of the runs of black pixels along row y of `image` between x0 and x1.
std::vector<int> BlackRuns(const QImage& image, int y, int x0, int x1) {
    std::vector<int> runs;
    int run = 0;
    for (int x = x0; x < x1; ++x) {
        if (image.pixel(x, y) == 0xFF000000u) {
            ++run;
        } else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run) runs.push_back(run);
    return runs;
}

class WindowHiDpi : public WindowFixture {};

TEST_F(WindowHiDpi, PictureIsDrawnAtDevicePixelsAndShownOneToOne) {
    ASSERT_TRUE(kScaled);
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    ASSERT_EQ(dialog.View()->DeviceScale(), 2.0);
    const QSize logical = dialog.View()->size();
    EXPECT_EQ(dialog.View()->Image().size(), logical * 2);
    EXPECT_EQ(dialog.Runs().Request().areaRight, logical.width() * 2);
    EXPECT_EQ(dialog.Runs().Request().layoutScale, 2);
    // The strips twice as tall in device pixels as at one to one, their text too.
    const Rect32& strip = dialog.Runs().PictureRun().state.layout.progressStrip;
    EXPECT_EQ(strip.bottom - strip.top, 2 * 16);
    EXPECT_EQ(dialog.Runs().PictureRun().state.layout.picture.top, 2 * 26);

    // The left edge of the bracket (x = 0 from y = 10 to 50) is one device pixel wide.
    const QImage& image = dialog.View()->Image();
    const QPointF edge = WindowPoint(dialog, 0, 30) * 2;
    EXPECT_EQ(BlackRuns(image, qRound(edge.y()), qRound(edge.x()) - 6, qRound(edge.x()) + 6), std::vector<int>{1});

    // What is seen is the image, pixel for pixel, once the label is empty: no pointer, no note.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(dialog.View(), &leave);
    dialog.View()->SetNote(QString());
    const QImage shown =
        dialog.View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), image.size());
    QImage expected = image;
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    EXPECT_TRUE(shown == expected);
}

TEST_F(WindowHiDpi, ClicksAndThePointerAreTakenAtTheDevicePixelUnderThem) {
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    const QPointF at = WindowPoint(dialog, 50, 0);
    Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
    const QString coordinates = dialog.View()->Marks().coordinates;
    EXPECT_TRUE(coordinates.startsWith("X 50.0  Y 0.0")) << coordinates.toStdString();
    Mouse(&dialog, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
    Mouse(&dialog, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(dialog.View()->Marks().info, "line 6: N40 G1 X90 Y0 F300");
    // The highlight in window pixels, over the line.
    ASSERT_FALSE(dialog.View()->Marks().highlight.isEmpty());
    EXPECT_NEAR(dialog.View()->Marks().highlight.front().p1().y(), at.y(), 1.0);
}

}  // namespace
