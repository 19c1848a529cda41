// SPDX-License-Identifier: MIT
// The window's files: the shown program's path and the title that names it, the watch that says
// when it changed on disk, the last folder used, and the boxes that ask for a program to open or a
// picture's name.
#pragma once
#include <QObject>
#include <QString>
#include <string>

#include "window/file_watch.h"

class QWidget;
struct WindowSettings;

class FileShell : public QObject {
    Q_OBJECT

public:
    // `window` takes the title and the boxes; the program shown is *shownFile (empty: none), and the
    // last folder is kept in `settings`. All three outlive the shell.
    FileShell(QWidget* window, const std::string* shownFile, WindowSettings* settings);

    QString ShownPath() const;
    // The title names the program shown.
    void UpdateTitle();
    // Watches the program shown in place of what was watched: after an open, and again after a
    // reload, since a rename or a deletion drops the file's watch.
    void WatchShownFile();
    // Asks for a program to open, or for the name of a picture to save; empty when cancelled.
    QString AskProgram();
    QString AskPicture();
    // Returns "<program>.png" in the last folder used.
    QString DefaultPicturePath() const;
    // A program was opened or dropped, or a picture saved, at `path`: its folder is the last one used.
    void NoteFolder(const QString& path);

signals:
    // The program shown was written, replaced, deleted or created, and its changes have settled.
    void changed();

private:
    QString StartFolderNow() const;

    QWidget* m_window;
    const std::string* m_shownFile;
    WindowSettings* m_settings;
    FileWatch m_watch;
};
