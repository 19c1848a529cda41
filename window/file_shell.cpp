// SPDX-License-Identifier: MIT
// The window's files: the path and title of the program shown, its watch, and the file boxes,
// which begin in the last folder used.
#include "window/file_shell.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "window/file_choice.h"
#include "window/picture_save.h"
#include "window/settings.h"

FileShell::FileShell(QWidget* window, const std::string* shownFile, WindowSettings* settings)
    : m_window(window), m_shownFile(shownFile), m_settings(settings) {
    connect(&m_watch, &FileWatch::changed, this, &FileShell::changed);
}

QString FileShell::ShownPath() const { return QFile::decodeName(m_shownFile->c_str()); }

void FileShell::UpdateTitle() {
    const QString name = QFileInfo(ShownPath()).fileName();
    m_window->setWindowTitle(name.isEmpty() ? tr("Quarnel") : QStringLiteral("%1 \u2014 %2").arg(name, tr("Quarnel")));
}

void FileShell::WatchShownFile() { m_watch.Watch(m_shownFile->empty() ? QString() : ShownPath()); }

QString FileShell::StartFolderNow() const { return StartFolder(m_settings->lastFolder, ShownPath()); }

QString FileShell::AskProgram() { return AskProgramPath(m_window, StartFolderNow()); }

QString FileShell::AskPicture() { return AskPicturePath(m_window, DefaultPicturePath()); }

QString FileShell::DefaultPicturePath() const { return PicturePathFor(StartFolderNow(), ShownPath()); }

void FileShell::NoteFolder(const QString& path) { m_settings->lastFolder = QFileInfo(path).absolutePath(); }
