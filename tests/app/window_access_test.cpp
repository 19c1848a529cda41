// SPDX-License-Identifier: MIT
// What a screen reader finds in the window: every control named, none by a bare symbol, the
// picture's strips and the listing's current line readable as text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "tests/app/window_support.h"
#include "tests/support/test_support.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"

namespace {

bool Interactive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// The visible controls without a name worth reading, by role and what they would say.
void Unnamed(QAccessibleInterface* node, QStringList* found, int* controls) {
    if (!node || node->state().invisible) return;
    if (Interactive(node->role())) {
        ++*controls;
        const QString name = node->text(QAccessible::Name);
        if (name.trimmed().size() < 3) found->append(QString::number(node->role()) + QLatin1Char(':') + name);
    }
    for (int i = 0; i < node->childCount(); ++i) Unnamed(node->child(i), found, controls);
}

QAccessibleInterface* Named(QAccessibleInterface* node, const QString& name) {
    if (!node) return nullptr;
    if (node->text(QAccessible::Name) == name) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = Named(node->child(i), name)) return found;
    return nullptr;
}

class WindowAccess : public WindowFixture {};

}  // namespace

TEST_F(WindowAccess, EveryControlOfEveryBarHasAName) {
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = SourcePath("examples/pocket.nc");
    dialog.m_cmdInfo.dialect = kDialectModern;
    dialog.m_cmdInfo.dialectGiven = true;
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    QTest::keyClick(&dialog, Qt::Key_L, Qt::ControlModifier);   // the listing
    QTest::keyClick(&dialog, Qt::Key_F, Qt::ControlModifier);   // its find bar
    QTest::keyClick(&dialog, Qt::Key_T, Qt::ControlModifier);   // the step-through's bar
    QTest::keyClick(&dialog, Qt::Key_Up, Qt::ControlModifier);  // the layers' bar
    ASSERT_TRUE(RunOver(dialog));
    QStringList unnamed;
    int controls = 0;
    Unnamed(QAccessible::queryAccessibleInterface(&dialog), &unnamed, &controls);
    EXPECT_GE(controls, 9);  // play, line, pace, close; layer, below, close; find, close
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1String(", ")).toStdString();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&dialog);
    EXPECT_TRUE(Named(root, QStringLiteral("Close the find bar")));
    EXPECT_TRUE(Named(root, QStringLiteral("Find in the program")));
}

TEST_F(WindowAccess, ThePictureReadsItsStripsAndTheListingItsLine) {
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(dialog.View());
    EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("Tool path"));
    // The strips as they read, then the label's note (here the reading chosen).
    EXPECT_EQ(picture->text(QAccessible::Description).section(QLatin1Char('\n'), 0, 1).toStdString(),
              "viewing completed\nDimensions:100x60 Axes:XY");
    QTest::keyClick(&dialog, Qt::Key_L, Qt::ControlModifier);
    QAccessibleInterface* listing = Named(QAccessible::queryAccessibleInterface(&dialog), QStringLiteral("Program text"));
    ASSERT_TRUE(listing);
    QTest::keyClick(listing->object() ? qobject_cast<QWidget*>(listing->object()) : nullptr, Qt::Key_Down);
    EXPECT_TRUE(listing->text(QAccessible::Description).startsWith(QStringLiteral("line "))) <<
        listing->text(QAccessible::Description).toStdString();
}

// Qt's tree leaves popups out; the open context menu is found under the window, named.
TEST_F(WindowAccess, TheOpenContextMenuIsInTheWindowsTree) {
    CQuarnelDlg dialog;
    dialog.m_cmdInfo.fileName = SourcePath("examples/bracket.nc");
    dialog.show();
    ASSERT_TRUE(RunOver(dialog));
    QString seen;
    int items = 0;
    QTimer::singleShot(200, &dialog, [&] {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            if (child->role() != QAccessible::PopupMenu) continue;
            seen = child->text(QAccessible::Name);
            items = child->childCount();
            EXPECT_EQ(window->indexOfChild(child), i);
        }
        if (auto* menu = dialog.findChild<QMenu*>()) menu->close();
    });
    QTest::keyClick(&dialog, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(seen.toStdString(), "Quarnel menu");
    EXPECT_GT(items, 20);
}
