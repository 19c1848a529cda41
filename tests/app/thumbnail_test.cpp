// SPDX-License-Identifier: MIT
// Tests of the thumbnails: the examples fitted to the square on a transparent background, the time
// limit, the reading and pair chosen from the program, no thumbnail for a program that draws nothing,
// and the command-line mode's exit statuses, files and runtime folder.
#include "services/thumbnail.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <ostream>
#include <string>

#include "services/command_line.h"
#include "platform/clock.h"
#include "tests/support/test_support.h"

namespace {

// A pixel of the path itself: the halo around it is light, the background transparent.
bool IsInk(QRgb pixel) { return qAlpha(pixel) >= 128 && qRed(pixel) < 100; }

struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive; right < 0: none
    int clear = 0;                                               // fully transparent pixels
};

Ink InkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) ++ink.clear;
            if (!IsInk(pixel)) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

CommandLine LineFor(const std::string& program) {
    CommandLine line;
    line.fileName = program;
    return line;
}

struct ThumbnailCase {
    const char* example;
    int size;
};

void PrintTo(const ThumbnailCase& c, std::ostream* out) { *out << c.example << " at " << c.size; }

class ExampleThumbnail : public testing::TestWithParam<ThumbnailCase> {};

// The fit puts the path's larger extent (as the square sees it) on 95 % of the side, centred both
// ways; the strokes add a pixel or two around it.
TEST_P(ExampleThumbnail, FillsTheSquareAsTheFitSaysOnATransparentBackground) {
    const ThumbnailCase c = GetParam();
    QImage image;
    ASSERT_EQ(DrawThumbnail(LineFor(SourcePath(std::string("examples/") + c.example + ".nc")), c.size, 60000, &image),
              0);
    ASSERT_EQ(image.size(), QSize(c.size, c.size));
    ASSERT_TRUE(image.hasAlphaChannel());
    const int last = c.size - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    const Ink ink = InkOf(image);
    ASSERT_GE(ink.right, 0) << "no path drawn";
    EXPECT_GT(ink.clear, c.size * c.size / 2) << "the background is not transparent";

    const double width = ink.right - ink.left + 1;
    const double height = ink.bottom - ink.top + 1;
    const double side = std::max(width, height);
    EXPECT_GE(side, 0.94 * c.size);
    EXPECT_LE(side, 0.95 * c.size + 4);
    const double middle = (c.size - 1) / 2.0;
    EXPECT_NEAR((ink.left + ink.right) / 2.0, middle, 2.0);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, middle, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleThumbnail,
                         testing::Values(ThumbnailCase{"bracket", 128}, ThumbnailCase{"bracket", 256},
                                         ThumbnailCase{"sections", 128}, ThumbnailCase{"incremental", 256},
                                         ThumbnailCase{"turning", 128}, ThumbnailCase{"turning", 256}),
                         [](const testing::TestParamInfo<ThumbnailCase>& info) {
                             return std::string(info.param.example) + "_" + std::to_string(info.param.size);
                         });

// The turning example is one horizontal line in XY: its stroke must stay readable when scaled down.
TEST(Thumbnail, StrokesAreAtLeastOneAndAHalfPixelsWide) {
    for (int size : {128, 256}) {
        QImage image;
        ASSERT_EQ(DrawThumbnail(LineFor(SourcePath("examples/turning.nc")), size, 60000, &image), 0);
        int coverage = 0;  // the stroke's alpha summed across it, in 1/255 pixels
        for (int y = 0; y < size; ++y) {
            const QRgb pixel = image.pixel(size / 2, y);
            if (qRed(pixel) < 100) coverage += qAlpha(pixel);
        }
        EXPECT_GE(coverage, 255 * 3 / 2) << size;
    }
}

uint32_t fakeNow = 0;
uint32_t RacingClock() { return fakeNow += 40; }

// With a clock that runs 40 ms a reading, each slice reads one line and the time is up after a few:
// the part drawn is kept and the status says the thumbnail is partial; a clock that stands still
// draws it whole.
TEST(Thumbnail, StopsWhenTheTimeRunsOutAndSaysSo) {
    const CommandLine line = LineFor(SourcePath("examples/bracket.nc"));
    QImage whole;
    ASSERT_EQ(DrawThumbnail(line, 128, 1000, &whole), 0);

    uint32_t (*saved)() = tickSource;
    tickSource = RacingClock;
    QImage part;
    const int status = DrawThumbnail(line, 128, 1000, &part);
    tickSource = saved;
    EXPECT_EQ(status, kThumbnailPartial);
    ASSERT_EQ(part.size(), QSize(128, 128));
    EXPECT_GE(InkOf(part).right, 0) << "nothing drawn";
    EXPECT_NE(part, whole);

    // The run ended early leaves nothing open for the next one.
    QImage again;
    EXPECT_EQ(DrawThumbnail(line, 128, 1000, &again), 0);
    EXPECT_EQ(again, whole);
}

uint32_t SteadyClock() { return fakeNow += 1; }

// One block of 100,000 lathe passes: the time is looked at between its moves, so the thumbnail stops
// with the part drawn (a clock of a millisecond a reading runs out long before the passes do).
TEST(Thumbnail, StopsInsideABlockOfManyMoves) {
    CommandLine line = LineFor(SourcePath("tests/fixtures/expanding/thumb_slow_lathe.ngc"));
    line.dialect = kDialectModern;
    uint32_t (*saved)() = tickSource;
    tickSource = SteadyClock;
    QImage part;
    const int status = DrawThumbnail(line, 128, 1000, &part);
    tickSource = saved;
    EXPECT_EQ(status, kThumbnailPartial);
    EXPECT_GE(InkOf(part).right, 0) << "nothing drawn";
}

// Without --axes and --dialect a thumbnail is drawn as the program asks: a lathe's program
// (diameter mode, or only X and Z moving in G18; in the classic reading only X and Z moving) in ZX,
// another that never moves Y in XZ, a printer's in the modern reading's oblique view; a program that
// moves Y stays in XY. Each is the same picture as the one asked for by name (the print's has no
// travel to leave out, and extrudes from the zero).
TEST(Thumbnail, ChoosesTheReadingAndThePairFromTheProgram) {
    const struct {
        const char* name;
        const char* program;
        const char* axes;
        int32_t dialect;
    } cases[] = {
        {"lathe.ngc", "G18 G21 G90 (turning)\nG0 X20 Z2\nG1 X10 Z0\nG2 X14 Z-4 R4\nG1 Z-20\nG1 X20 Z-25\n", "ZX",
         kDialectModern},
        {"diameter.ngc", "G7 G21 (diameters)\nG0 X40 Y1 Z2\nG1 X20 Z0 F0.2\nG1 Z-30\nG1 X40 Z-35\n", "ZX",
         kDialectModern},
        {"side.ngc", "G17 G21 (a side view)\nG0 X0 Z5\nG1 Z-1 F100\nG1 X40 Z-3\nG1 X60 Z-20\n", "XZ",
         kDialectModern},
        {"classic_lathe.nc", "G0 X20 Z2\nG1 X10 Z0\nG1 X14 Z-4\nG1 Z-20\n", "ZX", kDialectClassic},
        {"printer.gcode", ";FLAVOR:Marlin\nG1 X10 Y10 E1 ; skirt\nG1 X30 Y10 E2\nG1 X30 Y25 E3\nG1 X10 Y25 E4\n",
         "ISO", kDialectModern},
        {"mill.nc", "G0 X0 Y0 Z5\nG1 Z-1\nG1 X40\nG3 X40 Y20 I0 J10\n", "XY", kDialectClassic},
    };
    for (const auto& c : cases) {
        const std::string path = WriteTempFile(c.name, c.program);
        const std::string outName = path + ".png";
        const char* args[] = {"quarnel", "--thumbnail", "128", path.c_str(), outName.c_str()};
        const CommandLine chosen = ParseCommandLine(5, args);
        CommandLine named = LineFor(path);
        named.axes = c.axes;
        named.dialect = c.dialect;
        QImage fromChoice, fromName;
        ASSERT_EQ(DrawThumbnail(chosen, 128, 60000, &fromChoice), 0) << c.name;
        ASSERT_EQ(DrawThumbnail(named, 128, 60000, &fromName), 0) << c.name;
        EXPECT_EQ(fromChoice, fromName) << c.name;
        const Ink ink = InkOf(fromChoice);
        EXPECT_GT(ink.bottom - ink.top, 40) << c.name << ": drawn as a line";
    }
}

// A print homed to the bed's corner, its travel from there dominating the program's bounds: the
// part alone fills the square, fitted as the examples are. Across it is centred; the box of its
// bounds is higher than the block, whose skirt is wider than its top.
TEST(Thumbnail, APrintIsItsPartFittedWithoutTheTravel) {
    const char* args[] = {"quarnel", "--thumbnail", "256", "in.gcode", "out.png"};
    CommandLine line = ParseCommandLine(5, args);
    line.fileName = SourcePath("tests/fixtures/print_block.gcode");
    QImage image;
    ASSERT_EQ(DrawThumbnail(line, 256, 60000, &image), 0);
    const Ink ink = InkOf(image);
    ASSERT_GE(ink.right, 0) << "no path drawn";
    const int width = ink.right - ink.left + 1, height = ink.bottom - ink.top + 1;
    EXPECT_GE(std::min(width, height), 0.6 * 256) << width << "x" << height;
    EXPECT_LE(std::max(width, height), 0.95 * 256 + 4) << width << "x" << height;
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 127.5, 2.0);
}

// The lathe examples, a profile of 62 along Z and 15 across X: Z runs across the square.
TEST(Thumbnail, ALatheProgramHasZAcross) {
    for (const char* example : {"examples/lathe_profile.nc", "examples/turning.nc"}) {
        const char* args[] = {"quarnel", "--thumbnail", "128", "in.nc", "out.png"};
        CommandLine line = ParseCommandLine(5, args);
        line.fileName = SourcePath(example);
        QImage image;
        ASSERT_EQ(DrawThumbnail(line, 128, 60000, &image), 0) << example;
        const Ink ink = InkOf(image);
        EXPECT_GE(ink.right - ink.left + 1, 0.94 * 128) << example;
        EXPECT_LT(ink.bottom - ink.top + 1, 0.6 * 128) << example;
    }
}

// A program that draws nothing gets no thumbnail: the file manager then shows the file type's icon.
TEST(Thumbnail, AProgramThatDrawsNothingGetsNone) {
    const struct {
        const char* name;
        const char* program;
    } cases[] = {
        {"empty.nc", ""},
        {"comments.ngc", "(a program of comments)\n; and more\n"},
        {"standing.nc", "G0 X0 Y0\nM30\n"},
    };
    for (const auto& c : cases) {
        const std::string path = WriteTempFile(c.name, c.program);
        const char* args[] = {"quarnel", "--thumbnail", "128", path.c_str(), "out.png"};
        QImage image;
        std::string failure;
        EXPECT_EQ(DrawThumbnail(ParseCommandLine(5, args), 128, 60000, &image, &failure), 1) << c.name;
        EXPECT_TRUE(image.isNull()) << c.name;
        EXPECT_EQ(failure, "quarnel: " + path + ": nothing to draw\n");
    }
}

// A program that stops at a line keeps the path up to it, the thumbnail of the program cut there,
// and fails with the reason; stopped before it drew anything, it has none.
TEST(Thumbnail, AProgramThatStopsAtALineIsDrawnUpToIt) {
    const char* head = "G21\nG1 X10 Y0 F100\nG1 X10 Y10\n";
    const auto modern = [](const std::string& path) {
        CommandLine line = LineFor(path);
        line.dialect = kDialectModern;
        return line;
    };
    QImage whole;
    ASSERT_EQ(DrawThumbnail(modern(WriteTempFile("cut.ngc", head)), 128, 60000, &whole), 0);
    const struct {
        const char* what;
        std::string program;
        bool drawn;
    } cases[] = {
        {"after its moves", std::string(head) + "G1 X[1/0]\nG1 X-50 Y-50\n", true},
        {"before any move", "G21\nG1 X[1/0]\nG1 X-50 Y-50\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteTempFile("stops.ngc", c.program);
        QImage image;
        std::string failure;
        EXPECT_EQ(DrawThumbnail(modern(path), 128, 60000, &image, &failure), 1);
        EXPECT_EQ(failure, "quarnel: " + path + (c.drawn ? ": line 4" : ": line 2") + ": division by zero\n");
        if (c.drawn) EXPECT_EQ(image, whole);
        else EXPECT_TRUE(image.isNull());
    }
}

struct Outcome {
    int exitCode;
    QByteArray standardError;
};

Outcome RunQuarnel(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUARNEL_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), process.readAllStandardError()};
}

// As a file manager's helper starts it: no display, no runtime folder, the platform not named.
QProcessEnvironment BareEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

TEST(ThumbnailCommand, WritesThePngSilentlyWithoutADisplay) {
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("thumb.png"));
    const Outcome outcome = RunQuarnel(
        {QStringLiteral("--thumbnail"), QStringLiteral("128"), QString::fromStdString(SourcePath("examples/bracket.nc")), out},
        BareEnvironment());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.standardError, QByteArray());
    const QImage image(out);
    EXPECT_EQ(image.size(), QSize(128, 128));
    EXPECT_TRUE(image.hasAlphaChannel());
}

// A program that cannot be read leaves no file, not even an empty one, and exits with 1.
TEST(ThumbnailCommand, UnreadableProgramWritesNothing) {
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("thumb.png"));
    for (const QString& program : {folder.filePath(QStringLiteral("missing.nc")), folder.path()}) {
        const Outcome outcome = RunQuarnel({QStringLiteral("--thumbnail"), QStringLiteral("128"), program, out},
                                           BareEnvironment());
        EXPECT_EQ(outcome.exitCode, 1) << program.toStdString();
        EXPECT_TRUE(outcome.standardError.startsWith("quarnel: " + QFile::encodeName(program) + ": "))
            << outcome.standardError.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << program.toStdString();
    }
}

// A program that stops at a line: its thumbnail is written, and the exit status and stderr say why
// it is not the whole program's.
TEST(ThumbnailCommand, AProgramThatStopsAtALineWritesItsPathAndFails) {
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("stops.ngc"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("G1 X10 Y10 F100\no5 call\n");
    file.close();
    const QString out = folder.filePath(QStringLiteral("thumb.png"));
    const Outcome outcome = RunQuarnel({QStringLiteral("--thumbnail"), QStringLiteral("128"), program, out}, BareEnvironment());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.standardError.startsWith("quarnel: " + QFile::encodeName(program) + ": line 2: "))
        << outcome.standardError.toStdString();
    EXPECT_EQ(QImage(out).size(), QSize(128, 128));
}

// An empty program: exit 1, no file, one line on stderr.
TEST(ThumbnailCommand, EmptyProgramWritesNothing) {
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("empty.nc"));
    QFile(program).open(QIODevice::WriteOnly);
    const QString out = folder.filePath(QStringLiteral("thumb.png"));
    const Outcome outcome = RunQuarnel({QStringLiteral("--thumbnail"), QStringLiteral("128"), program, out}, BareEnvironment());
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.standardError, "quarnel: " + QFile::encodeName(program) + ": nothing to draw\n");
    EXPECT_FALSE(QFile::exists(out));
}

// As a sandboxed thumbnailer runs it: XDG_RUNTIME_DIR names a folder that is missing, or one not
// private, or a file; the run is silent and leaves nothing in the temporary folder.
TEST(ThumbnailCommand, AMissingOrSharedRuntimeFolderIsReplacedAndLeavesNothing) {
    QTemporaryDir folder;
    QTemporaryDir tmp;
    const QString shared = folder.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_TRUE(QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    const QString out = folder.filePath(QStringLiteral("thumb.png"));
    const QString program = QString::fromStdString(SourcePath("examples/bracket.nc"));
    for (const QString& runtime : {QStringLiteral("/nonexistent"), shared, program}) {
        QProcessEnvironment environment = BareEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("TMPDIR"), tmp.path());
        QFile::remove(out);
        const Outcome outcome = RunQuarnel({QStringLiteral("--thumbnail"), QStringLiteral("128"), program, out}, environment);
        EXPECT_EQ(outcome.exitCode, 0) << runtime.toStdString();
        EXPECT_EQ(outcome.standardError, QByteArray()) << runtime.toStdString();
        EXPECT_TRUE(QFile::exists(out)) << runtime.toStdString();
        EXPECT_TRUE(QDir(tmp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) << runtime.toStdString();
        EXPECT_TRUE(QDir(shared).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) << runtime.toStdString();
    }
}

TEST(ThumbnailCommand, BadArgumentsAreUsageErrors) {
    const QString program = QString::fromStdString(SourcePath("examples/bracket.nc"));
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("thumb.png"));
    const QStringList cases[] = {
        {QStringLiteral("--thumbnail"), QStringLiteral("0"), program, out},
        {QStringLiteral("--thumbnail"), QStringLiteral("1025"), program, out},
        {QStringLiteral("--thumbnail"), QStringLiteral("12x"), program, out},
        {QStringLiteral("--thumbnail"), QStringLiteral("128"), program},
    };
    for (const QStringList& arguments : cases) {
        EXPECT_EQ(RunQuarnel(arguments, BareEnvironment()).exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
