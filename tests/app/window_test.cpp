// SPDX-License-Identifier: MIT
// The main window on Qt's offscreen platform: the timer-driven run, restarts, the menu, the
// settings file, the About box and the start without a display.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/quarnel_app.h"
#include "devices/text_font.h"
#include "render/drawing_surface.h"
#include "state/view_state.h"
#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/about_box.h"
#include "window/file_choice.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/settings.h"
#include "window/version.h"

namespace {

// The expected progress texts end in this padding. The comparison is exact, so a text with 26 or
// 28 blanks fails too.
const std::string kBlanks(27, ' ');
// An index into menu.actions(), counted from 0, where a separator counts as an action. Row 3 of
// the pairs is then action 12, "ZX coordinates". An entry put in before the pairs has to raise
// this number.
constexpr int kFirstPairItem = 9;  // after Open, Compare with, Open recent, Save picture, Reload, the two tool table's, Fit and a separator

// Black pixels inside the picture of the last run: the drawn path.
int PathPixels(const CQuarnelDlg& dialog) {
    const QImage& image = dialog.View()->Image();
    // The rectangle includes its right and bottom edges, so both loops below run with <=. The
    // checks against height() and width() keep pixel() within the image if the layout reaches past
    // it.
    const Rect32& p = dialog.Runs().PictureRun().state.layout.picture;
    int count = 0;
    for (int y = p.top; y <= p.bottom && y < image.height(); ++y)
        for (int x = p.left; x <= p.right && x < image.width(); ++x) count += image.pixel(x, y) == 0xFF000000u;
    return count;
}

// Adds nothing to the fixture but gives the tests their suite name. The temporary configuration
// folder, configHome, comes from the base.
class Window : public WindowFixture {};

// Follows one run from show() to its end and checks that the request, the window and the picture
// agree on one size.
TEST_F(Window, RunBeginsWithTheWindowDrawsIntoItsPictureAndStopsTheTimer) {
    QTemporaryDir folder;
    const QString path = folder.filePath("square.nc");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The G2 arc goes clockwise from (10,10) to (0,10) around (5,10), so it dips to (5,5) inside
    // the square and the extent stays 10x10. Turned the other way it would reach y=15 and the text
    // would read 10x15.
    file.write("G0X0Y0\nG1X10\nG1Y10\nG2X0Y10I-5J0\nG1Y0\n");
    // Closing flushes the buffered bytes to disk; the dialog opens the same path by name and could
    // otherwise find an empty file.
    file.close();
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = QFile::encodeName(path).toStdString();
    dialog.show();
    // Asked before RunOver: show() by itself must have started the timer that drives the run.
    EXPECT_TRUE(dialog.Runs().TimerActive());
    ASSERT_TRUE(RunOver(dialog));

    EXPECT_EQ(dialog.Runs().RunsBegun(), 1);
    EXPECT_EQ(dialog.Runs().PictureRun().state.progressText, "viewing completed" + kBlanks);
    EXPECT_STREQ(dialog.Runs().PictureRun().state.dimensionsText, "Dimensions:10x10     Axes:XY");
    // The finished run must not keep a pointer to the drawing context it was painted with.
    EXPECT_EQ(dialog.Runs().PictureRun().draw.dc, nullptr);
    EXPECT_EQ(dialog.size(), QSize(627, 392));
    EXPECT_EQ(dialog.Runs().Request().areaRight, 627);
    EXPECT_EQ(dialog.Runs().Request().areaBottom, 392);
    EXPECT_EQ(dialog.View()->Image().size(), QSize(627, 392));
    // A loose lower bound: it proves that a path was drawn without depending on the exact pixels
    // of a line or an arc.
    EXPECT_GT(PathPixels(dialog), 100);
}

// Without a file a run still begins and ends. The progress text stays at its starting value, the
// dimensions text carries no numbers and no black pixel appears.
TEST_F(Window, NoFileNameGivesAnEmptyFrameAndNoError) {
    CQuarnelDlg dialog;
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    EXPECT_EQ(dialog.Runs().RunsBegun(), 1);
    EXPECT_EQ(dialog.Runs().PictureRun().state.progressText, "0%      line 0" + kBlanks);
    EXPECT_STREQ(dialog.Runs().PictureRun().state.dimensionsText, "  Axes:XY");  // one blank, then " Axes:"
    EXPECT_EQ(PathPixels(dialog), 0);
}

TEST_F(Window, ResizesBeforeATickBeginOneRunAndARepaintNone) {
    const std::string path = SourcePath("examples/bracket.nc");
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = path;
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    // Later counts are compared with this one, so the test does not depend on how many runs the
    // start needed.
    const int before = dialog.Runs().RunsBegun();

    dialog.hide();  // an expose of the whole window
    dialog.show();
    dialog.repaint();
    // Lets pending events and timers through; a run wrongly begun by the expose or the repaint
    // would show in the two checks that follow.
    QTest::qWait(30);
    EXPECT_FALSE(dialog.Runs().TimerActive());
    EXPECT_EQ(dialog.Runs().RunsBegun(), before);

    // No events are processed between the three calls, so the restarts they ask for must fold into
    // one run, made for the last size, 400x250.
    for (QSize size : {QSize(500, 300), QSize(450, 280), QSize(400, 250)}) dialog.resize(size);
    // Waits for both conditions: the raised count alone is already true while the new run is still
    // drawing.
    ASSERT_TRUE(ProcessUntil([&] { return dialog.Runs().RunsBegun() > before && !dialog.Runs().TimerActive(); }));
    EXPECT_EQ(dialog.Runs().RunsBegun(), before + 1);
    EXPECT_EQ(dialog.Runs().Request().areaRight, 400);
    EXPECT_EQ(dialog.Runs().Request().areaBottom, 250);
    EXPECT_EQ(dialog.View()->Image().size(), QSize(400, 250));
    EXPECT_EQ(dialog.Runs().PictureRun().state.progressText, "viewing completed" + kBlanks);
}

// The first resize comes without waiting for the run that show() began, so a shrink during a
// pending run is covered as well.
TEST_F(Window, ShrinkingStopsWhereTheStripsTextsStillFitAndTheRunEnds) {
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
    dialog.show();
    const QSize least = dialog.minimumSize();
    // The dimensions strip's text at its everyday widest, with the strips' margins.
    EXPECT_GE(least.width(), QFontMetrics(StatusFont()).horizontalAdvance("Dimensions:10000x10000     Axes:XY") + 10);
    EXPECT_GT(least.height(), 2 * 26);
    for (QSize size : {QSize(1, 1), QSize(60, 40), QSize(160, 80)}) {
        dialog.resize(size);
        // expandedTo takes the larger width and the larger height separately. With a minimum of
        // 300x100, for example, a request for 160x80 is held at 300x100.
        const QSize held = size.expandedTo(least);
        EXPECT_EQ(dialog.size(), held);
        // If the minimum exceeds the requested sizes on both sides, each pass holds the same size.
        // The later passes then find this condition met at once, with no new run needed.
        ASSERT_TRUE(ProcessUntil([&] { return dialog.Runs().Request().areaRight == held.width() && !dialog.Runs().TimerActive(); }))
            << size.width() << "x" << size.height();
        EXPECT_EQ(dialog.Runs().Request().areaBottom, held.height());
        EXPECT_EQ(dialog.View()->Image().size(), held);
    }
}

TEST_F(Window, EachAxisCommandSetsThePairAndRestarts) {
    struct Case {
        int pair;  // the row of kAxisPairs: XY, YX, XZ, ZX
        // A pair and its swap share the same letters, and the orientation tells them apart: XY and
        // XZ give 0, YX and ZX give 'F'. Choosing ZX is therefore expected as "XZ" with 'F'.
        const char* letters;
        char orientation;
    };
    // The last one repeats the shown pair, which still restarts.
    const Case cases[] = {{3, "XZ", 'F'}, {1, "XY", 'F'}, {2, "XZ", 0}, {0, "XY", 0}, {0, "XY", 0}};
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    QMenu menu;
    // Filled once, before the loop, so the same actions must keep working after the restarts they
    // cause.
    dialog.FillContextMenu(&menu);
    for (const Case& c : cases) {
        const int before = dialog.Runs().RunsBegun();
        // trigger() runs the connected handler directly, so the timer can be checked on the next
        // line without processing events.
        menu.actions()[kFirstPairItem + c.pair]->trigger();
        EXPECT_TRUE(dialog.Runs().TimerActive());
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(dialog.Runs().RunsBegun(), before + 1) << c.pair;
        EXPECT_STREQ(dialog.Runs().Request().axisLetters, c.letters) << c.pair;
        EXPECT_EQ(dialog.Runs().Request().orientation, c.orientation) << c.pair;
    }
}

TEST_F(Window, ContextMenuListsOpenSaveThePairsWithShortcutsThenAboutWithTheShownPairChecked) {
    CQuarnelDlg dialog;
    // Chosen before the menu is filled, and without showing the window: the check mark has to come
    // from the dialog's current pair and not from the default XY.
    TriggerMenuItem(&dialog, "ZX coordinates");
    QMenu menu;
    dialog.FillContextMenu(&menu);
    std::vector<std::string> items;
    for (const QAction* action : menu.actions()) {
        // Each entry becomes "text|shortcut", with "|checked" added if it applies. An entry with
        // no shortcut keeps its bar, which is why the checked "Automatic reading" has two bars in
        // a row.
        QString item = action->isSeparator() ? QStringLiteral("-") : action->text() + "|" + action->shortcut().toString();
        if (action->isChecked()) item += "|checked";
        items.push_back(item.toStdString());
    }
    // The whole list is compared in order. A new entry must be added here, in the count of 36 in
    // the menu key test, and in kFirstPairItem if it stands before the pairs.
    const std::vector<std::string> expected = {"Open...|Ctrl+O",
                                               "Compare with...|Ctrl+Shift+O",
                                               "Open recent|",
                                               "Save picture...|Ctrl+S",
                                               "Reload|F5",
                                               "Tool table...|",
                                               "No tool table|",
                                               "Fit|Ctrl+0",
                                               "-",
                                               "XY coordinates|Ctrl+1",
                                               "YX coordinates|Ctrl+2",
                                               "XZ coordinates|Ctrl+3",
                                               "ZX coordinates|Ctrl+4|checked",
                                               "Oblique view (needs the modern reading, Ctrl+D)|Ctrl+5",
                                               "Modern dialect (RS-274/NGC)|Ctrl+D",
                                               "Fanuc / Haas|",
                                               "Automatic reading||checked",
                                               "Block delete|",
                                               "Old decimal point (X10 = 0.010 mm)|",
                                               "-",
                                               "Measure|",
                                               "Origin mark|",
                                               "Scale bar|",
                                               "Figures|",
                                               "Colours (modern reading)|",
                                               "Theme|",
                                               "-",
                                               "Program text|Ctrl+L",
                                               "Machine state|",
                                               "Go to line...|Ctrl+G",
                                               "Find...|Ctrl+F",
                                               "Step through|Ctrl+T",
                                               "Simulate|",
                                               "-",
                                               "Keys...|F1",
                                               "About...|"};
    EXPECT_EQ(items, expected);
}

TEST_F(Window, MenuKeyAndShiftF10OpenTheMenuOnce) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{Qt::Key_Menu, Qt::NoModifier}, Case{Qt::Key_F10, Qt::ShiftModifier}}) {
        CQuarnelDlg dialog;
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        // Set up before the key is sent: a menu that runs its own event loop would hold keyClick
        // until something closes it.
        ModalCloser closer(Qt::Key_Escape);
        QTest::keyClick(&dialog, c.key, c.modifiers);
        // Gives a second menu from the same key press time to open; the closer would then count 2.
        QTest::qWait(50);
        EXPECT_EQ(closer.opened, 1) << c.key;
        // Separators are counted: 32 entries and 4 separators make 36, as in the list of the
        // context menu test.
        EXPECT_EQ(closer.menuItems, 36) << c.key;
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(Window, AboutBoxOpensAndClosesWithEnterOrEscAndChangesNothing) {
    // Stored once, ahead of the loop. The second pass reads what the first window wrote on
    // closing, so a setting altered by the About box would show there too.
    StoreSettings("[Quarnel]\nInverted=YES\nCoordinates=XZ\n");
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        CQuarnelDlg dialog;
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        const int runs = dialog.Runs().RunsBegun();
        {
            ModalCloser closer(key);
            TriggerMenuItem(&dialog, "About...");  // returns once the box is closed
            EXPECT_EQ(closer.opened, 1);
            EXPECT_EQ(closer.title, "About Quarnel...");
            EXPECT_TRUE(closer.labels.contains("This program can show ISO NC code"));
            EXPECT_TRUE(closer.labels.contains(QString("Version %1\tQuarnel developers").arg(VersionNumber())));
        }
        // A restart caused by closing the box would come through the timer, so events are
        // processed before the timer and the run count are checked.
        QTest::qWait(30);
        EXPECT_FALSE(dialog.Runs().TimerActive());
        EXPECT_EQ(dialog.Runs().RunsBegun(), runs);
        EXPECT_STREQ(dialog.Runs().Request().axisLetters, "XZ");
        EXPECT_EQ(dialog.Runs().Request().orientation, 'F');
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_TRUE(StoredSettings().startsWith("[Quarnel]\nInverted=YES\nCoordinates=XZ\n"));  // then the window's place
}

// The pair the first run of a new window is asked for.
struct StartPair {
    std::string letters;
    char orientation;
};

StartPair FirstRunPair() {
    // Constructing the dialog reads the settings file, and its end at the return writes it again.
    // A caller that wants a known file must set it up before each call.
    CQuarnelDlg dialog;
    dialog.show();
    // ASSERT_TRUE cannot be used in a function that returns a value. This text matches no expected
    // pair, so the caller's comparison fails and prints it.
    if (!RunOver(dialog)) return {"(run did not end)", 0};
    // The letters are copied into a std::string, so they outlive the dialog.
    return {dialog.Runs().Request().axisLetters, dialog.Runs().Request().orientation};
}

TEST_F(Window, StoredSettingsGiveTheStartingPair) {
    struct Case {
        const char* what;
        QByteArray file;  // empty: no file
        const char* letters;
        char orientation;
    };
    // The data holds zero bytes, the first at its very start. It is therefore passed with its
    // length, sizeof less the closing zero; as a plain C string it would count as empty and the
    // case would turn into "no file".
    static const char kBinary[] = "\0\xff[Quarnel]\0\nInverted\0=YES\n\x80\x81\x82";
    // Inverted=YES shows as orientation 'F', NO or an absent key as 0. In the 10 MB case both keys
    // stand at the start, so they must count although the long tail is beyond what is read.
    const Case cases[] = {
        {"no file", "", "XY", 0},
        {"both keys", "[Quarnel]\nInverted=NO\nCoordinates=XZ\n", "XZ", 0},
        {"values in any case", "[Quarnel]\nInverted=yes\nCoordinates=xz\n", "XZ", 'F'},
        {"names in any case, CRLF, blanks", "; c\r\n[quarnel]\r\n inverted = YES \r\nCOORDINATES=XZ\r\n", "XZ", 'F'},
        {"keys of another section", "[Other]\nInverted=YES\nCoordinates=XZ\n[Quarnel]\n", "XY", 0},
        {"binary", QByteArray(kBinary, sizeof kBinary - 1), "XY", 0},
        {"10 MB", "[Quarnel]\nInverted=YES\nCoordinates=XZ\n" + QByteArray(10 << 20, 'x'), "XZ", 'F'},
    };
    for (const Case& c : cases) {
        // The window of the previous case wrote its settings on closing; without the removal, the
        // "no file" case would depend on its place in the list.
        QFile::remove(SettingsPath());
        if (!c.file.isEmpty()) StoreSettings(c.file);
        const StartPair pair = FirstRunPair();
        EXPECT_EQ(pair.letters, c.letters) << c.what;
        EXPECT_EQ(pair.orientation, c.orientation) << c.what;
    }
}

// A value the window does not understand gives its key's default, and one note in the label names
// every such key; an absent key is no fault. On close the defaults are written in their place.
TEST_F(Window, UnknownSettingValuesFallBackToTheirDefaultsWithOneNotice) {
    struct Case {
        const char* what;
        QByteArray file;
        const char* letters;
        char orientation;
        // The reading as the setting gives it. For kDialectAuto the run's request holds the
        // reading that was chosen from the program instead, see below.
        int32_t dialect;
        const char* keys;  // named by the notice; "": no notice
    };
    // The notice names the keys in the window's own order, not the file's: in the case with
    // several, Dialect comes first in the file but fourth in the notice. Understood keys such as
    // Listing=YES are not named, and CLASSIC shows that case does not matter.
    const Case cases[] = {
        {"all understood", "[Quarnel]\nInverted=NO\nCoordinates=XZ\nDialect=modern\nColours=depth\n", "XZ", 0,
         kDialectModern, ""},
        {"letters of no pair", "[Quarnel]\nCoordinates=QQ\n", "XY", 0, kDialectAuto, "Coordinates"},
        {"one letter, none, a long text", "[Quarnel]\nCoordinates=X\n", "XY", 0, kDialectAuto, "Coordinates"},
        {"no letter", "[Quarnel]\nCoordinates=\n", "XY", 0, kDialectAuto, "Coordinates"},
        {"long", "[Quarnel]\nCoordinates=XZ" + QByteArray(118, 'Q') + "\n", "XY", 0, kDialectAuto, "Coordinates"},
        {"neither YES nor NO", "[Quarnel]\nInverted=maybe\nScaleBar=1\n", "XY", 0, kDialectAuto, "Inverted, ScaleBar"},
        {"empty is not NO", "[Quarnel]\nInverted=\n", "XY", 0, kDialectAuto, "Inverted"},
        {"several, one notice",
         "[Quarnel]\nDialect=heidenhain\nCoordinates=QQ\nInverted=2\nListingWidth=-40\nWindowGeometry=10 10 big\n"
         "Colours=pink\nListing=YES\n",
         "XY", 0, kDialectAuto, "Inverted, Coordinates, ListingWidth, Dialect, Colours, WindowGeometry"},
        {"a stored classic reading is kept", "[Quarnel]\nDialect=CLASSIC\nListingWidth=300\n", "XY", 0, kDialectClassic,
         ""},
    };
    // This program has ( ) comments, which the automatic choice takes as a sign of the modern
    // reading.
    const std::string program = SourcePath("examples/pocket.nc");
    for (const Case& c : cases) {
        StoreSettings(c.file);
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = program;
        dialog.show();
        ASSERT_TRUE(RunOver(dialog)) << c.what;
        EXPECT_STREQ(dialog.Runs().Request().axisLetters, c.letters) << c.what;
        EXPECT_EQ(dialog.Runs().Request().orientation, c.orientation) << c.what;
        EXPECT_FALSE(dialog.Runs().Failed()) << c.what;
        EXPECT_GT(PathPixels(dialog), 100) << c.what;  // QQ drew nothing
        // Automatic is resolved before the request is made: with pocket.nc it arrives as
        // kDialectModern, while a stored classic reading arrives unchanged.
        const int32_t read = c.dialect == kDialectAuto ? kDialectModern : c.dialect;
        EXPECT_EQ(dialog.Runs().Request().dialect, read) << c.what;
        const QString label = dialog.View()->Marks().info;
        const QString notice = QStringLiteral("settings not understood, their defaults used: ") + c.keys;
        // The label is split so that the notice must match a whole line, with exactly these keys.
        // A missing or an extra key fails.
        EXPECT_EQ(label.split('\n').contains(notice), *c.keys != '\0') << c.what << ": " << label.toStdString();
        // Catches a notice in other words: in the cases without a fault the label must not mention
        // settings at all.
        EXPECT_EQ(label.contains("settings"), *c.keys != '\0') << c.what << ": " << label.toStdString();
    }
    // Coordinates and Dialect hold unknown values, Mine is a key the window does not know, and
    // Inverted is absent, so one file covers replacing, keeping and adding.
    StoreSettings("[Quarnel]\nCoordinates=QQ\nDialect=heidenhain\nMine=kept\n");
    {
        // Constructed and destroyed without being shown: reading and writing back need no run, and
        // no window place is stored.
        CQuarnelDlg dialog;
    }
    // Replaced values stay on their lines, the unknown key is kept, and the absent Inverted goes
    // to the end of the section.
    EXPECT_EQ(StoredSettings(), "[Quarnel]\nCoordinates=XY\nDialect=auto\nMine=kept\nInverted=NO\n");
}

TEST_F(Window, SettingsAreWrittenOnCloseKeepingTheRestOfTheFile) {
    {
        CQuarnelDlg dialog;  // no file yet: the defaults
    }
    EXPECT_EQ(StoredSettings(), "[Quarnel]\nInverted=NO\nCoordinates=XY\n");

    // Inverted also stands in [Other], where it must remain NO. The blank line before [Last] must
    // stay behind the added Coordinates line.
    StoreSettings("; mine\n[Other]\nInverted=NO\n\n[Quarnel]\nExtra=abc\nInverted=NO\n\n[Last]\nK=2\n");
    {
        CQuarnelDlg dialog;
        TriggerMenuItem(&dialog, "ZX coordinates");
    }
    EXPECT_EQ(StoredSettings(),
              "; mine\n[Other]\nInverted=NO\n\n[Quarnel]\nExtra=abc\nInverted=YES\nCoordinates=XZ\n\n[Last]\nK=2\n");
    // Reads the written file back through a new window: ZX was stored as Inverted=YES with
    // Coordinates=XZ and must return as "XZ" with 'F'.
    const StartPair pair = FirstRunPair();
    EXPECT_EQ(pair.letters, "XZ");
    EXPECT_EQ(pair.orientation, 'F');
}

// A settings file over the read limit is not ours: its start is read, the label says so, and the
// file is left byte for byte, whatever the session changed; one at the limit is read and written.
TEST_F(Window, OversizedSettingsFileIsReadFromItsStartAndLeftAsItIs) {
    // The filler alone has the length of the limit, so the file is over it, and [Tail] lies beyond
    // the part that is read.
    const QByteArray big = "[Quarnel]\nInverted=YES\n" + QByteArray(kSettingsReadLimit, 'x') + "\n[Tail]\nK=1\n";
    StoreSettings(big);
    {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        // The default would be 0, so 'F' proves that the keys at the start of the file were read.
        EXPECT_EQ(dialog.Runs().Request().orientation, 'F');
        EXPECT_EQ(dialog.View()->Marks().info.split('\n').first(),
                  QStringLiteral("the settings file is over 64 KiB: only its start was read, and it is not written back"));
        // XZ would store Inverted=NO, so the session now differs from the file and a write on
        // closing could not go unnoticed.
        TriggerMenuItem(&dialog, "XZ coordinates");
        ASSERT_TRUE(RunOver(dialog));
        // Capturing starts as the last step before the dialog ends, so the text below is what
        // closing it printed.
        testing::internal::CaptureStderr();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("is left as it is"), std::string::npos) << err;
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of more than 64 KiB.
    EXPECT_TRUE(StoredSettings() == big);

    QByteArray atLimit = "[Quarnel]\nInverted=YES\n;";
    // The start is 24 bytes long: 10 for the section line, 13 for the key and 1 for the semicolon.
    // Adding limit - 25 fillers and the line end gives exactly the limit. The semicolon makes the
    // filler a comment line.
    atLimit += QByteArray(kSettingsReadLimit - atLimit.size() - 1, 'x') + "\n";
    ASSERT_EQ(atLimit.size(), kSettingsReadLimit);
    StoreSettings(atLimit);
    {
        CQuarnelDlg dialog;
        TriggerMenuItem(&dialog, "XZ coordinates");
    }
    // Choosing XZ turns YES into NO in place, while Coordinates, absent before, is added behind
    // the long comment.
    EXPECT_TRUE(StoredSettings().startsWith("[Quarnel]\nInverted=NO\n;xxx")) << StoredSettings().left(60).toStdString();
    EXPECT_TRUE(StoredSettings().endsWith("xxx\nCoordinates=XZ\n"));
}

TEST_F(Window, AxesOptionShowsItsPairWithoutStoringIt) {
    {
        CQuarnelDlg dialog;
        // The option wins over the default pair for this window, but closing must write the
        // settings' own pair, here XY with Inverted=NO.
        dialog.m_cmdInfo.axes = "ZX";
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_STREQ(dialog.Runs().Request().axisLetters, "XZ");
        EXPECT_EQ(dialog.Runs().Request().orientation, 'F');
    }
    EXPECT_TRUE(StoredSettings().startsWith("[Quarnel]\nInverted=NO\nCoordinates=XY\n"));  // then the window's place
}

TEST_F(Window, UnwritableSettingsFolderStillLetsTheWindowClose) {
    // A file where the folder should be: no one, root included, can create the folder.
    const QString blocker = configHome.path() + "/blocker";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The settings path is now below a regular file, so creating the folder fails whatever the
    // permissions are.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker));
    testing::internal::CaptureStderr();
    {
        CQuarnelDlg dialog;
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        // Ctrl+Q has to close the window although its settings cannot be saved.
        QTest::keyClick(&dialog, Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(dialog.isVisible());
    }
    // Fetched after the dialog's scope has ended, so a message printed by the close or by the
    // destructor is included.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("quarnel: settings not saved"), std::string::npos) << err;
}

// Needs no window: WithProfileValue turns one text into another, so input and result are compared
// directly.
TEST(SettingsText, ValueIsSetInPlaceAddedToItsSectionOrAppended) {
    struct Case {
        const char* before;
        const char* after;
    };
    // The cases fix these rules: CRLF line ends are kept, a last line without an end gets one, the
    // same key in another section does not count, a new key goes before the section's trailing
    // blank line, and a key behind a semicolon is a comment.
    const Case cases[] = {
        {"", "[Quarnel]\nInverted=YES\n"},
        {"[Quarnel]", "[Quarnel]\nInverted=YES\n"},
        {"[Quarnel]\r\nInverted=NO\r\nX=1\r\n", "[Quarnel]\r\nInverted=YES\r\nX=1\r\n"},
        {"[Quarnel]\nA=1\n\n[B]\nInverted=NO\n", "[Quarnel]\nA=1\nInverted=YES\n\n[B]\nInverted=NO\n"},
        {"[Other]\nA=1", "[Other]\nA=1\n\n[Quarnel]\nInverted=YES\n"},
        {"[Quarnel]\n;Inverted=NO\n", "[Quarnel]\n;Inverted=NO\nInverted=YES\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithProfileValue(c.before, "Quarnel", "Inverted", "YES"), QByteArray(c.after)) << c.before;
}

TEST_F(Window, WithoutADisplayTheWindowModeSaysSoAndPointsToPng) {
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QByteArray saved[3];
    for (int i = 0; i < 3; ++i) {
        // The environment belongs to the whole test process, so the values are kept and put back
        // for the tests that follow.
        saved[i] = qgetenv(names[i]);
        qunsetenv(names[i]);
    }
    char program[] = "quarnel";
    char* argv[] = {program, nullptr};
    testing::internal::CaptureStderr();
    const int status = RunWindow(1, argv, CommandLine());
    const std::string err = testing::internal::GetCapturedStderr();
    for (int i = 0; i < 3; ++i) {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing. Testing isNull() keeps the two apart: what was unset stays unset.
        if (!saved[i].isNull()) qputenv(names[i], saved[i]);
    }
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("--png"), std::string::npos) << err;
    // One line end means the message is a single line, with nothing added by Qt.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace

// A display that cannot be reached is told as such, where Qt alone would abort.
TEST(WindowStart, UnreachableDisplayIsToldAndExitsWithOne) {
    // Runs the real program in a process of its own, so an abort would show as an exit status and
    // not end the tests.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited platform choice such as offscreen, or a Wayland display, would let the window
    // start without the X display set below.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", ":4242");
    QProcess quarnel;
    quarnel.setProcessEnvironment(environment);
    quarnel.start(QStringLiteral(QUARNEL_BINARY), {QString::fromStdString(SourcePath("examples/bracket.nc"))});
    ASSERT_TRUE(quarnel.waitForFinished(30000));
    // An abort is reported as CrashExit, so this tells an orderly exit from Qt's own ending; the
    // exit code is meaningful only after a normal exit.
    EXPECT_EQ(quarnel.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quarnel.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(quarnel.readAllStandardError());
    EXPECT_TRUE(err.contains("quarnel: cannot open the display \":4242\"; use --png")) << err.toStdString();
}

// --version and the About box tell the same version: the project's.
TEST(CommandLineTexts, VersionIsTheProjectsInBothPlaces) {
    QProcess quarnel;
    quarnel.start(QStringLiteral(QUARNEL_BINARY), {QStringLiteral("--version")});
    ASSERT_TRUE(quarnel.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(quarnel.readAllStandardOutput()), QString("Quarnel %1\n").arg(VersionNumber()));
    // Asks for at least two groups of digits joined by dots: "1.2" and "1.2.3" match, "1" and
    // "1.2-beta" do not.
    EXPECT_TRUE(QString::fromLatin1(VersionNumber()).contains(QRegularExpression("^[0-9]+(\\.[0-9]+)+$")));
}

// Started as cron or a thumbnailer starts it, without XDG_RUNTIME_DIR, a picture export says
// nothing on standard error and leaves no folder of its own behind.
TEST(CommandLineTexts, HeadlessExportsPrintNothingButTheirOwnMessages) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.remove("QT_QPA_PLATFORM");
    // Temporary folders of the program go here, where the last check of the loop can find one left
    // behind.
    environment.insert("TMPDIR", tmp.path());
    const QString bracket = QString::fromStdString(SourcePath("examples/bracket.nc"));
    // ( ) comments: the automatic choice, the default, reads it the modern way and needs no hint.
    const QString pocket = QString::fromStdString(SourcePath("examples/pocket.nc"));
    // Each case gives the arguments, the exit code and the complete standard error. Naming
    // --dialect auto prints which reading was chosen, while the same choice made by default stays
    // silent.
    const struct {
        QStringList arguments;
        int status;
        QString err;
    } cases[] = {
        {{"--png", tmp.filePath("out.png"), bracket}, 0, ""},
        {{"--svg", tmp.filePath("out.svg"), bracket}, 0, ""},
        {{"--info", bracket}, 0, ""},
        {{"--info", pocket}, 0, ""},
        {{"--json", pocket}, 0, ""},
        {{"--png", tmp.filePath("pocket.png"), pocket}, 0, ""},
        {{"--info", "--dialect", "auto", pocket}, 0, "quarnel: automatic choice: the modern reading (RS-274/NGC)\n"},
        {{"--info", "--dialect", "classic", pocket}, 0,
         "quarnel: this program has ( ) or ; comments; --dialect modern reads it as an RS-274/NGC program\n"},
        {{"--png", tmp.filePath("none.png"), tmp.filePath("missing.nc")}, 1,
         "quarnel: " + tmp.filePath("missing.nc") + ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        QProcess quarnel;
        quarnel.setProcessEnvironment(environment);
        quarnel.start(QStringLiteral(QUARNEL_BINARY), c.arguments);
        ASSERT_TRUE(quarnel.waitForFinished(30000));
        EXPECT_EQ(quarnel.exitCode(), c.status) << c.arguments.join(' ').toStdString();
        // Compared as a whole, so a stray Qt warning fails the case even if the expected message
        // is there.
        EXPECT_EQ(QString::fromLocal8Bit(quarnel.readAllStandardError()), c.err) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(QDir(tmp.path()).entryList({"quarnel-runtime-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }
}

// The window started without a runtime folder of ours (unset, or naming a missing folder) gives Qt
// a private one: nothing on standard error while it starts and shows the program.
TEST(CommandLineTexts, WindowWithoutARuntimeFolderPrintsNothing) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The empty string stands for leaving the variable unset; the other value names a folder that
    // does not exist.
    for (const char* runtime : {"", "/nonexistent"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("XDG_RUNTIME_DIR");
        if (*runtime) environment.insert("XDG_RUNTIME_DIR", runtime);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("TMPDIR", tmp.path());
        // Settings are looked up under this folder, so the real ones of the user running the test
        // are neither read nor changed.
        environment.insert("XDG_CONFIG_HOME", tmp.path());
        QProcess quarnel;
        quarnel.setProcessEnvironment(environment);
        quarnel.start(QStringLiteral(QUARNEL_BINARY), {QString::fromStdString(SourcePath("examples/bracket.nc"))});
        ASSERT_TRUE(quarnel.waitForStarted(30000));
        // Qt warns while it starts, before the first picture; the window then waits to be closed.
        EXPECT_FALSE(quarnel.waitForFinished(3000)) << runtime;
        quarnel.terminate();
        // Waits for the process to end before its standard error is read, so late output is
        // included.
        quarnel.waitForFinished(30000);
        EXPECT_EQ(QString::fromLocal8Bit(quarnel.readAllStandardError()), QString()) << runtime;
    }
}

// The open dialog offers every file name pattern the NC program MIME type claims.
TEST(OpenDialog, ListsEveryPatternOfTheMimeType) {
    QFile xml(QString::fromStdString(SourcePath("app/resources/quarnel-mime.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(xml.readAll());
    // Qt separates the filters of a file dialog with ";;"; the first is the one for programs.
    // Taking it alone keeps a later filter from supplying a missing pattern.
    const QString programs = ProgramFileFilter().section(QStringLiteral(";;"), 0, 0);
    int patterns = 0;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("pattern=\"([^\"]+)\"")).globalMatch(text)) {
        // Splitting at blanks and brackets turns a filter such as "Programs (*.a *.b)" into
        // separate words, and contains() on the list wants an equal word. A longer pattern that
        // merely includes the wanted one does not pass.
        EXPECT_TRUE(programs.split(QRegularExpression(QStringLiteral("[ ()]"))).contains(match.captured(1)))
            << match.captured(1).toStdString() << " not in " << programs.toStdString();
        ++patterns;
    }
    // Without the count, an expression that matched nothing would skip the loop and the test would
    // pass. A pattern added to the MIME file has to raise this number.
    EXPECT_EQ(patterns, 10);
}
