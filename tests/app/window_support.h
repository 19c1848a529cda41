// SPDX-License-Identifier: MIT
// Shared by the window tests: waiting on the event loop, closing modal boxes, and a fixture
// with a settings folder of its own.
#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "window/quarnel_dlg.h"

// Lets the event loop run until `done` holds; returns false after `ms` milliseconds.
bool ProcessUntil(const std::function<bool()>& done, int ms = 20000);

// Waits until the dialog's run is over and its timer stopped; returns false on a timeout.
bool RunOver(const CQuarnelDlg& dialog);

// Triggers the item of the dialog's menu that reads `text`, as a choice in the menu would.
void TriggerMenuItem(CQuarnelDlg* dialog, const QString& text);

// Presses `key` on each popup or modal box as soon as it is up, while it lives; records what it was.
class ModalCloser {
public:
    explicit ModalCloser(int key = Qt::Key_Escape);
    int opened = 0;
    int menuItems = 0;  // of a menu
    QString title;
    QString text;  // of a message box
    QStringList labels;

private:
    QTimer m_timer;
};

// A settings folder of its own (XDG_CONFIG_HOME), removed afterwards.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The settings file the window reads and writes.
    QString SettingsPath() const;
    // Writes the settings file.
    void StoreSettings(const QByteArray& text);
    // Returns the settings file's text, or "(no file)".
    QByteArray StoredSettings() const;

    QTemporaryDir configHome;
};
