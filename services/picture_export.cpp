// SPDX-License-Identifier: MIT
// Picture export: a whole run on the raster device (PNG) or the vector device (SVG), written to an ExportFile.
#include "services/picture_export.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <optional>
#include <string>

#include "devices/raster_device.h"
#include "devices/svg_device.h"
#include "services/figures_report.h"
#include "services/headless_run.h"
#include "services/headless_start.h"
#include "services/png_writer.h"
#include "services/pointer_label.h"
#include "render/dark_palette.h"
#include "render/palette.h"
#include "run/run_control.h"

namespace {

enum class Outcome { Written, ReadFailed, WriteFailed };

// "PATH: reason" for a picture that could not be written.
QString WriteFailure(const QString& outPath, QString reason) {
    if (reason.isEmpty()) reason = QStringLiteral("cannot write");
    return outPath + QLatin1String(": ") + reason;
}

QSize AreaSize(const ViewRequest& request) {
    // Device coordinates are those of the drawing area, whose top-left corner is the image's origin.
    return QSize(request.areaRight, request.areaBottom);
}

// "FILE: reason" of a run that could not be read.
QString ReadFailure(const ViewState& state, const ViewRequest& request) {
    return QString::fromLocal8Bit(RunFailureText(request.fileName, state).c_str());
}

// *state gets the run's final state, for its status texts, and *figures (when not null) its figures.
Outcome ExportSvg(const ViewRequest& request, const QString& outPath, FifoReader fifo, QString* error,
                  ViewState* state, ProgramFigures* figures, bool dark) {
    SvgExport job;
    job.Begin(request, outPath, fifo, dark);
    while (job.Step()) {
    }
    const SvgExport::Result result = job.Finish(error);
    *state = job.State();
    if (figures) *figures = job.Figures();
    switch (result) {
    case SvgExport::kWritten: return Outcome::Written;
    case SvgExport::kReadFailed: return Outcome::ReadFailed;
    default: return Outcome::WriteFailed;
    }
}

namespace {

// Qt's PNG writer takes 80 for zlib's level 1: a line drawing deflates nearly as well (about half
// as large again) in about half the time of the default level.
constexpr int kPngQuality = 80;

// An opaque picture by our own writer (the same level, no row filters), any other by Qt's.
bool SavePng(const QImage& image, QIODevice* device) {
    if (image.format() == QImage::Format_RGB32) return WriteOpaquePng(image, device);
    return image.save(device, "PNG", kPngQuality);
}

}  // namespace

// *state gets the run's final state, for its status texts, and *figures (when not null) its figures.
Outcome Export(const ViewRequest& request, const QString& outPath, PictureFormat format, FifoReader fifo,
               QString* error, ViewState* state, ProgramFigures* figures, bool dark = false) {
    if (format == PictureFormat::Svg) return ExportSvg(request, outPath, fifo, error, state, figures, dark);
    ExportFile file(outPath, fifo);
    const bool opened = !AreaSize(request).isEmpty() && file.open(QIODevice::WriteOnly);
    // The run goes on even when the file cannot be opened: its status lines are still wanted.
    QImage image;
    const auto run = std::make_unique<RunRecord>();
    int status = DrawPicture(run.get(), request, &image, dark);
    *state = run->state;
    if (figures) *figures = run->figures;
    const bool drawn = status == 0 || PictureStands(*state);
    bool written = opened && drawn && SavePng(image, &file);
    if (!drawn) {
        file.cancelWriting();
        if (error) *error = ReadFailure(*state, request);
        return Outcome::ReadFailed;
    }
    if (written && file.commit()) return Outcome::Written;
    if (error) {
        *error = WriteFailure(outPath, AreaSize(request).isEmpty() ? QStringLiteral("the drawing area is empty")
                                                                   : file.errorString());
    }
    return Outcome::WriteFailed;
}

}  // namespace

SvgExport::SvgExport() : m_run(std::make_unique<RunRecord>()) {}

SvgExport::~SvgExport() { Cancel(); }

void SvgExport::Begin(const ViewRequest& request, const QString& outPath, FifoReader fifo, bool dark) {
    m_request = request;
    m_outPath = outPath;
    m_file = std::make_unique<ExportFile>(outPath, fifo);
    m_opened = !AreaSize(request).isEmpty() && m_file->open(QIODevice::WriteOnly);
    m_device.reset();
    if (m_opened) {
        m_device = std::make_unique<SvgDevice>(m_file.get());
        m_device->SetDark(dark);
        m_device->Begin(request.areaRight, request.areaBottom,
                        QFileInfo(QFile::decodeName(request.fileName)).fileName(), Palette[9]);
    }
    m_run->draw.dc = m_device.get();
    BeginRun(m_run.get(), &m_request);
    m_over = false;
}

bool SvgExport::Step() {
    if (m_over) return false;
    m_over = StepRun(m_run.get()) != 0;
    return !m_over;
}

SvgExport::Result SvgExport::Finish(QString* error) {
    while (Step()) {
    }
    if (!PictureStands(m_run->state)) {
        Cancel();
        if (error) *error = ReadFailure(m_run->state, m_request);
        return kReadFailed;
    }
    const bool written = m_opened && m_device->Finish() && m_file->commit();
    if (written) {
        m_file.reset();
        return kWritten;
    }
    if (error) {
        *error = WriteFailure(m_outPath, AreaSize(m_request).isEmpty() ? QStringLiteral("the drawing area is empty")
                                                                      : m_file->errorString());
    }
    Cancel();
    return kWriteFailed;
}

void SvgExport::Cancel() {
    m_over = true;
    AbandonRun(m_run.get());  // a run dropped half way holds the program open
    m_run->draw.dc = nullptr;
    m_device.reset();
    if (m_file) m_file->cancelWriting();
    m_file.reset();
}

bool PictureStands(const ViewState& state) {
    return !state.failed || (state.programErrorLine != 0 && state.errorCode == 0);
}

PictureFormat PictureFormatFor(const QString& path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;
}

bool WritePng(const QImage& image, const QString& outPath, QString* error, FifoReader fifo) {
    ExportFile file(outPath, fifo);
    if (file.open(QIODevice::WriteOnly) && SavePng(image, &file) && file.commit()) return true;
    file.cancelWriting();
    if (error) *error = WriteFailure(outPath, file.errorString());
    return false;
}

int DrawPicture(RunRecord* run, const ViewRequest& request, QImage* image, bool dark) {
    *image = QImage(AreaSize(request), QImage::Format_RGB32);
    if (image->isNull()) return RunToEnd(run, request, nullptr);
    image->fill(QColor::fromRgb(0xFF000000u | (dark ? DarkColour(Palette[9]) : Palette[9])));
    RasterDevice device(image);
    device.SetDark(dark);
    return RunToEnd(run, request, &device);
}

int DrawPicture(const ViewRequest& request, QImage* image) {
    const auto run = std::make_unique<RunRecord>();
    return DrawPicture(run.get(), request, image);
}

bool WritePicture(const ViewRequest& request, const QString& outPath, QString* error) {
    return WritePicture(request, outPath, PictureFormatFor(outPath), error);
}

bool WritePicture(const ViewRequest& request, const QString& outPath, PictureFormat format, QString* error) {
    ViewState state;
    return Export(request, outPath, format, FifoReader::Refuse, error, &state, nullptr) == Outcome::Written;
}

int ExportPicture(int argc, char** argv, const CommandLine& line) {
    std::optional<QGuiApplication> app;
    std::optional<HeadlessStart> start;  // after the application object, so destroyed before it
    if (!QCoreApplication::instance()) {
        // No display is needed; a user who names a platform keeps it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
        start.emplace();
    }
    const ViewRequest request = RequestFor(line, line.width, line.height);
    const PictureFormat format = line.mode == LaunchMode::Svg ? PictureFormat::Svg : PictureFormat::Png;
    QString error;
    ViewState state;
    ProgramFigures figures;
    const Outcome outcome = Export(request, QFile::decodeName(line.outputName.c_str()), format, FifoReader::Wait,
                                   &error, &state, &figures, line.theme == kThemeDark);
    fputs(FinalStatusLines(state).c_str(), stdout);
    if (!state.failed && line.figures) fputs(FiguresText(state, figures, line.rapidRate).c_str(), stdout);
    fputs(LayerLine(state, figures, request).c_str(), stdout);
    fflush(stdout);
    fputs(ProgramTextMessage(state, request).c_str(), stderr);
    fputs(DrawingNotes(state, figures, request).c_str(), stderr);
    // A program that stopped at a line has its picture written, and still fails.
    if (state.failed) fputs(FailureMessage(state, request).c_str(), stderr);
    if (outcome == Outcome::WriteFailed) fprintf(stderr, "quarnel: %s\n", error.toLocal8Bit().constData());
    return outcome == Outcome::Written && !state.failed ? 0 : 1;
}
