// SPDX-License-Identifier: MIT
// A print in the window, on Qt's offscreen platform: it opens in the prints' view (the oblique view
// in feature colours until the user chooses another, which is kept for prints apart from the other
// programs' view); its travel and retraction marks by checks kept in the settings; its features
// hidden for the program shown, through a reload, and shown again for another program.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSlider>
#include <QTest>

#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/layer_bar.h"
#include "window/picture_view.h"
#include "window/print_shell.h"
#include "window/quarnel_dlg.h"
#include "window/run_driver.h"

namespace {

constexpr const char* kPrint = "M83\nG1 Z0.2 F600\n;TYPE:External perimeter\nG1 X10 E0.5 F1200\n"
                               ";TYPE:Gap fill\nG1 Y10 E0.5\nG1 E-1\nG0 X0 Y0\n";

class WindowPrint : public WindowFixture {
protected:
    static void Open(CQuarnelDlg* dialog, const std::string& path) {
        dialog->OpenFile(QString::fromStdString(path));
        ASSERT_TRUE(RunOver(*dialog));
    }
};

TEST_F(WindowPrint, APrintOpensInThePrintsViewAndTheUsersChoiceForItIsKeptApart) {
    StoreSettings("[Quarnel]\nCoordinates=XZ\n");
    const std::string print = WriteTempFile("part.gcode", kPrint);
    const std::string milling = SourcePath("examples/pocket.nc");
    {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = milling;
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().oblique, 0);
        Open(&dialog, print);
        EXPECT_EQ(dialog.Runs().Request().oblique, 1);
        EXPECT_EQ(dialog.Runs().Request().colourMode, kColourModeFeature);
        EXPECT_EQ(dialog.Runs().Request().hideTravel, kHidePrintTravel);
        // The user's pair while the print is shown is the prints'; the milling program keeps XZ.
        QTest::keyClick(&dialog, Qt::Key_1, Qt::ControlModifier);
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().oblique, 0);
        Open(&dialog, milling);
        EXPECT_STREQ(dialog.Runs().Request().axisLetters, "XZ");
        EXPECT_EQ(dialog.Runs().Request().colourMode, kColourModeDefault);
        Open(&dialog, print);
        EXPECT_STREQ(dialog.Runs().Request().axisLetters, "XY");
        EXPECT_EQ(dialog.Runs().Request().oblique, 0);
        dialog.Print()->TravelAction()->trigger();
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().hideTravel, kShowTravel);
    }
    const QByteArray stored = StoredSettings();
    EXPECT_TRUE(stored.contains("Coordinates=XZ")) << stored.constData();
    EXPECT_TRUE(stored.contains("PrintView=XY")) << stored.constData();
    EXPECT_TRUE(stored.contains("PrintTravel=YES")) << stored.constData();
}

TEST_F(WindowPrint, HiddenFeaturesStayThroughAReloadAndNotForAnotherProgram) {
    const std::string print = WriteTempFile("part.gcode", kPrint);
    const std::string other = WriteTempFile("other.gcode", kPrint);
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = print;
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    dialog.Print()->RetractionsAction()->trigger();
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(dialog.Runs().Request().markRetractions, 1);
    QMenu menu;
    dialog.FillContextMenu(&menu);
    QAction* gap = nullptr;
    for (QAction* entry : menu.actions())
        if (entry->menu() && entry->text() == "Print")
            for (QAction* feature : entry->menu()->actions())
                if (feature->text() == "Gap fill") gap = feature;
    ASSERT_NE(gap, nullptr);
    EXPECT_TRUE(gap->isChecked());
    gap->trigger();
    ASSERT_TRUE(RunOver(dialog));
    const uint32_t gapBit = dialog.Runs().Request().hiddenFeatures;
    EXPECT_NE(gapBit, 0u);
    dialog.Reload();
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(dialog.Runs().Request().hiddenFeatures, gapBit);
    Open(&dialog, other);
    EXPECT_EQ(dialog.Runs().Request().hiddenFeatures, 0u);
}

// The layers' bar's moves slider: the top layer shown up to a move of it, all of it at its end,
// and all again for another layer.
TEST_F(WindowPrint, TheMovesSliderShowsTheTopLayerUpToAMove) {
    const std::string print = WriteTempFile("layers.gcode", "; a print\nM83\nG1 Z0.2 F600\nG1 X10 E0.5 F1200\nG1 Y10 E0.5\n"
                                                            "G1 Z0.4\nG1 X0 E0.5\nG1 Y0 E0.5\nG1 X10 E0.5\n");
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = print;
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    QTest::keyClick(&dialog, Qt::Key_Down, Qt::ControlModifier);  // the top layer
    ASSERT_TRUE(RunOver(dialog));
    const ViewRequest& request = dialog.Runs().Request();
    EXPECT_EQ(request.layer, 2);
    QSlider* moves = dialog.LayerBar()->Moves();
    EXPECT_EQ(moves->maximum(), 3);
    EXPECT_EQ(moves->value(), 3);
    const QImage whole = dialog.View()->Image();
    moves->setValue(1);
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(request.topLayerMoves, 1);
    EXPECT_NE(dialog.View()->Image(), whole);
    moves->setValue(3);
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(request.topLayerMoves, 0);
    EXPECT_EQ(dialog.View()->Image(), whole);
    moves->setValue(2);
    ASSERT_TRUE(RunOver(dialog));
    QTest::keyClick(&dialog, Qt::Key_Down, Qt::ControlModifier);  // layer 1: all of it
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(request.topLayerMoves, 0);
    EXPECT_EQ(moves->maximum(), 2);
}

}  // namespace
