// SPDX-License-Identifier: MIT
// The programs opened last, in the settings and the menu.
#include "window/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "window/settings.h"

RecentFiles::RecentFiles(QObject* parent, WindowSettings* settings) : QObject(parent), m_settings(settings) {}

void RecentFiles::Note(const QString& path) {
    if (path.isEmpty()) return;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList& files = m_settings->recentFiles;
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFileCount) files.removeLast();
}

void RecentFiles::AddToMenu(QMenu* menu, QAction* before) {
    auto* recent = new QMenu(tr("Open recent"), menu);
    int number = 0;
    for (const QString& path : m_settings->recentFiles) {
        // The number is the item's key; the name first, its folder after it, as a reader scans them.
        const QFileInfo file(path);
        QString name = file.fileName(), folder = file.absolutePath();
        name.replace(QLatin1Char('&'), QLatin1String("&&"));  // a name's & is no shortcut mark
        folder.replace(QLatin1Char('&'), QLatin1String("&&"));
        const QString text = QStringLiteral("&%1 %2  (%3)").arg(++number % 10).arg(name, folder);
        QAction* item = recent->addAction(text);
        item->setEnabled(file.isFile());
        if (!item->isEnabled()) item->setToolTip(tr("%1 is no longer there").arg(path));
        connect(item, &QAction::triggered, this, [this, path] { emit openAsked(path); });
    }
    recent->setEnabled(!m_settings->recentFiles.isEmpty());
    menu->insertMenu(before, recent);
}
