// The drawing device over a QPainter on a vector target (an SVG file): the same calls as strokes.
#pragma once
#include <QPainter>

#include "render/device.h"

class SvgDevice : public DrawDevice {
public:
    explicit SvgDevice(QPainter* painter);

    void SetBkColor(uint32_t rgb) override;
    void SetBkMode(int32_t opaque) override;
    void SetTextColor(uint32_t rgb) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush, uint32_t rgb) override;
    void Text(int32_t x, int32_t y, const char* text, int32_t count) override;

private:
    // The painter's target in its own pixels; nothing is drawn beyond it.
    QRect Bounds() const;

    QPainter* m_painter;
    uint32_t m_bkColor = 0xFFFFFF;
    int32_t m_opaque = 1;
    uint32_t m_textColor = 0;
};
