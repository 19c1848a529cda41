// SPDX-License-Identifier: MIT
// The step-through in the window, on Qt's offscreen platform: its picture shown whenever it is
// asked, also while the picture is drawn again, begun at a kept picture as from the start, the bar
// leaving the picture as it is, and the play's lines due from the time elapsed.
#include <gtest/gtest.h>

#include <QSpinBox>
#include <QTest>

#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/path_stepper.h"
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

std::string LongProgram() {
    std::string text = "G0 X0 Y0\n";
    for (int i = 0; i < 4000; ++i) {
        text += "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 7) + "\n";
        if (i % 3 == 0) text += "G2 X" + std::to_string(i % 50 + 4) + " Y" + std::to_string(i % 7) + " I2 J0\n";
    }
    return text;
}

// A step far on or back begins at the picture kept at a checkpoint before it: its picture and its
// tool are those of a step-through drawn from the program's start, in both readings.
TEST_F(WindowStep, AStepFromAKeptPictureIsTheStepFromTheStart) {
    const std::string path = WriteTempFile("far.nc", LongProgram());
    for (const char* reading : {"classic", "modern"}) {
        StoreSettings(QByteArray("[Quarnel]\nDialect=") + reading + "\n");
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = path;
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        ASSERT_GT(dialog.Runs().PictureRun().checkpoints->count, 20) << reading;
        QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(RunOver(dialog));
        const QRect band = dialog.View()->Marks().band;
        for (const int32_t line : {5000, 2345, 4001, 130}) {
            emit dialog.StepBar()->lineChosen(line);
            ASSERT_TRUE(RunOver(dialog));
            const PathStepper& stepper = dialog.Runs().Stepper();
            ASSERT_EQ(stepper.Reached(), line) << reading;
            PathStepper fromStart;  // no checkpoints: every line from the first
            fromStart.Aim(dialog.Runs().Request(), stepper.Image().size(), 1.0, line);
            while (!fromStart.Step()) {
            }
            ASSERT_EQ(fromStart.Reached(), line);
            EXPECT_EQ(stepper.Image().copy(band), fromStart.Image().copy(band)) << reading << " " << line;
            EXPECT_EQ(stepper.ToolAt(), fromStart.ToolAt()) << reading << " " << line;
        }
    }
}

// The window grows by the step bar and shrinks back: the picture keeps its size and is not drawn again.
TEST_F(WindowStep, TheStepBarLeavesThePictureAsItIs) {
    CQuarnelDlg dialog;
    Start(&dialog);
    const QSize view = dialog.View()->size();
    const int height = dialog.height();
    const int runs = dialog.Runs().RunsBegun();
    QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_TRUE(dialog.View()->StepImageShown());
    EXPECT_GT(dialog.height(), height);
    QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(RunOver(dialog));
    QTest::qWait(600);  // past the wait for a window that would not grow
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(dialog.View()->size(), view);
    EXPECT_EQ(dialog.height(), height);
    EXPECT_EQ(dialog.Runs().RunsBegun(), runs);
}

// A fast play moves on by the lines due each frame: the step timer is not restarted by each frame.
TEST_F(WindowStep, PlayAtAFastPaceMovesOnToTheEnd) {
    std::string program;
    for (int i = 0; i < 4000; ++i) program += "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 7) + "\n";
    for (const int pace : {5000, 10000}) {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = WriteTempFile("play.nc", program);
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(RunOver(dialog));
        dialog.StepBar()->findChild<QSpinBox*>()->setValue(pace);
        ASSERT_EQ(dialog.StepBar()->Pace(), pace);
        QTest::keyClick(&dialog, Qt::Key_Space);
        EXPECT_TRUE(dialog.StepBar()->Playing());
        EXPECT_TRUE(ProcessUntil([&] { return !dialog.StepBar()->Playing(); })) << pace;
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_TRUE(dialog.Runs().Stepper().AtEnd()) << pace;  // it stopped at the end
        EXPECT_TRUE(dialog.View()->StepImageShown());
    }
}

TEST(PlayLines, TheLinesDueFollowTheTimeElapsed) {
    const struct {
        int32_t from;
        int64_t elapsedMs;
        int32_t pace;
        int64_t due;
    } cases[] = {
        {1, 0, 10000, 1},
        {1, 17, 10000, 171},        // a frame at the fastest pace: 170 lines
        {1, 1000, 10000, 10001},
        {1, 17, 20, 1},             // slower than a line a frame: none yet
        {1, 50, 20, 2},
        {5, 999, 1, 5},
        {5, 1000, 1, 6},
        {1, 3600000, 10000, 36000001},  // an hour: no overflow
        {7, -3, 500, 7},            // a clock that went back moves nothing
    };
    for (const auto& c : cases) EXPECT_EQ(PlayLineDue(c.from, c.elapsedMs, c.pace), c.due) << c.from << " " << c.elapsedMs;
}

TEST(PlayTime, TheMachineTimeDueIsTheMultipleOfTheTimeElapsed) {
    const struct {
        double from;
        int64_t elapsedMs;
        int32_t multiple;
        double due;
    } cases[] = {
        {0, 0, 100, 0},
        {12.5, 17, 1, 12.517},
        {12.5, 17, 1000, 29.5},
        {0, 3600000, 1000, 3600000},  // an hour at 1000x: 1000 hours of the machine's
        {4, -20, 10, 4},              // a clock that went back moves nothing
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(PlaySecondsDue(c.from, c.elapsedMs, c.multiple), c.due) << c.from;
}

}  // namespace
