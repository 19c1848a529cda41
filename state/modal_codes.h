// SPDX-License-Identifier: MIT
// Codes of the modal state in ViewState: each names the G-code it stands for.
#pragma once
#include <cstdint>

// The classic reading's motion, and the kind of a block's move: -1 empty line, 0 rapid, 1 linear
// feed, 2 clockwise arc, 3 counter-clockwise arc.
typedef int32_t MotionKind;
constexpr MotionKind kEmptyLine = -1;
constexpr MotionKind kRapid = 0;               // G0
constexpr MotionKind kLinear = 1;              // G1
constexpr MotionKind kClockwiseArc = 2;        // G2
constexpr MotionKind kCounterClockwiseArc = 3; // G3

// modernMotion
constexpr int32_t kMotionSeek = 0;              // G0
constexpr int32_t kMotionLinear = 1;            // G1 (also G5.2, G33, G38.x: drawn straight)
constexpr int32_t kMotionClockwise = 2;         // G2
constexpr int32_t kMotionCounterClockwise = 3;  // G3
constexpr int32_t kMotionCannedCycle = 4;       // G73, G74, G81-G89: each X/Y position a hole drilled
constexpr int32_t kMotionCancelled = 5;         // G80: axis words move as rapids
constexpr int32_t kMotionThreading = 6;         // G76: a block with its words threads, any other moves nothing
constexpr int32_t kMotionCubicSpline = 7;       // G5
constexpr int32_t kMotionQuadraticSpline = 8;   // G5.1

// plane: the arc's plane, named by its two axes in the order that makes clockwise standard
constexpr int32_t kPlaneXY = 0;  // G17, centre I J, clockwise seen from +Z
constexpr int32_t kPlaneZX = 1;  // G18, centre K I, clockwise seen from +Y
constexpr int32_t kPlaneYZ = 2;  // G19, centre J K, clockwise seen from +X

// units, firstMoveUnits, extentUnits
constexpr int32_t kUnitsUnset = 0;  // read as millimetres
constexpr int32_t kUnitsMillimetre = 1;  // G21
constexpr int32_t kUnitsInch = 2;        // G20
constexpr double kMillimetresPerInch = 25.4;

// arcCentreMode
constexpr int32_t kArcCentreRelative = 0;  // G91.1: I J K from the arc's start
constexpr int32_t kArcCentreAbsolute = 1;  // G90.1

// distanceMode
constexpr int32_t kDistanceAbsolute = 0;     // G90
constexpr int32_t kDistanceIncremental = 1;  // G91

// diameterMode
constexpr int32_t kRadiusMode = 0;    // G8
constexpr int32_t kDiameterMode = 1;  // G7: X words are diameters on a lathe

// feedMode
constexpr int32_t kFeedPerMinute = 0;      // G94: F in units per minute
constexpr int32_t kFeedInverseTime = 1;    // G93: F in moves per minute, one move taking 1/F minutes
constexpr int32_t kFeedPerRevolution = 2;  // G95: F in units per spindle revolution

// spindleMode
constexpr int32_t kSpindleRevolutions = 0;  // G97: S in revolutions per minute
constexpr int32_t kSpindleSurface = 1;      // G96: S the surface speed, m/min (ft/min under G20), on a lathe

// retractMode: the level a canned cycle leaves each hole for
constexpr int32_t kRetractToR = 0;        // G99: the R level (the mode a controller starts in)
constexpr int32_t kRetractToInitial = 1;  // G98: the level the cycles began at, or R where that is higher

// extrusionMode (printers' E axis)
constexpr int32_t kExtrusionAbsolute = 0;  // M82, also set by G90
constexpr int32_t kExtrusionRelative = 1;  // M83, also set by G91
