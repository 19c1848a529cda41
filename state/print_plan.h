// SPDX-License-Identifier: MIT
// A printer's motion limits and the planner that times a print's moves as its firmware would:
// trapezoids of acceleration, entry speeds bounded by the jerk at each corner, over a window of a
// fixed number of moves. Fixed size: nothing grows with the program.
#pragma once
#include <cstdint>

constexpr int32_t kPlanWindow = 128;  // moves planned together; when it fills, all but the newest
constexpr int32_t kPlanLookAhead = 32;  // kPlanLookAhead are timed

// Axis order of the limits: X, Y, Z, E.
constexpr int32_t kPlanAxes = 4;

// Limits in mm and seconds. BeginPrintPlan starts from Marlin's stock configuration; a print's own
// limits (M201, M203, M204, M205, or the slicer's machine_max_... settings) replace them.
struct PrintLimits {
    double maxFeed[kPlanAxes];          // mm/s
    double maxAcceleration[kPlanAxes];  // mm/s^2
    double jerk[kPlanAxes];              // mm/s: the speed change taken at once
    double printAcceleration;    // M204 S or P: moves that extrude
    double retractAcceleration;  // M204 R: moves of the extruder alone
    double travelAcceleration;   // M204 T: moves that do not extrude
    double maxPrintAcceleration;    // the firmware's cap on M204 S or P; 0 none
    double minExtrudingFeed;        // M205 S, mm/s
    double minTravelFeed;           // M205 T, mm/s
    int32_t cornering;              // kCornerJerk, kCornerJunction (M205 J), kCornerSquare (Klipper)
    double junctionDeviation;       // M205 J, mm
    double squareCornerVelocity;    // Klipper's SQUARE_CORNER_VELOCITY, mm/s
    double maxVelocity;             // Klipper's VELOCITY: every move's cap, mm/s; 0 none
    double accelToDecel;            // Klipper's ACCEL_TO_DECEL, mm/s^2; 0 half the acceleration
    double loadFilamentSeconds;     // a filament change's load into the new extruder, s
    double unloadFilamentSeconds;   // and its unload from the one before (none before the first)
};

// How the planner takes a corner: Marlin's classic jerk (each axis's speed change at once), or a
// junction deviation (the speed of an arc through the corner at the acceleration), Marlin's by
// M205 J, Klipper's from its square corner velocity with its centripetal bound.
constexpr int32_t kCornerJerk = 0;
constexpr int32_t kCornerJunction = 1;
constexpr int32_t kCornerSquare = 2;

// One planned move: its length, speeds (mm/s) and acceleration.
struct PlannedMove {
    double distance;
    double acceleration;
    double cruise;     // the nominal speed, after the axes' limits
    double entry;
    double maxEntry;   // the most the corner before it allows
    double safe;       // a speed it can start or stop at without acceleration (the jerk's)
    bool nominalLength;  // long enough to reach its cruise from a standstill
    int8_t feature;      // the slicer's feature it prints, whose time it adds to
    int32_t layer;       // the print's layer it belongs to, whose time it adds to
    double smoothing;    // Klipper's ACCEL_TO_DECEL: a short move's peak, 0 none
};

constexpr int32_t kMostPrintFeatures = 16;  // the slicers' feature names, in one table

// The slicer's marks: the feature of the moves now printed, each feature's extruding length and
// time (travel and the extruder's own moves count to the feature "Travel"), and its layer marks.
struct PrintFeatures {
    int32_t current;
    int32_t marked;       // 1 once a feature mark was read
    double length[kMostPrintFeatures];
    double seconds[kMostPrintFeatures];
    int64_t layerMarks;
};

constexpr int32_t kMostExtruders = 16;  // T0 .. T15 (four AMS units of four); a higher T counts as the last
// T255 and above name no extruder but a place of the head or an unload (Bambu's T1000, T1100, T255):
// the extruder selected before stays.
constexpr int32_t kFirstPseudoTool = 255;

// The filament a print pushes, net of its retractions (one still open at the end counts as used, as
// the slicers count it), per extruder (the T in force), and its size
// and weight from the slicer's settings (0 when unknown).
struct PrintFilament {
    double length[kMostExtruders];  // mm
    double retracted[kMostExtruders];  // drawn back and not yet pushed again: still counted as used
    int32_t extruders;              // the highest extruder used, plus one
    int32_t selected;               // the extruder the T in force names
    int32_t changed;                // 1 once a T changed the extruder: one is loaded to unload
    double diameter;                // mm
    double density;                 // g/cm^3
};

constexpr int32_t kMostPrintLayers = 4096;  // layers timed; later ones add to the last

// The time of each layer in the order printed: a layer begins at the slicer's layer mark, or
// without marks at an extruding move at a new Z (a z-hop's travel begins none). The moves before
// the first layer count to it.
struct PrintLayers {
    int32_t count;       // layers begun
    double z;            // the Z the current layer extrudes at, without marks
    double seconds[kMostPrintLayers];
};

struct PrintPlan {
    int32_t active;       // 1 once the program showed itself a print: its moves go through the planner
    PrintLimits limits;
    double seconds;       // of the moves timed so far
    double beforeFeedSeconds;   // the feed time and rapid length of moves before the plan began
    double beforeRapidLength;
    int32_t count;        // moves in the window, oldest at `first`
    int32_t first;
    double at[3];         // where the planned moves left the nozzle: a firmware's G28 takes it home
    int32_t atKnown;
    double previousAxisFeed[kPlanAxes];  // the last move's speed along each axis, signed
    double previousCruise;
    double previousSafe;
    int32_t previousSeen;
    double previousUnit[3];      // the last move's direction, X Y Z; 0 for the extruder's own
    double previousReach;        // the last move's 2 a d, mm^2/s^2: the centripetal bound's
    double previousExtrusionRatio;  // its E per mm
    PrintLayers layers;
    PrintFilament filament;
    PrintFeatures features;
    PlannedMove window[kPlanWindow];
};
