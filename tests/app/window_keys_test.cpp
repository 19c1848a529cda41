// SPDX-License-Identifier: MIT
// The keys that might lose the window, on Qt's offscreen platform: Enter and Esc in every field and
// in the picture do what that place does and keep the window; only the closing keys and the window
// manager's close end it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/listing_pane.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"
#include "window/step_bar.h"

namespace {

// Sends synthetic key presses to a live dialog and asks after each whether it is still visible.
// Every test builds its own CQuarnelDlg and passes it to Start, which loads the bracket example
// and waits for its run to finish before a key is sent. The first test is driven by a table: a
// case's `open` puts the focus in place, Enter is pressed and `entered` judged, then Esc is
// pressed and `escaped` judged. The other two tests cover the modal box of Ctrl+G and the ways
// that do close the window.
class WindowKeys : public WindowFixture {
protected:
    void Start(CQuarnelDlg* dialog) {
        dialog->m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
        dialog->show();
        ASSERT_TRUE(RunOver(*dialog));
    }
    // findChild goes by type alone and searches all descendants, so this relies on the find field
    // being the line edit it meets in the listing.
    static QLineEdit* FindField(const CQuarnelDlg& dialog) { return dialog.Listing()->findChild<QLineEdit*>(); }
    static QSpinBox* PaceBox(const CQuarnelDlg& dialog) { return dialog.StepBar()->findChild<QSpinBox*>(); }
};

// Each place the focus can be, made ready by `open`, with what Enter and what Esc leave there.
struct FieldCase {
    const char* what;
    // Must leave the focus on the widget it returns: the test asserts that before pressing Enter.
    std::function<QWidget*(CQuarnelDlg*)> open;      // returns the focused widget
    std::function<bool(const CQuarnelDlg&)> entered;  // after Enter: the field did its own work
    std::function<bool(const CQuarnelDlg&)> escaped;  // after Esc: the bar closed, or the focus left
};

TEST_F(WindowKeys, EnterAndEscInAnyFieldDoTheFieldsWorkAndKeepTheWindow) {
    const FieldCase cases[] = {
        {"picture",
         [](CQuarnelDlg* d) { return static_cast<QWidget*>(d->View()); },
         [](const CQuarnelDlg& d) { return d.View()->hasFocus(); },
         [](const CQuarnelDlg& d) { return d.View()->hasFocus(); }},
        {"pace box",
         [](CQuarnelDlg* d) {
             // The step bar has to be showing first, as a hidden widget cannot take the focus.
             QTest::keyClick(d, Qt::Key_T, Qt::ControlModifier);
             QSpinBox* pace = PaceBox(*d);
             pace->setFocus();
             // With the old value selected, the typed 300 replaces it instead of being inserted
             // into it.
             pace->selectAll();
             QTest::keyClicks(pace, "300");
             return static_cast<QWidget*>(pace);
         },
         [](const CQuarnelDlg& d) { return d.StepBar()->Pace() == 300 && !d.StepBar()->isHidden(); },
         [](const CQuarnelDlg& d) { return d.StepBar()->isHidden() && d.View()->hasFocus(); }},
        {"find field",
         [](CQuarnelDlg* d) {
             QTest::keyClick(d, Qt::Key_F, Qt::ControlModifier);
             // No setFocus here, so the later focus check also proves that Ctrl+F moved the focus
             // to the field.
             QTest::keyClicks(FindField(*d), "g2 x");
             return static_cast<QWidget*>(FindField(*d));
         },
         [](const CQuarnelDlg& d) {
             ProcessUntil([&] { return !d.Listing()->Finding(); });
             return d.Listing()->View()->SelectedLine() == 11 && FindField(d)->isVisible();
         },
         [](const CQuarnelDlg& d) { return !FindField(d)->isVisible() && d.Listing()->View()->hasFocus(); }},
        {"listing",
         [](CQuarnelDlg* d) {
             QTest::keyClick(d, Qt::Key_L, Qt::ControlModifier);
             d->Listing()->View()->setFocus();
             return static_cast<QWidget*>(d->Listing()->View());
         },
         [](const CQuarnelDlg& d) { return d.Listing()->View()->hasFocus(); },
         [](const CQuarnelDlg& d) { return d.View()->hasFocus() && d.Listing()->isVisible(); }},
    };
    // Qt gives the main Enter key and the keypad's different key codes, so each place is tried
    // with both.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } enters[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const FieldCase& c : cases) {
        for (const auto& enter : enters) {
            // A listing left open is stored and would be open again in the next dialog; bare
            // settings give each pass the same start.
            StoreSettings("[Quarnel]\n");
            CQuarnelDlg dialog;
            Start(&dialog);
            dialog.activateWindow();
            QWidget* field = c.open(&dialog);
            ASSERT_TRUE(field->hasFocus()) << c.what;
            QTest::keyClick(field, enter.key, enter.modifiers);
            EXPECT_TRUE(dialog.isVisible()) << c.what << " Enter " << enter.key;
            EXPECT_TRUE(c.entered(dialog)) << c.what << " Enter " << enter.key;
            // Goes to whatever has the focus now, since Enter may have moved it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(dialog.isVisible()) << c.what << " Esc";
            EXPECT_TRUE(c.escaped(dialog)) << c.what << " Esc";
            // The focus is looked up anew for each press. From the pace box, the first Esc hid the
            // bar and gave the focus to the picture, so these land on the picture.
            for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(dialog.isVisible()) << c.what << " Esc again";
        }
    }
}

TEST_F(WindowKeys, GoToLineTakesEnterAsItsOwnAndTheWindowStays) {
    CQuarnelDlg dialog;
    Start(&dialog);
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        dialog.activateWindow();  // back from the box
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Has to exist before Ctrl+G, because that key press blocks while the box is open and
        // something must already be waiting to send it the key. A new one per pass keeps the
        // expected count at 1.
        ModalCloser closer(key);
        QTest::keyClick(&dialog, Qt::Key_G, Qt::ControlModifier);  // returns once the box is closed
        EXPECT_EQ(closer.opened, 1) << key;
        EXPECT_TRUE(dialog.isVisible()) << key;
    }
    EXPECT_EQ(dialog.Listing()->View()->SelectedLine(), 1);  // Enter went to line 1, the box's first
}

TEST_F(WindowKeys, OnlyTheClosingKeysAndTheWindowManagerCloseTheWindow) {
    const struct {
        const char* what;
        std::function<void(CQuarnelDlg*)> press;
    } cases[] = {
        {"Ctrl+Q", [](CQuarnelDlg* d) { QTest::keyClick(d->View(), Qt::Key_Q, Qt::ControlModifier); }},
        {"Ctrl+W", [](CQuarnelDlg* d) { QTest::keyClick(d->View(), Qt::Key_W, Qt::ControlModifier); }},
        {"Alt+F4", [](CQuarnelDlg* d) { QTest::keyClick(d->View(), Qt::Key_F4, Qt::AltModifier); }},
        {"window manager", [](CQuarnelDlg* d) { d->close(); }},
    };
    for (const auto& c : cases) {
        // A new dialog for each way, as the one before ends up closed.
        CQuarnelDlg dialog;
        Start(&dialog);
        dialog.activateWindow();
        c.press(&dialog);
        EXPECT_FALSE(dialog.isVisible()) << c.what;
    }
}

}  // namespace
