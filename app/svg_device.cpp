// The vector device: each call becomes strokes and rectangles on a QPainter, for SVG export.
#include "app/svg_device.h"

#include <QFontMetrics>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPen>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>

#include "app/text_font.h"

namespace {

// On and off runs in pixels along the line's longer axis, as the raster device steps them.
QList<qreal> DashRuns(int32_t penStyle) {
    switch (penStyle) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// Pixel centres, so that a 1-unit stroke covers the same pixels as the raster device's line.
constexpr qreal kPixelCentre = 0.5;

// The hatch lines of the cross brush lie on the rows and columns that are multiples of 8.
constexpr int64_t kHatchPitch = 8;

QColor ColourOf(uint32_t rgb) { return QColor::fromRgb(0xFF000000u | (rgb & 0x00FFFFFFu)); }

int64_t NextMultiple(int64_t value, int64_t pitch) {
    int64_t rest = value % pitch;
    if (rest < 0) rest += pitch;
    return rest == 0 ? value : value + (pitch - rest);
}

}  // namespace

SvgDevice::SvgDevice(QPainter* painter) : m_painter(painter) {}

void SvgDevice::SetBkColor(uint32_t rgb) { m_bkColor = rgb; }

void SvgDevice::SetBkMode(int32_t opaque) { m_opaque = opaque; }

void SvgDevice::SetTextColor(uint32_t rgb) { m_textColor = rgb; }

QRect SvgDevice::Bounds() const {
    const QPaintDevice* device = m_painter->device();
    return device ? QRect(0, 0, device->width(), device->height()) : QRect();
}

void SvgDevice::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) {
    if (penStyle < PS_SOLID || penStyle >= PS_NULL || (x1 == x2 && y1 == y2)) return;
    const QLineF line(x1 + kPixelCentre, y1 + kPixelCentre, x2 + kPixelCentre, y2 + kPixelCentre);

    QPen pen(ColourOf(rgb));
    pen.setWidthF(1.0);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    if (penStyle != PS_SOLID) {
        // The raster pattern advances one step per pixel of the longer axis, so along a slanted
        // stroke each run is longer by length / longer-axis pixels.
        const double major = std::max(std::fabs(static_cast<double>(x2) - x1), std::fabs(static_cast<double>(y2) - y1));
        const double stretch = line.length() / major;
        QList<qreal> runs = DashRuns(penStyle);
        for (qreal& run : runs) run *= stretch;
        if (m_opaque) {
            // The gaps of a styled pen show the background colour while the mode is opaque.
            QPen under = pen;
            under.setColor(ColourOf(m_bkColor));
            m_painter->setPen(under);
            m_painter->drawLine(line);
        }
        pen.setDashPattern(runs);
    }
    m_painter->setPen(pen);
    m_painter->drawLine(line);
}

void SvgDevice::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush, uint32_t rgb) {
    const QRect bounds = Bounds();
    const int64_t x0 = std::max<int64_t>(left, bounds.left());
    const int64_t y0 = std::max<int64_t>(top, bounds.top());
    const int64_t x1 = std::min<int64_t>(right, static_cast<int64_t>(bounds.right()) + 1);
    const int64_t y1 = std::min<int64_t>(bottom, static_cast<int64_t>(bounds.bottom()) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    const int w = static_cast<int>(x1 - x0);
    const int h = static_cast<int>(y1 - y0);
    const int x = static_cast<int>(x0);
    const int y = static_cast<int>(y0);

    if (brush != BRUSH_CROSS) {
        m_painter->fillRect(QRect(x, y, w, h), ColourOf(rgb));
        return;
    }
    if (m_opaque) m_painter->fillRect(QRect(x, y, w, h), ColourOf(m_bkColor));
    // The hatch is anchored at the picture's origin, as on the raster device.
    for (int64_t row = NextMultiple(y0, kHatchPitch); row < y1; row += kHatchPitch)
        m_painter->fillRect(QRect(x, static_cast<int>(row), w, 1), ColourOf(rgb));
    for (int64_t column = NextMultiple(x0, kHatchPitch); column < x1; column += kHatchPitch)
        m_painter->fillRect(QRect(static_cast<int>(column), y, 1, h), ColourOf(rgb));
}

void SvgDevice::Text(int32_t x, int32_t y, const char* text, int32_t count) {
    if (count <= 0) return;
    const QString string = DecodeText(text, count);
    const QFont font = StatusFont();
    const QFontMetrics metrics(font);
    const int64_t textWidth = metrics.horizontalAdvance(string);
    const int64_t textHeight = metrics.height();
    const QRect bounds = Bounds();
    if (x > bounds.right() || y > bounds.bottom()) return;
    if (x + textWidth <= bounds.left() || y + textHeight <= bounds.top()) return;

    m_painter->setFont(font);
    if (m_opaque) m_painter->fillRect(QRect(x, y, static_cast<int>(textWidth), static_cast<int>(textHeight)), ColourOf(m_bkColor));
    m_painter->setPen(ColourOf(m_textColor));
    m_painter->drawText(x, y + metrics.ascent(), string);
}
