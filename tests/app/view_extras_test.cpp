// SPDX-License-Identifier: MIT
// The window's figures panel and colour modes: shown from the menu, filled once a run is over,
// and kept in the settings.
#include "window/view_extras.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QPlainTextEdit>

#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/quarnel_dlg.h"

namespace {

// Runs a sample program in a window, picks an entry from its menu, and checks the effect at once:
// the figures as text in their panel, the colour mode in the request of the next run. The first
// window lives in an inner scope, so the settings are read only after it is destroyed. A second
// window, never shown, must then come up with the same action checked.
class ViewExtrasTest : public WindowFixture {};

TEST_F(ViewExtrasTest, FiguresPanelIsHiddenUntilChosenThenShowsTheFiguresAndIsKept) {
    {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = SourcePath("examples/pocket.nc");
        dialog.m_cmdInfo.dialect = kDialectModern;
        dialog.m_cmdInfo.dialectGiven = true;
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        ViewExtras* extras = dialog.Extras();
        EXPECT_FALSE(extras->Panel()->isVisible());
        TriggerMenuItem(&dialog, QStringLiteral("Figures"));
        EXPECT_TRUE(extras->Panel()->isVisible());
        // No second run is waited for between the menu choice and this read, so the text has to
        // come from the run that is already over.
        const QString text = extras->Panel()->findChild<QPlainTextEdit*>()->toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("Z -6 .. 5 mm"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Tools: 1, 2 (2 changes)"))) << text.toStdString();
    }
    EXPECT_TRUE(StoredSettings().contains("FiguresPanel=YES")) << StoredSettings().toStdString();
    CQuarnelDlg again;
    EXPECT_TRUE(again.Extras()->FiguresAction()->isChecked());
}

TEST_F(ViewExtrasTest, ColourModeGoesIntoTheNextRunAndIsKept) {
    {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = SourcePath("examples/pocket.nc");
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        // The default is checked first, so that the depth mode found after the second run can only
        // come from the action.
        EXPECT_EQ(dialog.Runs().Request().colourMode, kColourModeDefault);
        dialog.Extras()->ColourAction(kColourModeDepth)->trigger();  // in the menu's Colours submenu
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().colourMode, kColourModeDepth);
    }
    EXPECT_TRUE(StoredSettings().contains("Colours=depth")) << StoredSettings().toStdString();
    CQuarnelDlg again;
    EXPECT_TRUE(again.Extras()->ColourAction(kColourModeDepth)->isChecked());
}

}  // namespace
