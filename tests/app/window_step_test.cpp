// SPDX-License-Identifier: MIT
// The step-through in the window, on Qt's offscreen platform: its picture shown whenever it is
// asked, also while the picture is drawn again, and the play's lines due from the time elapsed.
#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTest>

#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/step_bar.h"

namespace {

class WindowStep : public WindowFixture {
protected:
    void Start(CQuarnelDlg* dialog) {
        dialog->m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
        dialog->show();
        ASSERT_TRUE(RunOver(*dialog));
    }
};

// Asked while the picture is drawn again (here after a zoom), a step waits for that run to be over
// and then shows its picture over the new one, whichever slice ends the run's file.
TEST_F(WindowStep, AStepAskedDuringARedrawIsShownOnceTheRedrawIsOver) {
    for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Minus}) {
        CQuarnelDlg dialog;
        Start(&dialog);
        QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(RunOver(dialog));
        ASSERT_TRUE(dialog.View()->StepImageShown());
        const int runs = dialog.Runs().RunsBegun();
        QTest::keyClick(dialog.View(), key);  // the new view's run is due
        QTest::keyClick(&dialog, Qt::Key_Right, Qt::ControlModifier);
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().RunsBegun(), runs + 1);
        EXPECT_FALSE(dialog.View()->DrawingBack()) << key;  // the new picture is the shown one
        EXPECT_EQ(dialog.Runs().Stepper().Reached(), 2) << key;
        EXPECT_TRUE(dialog.View()->StepImageShown()) << key;
    }
}

}  // namespace
