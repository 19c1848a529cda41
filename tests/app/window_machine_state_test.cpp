// SPDX-License-Identifier: MIT
// The machine state in the window, on Qt's offscreen platform: the pane under the listing for the
// selected and the stepped line, kept in the settings, and the play by machine time with the tool
// at its size and the time beside the line.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/listing_pane.h"
#include "window/machine_state_pane.h"
#include "window/path_stepper.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/step_bar.h"

namespace {

// Each feed takes a second at 600 mm/min: `moves` seconds in all.
std::string TimedProgram(int moves = 200) {
    std::string text = "G21 G90 G94 F600\nT1 M6\n";
    for (int i = 1; i <= moves; ++i) text += "G1 X" + std::to_string(i % 2 ? 10 : 0) + "\n";
    return text;
}

class WindowMachineState : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        StoreSettings("[Quarnel]\nDialect=modern\n");
    }
    void Start(CQuarnelDlg* dialog, const std::string& path) {
        dialog->m_cmdInfo.fileName = path;
        dialog->show();
        ASSERT_TRUE(RunOver(*dialog));
    }
};

QString PaneText(CQuarnelDlg& dialog) { return dialog.findChild<CMachineStatePane*>()->Text(); }

TEST_F(WindowMachineState, ThePaneShowsTheStateAfterTheSelectedAndTheSteppedLine) {
    const std::string path = WriteTempFile("state.ngc", TimedProgram());
    {
        CQuarnelDlg dialog;
        Start(&dialog, path);
        CMachineStatePane* pane = dialog.findChild<CMachineStatePane*>();
        ASSERT_NE(pane, nullptr);
        EXPECT_FALSE(pane->isVisibleTo(&dialog));
        TriggerMenuItem(&dialog, "Machine state");
        EXPECT_TRUE(pane->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.Listing()->isVisibleTo(&dialog));  // the pane is under the listing
        dialog.Listing()->View()->SelectLine(7);
        emit dialog.Listing()->lineSelected(7);
        ASSERT_TRUE(ProcessUntil([&] { return PaneText(dialog).startsWith("Line 7\n"); })) << PaneText(dialog).toStdString();
        EXPECT_TRUE(PaneText(dialog).contains("X 10  Y 0  Z 0")) << PaneText(dialog).toStdString();
        EXPECT_TRUE(PaneText(dialog).contains("F 600  S 0  T 1"));
        EXPECT_TRUE(PaneText(dialog).contains("G1 G17 G21 G90 G94 G54 G40"));
        EXPECT_TRUE(PaneText(dialog).contains("Elapsed 0:00:05  left 0:03:15"));
        // While stepping, the step's line.
        QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(RunOver(dialog));
        emit dialog.StepBar()->lineChosen(100);
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_TRUE(PaneText(dialog).startsWith("Line 100\n")) << PaneText(dialog).toStdString();
        EXPECT_TRUE(PaneText(dialog).contains("Elapsed 0:01:38  left 0:01:42")) << PaneText(dialog).toStdString();
    }
    EXPECT_TRUE(StoredSettings().contains("MachineState=YES")) << StoredSettings().toStdString();
    CQuarnelDlg again;
    Start(&again, path);
    EXPECT_TRUE(again.findChild<CMachineStatePane*>()->isVisibleTo(&again));
}

// At 1000 times the machine's time the 2000 s program plays through in two seconds, each frame on to
// the line its time reaches; the tool is drawn at its table's diameter.
TEST_F(WindowMachineState, APlayByMachineTimeGoesOnToTheEndWithTheToolAtItsSize) {
    const std::string path = WriteTempFile("play.ngc", TimedProgram(2000));
    const std::string tools = WriteTempFile("tools.tbl", ";units: mm\nT1 P1 D6 ;six millimetres\n");
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.toolTable = tools;
    Start(&dialog, path);
    QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(RunOver(dialog));
    emit dialog.StepBar()->lineChosen(3);  // after the tool change
    ASSERT_TRUE(RunOver(dialog));
    const PathStepper& stepper = dialog.Runs().Stepper();
    EXPECT_DOUBLE_EQ(stepper.ToolRadius(), 3 * dialog.Runs().Scale());
    EXPECT_DOUBLE_EQ(dialog.View()->Marks().toolRadius, 3 * dialog.Runs().Scale() / dialog.devicePixelRatioF());
    dialog.StepBar()->SetMultipleIndex(3);
    ASSERT_EQ(dialog.StepBar()->Multiple(), 1000);
    std::vector<int32_t> reached;
    QObject::connect(&dialog.Runs(), &RunDriver::stepDone, [&] { reached.push_back(stepper.Reached()); });
    QTest::keyClick(&dialog, Qt::Key_Space);
    EXPECT_TRUE(dialog.StepBar()->Playing());
    EXPECT_TRUE(ProcessUntil([&] { return !dialog.StepBar()->Playing(); }));
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_TRUE(stepper.AtEnd());
    EXPECT_GT(reached.size(), 2u) << ::testing::PrintToString(reached);  // frames along the way, not a jump to the end
    EXPECT_TRUE(std::is_sorted(reached.begin(), reached.end())) << ::testing::PrintToString(reached);
    bool timesShown = false;
    for (QLabel* label : dialog.StepBar()->findChildren<QLabel*>())
        timesShown |= label->text() == "0:33:20, 0:00:00 left";
    EXPECT_TRUE(timesShown);
}

// Part way through a line's time the tool stands part way along its move: at 4.25 s the feed of
// line 7 (X0 to X10 from 4 s to 5 s) has gone a quarter of its way.
TEST_F(WindowMachineState, APlayByTimeDrawsTheToolWhereTheTimeHasTakenIt) {
    CQuarnelDlg dialog;
    Start(&dialog, WriteTempFile("along.ngc", TimedProgram()));
    const QSize size(400, 300);
    const auto toolAfter = [&](int32_t line) {
        PathStepper stepper;
        stepper.Aim(dialog.Runs().Request(), size, 1.0, line);
        while (!stepper.Step()) {
        }
        return stepper.ToolAt();
    };
    const QPointF x0 = toolAfter(6), x10 = toolAfter(7);
    ASSERT_NE(x10, x0);
    PathStepper stepper;
    stepper.AimAtTime(dialog.Runs().Request(), size, 1.0, 4.25, 5000);
    while (!stepper.Step()) {
    }
    EXPECT_EQ(stepper.Reached(), 7);
    const QPointF at = stepper.ToolAt(), expected = x0 + (x10 - x0) * 0.25;
    EXPECT_NEAR(at.x(), expected.x(), 1e-6);
    EXPECT_NEAR(at.y(), expected.y(), 1e-6);
}

}  // namespace
