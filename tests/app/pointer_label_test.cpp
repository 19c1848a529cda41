// SPDX-License-Identifier: MIT
// The picture area's texts and the measure's arithmetic: numbers as a user reads them, the axes
// named by the shown pair, the scale bar's round lengths.
#include "services/pointer_label.h"
#include "state/view_request.h"
#include "state/view_state.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cmath>

#include "window/measure_tool.h"
#include "window/picture_marks.h"

#include <QImage>
#include <QPainter>

namespace {

TEST(PointerLabel, ModelNumbersKeepFourDecimalsWithoutTrailingZerosOrANegativeZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0, "0"},       {12.5, "12.5"},       {-3.25, "-3.25"}, {1e-5, "0"},
                 {-1e-5, "0"},   {-0.0001, "-0.0001"}, {100, "100"},     {2.00004, "2"},
                 {2.00006, "2.0001"}, {-1234567.125, "-1234567.125"}};
    for (const auto& c : cases) EXPECT_EQ(ModelNumber(c.value), c.text) << c.value;
    EXPECT_EQ(ModelNumber(1250, 0), "1250");  // no decimals: the zeros of the integer stay
    EXPECT_EQ(ModelNumber(-0.04, 1), "0");
    EXPECT_EQ(ModelNumber(2.96, 1), "3");
}

TEST(PointerLabel, DecimalsTellOnePixelFromTheNext) {
    const struct {
        double pixelsPerUnit;
        int decimals;
    } cases[] = {{0.5, 0}, {1, 0}, {5.4, 1}, {10, 1}, {10.5, 2}, {250, 3}, {1e7, 4}, {0, 4}};
    for (const auto& c : cases) EXPECT_EQ(DecimalsForScale(c.pixelsPerUnit), c.decimals) << c.pixelsPerUnit;
}

TEST(PointerLabel, CoordinatesAreNamedByThePairsLettersFirstAxisFirstWithOneNumberOfDecimals) {
    EXPECT_EQ(CoordinateText("XY", 12.5, -3.25, 2), "X 12.50  Y -3.25");
    EXPECT_EQ(CoordinateText("XZ", 0, 7, 0), "X 0  Z 7");
    EXPECT_EQ(CoordinateText("XY", 12.345, -0.04, 1), "X 12.3  Y 0.0");
    EXPECT_EQ(CoordinateText("XY", 14.9, 11.3125, 2), "X 14.90  Y 11.31");
    // A lathe's program in diameter mode: X is the diameter, in either place of the pair.
    EXPECT_EQ(CoordinateText("ZX", -3, 12.5, 1, true), "Z -3.0  X 25.0");
    EXPECT_EQ(CoordinateText("XZ", 12.5, -3, 1, true), "X 25.0  Z -3.0");
}

TEST(PointerLabel, LineTextsAndReasons) {
    EXPECT_EQ(ProgramLineText(6, "N40 G1 X90\tY0\r"), "line 6: N40 G1 X90 Y0 ");
    EXPECT_EQ(FailureText("/no/such.nc", ENOENT), "/no/such.nc: No such file or directory");
    EXPECT_EQ(FailureText("dir", EISDIR), "dir: Is a directory");
    // A program's error names the program, unless it is in an outside subroutine file it names.
    ViewState state{};
    state.programErrorLine = 2;
    snprintf(state.programError, sizeof state.programError, "line 2: bad O-word");
    EXPECT_EQ(RunFailureText("main.ngc", state), "main.ngc: line 2: bad O-word");
    snprintf(state.programError, sizeof state.programError, "sub.ngc: line 4: bad O-word");
    state.programErrorOutside = 1;
    EXPECT_EQ(RunFailureText("main.ngc", state), "sub.ngc: line 4: bad O-word");
}

TEST(PointerLabel, ReadingNotesNameWhatWasPassedOverOrHowToSwitch) {
    const struct {
        int32_t dialect, unevaluated, hint;
        const char* note;
    } cases[] = {
        {kDialectModern, 0, 1, ""},
        {kDialectModern, 1, 0, "1 line the reading cannot follow (codes RS-274/NGC does not define, lines too long to read) was passed over"},
        {kDialectModern, 12, 1, "12 lines the reading cannot follow (codes RS-274/NGC does not define, lines too long to read) were passed over"},
        {kDialectClassic, 5, 0, ""},
        {kDialectClassic, 0, 1, "this program has ( ) or ; comments; KEY reads it as an RS-274/NGC program"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadingNoteText(c.dialect, c.unevaluated, c.hint, "KEY"), c.note);
}

TEST(Measure, LengthDeltasAndAngleInEveryQuadrant) {
    const struct {
        double x1, y1, x2, y2;
        double length, d1, d2, angle;
    } cases[] = {
        {0, 0, 40, 30, 50, 40, 30, 36.869897645844},
        {10, 10, 10, 10, 0, 0, 0, 0},
        {5, 5, -35, 35, 50, -40, 30, 143.130102354156},
        {0, 0, -3, -4, 5, -3, -4, -126.869897645844},
        {1, 2, 1, -8, 10, 0, -10, -90},
    };
    for (const auto& c : cases) {
        const Measure m = MeasureBetween(c.x1, c.y1, c.x2, c.y2);
        EXPECT_NEAR(m.length, c.length, 1e-9);
        EXPECT_EQ(m.delta1, c.d1);
        EXPECT_EQ(m.delta2, c.d2);
        EXPECT_NEAR(m.angle, c.angle, 1e-9) << c.x2 << " " << c.y2;
    }
    EXPECT_EQ(MeasureText("XZ", MeasureBetween(0, 0, -40, 30)),
              "length 50  \xCE\x94X -40  \xCE\x94Z 30  angle 143.13\xC2\xB0");
    EXPECT_EQ(MeasureText("XY", MeasureBetween(0, 0, 3, 4), 4, " in"),
              "length 5 in  \xCE\x94X 3  \xCE\x94Y 4  angle 53.13\xC2\xB0");
}

TEST(ScaleBar, TheLongestRoundLengthThatFits) {
    const struct {
        double pixelsPerUnit, maxPixels, units;
    } cases[] = {
        {1, 150, 100},  {1, 99, 50},    {1, 100, 100},    {3.5, 150, 20}, {1000, 150, 0.1},
        {0.01, 150, 10000}, {2, 19.9, 5}, {1, 1000, 1000}, {0, 150, 0},    {1, 0.5, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ScaleBarUnits(c.pixelsPerUnit, c.maxPixels), c.units) << c.pixelsPerUnit << " " << c.maxPixels;
}

}  // namespace

namespace {

// The label stays in the top-left corner unless the pointer or a measured point is under it or
// near it; then it goes to the top-right corner.
TEST(PictureMarksLabel, KeepsClearOfThePointerAndTheMeasuredPoints) {
    const QRect band(10, 20, 400, 300);
    const QSize size(120, 40);
    const QRect left(14, 24, 120, 40);
    const QRect right(286, 24, 120, 40);
    const struct {
        QVector<QPointF> keepClear;
        QRect placed;
    } cases[] = {
        {{}, left},
        {{QPointF(300, 200)}, left},                     // far from it
        {{QPointF(50, 40)}, right},                      // under it
        {{QPointF(140, 70)}, right},                     // a few pixels off its corner
        {{QPointF(200, 200), QPointF(20, 30)}, right},   // a measure's start under it
        {{QPointF(150, 100)}, left},                     // well clear
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceLabel(band, size, c.keepClear), c.placed) << c.keepClear.size();
}

// A short bar's label is wider than the bar: it stays inside the band's edges, not cut by them.
TEST(ScaleBar, TheLabelOfAShortBarStaysInsideTheBand) {
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    PictureMarks marks;
    marks.band = QRect(20, 20, 160, 100);
    marks.scaleBarPixels = 8;
    marks.scaleBarText = QStringLiteral("1000 mm");
    {
        QPainter painter(&image);
        PaintPictureMarks(&painter, marks);
    }
    int painted = 0;
    for (int y = marks.band.top(); y <= marks.band.bottom(); ++y) {
        for (int x = marks.band.left(); x <= marks.band.right(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
            ++painted;
            EXPECT_LT(x, marks.band.right() - 1) << x << "," << y;  // a margin to the edge
        }
    }
    EXPECT_GT(painted, 20);  // the bar and its label are there
}

}  // namespace
