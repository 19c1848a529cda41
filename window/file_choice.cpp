// SPDX-License-Identifier: MIT
// Choosing the window's files.
#include "window/file_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QUrl>

QString StartFolder(const QString& lastFolder, const QString& shownPath) {
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) return lastFolder;
    if (!shownPath.isEmpty()) return QFileInfo(shownPath).absolutePath();
    return QDir::currentPath();
}

QString ProgramFileFilter() {
    return QCoreApplication::translate(
        "CQuarnelDlg", "NC programs (*.nc *.ngc *.tap *.gcode *.gco *.cnc *.mpf *.spf *.eia *.iso *.txt);;All files (*)");
}

QString AskProgramPath(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("CQuarnelDlg", "Open NC program"), folder,
                                        ProgramFileFilter());
}

QString AskToolTablePath(QWidget* parent, const QString& folder) {
    const QString filter = QCoreApplication::translate("CQuarnelDlg", "Tool tables (*.tbl);;All files (*)");
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("CQuarnelDlg", "Tool table"), folder, filter);
}

QString DroppedFile(const QMimeData* mime) {
    if (!mime || !mime->hasUrls()) return QString();
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls[0].isLocalFile()) return QString();
    const QString path = urls[0].toLocalFile();
    return QFileInfo(path).isDir() ? QString() : path;
}

QString PicturePathFor(const QString& folder, const QString& shownPath) {
    QString base = QFileInfo(shownPath).completeBaseName();
    if (base.isEmpty()) base = QStringLiteral("quarnel");
    return QDir(folder).filePath(base + QStringLiteral(".png"));
}
