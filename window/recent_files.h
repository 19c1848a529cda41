// SPDX-License-Identifier: MIT
// The programs opened last: "Open recent" with the latest ten, kept in the settings; a file that is
// no longer there is offered greyed.
#pragma once
#include <QObject>
#include <QString>

class QAction;
class QMenu;
struct WindowSettings;

class RecentFiles : public QObject {
    Q_OBJECT

public:
    // The list is kept in `settings`, which outlives this.
    RecentFiles(QObject* parent, WindowSettings* settings);

    // `path` was opened: first in the list, once, the oldest past ten dropped. Empty: nothing.
    void Note(const QString& path);
    // The "Open recent" submenu, before `before`; greyed when the list is empty.
    void AddToMenu(QMenu* menu, QAction* before);

signals:
    void openAsked(const QString& path);

private:
    WindowSettings* m_settings;
};
