// SPDX-License-Identifier: MIT
// Tests of the picture export: the examples against stored golden images, and the written files.
//
// The golden images live in tests/fixtures/golden/. After a deliberate change to the picture,
// look at the new images and then store them with
//     QUARNEL_UPDATE_GOLDEN=1 build/tests/app/export_test --gtest_filter='Golden*'
#include "services/picture_export.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "services/command_line.h"
#include "services/headless_run.h"
#include "render/palette.h"
#include "run/run_record.h"
#include "tests/support/test_support.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

struct GoldenCase {
    const char* example;  // file name in examples/, without ".nc"
    const char* axes;
    const char* colour = nullptr;  // a colour mode, read in the modern reading; nullptr: classic, default colours
    bool modern = false;           // read in the modern reading with the default colours
    bool travel = false;           // --travel: a print's travel drawn too, the whole path fitted
};

std::string GoldenName(const GoldenCase& c) {
    const std::string mode = c.colour ? std::string("_") + c.colour : c.modern ? "_modern" : "";
    return std::string(c.example) + "_" + c.axes + mode + (c.travel ? "_travel" : "") + "_" + std::to_string(kWidth) +
           "x" + std::to_string(kHeight);
}

// The line of the command line for the case.
CommandLine LineOf(const GoldenCase& c) {
    CommandLine line;
    line.fileName = SourcePath(std::string("examples/") + c.example + ".nc");
    line.axes = c.axes;
    if (c.modern) line.dialect = kDialectModern;
    line.travel = c.travel;
    if (c.colour) {
        line.dialect = kDialectModern;
        EXPECT_TRUE(ColourModeNamed(c.colour, &line.colourMode));
    }
    return line;
}

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << GoldenName(c); }

// The picture of the case; *legend gets where its colour legend was drawn (empty: none).
QImage Export(const GoldenCase& c, Rect32* legend) {
    QImage image;
    const auto run = std::make_unique<RunRecord>();
    EXPECT_EQ(DrawPicture(run.get(), RequestFor(LineOf(c), kWidth, kHeight), &image), 0) << c.example;
    *legend = run->legend;
    return image;
}

bool Within(const Rect32& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The rows of the two strips that carry text, whose glyphs depend on the installed font.
bool InTextBand(int x, int y) {
    const bool stripColumns = x >= 5 && x <= kWidth - 5;
    return stripColumns && ((y >= 5 && y <= 20) || (y >= kHeight - 21 && y <= kHeight - 6));
}

class Golden : public testing::TestWithParam<GoldenCase> {};


// Everything but the text bands must match pixel for pixel: the picture with its frame, the
// margins and the strips' last rows. In the text bands only the strip colour and black ink may appear,
// in the legend the golden's pixel, ink or the legend's white.
TEST_P(Golden, ExportedPictureMatchesTheStoredImage) {
    const GoldenCase& c = GetParam();
    Rect32 legend;
    const QImage actual = Export(c, &legend);
    ASSERT_EQ(actual.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(legend.right > legend.left, c.colour != nullptr) << "a legend with a colour mode, and only then";
    const QString goldenPath =
        QString::fromStdString(SourcePath("tests/fixtures/golden/" + GoldenName(c) + ".png"));
    if (qEnvironmentVariableIntValue("QUARNEL_UPDATE_GOLDEN") == 1) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(goldenPath).absolutePath()));
        ASSERT_TRUE(actual.save(goldenPath, "PNG"));
        GTEST_SKIP() << "stored " << goldenPath.toStdString();
    }
    const QImage golden = QImage(goldenPath).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(golden.isNull()) << "no golden image " << goldenPath.toStdString();
    ASSERT_EQ(golden.size(), actual.size());

    const QRgb strip = 0xFF000000 | Palette[5];
    const QRgb ink = 0xFF000000 | Palette[0];
    const QRgb white = 0xFF000000 | Palette[kColourWhite];
    int differences = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const QRgb p = actual.pixel(x, y);
            bool ok = InTextBand(x, y) ? (p == strip || p == ink) : p == golden.pixel(x, y);
            // The legend's text is of the installed font too.
            if (Within(legend, x, y)) ok = ok || p == ink || p == white;
            if (!ok && differences++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    if (differences != 0) {
        // Kept on purpose, beside no other test's files, for a look at what changed.
        const QString saved = QDir::temp().filePath(QString::fromStdString(GoldenName(c)) + "_actual.png");
        actual.save(saved, "PNG");
        ADD_FAILURE() << differences << " pixels differ, the first at " << first << "; this export is in "
                      << saved.toStdString();
    }
}

// Pixels that are not the picture's background: ink, the gaps of dashes, the frame. Antialiased
// strokes of black dashes over their white gaps can mix to near the background: a low threshold.
bool Drawn(const QImage& image, int x, int y, int threshold) {
    const QRgb p = image.pixel(x, y);
    const QRgb back = Palette[9];
    return std::abs(qRed(p) - qRed(back)) + std::abs(qGreen(p) - qGreen(back)) + std::abs(qBlue(p) - qBlue(back)) >
           threshold;
}

bool DrawnNear(const QImage& image, int x, int y, int threshold) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() && Drawn(image, nx, ny, threshold))
                return true;
        }
    }
    return false;
}

// The SVG export is the same picture: every drawn pixel of the PNG has a drawn pixel within one
// pixel in the SVG rendered by Qt, and the other way round (antialiasing and the rasterizers'
// rules move edges by a pixel, nothing more).
TEST_P(Golden, SvgExportShowsThePngsPicture) {
    const GoldenCase& c = GetParam();
    Rect32 legend;
    const QImage png = Export(c, &legend);
    const CommandLine line = LineOf(c);
    const QString path = QString::fromStdString(WriteTempFile(GoldenName(c) + ".svg", ""));
    QString error;
    ASSERT_TRUE(WritePicture(RequestFor(line, kWidth, kHeight), path, PictureFormat::Svg, &error)) << error.toStdString();
    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    QImage svg(kWidth, kHeight, QImage::Format_RGB32);
    svg.fill(Qt::white);
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();

    int missing = 0, extra = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Qt's SVG renderer may set the legend's text in a wider font, past the legend's right side.
            if (InTextBand(x, y) || Within({legend.left, legend.top, kWidth, legend.bottom}, x, y)) continue;
            if (Drawn(png, x, y, 60) && !DrawnNear(svg, x, y, 6)) ++missing;
            if (Drawn(svg, x, y, 60) && !DrawnNear(png, x, y, 6)) ++extra;
        }
    }
    EXPECT_EQ(missing, 0) << "pixels of the PNG without a stroke near them in the SVG";
    EXPECT_EQ(extra, 0) << "strokes of the SVG where the PNG has none";
}

INSTANTIATE_TEST_SUITE_P(Examples, Golden,
                         testing::Values(GoldenCase{"bracket", "XY"}, GoldenCase{"bracket", "YX"},
                                         GoldenCase{"bracket", "XZ"}, GoldenCase{"bracket", "ZX"},
                                         GoldenCase{"incremental", "XY"}, GoldenCase{"sections", "XY"},
                                         GoldenCase{"turning", "XZ"}, GoldenCase{"turning", "ZX"},
                                         GoldenCase{"pocket", "XY", "depth"}, GoldenCase{"pocket", "XY", "tool"},
                                         GoldenCase{"printer", "XY", "feed"},
                                         GoldenCase{"printer", "XY", "feed", false, true},
                                         GoldenCase{"inch_plate", "XY", nullptr, true},
                                         GoldenCase{"pocket", "ISO", nullptr, true},
                                         GoldenCase{"rotary", "ISO", nullptr, true}),
                         [](const testing::TestParamInfo<GoldenCase>& info) { return GoldenName(info.param); });

// A program whose path fills the picture: rows 5 mm apart across 160 x 100 mm, each a level deeper.
std::string FillingProgram() {
    std::string text = "G21 G90 G17\nG0 Z5\nG0 X0 Y0\nG1 Z-1 F300\n";
    for (int row = 0; row <= 20; ++row) {
        text += "G1 Z" + std::to_string(-1 - row * 0.35) + "\n";
        text += std::string("G1 X") + (row % 2 == 0 ? "160" : "0") + " Y" + std::to_string(row * 5) + "\n";
        if (row < 20) text += "G1 Y" + std::to_string(row * 5 + 5) + "\n";
    }
    return text + "G0 Z5\nM30\n";
}

// A program three times as wide as it is high, in rows at deeper levels.
std::string WideProgram() {
    std::string text = "G21 G90 G17\nG0 Z5\n";
    for (int row = 0; row <= 10; ++row)
        text += "G0 X0 Y" + std::to_string(row * 10) + "\nG1 Z" + std::to_string(-1 - row * 0.5) +
                " F300\nG1 X300\nG0 Z5\n";
    return text + "M30\n";
}

// The colour legend keeps clear of the path, wherever the path leaves room and where it leaves none:
// a ring of pixels about the legend shows only the picture's ground, in the PNG and in the SVG, and
// the legend's own margin only its white, so that no move runs under it.
TEST(ColourLegend, KeepsClearOfThePathInThePngAndTheSvg) {
    const std::string filling = WriteTempFile("filling.ngc", FillingProgram());
    struct Case {
        std::string program;
        const char* axes;
        const char* colour;
    } cases[] = {
        {SourcePath("examples/pocket.nc"), "XY", "depth"}, {SourcePath("examples/pocket.nc"), "XY", "tool"},
        {SourcePath("examples/pocket.nc"), "ISO", "feed"}, {SourcePath("examples/printer.nc"), "XY", "feed"},
        {SourcePath("examples/printer.nc"), "ISO", "depth"}, {filling, "XY", "depth"},
        {filling, "YX", "feed"},   {filling, "ISO", "depth"},
        {WriteTempFile("wide.ngc", WideProgram()), "XY", "depth"},
    };
    constexpr int kRing = 3;  // pixels: the fit keeps the path's box 4 pixels off the legend
    constexpr int kMargin = 4;
    const QRgb white = 0xFF000000 | Palette[kColourWhite];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + " " + c.axes + " " + c.colour);
        CommandLine line;
        line.fileName = c.program;
        line.axes = c.axes;
        line.dialect = kDialectModern;
        ASSERT_TRUE(ColourModeNamed(c.colour, &line.colourMode));
        const ViewRequest request = RequestFor(line, kWidth, kHeight);
        const auto run = std::make_unique<RunRecord>();
        QImage png;
        ASSERT_EQ(DrawPicture(run.get(), request, &png), 0);
        const Rect32 legend = run->legend;
        const Rect32 picture = run->state.layout.picture;
        ASSERT_GT(legend.right - legend.left, 40);
        ASSERT_GT(legend.bottom - legend.top, 30);

        const QString path = QString::fromStdString(WriteTempFile("legend.svg", ""));
        QString error;
        ASSERT_TRUE(WritePicture(request, path, PictureFormat::Svg, &error)) << error.toStdString();
        QSvgRenderer renderer(path);
        QImage svg(kWidth, kHeight, QImage::Format_RGB32);
        svg.fill(Qt::white);
        QPainter painter(&svg);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();

        int inRing = 0, inSvgRing = 0, inMargin = 0;
        for (int y = legend.top - kRing; y < legend.bottom + kRing; ++y) {
            for (int x = legend.left - kRing; x < legend.right + kRing; ++x) {
                if (x < picture.left || x > picture.right || y < picture.top || y > picture.bottom) continue;
                if (!Within(legend, x, y)) {
                    if (Drawn(png, x, y, 0)) ++inRing;
                    // Qt's SVG renderer may set the text in a wider font than the one the legend
                    // was measured with: the text may run past its right side.
                    if (x < legend.right && Drawn(svg, x, y, 60)) ++inSvgRing;
                } else if (!Within({legend.left + kMargin, legend.top + kMargin, legend.right - kMargin,
                                    legend.bottom - kMargin}, x, y) && png.pixel(x, y) != white) {
                    ++inMargin;
                }
            }
        }
        EXPECT_EQ(inRing, 0) << "path pixels about the PNG's legend";
        EXPECT_EQ(inSvgRing, 0) << "path strokes about the SVG's legend";
        EXPECT_EQ(inMargin, 0) << "path pixels in the legend's margin";
    }
}

// Where no corner is free, the fit leaves a band beside the path or above it, whichever keeps the
// path larger: above a wide path, at the path's own scale; beside a path that fills the picture.
// A picture without a legend keeps its fit.
TEST(ColourLegend, WhereNoCornerIsFreeTheBandKeepsThePathLarger) {
    const struct {
        std::string program;
        bool above;
    } cases[] = {{WriteTempFile("wide.ngc", WideProgram()), true},
                 {WriteTempFile("filling.ngc", FillingProgram()), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        CommandLine line;
        line.fileName = c.program;
        line.dialect = kDialectModern;
        const auto plain = std::make_unique<RunRecord>();
        QImage image;
        ASSERT_EQ(DrawPicture(plain.get(), RequestFor(line, kWidth, kHeight), &image), 0);
        line.colourMode = kColourModeDepth;
        const auto coloured = std::make_unique<RunRecord>();
        ASSERT_EQ(DrawPicture(coloured.get(), RequestFor(line, kWidth, kHeight), &image), 0);
        const ViewTransform& before = plain->transform;
        const ViewTransform& after = coloured->transform;
        if (c.above) {
            EXPECT_EQ(after.scale, before.scale);
            EXPECT_EQ(after.originX, before.originX);
            EXPECT_GT(after.originY, before.originY) << "moved down, below the band";
        } else {
            // A band above would leave two thirds of the scale.
            EXPECT_LT(after.scale, before.scale);
            EXPECT_GT(after.scale, before.scale * 0.9);
            EXPECT_LT(after.originX, before.originX) << "moved left, beside the band";
        }
    }
}

// --info, --json, --png and --svg say on standard error why an empty file or one that is not text
// shows nothing, once, whatever the reading makes of it; a text program gets no such word.
TEST(HeadlessModes, SayWhyAnEmptyFileOrOneThatIsNotTextShowsNothing) {
    std::string bytes;
    for (int i = 0; i < 1024; ++i) bytes += static_cast<char>(i % 256);
    const std::string empty = WriteTempFile("empty.nc", "");
    const std::string binary = WriteTempFile("binary", bytes + "\n(a) ;b\no1 bogus\n");  // the modern reading stops there
    const std::string text = SourcePath("examples/bracket.nc");
    const QTemporaryDir folder;
    const struct {
        std::string path;
        int32_t dialect;
        const char* note;  // empty: none
    } cases[] = {
        {empty, kDialectClassic, "the file is empty"},
        {binary, kDialectClassic, "this is not a text program"},
        {binary, kDialectModern, "this is not a text program"},
        {text, kDialectClassic, ""},
    };
    for (const auto& c : cases) {
        for (LaunchMode mode : {LaunchMode::Info, LaunchMode::Json, LaunchMode::Png, LaunchMode::Svg}) {
            CommandLine line;
            line.fileName = c.path;
            line.dialect = c.dialect;
            line.mode = mode;
            line.outputName = folder.filePath(mode == LaunchMode::Svg ? "out.svg" : "out.png").toStdString();
            testing::internal::CaptureStdout();
            testing::internal::CaptureStderr();
            if (mode == LaunchMode::Info) RunInfo(line);
            else if (mode == LaunchMode::Json) RunJson(line);
            else ExportPicture(0, nullptr, line);
            testing::internal::GetCapturedStdout();
            const std::string err = testing::internal::GetCapturedStderr();
            SCOPED_TRACE(c.path + " " + std::to_string(static_cast<int>(mode)) + ": " + err);
            const std::string said = "quarnel: " + c.path + ": " + c.note + "\n";
            if (*c.note) {
                EXPECT_EQ(err.find(said), 0u) << "first, before what the reading says";
                EXPECT_EQ(err.find(said, 1), std::string::npos) << "once";
            }
            EXPECT_EQ(err.find("the file is empty") != std::string::npos, c.path == empty);
            EXPECT_EQ(err.find("this is not a text program") != std::string::npos, c.path == binary);
            EXPECT_EQ(err.find("bad O-word") != std::string::npos, c.dialect == kDialectModern);
            EXPECT_EQ(err.find("comments; --dialect modern"), std::string::npos) << "a binary's ( and ; are no hint";
        }
    }
}

class WrittenFile : public testing::Test {
protected:
    void SetUp() override {
        line.fileName = SourcePath("examples/bracket.nc");
        ASSERT_TRUE(temporary.isValid());
        folder = temporary.path();
    }
    ViewRequest Request() { return RequestFor(line, 320, 200); }

    CommandLine line;
    QTemporaryDir temporary;  // removed with the test
    QString folder;
};

TEST_F(WrittenFile, PngAndSvgAreChosenByTheNameAndReplaceAnOlderFile) {
    const QString png = folder + "/picture.png";
    const QString svg = folder + "/picture.SVG";
    QFile::remove(png);
    QFile::remove(svg);
    QString error;
    ASSERT_TRUE(WritePicture(Request(), png, &error)) << error.toStdString();
    ASSERT_TRUE(WritePicture(Request(), png, &error)) << error.toStdString();  // over the first one
    EXPECT_EQ(QImage(png, "PNG").size(), QSize(320, 200));

    ASSERT_TRUE(WritePicture(Request(), svg, &error)) << error.toStdString();
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 320, 200));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The bracket is drawn as strokes: its outline solid, its rapid moves dashed 18/6.
    EXPECT_GT(text.count("<polyline"), 0);
    EXPECT_GT(text.count(","), 50) << "the outline as points";
    EXPECT_TRUE(text.contains("stroke-dasharray=\"18,6\"")) << "no horizontal rapid move";
    EXPECT_EQ(QDir(folder).entryList({"picture*"}, QDir::Files).size(), 2) << "a temporary file was left behind";
}

TEST_F(WrittenFile, SvgOfAProgramWithMarkupAndControlCharactersInItsNameIsWellFormed) {
    const std::string program = WriteTempFile("a<b>&\"c\"\x01.nc", "G1X10Y10\n");
    line.fileName = program;
    const QString svg = folder + "/named.svg";
    QString error;
    ASSERT_TRUE(WritePicture(Request(), svg, &error)) << error.toStdString();
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid()) << "the title broke the document";
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<title>a&lt;b&gt;&amp;&quot;c&quot;?.nc</title>"));
}

TEST_F(WrittenFile, SteppedSvgExportReplacesTheFileOnlyWhenFinished) {
    const QString svg = folder + "/stepped.svg";
    struct Case {
        const char* what;
        bool cancel;
    } cases[] = {{"cancelled after a slice", true}, {"finished", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile older(svg);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
        older.close();
        const ViewRequest request = Request();
        SvgExport job;
        job.Begin(request, svg);
        job.Step();
        EXPECT_EQ(QFile(svg).size(), 5) << "the file is replaced only at the end";
        QString error;
        if (c.cancel) {
            job.Cancel();
        } else {
            EXPECT_EQ(job.Finish(&error), SvgExport::kWritten) << error.toStdString();
        }
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_EQ(text == "older", c.cancel);
        EXPECT_EQ(text.endsWith("</svg>\n"), !c.cancel);
        EXPECT_EQ(QDir(folder).entryList({"stepped*"}, QDir::Files).size(), 1) << "a temporary file was left behind";
    }
}

TEST_F(WrittenFile, FailuresLeaveNoFileAndKeepAnExistingOne) {
    QString error;
    const QString missing = folder + "/no such folder/picture.png";
    EXPECT_FALSE(WritePicture(Request(), missing, &error));
    EXPECT_TRUE(error.startsWith(missing)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(missing).absolutePath()));

    const QString existing = folder + "/kept.png";
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older picture");
    old.close();
    line.fileName = folder.toStdString() + "/no such program.nc";
    error.clear();
    EXPECT_FALSE(WritePicture(Request(), existing, &error));
    EXPECT_TRUE(error.contains("no such program.nc")) << error.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("older picture"));
}

TEST_F(WrittenFile, CommandLineExitStatusTellsWhetherThePictureWasWritten) {
    const std::string stopped = WriteTempFile("stopped.ngc", "G1 X10 Y10 F100\nG1 X[1/0]\n");
    struct Case {
        const char* name;
        LaunchMode mode;
        QString out;
        std::string program;
        int status;
        bool written;
    } cases[] = {
        {"png written", LaunchMode::Png, folder + "/cli.png", line.fileName, 0, true},
        {"svg written", LaunchMode::Svg, folder + "/cli.svg", line.fileName, 0, true},
        {"folder missing", LaunchMode::Png, folder + "/missing/cli.png", line.fileName, 1, false},
        {"program unreadable", LaunchMode::Png, folder + "/unread.png", folder.toStdString() + "/none.nc", 1, false},
        {"program unreadable, svg", LaunchMode::Svg, folder + "/unread.svg", folder.toStdString() + "/none.nc", 1, false},
        {"png of a program stopped at a line", LaunchMode::Png, folder + "/stopped.png", stopped, 1, true},
        {"svg of a program stopped at a line", LaunchMode::Svg, folder + "/stopped.svg", stopped, 1, true},
    };
    for (const Case& c : cases) {
        CommandLine command = line;
        command.mode = c.mode;
        command.outputName = c.out.toStdString();
        command.fileName = c.program;
        command.dialect = kDialectModern;
        testing::internal::CaptureStderr();
        EXPECT_EQ(ExportPicture(0, nullptr, command), c.status) << c.name;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(QFileInfo::exists(c.out), c.written) << c.name;
        if (c.program == stopped) {
            EXPECT_EQ(err, "quarnel: " + stopped + ": line 2: division by zero\n") << c.name;
        }
    }
}

// A program that stops at a line is drawn up to it, as the window shows it: the picture is the one
// of the program cut before that line, the strip says "Error", and no figures are printed.
TEST_F(WrittenFile, AProgramThatStopsAtALineIsWrittenUpToThatLine) {
    const char* head = "G21 G90\nG0 X0 Y0\nG1 X10 Y0 F100\nG2 X20 Y10 R10\n";
    const struct {
        const char* what;
        const char* stop;  // the line the program stops at, and a move after it
    } cases[] = {
        {"a division by zero", "G1 X[1/0] Y5\nG1 X-40 Y-40\n"},
        {"a call to a missing subroutine", "o77 call\nG1 X-40 Y-40\n"},
    };
    const std::string cut = WriteTempFile("cut.ngc", head);
    CommandLine command = line;
    command.mode = LaunchMode::Png;
    command.dialect = kDialectModern;
    command.figures = true;
    command.fileName = cut;
    command.outputName = (folder + "/cut.png").toStdString();
    testing::internal::CaptureStdout();
    ASSERT_EQ(ExportPicture(0, nullptr, command), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Dimensions:"), std::string::npos);
    const QImage whole(folder + "/cut.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        command.fileName = WriteTempFile("stops.ngc", std::string(head) + c.stop);
        command.outputName = (folder + "/stops.png").toStdString();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(ExportPicture(0, nullptr, command), 1);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(testing::internal::GetCapturedStderr().find(": line 5: "), std::string::npos);
        EXPECT_EQ(out.substr(out.find('\n') + 1), "Error Axes:XY\n") << "the strip, and no figures";
        const QImage stopped(folder + "/stops.png");
        ASSERT_EQ(stopped.size(), whole.size());
        int differences = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                const bool dimensionsText = y >= whole.height() - 21 && y <= whole.height() - 6;
                if (!dimensionsText && stopped.pixel(x, y) != whole.pixel(x, y)) ++differences;
            }
        }
        EXPECT_EQ(differences, 0) << "the path is not the one up to the line";
    }
}

}  // namespace
