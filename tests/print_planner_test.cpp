// SPDX-License-Identifier: MIT
// A print's time as its firmware plans it: trapezoids, corners, the window, the limits a print
// sets or its slicer wrote, and milling programs left to the plain estimate.
#include "run/print_planner.h"

#include <gtest/gtest.h>

#include <string>

#include "input/print_settings.h"
#include "input/slicer_marks.h"
#include "run/program_figures.h"
#include "tests/support/test_support.h"

namespace {

TEST(PrintPlanner, TrapezoidsAreThoseWorkedOutByHand) {
    struct Case {
        const char* name;
        double distance, acceleration, entry, cruise, exit, seconds;
    } cases[] = {
        // 10 -> 100 mm/s at 1000 mm/s^2 takes 4.95 mm and 0.09 s each way; 90.1 mm cruise.
        {"whole trapezoid", 100, 1000, 10, 100, 10, 0.09 + 0.901 + 0.09},
        // 4 mm from rest to rest at 1000: the peak is sqrt(2 * 1000 * 2) = 63.2 mm/s.
        {"triangle", 4, 1000, 0, 100, 0, 2 * std::sqrt(4000.0) / 1000},
        {"cruise throughout", 50, 1000, 100, 100, 100, 0.5},
        {"exit above the cruise taken as the cruise", 50, 1000, 100, 100, 150, 0.5},
        {"no acceleration: the cruise alone", 50, 0, 0, 100, 0, 0.5},
        {"no length", 0, 1000, 0, 100, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TrapezoidSeconds(c.distance, c.acceleration, c.entry, c.cruise, c.exit), c.seconds, 1e-9) << c.name;
}

TEST(PrintPlanner, SettingsAreTakenFromTheSlicersComments) {
    PrintLimits limits{};
    double diameter = 0, density = 0;
    EXPECT_TRUE(TakePrintSetting("; machine_max_acceleration_x = 9000,1000", &limits, &diameter, &density));
    EXPECT_TRUE(TakePrintSetting("; machine_max_feedrate_e = 120", &limits, &diameter, &density));
    EXPECT_TRUE(TakePrintSetting(";machine_max_jerk_z=0.4", &limits, &diameter, &density));
    EXPECT_TRUE(TakePrintSetting("; machine_max_acceleration_extruding = 1500,1250", &limits, &diameter, &density));
    EXPECT_TRUE(TakePrintSetting("; filament_diameter = 1.75", &limits, &diameter, &density));
    EXPECT_EQ(limits.maxAcceleration[0], 9000);
    EXPECT_EQ(limits.maxFeed[3], 120);
    EXPECT_EQ(limits.jerk[2], 0.4);
    EXPECT_EQ(limits.printAcceleration, 1500);
    EXPECT_EQ(limits.maxPrintAcceleration, 1500);
    EXPECT_EQ(diameter, 1.75);
    // Not settings: another name that begins alike, no value, a negative one, a line of G-code.
    for (const char* line : {"; machine_max_acceleration_xyz = 5", "; machine_max_jerk_x =", "; machine_max_jerk_x = -1",
                             "G1 X10 ; machine_max_jerk_x = 5", "; machine_limits_usage = time_estimate_only"})
        EXPECT_FALSE(TakePrintSetting(line, &limits, &diameter, &density)) << line;
    EXPECT_EQ(limits.jerk[0], 0);
}

class PrintTimeTest : public RunTest {
protected:
    double Seconds(const std::string& program) {
        path = WriteTempFile("print.gcode", program);
        ViewRequest request = MakeRequest(path.c_str(), 400, 300, "XY");
        request.dialect = kDialectModern;
        request.options |= kOptionMeasureOnly;
        run.Complete(request);
        return EstimatedSeconds(run.Figures(), 5000);
    }
    std::string path;
};

// The limits of the cases below: 1000 mm/s^2 on every axis and kind of move, a jerk of 10 mm/s.
constexpr const char* kLimits = "M83\nM201 X1000 Y1000 Z1000 E1000\nM204 P1000 T1000 R1000\nM205 X10 Y10 Z10 E10\n";
// One 100 mm move at 100 mm/s from and to a standstill at the jerk's 10 mm/s (the whole trapezoid above).
constexpr double kHundred = 0.09 + 0.901 + 0.09;
// Each leg of 50 mm alike: 0.09 + 0.401 + 0.09.
constexpr double kFifty = 0.581;

TEST_F(PrintTimeTest, PrintsAreTimedAsTheirFirmwarePlansThem) {
    std::string pieces = std::string(kLimits) + "G1 F6000\n";
    for (int i = 1; i <= 200; ++i) pieces += "G1 X" + std::to_string(i * 0.5) + " E0.01\n";
    struct Case {
        const char* name;
        std::string program;
        double seconds;
    } cases[] = {
        {"one move", std::string(kLimits) + "G1 X100 E1 F6000\n", kHundred},
        // The corner between two moves along X keeps the cruise: as one move.
        {"two moves in line", std::string(kLimits) + "G1 X50 E1 F6000\nG1 X100 E1\n", kHundred},
        // Two hundred pieces through a window of 64: still as one move.
        {"many short moves in line", pieces, kHundred},
        // A square corner: X stops and Y starts within the jerk, so each leg runs down to 10 mm/s.
        {"square corner", std::string(kLimits) + "G1 X50 E1 F6000\nG1 Y50 E1\n", 2 * kFifty},
        // A reversal alike.
        {"reversal", std::string(kLimits) + "G1 X50 E1 F6000\nG1 X0 E1\n", 2 * kFifty},
        // The extruder alone at its F, below the jerk: 5 mm at 10 mm/s, a retraction and a prime.
        {"retraction and prime", std::string(kLimits) + "G1 E-2.5 F600\nG1 E2.5\n", 0.5},
        // Homing travels from where the print left the nozzle.
        {"homing", std::string(kLimits) + "G1 X100 E1 F6000\nG28 X0\n", 2 * kHundred},
        // M203 caps the axis feed: 100 mm at 50 mm/s, 10 -> 50 mm/s over 1.2 mm each way.
        {"axis feed limit", std::string(kLimits) + "M203 X50\nG1 X100 E1 F6000\n", 2 * 0.04 + 97.6 / 50},
        // Without limits, Marlin's stock ones: 3000 mm/s^2, jerk 10 mm/s.
        {"defaults", "M83\nG1 X100 E1 F6000\n", 2 * 0.03 + (100 - 2 * 1.65) / 100},
        // The limits a slicer wrote at the file's end hold from the first move.
        {"slicer's limits at the end",
         "M83\nG1 X100 E1 F6000\n; machine_max_acceleration_extruding = 1000,800\n; machine_max_jerk_x = 10,8\n",
         kHundred},
        // A slicer's start writes its limits before it heats or extrudes: they hold from there.
        {"limits before the print's first sign",
         "M201 X1000 Y1000 Z1000 E1000\nM204 P1000 T1000 R1000\nM205 X10 Y10 Z10 E10\nM83\nG1 X100 E1 F6000\n", kHundred},
        // A firmware code's E and F are its parameters: Bambu's tune moves nothing and keeps the feed.
        {"a firmware code's E and F",
         std::string(kLimits) + "G1 F6000\nM1006 A0 B10 L100 C37 D10 M60 E37 F10 N60\nG1 X100 E1\n", kHundred},
        // A filament change unloads the old one and loads the new: T1 loads only (none was loaded),
        // T0 unloads and loads, a pseudo tool (Bambu's T1000) and T0 again change nothing.
        {"filament changes",
         std::string(kLimits) + "T0\nT1\nT0\nT1000\nT0\n; machine_load_filament_time = 29\n"
                                "; machine_unload_filament_time = 28\n",
         29 + 29 + 28},
        // Bambu Studio writes its settings at the file's start, far from its end.
        {"slicer's settings at the start",
         "; machine_load_filament_time = 29\n" + std::string(kPrintSettingsTail + 4096, ';') + "\nM83\nT1\n", 29},
        {"dwell and heating", std::string(kLimits) + "M109 S200\nG4 S2\nG1 X100 E1 F6000\n", 2 + kHundred},
        // Junction deviation: a square corner at sqrt(2.41421 a J) = 10 mm/s, but from and to rest:
        // each leg 0 -> 100 in 0.1 s over 5 mm, 100 -> 10 in 0.09 s over 4.95 mm, 40.05 mm cruising.
        {"Marlin's junction deviation", std::string(kLimits) + "M205 J0.0414213562\nG1 X50 E1 F6000\nG1 Y50 E1\n",
         2 * (0.1 + 0.4005 + 0.09)},
        // Klipper's square corner velocity is the speed of a square corner, the centripetal bound far off.
        {"Klipper's square corner",
         std::string(kLimits) + "SET_VELOCITY_LIMIT ACCEL=1000 SQUARE_CORNER_VELOCITY=10\nG1 X50 E1 F6000\nG1 Y50 E1\n",
         2 * (0.1 + 0.4005 + 0.09)},
        // Klipper's VELOCITY caps the feed: 100 mm from rest to rest at 50 mm/s, 0.05 s and 1.25 mm each way.
        {"Klipper's velocity", std::string(kLimits) + "SET_VELOCITY_LIMIT VELOCITY=50 ACCEL=1000\nG1 X100 E1 F6000\n",
         2 * 0.05 + 97.5 / 50},
        // A short move peaks as if it sped up at ACCEL_TO_DECEL: 4 mm from rest, sqrt(500 * 4) = 44.7 mm/s,
        // reached at 1000 mm/s^2 in 1 mm each way.
        {"Klipper's smoothing", std::string(kLimits) + "SET_VELOCITY_LIMIT ACCEL=1000 ACCEL_TO_DECEL=500\nG1 X4 E1 F6000\n",
         2 * std::sqrt(2000.0) / 1000 + 2 / std::sqrt(2000.0)},
        // The slicer's flavour alone chooses Klipper's corners: 5 mm/s, so the square corner is slower.
        {"Klipper by the slicer's flavour",
         std::string(kLimits) + "G1 X50 E1 F6000\nG1 Y50 E1\n; gcode_flavor = klipper\n",
         2 * (0.1 + (50 - 5 - (100 * 100 - 25) / 2000.0) / 100 + 0.095)},
    };
    for (const Case& c : cases) EXPECT_NEAR(Seconds(c.program), c.seconds, 1e-6) << c.name;
}

TEST_F(PrintTimeTest, MillingProgramsKeepThePlainEstimate) {
    // No extrusion, no extruder mode and no heating: feeds at their rate, no acceleration.
    EXPECT_NEAR(Seconds("G21 G90\nG1 X100 F6000\nG1 Y50\n"), 1.5, 1e-9);
    EXPECT_EQ(run.Figures().print.active, 0);
}

}  // namespace

namespace {

// The filament: pushed net of retractions, one still open at the end counted as used; by the T in
// force; volume and weight by the slicer's diameter and density. The E of a firmware setting or of
// any firmware code (Bambu's tune M1006 ... E37) is its value, no push; Bambu's T1000 (the head
// to its nozzle's place) selects no extruder.
TEST_F(PrintTimeTest, FilamentIsCountedPerExtruderNetOfRetractions) {
    Seconds("M201 X9000 E10000\nM203 E120\nM205 E2.5\nM82\nG92 E0\nG1 E-2 F2400\nG92 E0\nG1 X10 E5 F1200\nG1 E3\nG1 E5\nG1 X20 E12\nT1\nG92 E0\nG1 X30 E4\n"
            "T1000\nM1006 A0 B10 L100 C37 D10 M60 E37 F10 N60\nM620.1 E F523.8 T240\n"
            "G1 E1\n; filament_diameter = 2\n; filament_density = 1.25\n");
    const PrintFilament& filament = run.Figures().print.filament;
    ASSERT_EQ(filament.extruders, 2);
    // T0: -2, +5, -2, +2, +7: 10, the retractions made good; T1: 4 pushed, 3 drawn back at the end.
    EXPECT_NEAR(ExtruderFilament(filament, 0), 10, 1e-12);
    EXPECT_NEAR(ExtruderFilament(filament, 1), 4, 1e-12);
    EXPECT_NEAR(FilamentLength(filament), 14, 1e-12);
    EXPECT_NEAR(FilamentVolume(filament, 14), 14 * 3.14159265358979323846, 1e-9);
    EXPECT_EQ(filament.density, 1.25);
}

}  // namespace

namespace {

// A print's layers are the levels it extrudes at: the level travel of a z-hop is no layer, in a
// milling program a level feed is one.
TEST_F(PrintTimeTest, LayersOfAPrintAreTheLevelsItExtrudesAt) {
    const std::string hop = "G1 Z0.2 F600\nG1 X10 E1\nG1 Z0.6\nG1 X20 Y5\nG1 Z0.2\nG1 X30 E2\n"
                            "G1 Z0.4\nG1 X0 E3\nG1 Z0.8\nG1 X10 Y10\nG1 Z0.4\nG1 Y0 E4\n";
    Seconds("M82\nG92 E0\n" + hop);
    EXPECT_EQ(LayerCount(run.Figures()), 2);
    // Each layer's time from its first extruding move, the z-hop's travel within it; the travel
    // before the first counts to it.
    const PrintPlan& plan = run.Figures().print;
    ASSERT_EQ(plan.layers.count, 2);
    EXPECT_GT(plan.layers.seconds[0], 0);
    EXPECT_GT(plan.layers.seconds[1], 0);
    EXPECT_NEAR(plan.layers.seconds[0] + plan.layers.seconds[1], plan.seconds, 1e-9);
    Seconds("G1 Z0.2 F600\nG1 X10\nG1 Z0.6\nG1 X20 Y5\n");
    EXPECT_EQ(LayerCount(run.Figures()), 2);
}

}  // namespace

namespace {

TEST(SlicerMarks, SlicersNamesAreMappedToOneTable) {
    struct Case {
        const char* line;
        const char* feature;  // null: a layer mark; "" no mark
    } cases[] = {
        {";TYPE:External perimeter", "External perimeter"}, {";TYPE:Perimeter", "Perimeter"},
        {";TYPE:Skirt/Brim", "Skirt/Brim"},                 {";TYPE:WALL-OUTER", "External perimeter"},
        {";TYPE:FILL", "Internal infill"},                  {"; FEATURE: Outer wall", "External perimeter"},
        {"; FEATURE: Sparse infill", "Internal infill"},    {";TYPE:Outer wall", "External perimeter"},
        {";TYPE:Something new", "Other"},                   {";LAYER_CHANGE", nullptr},
        {";LAYER:12", nullptr},                             {"; CHANGE_LAYER", nullptr},
        {";LAYER_COUNT:40", ""},                            {"; external perimeters extrusion width = 0.45mm", ""},
        {";TYPE", ""},
    };
    for (const Case& c : cases) {
        const int16_t mark = SlicerMarkOf(c.line);
        if (c.feature == nullptr) EXPECT_EQ(mark, kSlicerMarkLayer) << c.line;
        else if (c.feature[0] == '\0') EXPECT_EQ(mark, kNoSlicerMark) << c.line;
        else EXPECT_STREQ(SlicerFeatureName(mark - kSlicerMarkFeature), c.feature) << c.line;
    }
}

// The marks through the reading: each feature's extruded length and time, travel apart, adding up to
// the print's time; the layers by the marks.
TEST_F(PrintTimeTest, FeaturesAndLayersFollowTheSlicersMarks) {
    const double seconds = Seconds(std::string(kLimits) + ";LAYER_CHANGE\n;TYPE:External perimeter\nG1 X100 E1 F6000\n"
                                   "G1 Y50\n;LAYER_CHANGE\n;TYPE:Solid infill\nG1 Y0 E1\n");
    const PrintFeatures& features = run.Figures().print.features;
    EXPECT_EQ(features.layerMarks, 2);
    EXPECT_NEAR(features.length[1], 100, 1e-9);
    EXPECT_NEAR(features.length[4], 50, 1e-9);
    EXPECT_NEAR(features.seconds[1], kHundred, 1e-6);
    EXPECT_NEAR(features.seconds[kTravelFeature], kFifty, 1e-6);
    EXPECT_NEAR(features.seconds[4], kFifty, 1e-6);
    EXPECT_NEAR(seconds, kHundred + 2 * kFifty, 1e-6);
    // The layers' times by the marks: the travel along Y ends the first.
    const PrintLayers& layers = run.Figures().print.layers;
    ASSERT_EQ(layers.count, 2);
    EXPECT_NEAR(layers.seconds[0], kHundred + kFifty, 1e-6);
    EXPECT_NEAR(layers.seconds[1], kFifty, 1e-6);
}

}  // namespace
