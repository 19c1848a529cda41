// SPDX-License-Identifier: MIT
// An opaque picture written as a PNG file by libpng, with the settings a line drawing wants.
#include "services/png_writer.h"

#include <png.h>

#include <QtEndian>

namespace {

constexpr int kZlibLevel = 1;

struct PngOutput {
    QIODevice* device;
    bool failed;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    PngOutput* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    if (out->failed) return;
    const qint64 size = static_cast<qint64>(length);
    if (out->device->write(reinterpret_cast<const char*>(data), size) != size) out->failed = true;
}

void FlushBytes(png_structp) {}

// libpng's errors jump back to the setjmp here: nothing between has a destructor to run.
bool WriteRows(png_structp png, png_infop info, const QImage& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                     static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    }
    png_set_compression_level(png, kZlibLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // A pixel of Format_RGB32 is the word 0xffRRGGBB: B, G, R, 0xff in memory on a little-endian
    // machine, 0xff, R, G, B on a big-endian one. libpng drops the filler and takes the order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_bgr(png);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < image.height(); ++y) png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WriteOpaquePng(const QImage& image, QIODevice* device) {
    if (image.format() != QImage::Format_RGB32 || image.isNull()) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    PngOutput out{device, false};
    bool written = false;
    if (info) {
        png_set_write_fn(png, &out, WriteBytes, FlushBytes);
        written = WriteRows(png, info, image);
    }
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return written && !out.failed;
}
