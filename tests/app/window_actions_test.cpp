// SPDX-License-Identifier: MIT
// The window's own actions on Qt's offscreen platform: open and drop, reload on change, zoom and
// pan, save the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "services/picture_export.h"
#include "render/view_transform.h"
#include "state/view_state.h"
#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"

namespace {

std::string Dimensions(const CQuarnelDlg& dialog) { return dialog.Runs().PictureRun().state.dimensionsText; }

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A rectangle of `width` x 10.
QByteArray Rectangle(int width) {
    return QStringLiteral("G0X0Y0\nG1X%1\nG1Y10\nG1X0\nG1Y0\n").arg(width).toLatin1();
}

class WindowActions : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        bracket = QString::fromStdString(SourcePath("examples/bracket.nc"));
    }

    // A window showing `path`, its first run over.
    void Start(CQuarnelDlg* dialog, const QString& path) {
        dialog->m_cmdInfo.fileName = QFile::encodeName(path).toStdString();
        dialog->show();
        ASSERT_TRUE(RunOver(*dialog));
    }

    QTemporaryDir folder;  // the programs a test opens and changes
    QString bracket;
};

// A drag that enters the window and drops there; whether the window took the drag.
bool Drop(CQuarnelDlg* dialog, QMimeData* mime) {
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog, &enter);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog, &drop);
    return enter.isAccepted();
}

TEST_F(WindowActions, OpeningOrDroppingAFileShowsItAtTheFitUnderItsName) {
    const QString path = folder.filePath("square.nc");
    WriteFile(path, Rectangle(20));
    for (bool drop : {false, true}) {
        CQuarnelDlg dialog;
        Start(&dialog, bracket);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("bracket.nc \u2014 Quarnel"));
        QTest::keyClick(dialog.View(), Qt::Key_Plus);
        ASSERT_TRUE(RunOver(dialog));
        ASSERT_EQ(dialog.Runs().Request().zoom, 1.25);
        const int before = dialog.Runs().RunsBegun();

        if (drop) {
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(path)});
            Drop(&dialog, &mime);
        } else {
            dialog.OpenFile(path);
        }
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().RunsBegun(), before + 1) << drop;
        EXPECT_EQ(QFile::decodeName(dialog.Runs().Request().fileName), path) << drop;
        EXPECT_EQ(dialog.Runs().Request().zoom, 1.0) << drop;
        EXPECT_EQ(dialog.View()->Pan(), QPointF(0, 0)) << drop;
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("square.nc \u2014 Quarnel")) << drop;
        EXPECT_EQ(Dimensions(dialog).substr(0, 17), "Dimensions:20x10 ") << drop;
    }
}

TEST_F(WindowActions, OnlyASingleLocalFileIsTakenFromADrag) {
    const QString path = folder.filePath("part.nc");
    WriteFile(path, Rectangle(20));
    struct Case {
        const char* what;
        QList<QUrl> urls;
        bool taken;
    };
    const Case cases[] = {
        {"two files", {QUrl::fromLocalFile(path), QUrl::fromLocalFile(bracket)}, false},
        {"a web address", {QUrl("https://example.com/part.nc")}, false},
        {"a folder", {QUrl::fromLocalFile(folder.path())}, false},
        {"no address", {}, false},
        {"one file", {QUrl::fromLocalFile(path)}, true},
    };
    CQuarnelDlg dialog;
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(dialog.windowTitle(), "Quarnel");
    for (const Case& c : cases) {
        QMimeData mime;
        if (c.urls.isEmpty())
            mime.setText(path);
        else
            mime.setUrls(c.urls);
        const int before = dialog.Runs().RunsBegun();
        EXPECT_EQ(Drop(&dialog, &mime), c.taken) << c.what;
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().RunsBegun(), before + (c.taken ? 1 : 0)) << c.what;
        EXPECT_EQ(dialog.windowTitle(), c.taken ? QString::fromUtf8("part.nc \u2014 Quarnel") : "Quarnel") << c.what;
    }
}

TEST_F(WindowActions, LastFolderIsStoredBesideTheTwoKeysAndHoldsTheDefaultPicture) {
    const QString path = folder.filePath("part.nc");
    WriteFile(path, Rectangle(20));
    {
        CQuarnelDlg dialog;
        Start(&dialog, bracket);
        dialog.OpenFile(path);
        ASSERT_TRUE(RunOver(dialog));
    }
    EXPECT_TRUE(QString::fromUtf8(StoredSettings())
                    .startsWith("[Quarnel]\nInverted=NO\nCoordinates=XY\nLastFolder=" + folder.path() + "\n"));

    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = bracket.toStdString();
    EXPECT_EQ(dialog.DefaultPicturePath(), folder.filePath("bracket.png"));
}

TEST_F(WindowActions, ChangesOnDiskRestartTheRunOnceTheyHaveSettled) {
    const QString path = folder.filePath("part.nc");
    WriteFile(path, Rectangle(10));
    CQuarnelDlg dialog;
    Start(&dialog, path);
    QTest::keyClick(dialog.View(), Qt::Key_Plus);  // the view is kept on reload
    ASSERT_TRUE(RunOver(dialog));

    struct Case {
        const char* what;
        std::function<void()> change;
        int runs;
        const char* dimensions;  // how the strip begins after the change
    };
    const Case cases[] = {
        {"written in place in a burst",
         [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             for (const char* block : {"G0X0Y0\nG1X20\n", "G1Y10\n", "G1X0\nG1Y0\n"}) {
                 file.write(block);
                 file.flush();
                 QTest::qWait(60);
             }
         },
         1, "Dimensions:20x10 "},
        {"written beside and renamed over it",
         [&] {
             WriteFile(path + ".tmp", Rectangle(30));
             ASSERT_EQ(std::rename(QFile::encodeName(path + ".tmp"), QFile::encodeName(path)), 0);
         },
         1, "Dimensions:30x10 "},
        {"another file of the folder written", [&] { WriteFile(folder.filePath("other.nc"), Rectangle(5)); }, 0,
         "Dimensions:30x10 "},
        {"deleted", [&] { ASSERT_TRUE(QFile::remove(path)); }, 1, "Error"},
        {"created again", [&] { WriteFile(path, Rectangle(40)); }, 1, "Dimensions:40x10 "},
        {"F5", [&] { QTest::keyClick(&dialog, Qt::Key_F5); }, 1, "Dimensions:40x10 "},
        {"Ctrl+R", [&] { QTest::keyClick(&dialog, Qt::Key_R, Qt::ControlModifier); }, 1, "Dimensions:40x10 "},
    };
    for (const Case& c : cases) {
        const int before = dialog.Runs().RunsBegun();
        c.change();
        ProcessUntil([&] { return dialog.Runs().RunsBegun() > before && !dialog.Runs().TimerActive(); }, 2000);
        QTest::qWait(700);  // long past the settling time: nothing more may come
        EXPECT_FALSE(dialog.Runs().TimerActive()) << c.what;
        EXPECT_EQ(dialog.Runs().RunsBegun(), before + c.runs) << c.what;
        EXPECT_EQ(Dimensions(dialog).substr(0, strlen(c.dimensions)), c.dimensions) << c.what;
        EXPECT_EQ(dialog.Runs().Request().zoom, 1.25) << c.what;
    }
}

// The model point under a point of the drawing area in the last run's view, XY neither turned nor tilted.
QPointF ModelPoint(const CQuarnelDlg& dialog, QPointF device) {
    const ViewTransform& view = dialog.Runs().PictureRun().transform;
    return QPointF((device.x() - view.originX) / view.scale, (view.originY - device.y()) / view.scale);
}

// Where a model point lies in the drawing area in the last run's view.
QPointF DevicePoint(const CQuarnelDlg& dialog, QPointF model) {
    const ViewTransform& view = dialog.Runs().PictureRun().transform;
    Point3 p = {model.x(), model.y(), 0.0};
    ProjectPoint(view, &p);
    return QPointF(view.originX + p.x, view.originY - p.y);
}

QPointF PictureMiddle(const CQuarnelDlg& dialog) {
    const Rect32& p = dialog.Runs().PictureRun().state.layout.picture;
    return QPointF(p.left + (p.right - p.left) / 2, p.top + (p.bottom - p.top) / 2);
}

TEST_F(WindowActions, WheelZoomKeepsTheModelPointUnderTheCursor) {
    struct Case {
        int delta;  // 120 per notch
        QPointF cursor;
        double zoom;  // after this and the cases above
    };
    const Case cases[] = {
        {120, {200, 150}, 1.25},
        {360, {450, 300}, 1.25 * 1.25 * 1.25 * 1.25},
        {-120, {100, 80}, 1.25 * 1.25 * 1.25},
        {60, {320, 200}, 1.25 * 1.25 * 1.25 * std::sqrt(1.25)},  // half a notch from a touchpad
        {120 * 100, {300, 250}, 1e5},                              // held at the largest zoom
        {-120 * 200, {150, 120}, 1.0 / 64},                        // and at the smallest
    };
    CQuarnelDlg dialog;
    Start(&dialog, bracket);
    for (const Case& c : cases) {
        const QPointF model = ModelPoint(dialog, c.cursor);
        QWheelEvent wheel(c.cursor, dialog.mapToGlobal(c.cursor), QPoint(), QPoint(0, c.delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dialog.View(), &wheel);
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_DOUBLE_EQ(dialog.Runs().Request().zoom, c.zoom) << c.delta;
        const QPointF after = DevicePoint(dialog, model);
        EXPECT_NEAR(after.x(), c.cursor.x(), 1.0) << c.delta;
        EXPECT_NEAR(after.y(), c.cursor.y(), 1.0) << c.delta;
    }
}

// A mouse event straight to the window, as QTest sends no moves with a button held.
void Mouse(CQuarnelDlg* dialog, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at) {
    QMouseEvent event(type, at, dialog->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(dialog->View(), &event);
}

TEST_F(WindowActions, KeysAndDragsMoveTheViewAndHomeOrADoubleClickGiveBackTheFit) {
    CQuarnelDlg dialog;
    Start(&dialog, bracket);
    const ViewTransform fit = dialog.Runs().PictureRun().transform;

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double factor;
    };
    const Key keys[] = {{Qt::Key_Plus, Qt::NoModifier, 1.25},    {Qt::Key_Plus, Qt::ShiftModifier, 1.25},
                        {Qt::Key_Equal, Qt::NoModifier, 1.25},   {Qt::Key_Plus, Qt::KeypadModifier, 1.25},
                        {Qt::Key_Minus, Qt::NoModifier, 1 / 1.25}, {Qt::Key_Minus, Qt::KeypadModifier, 1 / 1.25}};
    for (const Key& k : keys) {
        const double zoom = dialog.View()->Zoom();
        const QPointF middle = ModelPoint(dialog, PictureMiddle(dialog));
        QTest::keyClick(dialog.View(), k.key, k.modifiers);
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_DOUBLE_EQ(dialog.Runs().Request().zoom, zoom * k.factor) << k.key;
        const QPointF after = DevicePoint(dialog, middle);  // zoomed about the middle
        EXPECT_NEAR(after.x(), PictureMiddle(dialog).x(), 1.0) << k.key;
        EXPECT_NEAR(after.y(), PictureMiddle(dialog).y(), 1.0) << k.key;
    }

    const int unchanged = dialog.Runs().RunsBegun();
    Mouse(&dialog, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {200, 200});
    Mouse(&dialog, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {200, 200});
    QTest::qWait(20);
    EXPECT_EQ(dialog.Runs().RunsBegun(), unchanged);  // a click is no drag

    struct Back {
        Qt::MouseButton dragButton;
        bool doubleClick;  // else the Home key
    };
    for (const Back& b : {Back{Qt::LeftButton, false}, Back{Qt::MiddleButton, true}}) {
        const int originX = dialog.Runs().PictureRun().transform.originX;
        const int originY = dialog.Runs().PictureRun().transform.originY;
        Mouse(&dialog, QEvent::MouseButtonPress, b.dragButton, b.dragButton, {200, 200});
        Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, b.dragButton, {215, 190});
        Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, b.dragButton, {230, 195});
        Mouse(&dialog, QEvent::MouseButtonRelease, b.dragButton, Qt::NoButton, {230, 195});
        ASSERT_TRUE(RunOver(dialog));
        // The picture follows the pointer pixel for pixel.
        EXPECT_EQ(dialog.Runs().PictureRun().transform.originX, originX + 30) << b.dragButton;
        EXPECT_EQ(dialog.Runs().PictureRun().transform.originY, originY - 5) << b.dragButton;

        if (b.doubleClick) {
            Mouse(&dialog, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {50, 60});
            Mouse(&dialog, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {50, 60});
        } else {
            QTest::keyClick(dialog.View(), Qt::Key_Home);
        }
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().PictureRun().transform.scale, fit.scale) << b.doubleClick;
        EXPECT_EQ(dialog.Runs().PictureRun().transform.originX, fit.originX) << b.doubleClick;
        EXPECT_EQ(dialog.Runs().PictureRun().transform.originY, fit.originY) << b.doubleClick;
        QTest::keyClick(dialog.View(), Qt::Key_Plus);  // away from the fit for the next round
        ASSERT_TRUE(RunOver(dialog));
    }
}

QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

TEST_F(WindowActions, DuringADragThePictureMovesWithThePointerUntilTheNewRunDraws) {
    CQuarnelDlg dialog;
    Start(&dialog, bracket);
    const QImage before = dialog.View()->Image().copy();
    const Rect32 band = dialog.Runs().PictureRun().state.layout.picture;
    Mouse(&dialog, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {200, 200});
    Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {230, 195});
    // No tick has run: the new run has not begun, what is seen is the old picture moved.
    const QImage shown = Rgb32(dialog.View()->grab().toImage());
    int moved = 0;
    int wrong = 0;
    for (int y = band.top; y <= band.bottom; ++y)
        for (int x = band.left; x <= band.right; ++x) {
            const int fromX = x - 30;
            const int fromY = y + 5;
            if (fromX < band.left || fromY > band.bottom) continue;
            moved += before.pixel(fromX, fromY) == 0xFF000000u;
            wrong += shown.pixel(x, y) != before.pixel(fromX, fromY);
        }
    EXPECT_GT(moved, 100);  // path pixels among them
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(shown.copy(0, 0, shown.width(), band.top) == before.copy(0, 0, shown.width(), band.top));  // strip
    Mouse(&dialog, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {230, 195});
    ASSERT_TRUE(RunOver(dialog));
    QEvent leave(QEvent::Leave);  // the pointer's label is not part of the picture
    QApplication::sendEvent(dialog.View(), &leave);
    EXPECT_TRUE(Rgb32(dialog.View()->grab().toImage()) == dialog.View()->Image());
}

TEST_F(WindowActions, SavedPictureIsTheExportOfTheViewShown) {
    CQuarnelDlg dialog;
    Start(&dialog, bracket);
    TriggerMenuItem(&dialog, "YX coordinates");
    QTest::keyClick(dialog.View(), Qt::Key_Plus);
    Mouse(&dialog, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {200, 200});
    Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {170, 240});
    Mouse(&dialog, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {170, 240});
    ASSERT_TRUE(RunOver(dialog));
    const int runs = dialog.Runs().RunsBegun();

    ViewRequest request = MakeRequest(dialog.Runs().Request().fileName, 627, 392, "XY", 'F');
    request.zoom = 1.25;
    request.panX = dialog.View()->Pan().x();
    request.panY = dialog.View()->Pan().y();
    QImage exported;
    ASSERT_EQ(DrawPicture(request, &exported), 0);

    const QString png = folder.filePath("view.png");
    ASSERT_TRUE(dialog.SavePicture(png));
    const QImage saved = Rgb32(QImage(png));
    EXPECT_TRUE(saved == exported);
    EXPECT_TRUE(saved == dialog.View()->Image());  // what the window shows
    EXPECT_EQ(dialog.View()->Marks().info, "saved as " + QFileInfo(png).fileName());
    EXPECT_EQ(dialog.Runs().RunsBegun(), runs);                // a finished picture stands

    const QString svg = folder.filePath("view.svg");
    ASSERT_TRUE(dialog.SavePicture(svg));  // its run has begun
    ASSERT_TRUE(RunOver(dialog));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg"));

    ModalCloser closer;
    const QString nowhere = folder.filePath("missing/view.png");
    EXPECT_FALSE(dialog.SavePicture(nowhere));
    EXPECT_EQ(closer.opened, 1);
    EXPECT_EQ(closer.title, "Save picture");
    EXPECT_TRUE(closer.text.contains(nowhere)) << closer.text.toStdString();
}

// A finished PNG is the picture shown, written without reading the program again; an SVG
// needs a run of its own.
TEST_F(WindowActions, FinishedPictureIsSavedAsShownEvenWhenItsProgramIsGone) {
    const QString path = folder.filePath("gone.nc");
    WriteFile(path, Rectangle(30));
    CQuarnelDlg dialog;
    Start(&dialog, path);
    ASSERT_TRUE(QFile::remove(path));  // the watcher is heard only once events are processed

    const QString png = folder.filePath("gone.png");
    ASSERT_TRUE(dialog.SavePicture(png));
    EXPECT_TRUE(Rgb32(QImage(png)) == dialog.View()->Image());

    ModalCloser closer;
    EXPECT_TRUE(dialog.SavePicture(folder.filePath("gone.svg")));  // its run has begun
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(closer.opened, 1);
    EXPECT_TRUE(closer.text.contains("No such file")) << closer.text.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath("gone.svg")));
}

// A program that stops at a line shows the path up to it, the strip saying "Error": saved, the
// picture is that one, whether as shown, by a run of its own while the window's goes on, or as SVG.
TEST_F(WindowActions, PictureOfAProgramThatStopsAtALineIsSavedAsShown) {
    const QString path = folder.filePath("stops.ngc");
    WriteFile(path, "G1 X30 Y0 F100\nG1 Y10\nG1 X[1/0]\nG1 X-40\n");
    CQuarnelDlg dialog;
    Start(&dialog, path);
    ASSERT_TRUE(dialog.Runs().Failed());
    EXPECT_EQ(Dimensions(dialog).substr(0, 5), "Error");
    ModalCloser closer;
    const QString shown = folder.filePath("shown.png");
    ASSERT_TRUE(dialog.SavePicture(shown));
    EXPECT_TRUE(Rgb32(QImage(shown)) == dialog.View()->Image());
    EXPECT_EQ(dialog.View()->Marks().info, "saved as shown.png");

    dialog.Reload();
    dialog.Runs().OnTimer();  // the window's run has begun
    const QString early = folder.filePath("early.png");
    ASSERT_TRUE(dialog.SavePicture(early));
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_TRUE(Rgb32(QImage(early)) == dialog.View()->Image());

    const QString svg = folder.filePath("stops.svg");
    ASSERT_TRUE(dialog.SavePicture(svg));
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_TRUE(QFile::exists(svg));
    EXPECT_EQ(closer.opened, 0) << closer.text.toStdString();
}

TEST_F(WindowActions, SaveDuringARunBeginsTheWindowsRunAgain) {
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = bracket.toStdString();
    dialog.show();
    dialog.Runs().OnTimer();  // the run has begun and opened the file, nothing more
    ASSERT_TRUE(dialog.Runs().TimerActive());
    const QString png = folder.filePath("early.png");
    ASSERT_TRUE(dialog.SavePicture(png));
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(dialog.Runs().RunsBegun(), 2);
    EXPECT_EQ(dialog.Runs().PictureRun().state.progressText, "viewing completed" + std::string(27, ' '));
    EXPECT_TRUE(Rgb32(QImage(png)) == dialog.View()->Image());
}

TEST_F(WindowActions, CtrlOAndCtrlSShowTheirFileDialogsAndEscChangesNothing) {
    struct Case {
        Qt::Key key;
        const char* title;
    };
    CQuarnelDlg dialog;
    Start(&dialog, bracket);
    const int runs = dialog.Runs().RunsBegun();
    for (const Case& c : {Case{Qt::Key_O, "Open NC program"}, Case{Qt::Key_S, "Save picture"}}) {
        dialog.activateWindow();  // shortcuts go to the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ModalCloser closer;
        QTest::keyClick(&dialog, c.key, Qt::ControlModifier);
        ProcessUntil([&] { return closer.opened > 0; }, 5000);
        EXPECT_EQ(closer.opened, 1) << c.title;
        EXPECT_EQ(closer.title, c.title);
    }
    QTest::qWait(30);
    EXPECT_EQ(dialog.Runs().RunsBegun(), runs);
    EXPECT_EQ(QFile::decodeName(dialog.Runs().Request().fileName), bracket);
}

}  // namespace
