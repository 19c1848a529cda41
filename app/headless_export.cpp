// Picture export: a whole run on the raster device (PNG) or the vector device (SVG), saved atomically.
#include "app/headless_export.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cstdio>
#include <optional>
#include <string>

#include "app/headless_run.h"
#include "app/raster_device.h"
#include "app/svg_device.h"
#include "render/palette.h"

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

// Runs the request on an SVG generator writing into `file`; returns the run's status.
int DrawSvg(const ViewRequest& request, QIODevice* file) {
    QSvgGenerator generator;
    generator.setOutputDevice(file);
    generator.setSize(AreaSize(request));
    // At 96 dots per inch the size written in millimetres is the picture's size in CSS pixels.
    generator.setResolution(96);
    generator.setViewBox(QRect(QPoint(0, 0), AreaSize(request)));
    generator.setTitle(QFileInfo(QFile::decodeName(request.fileName)).fileName());
    generator.setDescription(QStringLiteral("Tool path drawn by Quarnel"));
    QPainter painter(&generator);
    SvgDevice device(&painter);
    int status = RunToEnd(request, &device);
    painter.end();
    return status;
}

Outcome Export(const ViewRequest& request, const QString& outPath, PictureFormat format, QString* error) {
    QSaveFile file(outPath);
    const bool opened = !AreaSize(request).isEmpty() && file.open(QIODevice::WriteOnly);
    // The run goes on even when the file cannot be opened: its status lines are still wanted.
    int status = 0;
    bool written = false;
    if (format == PictureFormat::Png) {
        QImage image;
        status = DrawPicture(request, &image);
        written = opened && status == 0 && image.save(&file, "PNG");
    } else if (opened) {
        status = DrawSvg(request, &file);
        written = status == 0 && file.error() == QFileDevice::NoError;
    } else {
        status = RunToEnd(request, nullptr);
    }
    if (status != 0) {
        file.cancelWriting();
        if (error) {
            QString message = QString::fromLocal8Bit(FailureMessage(request).c_str()).trimmed();
            if (message.startsWith(QLatin1String("quarnel: "))) message.remove(0, 9);
            *error = message;
        }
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

PictureFormat PictureFormatFor(const QString& path) {
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? PictureFormat::Svg : PictureFormat::Png;
}

bool WritePng(const QImage& image, const QString& outPath, QString* error) {
    QSaveFile file(outPath);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit()) return true;
    file.cancelWriting();
    if (error) *error = WriteFailure(outPath, file.errorString());
    return false;
}

int DrawPicture(const ViewRequest& request, QImage* image) {
    *image = QImage(AreaSize(request), QImage::Format_RGB32);
    if (image->isNull()) return RunToEnd(request, nullptr);
    image->fill(QColor::fromRgb(0xFF000000u | Palette[9]));
    RasterDevice device(image);
    return RunToEnd(request, &device);
}

bool WritePicture(const ViewRequest& request, const QString& outPath, QString* error) {
    return WritePicture(request, outPath, PictureFormatFor(outPath), error);
}

bool WritePicture(const ViewRequest& request, const QString& outPath, PictureFormat format, QString* error) {
    return Export(request, outPath, format, error) == Outcome::Written;
}

int ExportPicture(int argc, char** argv, const CommandLine& line) {
    std::optional<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        // No display is needed; a user who names a platform keeps it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
    }
    const ViewRequest request = RequestFor(line, line.width, line.height);
    const PictureFormat format = line.mode == LaunchMode::Svg ? PictureFormat::Svg : PictureFormat::Png;
    QString error;
    const Outcome outcome = Export(request, QFile::decodeName(line.outputName.c_str()), format, &error);
    fputs(FinalStatusLines().c_str(), stdout);
    fflush(stdout);
    if (outcome == Outcome::ReadFailed) fputs(FailureMessage(request).c_str(), stderr);
    if (outcome == Outcome::WriteFailed) fprintf(stderr, "quarnel: %s\n", error.toLocal8Bit().constData());
    return outcome == Outcome::Written ? 0 : 1;
}
