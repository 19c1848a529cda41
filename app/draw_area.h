// The drawing area: a widget that keeps the run's picture in an image of its own size and shows it.
#pragma once
#include <QImage>
#include <QWidget>

class CDrawArea : public QWidget {
public:
    explicit CDrawArea(QWidget* parent);

    // The retained picture, first reallocated if the widget's size has changed; a run draws into it.
    QImage* PrepareImage();
    const QImage& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;  // Format_RGB32; null while the widget has no area
};
