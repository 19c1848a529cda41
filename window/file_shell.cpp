// SPDX-License-Identifier: MIT
// The shell's side of the files: opening, dropping, reloading and watching the shown program, the
// title, and saving the picture.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "window/file_choice.h"
#include "window/file_watch.h"
#include "window/layer_bar.h"
#include "window/picture_save.h"
#include "window/picture_view.h"
#include "window/quarnel_dlg.h"

QString CQuarnelDlg::ShownPath() const { return QFile::decodeName(m_cmdInfo.fileName.c_str()); }

void CQuarnelDlg::UpdateTitle() {
    const QString name = QFileInfo(ShownPath()).fileName();
    setWindowTitle(name.isEmpty() ? tr("Quarnel") : QStringLiteral("%1 \u2014 %2").arg(name, tr("Quarnel")));
}

QString CQuarnelDlg::DefaultPicturePath() const {
    return PicturePathFor(StartFolder(m_settings.lastFolder, ShownPath()), ShownPath());
}

void CQuarnelDlg::OnFileOpen() { OpenFile(AskProgramPath(this, StartFolder(m_settings.lastFolder, ShownPath()))); }

void CQuarnelDlg::OpenFile(const QString& path) {
    if (path.isEmpty()) return;
    m_cmdInfo.fileName = QFile::encodeName(path).toStdString();
    m_settings.lastFolder = QFileInfo(path).absolutePath();
    m_view->NewProgram();
    EndLayers();
    ListProgram();
    UpdateTitle();
    if (!m_shown) return;  // OnInitDialog watches and restarts
    WatchShownFile();
    RestartWithNewPicture(true);
}

void CQuarnelDlg::Reload() {
    if (!m_shown) return;
    WatchShownFile();  // a rename or a deletion has dropped the file's watch
    RestartWithNewPicture(false);
}

void CQuarnelDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CQuarnelDlg::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    OpenFile(path);
}

void CQuarnelDlg::WatchShownFile() {
    m_fileWatch->Watch(m_cmdInfo.fileName.empty() ? QString() : ShownPath());
}

void CQuarnelDlg::OnSavePicture() {
    const QString path = AskPicturePath(this, DefaultPicturePath());
    if (!path.isEmpty()) SavePicture(path);
}

bool CQuarnelDlg::SavePicture(const QString& path) {
    if (!m_shown) return false;
    m_settings.lastFolder = QFileInfo(path).absolutePath();
    ViewRequest request;
    FillRequest(&request, m_cmdInfo.fileName.c_str());
    FillViewRequest(&request, m_view->Frame(), m_view->DeviceScale());
    // A finished picture's PNG is the image as it stands, without reading the program again.
    const QImage& shown = m_view->Image();
    if (m_runs.PictureFinished() && !m_view->DrawingBack() && PictureFormatFor(path) == PictureFormat::Png &&
        shown.size() == QSize(request.areaRight, request.areaBottom)) {
        QString error;
        const bool written = WritePng(shown, path, &error);
        if (written) m_view->TellBriefly(tr("saved as %1").arg(QFileInfo(path).fileName()));
        else WarnNotSaved(error);
        return written;
    }
    // Otherwise a run of its own, in the run's records: the window's run, if any, begins again after it.
    m_runs.BeginSave(request, path);
    return true;
}

void CQuarnelDlg::WarnNotSaved(const QString& error) {
    QMessageBox::warning(this, tr("Save picture"), tr("The picture was not saved.\n%1").arg(error));
}
