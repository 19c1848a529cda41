// SPDX-License-Identifier: MIT
// The window's picture save: the name asked for, a finished picture written as it stands or a run of
// its own stepped by the run driver, and the warning when nothing was written.
#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "state/view_request.h"

class CPictureView;
class FileShell;
class QWidget;
class RunDriver;

class SaveShell : public QObject {
    Q_OBJECT

public:
    // Fills the request of the view shown, as the next picture run is asked for but the user's view.
    using FillRequest = std::function<void(ViewRequest* request)>;

    // `window` parents the warning box; `files` asks for the name and keeps its folder. The widgets,
    // `files` and `runs` outlive the shell.
    SaveShell(QWidget* window, FileShell* files, CPictureView* view, RunDriver* runs, FillRequest fill);

    // The window has been shown: from now on a picture may be saved.
    void SetWindowShown() { m_windowShown = true; }
    // Asks for a name and saves the picture there.
    void AskAndSave();
    // Writes the current view as PNG or SVG (by the name's ending). A finished picture's PNG is
    // written at once; anything else runs in slices from the timer (Esc cancels it, leaving no file)
    // and a run under way begins again after it. Returns false after a warning box when the file
    // could not be written at once, true when it was written or its run has begun.
    bool SavePicture(const QString& path);

private:
    void WarnNotSaved(const QString& error);

    QWidget* m_window;
    FileShell* m_files;
    CPictureView* m_view;
    RunDriver* m_runs;
    FillRequest m_fill;
    bool m_windowShown = false;
};
