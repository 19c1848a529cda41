// SPDX-License-Identifier: MIT
// Two programs compared: the composed picture's inks where each program draws, the fit of both,
// the verdict, and the command line's figures and SVG.
#include "services/program_comparison.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "render/palette.h"
#include "services/compare_run.h"
#include "services/picture_compose.h"
#include "tests/support/test_support.h"

namespace {

// Compares a plate with a copy whose hole has moved, first through ProgramComparison and
// ComposePictures directly and then through the program's command line. Compared() runs a pair to
// its end; the tests then turn coloured pixels back into model points with the shared fit and
// measure how far they lie from the lines each program should draw. The distance functions hold
// that expected geometry, so they have to change together with the two fixture files. The
// command-line cases need QUARNEL_BINARY and check the same pair in the JSON, the text, the PNG
// and the SVG.
const std::string kPlate = SourcePath("tests/fixtures/compare/plate.nc");
const std::string kMoved = SourcePath("tests/fixtures/compare/plate_hole_moved.nc");

// Both requests get the same size, dialect and view, so that only the programs differ. Begin takes
// the pair and Finish brings it to its end, after which the results can be read.
std::unique_ptr<ProgramComparison> Compared(const std::string& first, const std::string& second,
                                            bool oblique = false) {
    ViewRequest a = MakeRequest(first.c_str(), 627, 392);
    ViewRequest b = MakeRequest(second.c_str(), 627, 392);
    for (ViewRequest* r : {&a, &b}) {
        r->dialect = kDialectModern;
        r->oblique = oblique ? 1 : 0;
        // Set in the flat view too, where `oblique` is 0.
        r->obliqueTurn = kIsoTurn;
        r->obliqueTilt = kIsoTilt;
    }
    auto comparison = std::make_unique<ProgramComparison>();
    comparison->Begin(a, b);
    comparison->Finish();
    return comparison;
}

// Distance in model units from (x, y) to the segment (x0, y0)-(x1, y1).
double ToSegment(double x, double y, double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0, dy = y1 - y0;
    // t is the place of the nearest point along the line, held to 0..1 so that points past an end
    // are measured to that end. From (110,30) to the edge (100,0)-(100,60), t is 30 * 60 / 3600 =
    // 0.5 and the distance 10. The two ends must differ, or this divides by zero.
    double t = ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(x - x0 - t * dx, y - y0 - t * dy);
}

// Measured to the circle's line and not to its disc, so the centre of a hole of radius 8 is 8
// away.
double ToCircle(double x, double y, double cx, double cy, double r) { return std::fabs(std::hypot(x - cx, y - cy) - r); }

// The hole of 8 at the centre and the rapid to its start and back from the corner.
double ToHoleAndRapid(double x, double y, double cx) {
    // The hole starts at its left end: for cx = 38 the rapid runs from (0,0) to (30,30), for cx =
    // 48 to (40,30).
    return std::fmin(ToCircle(x, y, cx, 30, 8), ToSegment(x, y, 0, 0, cx - 8, 30));
}

// The nearest of the four edges of a plate 100 by 60 with one corner at the origin.
double ToOutline(double x, double y) {
    return std::fmin(std::fmin(ToSegment(x, y, 0, 0, 100, 0), ToSegment(x, y, 100, 0, 100, 60)),
                     std::fmin(ToSegment(x, y, 100, 60, 0, 60), ToSegment(x, y, 0, 60, 0, 0)));
}

// Calls `each` with the model point of every pixel of `ink` in the picture, at the pair's fit.
int64_t ForEachPixelOf(const QImage& image, const Fit& fit, QRgb ink,
                       const std::function<void(double x, double y)>& each) {
    int64_t count = 0;
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            // Alpha is forced to opaque, so only the colour decides.
            if ((image.pixel(px, py) | 0xFF000000u) != ink) continue;
            ++count;
            // Undoes the fit for the pixel's centre, with Y turned round because rows count
            // downwards. With originX 10 and scale 5, column 60 gives (60.5 - 10) / 5 = 10.1.
            each((px + 0.5 - fit.originX) / fit.scale, (fit.originY - py - 0.5) / fit.scale);
        }
    }
    return count;
}

TEST(ProgramComparison, InksWhatOnlyEachDrawsOnItsOwnHoleAndRapid) {
    const auto c = Compared(kPlate, kMoved);
    ASSERT_TRUE(c->Drawn(ProgramComparison::kFirst) && c->Drawn(ProgramComparison::kSecond));
    const QImage& picture = c->Picture();
    const Fit& fit = c->SharedFit();
    // One pixel in model units, so the tolerances below follow the scale of the picture.
    const double pixel = 1.0 / fit.scale;
    const int64_t red = ForEachPixelOf(picture, fit, kOnlyFirstInk, [&](double x, double y) {
        EXPECT_LT(ToHoleAndRapid(x, y, 38), 2 * pixel) << x << "," << y;
        // The sum is near zero only at the origin, where the rapid leaves the outline. Elsewhere
        // on the outline the distance from the origin keeps it large, so this rules out red at
        // that corner alone.
        EXPECT_GT(ToOutline(x, y) + std::hypot(x, y), 2 * pixel);
    });
    const int64_t green = ForEachPixelOf(picture, fit, kOnlySecondInk, [&](double x, double y) {
        EXPECT_LT(ToHoleAndRapid(x, y, 48), 2 * pixel) << x << "," << y;
    });
    // The reported counts must be those of the pixels really coloured in the picture.
    EXPECT_EQ(red, c->Counts().onlyFirst);
    EXPECT_EQ(green, c->Counts().onlySecond);
    EXPECT_FALSE(c->Counts().same);
    // Most of the first's hole is red: all but where the second's hole crosses it.
    int onRed = 0, round = 360;
    for (int i = 0; i < round; ++i) {
        const double a = i * 2 * M_PI / round;
        const int px = static_cast<int>(fit.originX + (38 + 8 * std::cos(a)) * fit.scale);
        const int py = static_cast<int>(fit.originY - (30 + 8 * std::sin(a)) * fit.scale);
        // The eight neighbours count too, since cutting to whole pixels can land beside the line.
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) near |= (picture.pixel(px + dx, py + dy) | 0xFF000000u) == kOnlyFirstInk;
        onRed += near ? 1 : 0;
    }
    // More than 252 of the 360 points. The holes' centres are 10 apart with radius 8, so the
    // circles cross, and lines shared near a crossing are not red.
    EXPECT_GT(onRed, round * 7 / 10);
    // The shared outline keeps the usual ink: no red or green along it, away from where the rapids leave it.
    for (double t = 5; t < 95; t += 0.5) {
        // Walks the top edge, Y 60, which both programs cut, and expects plain black.
        const int px = static_cast<int>(fit.originX + t * fit.scale), py = static_cast<int>(fit.originY - 60 * fit.scale);
        EXPECT_EQ(picture.pixel(px, py) | 0xFF000000u, 0xFF000000u) << t;
    }
}

TEST(ProgramComparison, AProgramAgainstItselfIsTheSameInEveryView) {
    for (bool oblique : {false, true}) {
        SCOPED_TRACE(oblique ? "oblique" : "XY");
        const auto self = Compared(kPlate, kPlate, oblique);
        EXPECT_TRUE(self->Counts().same);
        EXPECT_EQ(self->Counts().onlyFirst + self->Counts().onlySecond, 0);
        // The moved pair runs in the same view, so a comparison that calls everything equal would
        // fail here.
        const auto pair = Compared(kPlate, kMoved, oblique);
        EXPECT_FALSE(pair->Counts().same);
        EXPECT_GT(pair->Counts().onlyFirst, 100);
        EXPECT_GT(pair->Counts().onlySecond, 100);
    }
}

TEST(ProgramComparison, FitsBothProgramsIntoThePicture) {
    // The second's hole (X 130 .. 146) lies beyond the plate: the fit takes both.
    const std::string out = WriteTempFile("far_hole.nc", "G21 G90\nG0 X0 Y0\nG1 X100 Y0 F300\nG1 X100 Y60\n"
                                                         "G1 X0 Y60\nG1 X0 Y0\nG0 X130 Y30\nG2 X130 Y30 I8 J0\nM30\n");
    const auto c = Compared(kPlate, out);
    const Fit& fit = c->SharedFit();
    // Stays 0 if no pixel has the second's ink, and the last check then fails.
    int rightmost = 0;
    ForEachPixelOf(c->Picture(), fit, kOnlySecondInk, [&](double x, double) {
        rightmost = std::max(rightmost, static_cast<int>(fit.originX + x * fit.scale));
    });
    // 146 mm across 95 % of the picture's width, the right end within it.
    const Rect32& area = c->State(ProgramComparison::kFirst).layout.picture;
    // In a picture 600 wide the span would be 570 pixels, a scale of about 3.9 pixels per mm.
    EXPECT_NEAR(146 * fit.scale, 0.95 * (area.right - area.left), 2);
    EXPECT_LT(rightmost, area.right);
    // The hole must also come close to the right edge, which shows that it took part in the fit
    // and was not merely left room for.
    EXPECT_GT(rightmost, area.right - 20);
}

TEST(ProgramComparison, AProgramThatCannotBeReadIsNotCompared) {
    const auto c = Compared(kPlate, "/nonexistent/other.nc");
    // A failed file still brings the comparison to its end. There is then no composed picture, so
    // Picture() is null and has to be checked before use.
    EXPECT_TRUE(c->Over());
    EXPECT_TRUE(c->Drawn(ProgramComparison::kFirst) || !c->Drawn(ProgramComparison::kSecond));
    EXPECT_FALSE(c->Drawn(ProgramComparison::kSecond));
    EXPECT_TRUE(c->Picture().isNull());
    EXPECT_TRUE(c->State(ProgramComparison::kSecond).failed);
}

// The first line runs along row 4 from x 2 to 17; the second leaves row 5 for row 7 at x 10.
// Neighbours count diagonally too, so 7 pixels of the first, x 11 to 17, are its own. All 8 of the
// second's in row 7 are three rows away and count as its own.
TEST(ComposedPicture, TakesTheOtherWithinAPixelAsTheSameLine) {
    const QRgb grey = 0xFF000000u | Palette[kColourSilverGrey];
    QImage a(20, 10, QImage::Format_RGB32), b(20, 10, QImage::Format_RGB32);
    a.fill(grey);
    b.fill(grey);
    for (int x = 2; x < 18; ++x) {
        a.setPixel(x, 4, 0xFF000000u);
        b.setPixel(x, x < 10 ? 5 : 7, 0xFF000000u);  // a pixel off, then three
    }
    QImage out;
    const ComposedCounts counts = ComposePictures(a, b, QRect(0, 0, 20, 10), grey, &out);
    // Where the lines agree within a pixel, the pixels of both stay black and neither is dropped.
    EXPECT_EQ(out.pixel(5, 4), 0xFF000000u);
    EXPECT_EQ(out.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(out.pixel(12, 4), kOnlyFirstInk);
    EXPECT_EQ(out.pixel(12, 7), kOnlySecondInk);
    // (10, 4) is next to the second's (9, 5); (17, 4) and (18, 7) are past the other's line.
    EXPECT_EQ(counts.onlyFirst, 7);
    EXPECT_EQ(counts.onlySecond, 8);
    EXPECT_FALSE(counts.same);
}

#ifdef QUARNEL_BINARY
struct Output {
    int status;
    QByteArray out;
};

// Waits up to 60 seconds and fails the test if the program has not finished by then. Standard
// error is not returned.
Output RunQuarnel(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(QUARNEL_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardOutput()};
}

TEST(CompareCommand, JsonGivesBothProgramsTheirDifferencesAndTheVerdict) {
    const QString plate = QString::fromStdString(kPlate), moved = QString::fromStdString(kMoved);
    // The file after --compare is the second program; the plain argument is the first.
    const Output pair = RunQuarnel({"--json", "--compare", moved, plate});
    ASSERT_EQ(pair.status, 0);
    const QJsonObject c = QJsonDocument::fromJson(pair.out).object()["compare"].toObject();
    // The fallback values are those that fail: a missing "same" reads as true here and as false
    // for the self comparison, and a missing count there as -1.
    EXPECT_FALSE(c["same"].toBool(true));
    EXPECT_EQ(c["first"].toObject()["file"].toString(), plate);
    EXPECT_EQ(c["second"].toObject()["file"].toString(), moved);
    EXPECT_GT(c["only_first_pixels"].toInt(), 0);
    EXPECT_GT(c["only_second_pixels"].toInt(), 0);
    EXPECT_TRUE(c["differences"].toArray().contains(QStringLiteral("length")));
    // The moved hole stays inside the plate, so the bounds agree. The length differs because the
    // rapid to the hole grows from about 42.4 to 50.
    EXPECT_FALSE(c["differences"].toArray().contains(QStringLiteral("bounds")));
    const Output self = RunQuarnel({"--json", "--compare", plate, plate});
    const QJsonObject s = QJsonDocument::fromJson(self.out).object()["compare"].toObject();
    EXPECT_TRUE(s["same"].toBool(false));
    EXPECT_EQ(s["only_first_pixels"].toInt(-1), 0);
    EXPECT_TRUE(s["differences"].toArray().isEmpty());
}

TEST(CompareCommand, InfoSaysWhichFiguresDifferAndSvgHoldsThePngPicture) {
    const QString plate = QString::fromStdString(kPlate), moved = QString::fromStdString(kMoved);
    const Output info = RunQuarnel({"--info", "--figures", "--compare", moved, plate});
    EXPECT_TRUE(info.out.contains("Compared with " + moved.toUtf8() + ":\n"));
    EXPECT_TRUE(info.out.contains("Differences:\n  " + plate.toUtf8() + ": Length:"));
    EXPECT_FALSE(info.out.contains(": Bounds:"));
    EXPECT_TRUE(info.out.contains("Pictures: differ: "));
    // The verdict is the last line of the output.
    EXPECT_TRUE(RunQuarnel({"--info", "--compare", plate, plate}).out.endsWith("Pictures: the same\n"));

    QTemporaryDir folder;
    const QString png = folder.filePath("c.png"), svg = folder.filePath("c.svg");
    ASSERT_EQ(RunQuarnel({"--compare", moved, "--png", png, plate}).status, 0);
    ASSERT_EQ(RunQuarnel({"--compare", moved, "--svg", svg, plate}).status, 0);
    const QImage raster(png);
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), raster.size());
    // Not filled beforehand, so the equality below also needs the SVG to paint every pixel. It has
    // the raster's size, so nothing is scaled.
    QImage drawn(raster.size(), QImage::Format_RGB32);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    // QImage equality includes the pixel format, and a loaded PNG may have another one, hence the
    // conversion.
    EXPECT_EQ(drawn, raster.convertToFormat(QImage::Format_RGB32));
}
#endif

}  // namespace
