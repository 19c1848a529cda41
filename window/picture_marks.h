// SPDX-License-Identifier: MIT
// What the drawing area shows over the retained picture: a message, the label, the found move's
// highlight, the measure's rubber line, the origin mark and the scale bar. None of it is part of
// the picture, so a saved or exported picture is the run's alone.
#pragma once
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QVector>
#include <optional>

struct PictureMarks {
    QRect band;                   // the picture band the marks belong to (area pixels)
    QString message;              // in the band's middle: a failed run's reason or the start hint
    QString info;                 // the label's first rows, one a line: the found line, the measure, a note
    QString coordinates;          // the label's last row: the point under the pointer
    QVector<QLineF> highlight;    // the found move's pieces
    std::optional<QLineF> measure;  // the rubber line
    std::optional<QPointF> origin;  // where the program's zero is drawn
    double scaleBarPixels = 0;    // 0: no scale bar
    QString scaleBarText;
    std::optional<QPointF> pointer;  // the label keeps clear of it, and of the measured points
    std::optional<QPointF> tool;     // the step-through's tool, after the line reached
    bool dark = false;               // painted for the picture's dark rendition
    double toolRadius = 0;           // its radius in the view's pixels; 0: not known, a small marker
    int toolSide = 0;                // 0 seen from above; 1, 2: its body along the screen's up, right
};

class QPainter;

// Where the label of `size` goes in `band`: the top-left corner, or the top-right one when a
// point to keep clear (the pointer, a measured point) lies under the first or near it.
QRect PlaceLabel(const QRect& band, QSize size, const QVector<QPointF>& keepClear);

// Paints `marks` in area pixels.
void PaintPictureMarks(QPainter* painter, const PictureMarks& marks);

// The scale bar's length in model units: 1, 2 or 5 times a power of ten, the longest that is at
// most `maxPixels` long at `pixelsPerUnit`; 0 when no such length is meaningful.
double ScaleBarUnits(double pixelsPerUnit, double maxPixels);
