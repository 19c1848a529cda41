// The drawing area: paints are copies of the retained picture, so an expose never restarts a run.
#include "app/draw_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "render/palette.h"

namespace {

QColor AreaColour() { return QColor::fromRgb(0xFF000000u | Palette[9]); }

}  // namespace

CDrawArea::CDrawArea(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted from the image or the area's colour: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Clicks, drags and the wheel belong to the window, which owns the view.
    setAttribute(Qt::WA_TransparentForMouseEvents);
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

QImage* CDrawArea::PrepareImage() {
    const QSize device = DeviceSize();
    if (m_image.size() != device) {
        m_image = device.isEmpty() ? QImage() : QImage(device, QImage::Format_RGB32);
        m_image.fill(AreaColour());
    }
    return &m_image;
}

void CDrawArea::TakePreview(const QRect& band) {
    m_previewBand = band & m_image.rect();
    m_preview = m_image.copy(m_previewBand);  // a copy: the next run draws into m_image
    m_previewMap = QTransform();
    m_previewShown = true;
    update(WidgetRect(m_previewBand));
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
    update(WidgetRect(m_previewBand));
}

void CDrawArea::SetMarks(const PictureMarks& marks) {
    m_marks = marks;
    update();  // the label and the lines may be anywhere in the band: cheap next to a run's slice
}

void CDrawArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const double scale = DeviceScale();
    // Image pixels onto device pixels one to one: the painter maps widget pixels by `scale`.
    const QRect imageArea = WidgetRect(m_image.rect()) & rect();
    const QRect shown = event->rect() & imageArea;
    if (!shown.isEmpty()) {
        const QRectF source(shown.x() * scale, shown.y() * scale, shown.width() * scale, shown.height() * scale);
        painter.drawImage(QRectF(shown), m_image, source);
    }
    // Grown by a resize whose run has not begun yet: the area's colour until the next tick.
    const QRegion rest = QRegion(event->rect()) - QRegion(imageArea);
    for (const QRect& r : rest) painter.fillRect(r, AreaColour());

    if (!m_preview.isNull() && m_previewShown && event->rect().intersects(WidgetRect(m_previewBand))) {
        painter.save();
        painter.scale(1.0 / scale, 1.0 / scale);  // the preview's band and map are in device pixels
        painter.setClipRect(m_previewBand);
        painter.fillRect(m_previewBand, AreaColour());
        painter.setTransform(m_previewMap, true);
        painter.drawImage(m_previewBand.topLeft(), m_preview);
        painter.restore();
    }
    PaintPictureMarks(&painter, m_marks);
}
