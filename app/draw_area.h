// The drawing area: a widget that keeps the run's picture in an image of its own size and shows it.
#pragma once
#include <QImage>
#include <QRect>
#include <QTransform>
#include <QWidget>

#include "app/picture_marks.h"
#include "app/user_view.h"

class CDrawArea : public QWidget {
public:
    explicit CDrawArea(QWidget* parent);

    // The retained picture, first reallocated if the widget's size has changed; a run draws into it.
    QImage* PrepareImage();
    const QImage& Image() const { return m_image; }

    // Until a new run draws: the picture band as it is now, shown through `map` (area pixels to
    // area pixels) over the band, so a zoom or pan is seen at once on a long program.
    void TakePreview(const QRect& band);
    // Maps the preview by `move` (from the origin it was drawn at onto the new one); a move that is
    // not shown keeps the preview for a later move but paints the band as the run left it.
    void SetPreviewMove(const PreviewMove& move);
    void ClearPreview();
    bool HasPreview() const { return !m_preview.isNull(); }

    // What is shown over the picture; repaints where the marks were and where they are.
    void SetMarks(const PictureMarks& marks);
    const PictureMarks& Marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;  // Format_RGB32; null while the widget has no area
    QImage m_preview;  // a copy of the band of m_image; null when no preview is shown
    QRect m_previewBand;
    QTransform m_previewMap;
    bool m_previewShown = true;
    PictureMarks m_marks;
};
