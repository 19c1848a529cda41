// SPDX-License-Identifier: MIT
// The window's tool table on Qt's offscreen platform: the setting, the menu's two entries, the
// table each picture request names, and a redraw when it changes.
#include <gtest/gtest.h>

#include <QMenu>
#include <string>

#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/quarnel_dlg.h"
#include "window/tool_table_shell.h"

namespace {

class WindowToolTable : public WindowFixture {
protected:
    // The text and state of the menu's tool table entries, "Tool table...|No tool table|on".
    static std::string Entries(CQuarnelDlg* dialog) {
        QMenu menu;
        dialog->FillContextMenu(&menu);
        std::string entries;
        for (const QAction* action : menu.actions()) {
            if (action->text().startsWith("Tool table") || action->text() == "No tool table")
                entries += action->text().toStdString() + "|";
            if (action->text() == "No tool table") entries += action->isEnabled() ? "on" : "off";
        }
        return entries;
    }

    static std::string RequestTable(const CQuarnelDlg& dialog) {
        const char* table = dialog.Runs().Request().toolTableFile;
        return table ? table : "(none)";
    }
};

// The stored table is named in every picture request; "No tool table" draws without one, a choice
// with another, each a run of its own; the last one in use is stored on close.
TEST_F(WindowToolTable, TheTableInUseIsNamedInEachRequestAndStored) {
    StoreSettings("[Quarnel]\nToolTable=/shop/mill.tbl\n");
    {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(RequestTable(dialog), "/shop/mill.tbl");
        EXPECT_EQ(Entries(&dialog), "Tool table (mill.tbl)...|No tool table|on");
        const char* given = dialog.Runs().Request().toolTableFile;

        const struct {
            const char* what;
            QString table;  // empty: "No tool table" from the menu
            std::string named;
            std::string entries;
        } steps[] = {
            {"none", QString(), "(none)", "Tool table...|No tool table|off"},
            {"another", "/shop/lathe.tbl", "/shop/lathe.tbl", "Tool table (lathe.tbl)...|No tool table|on"},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            const int runs = dialog.Runs().RunsBegun();
            if (step.table.isEmpty()) TriggerMenuItem(&dialog, "No tool table");
            else dialog.ToolTable()->Choose(step.table);
            ASSERT_TRUE(RunOver(dialog));
            EXPECT_EQ(dialog.Runs().RunsBegun(), runs + 1);
            EXPECT_EQ(RequestTable(dialog), step.named);
            EXPECT_EQ(Entries(&dialog), step.entries);
        }
        // A run or a save still under way reads the table it was given.
        EXPECT_STREQ(given, "/shop/mill.tbl");

        const int runs = dialog.Runs().RunsBegun();
        dialog.ToolTable()->Choose("/shop/lathe.tbl");  // the one in use: nothing to draw again
        EXPECT_FALSE(dialog.Runs().TimerActive());
        EXPECT_EQ(dialog.Runs().RunsBegun(), runs);
    }
    EXPECT_TRUE(StoredSettings().contains("\nToolTable=/shop/lathe.tbl\n")) << StoredSettings().toStdString();
    {
        CQuarnelDlg dialog;
        TriggerMenuItem(&dialog, "No tool table");
    }
    EXPECT_TRUE(StoredSettings().contains("\nToolTable=\n")) << "none is stored too";
}

// The command line's --tools is this session's table: named in the requests, not stored, and a
// choice from the menu ends it.
TEST_F(WindowToolTable, TheCommandLinesTableIsTheSessionsAlone) {
    StoreSettings("[Quarnel]\nToolTable=/shop/mill.tbl\n");
    {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
        dialog.m_cmdInfo.toolTable = "/tmp/given.tbl";
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(RequestTable(dialog), "/tmp/given.tbl");
        EXPECT_EQ(Entries(&dialog), "Tool table (given.tbl)...|No tool table|on");
        dialog.ToolTable()->Choose("/shop/mill.tbl");  // the stored one, chosen: the session's ends
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(RequestTable(dialog), "/shop/mill.tbl");
    }
    EXPECT_TRUE(StoredSettings().contains("\nToolTable=/shop/mill.tbl\n")) << StoredSettings().toStdString();
}

// Without a table ever chosen the request names none and the file gets no key; the entry's box
// asks for a table, and a cancel changes nothing.
TEST_F(WindowToolTable, NoneUntilOneIsChosenAndACancelChangesNothing) {
    {
        CQuarnelDlg dialog;
        dialog.m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
        dialog.show();
        ASSERT_TRUE(RunOver(dialog));
        EXPECT_EQ(RequestTable(dialog), "(none)");
        const int runs = dialog.Runs().RunsBegun();
        ModalCloser closer(Qt::Key_Escape);
        TriggerMenuItem(&dialog, "Tool table...");
        EXPECT_EQ(closer.opened, 1);
        EXPECT_EQ(closer.title, "Tool table");
        EXPECT_FALSE(dialog.Runs().TimerActive());
        EXPECT_EQ(dialog.Runs().RunsBegun(), runs);
        EXPECT_EQ(Entries(&dialog), "Tool table...|No tool table|off");
    }
    EXPECT_FALSE(StoredSettings().contains("ToolTable")) << StoredSettings().toStdString();
}

}  // namespace
