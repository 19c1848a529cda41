// SPDX-License-Identifier: MIT
// The window's tool table: the menu's entries that choose a table or none, the setting that keeps it,
// and the table each picture request names.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <deque>

#include "state/view_request.h"

class FileShell;
class QAction;
struct WindowActions;
struct WindowSettings;

class ToolTableShell : public QObject {
    Q_OBJECT

public:
    // `files` asks for a table; the table in use is kept in `settings`. Both outlive the shell.
    ToolTableShell(FileShell* files, const WindowActions& actions, WindowSettings* settings);

    // Uses the table at `path`, or none when it is empty, and stores it; changed() when that is
    // another one than the table in use.
    void Choose(const QString& path);
    // Uses the table at `path` for this session alone (the command line's --tools): the stored one
    // stays, and a choice from the menu ends it.
    void UseForSession(const QString& path);
    // Asks for a table, beginning in the folder of the one in use, else where the file boxes begin;
    // a cancel changes nothing.
    void AskAndChoose();
    // Names the table in use in *request (null: none).
    void FillRequest(ViewRequest* request) const;

signals:
    // The next picture runs read another table, or none.
    void changed();

private:
    // The path as a request names it, kept as long as the shell: a run or a save under way goes
    // on reading the one it was given after another is chosen.
    const char* KeptPath(const QString& path);
    // The table in use: the session's, else the stored one.
    const QString& InUsePath() const;
    // The entries say which table is in use.
    void UpdateActions();

    FileShell* m_files;
    QAction* m_choose;
    QAction* m_clear;
    WindowSettings* m_settings;
    QString m_sessionPath;               // UseForSession's, until a choice
    std::deque<QByteArray> m_keptPaths;  // each path a request has named; a deque never moves them
    const char* m_inUse = nullptr;       // one of them, or null: none
};
