// The command line's --dialect, the request it makes, and the notes --info prints on standard error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_run.h"
#include "tests/support/test_support.h"

namespace {

CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "quarnel");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineDialect, NamesTheReadingOrRefusesTheName) {
    const struct {
        std::vector<const char*> args;
        LaunchMode mode;
        int32_t dialect;
        bool given;
    } cases[] = {
        {{"--info", "a.nc"}, LaunchMode::Info, kDialectClassic, false},
        {{"--dialect", "modern", "--info", "a.nc"}, LaunchMode::Info, kDialectModern, true},
        {{"--dialect", "classic", "a.nc"}, LaunchMode::Window, kDialectClassic, true},
        {{"--dialect", "Modern", "a.nc"}, LaunchMode::UsageError, kDialectClassic, false},
        {{"a.nc", "--dialect"}, LaunchMode::UsageError, kDialectClassic, false},
    };
    for (const auto& c : cases) {
        CommandLine line = Parse(c.args);
        EXPECT_EQ(line.mode, c.mode) << line.error;
        EXPECT_EQ(line.dialect, c.dialect);
        EXPECT_EQ(line.dialectGiven, c.given);
        EXPECT_EQ(RequestFor(line, 100, 100).dialect, c.dialect);
    }
    EXPECT_NE(std::string(UsageText()).find("--dialect"), std::string::npos);
}

TEST(CommandLineDialect, InfoNotesPassedOverLinesAndTheOtherDialectsComments) {
    const std::string path = WriteTempFile("notes.nc", "G1 X10 (comment)\nG1 X[#1] Y2\no100 sub\nG1 Y#2\n");
    const struct {
        const char* dialect;
        const char* notes;
    } cases[] = {
        {"modern", "quarnel: 3 lines with expressions, parameters or O-words were passed over\n"},
        {"classic", "quarnel: this program has ( ) or ; comments; --dialect modern reads it as an RS-274/NGC program\n"},
    };
    for (const auto& c : cases) {
        CommandLine line = Parse({"--info", "--dialect", c.dialect, path.c_str()});
        ViewRequest request = RequestFor(line, 400, 300);
        ASSERT_EQ(RunToEnd(request, nullptr), 0);
        EXPECT_EQ(ReadingNotes(request), c.notes);
    }
    const std::string plain = WriteTempFile("plain.nc", "G1 X10\n");
    for (const char* dialect : {"modern", "classic"}) {
        CommandLine line = Parse({"--info", "--dialect", dialect, plain.c_str()});
        ViewRequest request = RequestFor(line, 400, 300);
        ASSERT_EQ(RunToEnd(request, nullptr), 0);
        EXPECT_EQ(ReadingNotes(request), "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
