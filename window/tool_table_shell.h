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

    // Uses the table at `path`, or none when it is empty; changed() when that is another one.
    void Choose(const QString& path);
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
    // The entries say which table is in use.
    void UpdateActions();

    FileShell* m_files;
    QAction* m_choose;
    QAction* m_clear;
    WindowSettings* m_settings;
    std::deque<QByteArray> m_keptPaths;  // each path a request has named; a deque never moves them
    const char* m_inUse = nullptr;       // one of them, or null: none
};
