// SPDX-License-Identifier: MIT
// The figures on the command line: the JSON object read back, the text lines, and the options.
#include "services/figures_report.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <clocale>
#include <memory>
#include <string>

#include "services/command_line.h"
#include "services/headless_run.h"
#include "tests/support/test_support.h"

namespace {

// The state and JSON of a measuring run of `program` with the command line's options.
struct Report {
    std::unique_ptr<RunRecord> run = std::make_unique<RunRecord>();
    std::string json;
    QJsonObject object;
};

void Measure(Report* report, const std::string& path, int32_t dialect, const char* axes, double rapidRate = 0) {
    CommandLine line;
    line.fileName = path;
    line.dialect = dialect;
    line.axes = axes;
    ViewRequest request = RequestFor(line, 400, 300);
    request.options |= kOptionMeasureOnly;
    RunToEnd(report->run.get(), request, nullptr);
    report->json = FiguresJson(report->run->state, report->run->figures, request, axes, rapidRate);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(report->json), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << report->json;
    ASSERT_TRUE(document.isObject());
    report->object = document.object();
}

std::vector<double> Pair(const QJsonValue& value) {
    const QJsonArray array = value.toArray();
    std::vector<double> numbers;
    for (const QJsonValue& v : array) numbers.push_back(v.toDouble());
    return numbers;
}

TEST(FiguresJson, ReadsBackWithEveryNameAndTheFiguresOfTheRun) {
    // A name that needs escaping, a program in inches with a tool change and a dwell.
    const std::string path = WriteTempFile("a \"quoted\"\\name.ngc",
                                           "G20 (inch)\nT3 M6\nS2000 M3\nG0 X1 Y2 Z0.5\nG1 Z-0.1 F10\n"
                                           "G1 X3 F20\nG4 P1.5\nG0 Z0.5\n");
    Report report;
    Measure(&report, path, kDialectModern, "XZ", 100);
    const QJsonObject& o = report.object;
    for (const char* name : {"file", "reading", "axes", "status", "units", "bounds", "length", "time", "time_parts",
                             "rapid_rate", "untimed_moves", "tools", "tools_unlisted", "tool_changes", "feed",
                             "speed", "lines", "moves", "arcs", "layers"})
        EXPECT_TRUE(o.contains(name)) << name << " in " << report.json;
    EXPECT_EQ(o["file"].toString().toStdString(), path);
    EXPECT_EQ(o["reading"].toString(), "modern");
    EXPECT_EQ(o["units"].toString(), "in");
    EXPECT_EQ(o["status"].toObject()["progress"].toString(), "viewing completed");
    EXPECT_EQ(o["status"].toObject()["dimensions"].toString(), "Dimensions:3x0.6 in     Axes:XZ");
    const QJsonObject bounds = o["bounds"].toObject();
    EXPECT_EQ(Pair(bounds["x"]), (std::vector<double>{0, 3}));
    EXPECT_EQ(Pair(bounds["y"]), (std::vector<double>{0, 2}));
    EXPECT_EQ(Pair(bounds["z"]), (std::vector<double>{-0.1, 0.5}));
    // Rapids: sqrt(1 + 4 + 0.25) + 0.6 inches at 100 in/min; feeds 0.6 at 10 and 2 at 20 in/min.
    const double rapid = std::sqrt(5.25) + 0.6;
    EXPECT_DOUBLE_EQ(o["length"].toObject()["rapid"].toDouble(), rapid);
    EXPECT_DOUBLE_EQ(o["length"].toObject()["feed"].toDouble(), 2.6);
    EXPECT_TRUE(o["length"].toObject()["plane"].isNull());
    EXPECT_DOUBLE_EQ(o["time"].toDouble(), 3.6 + 6.0 + 1.5 + rapid / 100 * 60);
    EXPECT_DOUBLE_EQ(o["rapid_rate"].toDouble(), 100);
    EXPECT_EQ(o["tools"].toArray(), QJsonArray({3}));
    EXPECT_EQ(o["tool_changes"].toInt(), 1);
    EXPECT_EQ(Pair(o["feed"]), (std::vector<double>{10, 20}));
    EXPECT_EQ(Pair(o["speed"]), (std::vector<double>{2000, 2000}));
    EXPECT_EQ(o["lines"].toInt(), 8);
    EXPECT_EQ(o["moves"].toInt(), 4);
    EXPECT_EQ(o["arcs"].toInt(), 0);
    EXPECT_EQ(o["layers"].toInt(), 1);
    EXPECT_EQ(report.json.back(), '\n');
    EXPECT_EQ(report.json.find('\n'), report.json.size() - 1) << "one line";
}

// The classic reading sees neither the third axis nor F, S, T: null, never 0.
TEST(FiguresJson, ClassicReadingGivesNullForWhatItCannotSee) {
    Report report;
    Measure(&report, SourcePath("examples/bracket.nc"), kDialectClassic, "XY");
    const QJsonObject& o = report.object;
    EXPECT_EQ(o["reading"].toString(), "classic");
    EXPECT_EQ(Pair(o["bounds"].toObject()["x"]), (std::vector<double>{0, 100}));
    EXPECT_TRUE(o["bounds"].toObject()["z"].isNull());
    EXPECT_EQ(o["length"].toObject()["plane"].toString(), "XY");
    for (const char* name : {"units", "time", "tools", "tool_changes", "feed", "speed", "layers"})
        EXPECT_TRUE(o[name].isNull()) << name;
    EXPECT_EQ(o["arcs"].toInt(), 7);
}

TEST(FiguresJson, FailedRunSaysWhy) {
    Report report;
    Measure(&report, "/nonexistent/part.nc", kDialectModern, "XY");
    EXPECT_NE(report.object["error"].toString().indexOf("part.nc"), -1) << report.json;
    EXPECT_FALSE(report.object.contains("bounds"));
}

TEST(FiguresText, NumbersDoNotFollowTheLocale) {
    const std::string path = WriteTempFile("decimals.ngc", "G1 X1.5 Y-0.25 F1000.5\n");
    Report report;
    const char* before = setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    // A locale with a decimal comma, where the machine has one.
    const bool comma = setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    Measure(&report, path, kDialectModern, "XY");
    const std::string text = FiguresText(report.run->state, report.run->figures, 0);
    setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_NE(text.find("Bounds: X 0 .. 1.5  Y -0.25 .. 0  Z 0 .. 0 mm\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Feed: 1000.5 .. 1000.5 mm/min"), std::string::npos) << text;
    EXPECT_NE(report.json.find("\"x\":[0,1.5]"), std::string::npos) << report.json;
    if (!comma) GTEST_LOG_(INFO) << "no locale with a decimal comma here: checked in C";
}

// The rotary axes a program turns, and only those: a line of text and a JSON object by axis.
TEST(FiguresText, RotaryRangesAreThoseOfTheAxesTheProgramTurns) {
    Report report;
    Measure(&report, WriteTempFile("rotary.ngc", "G20\nG0 X1 Z0.5\nG1 A360 F100\nG1 C-90\n"), kDialectModern, "XY");
    const std::string text = FiguresText(report.run->state, report.run->figures, 0);
    EXPECT_NE(text.find("Z 0 .. 0.5 in\nRotary: A 0 .. 360  C -90 .. 0 deg\nLength:"), std::string::npos) << text;
    const QJsonObject rotary = report.object["rotary"].toObject();
    EXPECT_EQ(rotary.keys(), QStringList({"a", "c"})) << report.json;
    EXPECT_EQ(Pair(rotary["a"]), (std::vector<double>{0, 360}));
    EXPECT_EQ(Pair(rotary["c"]), (std::vector<double>{-90, 0}));
    Report plain;
    Measure(&plain, WriteTempFile("plain.ngc", "G1 X1 F100\n"), kDialectModern, "XY");
    EXPECT_EQ(FiguresText(plain.run->state, plain.run->figures, 0).find("Rotary"), std::string::npos);
    EXPECT_TRUE(plain.object["rotary"].toObject().isEmpty()) << plain.json;
    Report classic;
    Measure(&classic, SourcePath("examples/bracket.nc"), kDialectClassic, "XY");
    EXPECT_TRUE(classic.object["rotary"].isNull()) << classic.json;
}

TEST(FiguresOptions, ParseAndRefuseBadValues) {
    const char* json[] = {"quarnel", "--json", "--rapid-rate", "2500", "--z-range", "0:-3", "part.nc"};
    const CommandLine line = ParseCommandLine(7, json);
    ASSERT_EQ(line.mode, LaunchMode::Json) << line.error;
    EXPECT_DOUBLE_EQ(line.rapidRate, 2500);
    EXPECT_TRUE(line.zRangeGiven);
    EXPECT_DOUBLE_EQ(line.zLow, -3);
    EXPECT_DOUBLE_EQ(line.zHigh, 0);
    struct Bad {
        const char* option;
        const char* value;
    };
    for (const Bad& bad : {Bad{"--rapid-rate", "0"}, Bad{"--rapid-rate", "fast"}, Bad{"--z-range", "3"},
                           Bad{"--z-range", "a:b"}, Bad{"--layer", "0"}, Bad{"--colour", "rainbow"}}) {
        const char* argv[] = {"quarnel", "--info", bad.option, bad.value, "part.nc"};
        EXPECT_EQ(ParseCommandLine(5, argv).mode, LaunchMode::UsageError) << bad.option << " " << bad.value;
    }
    const char* both[] = {"quarnel", "--png", "o.png", "--z-range", "0:1", "--layer", "2", "part.nc"};
    EXPECT_EQ(ParseCommandLine(8, both).mode, LaunchMode::UsageError);
}

}  // namespace
