// SPDX-License-Identifier: MIT
// What the window tells over its picture, on Qt's offscreen platform: a failed run's reason, the
// start hint, the pointer's coordinates, the measure, the line under a click, the marks; the keys
// help, the pan keys, Ctrl+0, Ctrl+W, and the window's stored place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <string>

#include "services/pointer_label.h"
#include "render/view_transform.h"
#include "state/view_state.h"
#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"

namespace {

// Where the last run draws model point (x, y).
QPointF DevicePoint(const CQuarnelDlg& dialog, double x, double y) {
    const ViewTransform& view = dialog.Runs().PictureRun().transform;
    Point3 p = {x, y, 0.0};
    ProjectPoint(view, &p);
    return QPointF(view.originX + p.x, view.originY - p.y);
}

void Mouse(CQuarnelDlg* dialog, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPointF at,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, at, dialog->mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(dialog->View(), &event);
}

void Click(CQuarnelDlg* dialog, QPointF at) {
    Mouse(dialog, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
    Mouse(dialog, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
}

const PictureMarks& Marks(const CQuarnelDlg& dialog) { return dialog.View()->Marks(); }

// The numbers of a label's text, in order.
std::vector<double> Numbers(const QString& text) {
    std::vector<double> out;
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    for (const QRegularExpressionMatch& m : number.globalMatch(text)) out.push_back(m.captured().toDouble());
    return out;
}

class WindowTells : public WindowFixture {
protected:
    void Start(CQuarnelDlg* dialog, const QString& path, const char* axes = "") {
        dialog->m_cmdInfo.fileName = QFile::encodeName(path).toStdString();
        dialog->m_cmdInfo.axes = axes;
        dialog->show();
        ASSERT_TRUE(RunOver(*dialog));
    }
    const QString bracket = QString::fromStdString(SourcePath("examples/bracket.nc"));
};

TEST_F(WindowTells, FailedRunShowsTheReasonAndAnEmptyWindowTheHint) {
    QTemporaryDir folder;
    const struct {
        QString path;
        const char* reason;
    } cases[] = {{folder.path() + "/missing.nc", "No such file or directory"}, {folder.path(), "Is a directory"}};
    for (const auto& c : cases) {
        CQuarnelDlg dialog;
        Start(&dialog, c.path);
        EXPECT_STREQ(dialog.Runs().PictureRun().state.dimensionsText, "Error Axes:XY");
        EXPECT_EQ(Marks(dialog).message, c.path + ": " + c.reason);
        dialog.OpenFile(bracket);  // a good run forgets the reason
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(Marks(dialog).message, "");
    }
    CQuarnelDlg empty;
    empty.show();
    ASSERT_TRUE(RunOver(empty));
    EXPECT_EQ(Marks(empty).message.toStdString(), kStartHint);
}

// An empty file and one that is not text say why in the picture, whatever the reading makes of
// them: a reading that fails adds its reason below; the status strips stay as the run leaves them.
TEST_F(WindowTells, EmptyFileAndOneThatIsNotTextSayWhyInThePicture) {
    QTemporaryDir folder;
    const QString empty = folder.path() + "/empty.nc";
    const QString binary = folder.path() + "/binary";
    std::string bytes;
    for (int i = 0; i < 1024; ++i) bytes += static_cast<char>(i % 256);
    QFile(empty).open(QIODevice::WriteOnly);
    QFile file(binary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(bytes + "\no1 bogus\n"));
    file.close();
    const struct {
        QString path;
        int32_t dialect;
        QString message;
        const char* dimensions;
    } cases[] = {
        {empty, kDialectClassic, "the file is empty", "Dimensions:0x0     Axes:XY"},
        {binary, kDialectClassic, "this is not a text program", "Dimensions:0x0     Axes:XY"},
        {binary, kDialectModern, "this is not a text program\n" + binary + ": line 10: bad O-word", "Error Axes:XY"},
    };
    for (const auto& c : cases) {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.dialect = c.dialect;
        dialog.m_cmdInfo.dialectGiven = true;
        Start(&dialog, c.path);
        EXPECT_EQ(Marks(dialog).message, c.message);
        EXPECT_STREQ(dialog.Runs().PictureRun().state.dimensionsText, c.dimensions);
        dialog.OpenFile(bracket);  // a text program says nothing
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(Marks(dialog).message, "");
    }
}

TEST_F(WindowTells, PointerCoordinatesAreTheModelPointUnderItInEveryPairAndZoom) {
    for (const char* axes : {"XY", "YX"}) {
        CQuarnelDlg dialog;
        Start(&dialog, bracket, axes);
        for (int zoomed = 0; zoomed < 2; ++zoomed) {
            for (const QPointF model : {QPointF(70, 15), QPointF(30, 45), QPointF(50, 30)}) {
                const QPointF at = DevicePoint(dialog, model.x(), model.y());
                Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at);
                const std::vector<double> numbers = Numbers(Marks(dialog).coordinates);
                ASSERT_EQ(numbers.size(), 2u) << axes << zoomed << " " << model.x() << "," << model.y();
                // Within one pixel of the model point.
                EXPECT_NEAR(numbers[0], model.x(), 1.0 / dialog.Runs().PictureRun().transform.scale) << axes << zoomed;
                EXPECT_NEAR(numbers[1], model.y(), 1.0 / dialog.Runs().PictureRun().transform.scale) << axes << zoomed;
                EXPECT_TRUE(Marks(dialog).coordinates.startsWith("X ")) << axes;
            }
            QTest::keyClick(dialog.View(), Qt::Key_Plus);
            QTest::keyClick(dialog.View(), Qt::Key_Left);
            ASSERT_TRUE(RunOver(dialog));
        }
        // Outside the picture: no coordinates.
        Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPointF(2, 2));
        EXPECT_EQ(Marks(dialog).coordinates, "");
        // Nor once the window is left: a context menu that a right press opens takes the pointer,
        // and Qt tells only the window.
        Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, DevicePoint(dialog, 50, 30));
        ASSERT_NE(Marks(dialog).coordinates, "");
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&dialog, &leave);
        EXPECT_EQ(Marks(dialog).coordinates, "");
    }
}

// A lathe's program in diameter mode: the pointer's X is the diameter, twice the radius drawn.
TEST_F(WindowTells, PointerCoordinatesOfALatheProgramGiveXAsTheDiameter) {
    const QString lathe =
        QString::fromStdString(WriteTempFile("lathe.nc", "O1\nG50 S2000\nT0101\nG0 X40. Z2.\nG1 Z-30. F0.2\nX60.\nM30\n"));
    CQuarnelDlg dialog;
    Start(&dialog, lathe, "ZX");
    // The pair's model point: X 20 (the radius drawn), Z -15.
    Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, DevicePoint(dialog, 20, -15));
    const std::vector<double> numbers = Numbers(Marks(dialog).coordinates);
    ASSERT_EQ(numbers.size(), 2u) << Marks(dialog).coordinates.toStdString();
    const double pixel = 1.0 / dialog.Runs().PictureRun().transform.scale;
    EXPECT_NEAR(numbers[0], 40, 2 * pixel) << Marks(dialog).coordinates.toStdString();
    EXPECT_NEAR(numbers[1], -15, pixel);
    EXPECT_TRUE(Marks(dialog).coordinates.startsWith("X ")) << Marks(dialog).coordinates.toStdString();
}

TEST_F(WindowTells, ClickFindsTheLineDrawnThereAndANewRunForgetsIt) {
    const struct {
        double x, y;
        const char* label;  // empty: nothing drawn near
    } cases[] = {
        {50, 0, "line 6: N40 G1 X90 Y0 F300"},     {100, 30, "line 8: N60 G1 X100 Y50"},
        {50, 50, "line 11: N90 G2 X40 Y60 I-10 J0"}, {50, 30, "line 18: N160 G0 X75 Y30"},
        {30, 25, "line 17: N150 G2 X25 Y30 I5 J0"}, {50, 42, ""},
    };
    for (const char* axes : {"XY", "YX"}) {
        CQuarnelDlg dialog;
        Start(&dialog, bracket, axes);
        for (const auto& c : cases) {
            const int runs = dialog.Runs().RunsBegun();
            Click(&dialog, DevicePoint(dialog, c.x, c.y));
            EXPECT_TRUE(dialog.Runs().Searching());
            ASSERT_TRUE(RunOver(dialog));
            EXPECT_EQ(dialog.Runs().RunsBegun(), runs);  // the picture is not drawn again
            const PictureMarks& marks = Marks(dialog);
            if (*c.label) {
                EXPECT_EQ(marks.info, c.label) << axes;
                EXPECT_FALSE(marks.highlight.isEmpty());
            } else {
                EXPECT_TRUE(marks.info.startsWith("no move drawn")) << marks.info.toStdString();
                EXPECT_TRUE(marks.highlight.isEmpty());
            }
        }
        Click(&dialog, DevicePoint(dialog, 50, 0));
        ASSERT_TRUE(RunOver(dialog));
        ASSERT_FALSE(Marks(dialog).highlight.isEmpty());
        dialog.Reload();
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_TRUE(Marks(dialog).highlight.isEmpty());
        EXPECT_EQ(Marks(dialog).info, "");
    }
}

TEST_F(WindowTells, ClickDuringTheRunIsAnsweredOnceThePictureIsDrawn) {
    CQuarnelDlg dialog;
    Start(&dialog, bracket);
    const QPointF at = DevicePoint(dialog, 50, 0);
    dialog.Reload();
    Click(&dialog, at);  // before the run's first slice
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(Marks(dialog).info, "line 6: N40 G1 X90 Y0 F300");
}

TEST_F(WindowTells, ShiftDragMeasuresAndEscOrAClickEndsIt) {
    CQuarnelDlg dialog;
    Start(&dialog, bracket);
    const int runs = dialog.Runs().RunsBegun();
    const QPointF from = DevicePoint(dialog, 0, 0);
    const QPointF to = DevicePoint(dialog, 90, 60);
    Mouse(&dialog, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from, Qt::ShiftModifier);
    Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to, Qt::ShiftModifier);
    Mouse(&dialog, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to, Qt::ShiftModifier);
    const std::vector<double> n = Numbers(Marks(dialog).info);
    ASSERT_EQ(n.size(), 4u) << Marks(dialog).info.toStdString();
    const double pixel = 1.0 / dialog.Runs().PictureRun().transform.scale;
    EXPECT_NEAR(n[0], 108.1665, 2 * pixel);  // length
    EXPECT_NEAR(n[1], 90, pixel);
    EXPECT_NEAR(n[2], 60, pixel);
    EXPECT_NEAR(n[3], 33.69, 1.0);  // degrees
    EXPECT_TRUE(Marks(dialog).info.contains(QString::fromUtf8("\xCE\x94X")));
    EXPECT_TRUE(Marks(dialog).measure.has_value());
    EXPECT_EQ(dialog.Runs().RunsBegun(), runs);  // no pan
    EXPECT_FALSE(dialog.Runs().Searching());

    QTest::keyClick(dialog.View(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());  // Esc ended the measure, not the window
    EXPECT_FALSE(Marks(dialog).measure.has_value());
    EXPECT_EQ(Marks(dialog).info, "");

    // From the menu: a plain drag measures, and a click then ends it without a search.
    dialog.View()->StartMeasure();
    Mouse(&dialog, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
    Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
    Mouse(&dialog, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
    EXPECT_TRUE(Marks(dialog).info.startsWith("length "));
    Click(&dialog, to);
    EXPECT_FALSE(Marks(dialog).measure.has_value());
    EXPECT_FALSE(dialog.Runs().Searching());
    EXPECT_EQ(dialog.Runs().RunsBegun(), runs);
}

// Ctrl+D reads the program in the other dialect, at once, and is stored; the classic reading of a
// program with ( ) and ; comments says once how to switch; the modern reading names its unit.
TEST_F(WindowTells, CtrlDSwitchesTheReadingAndTheClassicReadingHintsOnce) {
    const std::string path = WriteTempFile("inch.ngc", "G20 (inch)\nG0 X1 Y0.5 ; rapid\nG1 X3.25\nG1 Y1.5\n");
    const QString hint = QStringLiteral("this program has ( ) or ; comments; Ctrl+D reads it as an RS-274/NGC program");
    {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.dialect = kDialectClassic;  // --dialect classic
        dialog.m_cmdInfo.dialectGiven = true;
        Start(&dialog, QString::fromStdString(path));
        EXPECT_EQ(dialog.Runs().Request().dialect, kDialectClassic);
        EXPECT_EQ(Marks(dialog).info, hint);

        QTest::keyClick(&dialog, Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().dialect, kDialectModern);
        EXPECT_STREQ(dialog.Runs().PictureRun().state.dimensionsText, "Dimensions:3.25x1.5 in     Axes:XY");
        EXPECT_EQ(Marks(dialog).info, "");
        Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, DevicePoint(dialog, 2, 1));
        EXPECT_TRUE(Marks(dialog).coordinates.endsWith(" in")) << Marks(dialog).coordinates.toStdString();

        QTest::keyClick(&dialog, Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().dialect, kDialectClassic);
        EXPECT_EQ(Marks(dialog).info, "");  // said once
        QTest::keyClick(&dialog, Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(RunOver(dialog));
    }
    EXPECT_TRUE(StoredSettings().contains("Dialect=modern")) << StoredSettings().toStdString();
    CQuarnelDlg again;
    Start(&again, QString::fromStdString(path));
    EXPECT_EQ(again.Runs().Request().dialect, kDialectModern);
}

// Fresh settings: the automatic reading chooses for each program and says in the label which it
// took, a note that stays through the runs of a resize until a key or a click; a reading chosen in
// the menu is stored and kept, and Ctrl+D leaves the automatic choice for the modern reading.
TEST_F(WindowTells, AutomaticReadingIsTheDefaultChoosesForEachProgramAndSaysWhich) {
    const std::string modern = WriteTempFile("auto_inch.ngc", "G20 (inch)\nG0 X1 Y0.5\nG1 X3.25\nG1 Y1.5\n");
    const QString saysModern = QStringLiteral("automatic choice: the modern reading (RS-274/NGC)");
    {
        CQuarnelDlg dialog;
        Start(&dialog, QString::fromStdString(modern));
        EXPECT_EQ(dialog.Runs().Request().dialect, kDialectModern);
        EXPECT_EQ(Marks(dialog).info, saysModern);
        const int runs = dialog.Runs().RunsBegun();
        dialog.resize(dialog.size() + QSize(40, 30));  // as a window manager places a new window
        ASSERT_TRUE(ProcessUntil([&] { return dialog.Runs().RunsBegun() > runs && !dialog.Runs().TimerActive(); }));
        EXPECT_EQ(Marks(dialog).info, saysModern);
        QTest::keyClick(dialog.View(), Qt::Key_Plus);
        EXPECT_EQ(Marks(dialog).info, "");
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(Marks(dialog).info, "");

        dialog.OpenFile(QString::fromStdString(SourcePath("examples/sections.nc")));
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().dialect, kDialectClassic);
        EXPECT_EQ(Marks(dialog).info, QStringLiteral("automatic choice: the classic reading"));
    }
    EXPECT_FALSE(StoredSettings().contains("Dialect=")) << StoredSettings().toStdString();
    {
        CQuarnelDlg dialog;
        Start(&dialog, QString::fromStdString(modern));
        QMenu menu;
        dialog.FillContextMenu(&menu);
        for (const QAction* action : menu.actions()) {
            if (action->text() == QStringLiteral("Automatic reading")) {
                EXPECT_TRUE(action->isChecked());
            }
            if (action->text().startsWith(QStringLiteral("Oblique view"))) {
                EXPECT_TRUE(action->isEnabled());
            }
        }
        TriggerMenuItem(&dialog, QStringLiteral("Automatic reading"));  // off: the classic reading
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().dialect, kDialectClassic);
    }
    EXPECT_TRUE(StoredSettings().contains("Dialect=classic")) << StoredSettings().toStdString();
    {
        CQuarnelDlg dialog;
        Start(&dialog, QString::fromStdString(modern));
        EXPECT_EQ(dialog.Runs().Request().dialect, kDialectClassic);
        TriggerMenuItem(&dialog, QStringLiteral("Automatic reading"));
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().Request().dialect, kDialectModern);
    }
    EXPECT_TRUE(StoredSettings().contains("Dialect=auto")) << StoredSettings().toStdString();
    CQuarnelDlg again;
    Start(&again, QString::fromStdString(modern));
    EXPECT_EQ(again.Runs().Request().dialect, kDialectModern);
    QTest::keyClick(&again, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(RunOver(again));
    EXPECT_EQ(again.Runs().Request().dialect, kDialectModern);
    QTest::keyClick(&again, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(RunOver(again));
    EXPECT_EQ(again.Runs().Request().dialect, kDialectClassic);
}

// A save has a run of its own: cancelling an SVG save at the start of its measuring pass leaves the
// picture's run as it was, and the label keeps the modern reading's unit of the picture.
TEST_F(WindowTells, ACancelledSaveLeavesThePicturesUnitAlone) {
    const std::string path = WriteTempFile("inch_save.ngc", "G20\nG0 X1 Y0.5\nG1 X3.25\nG1 Y1.5\n");
    StoreSettings("[Quarnel]\nDialect=modern\n");
    CQuarnelDlg dialog;
    Start(&dialog, QString::fromStdString(path));
    ASSERT_EQ(dialog.Runs().Request().dialect, kDialectModern);
    const QString svg = configHome.path() + "/cancelled.svg";
    ASSERT_TRUE(dialog.SavePicture(svg));
    ASSERT_TRUE(dialog.Runs().Saving());
    QTest::keyClick(dialog.View(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.Runs().Saving());
    EXPECT_FALSE(QFile::exists(svg));
    EXPECT_EQ(dialog.Runs().PictureRun().state.extents.extentUnits, kUnitsInch);
    Mouse(&dialog, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, DevicePoint(dialog, 2, 1));
    EXPECT_TRUE(Marks(dialog).coordinates.endsWith(" in")) << Marks(dialog).coordinates.toStdString();
}

TEST_F(WindowTells, F1AndQuestionMarkShowTheKeysAndCtrlWCloses) {
    CQuarnelDlg dialog;
    Start(&dialog, bracket);
    for (const auto& key : {std::pair{Qt::Key_F1, Qt::NoModifier}, std::pair{Qt::Key_Question, Qt::ShiftModifier}}) {
        ModalCloser closer(Qt::Key_Escape);
        QTest::keyClick(&dialog, key.first, key.second);
        EXPECT_EQ(closer.opened, 1) << key.first;
        EXPECT_EQ(closer.title, "Quarnel keys");
        EXPECT_TRUE(closer.labels.join("").contains("Shift+drag"));
    }
    EXPECT_TRUE(dialog.isVisible());
    dialog.activateWindow();  // back from the help window
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(WindowTells, ArrowsAndPagesPanAndCtrl0Fits) {
    CQuarnelDlg dialog;
    Start(&dialog, bracket);
    const struct {
        Qt::Key key;
        int sx, sy;  // the sign of the picture's move
    } cases[] = {{Qt::Key_Left, 1, 0},   {Qt::Key_Right, -1, 0},   {Qt::Key_Up, 0, 1},
                 {Qt::Key_Down, 0, -1}, {Qt::Key_PageUp, 0, 1}, {Qt::Key_PageDown, 0, -1}};
    const ViewTransform& view = dialog.Runs().PictureRun().transform;
    for (const auto& c : cases) {
        const int x = view.originX;
        const int y = view.originY;
        QTest::keyClick(dialog.View(), c.key);
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ((view.originX > x) - (view.originX < x), c.sx) << c.key;
        EXPECT_EQ((view.originY > y) - (view.originY < y), c.sy) << c.key;
    }
    QTest::keyClick(&dialog, Qt::Key_0, Qt::ControlModifier);
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(dialog.View()->Zoom(), 1.0);
    EXPECT_EQ(dialog.View()->Pan(), QPointF(0, 0));
}

TEST_F(WindowTells, MarksAreDrawnOverThePictureAndNeverIntoIt) {
    QImage plain;
    {
        CQuarnelDlg dialog;
        Start(&dialog, bracket);
        EXPECT_FALSE(Marks(dialog).origin.has_value());
        EXPECT_EQ(Marks(dialog).scaleBarPixels, 0.0);
        plain = dialog.View()->Image().copy();
    }
    StoreSettings("[Quarnel]\nOriginMark=YES\nScaleBar=YES\n");
    {
        CQuarnelDlg dialog;
        Start(&dialog, bracket);
        ASSERT_TRUE(Marks(dialog).origin.has_value());
        EXPECT_EQ(*Marks(dialog).origin, DevicePoint(dialog, 0, 0));
        EXPECT_GT(Marks(dialog).scaleBarPixels, 0.0);
        EXPECT_EQ(dialog.View()->Image(), plain);
        // Turned off from the menu, and stored so.
        QMenu menu;
        dialog.FillContextMenu(&menu);
        for (QAction* action : menu.actions())
            if (action->text() == "Origin mark") action->trigger();
        EXPECT_FALSE(Marks(dialog).origin.has_value());
    }
    EXPECT_TRUE(StoredSettings().contains("OriginMark=NO\nScaleBar=YES\n")) << StoredSettings().toStdString();
}

TEST_F(WindowTells, PlaceIsStoredAndRestoredOnTheScreenAndTheWindowKeepsItsLeastSize) {
    {
        CQuarnelDlg dialog;
        Start(&dialog, bracket);
        dialog.setGeometry(40, 30, 500, 300);
    }
    EXPECT_TRUE(StoredSettings().contains("WindowGeometry=40 30 500 300\n")) << StoredSettings().toStdString();
    {
        CQuarnelDlg dialog;
        Start(&dialog, bracket);
        EXPECT_EQ(dialog.geometry(), QRect(40, 30, 500, 300));
    }
    StoreSettings("[Quarnel]\nWindowGeometry=100000 -5000 400 300\n");
    {
        CQuarnelDlg dialog;
        Start(&dialog, bracket);
        const QRect screen = dialog.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(dialog.geometry())) << dialog.geometry().x() << " " << dialog.geometry().y();
        EXPECT_EQ(dialog.size(), QSize(400, 300));
        dialog.resize(60, 40);
        EXPECT_GT(dialog.width(), 200);
        EXPECT_GT(dialog.height(), 52);
    }
    {
        CQuarnelDlg dialog;  // --size wins over the stored size
        dialog.m_cmdInfo.width = 320;
        dialog.m_cmdInfo.height = 200;
        dialog.m_cmdInfo.sizeGiven = true;
        Start(&dialog, bracket);
        EXPECT_EQ(dialog.size(), QSize(320, 200));
    }
}

}  // namespace
