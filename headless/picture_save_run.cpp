// A picture save run in slices: SvgExport for SVG, a run onto an image of its own for PNG.
#include "headless/picture_save_run.h"

#include "headless/headless_run.h"
#include "platform/file.h"
#include "render/drawing_surface.h"
#include "render/palette.h"
#include "run/run_control.h"
#include "state/view_state.h"

void PictureSaveRun::Begin(const ViewRequest& request, const QString& path) {
    Cancel();
    m_request = request;
    m_fileName = request.fileName ? request.fileName : "";
    m_request.fileName = m_fileName.c_str();
    m_path = path;
    m_format = PictureFormatFor(path);
    m_running = true;
    m_over = false;
    if (m_format == PictureFormat::Svg) {
        m_svg = std::make_unique<SvgExport>();
        m_svg->Begin(m_request, m_path);
        return;
    }
    // As --png draws it: the status texts at their plain size.
    m_image = QImage(m_request.areaRight, m_request.areaBottom, QImage::Format_RGB32);
    if (!m_image.isNull()) {
        m_image.fill(QColor::fromRgb(0xFF000000u | Palette[9]));
        m_device.emplace(&m_image);
    }
    drawContext.dc = m_device ? &*m_device : nullptr;
    BeginRun(&m_request);
    drawContext.dc = nullptr;
}

bool PictureSaveRun::Step() {
    if (!m_running || m_over) return true;
    if (m_svg) {
        m_over = !m_svg->Step();
        return m_over;
    }
    drawContext.dc = m_device ? &*m_device : nullptr;
    m_over = StepRun(&m_request) != 0;
    drawContext.dc = nullptr;
    return m_over;
}

bool PictureSaveRun::Finish(QString* error) {
    while (!Step()) {
    }
    bool written = false;
    if (m_svg) {
        written = m_svg->Finish(error) == SvgExport::kWritten;
    } else if (viewState.failed) {
        QString message = QString::fromLocal8Bit(FailureMessage(m_request).c_str()).trimmed();
        if (message.startsWith(QLatin1String("quarnel: "))) message.remove(0, 9);
        if (error) *error = message;
    } else if (m_image.isNull()) {
        if (error) *error = m_path + QLatin1String(": the drawing area is empty");
    } else {
        written = WritePng(m_image, m_path, error);
    }
    m_svg.reset();
    m_device.reset();
    m_image = QImage();
    m_running = false;
    return written;
}

void PictureSaveRun::Cancel() {
    if (m_running) AbandonRun();  // a run dropped half way holds the program open
    if (m_svg) m_svg->Cancel();
    m_svg.reset();
    if (m_device && drawContext.dc == &*m_device) drawContext.dc = nullptr;
    m_device.reset();
    m_image = QImage();
    m_running = false;
    m_over = false;
}

int PictureSaveRun::Percent() const {
    if (!m_running || viewState.fileSize == 0 || viewState.fileSize == UINT64_MAX) return 0;
    return static_cast<int>(viewState.progressBytes * 100u / viewState.fileSize);
}
