// SPDX-License-Identifier: MIT
// The window's "save the picture" when it needs a run of its own (an SVG, or a PNG of a picture not
// yet finished): stepped in slices from the window's timer, with its progress, and cancellable.
#pragma once
#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "devices/raster_device.h"
#include "services/picture_export.h"
#include "run/run_record.h"
#include "state/view_request.h"

class PictureSaveRun {
public:
    PictureSaveRun();
    ~PictureSaveRun();

    // Begins the run for `request` (its file name is copied) to be written to `path`, PNG or SVG
    // by its ending. The save has a run of its own, beside the window's.
    void Begin(const ViewRequest& request, const QString& path);
    // One slice; returns true once the run is over (also when none is under way).
    bool Step();
    // Writes the file of a run that is over, also of a program that stopped at a line (the path up
    // to it): true when written, else false with "PATH: reason" or the reading's reason in *error.
    // The older file stays on failure.
    bool Finish(QString* error);
    // Drops the run: nothing is written, an older file stays.
    void Cancel();
    // The extents the picture's runs keep: a save of the shown view then reads the file once.
    void UseExtents(ExtentsCache* cache);

    bool Running() const { return m_running; }
    const QString& Path() const { return m_path; }
    // How much of the run is done, 0 to 100: the measuring pass counts a fifth, as the strip does.
    int Percent() const;

private:
    const ViewState& State() const;

    std::unique_ptr<RunRecord> m_run;  // the PNG's run; an SVG's is its export's
    ExtentsCache* m_extents = nullptr;
    ViewRequest m_request{};
    std::string m_fileName;
    QString m_path;
    PictureFormat m_format = PictureFormat::Png;
    std::unique_ptr<SvgExport> m_svg;
    QImage m_image;
    std::optional<RasterDevice> m_device;
    bool m_running = false;
    bool m_over = false;
};
