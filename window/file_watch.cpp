// SPDX-License-Identifier: MIT
// The watch on the shown program: the file and its folder, and a settle time over bursts of events.
#include "window/file_watch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStringList>

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        m_fileEvent = true;
        m_settleTimer.start();
    });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_settleTimer.start(); });
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(kSettleMilliseconds);
    connect(&m_settleTimer, &QTimer::timeout, this, &FileWatch::OnSettled);
}

FileWatch::FileStamp FileWatch::StampOf(const QString& path) {
    const QFileInfo info(path);
    FileStamp stamp;
    stamp.exists = info.exists();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
    return stamp;
}

void FileWatch::Watch(const QString& path) {
    m_settleTimer.stop();
    m_fileEvent = false;
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    if (!watched.isEmpty()) m_watcher->removePaths(watched);
    m_path.clear();
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    m_path = info.absoluteFilePath();
    m_stamp = StampOf(m_path);
    // The folder sees the file come back after a rename or a deletion.
    if (QFileInfo(info.absolutePath()).isDir()) m_watcher->addPath(info.absolutePath());
    if (info.exists()) m_watcher->addPath(m_path);
}

void FileWatch::OnSettled() {
    // A folder's events are about any of its files: only a change of ours counts.
    const bool changed = m_fileEvent || (!m_path.isEmpty() && StampOf(m_path) != m_stamp);
    m_fileEvent = false;
    if (changed) emit this->changed();
}
