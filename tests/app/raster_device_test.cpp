// SPDX-License-Identifier: MIT
// Tests of the raster device: which pixels a line, a fill and a text set in the image.
#include "devices/raster_device.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "devices/text_font.h"

namespace {

// Colours read back with QImage::pixel carry a full alpha byte, because the image is RGB32, so the
// grey has 0xFF on top. The other three are handed to the device without alpha, and a comparison
// must first OR in 0xFF000000.
constexpr uint32_t kUntouched = 0xFF808080;
constexpr uint32_t kInk = 0x000000;
constexpr uint32_t kBack = 0xFFFFFF;
constexpr uint32_t kGreen = 0xC8FFC8;

using Pixels = std::vector<std::pair<int, int>>;

// The pixels that differ from the untouched grey, row by row.
Pixels DrawnPixels(const QImage& image) {
    // The order is by y, then x, whatever direction the device drew in, so expected lists must be
    // sorted that way. The leftward line from x = 6 is listed as 3, 4, 5, 6.
    Pixels drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kUntouched) drawn.push_back({x, y});
    return drawn;
}

// One row of pixels as text: 'X' ink, '-' background colour, '.' untouched.
std::string RowText(const QImage& image, int y) {
    std::string text;
    for (int x = 0; x < image.width(); ++x) {
        QRgb p = image.pixel(x, y);
        // Any other colour becomes '?', which no expected row contains, so a blended or wrong
        // colour fails the comparison.
        text += p == (0xFF000000 | kInk) ? 'X' : p == (0xFF000000 | kBack) ? '-' : p == kUntouched ? '.' : '?';
    }
    return text;
}

class RasterDeviceTest : public testing::Test {
protected:
    RasterDeviceTest() : image(48, 32, QImage::Format_RGB32), device(&image) {
        // A QImage made from a size has undefined pixels, so it must be filled before "untouched"
        // means anything.
        image.fill(kUntouched);
        device.SetBkColor(kBack);
        device.SetBkMode(1);
    }
    // Declared before the device, which is given its address: the image is constructed first and
    // destroyed last.
    QImage image;
    RasterDevice device;
};

// A tie is settled by steps from the start, so a line and its reverse may differ. Both shallow
// lines have offset 1.5 at x = 4 and keep 1: from y = 0 that gives (4, 1), from y = 3 upwards it
// gives (4, 2).
TEST_F(RasterDeviceTest, LineSetsBresenhamPixelsFromTheStartAndNeverTheEndPixel) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        Pixels expected;
    } cases[] = {
        {"rightwards", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"leftwards", 6, 3, 2, 3, {{3, 3}, {4, 3}, {5, 3}, {6, 3}}},
        {"downwards", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
        {"upwards", 4, 4, 4, 1, {{4, 2}, {4, 3}, {4, 4}}},
        {"zero length", 5, 5, 5, 5, {}},
        {"one pixel long", 5, 5, 6, 6, {{5, 5}}},
        {"diagonal up-left", 5, 5, 1, 1, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        // 3/8 per step; the tie at x = 4 (1.5) stays on the lower offset, counted from the start.
        {"shallow", 0, 0, 8, 3, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 3}}},
        {"shallow reversed", 8, 3, 0, 0, {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 3}}},
        {"steep", 0, 0, 3, 8, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {3, 7}}},
    };
    for (const Case& c : cases) {
        // Without a fresh fill the pixels of the previous case would be counted too.
        image.fill(kUntouched);
        device.Line(c.x1, c.y1, c.x2, c.y2, PS_SOLID, kInk);
        EXPECT_EQ(DrawnPixels(image), c.expected) << c.name;
    }
}

TEST_F(RasterDeviceTest, StyledPensFollowTheirPatternWithGapsInTheBackgroundWhileOpaque) {
    struct Case {
        int32_t style;
        int32_t opaque;
        const char* row;  // 48 pixels: two periods of every pattern
    } cases[] = {
        {PS_SOLID, 1, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
        {PS_DASH, 1, "XXXXXXXXXXXXXXXXXX------XXXXXXXXXXXXXXXXXX------"},
        {PS_DASH, 0, "XXXXXXXXXXXXXXXXXX......XXXXXXXXXXXXXXXXXX......"},
        {PS_DOT, 1, "XXX---XXX---XXX---XXX---XXX---XXX---XXX---XXX---"},
        {PS_DASHDOT, 1, "XXXXXXXXX------XXX------XXXXXXXXX------XXX------"},
        {PS_DASHDOTDOT, 0, "XXXXXXXXX...XXX...XXX...XXXXXXXXX...XXX...XXX..."},
        {PS_NULL, 1, "................................................"},
    };
    for (const Case& c : cases) {
        image.fill(kUntouched);
        // The mode decides only the gaps: 1 paints them in the background colour, 0 leaves the
        // grey. PS_NULL draws nothing even with 1.
        device.SetBkMode(c.opaque);
        // The end x = 48 is itself left out, so the line covers columns 0 to 47, the full row.
        device.Line(0, 2, 48, 2, c.style, kInk);
        EXPECT_EQ(RowText(image, 2), c.row) << "style " << c.style << " opaque " << c.opaque;
    }
}

TEST_F(RasterDeviceTest, PatternIsCountedAlongTheLongAxisAndRestartsWithEveryLine) {
    // A steep line steps its pattern once per row.
    device.Line(0, 0, 4, 30, PS_DASH, kInk);
    std::string column;
    for (int y = 0; y < 30; ++y) {
        // The line stays within columns 0 to 4, so the first changed pixel there is the row's
        // pixel. If none is found x ends at 5, and the row counts as '-', just like a gap.
        int x = 0;
        while (x < 5 && image.pixel(x, y) == kUntouched) ++x;
        column += x < 5 && image.pixel(x, y) == (0xFF000000 | kInk) ? 'X' : '-';
    }
    // 30 rows are one period of 18 on and 6 off, then 6 rows of the next dash.
    EXPECT_EQ(column, "XXXXXXXXXXXXXXXXXX------XXXXXX");

    image.fill(kUntouched);
    device.Line(0, 2, 20, 2, PS_DASH, kInk);
    device.Line(20, 2, 44, 2, PS_DASH, kInk);
    // The first line ends 2 pixels into its gap. The second starts a new dash at x = 20 instead of
    // finishing that gap, and runs 18 on and 6 off up to column 43.
    EXPECT_EQ(RowText(image, 2), "XXXXXXXXXXXXXXXXXX--XXXXXXXXXXXXXXXXXX------....");
}

TEST_F(RasterDeviceTest, LinesGoIntoTheImageAsItIsNowAndNeverIntoACopyOfIt) {
    device.Line(0, 0, 4, 0, PS_SOLID, kInk);
    const QImage copy = image;  // shares the pixels until one of the two is written
    // This write makes the shared QImage detach, which moves its pixels. A pixel pointer kept from
    // the first line would now write into the copy.
    device.Line(0, 1, 4, 1, PS_SOLID, kInk);
    EXPECT_EQ(DrawnPixels(copy), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(DrawnPixels(image).size(), 8u);

    // A new image of another size in the same QImage, as the window gives a resized area.
    image = QImage(64, 40, QImage::Format_RGB32);
    image.fill(kUntouched);
    // Both drawings lie outside the old 48 x 32 area, so clipping to a remembered size would lose
    // them.
    device.Line(60, 39, 63, 39, PS_SOLID, kInk);
    device.FillRect(60, 30, 62, 31, BRUSH_SOLID, kInk);
    EXPECT_EQ(DrawnPixels(image), (Pixels{{60, 30}, {61, 30}, {60, 39}, {61, 39}, {62, 39}}));

    // Swapped with another image, as the window swaps its shown and its back picture.
    QImage other(64, 40, QImage::Format_RGB32);
    other.fill(kUntouched);
    image.swap(other);
    // swap exchanges the contents, not the addresses: the device still points to `image`, which
    // now holds the other picture. The 5 pixels drawn before went with `other`.
    device.Line(0, 2, 2, 2, PS_SOLID, kInk);
    EXPECT_EQ(DrawnPixels(image), (Pixels{{0, 2}, {1, 2}}));
    EXPECT_EQ(DrawnPixels(other).size(), 5u);
}

TEST_F(RasterDeviceTest, FillExcludesRightAndBottomEdges) {
    device.FillRect(2, 3, 6, 5, BRUSH_SOLID, kInk);
    EXPECT_EQ(DrawnPixels(image), (Pixels{{2, 3}, {3, 3}, {4, 3}, {5, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
    image.fill(kUntouched);
    // A rectangle of no width and one with its corners reversed are both empty; the corners are
    // not put in order first.
    device.FillRect(7, 7, 7, 20, BRUSH_SOLID, kInk);
    device.FillRect(9, 9, 5, 5, BRUSH_SOLID, kInk);
    EXPECT_TRUE(DrawnPixels(image).empty());
}

TEST_F(RasterDeviceTest, CrossHatchLinesLieOnMultiplesOfEightFromTheImageOrigin) {
    for (int32_t opaque : {1, 0}) {
        image.fill(kUntouched);
        device.SetBkMode(opaque);
        // The corner (3, 5) is off the grid on purpose: the first hatch lines must be at x = 8 and
        // y = 8, not at the rectangle's own edges.
        device.FillRect(3, 5, 30, 27, BRUSH_CROSS, kGreen);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = x >= 3 && x < 30 && y >= 5 && y < 27;
                QRgb expected = kUntouched;
                // The hatch is tested first because it lies over the background; only the pixels
                // between its lines depend on the mode.
                if (inside && (x % 8 == 0 || y % 8 == 0)) expected = 0xFF000000 | kGreen;
                else if (inside && opaque) expected = 0xFF000000 | kBack;
                ASSERT_EQ(image.pixel(x, y), expected) << "x " << x << " y " << y << " opaque " << opaque;
            }
        }
    }
}

TEST(RasterDeviceClipping, LinesFromFarOutsideSetTheSamePixelsInsideAsIfUnclipped) {
    QImage image(16, 12, QImage::Format_RGB32);
    RasterDevice device(&image);
    // Transparent, so that the gap of the cut dash stays grey and DrawnPixels lists the dashes
    // alone.
    device.SetBkMode(0);
    struct Case {
        const char* name;
        // The full-range diagonal has a difference of 4294967295, which does not fit in int32_t,
        // so the device needs wider arithmetic to place it.
        int32_t x1, y1, x2, y2;
        Pixels expected;
        // Last and with a default, so that only the dashed case has to name a style.
        int32_t style = PS_SOLID;
    } cases[] = {
        // Pixel 0 is exactly half way, where the step is not taken; pixel 1 is past it.
        {"half-way tie from the left", -1000000000, 5, 1000000000, 6,
         {{0, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 6}, {11, 6}, {12, 6},
          {13, 6}, {14, 6}, {15, 6}}},
        {"same tie from the right", 1000000000, 6, -1000000000, 5,
         {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}, {10, 6}, {11, 6}, {12, 6},
          {13, 6}, {14, 6}, {15, 6}}},
        {"full-range diagonal", INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX,
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}}},
        {"steep from far above, ending inside", 3, -2000000000, 3, 4, {{3, 0}, {3, 1}, {3, 2}, {3, 3}}},
        {"passing by", INT32_MIN, 20, INT32_MAX, 13, {}},
        // The dash began 10 pixels left of the image: 8 more pixels on, 6 off, then on again.
        {"dash cut at the left edge", -10, 2, 30, 2,
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {14, 2}, {15, 2}}, PS_DASH},
    };
    for (const Case& c : cases) {
        image.fill(kUntouched);
        device.Line(c.x1, c.y1, c.x2, c.y2, c.style, kInk);
        EXPECT_EQ(DrawnPixels(image), c.expected) << c.name;
    }
}

TEST(RasterDeviceClipping, NothingIsWrittenOutsideTheImageWhateverTheCoordinates) {
    // The image sits inside a larger buffer: guard rows above and below, guard columns on each row.
    constexpr int kWidth = 20, kHeight = 10, kGuardRows = 4, kStride = kWidth + 6;
    // Differs from every colour drawn here, so a stray write of any of them shows.
    constexpr uint32_t kGuard = 0xFF123456;
    std::vector<uint32_t> buffer((kHeight + 2 * kGuardRows) * kStride, kGuard);
    // The image starts 4 rows of 26 pixels in, at element 104. A write left of column 0 lands in
    // the guard columns of the row before.
    uchar* first = reinterpret_cast<uchar*>(buffer.data() + kGuardRows * kStride);
    // QImage neither copies nor owns this memory, so the buffer must outlive it. The stride is
    // given in bytes, 26 * 4 = 104, where the visible row takes only 80.
    QImage image(first, kWidth, kHeight, kStride * 4, QImage::Format_RGB32);
    image.fill(kUntouched);
    RasterDevice device(&image);
    // Opaque, so that the writes for pattern gaps and hatch background are tried as well.
    device.SetBkMode(1);

    // The extremes of the type, where differences overflow 32 bits, and the values on both sides
    // of each edge. Four coordinates from 10 values make 10000 combinations for each of the four
    // calls.
    const int32_t values[] = {INT32_MIN, -2000000000, -1, 0, 5, kWidth - 1, kWidth, kHeight, 2000000000, INT32_MAX};
    for (int32_t a : values)
        for (int32_t b : values)
            for (int32_t c : values)
                for (int32_t d : values) {
                    device.Line(a, b, c, d, PS_SOLID, kInk);
                    device.Line(a, b, c, d, PS_DASHDOTDOT, kInk);
                    device.FillRect(a, b, c, d, BRUSH_SOLID, kInk);
                    device.FillRect(a, b, c, d, BRUSH_CROSS, kGreen);
                }
    for (int32_t a : values)
        for (int32_t b : values) device.Text(a, b, "Axes:XY", 7);

    for (int row = 0; row < kHeight + 2 * kGuardRows; ++row) {
        for (int column = 0; column < kStride; ++column) {
            const bool inImage = row >= kGuardRows && row < kGuardRows + kHeight && column < kWidth;
            if (!inImage) {
                ASSERT_EQ(buffer[row * kStride + column], kGuard) << "row " << row << " column " << column;
            }
        }
    }
}

TEST(TextDecoding, BytesAreWindows1250) {
    // The '&' also ends the escape \x9E: a hex digit such as the 'A' placed right after it would
    // be read as part of the number. It must come out as an ordinary character.
    EXPECT_EQ(DecodeText("\x8A\xE8\x9E&A", 5), QString::fromUtf8("Ščž&A"));
    // The length decides where the text ends, not the terminating zero.
    EXPECT_EQ(DecodeText("abc", 2), QStringLiteral("ab"));
}

TEST_F(RasterDeviceTest, TextSitsAtItsTopLeftPointInEightPixelCellsOnAnOpaqueBackground) {
    device.SetTextColor(kInk);
    device.SetBkColor(kBack);
    device.Text(4, 6, "Hi&j", 4);
    // The bounds start inside out, so the first pixel sets all four, and a text that draws nothing
    // fails the checks below.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    bool ink = false;
    for (auto [x, y] : DrawnPixels(image)) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        ink = ink || image.pixel(x, y) == (0xFF000000 | kInk);
    }
    // The background box is the text's cells: 4 characters of 8 pixels, at most 17 rows (a strip).
    EXPECT_EQ(left, 4);
    // 4 + 32 - 1 = 35: the '&' takes a cell of its own like the other three characters.
    EXPECT_EQ(right, 4 + 4 * 8 - 1);
    EXPECT_EQ(top, 6);
    EXPECT_LE(bottom - top + 1, 17);
    EXPECT_GE(bottom - top + 1, 13);
    EXPECT_TRUE(ink);

    image.fill(kUntouched);
    device.SetBkMode(0);
    device.Text(4, 6, "Hi", 2);
    // Without a background each changed pixel must be pure ink, so smoothed glyph edges would fail
    // here.
    for (auto [x, y] : DrawnPixels(image)) ASSERT_EQ(image.pixel(x, y), 0xFF000000 | kInk);
}

}  // namespace
