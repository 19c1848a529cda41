// SPDX-License-Identifier: MIT
// The window at home on a desktop: the picture dark on a dark palette (or as the Theme setting
// says), the exports classic unless asked, and the recent files kept and offered.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPalette>
#include <QTest>
#include <memory>
#include <vector>

#include "render/dark_palette.h"
#include "render/palette.h"
#include "services/command_line.h"
#include "services/headless_run.h"
#include "services/picture_export.h"
#include "run/run_record.h"
#include "state/view_state.h"
#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/theme_shell.h"

namespace {

// The drawing area's ground, just inside the picture band.
QRgb Ground(const CQuarnelDlg& dialog) {
    const Rect32& p = dialog.Runs().PictureRun().state.layout.picture;
    return dialog.View()->Image().pixel(p.left + 2, p.top + 2) & 0xFFFFFF;
}

QPalette DarkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(40, 40, 40));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    return palette;
}

class WindowDesktop : public WindowFixture {
protected:
    void TearDown() override {
        QApplication::setPalette(QPalette());
        WindowFixture::TearDown();
    }
    void Start(CQuarnelDlg* dialog, const char* program = "examples/bracket.nc") {
        dialog->m_cmdInfo.fileName = SourcePath(program);
        dialog->show();
        ASSERT_TRUE(RunOver(*dialog));
    }
    // The items of the context menu's submenu called `title`, filled into `menu`, which owns them.
    QList<QAction*> SubmenuItems(CQuarnelDlg* dialog, QMenu* menu, const QString& title) {
        dialog->FillContextMenu(menu);
        for (QAction* action : menu->actions())
            if (action->menu() && action->text() == title) return action->menu()->actions();
        return {};
    }
};

}  // namespace

TEST_F(WindowDesktop, ThePictureFollowsTheDesktopsPaletteUnlessTheSettingSaysOtherwise) {
    const uint32_t light = Palette[kColourSilverGrey];
    const uint32_t dark = DarkColour(light);
    struct Case {
        const char* setting;
        bool darkPalette;
        uint32_t ground;
    };
    for (const Case c : {Case{"", false, light}, Case{"", true, dark}, Case{"Theme=light\n", true, light},
                         Case{"Theme=dark\n", false, dark}, Case{"Theme=Auto\n", true, dark}}) {
        StoreSettings(QByteArray("[Quarnel]\n") + c.setting);
        QApplication::setPalette(c.darkPalette ? DarkPalette() : QPalette());
        CQuarnelDlg dialog;
        Start(&dialog);
        EXPECT_EQ(Ground(dialog), c.ground) << c.setting << c.darkPalette;
    }
}

TEST_F(WindowDesktop, APaletteTurnedDarkRedrawsThePictureDarkAndTheChoiceIsStored) {
    {
        CQuarnelDlg dialog;
        Start(&dialog);
        ASSERT_EQ(Ground(dialog), Palette[kColourSilverGrey]);
        QApplication::setPalette(DarkPalette());
        ASSERT_TRUE(ProcessUntil([&] { return dialog.Theme()->Dark(); }));
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(Ground(dialog), DarkColour(Palette[kColourSilverGrey]));
        QMenu menu;
        const QList<QAction*> themes = SubmenuItems(&dialog, &menu, QStringLiteral("Theme"));
        ASSERT_EQ(themes.size(), 3);
        EXPECT_TRUE(themes[0]->isChecked());  // automatic
        themes[1]->trigger();                 // light, though the desktop is dark
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(Ground(dialog), Palette[kColourSilverGrey]);
    }
    EXPECT_TRUE(StoredSettings().contains("Theme=light")) << StoredSettings().toStdString();
}

TEST_F(WindowDesktop, RecentFilesKeepTheLastTenLatestFirstAndGreyTheMissing) {
    const std::string first = WriteTempFile("first.nc", "G0 X0 Y0\nG1 X10 Y0\n");
    const std::string second = WriteTempFile("second.nc", "G0 X0 Y0\nG1 X0 Y10\n");
    {
        CQuarnelDlg dialog;
        Start(&dialog);
        dialog.OpenFile(QString::fromStdString(first));
        dialog.OpenFile(QString::fromStdString(second));
        dialog.OpenFile(QString::fromStdString(first));  // again: moved to the front, not twice
        ASSERT_TRUE(RunOver(dialog));
    }
    const QByteArray stored = StoredSettings();
    EXPECT_TRUE(stored.contains("RecentFile1=" + QByteArray::fromStdString(first))) << stored.toStdString();
    EXPECT_TRUE(stored.contains("RecentFile2=" + QByteArray::fromStdString(second))) << stored.toStdString();
    EXPECT_TRUE(stored.contains("RecentFile3=" + QFile::encodeName(QString::fromStdString(SourcePath("examples/bracket.nc")))))
        << stored.toStdString();
    EXPECT_FALSE(stored.contains("RecentFile4=/"));

    QFile::remove(QString::fromStdString(second));
    CQuarnelDlg dialog;
    Start(&dialog);
    for (int i = 0; i < 12; ++i) dialog.OpenFile(QString::fromStdString(WriteTempFile("p" + std::to_string(i) + ".nc", "G1 X1\n")));
    dialog.OpenFile(QString::fromStdString(second));  // missing now: listed, greyed
    QMenu menu;
    const QList<QAction*> items = SubmenuItems(&dialog, &menu, QStringLiteral("Open recent"));
    ASSERT_EQ(items.size(), 10);
    EXPECT_TRUE(items[0]->text().contains(QStringLiteral("second.nc")));
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_TRUE(items[1]->isEnabled());
    items[1]->trigger();  // the newest of the twelve, opened again
    EXPECT_TRUE(QString::fromStdString(dialog.m_cmdInfo.fileName).endsWith(QStringLiteral("p11.nc")));
}

// --theme dark asks for the dark rendition; without it, or with light, the classic colours.
TEST(ExportTheme, DarkOnlyWhenAsked) {
    const std::string program = SourcePath("examples/bracket.nc");
    struct Case {
        std::vector<const char*> theme;
        uint32_t ground;
    };
    for (const Case& c : {Case{{}, Palette[kColourSilverGrey]}, Case{{"--theme", "light"}, Palette[kColourSilverGrey]},
                          Case{{"--theme", "dark"}, DarkColour(Palette[kColourSilverGrey])}}) {
        std::vector<const char*> argv = {"quarnel", "--png", "x.png"};
        argv.insert(argv.end(), c.theme.begin(), c.theme.end());
        argv.push_back(program.c_str());
        const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        ASSERT_EQ(line.mode, LaunchMode::Png);
        const auto run = std::make_unique<RunRecord>();
        QImage image;
        ASSERT_EQ(DrawPicture(run.get(), RequestFor(line, 320, 240), &image, line.theme == kThemeDark), 0);
        const Rect32& p = run->state.layout.picture;
        EXPECT_EQ(image.pixel(p.left + 2, p.top + 2) & 0xFFFFFF, c.ground);
    }
    const char* bad[] = {"quarnel", "--theme", "black", "a.nc"};
    EXPECT_EQ(ParseCommandLine(4, bad).mode, LaunchMode::UsageError);
}
