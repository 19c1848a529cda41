// SPDX-License-Identifier: MIT
// Watches the shown program on disk and says, once the events have settled, that it changed.
#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

class QFileSystemWatcher;

class FileWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int kSettleMilliseconds = 300;

    explicit FileWatch(QObject* parent = nullptr);

    // Watches `path` and its folder in place of what was watched; an empty path watches nothing.
    // Called again after a reload, since a rename or a deletion drops the file's own watch.
    void Watch(const QString& path);

signals:
    // The file was written, replaced, deleted or created, and no event has come for kSettleMilliseconds.
    void changed();

private:
    // What tells a changed file from an event of its folder about another file.
    struct FileStamp {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const QString& path);
    void OnSettled();

    // Every event restarts the settle timer, whose end says changed() at most once.
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_settleTimer;
    QString m_path;                 // absolute; empty: nothing watched
    bool m_fileEvent = false;       // an event of the file itself since the last settle
    FileStamp m_stamp;
};
