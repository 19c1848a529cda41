// SPDX-License-Identifier: MIT
// Tests of the SVG device's text: coordinates of every size and sign, and colours, as written.
#include "devices/svg_device.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <climits>
#include <string>

namespace {

std::string Drawn(void (*draw)(SvgDevice*)) {
    QBuffer buffer;
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly));
    SvgDevice device(&buffer);
    device.Begin(640, 400, QStringLiteral("t"), 0xC0C0C0);
    draw(&device);
    EXPECT_TRUE(device.Finish());
    return buffer.data().toStdString();
}

TEST(SvgDevice, WritesCoordinatesOfEverySignAndSizeAndColoursInHex) {
    const std::string text = Drawn([](SvgDevice* d) {
        d->Line(0, 0, 12345, -7, PS_SOLID, 0x0A0B0C);
        d->Line(12345, -7, INT32_MIN, INT32_MAX, PS_SOLID, 0x0A0B0C);
        d->Line(-10, 9, 100, 90, PS_DASH, 0xFFEE01);
    });
    EXPECT_NE(text.find("width=\"640\" height=\"400\" viewBox=\"0 0 640 400\""), std::string::npos) << text;
    EXPECT_NE(text.find("<rect x=\"0\" y=\"0\" width=\"640\" height=\"400\" fill=\"#c0c0c0\"/>"), std::string::npos);
    EXPECT_NE(text.find("stroke=\"#0a0b0c\" points=\" 0,0 12345,-7 -2147483648,2147483647\""), std::string::npos)
        << text;
    EXPECT_NE(text.find("<line x1=\"-10\" y1=\"9\" x2=\"100\" y2=\"90\" stroke=\"#ffee01\""), std::string::npos) << text;
}

}  // namespace
