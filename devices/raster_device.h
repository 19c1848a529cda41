// SPDX-License-Identifier: MIT
// The drawing device over the pixels of a QImage (Format_RGB32): lines and fills written
// straight into the image with the rules of a GDI device context, text through QPainter.
#pragma once
#include <QFont>
#include <QImage>

#include "render/dark_palette.h"
#include "render/device.h"

class RasterDevice : public DrawDevice {
public:
    // `textScale`: the status font's size times this, for an image of a dense screen's pixels.
    explicit RasterDevice(QImage* image, double textScale = 1.0);

    // Draws every colour in its dark rendition from now on (off: as given).
    void SetDark(bool dark) { m_dark = dark; }

    void SetBkColor(uint32_t rgb) override;
    void SetBkMode(int32_t opaque) override;
    void SetTextColor(uint32_t rgb) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush, uint32_t rgb) override;
    void Text(int32_t x, int32_t y, const char* text, int32_t count) override;

private:
    // The image's first scanline, or null when there is nothing 32-bit to draw into.
    uint32_t* Pixels() const;
    // Sets m_pixels and the image's size, through Pixels() only when the image may have changed
    // since the last call; false when there is nothing to draw into.
    bool PreparePixels() {
        return (m_pixels && m_image->cacheKey() == m_pixelsKey && m_image->isDetached()) || RefreshPixels();
    }
    bool RefreshPixels();

    QImage* m_image;
    // What PreparePixels() last found: valid while the image's cache key is the one bits() left
    // and the image shares its data with no other QImage (so bits() would neither copy nor move).
    uint32_t* m_pixels = nullptr;
    qint64 m_pixelsKey = 0;
    int64_t m_width = 0;
    int64_t m_height = 0;
    int64_t m_stride = 0;  // pixels from one scanline to the next
    uint32_t m_bkColor = 0xFFFFFF;
    int32_t m_opaque = 1;
    uint32_t m_textColor = 0;
    double m_textScale = 1.0;
    bool m_dark = false;
    DarkColours m_darkLines;
    DarkColours m_darkFills;
    // The status font, looked up once: a lookup asks fontconfig, and each slice draws two texts.
    QFont m_font;
    bool m_fontMade = false;
};
