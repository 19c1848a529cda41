// SPDX-License-Identifier: MIT
// The layers in the window, on Qt's offscreen platform: the keys and the bar step through the Z
// levels of a program read the modern way, the picture follows, and all of Z comes back unchanged.
#include <gtest/gtest.h>

#include <QTest>

#include "run/program_figures.h"
#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/layer_bar.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/range_slider.h"

namespace {

class WindowLayers : public WindowFixture {
protected:
    void Start(CQuarnelDlg* dialog, const char* example, int32_t dialect) {
        dialog->m_cmdInfo.fileName = SourcePath(example);
        dialog->m_cmdInfo.dialect = dialect;
        dialog->m_cmdInfo.dialectGiven = true;
        dialog->show();
        ASSERT_TRUE(RunOver(*dialog));
    }
    // Presses the key and waits for the picture it asks for.
    static void Press(CQuarnelDlg* dialog, int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(dialog, static_cast<Qt::Key>(key), modifiers);
        EXPECT_TRUE(RunOver(*dialog));
    }
    static QString Text(const CQuarnelDlg& dialog) { return dialog.LayerBar()->Text(); }
    static QImage Picture(const CQuarnelDlg& dialog) { return dialog.View()->grab().toImage(); }
};

// The pocket cuts at Z -1.5, -3, -4.5 and -6: four layers, the deepest the first.
TEST_F(WindowLayers, KeysAndSliderStepThroughTheLayersAndAllOfZComesBack) {
    CQuarnelDlg dialog;
    Start(&dialog, "examples/pocket.nc", kDialectModern);
    EXPECT_TRUE(dialog.LayerBar()->isHidden());  // all of Z by default
    const int32_t count = LayerCount(dialog.Runs().PictureRun().figures);
    ASSERT_EQ(count, 4);
    const ViewRequest& request = dialog.Runs().Request();
    EXPECT_EQ(request.layer, 0);
    EXPECT_EQ(request.zRangeOn, 0);
    const QImage full = Picture(dialog);

    // The bar takes room from the picture: the full picture at that size, for the comparisons.
    Press(&dialog, Qt::Key_Down, Qt::ControlModifier);  // from all of Z, down begins at the top
    ASSERT_FALSE(dialog.LayerBar()->isHidden());
    EXPECT_EQ(request.layer, 4);
    EXPECT_EQ(Text(dialog), "layer 4 of 4: Z -1.50");
    const QImage top = Picture(dialog);

    Press(&dialog, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(request.layer, 3);
    EXPECT_EQ(Text(dialog), "layer 3 of 4: Z -3.00");
    EXPECT_EQ(dialog.LayerBar()->Layer(), 3);
    EXPECT_NE(Picture(dialog), top);

    Press(&dialog, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(request.layer, 0);
    EXPECT_EQ(request.zRangeOn, 1);
    EXPECT_NEAR(request.zHigh, -4.5, 1e-5);
    EXPECT_LE(request.zLow, -4.5);
    EXPECT_EQ(Text(dialog), "layers 1 to 2 of 4: Z up to -4.50");
    EXPECT_TRUE(dialog.LayerBar()->AndBelow());
    Press(&dialog, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text(dialog), "layers 1 to 1 of 4: Z up to -6.00");
    EXPECT_NEAR(request.zHigh, -6.0, 1e-5);

    // At the lowest layer a step down stays there and draws nothing again.
    const int runs = dialog.Runs().RunsBegun();
    QTest::keyClick(&dialog, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialog.Runs().RunsBegun(), runs);

    // The slider's high handle: the top layer and all below it is the whole pocket's cuts.
    CRangeSlider* slider = dialog.LayerBar()->Range();
    slider->ChooseValues(1, 4);
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(Text(dialog), "layers 1 to 4 of 4: Z up to -1.50");
    EXPECT_NEAR(request.zHigh, -1.5, 1e-5);
    const QImage allCuts = Picture(dialog);
    EXPECT_NE(allCuts, top);
    // Its low handle: the layers between, Z from the lower's level to the higher's.
    slider->ChooseValues(2, 3);
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(Text(dialog), "layers 2 to 3 of 4: Z -4.50 to -3.00");
    EXPECT_EQ(request.zRangeOn, 1);
    EXPECT_NEAR(request.zLow, -4.5, 1e-5);
    EXPECT_NEAR(request.zHigh, -3.0, 1e-5);
    EXPECT_EQ(dialog.LayerBar()->LowLayer(), 2);
    const QImage between = Picture(dialog);
    EXPECT_NE(between, allCuts);
    dialog.Reload();  // the range stays through a run
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(Text(dialog), "layers 2 to 3 of 4: Z -4.50 to -3.00");
    slider->ChooseValues(1, 4);
    ASSERT_TRUE(RunOver(dialog));

    Press(&dialog, Qt::Key_Up, Qt::ControlModifier);  // one layer alone again
    EXPECT_EQ(request.layer, 4);
    EXPECT_EQ(request.zRangeOn, 0);
    EXPECT_EQ(Picture(dialog), top);

    Press(&dialog, Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(dialog.LayerBar()->isHidden());
    EXPECT_EQ(request.layer, 0);
    EXPECT_EQ(request.zRangeOn, 0);
    EXPECT_EQ(Picture(dialog), full);
}

// The classic reading does not read Z: the keys say so and draw nothing new; read the modern way,
// the printer's two layers are there. Another program starts at all of Z.
TEST_F(WindowLayers, TheClassicReadingSaysSoAndAnotherProgramStartsAtAllOfZ) {
    CQuarnelDlg dialog;
    Start(&dialog, "examples/printer.nc", kDialectClassic);
    const int runs = dialog.Runs().RunsBegun();
    QTest::keyClick(&dialog, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_FALSE(dialog.LayerBar()->isHidden());
    EXPECT_EQ(Text(dialog), "layers need the modern reading (Ctrl+D)");
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(dialog.Runs().Request().layer, 0);

    Press(&dialog, Qt::Key_D, Qt::ControlModifier);
    EXPECT_GT(dialog.Runs().RunsBegun(), runs);
    EXPECT_EQ(Text(dialog), "all of Z: 2 layers");
    Press(&dialog, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(dialog.Runs().Request().layer, 1);
    EXPECT_EQ(Text(dialog), "layer 1 of 2: Z 0.30");

    dialog.OpenFile(QString::fromStdString(SourcePath("examples/pocket.nc")));
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_TRUE(dialog.LayerBar()->isHidden());
    EXPECT_EQ(dialog.Runs().Request().layer, 0);
}

}  // namespace
