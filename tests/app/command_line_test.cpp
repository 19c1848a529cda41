// SPDX-License-Identifier: MIT
// The command line: --axes, --dialect and a print's --hide-feature and --retractions, the request they give a run without a window (the same pair
// table as the window's menu), and the notes --info prints on standard error.
#include "services/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/slicer_marks.h"
#include "services/headless_run.h"
#include "tests/support/test_support.h"

namespace {

// Feeds argument lists to ParseCommandLine and follows the result onward: the CommandLine's own
// fields, the ViewRequest that RequestFor makes of it for a given picture size, and the notes that
// ReadingNotes gives once RunToEnd has read the program. The automatic dialect stays kDialectAuto
// in the CommandLine and becomes the modern or the classic reading only in RequestFor, which
// chooses by the file's content. Notes are therefore checked against real temporary files, and
// only after a run that ended with 0. Refused input shows as LaunchMode::UsageError.
TEST(AxesOption, EachPairNameGivesItsLettersAndOrientationAndOthersAreRefused) {
    struct Case {
        const char* value;  // nullptr: no --axes
        const char* letters;  // nullptr: a usage error
        char orientation;
    };
    // Names are matched exactly, capitals included. YX keeps the letters "XY" and only inverts the
    // orientation; YZ is no pair here, and the empty string is a refused value, unlike nullptr,
    // which leaves the option out. The 0 in refused rows is not compared.
    const Case cases[] = {
        {nullptr, "XY", kOrientationNormal}, {"XY", "XY", kOrientationNormal}, {"YX", "XY", kOrientationInverted},
        {"XZ", "XZ", kOrientationNormal},    {"ZX", "XZ", kOrientationInverted}, {"xy", nullptr, 0},
        {"YZ", nullptr, 0},                  {"", nullptr, 0},                   {"XYZ", nullptr, 0},
        {"ISO", "XY", kOrientationNormal},   {"iso", nullptr, 0},
    };
    for (const Case& c : cases) {
        const char* withAxes[] = {"quarnel", "--info", "--axes", c.value, "part.nc"};
        const char* without[] = {"quarnel", "--info", "part.nc"};
        // The row without a value must not hand over withAxes, which then holds a null pointer in
        // its fourth place.
        const CommandLine line = c.value ? ParseCommandLine(5, withAxes) : ParseCommandLine(3, without);
        // A std::string must not be built from a null pointer, hence the substitute text.
        const std::string what = c.value ? c.value : "(none)";
        if (!c.letters) {
            EXPECT_EQ(line.mode, LaunchMode::UsageError) << what;
            // The message has to name the accepted values, so a new pair means changing this text
            // too.
            EXPECT_NE(line.error.find("give XY, YX, XZ, ZX or ISO"), std::string::npos) << what;
            // A refused line has no request worth checking.
            continue;
        }
        ASSERT_EQ(line.mode, LaunchMode::Info) << what << ": " << line.error;
        const ViewRequest request = RequestFor(line, 320, 200);
        EXPECT_STREQ(request.axisLetters, c.letters) << what;
        EXPECT_EQ(request.orientation, c.orientation) << what;
        // ISO: the oblique view at the isometric angles, over the XY pair's letters.
        const bool iso = what == "ISO";
        // The angles are compared exactly: they must arrive as the constants themselves, and as
        // 0.0 in the flat views, with nothing left over from ISO.
        EXPECT_EQ(request.oblique, iso ? 1 : 0) << what;
        EXPECT_EQ(request.obliqueTurn, iso ? kIsoTurn : 0.0) << what;
        EXPECT_EQ(request.obliqueTilt, iso ? kIsoTilt : 0.0) << what;
        EXPECT_STREQ(request.fileName, "part.nc") << what;
        EXPECT_EQ(request.areaRight, 320) << what;
        EXPECT_EQ(request.areaBottom, 200) << what;
    }
}

// Puts a program name in front, since parsing starts after the first argument. The vector is a
// copy, but the strings stay the caller's and must live as long as they are used.
CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "quarnel");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineDialect, NamesTheReadingOrRefusesTheName) {
    // `given` tells "--dialect auto" from no option at all, as both leave kDialectAuto. The last
    // two rows, a name in the wrong case and a missing value, are refused and leave both fields at
    // their defaults.
    const struct {
        std::vector<const char*> args;
        LaunchMode mode;
        int32_t dialect;
        bool given;
    } cases[] = {
        {{"--info", "a.nc"}, LaunchMode::Info, kDialectAuto, false},
        {{"a.nc"}, LaunchMode::Window, kDialectAuto, false},
        {{"--dialect", "modern", "--info", "a.nc"}, LaunchMode::Info, kDialectModern, true},
        {{"--dialect", "classic", "a.nc"}, LaunchMode::Window, kDialectClassic, true},
        {{"--dialect", "auto", "--info", "a.nc"}, LaunchMode::Info, kDialectAuto, true},
        {{"--dialect", "Modern", "a.nc"}, LaunchMode::UsageError, kDialectAuto, false},
        {{"a.nc", "--dialect"}, LaunchMode::UsageError, kDialectAuto, false},
    };
    for (const auto& c : cases) {
        CommandLine line = Parse(c.args);
        EXPECT_EQ(line.mode, c.mode) << line.error;
        EXPECT_EQ(line.dialect, c.dialect);
        EXPECT_EQ(line.dialectGiven, c.given);
        // The automatic choice of a file that cannot be read is the classic reading.
        EXPECT_EQ(RequestFor(line, 100, 100).dialect, c.dialect == kDialectAuto ? kDialectClassic : c.dialect);
    }
    // The help must mention the option as well as the parser accept it.
    EXPECT_NE(std::string(UsageText()).find("--dialect"), std::string::npos);
}

TEST(CommandLineDialect, InfoNotesPassedOverLinesAndTheOtherDialectsComments) {
    // One program serves both readings. The modern one passes over the last three lines and counts
    // them; the classic one reports the ( ) comment in the first line and points to the other
    // dialect.
    const std::string path = WriteTempFile("notes.nc", "G1 X10 (comment)\nG12 X[#1] Y2\nG88.1 X3\nG15 Y#2\n");
    const struct {
        const char* dialect;
        const char* notes;
    } cases[] = {
        {"modern", "quarnel: 3 lines the reading cannot follow (codes RS-274/NGC does not define, lines too long to read) were passed over\n"},
        {"classic", "quarnel: this program has ( ) or ; comments; --dialect modern reads it as an RS-274/NGC program\n"},
    };
    // One record serves the runs in turn, so each round also shows that no note stays behind from
    // the round before.
    TestRun run;
    for (const auto& c : cases) {
        CommandLine line = Parse({"--info", "--dialect", c.dialect, path.c_str()});
        ViewRequest request = RequestFor(line, 400, 300);
        // The notes come from the state the run leaves, so it has to end well before they are
        // read.
        ASSERT_EQ(RunToEnd(run.record.get(), request, nullptr), 0);
        EXPECT_EQ(ReadingNotes(run.State(), request), c.notes);
    }
    // The counterpart: a line that both readings follow, without comments, must give no note in
    // either.
    const std::string plain = WriteTempFile("plain.nc", "G1 X10\n");
    for (const char* dialect : {"modern", "classic"}) {
        CommandLine line = Parse({"--info", "--dialect", dialect, plain.c_str()});
        ViewRequest request = RequestFor(line, 400, 300);
        ASSERT_EQ(RunToEnd(run.record.get(), request, nullptr), 0);
        EXPECT_EQ(ReadingNotes(run.State(), request), "");
    }
}

// The automatic choice: a program of each kind read as written; --dialect auto says which reading it
// took, the default takes it without a word.
TEST(CommandLineDialect, AutoChoosesTheReadingFromTheProgramAndSaysWhich) {
    // The sizes can be followed by hand. In mill.nc the arc from (40,0) to (40,20) has its centre
    // at (40,10) and radius 10, so it reaches X 50 and gives 50x20. lathe.ngc has no Y word and
    // gives 20x0, and its single line passed over calls for "1 line" and "was". The classic text
    // carries no unit.
    const struct {
        const char* name;
        const char* program;
        int32_t dialect;
        const char* dimensions;
        const char* notes;
    } cases[] = {
        {"printer.gcode", ";FLAVOR:Marlin\nG21\nG90\nG1 X10 Y10 E1 ; skirt\nG1 X30 Y10 E2\nG1 X30 Y25 E3\n",
         kDialectModern, "Dimensions:30x25 mm     Axes:XY",
         "quarnel: automatic choice: the modern reading (RS-274/NGC)\n"},
        {"lathe.ngc", "G18 G21 G90\nG0 X20 Z2\nG1 X10 Z0\nG2 X14 Z-4 R4\nG1 Z-20\nG12 X#1\n", kDialectModern,
         "Dimensions:20x0 mm     Axes:XY",
         "quarnel: automatic choice: the modern reading (RS-274/NGC)\n"
         "quarnel: 1 line the reading cannot follow (codes RS-274/NGC does not define, lines too long to read) was passed over\n"},
        {"mill.nc", "%\nN10 G90 G00 X0 Y0\nN20 G01 X40 Y0\nN30 G03 X40 Y20 I0 J10\nN40 G01 X0 Y20\n", kDialectClassic,
         "Dimensions:50x20     Axes:XY", "quarnel: automatic choice: the classic reading\n"},
    };
    TestRun run;
    for (const auto& c : cases) {
        const std::string path = WriteTempFile(c.name, c.program);
        const CommandLine line = Parse({"--info", "--dialect", "auto", path.c_str()});
        const ViewRequest request = RequestFor(line, 400, 300);
        // The reading is already settled in the request, before the run starts.
        EXPECT_EQ(request.dialect, c.dialect) << c.name;
        ASSERT_EQ(RunToEnd(run.record.get(), request, nullptr), 0) << c.name;
        EXPECT_STREQ(run.State().dimensionsText, c.dimensions) << c.name;
        // The third argument adds the line naming the chosen reading; it is true here because
        // --dialect auto was written out.
        EXPECT_EQ(ReadingNotes(run.State(), request, AutoChoiceAskedFor(line)), c.notes) << c.name;
        // Without the option the same reading is chosen, but nobody asked for it, so the flag that
        // brings the note stays false.
        const CommandLine plain = Parse({"--info", path.c_str()});
        EXPECT_FALSE(AutoChoiceAskedFor(plain));
        EXPECT_EQ(RequestFor(plain, 400, 300).dialect, c.dialect) << c.name;
    }
}

// Every mode takes the automatic reading unless told; a thumbnail also chooses its pair.
TEST(CommandLineDialect, ThumbnailsChooseTheReadingAndThePairUnlessTold) {
    // Only --thumbnail sets choosePair, and --axes takes it back even when it follows the file
    // names. Choosing the reading and choosing the pair are independent: --dialect classic leaves
    // the pair open. These rows stop at the parser, so the dialect is still kDialectAuto.
    const struct {
        std::vector<const char*> args;
        int32_t dialect;
        bool choosePair;
    } cases[] = {
        {{"--thumbnail", "128", "a.nc", "a.png"}, kDialectAuto, true},
        {{"--dialect", "classic", "--thumbnail", "128", "a.nc", "a.png"}, kDialectClassic, true},
        {{"--thumbnail", "128", "a.nc", "a.png", "--axes", "XY"}, kDialectAuto, false},
        {{"--png", "a.png", "a.nc"}, kDialectAuto, false},
        {{"--svg", "a.svg", "--dialect", "modern", "a.nc"}, kDialectModern, false},
        {{"--json", "a.nc"}, kDialectAuto, false},
    };
    for (const auto& c : cases) {
        const CommandLine line = Parse(c.args);
        EXPECT_EQ(line.dialect, c.dialect) << c.args[0];
        EXPECT_EQ(line.choosePair, c.choosePair) << c.args[0];
    }
}

// The features by the slicer's names, in any case, '_' or '-' for a blank, into the request's bits;
// a name of none is refused. --retractions asks for the marks.
TEST(PrintOptions, HiddenFeaturesAndRetractionMarksReachTheRequest) {
    // Names must be whole: "Gap" is refused although "Gap fill" begins with it. A comma at the end
    // leaves an empty name, which is refused like an empty value.
    struct Case {
        const char* value;
        std::vector<const char*> features;  // empty: refused
    } cases[] = {
        {"Gap fill", {";TYPE:Gap fill"}},
        {"gap_fill,SKIRT/BRIM", {";TYPE:Gap fill", ";TYPE:Skirt/Brim"}},
        {"external-perimeter", {";TYPE:External perimeter"}},
        {"Gap", {}},
        {"Gap fill,", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse({"--png", "out.png", "--hide-feature", c.value, "part.gcode"});
        if (c.features.empty()) {
            EXPECT_EQ(line.mode, LaunchMode::UsageError) << c.value;
            continue;
        }
        ASSERT_EQ(line.mode, LaunchMode::Png) << c.value << ": " << line.error;
        uint32_t bits = 0;
        // Each feature's bit is its distance from kSlicerMarkFeature: a mark two above it sets 1
        // << 2, which is 4. Several names are or-ed together.
        for (const char* mark : c.features) bits |= 1u << (SlicerMarkOf(mark) - kSlicerMarkFeature);
        EXPECT_EQ(RequestFor(line, 320, 200).hiddenFeatures, bits) << c.value;
        // Hiding features must not switch on the retraction marks, which have an option of their
        // own.
        EXPECT_EQ(RequestFor(line, 320, 200).markRetractions, 0) << c.value;
    }
    EXPECT_EQ(RequestFor(Parse({"--png", "out.png", "--retractions", "part.gcode"}), 320, 200).markRetractions, 1);
}

}  // namespace
