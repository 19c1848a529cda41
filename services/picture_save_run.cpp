// SPDX-License-Identifier: MIT
// A picture save run in slices: SvgExport for SVG, a run onto an image of its own for PNG.
#include "services/picture_save_run.h"

#include "services/headless_run.h"
#include "platform/file.h"
#include "render/palette.h"
#include "run/run_control.h"
#include "state/view_state.h"

PictureSaveRun::PictureSaveRun() : m_run(std::make_unique<RunRecord>()) {}

PictureSaveRun::~PictureSaveRun() { Cancel(); }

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
        m_svg->UseExtents(m_extents);
        m_svg->Begin(m_request, m_path);
        return;
    }
    // As --png draws it: the status texts at their plain size.
    m_image = QImage(m_request.areaRight, m_request.areaBottom, QImage::Format_RGB32);
    if (!m_image.isNull()) {
        m_image.fill(QColor::fromRgb(0xFF000000u | Palette[9]));
        m_device.emplace(&m_image);
    }
    m_run->draw.dc = m_device ? &*m_device : nullptr;
    BeginRun(m_run.get(), &m_request);
}

bool PictureSaveRun::Step() {
    if (!m_running || m_over) return true;
    if (m_svg) {
        m_over = !m_svg->Step();
        return m_over;
    }
    m_over = StepRun(m_run.get()) != 0;
    return m_over;
}

bool PictureSaveRun::Finish(QString* error) {
    while (!Step()) {
    }
    bool written = false;
    if (m_svg) {
        written = m_svg->Finish(error) == SvgExport::kWritten;
    } else if (!PictureStands(m_run->state)) {
        QString message = QString::fromLocal8Bit(FailureMessage(m_run->state, m_request).c_str()).trimmed();
        if (message.startsWith(QLatin1String("quarnel: "))) message.remove(0, 9);
        if (error) *error = message;
    } else if (m_image.isNull()) {
        if (error) *error = m_path + QLatin1String(": the drawing area is empty");
    } else {
        written = WritePng(m_image, m_path, error);
    }
    m_svg.reset();
    m_run->draw.dc = nullptr;
    m_device.reset();
    m_image = QImage();
    m_running = false;
    return written;
}

void PictureSaveRun::Cancel() {
    AbandonRun(m_run.get());  // a run dropped half way holds the program open
    if (m_svg) m_svg->Cancel();
    m_svg.reset();
    m_run->draw.dc = nullptr;
    m_device.reset();
    m_image = QImage();
    m_running = false;
    m_over = false;
}

void PictureSaveRun::UseExtents(ExtentsCache* cache) {
    m_extents = cache;
    m_run->extentsCache = cache;
}

const ViewState& PictureSaveRun::State() const { return m_svg ? m_svg->State() : m_run->state; }

int PictureSaveRun::Percent() const {
    const ViewState& state = State();
    if (!m_running || state.fileSize == 0 || state.fileSize == UINT64_MAX) return 0;
    return static_cast<int>(state.progressBytes * 100u / state.fileSize);
}
