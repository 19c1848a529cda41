// SPDX-License-Identifier: MIT
// A horizontal slider with two handles, the lowest and the highest value of a range: the layers'
// bar shows the layers from one to the other with it.
#pragma once
#include <QWidget>
#include <cstdint>

class CRangeSlider : public QWidget {
    Q_OBJECT

public:
    explicit CRangeSlider(QWidget* parent = nullptr);

    // The values the handles may take, and the handles' values; no signal.
    void SetRange(int32_t least, int32_t most);
    void SetValues(int32_t low, int32_t high);
    int32_t Low() const { return m_low; }
    int32_t High() const { return m_high; }
    // As the user would: moves the handles (low <= high kept) and signals a change.
    void ChooseValues(int32_t low, int32_t high);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user moved a handle.
    void rangeChosen(int32_t low, int32_t high);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int32_t ValueAt(int x) const;
    int PlaceOf(int32_t value) const;

    int32_t m_least = 1;
    int32_t m_most = 1;
    int32_t m_low = 1;
    int32_t m_high = 1;
    int m_dragged = 0;  // 1 the low handle, 2 the high one, 0 none
};
