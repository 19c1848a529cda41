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

QImage* CDrawArea::PrepareImage() {
    if (m_image.size() != size()) {
        m_image = size().isEmpty() ? QImage() : QImage(size(), QImage::Format_RGB32);
        m_image.fill(AreaColour());
    }
    return &m_image;
}

void CDrawArea::TakePreview(const QRect& band) {
    m_previewBand = band & m_image.rect();
    m_preview = m_image.copy(m_previewBand);  // a copy: the next run draws into m_image
    m_previewMap = QTransform();
    m_previewShown = true;
    update(m_previewBand);
}

void CDrawArea::SetPreviewMove(const PreviewMove& move) {
    m_previewMap = QTransform();
    m_previewMap.translate(move.to.x, move.to.y);
    m_previewMap.scale(move.scale, move.scale);
    m_previewMap.translate(-move.from.x, -move.from.y);
    m_previewShown = move.shown;
    update(m_previewBand);
}

void CDrawArea::ClearPreview() {
    if (m_preview.isNull()) return;
    m_preview = QImage();
    update(m_previewBand);
}

void CDrawArea::SetMarks(const PictureMarks& marks) {
    m_marks = marks;
    update();  // the label and the lines may be anywhere in the band: cheap next to a run's slice
}

void CDrawArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect shown = event->rect() & m_image.rect();
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), m_image, shown);
    // Grown by a resize whose run has not begun yet: the area's colour until the next tick.
    const QRegion rest = QRegion(event->rect()) - QRegion(m_image.rect());
    for (const QRect& r : rest) painter.fillRect(r, AreaColour());

    const QRect band = event->rect() & m_previewBand;
    if (!m_preview.isNull() && m_previewShown && !band.isEmpty()) {
        painter.save();
        painter.setClipRect(band);
        painter.fillRect(band, AreaColour());
        painter.setTransform(m_previewMap);
        painter.drawImage(m_previewBand.topLeft(), m_preview);
        painter.restore();
    }
    PaintPictureMarks(&painter, m_marks);
}
