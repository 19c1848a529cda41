// SPDX-License-Identifier: MIT
// The drawing device that writes SVG text as it draws: a fixed buffer handed to an output
// device as it fills, so that memory does not grow with the program.
#pragma once
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <cstring>

#include "render/device.h"

class SvgDevice : public DrawDevice {
public:
    // Writes to `out`, which must outlive the device; nothing is written before Begin.
    explicit SvgDevice(QIODevice* out);

    // The document's head for a picture of width x height pixels, with its background.
    void Begin(int32_t width, int32_t height, const QString& title, uint32_t backgroundRgb);
    // Closes the document and hands over what is buffered. Returns false when a write failed.
    bool Finish();
    // False once a write to the output device has failed.
    bool Good() const { return m_good; }

    // Writes every colour in its dark rendition (off: as given); before Begin.
    void SetDark(bool dark) { m_dark = dark; }

    void SetBkColor(uint32_t rgb) override;
    void SetBkMode(int32_t opaque) override;
    void SetTextColor(uint32_t rgb) override;
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle, uint32_t rgb) override;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t brush, uint32_t rgb) override;
    void Text(int32_t x, int32_t y, const char* text, int32_t count) override;

private:
    void Put(const char* text, int64_t length);
    // Inline, so that a literal's length is counted by the compiler.
    void Put(const char* text) { Put(text, static_cast<int64_t>(strlen(text))); }
    void PutInt(int64_t value);
    // " x,y" of a polyline's points attribute.
    void PutPoint(int32_t x, int32_t y);
    void PutNumber(double value);  // two decimals at most, no trailing zeros
    void PutColour(uint32_t rgb);
    void PutEscaped(const QByteArray& utf8);
    void PutRect(int64_t x, int64_t y, int64_t w, int64_t h, uint32_t rgb);
    void EndPolyline();
    void OpenLineGroup();
    void CloseLineGroup();
    void Flush();

    static constexpr int kBufferSize = 64 * 1024;
    // A polyline is cut after this many points, so that no element grows without bound.
    static constexpr int kPolylinePoints = 4096;

    QIODevice* m_out;
    bool m_good = true;
    int32_t m_width = 0;
    int32_t m_height = 0;
    uint32_t m_bkColor = 0xFFFFFF;
    int32_t m_opaque = 1;
    uint32_t m_textColor = 0;
    // The open solid polyline: its colour, its last point and how many points it has.
    bool m_inLineGroup = false;
    bool m_inPolyline = false;
    uint32_t m_polylineRgb = 0;
    int32_t m_lastX = 0;
    int32_t m_lastY = 0;
    int32_t m_points = 0;
    int32_t m_used = 0;
    char m_buffer[kBufferSize];
    bool m_dark = false;
};
