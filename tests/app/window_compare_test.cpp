// SPDX-License-Identifier: MIT
// The window comparing two programs, on Qt's offscreen platform: the composed picture with its
// legend, the two listings with the differing lines marked and the keys between the differences,
// a line's moves in both, and the other read again when it changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "render/view_transform.h"
#include "services/picture_compose.h"
#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/compare_shell.h"
#include "window/listing_pane.h"
#include "window/listing_view.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"

namespace {

int64_t PixelsOf(const QImage& image, QRgb ink) {
    int64_t count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) | 0xFF000000u) == ink ? 1 : 0;
    return count;
}

class WindowCompare : public WindowFixture {
protected:
    void Start(CQuarnelDlg* dialog, const std::string& file, const std::string& other) {
        dialog->m_cmdInfo.fileName = file;
        dialog->m_cmdInfo.compareName = other;
        dialog->show();
        ASSERT_TRUE(Settled(*dialog));
    }
    // The picture runs over and the comparison's too: the composed picture shown, the lines compared.
    static bool Settled(const CQuarnelDlg& dialog) {
        return ProcessUntil([&] {
            const CompareShell* c = dialog.Comparison();
            return !dialog.Runs().TimerActive() && !c->Busy() && !c->Composed().isNull() && c->DiffOver();
        });
    }
};

TEST_F(WindowCompare, ShowsBothInTheirInksWithTheLegendAndTheListingsSideBySide) {
    const std::string plate = SourcePath("tests/fixtures/compare/plate.nc");
    CQuarnelDlg dialog;
    Start(&dialog, plate, SourcePath("tests/fixtures/compare/plate_hole_moved.nc"));
    const CompareShell* c = dialog.Comparison();
    // The view shows the composed picture: red where only the shown program draws, green the other.
    EXPECT_EQ(dialog.View()->Image(), c->Composed());
    EXPECT_GT(PixelsOf(c->Composed(), kOnlyFirstInk), 100);
    EXPECT_GT(PixelsOf(c->Composed(), kOnlySecondInk), 100);
    EXPECT_TRUE(c->Legend()->isVisible());
    EXPECT_TRUE(c->Legend()->text().contains("only plate.nc"));
    EXPECT_TRUE(c->Legend()->text().contains("only plate_hole_moved.nc"));
    // The comment and the hole's two lines differ.
    ASSERT_EQ(c->Diff().hunkCount, 2);

    QTest::keyClick(&dialog, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(ProcessUntil([&] { return dialog.Listing()->isVisible() && c->OtherListing()->isVisible(); }));
    ASSERT_TRUE(Settled(dialog));  // the narrower picture drawn again
    QTest::keyClick(&dialog, Qt::Key_F7);
    EXPECT_EQ(dialog.Listing()->View()->SelectedLine(), 1);
    QTest::keyClick(&dialog, Qt::Key_F7);
    EXPECT_EQ(dialog.Listing()->View()->SelectedLine(), 8);
    EXPECT_EQ(c->OtherListing()->SelectedLine(), 8);
    EXPECT_EQ(c->OtherListing()->LineText(8), "G0 X40 Y30");
    // Both rapids of line 8 highlighted: the shown one's by the picture's marks, the other's drawn in.
    ASSERT_TRUE(ProcessUntil([&] { return !dialog.Runs().Searching() && !c->Busy(); }));
    EXPECT_FALSE(dialog.View()->Marks().highlight.isEmpty());
    EXPECT_GT(PixelsOf(dialog.View()->Image(), 0xFFE6008Cu), 20);
    QTest::keyClick(&dialog, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(dialog.Listing()->View()->SelectedLine(), 1);
}

TEST_F(WindowCompare, AProgramAgainstItselfIsOneInkAndTheOtherIsReadAgainWhenItChanges) {
    const std::string plate = SourcePath("tests/fixtures/compare/plate.nc");
    QFile::remove(configHome.filePath("other.nc"));
    const QString other = configHome.filePath("other.nc");
    ASSERT_TRUE(QFile::copy(QString::fromStdString(plate), other));
    CQuarnelDlg dialog;
    Start(&dialog, plate, other.toStdString());
    const CompareShell* c = dialog.Comparison();
    EXPECT_EQ(PixelsOf(c->Composed(), kOnlyFirstInk) + PixelsOf(c->Composed(), kOnlySecondInk), 0);
    EXPECT_EQ(c->Diff().hunkCount, 0);
    EXPECT_TRUE(c->Legend()->text().contains("the pictures are the same"));

    QFile moved(SourcePath("tests/fixtures/compare/plate_hole_moved.nc").c_str());
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(moved.readAll());
    file.close();
    ASSERT_TRUE(ProcessUntil([&] { return c->DiffOver() && c->Diff().hunkCount == 2; }));
    ASSERT_TRUE(ProcessUntil([&] { return !c->Busy() && PixelsOf(c->Composed(), kOnlySecondInk) > 100; }));
}

TEST_F(WindowCompare, AClickFindsTheShownProgramsLineAtTheFitOfBoth) {
    // The other's hole lies beyond the plate: the picture's fit is not the shown program's own.
    const std::string far = WriteTempFile("far_hole.nc", "G21 G90\nG0 X0 Y0\nG1 X100 Y0 F300\nG1 X100 Y60\n"
                                                         "G1 X0 Y60\nG1 X0 Y0\nG0 X130 Y30\nG2 X130 Y30 I8 J0\nM30\n");
    CQuarnelDlg dialog;
    Start(&dialog, SourcePath("tests/fixtures/compare/plate.nc"), far);
    const ViewTransform& view = dialog.Runs().PictureRun().transform;
    const Rect32 picture = dialog.Runs().PictureRect();
    // X 0 .. 146 across 95 % of the picture, as the other's far side needs.
    EXPECT_NEAR(146 * view.scale, 0.95 * (picture.right - picture.left), 2);
    Point3 p = {46, 30, 0};  // the shown program's hole, at its right
    ProjectPoint(view, &p);
    const QPointF at(view.originX + p.x, view.originY - p.y);
    bool red = false;  // the point is drawn in red, give or take a pixel
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            red |= (dialog.View()->Image().pixel(at.toPoint() + QPoint(dx, dy)) | 0xFF000000u) == kOnlyFirstInk;
    EXPECT_TRUE(red);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, dialog.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dialog.View(), &event);
    }
    ASSERT_TRUE(ProcessUntil([&] { return !dialog.Runs().Searching(); }));
    EXPECT_EQ(dialog.Runs().Finder().LineNumber(), 9);
}

TEST_F(WindowCompare, F7JumpsToTheOneDifferingLineOfLongPrograms) {
    // Longer than the diff's window several times, so the listings' jump is to a line read as a stream.
    std::string a, b;
    for (int i = 1; i <= 6000; ++i) {
        const std::string line = "G1 X" + std::to_string(i % 97) + " Y" + std::to_string(i % 89) + " F300\n";
        a += line;
        b += i == 4321 ? "G1 X1.5 Y2.5 F300\n" : line;
    }
    CQuarnelDlg dialog;
    Start(&dialog, WriteTempFile("long_a.nc", a), WriteTempFile("long_b.nc", b));
    const CompareShell* c = dialog.Comparison();
    ASSERT_EQ(c->Diff().hunkCount, 1);
    QTest::keyClick(&dialog, Qt::Key_F7);
    EXPECT_EQ(dialog.Listing()->View()->SelectedLine(), 4321);
    EXPECT_EQ(c->OtherListing()->SelectedLine(), 4321);
    EXPECT_EQ(c->OtherListing()->LineText(4321), "G1 X1.5 Y2.5 F300");
}

}  // namespace
