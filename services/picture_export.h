// SPDX-License-Identifier: MIT
// quarnel --png / --svg, and the window's "save the picture": a whole run drawn into an image or an
// SVG file, without a display.
#pragma once
#include <QImage>
#include <QString>
#include <memory>

#include "devices/svg_device.h"
#include "services/export_file.h"
#include "services/command_line.h"
#include "run/run_record.h"
#include "state/view_state.h"

enum class PictureFormat { Png, Svg };

// An SVG export stepped like any run, so that a window can show progress and cancel it: Begin, then
// Step until it returns false, then Finish (or Cancel at any time). A file is written beside its
// place under a temporary name and renamed into place by Finish (a FIFO or device is written as the
// run goes); memory does not grow with the program.
// The export has a run of its own, beside any other.
class SvgExport {
public:
    enum Result { kWritten, kReadFailed, kWriteFailed };

    SvgExport();
    ~SvgExport();

    // Opens the file (see ExportFile), writes the document's head and begins the run. The request's
    // strings must outlive the export.
    // `dark`: in the dark rendition of the colours.
    void Begin(const ViewRequest& request, const QString& outPath, FifoReader fifo = FifoReader::Refuse,
               bool dark = false);
    // Runs one slice on the SVG device; returns false once the run is over.
    bool Step();
    // Ends the document and renames the file into place when the run's picture stands (it completed,
    // or the program stopped at a line: State().failed then says so) and every write succeeded;
    // otherwise removes it, keeping any older file. On failure *error says why.
    Result Finish(QString* error);
    // Stops the export and removes the temporary file; an older file stays.
    void Cancel();
    // Extents kept by other runs of the same file, which spare the export its measuring pass.
    void UseExtents(ExtentsCache* cache) { m_run->extentsCache = cache; }
    // The run's state: its progress and, once over, whether it failed.
    const ViewState& State() const { return m_run->state; }
    const ProgramFigures& Figures() const { return m_run->figures; }

private:
    std::unique_ptr<RunRecord> m_run;
    ViewRequest m_request{};
    QString m_outPath;
    std::unique_ptr<ExportFile> m_file;
    std::unique_ptr<SvgDevice> m_device;
    bool m_opened = false;
    bool m_over = true;
};

// The run's picture stands: it completed, or the program stopped at a line (an error in it, a loop or
// a move count too long) and the path up to that line is drawn, the strip saying "Error". Not when
// the file could not be opened or read.
bool PictureStands(const ViewState& state);

// SVG for a name ending in ".svg" (any case), PNG for any other.
PictureFormat PictureFormatFor(const QString& path);

// Runs a whole run for `request` in *run into a new image as large as the request's drawing area.
// Returns 0 when the run completed, 1 when the program could not be read.
int DrawPicture(RunRecord* run, const ViewRequest& request, QImage* image, bool dark = false);
// The same with a run of its own.
int DrawPicture(const ViewRequest& request, QImage* image);

// Runs a whole run for `request` and writes the picture to `outPath`. A file is replaced only
// once the new one is complete, a FIFO or device written as it stands (see ExportFile); nothing is
// written when the program cannot be read, and a program that stops at a line is written up to it.
// On failure returns false with a one-line reason in *error ("PATH: reason", no trailing newline).
bool WritePicture(const ViewRequest& request, const QString& outPath, QString* error);
bool WritePicture(const ViewRequest& request, const QString& outPath, PictureFormat format, QString* error);

// Writes `image` as a PNG file to `outPath`, replacing an older file only once the new one is
// complete (see ExportFile). On failure returns false with "PATH: reason" in *error.
bool WritePng(const QImage& image, const QString& outPath, QString* error, FifoReader fifo = FifoReader::Refuse);

// The command-line mode: prints the two status lines as --info does and returns the exit status:
// 0 written, 1 the program could not be read, stopped at a line (its picture is written up to the
// line) or the file not written. Uses the running
// QGuiApplication, or makes one on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
int ExportPicture(int argc, char** argv, const CommandLine& line);
