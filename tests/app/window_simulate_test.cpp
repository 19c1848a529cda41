// SPDX-License-Identifier: MIT
// The Simulate mode in the window, on Qt's offscreen platform: the shaded part in place of the path,
// the part as cut up to the stepped line, the path again once off, a note in the classic reading,
// and the mode kept in the settings.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/run_driver.h"
#include "window/simulation_shell.h"
#include "window/step_bar.h"

namespace {

class WindowSimulate : public WindowFixture {
protected:
    static void Start(CQuarnelDlg* dialog, int32_t dialect) {
        dialog->m_cmdInfo.fileName = SourcePath("examples/pocket.nc");
        dialog->m_cmdInfo.dialect = dialect;
        dialog->m_cmdInfo.dialectGiven = true;
        dialog->show();
        ASSERT_TRUE(RunOver(*dialog));
    }
    // The picture's run, then the simulation, are over.
    static bool Settled(const CQuarnelDlg& dialog) {
        return ProcessUntil([&] { return !dialog.Runs().TimerActive() && !dialog.Simulation()->Busy(); });
    }
    static QImage Picture(const CQuarnelDlg& dialog) { return dialog.View()->Image(); }
};

// The stock's steel blue, shaded brighter or darker: its channels keep their ratios.
bool PartColour(QRgb rgb) {
    const int r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    return b > 40 && std::abs(r * 0xD0 - b * 0xB8) <= 3 * 0xD0 && std::abs(g * 0xD0 - b * 0xC4) <= 3 * 0xD0;
}

int PartPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += PartColour(image.pixel(x, y));
    return count;
}

TEST_F(WindowSimulate, ThePartReplacesThePathGrowsToTheSteppedLineAndThePathComesBackWhenOff) {
    {
        CQuarnelDlg dialog;
        Start(&dialog, kDialectModern);
        const QImage path = Picture(dialog);
        EXPECT_LT(PartPixels(path), 50) << "the path picture has next to none of the part's colour";

        TriggerMenuItem(&dialog, "Simulate");
        ASSERT_TRUE(Settled(dialog));
        const QImage part = Picture(dialog);
        EXPECT_NE(part, path);
        EXPECT_GT(PartPixels(part), part.width() * part.height() / 4) << "the stock fills much of the picture";
        EXPECT_EQ(part, dialog.Simulation()->Shown());

        // Stepped to an early line, less is cut; on to a later one, more; the step-through's end
        // shows the whole part again.
        QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
        emit dialog.StepBar()->lineChosen(12);
        ASSERT_TRUE(Settled(dialog));
        const QImage early = Picture(dialog);
        EXPECT_NE(early, part);
        EXPECT_GT(PartPixels(early), 0);
        emit dialog.StepBar()->lineChosen(30);
        ASSERT_TRUE(Settled(dialog));
        const QImage later = Picture(dialog);
        EXPECT_NE(later, early);
        QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(Settled(dialog));
        EXPECT_EQ(Picture(dialog), part);

        TriggerMenuItem(&dialog, "Simulate");
        ASSERT_TRUE(Settled(dialog));
        EXPECT_EQ(Picture(dialog), path);
        TriggerMenuItem(&dialog, "Simulate");
    }
    EXPECT_TRUE(StoredSettings().contains("Simulate=YES")) << StoredSettings().toStdString();
    // The next window simulates from its start.
    CQuarnelDlg dialog;
    Start(&dialog, kDialectModern);
    ASSERT_TRUE(Settled(dialog));
    EXPECT_GT(PartPixels(Picture(dialog)), Picture(dialog).width() * Picture(dialog).height() / 4);
}

TEST_F(WindowSimulate, TheClassicReadingKeepsThePathAndSaysItCannotSimulate) {
    StoreSettings("[Quarnel]\nSimulate=YES\n");
    CQuarnelDlg dialog;
    Start(&dialog, kDialectClassic);
    ASSERT_TRUE(Settled(dialog));
    EXPECT_TRUE(dialog.Simulation()->On());
    EXPECT_LT(PartPixels(Picture(dialog)), 50);
    EXPECT_TRUE(dialog.View()->Note().contains("cannot simulate")) << dialog.View()->Note().toStdString();
}

}  // namespace
