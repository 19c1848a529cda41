// SPDX-License-Identifier: MIT
// The window's picture save: the shown image when it is the finished picture of the view, else a run.
#include "window/save_shell.h"

#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QWidget>

#include "services/picture_export.h"
#include "window/file_shell.h"
#include "window/picture_view.h"
#include "window/run_driver.h"
#include "window/user_view.h"

SaveShell::SaveShell(QWidget* window, FileShell* files, CPictureView* view, RunDriver* runs, FillRequest fill)
    : m_window(window), m_files(files), m_view(view), m_runs(runs), m_fill(std::move(fill)) {
    connect(m_runs, &RunDriver::saveFailed, this, &SaveShell::WarnNotSaved);
}

void SaveShell::AskAndSave() {
    const QString path = m_files->AskPicture();
    if (!path.isEmpty()) SavePicture(path);
}

bool SaveShell::SavePicture(const QString& path) {
    if (!m_windowShown) return false;
    m_files->NoteFolder(path);
    ViewRequest request;
    m_fill(&request);
    FillViewRequest(&request, m_view->Frame(), m_view->DeviceScale());
    // A finished picture's PNG is the image as it stands, without reading the program again.
    const QImage& shown = m_view->Image();
    if (m_runs->PictureFinished() && !m_view->DrawingBack() && PictureFormatFor(path) == PictureFormat::Png &&
        shown.size() == QSize(request.areaRight, request.areaBottom)) {
        QString error;
        const bool written = WritePng(shown, path, &error);
        if (written) m_view->TellBriefly(tr("saved as %1").arg(QFileInfo(path).fileName()));
        else WarnNotSaved(error);
        return written;
    }
    // Otherwise a run of its own, in the run's records: the window's run, if any, begins again after it.
    m_runs->BeginSave(request, path);
    return true;
}

void SaveShell::WarnNotSaved(const QString& error) {
    QMessageBox::warning(m_window, tr("Save picture"), tr("The picture was not saved.\n%1").arg(error));
}
