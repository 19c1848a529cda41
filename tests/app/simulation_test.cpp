// SPDX-License-Identifier: MIT
// The simulation on the command line: its options, the height map's PGM file, its JSON record, and
// the shaded part in the picture.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devices/raster_device.h"
#include "render/palette.h"
#include "services/command_line.h"
#include "services/figures_report.h"
#include "services/headless_run.h"
#include "services/picture_export.h"
#include "services/simulation_picture.h"
#include "services/simulation_report.h"
#include "services/simulation_run.h"
#include "tests/support/test_support.h"

namespace {

CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "quarnel");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(SimulationOptions, AreReadOrRefused) {
    const struct {
        std::vector<const char*> args;
        const char* error;  // nullptr: accepted
    } cases[] = {
        {{"--png", "o.png", "--simulate", "p.ngc"}, nullptr},
        {{"--json", "--heights", "h.pgm", "p.ngc"}, nullptr},
        {{"--info", "--simulate", "--stock", "0:10,0:5,-3:0", "--sim-cells", "4096", "p.ngc"}, nullptr},
        {{"--svg", "o.svg", "--simulate", "p.ngc"}, "go with --png, --json or --info"},
        {{"--simulate", "p.ngc"}, "go with --png, --json or --info"},
        {{"--info", "--simulate", "--stock", "0:10,0:5", "p.ngc"}, "bad stock"},
        {{"--info", "--simulate", "--sim-cells", "8193", "p.ngc"}, "give 16 to 8192"},
        {{"--info", "--simulate", "--sim-cells", "15", "p.ngc"}, "give 16 to 8192"},
        {{"--info", "--heights"}, "needs a value"},
    };
    for (const auto& c : cases) {
        const CommandLine line = Parse(c.args);
        const std::string what = c.args[0] + std::string(" ") + c.args[c.args.size() - 2];
        if (c.error == nullptr) {
            EXPECT_NE(line.mode, LaunchMode::UsageError) << what << ": " << line.error;
            EXPECT_TRUE(line.simulate) << what;
        } else {
            EXPECT_EQ(line.mode, LaunchMode::UsageError) << what;
            EXPECT_NE(line.error.find(c.error), std::string::npos) << what << ": " << line.error;
        }
    }
    const CommandLine line = Parse({"--info", "--stock", "0:10,0:5,-3:0", "--sim-cells", "4096", "--simulate", "p.ngc"});
    const SimSettings settings = SimSettingsOf(line);
    EXPECT_EQ(settings.cells, 4096);
    EXPECT_TRUE(settings.stockGiven);
    EXPECT_DOUBLE_EQ(settings.stock.max[1], 5);
    EXPECT_DOUBLE_EQ(settings.stock.min[2], -3);
}

// A program run with a simulation of its own, the NGC reading.
struct SimulatedRun {
    explicit SimulatedRun(const std::string& program, const char* stock, int32_t cells, bool picture = false) {
        path = WriteTempFile("simulation_test.ngc", program);
        SimSettings settings;
        settings.cells = cells;
        settings.stockGiven = true;
        EXPECT_TRUE(ReadStockBox(stock, &settings.stock));
        sim = std::make_unique<CutSimulation>(settings);
        run->moveSink = sim.get();
        request = MakeRequest(path.c_str(), 300, 200);
        request.dialect = kDialectModern;
        if (picture)
            DrawPicture(run.get(), request, &image);
        else
            RunToCompletion(run.get(), request);
    }
    std::string path;
    std::unique_ptr<CutSimulation> sim;
    std::unique_ptr<RunRecord> run = std::make_unique<RunRecord>();
    ViewRequest request{};
    QImage image;
};

// One plunge of a 2 mm end mill near the stock's -X, +Y corner: row 0 is the +Y edge, column 0 the -X.
TEST(HeightsFile, IsA16BitPgmFromThePlusYEdge) {
    const SimulatedRun s("(T1 D=2. CR=0. - flat end mill)\nG21 G90 T1 M6\nG0 X1 Y9 Z1\nG1 Z-1 F100\nG0 Z1\nM2\n",
                         "0:10,0:10,-2:0", 10);
    const std::string pgm = HeightsPgm(s.sim->Map());
    const std::string head = "P5\n10 10\n65535\n";
    ASSERT_EQ(pgm.size(), head.size() + 200);
    EXPECT_EQ(pgm.substr(0, head.size()), head);
    const auto value = [&](int column, int row) {
        const size_t at = head.size() + 2 * static_cast<size_t>(row * 10 + column);
        return static_cast<uint8_t>(pgm[at]) << 8 | static_cast<uint8_t>(pgm[at + 1]);
    };
    // Z -1 in a stock from -2 to 0: half way, 32768 (0x8000) after rounding.
    EXPECT_EQ(value(1, 0), 0x8000);
    EXPECT_EQ(value(0, 0), 0x8000);
    EXPECT_EQ(value(1, 1), 0x8000);
    EXPECT_EQ(value(1, 9), 65535);  // the -Y edge
    EXPECT_EQ(value(9, 0), 65535);  // the +X edge

    QTemporaryDir folder;
    const QString file = folder.filePath("h.pgm");
    QString error;
    ASSERT_TRUE(WriteHeights(pgm, file, &error)) << error.toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), pgm);
    // A folder is not a file to replace.
    EXPECT_FALSE(WriteHeights(pgm, folder.path(), &error));
    EXPECT_TRUE(error.startsWith(folder.path() + ": ")) << error.toStdString();
    EXPECT_TRUE(QDir(folder.path()).exists());
}

TEST(SimulationJson, IsTheFiguresSimulationRecord) {
    // A 4 mm end mill's slot 10 mm long and 1 deep: 10 x 4 + a 4 mm circle, 52.566 mm3; a rapid
    // through the stock at line 5.
    const SimulatedRun s("(T1 D=4. CR=0. - flat end mill)\nG21 G90 T1 M6\nG0 X5 Y10 Z1\nG1 Z-1 F100\nG0 X15\nM2\n",
                         "0:20,0:20,-5:0", 1000);
    const std::string json = WithSimulation(
        FiguresJson(s.run->state, s.run->figures, s.request, "XY", 0), *s.sim);
    const QJsonObject all = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    ASSERT_TRUE(all.contains("lines")) << json;
    const QJsonObject sim = all["simulation"].toObject();
    EXPECT_EQ(sim["stock"].toObject()["x"].toArray(), QJsonArray({0, 20}));
    EXPECT_EQ(sim["stock"].toObject()["z"].toArray(), QJsonArray({-5, 0}));
    EXPECT_EQ(sim["cells"].toArray(), QJsonArray({1000, 1000}));
    EXPECT_NEAR(sim["removed"].toDouble(), 40 + 3.14159265 * 4, 0.3);
    EXPECT_EQ(sim["rapids_into_stock"].toInt(), 1);
    EXPECT_EQ(sim["first_rapid_line"].toInt(), 5);
    EXPECT_EQ(sim["tools_assumed"].toArray(), QJsonArray());
    EXPECT_NEAR(sim["part_z"].toArray()[0].toDouble(), -1, 1e-3);
    EXPECT_NE(SimulationText(*s.sim).find("Rapids into the stock: 1 (the first at line 5)"), std::string::npos);
}

int Grey(QRgb rgb) { return qRed(rgb) + qGreen(rgb) + qBlue(rgb); }

// A slot along Y seen from above: its floor lies deeper, so darker than the top; the light from the
// left falls on its right wall and leaves its left wall in shade; the path, when asked for, on top.
TEST(SimulatedPicture, ShadesThePartLitFromTheUpperLeft) {
    const char* program = "(T1 D=4. CR=0. - flat end mill)\nG21 G90 T1 M6\nG0 X10 Y2 Z1\nG1 Z-3 F100\nY18\nG0 Z1\nM2\n";
    SimulatedRun s(program, "0:20,0:20,-5:0", 400, true);
    QImage part = s.image;
    DrawSimulatedPart(&part, *s.run, *s.sim, false);
    const Rect32 area = s.run->state.layout.picture;
    const int y = (area.top + area.bottom) / 2;
    // Find the slot's walls along the middle row: where the shade changes most.
    std::vector<int> grey;  // across the stock, left to right
    for (int x = area.left; x < area.right; ++x)
        if ((part.pixel(x, y) & 0xFFFFFF) != Palette[9]) grey.push_back(Grey(part.pixel(x, y)));
    ASSERT_GT(grey.size(), 100u);
    const int top = grey[grey.size() / 5], floor = grey[grey.size() / 2];
    EXPECT_LT(floor, top);
    int darkest = 0, brightest = 0;
    for (size_t i = 1; i < grey.size(); ++i) {
        if (grey[i] < grey[darkest]) darkest = static_cast<int>(i);
        if (grey[i] > grey[brightest]) brightest = static_cast<int>(i);
    }
    EXPECT_LT(darkest, static_cast<int>(grey.size()) / 2);    // the left wall, in shade
    EXPECT_GT(brightest, static_cast<int>(grey.size()) / 2);  // the right wall, lit
    EXPECT_GT(grey[brightest], top);
    // Beyond the stock the background stays.
    EXPECT_EQ(part.pixel(area.left + 1, area.top + 1) & 0xFFFFFF, Palette[9]);

    QImage withPath = s.image;
    DrawSimulatedPart(&withPath, *s.run, *s.sim, true);
    int black = 0;
    for (int x = area.left; x < area.right; ++x)
        for (int yy = area.top; yy < area.bottom; ++yy) black += (withPath.pixel(x, yy) & 0xFFFFFF) == 0;
    EXPECT_GT(black, 20);
}

// A lathe's part as a half-section: the cut face above the axis, the turned surface below it, lit
// from above, so darker towards its lower edge; its profile's PGM is one row along Z.
TEST(SimulatedPicture, DrawsATurnedPartAsAHalfSection) {
    SimulatedRun s("G18 G21 G90 G8\nG0 X25 Z1\nG0 X10 Z1\nG1 Z-40 F0.2\nG0 X25\nM2\n", "-20:20,-20:20,-40:0",
                   200, true);
    ASSERT_TRUE(s.sim->Figures().turned);
    QImage part = s.image;
    DrawSimulatedPart(&part, *s.run, *s.sim, false);
    const Rect32 area = s.run->state.layout.picture;
    const int x = (area.left + area.right) / 2, axis = (area.top + area.bottom) / 2;
    const int reach = static_cast<int>((area.bottom - area.top) * 0.96 / 4);  // the radius 10 of 20
    EXPECT_EQ(part.pixel(x, axis - reach / 2) & 0xFFFFFF, 0x8A96A4u);
    EXPECT_GT(Grey(part.pixel(x, axis + 2)), Grey(part.pixel(x, axis + reach - 2)));
    EXPECT_EQ(part.pixel(x, axis - reach - 4) & 0xFFFFFF, Palette[9]);
    const std::string pgm = PgmOf(*s.sim);
    ASSERT_EQ(pgm.substr(0, 15), "P5\n200 1\n65535\n");
    EXPECT_EQ(static_cast<uint8_t>(pgm[15]) << 8 | static_cast<uint8_t>(pgm[16]), 32768);  // 10 of 20
}

}  // namespace
