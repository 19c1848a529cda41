// SPDX-License-Identifier: MIT
// Shared by the window tests.
#include "tests/app/window_support.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include "tests/support/test_support.h"

bool ProcessUntil(const std::function<bool()>& done, int ms) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(1);
    }
    return true;
}

bool RunOver(const CQuarnelDlg& dialog) {
    return ProcessUntil([&] { return !dialog.Runs().TimerActive(); });
}

void TriggerMenuItem(CQuarnelDlg* dialog, const QString& text) {
    QMenu menu;
    dialog->FillContextMenu(&menu);
    for (QAction* action : menu.actions()) {
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no menu item " << text.toStdString();
}

ModalCloser::ModalCloser(int key) {
    QObject::connect(&m_timer, &QTimer::timeout, [this, key] {
        QWidget* up = QApplication::activePopupWidget();
        if (!up) up = QApplication::activeModalWidget();
        if (!up) return;
        ++opened;
        title = up->windowTitle();
        for (const QLabel* label : up->findChildren<QLabel*>()) labels << label->text();
        if (auto* menu = qobject_cast<QMenu*>(up)) menuItems = static_cast<int>(menu->actions().size());
        if (auto* box = qobject_cast<QMessageBox*>(up)) text = box->text();
        QTest::keyClick(up, Qt::Key(key));
    });
    m_timer.start(5);
}

void WindowFixture::SetUp() {
    ASSERT_TRUE(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
}

void WindowFixture::TearDown() {}

QString WindowFixture::SettingsPath() const { return configHome.path() + "/quarnel/quarnel.ini"; }

void WindowFixture::StoreSettings(const QByteArray& text) {
    QDir().mkpath(configHome.path() + "/quarnel");
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray WindowFixture::StoredSettings() const {
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}
