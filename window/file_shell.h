// SPDX-License-Identifier: MIT
// The window's files: the shown program's path and the title that names it, opening another by the
// open box or a drop on the window, reading it again when asked or when it changed on disk, the last
// folder used, and the boxes that ask for a program to open, a picture's name or a tool table.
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
    // `window` takes the title, the boxes and the drops; the program shown is *shownFile (empty:
    // none), and the last folder is kept in `settings`. All three outlive the shell.
    FileShell(QWidget* window, std::string* shownFile, WindowSettings* settings);

    // The window has been shown: the title names the program, which is watched from now on.
    void SetWindowShown();

    QString ShownPath() const;
    // Shows `path` in place of the shown program (nothing when empty): opened() says so.
    void Open(const QString& path);
    // Asks for a program and opens it.
    void AskAndOpen();
    // Once the window is shown: the shown program is read again (reread()), and watched again,
    // since a rename or a deletion drops the file's watch.
    void Reload();
    // Asks for the name of a picture to save, or for a tool table in the folder of `tableInUse`
    // (empty: none); empty when cancelled.
    QString AskPicture();
    QString AskToolTable(const QString& tableInUse);
    // Returns "<program>.png" in the last folder used.
    QString DefaultPicturePath() const;
    // A program was opened or dropped, or a picture saved, at `path`: its folder is the last one used.
    void NoteFolder(const QString& path);

signals:
    // Another program is shown: its name is in the title, and it is watched once the window is shown.
    void opened();
    // The shown program is to be read again: a reload, or its changes on disk have settled.
    void reread();

protected:
    // A single local file dragged onto the window may be dropped there, and is opened.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString StartFolderNow() const;
    void UpdateTitle();
    void WatchShownFile();

    QWidget* m_window;
    std::string* m_shownFile;
    WindowSettings* m_settings;
    FileWatch m_watch;
    bool m_windowShown = false;
};
