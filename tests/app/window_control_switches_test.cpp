// SPDX-License-Identifier: MIT
// The Fanuc reading's control switches in the window, on Qt's offscreen platform: the menu's checks,
// the settings that keep them, the command line's for the session, and the requests that carry them.
#include <gtest/gtest.h>

#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/quarnel_dlg.h"

namespace {

using WindowControlSwitches = WindowFixture;

// A check from the menu runs the picture again with the switch and stores it; a window opened
// later starts with it, and the command line's switches hold for their session alone.
TEST_F(WindowControlSwitches, MenuChecksAreStoredAndTheCommandLinesHoldForTheSession) {
    const std::string program = WriteTempFile("switches.nc", "O1\nG1 X1 F100\n/G1 X5\nM30\n");
    {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = program;
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().blockDelete, 0);
        const int runs = dialog.Runs().RunsBegun();
        TriggerMenuItem(&dialog, "Block delete");
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().RunsBegun(), runs + 1);
        EXPECT_EQ(dialog.Runs().Request().blockDelete, 1);
        EXPECT_EQ(dialog.Runs().Request().decimalPointOld, 0);
    }
    EXPECT_TRUE(StoredSettings().contains("\nBlockDelete=YES\n")) << StoredSettings().toStdString();
    {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = program;
        dialog.m_cmdInfo.decimalPointOld = true;
        dialog.m_cmdInfo.fanucSwitchesGiven = true;
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().blockDelete, 0);
        EXPECT_EQ(dialog.Runs().Request().decimalPointOld, 1);
    }
    EXPECT_TRUE(StoredSettings().contains("\nBlockDelete=YES\n")) << "the session's switches are not stored";
    EXPECT_FALSE(StoredSettings().contains("OldDecimalPoint=YES")) << StoredSettings().toStdString();
}

}  // namespace
