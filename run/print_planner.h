// SPDX-License-Identifier: MIT
// Timing a print as its firmware plans it: each move a trapezoid of acceleration, cruise and
// deceleration, its entry speed bounded by the jerk allowed at the corner before it (the classic
// planner of Marlin, which PrusaSlicer's estimate follows), over a window of kPlanWindow moves.
#pragma once

#include "input/ngc/modern_interpreter.h"
#include "input/slicer_marks.h"
#include "state/print_plan.h"
#include "state/view_state.h"

// Begins the plan of a print: the documented defaults, then the settings the slicer wrote into the
// file `fileName` (null: none). `beforeFeedSeconds` and `beforeRapidLength` are the figures' own
// for the moves before it, which keep their plain estimate.
void BeginPrintPlan(PrintPlan* plan, const char* fileName, double beforeFeedSeconds, double beforeRapidLength);

// The limits a block of the program sets: M201 (axes' accelerations), M203 (axes' feeds), M204
// (S or P printing, R retracting, T travel), M205 (X Y Z E jerks, S and T least feeds). `mCode` is
// the block's M code, `words` its words.
void TakePrintLimitCode(PrintPlan* plan, int32_t mCode, const ModernBlockWords& words);
// The M codes TakePrintLimitCode takes: a printer's, which begin its plan.
bool IsPrintLimitCode(int32_t mCode);

// One move of the program, or an extruder's move alone (move.kind kEmptyLine, move.extrusion set):
// its length `length` (an arc's or helix's true length; -1 for a straight move, whose length is
// its chord), at the feed in force (mm/min).
void PlanPrintMove(PrintPlan* plan, const ModernMove& move, double length, double feedPerMinute);

// A firmware's G28: a travel to 0 on the axes it names (all when it names none), at the feed in force.
void PlanPrintHoming(PrintPlan* plan, const ModernBlockWords& words, const Point3& position, double feedPerMinute);

// The extruder the T in force `tool` selects (-1 none: the first; a pseudo tool, the one before);
// a change of extruder takes the slicer's filament unload and load times.
int32_t SelectExtruder(PrintPlan* plan, int32_t tool);
// Counts a move's filament to the extruder `extruder` (SelectExtruder's).
void CountFilament(PrintPlan* plan, int32_t extruder, double extrusion);
// The filament of all extruders, mm; the volume of `length` mm of it, mm^3, at the slicer's
// diameter or the usual 1.75 mm.
constexpr double kDefaultFilamentDiameter = 1.75;
double ExtruderFilament(const PrintFilament& filament, int32_t extruder);
double FilamentLength(const PrintFilament& filament);
double FilamentVolume(const PrintFilament& filament, double length);

// A slicer's mark read with a line: a layer's start, or the feature of the moves that follow.
void TakeSlicerMark(PrintPlan* plan, int16_t mark);
constexpr int32_t kTravelFeature = 14;  // SlicerFeatureName's "Travel" and "Other"
constexpr int32_t kOtherFeature = 15;
static_assert(kSlicerFeatures == kMostPrintFeatures);

// Times the moves still in the window: the last one ends at a standstill.
void FinishPrintPlan(PrintPlan* plan);

// The speed reachable over `distance` from `speed` at `acceleration` (mm/s, mm, mm/s^2).
double ReachableSpeed(double speed, double acceleration, double distance);
// The seconds of a trapezoid from entry to exit through cruise (lowered to what the distance allows).
double TrapezoidSeconds(double distance, double acceleration, double entry, double cruise, double exit);
