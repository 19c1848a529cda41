// SPDX-License-Identifier: MIT
// A printer firmware's commands by name: the velocity limit becomes its M code's words, other
// commands move nothing, and G-code and Fanuc macro words stay as they are.
#include "input/firmware_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "run/program_figures.h"
#include "tests/support/test_support.h"

namespace {

TEST(FirmwareCommands, CommandsAreTakenAndWordsLeftAsTheyAre) {
    struct Case {
        const char* line;
        const char* after;  // null: not a command, the line unchanged
    } cases[] = {
        {"SET_VELOCITY_LIMIT VELOCITY=300 ACCEL=3000 ACCEL_TO_DECEL=1500 SQUARE_CORNER_VELOCITY=5",
         "M20204 S3000 Q300 D1500 H5"},
        {"set_velocity_limit accel=500.5", "M20204 S500.5"},
        {"SET_VELOCITY_LIMIT MAX_ACCEL=7 ACCEL_TO_DECEL=2", "M20204 D2"},
        {"SET_VELOCITY_LIMIT", "M20204"},
        {"SET_VELOCITY_LIMIT VELOCITY=1e400 ACCEL=12345678901234567890123456789 SQUARE_CORNER_VELOCITY=4", "M20204 H4"},
        {"EXCLUDE_OBJECT_START NAME=cube_1", ""},
        {"PRINT_START BED=60 EXTRUDER=215", ""},
        {"PAUSE", ""},
        {"G1 X10 E1", nullptr},
        {"GOTO10", nullptr},
        {"IF[#1EQ1]GOTO20", nullptr},
        {"WHILE[#2LT5]DO1", nullptr},
        {"PURGE", nullptr},  // a macro's name without '_' may be words
    };
    for (const Case& c : cases) {
        char line[256];
        snprintf(line, sizeof line, "%s", c.line);
        EXPECT_EQ(TakeFirmwareCommand(line), c.after != nullptr) << c.line;
        EXPECT_STREQ(line, c.after ? c.after : c.line) << c.line;
    }
}

// Through the reading: a command names no tool, speed or axis, and the velocity limit times the print.
TEST_F(RunTest, KlipperCommandsMoveNothing) {
    const std::string path = WriteTempFile("klipper.gcode", "M83\nPRINT_START BED=60 EXTRUDER=215\n"
                                                             "SET_VELOCITY_LIMIT VELOCITY=50 ACCEL=1000\n"
                                                             "G1 X100 E1 F6000\nEXCLUDE_OBJECT_END NAME=part\n");
    ViewRequest request = MakeRequest(path.c_str(), 400, 300, "XY");
    request.dialect = kDialectModern;
    request.options |= kOptionMeasureOnly;
    run.Complete(request);
    const ProgramFigures& figures = run.Figures();
    EXPECT_EQ(figures.namedTools.count, 0);
    EXPECT_EQ(figures.speedSeen, 0);
    EXPECT_EQ(figures.rotarySeen, 0);
    EXPECT_EQ(figures.moves, 1);
    EXPECT_EQ(figures.print.limits.maxVelocity, 50);
    EXPECT_EQ(figures.print.limits.cornering, kCornerSquare);
}

}  // namespace
