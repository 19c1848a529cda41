// SPDX-License-Identifier: MIT
// The vector device: SVG text streamed to a file, consecutive solid lines of one colour merged into polylines.
#include "devices/svg_device.h"

#include <QByteArray>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "devices/text_font.h"
#include "render/dark_palette.h"

namespace {

// On and off runs in pixels along the line's longer axis, as the raster device steps them.
struct DashRuns {
    int count;
    double runs[6];
};

DashRuns DashRunsOf(int32_t penStyle) {
    switch (penStyle) {
    case PS_DASH: return {2, {18, 6}};
    case PS_DOT: return {2, {3, 3}};
    case PS_DASHDOT: return {4, {9, 6, 3, 6}};
    case PS_DASHDOTDOT: return {6, {9, 3, 3, 3, 3, 3}};
    default: return {0, {}};
    }
}

// The hatch lines of the cross brush lie on the rows and columns that are multiples of 8.
constexpr int64_t kHatchPitch = 8;

int64_t NextMultiple(int64_t value, int64_t pitch) {
    int64_t rest = value % pitch;
    if (rest < 0) rest += pitch;
    return rest == 0 ? value : value + (pitch - rest);
}

}  // namespace

SvgDevice::SvgDevice(QIODevice* out) : m_out(out) {}

void SvgDevice::Flush() {
    if (m_used > 0 && m_good && m_out->write(m_buffer, m_used) != m_used) m_good = false;
    m_used = 0;
}

void SvgDevice::Put(const char* text, int64_t length) {
    while (length > 0) {
        if (m_used == kBufferSize) Flush();
        const int64_t n = std::min<int64_t>(length, kBufferSize - m_used);
        memcpy(m_buffer + m_used, text, static_cast<size_t>(n));
        m_used += static_cast<int32_t>(n);
        text += n;
        length -= n;
    }
}

// Digits and colours are written by hand: snprintf's reading of its format took more of an export
// than drawing the moves.
void SvgDevice::PutInt(int64_t value) {
    char digits[24];
    char* const end = digits + sizeof digits;
    char* at = end;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *--at = '-';
    Put(at, end - at);
}

void SvgDevice::PutNumber(double value) {
    char digits[40];
    int n = snprintf(digits, sizeof digits, "%.2f", value);
    while (n > 0 && digits[n - 1] == '0') --n;
    if (n > 0 && digits[n - 1] == '.') --n;
    Put(digits, n);
}

void SvgDevice::PutColour(uint32_t rgb) {
    if (m_dark) rgb = DarkColour(rgb);
    static constexpr char kHexDigits[] = "0123456789abcdef";
    char text[7] = {'#'};
    for (int i = 0; i < 6; ++i) text[1 + i] = kHexDigits[(rgb >> (20 - 4 * i)) & 0xFu];
    Put(text, 7);
}

void SvgDevice::PutEscaped(const QByteArray& utf8) {
    for (char c : utf8) {
        if (c == '&') {
            Put("&amp;");
        } else if (c == '<') {
            Put("&lt;");
        } else if (c == '>') {
            Put("&gt;");
        } else if (c == '"') {
            Put("&quot;");
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            Put("?");  // no XML 1.0 document may hold other control characters, even escaped
        } else {
            Put(&c, 1);
        }
    }
}

void SvgDevice::PutPoint(int32_t x, int32_t y) {
    Put(" ");
    PutInt(x);
    Put(",");
    PutInt(y);
}

void SvgDevice::PutRect(int64_t x, int64_t y, int64_t w, int64_t h, uint32_t rgb) {
    Put("<rect x=\"");
    PutInt(x);
    Put("\" y=\"");
    PutInt(y);
    Put("\" width=\"");
    PutInt(w);
    Put("\" height=\"");
    PutInt(h);
    Put("\" fill=\"");
    PutColour(rgb);
    Put("\"/>\n");
}

void SvgDevice::Begin(int32_t width, int32_t height, const QString& title, uint32_t backgroundRgb) {
    m_width = width;
    m_height = height;
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"");
    PutInt(width);
    Put("\" height=\"");
    PutInt(height);
    Put("\" viewBox=\"0 0 ");
    PutInt(width);
    Put(" ");
    PutInt(height);
    Put("\">\n<title>");
    PutEscaped(title.toUtf8());
    Put("</title>\n<desc>Tool path drawn by Quarnel</desc>\n");
    PutRect(0, 0, width, height, backgroundRgb);
}

bool SvgDevice::Finish() {
    CloseLineGroup();
    Put("</svg>\n");
    Flush();
    return m_good;
}

void SvgDevice::SetBkColor(uint32_t rgb) { m_bkColor = rgb; }

void SvgDevice::SetBkMode(int32_t opaque) { m_opaque = opaque; }

void SvgDevice::SetTextColor(uint32_t rgb) { m_textColor = rgb; }

void SvgDevice::EndPolyline() {
    if (!m_inPolyline) return;
    Put("\"/>\n");
    m_inPolyline = false;
}

void SvgDevice::OpenLineGroup() {
    if (m_inLineGroup) return;
    // Lines run through pixel centres, so that a 1-unit stroke covers the raster device's pixels.
    Put("<g fill=\"none\" stroke-width=\"1\" shape-rendering=\"crispEdges\" transform=\"translate(0.5 0.5)\">\n");
    m_inLineGroup = true;
}

void SvgDevice::CloseLineGroup() {
    EndPolyline();
    if (!m_inLineGroup) return;
    Put("</g>\n");
    m_inLineGroup = false;
}

void SvgDevice::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) {
    if (penStyle < PS_SOLID || penStyle >= PS_NULL || (x1 == x2 && y1 == y2)) return;
    rgb &= 0xFFFFFFu;
    OpenLineGroup();
    if (penStyle == PS_SOLID) {
        const bool continues = m_inPolyline && rgb == m_polylineRgb && x1 == m_lastX && y1 == m_lastY &&
                               m_points < kPolylinePoints;
        if (!continues) {
            EndPolyline();
            Put("<polyline stroke=\"");
            PutColour(rgb);
            Put("\" points=\"");
            PutPoint(x1, y1);
            m_inPolyline = true;
            m_polylineRgb = rgb;
            m_points = 1;
        }
        PutPoint(x2, y2);
        m_lastX = x2;
        m_lastY = y2;
        ++m_points;
        return;
    }

    // A styled line is an element of its own: its pattern starts afresh at its start, as on the
    // raster device, and advances a step per pixel of the longer axis, so along a slanted line
    // each run is longer by length / longer-axis pixels.
    EndPolyline();
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double major = std::max(std::fabs(dx), std::fabs(dy));
    const double stretch = std::sqrt(dx * dx + dy * dy) / major;
    const DashRuns dashes = DashRunsOf(penStyle);
    for (int layer = m_opaque ? 0 : 1; layer < 2; ++layer) {
        // While the mode is opaque the gaps show the background colour: a solid line beneath.
        Put("<line x1=\"");
        PutInt(x1);
        Put("\" y1=\"");
        PutInt(y1);
        Put("\" x2=\"");
        PutInt(x2);
        Put("\" y2=\"");
        PutInt(y2);
        Put("\" stroke=\"");
        PutColour(layer == 0 ? m_bkColor : rgb);
        if (layer == 1) {
            Put("\" stroke-dasharray=\"");
            for (int i = 0; i < dashes.count; ++i) {
                if (i > 0) Put(",");
                PutNumber(dashes.runs[i] * stretch);
            }
        }
        Put("\"/>\n");
    }
}

void SvgDevice::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush, uint32_t rgb) {
    const int64_t x0 = std::max<int64_t>(left, 0);
    const int64_t y0 = std::max<int64_t>(top, 0);
    const int64_t x1 = std::min<int64_t>(right, m_width);
    const int64_t y1 = std::min<int64_t>(bottom, m_height);
    if (x0 >= x1 || y0 >= y1) return;
    CloseLineGroup();
    if (brush != BRUSH_CROSS) {
        PutRect(x0, y0, x1 - x0, y1 - y0, rgb);
        return;
    }
    if (m_opaque) PutRect(x0, y0, x1 - x0, y1 - y0, m_bkColor);
    // The hatch is anchored at the picture's origin, as on the raster device.
    for (int64_t row = NextMultiple(y0, kHatchPitch); row < y1; row += kHatchPitch) PutRect(x0, row, x1 - x0, 1, rgb);
    for (int64_t column = NextMultiple(x0, kHatchPitch); column < x1; column += kHatchPitch)
        PutRect(column, y0, 1, y1 - y0, rgb);
}

void SvgDevice::Text(int32_t x, int32_t y, const char* text, int32_t count) {
    if (count <= 0) return;
    const QString string = DecodeText(text, count);
    const QFont font = StatusFont();
    const QFontMetrics metrics(font);
    const int64_t textWidth = metrics.horizontalAdvance(string);
    const int64_t textHeight = metrics.height();
    if (x >= m_width || y >= m_height || x + textWidth <= 0 || y + textHeight <= 0) return;
    CloseLineGroup();
    if (m_opaque) PutRect(x, y, textWidth, textHeight, m_bkColor);
    Put("<text x=\"");
    PutInt(x);
    Put("\" y=\"");
    PutInt(static_cast<int64_t>(y) + metrics.ascent());
    Put("\" font-family=\"");
    PutEscaped(QFontInfo(font).family().toUtf8());
    Put(", monospace\" font-size=\"");
    PutInt(QFontInfo(font).pixelSize());
    Put("px\" fill=\"");
    PutColour(m_textColor);
    Put("\" xml:space=\"preserve\">");
    PutEscaped(string.toUtf8());
    Put("</text>\n");
}
