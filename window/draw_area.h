// SPDX-License-Identifier: MIT
// The drawing area: a widget that keeps the run's picture in an image of its size in device pixels
// (twice its size in each direction on a screen of twice the density) and shows it pixel for pixel;
// a run that replaces a finished picture draws into a second image, swapped in when it is over.
// The picture view grows it with the user's input and the marks' contents.
#pragma once
#include <QImage>
#include <QRect>
#include <QTransform>
#include <QWidget>

#include "window/picture_marks.h"
#include "window/user_view.h"

class CDrawArea : public QWidget {
public:
    explicit CDrawArea(QWidget* parent);

    // A run begins: returns the image it draws into, in device pixels. A finished picture stays on
    // screen, as the preview of its band, while the new one is drawn into the back image.
    QImage* PrepareRun();
    // The run is over: its picture, whose band is `band` (device pixels), is the shown one.
    void FinishRun(const QRect& band);
    // The next run's view is not the shown one: a finished picture stays as it is (scaled by a
    // resize) until that run is over, and no zoom or pan moves it.
    void KeepShownPicture();
    // Another program: its first run is seen as it grows, over no picture of the last one.
    void ForgetShownPicture() { m_pictureComplete = false; }
    // Shows the retained picture's strips again, not those of a back image left unfinished.
    void ShowFront();
    bool DrawingBack() const { return m_drawingBack; }
    // Device pixels to a widget pixel, and the widget's size in device pixels.
    double DeviceScale() const { return devicePixelRatioF(); }
    QSize DeviceSize() const;
    const QImage& Image() const { return m_image; }
    // Shows `image`, of the shown image's size, in place of a finished picture: a comparison's composed one.
    void ShowComposedPicture(const QImage& image);

    // Until a new run draws: the picture band (device pixels) as it is now, shown through `map`
    // (device pixels to device pixels) over the band, so a zoom or pan is seen at once on a long program.
    // After a resize the band is shown scaled into the band of the new size, centred. `movable`: the
    // band is of the shown view, so a zoom or pan may move it.
    void TakePreview(const QRect& band, bool movable);
    bool PreviewMovable() const { return m_previewMovable; }
    // Maps the preview by `move` (from the origin it was drawn at onto the new one); a move that is
    // not shown keeps the preview for a later move but paints the band as the run left it.
    void SetPreviewMove(const PreviewMove& move);
    void ClearPreview();
    bool HasPreview() const { return !m_preview.isNull(); }

    // The step-through's picture (of the shown view, in device pixels): the shown picture is dimmed
    // and this one's path drawn over it. Null: none. The image must outlive its showing.
    void SetStepImage(const QImage* image);
    // Whether a paint now shows the step-through's picture over the dimmed one.
    bool StepImageShown() const;

    // The area's ground and the step-through's fading in the dark rendition (the runs' pictures
    // are drawn dark by their devices).
    void SetDark(bool dark);
    bool Dark() const { return m_dark; }

    // What is shown over the picture, in widget pixels; repaints the area.
    void SetMarks(const PictureMarks& marks);
    const PictureMarks& Marks() const { return m_marks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The retained picture, first reallocated if the widget's size or its screen's density has
    // changed; a run draws into it in device pixels and is seen as it grows.
    QImage* PrepareImage();
    // The back image, sized likewise, for a run that keeps the shown picture on screen: its strips
    // are shown at once, its picture band only by SwapInBack.
    QImage* PrepareBack();
    // The back image becomes the shown one and the preview goes.
    void SwapInBack();
    // A rectangle of device pixels as the widget pixels that cover it.
    QRect WidgetRect(const QRect& device) const;
    void PaintStepImage(QPainter* painter) const;
    // The preview's band at the widget's present size: its margins to the edges stay.
    QRect PreviewTarget() const;

    QImage m_image;  // Format_RGB32; null while the widget has no area
    QImage m_back;   // where a run that keeps m_image on screen draws
    bool m_drawingBack = false;
    // m_image holds a run's finished picture (of the shown program), whose band is m_shownBand: a
    // new run keeps it on screen, drawing into m_back, until it is over.
    bool m_pictureComplete = false;
    QRect m_shownBand;
    const QImage* m_stepImage = nullptr;
    QImage m_preview;  // a copy of the band of m_image; null when no preview is shown
    QRect m_previewBand;
    QSize m_previewFrom;  // the size of the image the band was taken from
    QTransform m_previewMap;
    bool m_previewShown = true;
    bool m_previewMovable = false;
    PictureMarks m_marks;
    bool m_dark = false;
};
