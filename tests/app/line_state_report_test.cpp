// SPDX-License-Identifier: MIT
// The machine's state at a line for scripts: --json --at-line N, read back line by line.
#include "services/line_state_report.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <string>

#include "services/command_line.h"
#include "services/headless_run.h"
#include "tests/support/test_support.h"

namespace {

// Work offsets, a unit change, incremental moves, an arc, a dwell and a tool change.
const char* const kProgram =
    "G21 G90 G17 G94\n"             // 1
    "G10 L2 P2 X100 Y50\n"          // 2
    "G0 X10 Y0 Z5\n"                // 3: 11.18 mm rapid
    "T2 M6 S1200 M3\n"              // 4
    "G1 Z-1 F100\n"                 // 5: 6 mm at 100
    "G2 X30 Y20 I0 J20 F200\n"      // 6: three quarters of a turn clockwise, radius 20
    "G4 P2\n"                       // 7
    "G91 G1 Y5\n"                   // 8: 5 mm at 200
    "G90 G55 G0 X0 Y0\n"            // 9: to G55's zero, machine (100, 50): a rapid of 111.80 mm
    "G20 G1 X1 F10\n"               // 10: 1 in at 10 in/min
    "M2\n";                         // 11

QJsonObject AtLine(const std::string& path, int32_t n) {
    CommandLine line;
    line.fileName = path;
    line.dialect = kDialectModern;
    ViewRequest request = RequestFor(line, 400, 300);
    const auto run = std::make_unique<RunRecord>();
    MachineState state;
    EXPECT_EQ(RunToLine(run.get(), request, n, 5000, &state), 0);
    const std::string json = MachineStateJson(state);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

TEST(AtLine, GivesThePositionModesAndTimeAfterEachLine) {
    const std::string path = WriteTempFile("state.ngc", kProgram);
    const double pi = 3.14159265358979323846;
    const double rapid3 = std::sqrt(125.0) / 5000 * 60, feed5 = 0.06 * 60, arc6 = 1.5 * pi * 20 / 200 * 60;
    const double line8 = 5.0 / 200 * 60, rapid9 = std::sqrt(70.0 * 70 + 25 * 25) / 5000 * 60;
    const double after8 = rapid3 + feed5 + arc6 + 2 + line8;
    struct Case {
        int32_t line;
        double x, y, z;
        double feed;
        int tool;  // -1: null
        const char* modes;
        double elapsed;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, -1, "G0 G17 G21 G90 G94 G54 G40", 0},
        {3, 10, 0, 5, 0, -1, "G0 G17 G21 G90 G94 G54 G40", rapid3},
        {5, 10, 0, -1, 100, 2, "G1 G17 G21 G90 G94 G54 G40", rapid3 + feed5},
        {6, 30, 20, -1, 200, 2, "G2 G17 G21 G90 G94 G54 G40", rapid3 + feed5 + arc6},
        {7, 30, 20, -1, 200, 2, "G2 G17 G21 G90 G94 G54 G40", rapid3 + feed5 + arc6 + 2},
        {8, 30, 25, -1, 200, 2, "G1 G17 G21 G91 G94 G54 G40", after8},
        // In G55's coordinates, then in inches.
        {9, 0, 0, -1, 200, 2, "G0 G17 G21 G90 G94 G55 G40", after8 + rapid9},
        {10, 1, 0, -1 / 25.4, 10, 2, "G1 G17 G20 G90 G94 G55 G40", after8 + rapid9 + 6},
        // Past the end: the last line.
        {11, 1, 0, -1 / 25.4, 10, 2, "G1 G17 G20 G90 G94 G55 G40", after8 + rapid9 + 6},
        {500, 1, 0, -1 / 25.4, 10, 2, "G1 G17 G20 G90 G94 G55 G40", after8 + rapid9 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QJsonObject o = AtLine(path, c.line);
        EXPECT_EQ(o["line"].toInt(), c.line > 11 ? 11 : c.line);
        const QJsonObject at = o["position"].toObject();
        EXPECT_NEAR(at["x"].toDouble(), c.x, 1e-9);
        EXPECT_NEAR(at["y"].toDouble(), c.y, 1e-9);
        EXPECT_NEAR(at["z"].toDouble(), c.z, 1e-9);
        EXPECT_FALSE(at.contains("a"));  // no rotary axis in the program
        EXPECT_DOUBLE_EQ(o["feed"].toDouble(), c.feed);
        if (c.tool < 0) EXPECT_TRUE(o["tool"].isNull());
        else EXPECT_EQ(o["tool"].toInt(), c.tool);
        QStringList modes;
        for (const QJsonValue& mode : o["modes"].toArray()) modes << mode.toString();
        EXPECT_EQ(modes.join(' ').toStdString(), c.modes);
        EXPECT_NEAR(o["elapsed"].toDouble(), c.elapsed, 1e-9);
        EXPECT_NEAR(o["elapsed"].toDouble() + o["remaining"].toDouble(), after8 + rapid9 + 6, 1e-9);
    }
}

TEST(AtLine, TheClassicReadingGivesItsPairAndNullsForWhatItCannotSee) {
    const std::string path = WriteTempFile("classic.nc", "G0 X10 Y10\nG1 X50\nG91\nG2 X20 Y20 I0 J20\n");
    CommandLine line;
    line.fileName = path;
    line.dialect = kDialectClassic;
    line.axes = "XY";
    const auto run = std::make_unique<RunRecord>();
    MachineState state;
    ASSERT_EQ(RunToLine(run.get(), RequestFor(line, 400, 300), 3, 5000, &state), 0);
    EXPECT_EQ(MachineStateJson(state), "{\"line\":3,\"position\":{\"x\":50,\"y\":10},\"feed\":null,\"speed\":null,"
                                       "\"tool\":null,\"modes\":[\"G1\",\"G91\"],\"elapsed\":null,\"remaining\":null}");
}

TEST(AtLine, TheOptionTakesALineOfOneOrMoreWithJsonAlone) {
    struct Case {
        std::vector<const char*> args;
        int32_t atLine;  // 0: refused
    };
    const Case cases[] = {
        {{"quarnel", "--json", "--at-line", "7", "f.ngc"}, 7},
        {{"quarnel", "--json", "--at-line", "99999999999", "f.ngc"}, INT32_MAX},
        {{"quarnel", "--json", "--at-line", "0", "f.ngc"}, 0},
        {{"quarnel", "--json", "--at-line", "-3", "f.ngc"}, 0},
        {{"quarnel", "--json", "--at-line", "7x", "f.ngc"}, 0},
        {{"quarnel", "--info", "--at-line", "7", "f.ngc"}, 0},
        {{"quarnel", "--json", "f.ngc", "--at-line"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[2]);
        const CommandLine line = ParseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        if (c.atLine == 0) {
            EXPECT_EQ(line.mode, LaunchMode::UsageError);
            continue;
        }
        EXPECT_EQ(line.mode, LaunchMode::Json);
        EXPECT_EQ(line.atLine, c.atLine);
    }
}

}  // namespace
