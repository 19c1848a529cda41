// SPDX-License-Identifier: MIT
// The window's files: the path and title of the program shown, its open, drop, reload and watch,
// and the file boxes, which begin in the last folder used.
#include "window/file_shell.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "window/file_choice.h"
#include "window/picture_save.h"
#include "window/settings.h"

FileShell::FileShell(QWidget* window, std::string* shownFile, WindowSettings* settings)
    : m_window(window), m_shownFile(shownFile), m_settings(settings) {
    connect(&m_watch, &FileWatch::changed, this, &FileShell::Reload);
    m_window->setAcceptDrops(true);
    m_window->installEventFilter(this);
}

void FileShell::SetWindowShown() {
    m_windowShown = true;
    UpdateTitle();
    WatchShownFile();
}

QString FileShell::ShownPath() const { return QFile::decodeName(m_shownFile->c_str()); }

void FileShell::Open(const QString& path) {
    if (path.isEmpty()) return;
    *m_shownFile = QFile::encodeName(path).toStdString();
    NoteFolder(path);
    UpdateTitle();
    if (m_windowShown) WatchShownFile();
    emit opened();
}

void FileShell::AskAndOpen() { Open(AskProgramPath(m_window, StartFolderNow())); }

void FileShell::Reload() {
    if (!m_windowShown) return;
    WatchShownFile();
    emit reread();
}

bool FileShell::eventFilter(QObject* watched, QEvent* event) {
    const bool drag = event->type() == QEvent::DragEnter || event->type() == QEvent::Drop;
    if (watched != m_window || !drag) return QObject::eventFilter(watched, event);
    auto* dropped = static_cast<QDropEvent*>(event);  // a QDragEnterEvent is one too
    const QString path = DroppedFile(dropped->mimeData());
    if (path.isEmpty()) return false;  // the window ignores it
    dropped->acceptProposedAction();
    if (event->type() == QEvent::Drop) Open(path);
    return true;
}

void FileShell::UpdateTitle() {
    const QString name = QFileInfo(ShownPath()).fileName();
    m_window->setWindowTitle(name.isEmpty() ? tr("Quarnel") : QStringLiteral("%1 \u2014 %2").arg(name, tr("Quarnel")));
}

void FileShell::WatchShownFile() { m_watch.Watch(m_shownFile->empty() ? QString() : ShownPath()); }

QString FileShell::StartFolderNow() const { return StartFolder(m_settings->lastFolder, ShownPath()); }

QString FileShell::AskPicture() { return AskPicturePath(m_window, DefaultPicturePath()); }

QString FileShell::AskToolTable(const QString& tableInUse) {
    return AskToolTablePath(m_window, tableInUse.isEmpty() ? StartFolderNow() : QFileInfo(tableInUse).absolutePath());
}

QString FileShell::DefaultPicturePath() const { return PicturePathFor(StartFolderNow(), ShownPath()); }

void FileShell::NoteFolder(const QString& path) { m_settings->lastFolder = QFileInfo(path).absolutePath(); }
