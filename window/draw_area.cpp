// SPDX-License-Identifier: MIT
// The drawing area: paints are copies of the retained picture, so an expose never restarts a run.
#include "window/draw_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "render/dark_palette.h"
#include "render/palette.h"

namespace {

QColor AreaColour(bool dark) { return QColor::fromRgb(0xFF000000u | (dark ? DarkColour(Palette[9]) : Palette[9])); }

}  // namespace

CDrawArea::CDrawArea(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted from the image or the area's colour: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

QSize CDrawArea::DeviceSize() const {
    const double scale = DeviceScale();
    return QSize(qRound(width() * scale), qRound(height() * scale));
}

QRect CDrawArea::WidgetRect(const QRect& device) const {
    const double scale = DeviceScale();
    return QRectF(device.x() / scale, device.y() / scale, device.width() / scale, device.height() / scale)
        .toAlignedRect();
}

namespace {

void SizeImage(QImage* image, QSize device, bool dark) {
    if (image->size() == device) return;
    *image = device.isEmpty() ? QImage() : QImage(device, QImage::Format_RGB32);
    image->fill(AreaColour(dark));
}

}  // namespace

QImage* CDrawArea::PrepareImage() {
    m_drawingBack = false;
    SizeImage(&m_image, DeviceSize(), m_dark);
    return &m_image;
}

QImage* CDrawArea::PrepareBack() {
    m_drawingBack = true;
    // The shown strips and frame until the run draws its own: a zoom or pan does not blank them.
    if (m_image.size() == DeviceSize())
        m_back = m_image.copy();
    else
        SizeImage(&m_back, DeviceSize(), m_dark);
    return &m_back;
}

QImage* CDrawArea::PrepareRun() {
    // The image follows the area's size here, so a burst of resizes costs one allocation.
    if (m_pictureComplete && !HasPreview()) TakePreview(m_shownBand, false);
    return m_pictureComplete ? PrepareBack() : PrepareImage();
}

void CDrawArea::FinishRun(const QRect& band) {
    SwapInBack();
    m_shownBand = band;
    m_pictureComplete = true;
}

void CDrawArea::ShowComposedPicture(const QImage& image) {
    if (m_drawingBack || !m_pictureComplete || image.size() != m_image.size()) return;
    m_image = image.convertToFormat(QImage::Format_RGB32);
    update();
}

void CDrawArea::KeepShownPicture() {
    if (!m_pictureComplete) {
        ClearPreview();
    } else if (!HasPreview()) {
        TakePreview(m_shownBand, false);
    }
    m_previewMovable = false;
}

void CDrawArea::SwapInBack() {
    if (!m_drawingBack) return;
    m_image.swap(m_back);  // the old picture's image is reused by the next back run
    m_drawingBack = false;
    m_preview = QImage();
    update();
}

void CDrawArea::ShowFront() {
    if (!m_drawingBack) return;
    m_drawingBack = false;
    update();
}

void CDrawArea::TakePreview(const QRect& band, bool movable) {
    m_previewMovable = movable;
    m_previewBand = band & m_image.rect();
    m_previewFrom = m_image.size();
    m_preview = m_image.copy(m_previewBand);  // a copy: the next run may draw into m_image
    m_previewMap = QTransform();
    m_previewShown = true;
    update(WidgetRect(m_previewBand));
}

QRect CDrawArea::PreviewTarget() const {
    const QSize grown = DeviceSize() - m_previewFrom;
    return QRect(m_previewBand.topLeft(), m_previewBand.bottomRight() + QPoint(grown.width(), grown.height()));
}

void CDrawArea::SetPreviewMove(const PreviewMove& move) {
    m_previewMap = QTransform();
    m_previewMap.translate(move.to.x, move.to.y);
    m_previewMap.scale(move.scale, move.scale);
    m_previewMap.translate(-move.from.x, -move.from.y);
    m_previewShown = move.shown;
    update(WidgetRect(m_previewBand));
}

void CDrawArea::ClearPreview() {
    if (m_preview.isNull()) return;
    m_preview = QImage();
    update(WidgetRect(PreviewTarget()));
}

void CDrawArea::SetMarks(const PictureMarks& marks) {
    m_marks = marks;
    m_marks.dark = m_dark;
    update();  // the label and the lines may be anywhere in the band: cheap next to a run's slice
}

void CDrawArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const double scale = DeviceScale();
    // Image pixels onto device pixels one to one: the painter maps widget pixels by `scale`.
    // A back run shows its strips (its progress) from the start; its band is covered by the preview.
    const QImage& base = m_drawingBack ? m_back : m_image;
    const QRect imageArea = WidgetRect(base.rect()) & rect();
    const QRect shown = event->rect() & imageArea;
    if (!shown.isEmpty()) {
        const QRectF source(shown.x() * scale, shown.y() * scale, shown.width() * scale, shown.height() * scale);
        painter.drawImage(QRectF(shown), base, source);
    }
    // Grown by a resize whose run has not begun yet: the area's colour until it begins.
    const QRegion rest = QRegion(event->rect()) - QRegion(imageArea);
    for (const QRect& r : rest) painter.fillRect(r, AreaColour(m_dark));

    const QRect target = m_preview.isNull() ? QRect() : PreviewTarget();
    if (!target.isEmpty() && m_previewShown && event->rect().intersects(WidgetRect(target))) {
        painter.save();
        painter.scale(1.0 / scale, 1.0 / scale);  // the preview's band and map are in device pixels
        painter.setClipRect(target);
        painter.fillRect(target, AreaColour(m_dark));
        // Resized: the old band scaled to fit the new one about their centres (the identity otherwise).
        QTransform fit;
        if (target.size() != m_previewBand.size()) {
            const double s = std::min(static_cast<double>(target.width()) / m_previewBand.width(),
                                      static_cast<double>(target.height()) / m_previewBand.height());
            const QPointF from = QRectF(m_previewBand).center();
            const QPointF to = QRectF(target).center();
            fit.translate(to.x(), to.y());
            fit.scale(s, s);
            fit.translate(-from.x(), -from.y());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        }
        painter.setTransform(m_previewMap * fit, true);
        painter.drawImage(m_previewBand.topLeft(), m_preview);
        painter.restore();
    }
    if (StepImageShown()) PaintStepImage(&painter);
    PaintPictureMarks(&painter, m_marks);
}

void CDrawArea::SetStepImage(const QImage* image) {
    m_stepImage = image;
    update();
}

bool CDrawArea::StepImageShown() const {
    const bool previewShown = !m_preview.isNull() && !PreviewTarget().isEmpty();
    return m_stepImage && !previewShown && !m_drawingBack && m_stepImage->size() == m_image.size();
}

void CDrawArea::PaintStepImage(QPainter* painter) const {
    const QRect band = m_marks.band;
    const double scale = DeviceScale();
    painter->save();
    painter->setClipRect(band);
    // The whole path faded; the darker of it and the step's picture shows the path up to the line
    // at full strength over the rest, faded (both pictures share the area's colour).
    // Dark: the path is the lighter, so the fading darkens and the lighter of the two shows.
    painter->fillRect(band, m_dark ? QColor(0, 0, 0, 160) : QColor(255, 255, 255, 160));
    painter->setCompositionMode(m_dark ? QPainter::CompositionMode_Lighten : QPainter::CompositionMode_Darken);
    painter->drawImage(QRectF(band), *m_stepImage,
                       QRectF(band.x() * scale, band.y() * scale, band.width() * scale, band.height() * scale));
    painter->restore();
}

void CDrawArea::SetDark(bool dark) {
    m_dark = dark;
    m_marks.dark = dark;
    update();
}
