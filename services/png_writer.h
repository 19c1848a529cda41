// SPDX-License-Identifier: MIT
// An opaque picture written as a PNG file by libpng, with the settings a line drawing wants.
#pragma once
#include <QIODevice>
#include <QImage>

// Writes an image of Format_RGB32 to `device` as 8-bit RGB: zlib's level 1 (as Qt's writer at the
// exports' quality) and no row filters. A line drawing deflates as small without them, and choosing
// them row by row, as Qt's writer has libpng do, costs three times the deflating. False for another
// format, a failed write or an error of libpng.
bool WriteOpaquePng(const QImage& image, QIODevice* device);
