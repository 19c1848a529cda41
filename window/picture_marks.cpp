// SPDX-License-Identifier: MIT
// The marks over the picture, painted with antialiasing off so that thin lines stay one pixel.
#include "window/picture_marks.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QColor kHighlight(230, 0, 140);  // magenta: not a colour the picture uses
constexpr int kInk = 0, kFrame = 1, kLabelBack = 2, kMeasure = 3, kOrigin = 4;
// The marks' colours on the classic picture, then on its dark rendition.
const QColor kMarkColours[2][5] = {
    {QColor(0, 0, 0), QColor(90, 90, 90), QColor(255, 255, 240, 225), QColor(0, 90, 220), QColor(200, 0, 0)},
    {QColor(232, 232, 232), QColor(150, 150, 150), QColor(30, 30, 36, 225), QColor(110, 170, 255),
     QColor(255, 96, 96)},
};
QColor Colour(const PictureMarks& marks, int which) { return kMarkColours[marks.dark ? 1 : 0][which]; }
constexpr int kInset = 4;
constexpr int kPadding = 3;
constexpr int kClearance = 8;  // pixels the label keeps from the pointer and the measured points

void PaintLabel(QPainter* painter, const PictureMarks& marks) {
    QStringList rows;
    if (!marks.info.isEmpty()) rows << marks.info.split(QLatin1Char('\n'));
    if (!marks.coordinates.isEmpty()) rows << marks.coordinates;
    if (rows.isEmpty()) return;
    const QFontMetrics metrics(painter->font());
    int width = 0;
    // A pixel to spare: the advance of a text may fall short of its last glyph's ink.
    for (const QString& row : rows) width = std::max(width, metrics.horizontalAdvance(row) + 2);
    // Cut to the band; the text is elided rather than drawn outside.
    width = std::min(width, marks.band.width() - 2 * (kInset + kPadding));
    if (width <= 0) return;
    const int height = metrics.height() * static_cast<int>(rows.size());
    QVector<QPointF> keepClear;
    if (marks.pointer) keepClear << *marks.pointer;
    if (marks.measure) keepClear << marks.measure->p1() << marks.measure->p2();
    const QRect box = PlaceLabel(marks.band, QSize(width + 2 * kPadding, height + 2 * kPadding), keepClear);
    painter->fillRect(box, Colour(marks, kLabelBack));
    painter->setPen(Colour(marks, kFrame));
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->setPen(Colour(marks, kInk));
    int y = box.top() + kPadding;
    for (const QString& row : rows) {
        painter->drawText(QRect(box.left() + kPadding, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(row, Qt::ElideRight, width));
        y += metrics.height();
    }
}

void PaintOrigin(QPainter* painter, QPointF at, const QColor& colour) {
    painter->setPen(QPen(colour, 1));
    painter->drawLine(at + QPointF(-8, 0), at + QPointF(8, 0));
    painter->drawLine(at + QPointF(0, -8), at + QPointF(0, 8));
    painter->drawEllipse(at, 4, 4);
}

void PaintScaleBar(QPainter* painter, const PictureMarks& marks) {
    const QFontMetrics metrics(painter->font());
    const double right = marks.band.right() - 2 * kInset;
    const double bottom = marks.band.bottom() - 2 * kInset;
    const QPointF a(right - marks.scaleBarPixels, bottom);
    const QPointF b(right, bottom);
    painter->setPen(QPen(Colour(marks, kInk), 1));
    painter->drawLine(a, b);
    painter->drawLine(a, a + QPointF(0, -5));
    painter->drawLine(b, b + QPointF(0, -5));
    const int textWidth = metrics.horizontalAdvance(marks.scaleBarText);
    // Centred over the bar, but never past the band's edges: a short bar has a wider label.
    const double centred = (a.x() + b.x() - textWidth) / 2;
    const double x = std::max<double>(marks.band.left() + kInset, std::min<double>(centred, marks.band.right() - kInset - textWidth));
    const QPointF at(x, bottom - 4 - metrics.descent());
    // On the label's ground, so that the path under it does not garble the length.
    painter->fillRect(QRectF(at.x() - 2, at.y() - metrics.ascent(), textWidth + 4, metrics.height()), Colour(marks, kLabelBack));
    painter->drawText(at, marks.scaleBarText);
}

// The tool at its size: its circle seen from above, or its side (its diameter wide, three radii
// long) above its tip where the pair shows Z.
void PaintToolBody(QPainter* painter, QPointF tip, double radius, int side) {
    painter->save();
    painter->setBrush(QColor(kHighlight.red(), kHighlight.green(), kHighlight.blue(), 50));
    if (side == 1) painter->drawRect(QRectF(tip.x() - radius, tip.y() - 3 * radius, 2 * radius, 3 * radius));
    else if (side == 2) painter->drawRect(QRectF(tip.x(), tip.y() - radius, 3 * radius, 2 * radius));
    else painter->drawEllipse(tip, radius, radius);
    painter->restore();
}

}  // namespace

QRect PlaceLabel(const QRect& band, QSize size, const QVector<QPointF>& keepClear) {
    const QRect left(band.left() + kInset, band.top() + kInset, size.width(), size.height());
    // A few pixels around the box, so that the pointer does not touch its edge.
    const QRectF near = QRectF(left).adjusted(-kClearance, -kClearance, kClearance, kClearance);
    for (const QPointF& point : keepClear)
        if (near.contains(point)) return left.translated(band.width() - 2 * kInset - size.width(), 0);
    return left;
}

double ScaleBarUnits(double pixelsPerUnit, double maxPixels) {
    if (!(pixelsPerUnit > 0) || !(maxPixels >= 1) || !std::isfinite(pixelsPerUnit)) return 0;
    const double most = maxPixels / pixelsPerUnit;
    double power = std::pow(10.0, std::floor(std::log10(most)));
    // log10 may land a hair under an exact power: step up when ten times still fits.
    if (power * 10 <= most) power *= 10;
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= most) return step * power;
    return power / 2 <= most ? power / 2 : 0;
}

void PaintPictureMarks(QPainter* painter, const PictureMarks& marks) {
    painter->save();
    painter->setClipRect(marks.band);
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (marks.origin) PaintOrigin(painter, *marks.origin, Colour(marks, kOrigin));
    if (!marks.highlight.isEmpty()) {
        painter->setPen(QPen(kHighlight, 3, Qt::SolidLine, Qt::RoundCap));
        painter->drawLines(marks.highlight);
    }
    if (marks.tool) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(kHighlight, 2));
        if (marks.toolRadius >= 3) PaintToolBody(painter, *marks.tool, marks.toolRadius, marks.toolSide);
        painter->drawEllipse(*marks.tool, 5, 5);
        painter->drawLine(*marks.tool - QPointF(8, 0), *marks.tool + QPointF(8, 0));
        painter->drawLine(*marks.tool - QPointF(0, 8), *marks.tool + QPointF(0, 8));
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
    if (marks.measure) {
        painter->setPen(QPen(Colour(marks, kMeasure), 1, Qt::DashLine));
        painter->drawLine(*marks.measure);
        painter->setPen(QPen(Colour(marks, kMeasure), 1));
        painter->drawEllipse(marks.measure->p1(), 3, 3);
        painter->drawEllipse(marks.measure->p2(), 3, 3);
    }
    if (marks.scaleBarPixels > 0) PaintScaleBar(painter, marks);
    if (!marks.message.isEmpty()) {
        painter->setPen(Colour(marks, kInk));
        painter->drawText(marks.band.adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, marks.message);
    }
    PaintLabel(painter, marks);
    painter->restore();
}
