// SPDX-License-Identifier: MIT
// Tests of the opaque pictures' PNG writer: read back by Qt pixel for pixel, with their resolution,
// and a write that fails or an image it does not write refused.
#include "services/png_writer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

namespace {

// Every pixel of its own colour, each channel different, so that a channel out of order shows.
QImage Pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y * 3) % 256));
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(2835);
    return image;
}

TEST(PngWriter, ReadsBackAsThePicturePixelForPixel) {
    for (const QSize size : {QSize(1, 1), QSize(37, 5), QSize(300, 200)}) {
        const QImage image = Pattern(size.width(), size.height());
        QBuffer buffer;
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(WriteOpaquePng(image, &buffer));
        QImage back;
        ASSERT_TRUE(back.loadFromData(buffer.data(), "PNG"));
        EXPECT_TRUE(back.convertToFormat(QImage::Format_RGB32) == image) << size.width() << "x" << size.height();
        EXPECT_EQ(back.dotsPerMeterX(), 3780);
        EXPECT_EQ(back.dotsPerMeterY(), 2835);
    }
}

TEST(PngWriter, RefusesAFailedWriteAndImagesWithAlpha) {
    const QImage image = Pattern(64, 64);
    QBuffer closed;  // not open: every write fails
    EXPECT_FALSE(WriteOpaquePng(image, &closed));
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    EXPECT_FALSE(WriteOpaquePng(image.convertToFormat(QImage::Format_ARGB32), &buffer));
    EXPECT_FALSE(WriteOpaquePng(QImage(), &buffer));
    EXPECT_EQ(buffer.size(), 0);
}

}  // namespace
