// SPDX-License-Identifier: MIT
// The composition of two pictures pixel by pixel, three scanlines of each at a time.
#include "services/picture_compose.h"

#include <cstring>

#include "render/palette.h"

namespace {


struct Scan {
    const QRgb* above;  // null at the picture's top
    const QRgb* line;
    const QRgb* below;  // null at its bottom
};

Scan ScanOf(const QImage& image, int y, const QRect& picture) {
    const auto row = [&](int at) { return reinterpret_cast<const QRgb*>(image.constScanLine(at)); };
    return {y > picture.top() ? row(y - 1) : nullptr, row(y), y < picture.bottom() ? row(y + 1) : nullptr};
}

// Whether the scan draws anything (any pixel not the background) at x or next to it, within the picture.
bool DrawsNear(const Scan& scan, int x, int left, int right, QRgb background) {
    const int from = x > left ? x - 1 : x, to = x < right ? x + 1 : x;
    for (const QRgb* line : {scan.above, scan.line, scan.below}) {
        if (!line) continue;
        for (int i = from; i <= to; ++i)
            if (line[i] != background) return true;
    }
    return false;
}

}  // namespace

ComposedCounts ComposePictures(const QImage& first, const QImage& second, const QRect& picture, QRgb background,
                               QImage* out) {
    ComposedCounts counts;
    *out = first.copy();
    const QRect area = picture & first.rect() & second.rect();
    if (area.isEmpty()) return counts;
    background |= 0xFF000000u;
    const QRgb gapWhite = 0xFF000000u | Palette[kColourWhite];
    const int left = area.left(), right = area.right();
    const size_t bytes = static_cast<size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const Scan a = ScanOf(first, y, area), b = ScanOf(second, y, area);
        QRgb* composed = reinterpret_cast<QRgb*>(out->scanLine(y));
        if (memcmp(a.line + left, b.line + left, bytes) != 0) counts.same = false;
        for (int x = left; x <= right; ++x) {
            const QRgb p = a.line[x] | 0xFF000000u, q = b.line[x] | 0xFF000000u;
            const bool inkP = p != background && p != gapWhite, inkQ = q != background && q != gapWhite;
            if (inkP) {
                if (DrawsNear(b, x, left, right, background)) continue;  // the first's own ink stays
                composed[x] = kOnlyFirstInk;
                ++counts.onlyFirst;
            } else if (inkQ) {
                const bool shared = DrawsNear(a, x, left, right, background);
                composed[x] = shared ? q : kOnlySecondInk;
                if (!shared) ++counts.onlySecond;
            } else if (p == background) {
                composed[x] = q;  // the second's gap, or the background
            }
        }
    }
    return counts;
}
