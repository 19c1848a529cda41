// The drawing area: paints are copies of the retained picture, so an expose never restarts a run.
#include "app/draw_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "render/palette.h"

CDrawArea::CDrawArea(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted from the image or the area's colour: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

QImage* CDrawArea::PrepareImage() {
    if (m_image.size() != size()) {
        m_image = size().isEmpty() ? QImage() : QImage(size(), QImage::Format_RGB32);
        m_image.fill(QColor::fromRgb(0xFF000000u | Palette[9]));
    }
    return &m_image;
}

void CDrawArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect shown = event->rect() & m_image.rect();
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), m_image, shown);
    // Grown by a resize whose run has not begun yet: the area's colour until the next tick.
    const QRegion rest = QRegion(event->rect()) - QRegion(m_image.rect());
    for (const QRect& r : rest) painter.fillRect(r, QColor::fromRgb(0xFF000000u | Palette[9]));
}
