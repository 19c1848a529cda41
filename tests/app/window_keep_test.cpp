// SPDX-License-Identifier: MIT
// The window keeps the picture it shows while a new one is drawn: zoom and pan through the moved
// old picture, a resize through the scaled one once the size has settled, and a save of the
// picture run in slices that Esc cancels.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "services/picture_export.h"
#include "state/view_state.h"
#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"

namespace {

QImage Shown(const CQuarnelDlg& dialog) {
    return dialog.View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of the path in the band: black, or dark grey where a scaled picture is smoothed.
int DarkIn(const QImage& image, const QRect& band) {
    int count = 0;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x) count += qGray(image.pixel(x, y)) < 140;
    return count;
}

QRect Band(const CQuarnelDlg& dialog) {
    const Rect32& p = dialog.Runs().PictureRun().state.layout.picture;
    return QRect(QPoint(p.left, p.top), QPoint(p.right, p.bottom));
}

class WindowKeep : public WindowFixture {
protected:
    void Start(CQuarnelDlg* dialog) {
        dialog->m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
        dialog->show();
        ASSERT_TRUE(RunOver(*dialog));
    }
};

TEST_F(WindowKeep, ZoomOrPanShowsTheOldPictureMovedUntilTheNewRunIsOverThenTheFreshPicture) {
    struct Case {
        Qt::Key key;
        int shiftX;  // a pan moves the old picture by whole pixels: checked pixel by pixel
    };
    for (const Case c : {Case{Qt::Key_Left, 0}, Case{Qt::Key_Plus, 0}}) {
        CQuarnelDlg dialog;
        Start(&dialog);
        const QImage before = dialog.View()->Image().copy();
        const QRect band = Band(dialog);
        const int step = std::max(8, (band.right() - band.left()) / 8);  // as the arrow keys pan
        QTest::keyClick(dialog.View(), c.key);
        int ticks = 0;
        while (dialog.Runs().TimerActive()) {
            dialog.Runs().OnTimer();  // the run's slices one by one, the first of them before any paint
            if (!dialog.Runs().TimerActive()) break;
            ++ticks;
            const QImage shown = Shown(dialog);
            if (c.key == Qt::Key_Left) {
                int wrong = 0;
                for (int y = band.top(); y <= band.bottom(); ++y)
                    for (int x = band.left() + step; x <= band.right(); ++x)
                        wrong += shown.pixel(x, y) != before.pixel(x - step, y);
                EXPECT_EQ(wrong, 0) << "tick " << ticks;
            } else {  // blown up: not the old band, nor the new run's empty one
                EXPECT_FALSE(shown.copy(band) == before.copy(band)) << "tick " << ticks;
                EXPECT_GT(DarkIn(shown, band), DarkIn(before, band) / 3) << "tick " << ticks;
            }
            // Above the band, once the run has begun: its progress strip, not the old "viewing completed".
            if (ticks == 1) {
                EXPECT_FALSE(shown.copy(0, 0, shown.width(), band.top() - 1) ==
                             before.copy(0, 0, shown.width(), band.top() - 1));
            }
        }
        EXPECT_GE(ticks, 1) << c.key;
        QTest::qWait(1);
        ViewRequest request = dialog.Runs().Request();
        QImage fresh;
        ASSERT_EQ(DrawPicture(request, &fresh), 0);
        EXPECT_TRUE(dialog.View()->Image() == fresh) << c.key;
        EXPECT_TRUE(Shown(dialog) == fresh) << c.key;
        EXPECT_FALSE(dialog.View()->HasPreview());
    }
}

TEST_F(WindowKeep, ResizeBurstBeginsOneRunOnceSettledShowingTheOldPictureMeanwhile) {
    CQuarnelDlg dialog;
    Start(&dialog);
    const int before = dialog.Runs().RunsBegun();
    const int oldBlack = DarkIn(dialog.View()->Image(), Band(dialog));
    for (QSize size : {QSize(700, 450), QSize(760, 480), QSize(800, 500), QSize(820, 520)}) {
        dialog.resize(size);
        QTest::qWait(40);  // events in between, as a drag of the window's edge gives them
        EXPECT_EQ(dialog.Runs().RunsBegun(), before) << size.width();
        EXPECT_TRUE(dialog.Runs().TimerActive());  // a run is due
        const QImage shown = Shown(dialog);
        // The old picture scaled into the grown band, not an empty frame.
        EXPECT_GT(DarkIn(shown, Band(dialog).adjusted(0, 0, size.width() - 627, size.height() - 392)), oldBlack / 2);
    }
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(dialog.Runs().RunsBegun(), before + 1);
    EXPECT_EQ(dialog.Runs().Request().areaRight, 820);
    EXPECT_EQ(dialog.View()->Image().size(), QSize(820, 520));
    QImage fresh;
    ASSERT_EQ(DrawPicture(dialog.Runs().Request(), &fresh), 0);
    EXPECT_TRUE(dialog.View()->Image() == fresh);
}

TEST_F(WindowKeep, SvgSaveRunsFromTheTimerAndEscCancelsItLeavingTheOlderFile) {
    QTemporaryDir folder;
    CQuarnelDlg dialog;
    Start(&dialog);
    const QString svg = folder.filePath("view.svg");
    {
        QFile old(svg);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("older");
    }
    ASSERT_TRUE(dialog.SavePicture(svg));
    EXPECT_TRUE(dialog.Runs().Saving());  // nothing written yet: the timer runs it
    EXPECT_TRUE(dialog.Runs().TimerActive());
    dialog.Runs().OnTimer();
    QTest::keyClick(dialog.View(), Qt::Key_Escape);  // on from the view to the window
    EXPECT_FALSE(dialog.Runs().Saving());
    EXPECT_TRUE(dialog.isVisible());  // Esc ended the save, not the window
    EXPECT_EQ(dialog.View()->Marks().info, "save cancelled");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"view.svg"});  // no temporary left
    QFile kept(svg);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "older");
    kept.close();
    ASSERT_TRUE(RunOver(dialog));

    const QString fresh = folder.filePath("fresh.svg");
    ASSERT_TRUE(dialog.SavePicture(fresh));
    EXPECT_FALSE(QFile::exists(fresh));
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_FALSE(dialog.Runs().Saving());
    EXPECT_EQ(dialog.View()->Marks().info, "saved as fresh.svg");
    QFile written(fresh);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("<svg"));
}

// Esc ends one thing at a time: a save under way first, then the measure; never the window.
TEST_F(WindowKeep, EscEndsASaveThenTheMeasureAndKeepsTheWindow) {
    QTemporaryDir folder;
    CQuarnelDlg dialog;
    Start(&dialog);
    dialog.View()->StartMeasure();
    ASSERT_TRUE(dialog.SavePicture(folder.filePath("view.svg")));
    ASSERT_TRUE(dialog.Runs().Saving());
    QTest::keyClick(dialog.View(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.Runs().Saving());
    EXPECT_EQ(dialog.View()->cursor().shape(), Qt::CrossCursor);  // still measuring
    QTest::keyClick(dialog.View(), Qt::Key_Escape);
    EXPECT_NE(dialog.View()->cursor().shape(), Qt::CrossCursor);
    QTest::keyClick(dialog.View(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
