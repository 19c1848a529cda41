// SPDX-License-Identifier: MIT
// The raster device: GDI's cosmetic lines and brush fills written straight into a QImage's scanlines.
#include "devices/raster_device.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <initializer_list>

#include "devices/text_font.h"

namespace {

// Every pen pattern repeats within 24 pixels; bit k is set where pixel k of the period is drawn.
constexpr int kPatternPeriod = 24;

constexpr uint32_t PatternMask(std::initializer_list<int> runs) {
    uint32_t mask = 0;
    int pixel = 0;
    bool on = true;
    while (pixel < kPatternPeriod) {
        for (int run : runs) {
            for (int k = 0; k < run; ++k, ++pixel) {
                if (on) mask |= 1u << pixel;
            }
            on = !on;
        }
    }
    return mask;
}

// Indexed by PenStyle: solid, dash 18/6, dot 3/3, dash-dot 9,6,3,6, dash-dot-dot 9,3,3,3,3,3.
constexpr uint32_t kPenPatterns[] = {
    PatternMask({24}),
    PatternMask({18, 6}),
    PatternMask({3, 3}),
    PatternMask({9, 6, 3, 6}),
    PatternMask({9, 3, 3, 3, 3, 3}),
};

// The hatch lines of the cross brush lie on the rows and columns that are multiples of 8.
constexpr int32_t kHatchMask = 7;

constexpr uint32_t Opaque(uint32_t rgb) { return 0xFF000000u | (rgb & 0x00FFFFFFu); }

// Minor-axis offset of pixel i of a line that is n long on its major axis and m on its minor:
// i * m / n rounded to nearest with halves rounded down, which is where Bresenham's stepping from
// the start point puts it. i < n <= 2^32 and m <= n, so i * m fits in 64 bits unsigned.
int64_t MinorOffset(uint64_t i, uint64_t n, uint64_t m) {
    uint64_t product = i * m;
    uint64_t whole = product / n;
    uint64_t rest = product % n;
    return static_cast<int64_t>(whole + (2 * rest + n - 1) / (2 * n));
}

// 0 <= v < size, in one comparison.
bool Within(int32_t v, int64_t size) { return static_cast<uint64_t>(static_cast<int64_t>(v)) < static_cast<uint64_t>(size); }

// A line's pixels from the first one in the image on: its index, Bresenham's decision value there,
// the steps, how many pixels (at least one) and where the pen pattern stands at the first.
struct PixelRun {
    int64_t index;
    int64_t decision;
    int64_t majorStep;
    int64_t minorStep;
    int64_t stepUp;    // to the decision value after a pixel without a minor step
    int64_t stepDown;  // and after one with
    int64_t count;
    int phase;
};

// Sets the run's pixels in `colour`, solid or in the pen's pattern with the gaps in `gap` while opaque.
// Inlined into both paths of Line: a call with the run in memory costs more than a chord's pixels.
[[gnu::always_inline]] inline void PlotRun(uint32_t* pixels, const PixelRun& run, int32_t penStyle, uint32_t colour,
                                           bool fillGaps, uint32_t gap) {
    int64_t index = run.index;
    int64_t decision = run.decision;
    int64_t count = run.count;
    if (penStyle == PS_SOLID) {
        // Without a branch on the decision (masks, which the compiler keeps as arithmetic): the minor
        // steps of a slanted line come at no pattern a branch predictor could learn.
        const int64_t stepChange = run.stepDown - run.stepUp;
        for (;;) {
            pixels[index] = colour;
            if (--count == 0) break;
            const int64_t minor = -static_cast<int64_t>(decision > 0);
            index += run.majorStep + (run.minorStep & minor);
            decision += run.stepUp + (stepChange & minor);
        }
        return;
    }
    const uint32_t pattern = kPenPatterns[penStyle];
    int phase = run.phase;
    for (;;) {
        if ((pattern >> phase) & 1u) {
            pixels[index] = colour;
        } else if (fillGaps) {
            pixels[index] = gap;
        }
        if (--count == 0) break;
        phase = phase == kPatternPeriod - 1 ? 0 : phase + 1;
        // One pixel along the major axis, and along the minor one when the decision says so.
        if (decision > 0) {
            index += run.minorStep;
            decision += run.stepDown;
        } else {
            decision += run.stepUp;
        }
        index += run.majorStep;
    }
}

}  // namespace

RasterDevice::RasterDevice(QImage* image, double textScale) : m_image(image), m_textScale(textScale) {}

void RasterDevice::SetBkColor(uint32_t rgb) { m_bkColor = m_dark ? DarkColour(rgb) : rgb; }

void RasterDevice::SetBkMode(int32_t opaque) { m_opaque = opaque; }

void RasterDevice::SetTextColor(uint32_t rgb) { m_textColor = m_dark ? DarkColour(rgb) : rgb; }

uint32_t* RasterDevice::Pixels() const {
    if (!m_image || m_image->isNull() || m_image->depth() != 32) return nullptr;
    // bits() detaches a shared image, so the writes never reach another QImage's copy.
    return reinterpret_cast<uint32_t*>(m_image->bits());
}

// A copy of the image made since the last line (a saved picture, a preview) raises the reference
// count; a new image, a detach or a fill changes the key. Either way bits() is asked again.
bool RasterDevice::RefreshPixels() {
    m_pixels = Pixels();
    if (!m_pixels) return false;
    m_pixelsKey = m_image->cacheKey();
    m_width = m_image->width();
    m_height = m_image->height();
    m_stride = m_image->bytesPerLine() / 4;
    return true;
}

void RasterDevice::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) {
    if (m_dark) rgb = m_darkLines.Of(rgb);
    if (penStyle < PS_SOLID || penStyle >= PS_NULL) return;
    if (!PreparePixels()) return;
    const int64_t width = m_width;
    const int64_t height = m_height;
    const int64_t stride = m_stride;

    const int64_t dx = static_cast<int64_t>(x2) - x1;
    const int64_t dy = static_cast<int64_t>(y2) - y1;
    const int64_t adx = dx < 0 ? -dx : dx;
    const int64_t ady = dy < 0 ? -dy : dy;
    // n pixels along the major axis (the end pixel is not drawn), m steps on the minor axis.
    const bool xMajor = adx >= ady;
    const int64_t n = xMajor ? adx : ady;
    const int64_t m = xMajor ? ady : adx;
    if (n == 0) return;
    const int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;

    PixelRun run;
    run.majorStep = xMajor ? majorSign : majorSign * stride;
    run.minorStep = xMajor ? minorSign * stride : minorSign;
    run.stepUp = 2 * m;
    run.stepDown = 2 * m - 2 * n;
    // A line with both ends in the image, as nearly every line of a picture, is drawn whole.
    if (Within(x1, width) && Within(x2, width) && Within(y1, height) && Within(y2, height)) {
        run.index = y1 * stride + x1;
        run.decision = 2 * m - n;
        run.count = n;
        run.phase = 0;
        PlotRun(m_pixels, run, penStyle, Opaque(rgb), m_opaque != 0, Opaque(m_bkColor));
        return;
    }

    const int64_t majorStart = xMajor ? x1 : y1;
    const int64_t minorStart = xMajor ? y1 : x1;
    const int64_t majorSize = xMajor ? width : height;
    const int64_t minorSize = xMajor ? height : width;
    // The run of pixels i = first .. last whose major coordinate lies in the image.
    int64_t first, last;
    if (majorSign > 0) {
        first = std::max<int64_t>(0, -majorStart);
        last = std::min<int64_t>(n - 1, majorSize - 1 - majorStart);
    } else {
        first = std::max<int64_t>(0, majorStart - (majorSize - 1));
        last = std::min<int64_t>(n - 1, majorStart);
    }
    if (first > last) return;

    // The minor offset grows with i, so the pixels inside on the minor axis are one run too.
    const int64_t offsetLow = minorSign > 0 ? -minorStart : minorStart - (minorSize - 1);
    const int64_t offsetHigh = minorSign > 0 ? minorSize - 1 - minorStart : minorStart;
    auto offsetAt = [&](int64_t i) { return MinorOffset(static_cast<uint64_t>(i), n, m); };
    // A line cut only along its major axis needs no search: offsets 0 .. m are all in range.
    if (offsetLow > 0 || m > offsetHigh) {
        if (offsetAt(first) < offsetLow) {
            if (offsetAt(last) < offsetLow) return;
            int64_t below = first, atOrAbove = last;
            while (atOrAbove - below > 1) {
                int64_t mid = below + (atOrAbove - below) / 2;
                (offsetAt(mid) < offsetLow ? below : atOrAbove) = mid;
            }
            first = atOrAbove;
        }
        if (offsetAt(last) > offsetHigh) {
            if (offsetAt(first) > offsetHigh) return;
            int64_t atOrBelow = first, above = last;
            while (above - atOrBelow > 1) {
                int64_t mid = atOrBelow + (above - atOrBelow) / 2;
                (offsetAt(mid) > offsetHigh ? above : atOrBelow) = mid;
            }
            last = atOrBelow;
        }
    }

    // Bresenham's decision value at pixel `first`: 2m(i+1) - n - 2n*offset. Its terms can pass
    // 2^63 while the value stays within +-2n, so the difference is taken modulo 2^64.
    const int64_t offset = first == 0 ? 0 : offsetAt(first);
    const uint64_t twice = 2 * (static_cast<uint64_t>(m) * static_cast<uint64_t>(first + 1) -
                                static_cast<uint64_t>(n) * static_cast<uint64_t>(offset));
    run.decision = static_cast<int64_t>(twice) - n;

    const int64_t majorAt = majorStart + majorSign * first;
    const int64_t minorAt = minorStart + minorSign * offset;
    run.index = xMajor ? minorAt * stride + majorAt : majorAt * stride + minorAt;
    run.count = last - first + 1;
    // The pattern starts afresh at the line's start point, wherever the image cuts the line.
    run.phase = static_cast<int>(first % kPatternPeriod);
    PlotRun(m_pixels, run, penStyle, Opaque(rgb), m_opaque != 0, Opaque(m_bkColor));
}

void RasterDevice::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush, uint32_t rgb) {
    if (m_dark) rgb = m_darkFills.Of(rgb);
    if (!PreparePixels()) return;
    uint32_t* const pixels = m_pixels;
    const int32_t x0 = std::max<int32_t>(left, 0);
    const int32_t y0 = std::max<int32_t>(top, 0);
    const int32_t x1 = std::min<int32_t>(right, static_cast<int32_t>(m_width));
    const int32_t y1 = std::min<int32_t>(bottom, static_cast<int32_t>(m_height));
    if (x0 >= x1 || y0 >= y1) return;
    const int64_t stride = m_stride;
    const uint32_t colour = Opaque(rgb);

    if (brush != BRUSH_CROSS) {
        for (int32_t y = y0; y < y1; ++y) std::fill(pixels + y * stride + x0, pixels + y * stride + x1, colour);
        return;
    }
    // The hatch is anchored at the image origin, so adjoining fills continue one another's lines.
    const bool fillGaps = m_opaque != 0;
    const uint32_t gap = Opaque(m_bkColor);
    for (int32_t y = y0; y < y1; ++y) {
        uint32_t* row = pixels + y * stride;
        if ((y & kHatchMask) == 0) {
            std::fill(row + x0, row + x1, colour);
            continue;
        }
        for (int32_t x = x0; x < x1; ++x) {
            if ((x & kHatchMask) == 0) {
                row[x] = colour;
            } else if (fillGaps) {
                row[x] = gap;
            }
        }
    }
}

void RasterDevice::Text(int32_t x, int32_t y, const char* text, int32_t count) {
    if (!Pixels() || count <= 0) return;
    const QString string = DecodeText(text, count);
    if (!m_fontMade) {
        m_font = StatusFont();
        if (m_textScale != 1.0) m_font.setPixelSize(qRound(m_font.pixelSize() * m_textScale));
        m_fontMade = true;
    }
    const QFont& font = m_font;
    const QFontMetrics metrics(font);
    const int64_t textWidth = metrics.horizontalAdvance(string);
    const int64_t textHeight = metrics.height();
    // Texts that miss the image are skipped before far-off coordinates reach QPainter.
    if (x >= m_image->width() || y >= m_image->height() || x + textWidth <= 0 || y + textHeight <= 0) return;

    QPainter painter(m_image);
    painter.setFont(font);
    if (m_opaque) {
        painter.fillRect(QRect(x, y, static_cast<int>(textWidth), static_cast<int>(textHeight)),
                         QColor::fromRgb(Opaque(m_bkColor)));
    }
    painter.setPen(QColor::fromRgb(Opaque(m_textColor)));
    painter.drawText(x, y + metrics.ascent(), string);
}
