// --axes and the request it gives a run without a window: the same table as the window's menu.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>

#include "app/headless_run.h"

namespace {

TEST(AxesOption, EachPairNameGivesItsLettersAndOrientationAndOthersAreRefused) {
    struct Case {
        const char* value;  // nullptr: no --axes
        const char* letters;  // nullptr: a usage error
        char orientation;
    };
    const Case cases[] = {
        {nullptr, "XY", kOrientationNormal}, {"XY", "XY", kOrientationNormal}, {"YX", "XY", kOrientationInverted},
        {"XZ", "XZ", kOrientationNormal},    {"ZX", "XZ", kOrientationInverted}, {"xy", nullptr, 0},
        {"YZ", nullptr, 0},                  {"", nullptr, 0},                   {"XYZ", nullptr, 0},
    };
    for (const Case& c : cases) {
        const char* withAxes[] = {"quarnel", "--info", "--axes", c.value, "part.nc"};
        const char* without[] = {"quarnel", "--info", "part.nc"};
        const CommandLine line = c.value ? ParseCommandLine(5, withAxes) : ParseCommandLine(3, without);
        const std::string what = c.value ? c.value : "(none)";
        if (!c.letters) {
            EXPECT_EQ(line.mode, LaunchMode::UsageError) << what;
            EXPECT_NE(line.error.find("give XY, YX, XZ or ZX"), std::string::npos) << what;
            continue;
        }
        ASSERT_EQ(line.mode, LaunchMode::Info) << what << ": " << line.error;
        const ViewRequest request = RequestFor(line, 320, 200);
        EXPECT_STREQ(request.axisLetters, c.letters) << what;
        EXPECT_EQ(request.orientation, c.orientation) << what;
        EXPECT_STREQ(request.fileName, "part.nc") << what;
        EXPECT_EQ(request.areaRight, 320) << what;
        EXPECT_EQ(request.areaBottom, 200) << what;
    }
}

}  // namespace
