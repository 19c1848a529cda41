// SPDX-License-Identifier: MIT
// One cleaned line of the modern reading as a block of RS-274/NGC code, on three axes.
#include "input/ngc/modern_interpreter.h"

#include <cmath>
#include <optional>
#include <cstdint>

#include "input/arc_planes.h"
#include "input/ngc/canned_cycles.h"
#include "input/ngc/coordinate_offsets.h"
#include "input/ngc/home_returns.h"
#include "input/ngc/cutter_compensation.h"
#include "input/ngc/lathe_cycles.h"
#include "input/ngc/modern_words.h"
#include "input/ngc/ngc_expression.h"
#include "input/ngc/rotary_axes.h"
#include "input/ngc/parameter_m_codes.h"

namespace {

// G codes in tenths, so that G90.1 is 901.
constexpr int32_t kGRapid = 0;                 // G0
constexpr int32_t kGLinear = 10;               // G1
constexpr int32_t kGClockwise = 20;            // G2
constexpr int32_t kGCounterClockwise = 30;     // G3
constexpr int32_t kGDwell = 40;                // G4
constexpr int32_t kGCubicSpline = 50;          // G5 (splines.h)
constexpr int32_t kGQuadraticSpline = 51;      // G5.1
constexpr int32_t kGNurbs = 52;                // G5.2: a NURBS block, drawn as straight feeds
constexpr int32_t kGDiameter = 70;             // G7
constexpr int32_t kGRadius = 80;               // G8
constexpr int32_t kGPlaneXY = 170;             // G17
constexpr int32_t kGPlaneZX = 180;             // G18
constexpr int32_t kGPlaneYZ = 190;             // G19
constexpr int32_t kGInch = 200;                // G20
constexpr int32_t kGMillimetre = 210;          // G21
constexpr int32_t kGSpindleSynchronised = 330; // G33, G33.1: straight feeds
constexpr int32_t kGSpindleTapping = 331;
constexpr int32_t kGProbeFirst = 382;          // G38.2 .. G38.5: straight probe moves
constexpr int32_t kGProbeLast = 385;
constexpr int32_t kGLatheCycleFirst = 700;     // G70 .. G72.2: lathe cycles along a profile in a subroutine
constexpr int32_t kGLatheCycleLast = 722;
constexpr int32_t kGPeckDrilling = 730;        // G73
constexpr int32_t kGLeftTapping = 740;         // G74
constexpr int32_t kGThreading = 760;           // G76: a lathe's threading passes (thread_cycle.h)
constexpr int32_t kGCycleCancel = 800;         // G80
constexpr int32_t kGCycleFirst = 810;          // G81 .. G89
constexpr int32_t kGCycleLast = 890;
constexpr int32_t kGAbsolute = 900;            // G90
constexpr int32_t kGArcCentreAbsolute = 901;   // G90.1
constexpr int32_t kGIncremental = 910;         // G91
constexpr int32_t kGArcCentreRelative = 911;   // G91.1
constexpr int32_t kGInverseTime = 930;        // G93
constexpr int32_t kGPerMinute = 940;          // G94
constexpr int32_t kGPerRevolution = 950;      // G95
constexpr int32_t kGRetractInitial = 980;      // G98
constexpr int32_t kGRetractR = 990;            // G99
constexpr int32_t kGVendorFirst = 1000;        // G100 and up: printer firmware settings (G130, G161)
constexpr int32_t kGBedLevelling = 290;        // G29: printer firmware probes its bed, axis words its own
constexpr int32_t kGToolOffsetAxes = 431;      // G43.1: axis words are the tool's offsets
constexpr int32_t kGSurfaceSpeed = 960;        // G96: constant surface speed, D its highest rpm
constexpr int32_t kGSpindleSpeed = 970;        // G97

constexpr int32_t kNoCode = -1;

// The code in tenths, or kNoCode for a value out of range.
int32_t GCodeTenths(double value) {
    if (!(value >= 0 && value < 100000)) return kNoCode;
    return static_cast<int32_t>(std::lround(value * 10));
}

bool InRange(int32_t code, int32_t first, int32_t last) { return code >= first && code <= last; }

// Codes that change nothing drawn: path control G61 G61.1 G64, the UVW planes G17.1-G19.1, G5.3
// (the end of a NURBS block).
bool IsQuietSetting(int32_t code) {
    switch (code) {
    case 53: case 171: case 181: case 191: case 610: case 611: case 640:
        return true;
    default:
        return false;
    }
}

// Takes a G code into *words; false for one that RS-274/NGC does not define (G12, G88.1, G0.5).
bool TakeGCode(int32_t code, ModernBlockWords* words) {
    if (TakeCoordinateCode(code, words)) return true;  // G10, G52, G53, G54 .. G59.3, G92 .. G92.3
    if (TakeHomeCode(code, words)) return true;        // G28, G28.1, G30, G30.1
    if (TakeToolCode(code, words)) return true;        // G40 .. G42.1, G43 .. G43.2, G49
    if (code == kGRapid) words->motion = kMotionSeek;
    else if (code == kGLinear || code == kGNurbs) words->motion = kMotionLinear;
    else if (code == kGCubicSpline) words->motion = kMotionCubicSpline;
    else if (code == kGQuadraticSpline) words->motion = kMotionQuadraticSpline;
    else if (code == kGSpindleSynchronised || code == kGSpindleTapping) {
        words->motion = kMotionLinear;
        words->rigidTap = code == kGSpindleTapping;
        words->synchronised = true;
    }
    else if (InRange(code, kGProbeFirst, kGProbeLast)) {
        words->motion = kMotionLinear;
        words->probe = code;
    }
    else if (code == kGClockwise) words->motion = kMotionClockwise;
    else if (code == kGCounterClockwise) words->motion = kMotionCounterClockwise;
    else if (code == kGPeckDrilling || code == kGLeftTapping || (InRange(code, kGCycleFirst, kGCycleLast) && code % 10 == 0)) {
        words->motion = kMotionCannedCycle;
        words->cycle = code;
    }
    else if (code == kGRetractInitial) words->retract = kRetractToInitial;
    else if (code == kGRetractR) words->retract = kRetractToR;
    else if (code == kGCycleCancel) words->motion = kMotionCancelled;
    else if (code == kGPlaneXY) words->plane = kPlaneXY;
    else if (code == kGPlaneZX) words->plane = kPlaneZX;
    else if (code == kGPlaneYZ) words->plane = kPlaneYZ;
    else if (code == kGInch) words->units = kUnitsInch;
    else if (code == kGMillimetre) words->units = kUnitsMillimetre;
    else if (code == kGAbsolute) words->distance = kDistanceAbsolute;
    else if (code == kGIncremental) words->distance = kDistanceIncremental;
    else if (code == kGArcCentreAbsolute) words->arcCentre = kArcCentreAbsolute;
    else if (code == kGArcCentreRelative) words->arcCentre = kArcCentreRelative;
    else if (code == kGDiameter) words->diameter = kDiameterMode;
    else if (code == kGRadius) words->diameter = kRadiusMode;
    else if (code == kGDwell) words->dwell = true;
    else if (code == kGInverseTime) words->feedMode = kFeedInverseTime;
    else if (code == kGPerMinute) words->feedMode = kFeedPerMinute;
    else if (code == kGPerRevolution) words->feedMode = kFeedPerRevolution;
    else if (code == kGToolOffsetAxes || code == kGBedLevelling || code >= kGVendorFirst) {
        words->nonMoving = true;
    }
    else if (code == kGSurfaceSpeed || code == kGSpindleSpeed)
        words->spindleCode = static_cast<int8_t>(1 + (code == kGSurfaceSpeed ? kSpindleSurface : kSpindleRevolutions));
    else if (InRange(code, kGLatheCycleFirst, kGLatheCycleLast) && IsLatheCycle(code))
        words->cycle = code;
    else if (code == kGThreading)
        words->motion = kMotionThreading;
    else
        return IsQuietSetting(code);
    return true;
}

// The M codes the figures and the printer's extrusion need (in tenths, as the G codes). M100 and up
// are printer firmware's, whose S is a temperature or a fan's duty (M104 S210), not a spindle speed.
void TakeMCode(int32_t code, ModernBlockWords* words) {
    if (code == 60) words->toolChange = words->toolWords = true;
    else if (code == 0 || code == 10 || code == 20 || code == 300 || code == 600) {
        words->programStop = words->toolWords = true;
        if (code == 20 || code == 300) words->programEnd = true;
    }
    else if (code == 820) words->extrusion = kExtrusionAbsolute;
    else if (code == 830) words->extrusion = kExtrusionRelative;
    else if (code == 700 || code == 710 || code == 720 || code == 730) words->modalStateCode = static_cast<int16_t>(code);
    else if (code >= 1000) {
        words->firmwareMCode = true;
        words->firmwareCode = static_cast<int16_t>(code / 10 <= INT16_MAX ? code / 10 : 0);
    }
    if (IsParameterMCode(code)) words->parameterMCode = true;
}

int32_t AxisIndex(char letter) { return letter == 'X' ? 0 : letter == 'Y' ? 1 : letter == 'Z' ? 2 : -1; }
int32_t CentreIndex(char letter) { return letter == 'I' ? 0 : letter == 'J' ? 1 : letter == 'K' ? 2 : -1; }

// An O word followed by more text ("o100sub", "o<name>call") is flow control; "O1234" alone is a
// program number and is passed over quietly.
bool IsControlWord(const char* line, int32_t after) { return line[after] != '\0'; }

}  // namespace

namespace {

void ClearWords(ModernBlockWords* words) {
    *words = ModernBlockWords{};
    words->motion = words->plane = words->units = words->distance = kNoCode;
    words->arcCentre = words->diameter = kNoCode;
    words->retract = words->cycle = kNoCode;
    words->feedMode = words->extrusion = kNoCode;
    words->offsetCode = words->coordinateSystem = kNoCode;
    words->homeCode = kNoCode;
    words->turns = 1;
}

}  // namespace

namespace {

// The plain reading (kEvaluating false, parameters null) keeps the loop of the words as short as
// it was before any evaluation.
template <bool kEvaluating>
void ReadWordsOf(const char* line, ModernBlockWords* words, NgcParameters* parameters) {
    ClearWords(words);
    int32_t cursor = 0;
    double value = 0;
    int32_t evaluable = 1;
    int32_t error = kNgcOk;
    char letter;
    while ((letter = kEvaluating ? ReadEvaluatedWord(parameters, line, &cursor, &value, &evaluable, &error)
                                 : ReadModernWord(line, &cursor, &value, &evaluable)) != 0) {
        if (kEvaluating && error != kNgcOk) {
            words->error = error;
            return;
        }
        if (kEvaluating && letter == '#') continue;  // a setting, made once the line's values are read
        if (letter == 'O' && (IsControlWord(line, cursor) || !evaluable)) {
            words->controlLine = true;
            return;
        }
        if (!evaluable) {
            words->unevaluable = true;
            continue;
        }
        const int32_t axis = AxisIndex(letter);
        const int32_t centre = CentreIndex(letter);
        if (letter == 'G') {
            // A code of another controller's (G50, G12) goes alone: the block's other words act.
            if (!TakeGCode(GCodeTenths(value), words)) words->unknownCode = true;
        } else if (letter == 'M') {
            TakeMCode(GCodeTenths(value), words);
            if (IsTextMCode(GCodeTenths(value))) return;  // M117 Homing X: the rest is a message
        } else if (axis >= 0) {
            words->axisSeen[axis] = true;
            words->axis[axis] = value;
        } else if (centre >= 0) {
            words->centreSeen = true;
            words->centre[centre] = value;
        } else if (letter == '@') {
            words->polarDistanceSeen = true;
            words->polarDistance = value;
        } else if (letter == '^') {
            words->polarAngleSeen = true;
            words->polarAngle = value;
        } else if (letter == 'R') {
            words->radiusSeen = true;
            words->radius = value;
        } else if (letter == 'P') {
            words->turns = value;
            words->pSeen = true;
        } else if (letter == 'L') {
            words->lSeen = true;
            words->repeats = value;
        } else if (letter == 'F') {
            words->feedSeen = true;
            words->feed = value;
        } else if (letter == 'S') {
            words->speedSeen = true;
            words->speed = value;
        } else if (letter == 'T') {
            words->toolSeen = words->toolWords = true;
            words->tool = value >= 0 && value < 1e9 ? static_cast<int32_t>(std::lround(value)) : 0;
        } else if (letter == 'E') {
            words->extruderSeen = true;
            words->extruder = value;
        } else if (letter == 'Q') {
            words->qSeen = true;
            words->q = value;
        } else if (letter == 'D') {
            words->dSeen = true;
            words->d = value;
        } else if (letter >= 'A' && letter <= 'C') {
            words->rotarySeen |= static_cast<uint8_t>(1 << (letter - 'A'));
            words->rotary[letter - 'A'] = value;
        } else if (letter == 'H') {
            words->hSeen = true;
            words->h = value;
        }
    }
}

}  // namespace

void ReadModernBlockWords(const char* line, ModernBlockWords* words, NgcParameters* parameters) {
    if (!parameters) {
        ReadWordsOf<false>(line, words, nullptr);
        return;
    }
    ReadWordsOf<true>(line, words, parameters);
    // A line that stops the program, or that a controller refuses whole, sets no parameter.
    if (words->error != kNgcOk || words->passedOverCode || words->controlLine) parameters->settingCount = 0;
    else words->error = CommitNgcSettings(parameters);
}

namespace {

void ApplyModalWords(ModalState* modal, const ModernBlockWords& words) {
    if (words.motion != kNoCode) {
        modal->modernMotion = words.motion;
        modal->synchronisedCode = !words.synchronised ? 0 : words.rigidTap ? kGSpindleTapping : kGSpindleSynchronised;
    }
    if (words.plane != kNoCode) modal->plane = words.plane;
    if (words.units != kNoCode) modal->units = words.units;
    if (words.distance != kNoCode) modal->distanceMode = words.distance;
    if (words.arcCentre != kNoCode) modal->arcCentreMode = words.arcCentre;
    if (words.diameter != kNoCode) modal->diameterMode = words.diameter;
    if (words.retract != kNoCode) modal->retractMode = words.retract;
    if (words.cycle != kNoCode && !IsLatheCycle(words.cycle)) modal->cycleCode = words.cycle;
    // Printer firmware takes G90 and G91 for the E axis too, and M82 or M83 after them for it alone.
    if (words.distance != kNoCode)
        modal->extrusionMode = words.distance == kDistanceIncremental ? kExtrusionRelative : kExtrusionAbsolute;
    if (words.extrusion != kNoCode) modal->extrusionMode = words.extrusion;
    if (words.feedMode != kNoCode) modal->feedMode = words.feedMode;
    // A firmware code's F and E are its own parameters (M1006 E37 F10 plays a note).
    if (words.feedSeen && !words.firmwareMCode) {
        modal->feedRate = words.feed;
        modal->feedUnits = modal->units;
    }
    if (words.speedSeen && !words.dwell && !words.firmwareMCode) modal->spindleSpeed = words.speed;
    if (words.spindleCode != 0) {
        modal->spindleMode = words.spindleCode - 1;
        if (modal->spindleMode == kSpindleSurface && words.dSeen) modal->speedClamp = std::fabs(words.d);
    }
    if (words.toolSeen) modal->selectedTool = words.tool;
    if (words.toolChange) modal->tool = modal->selectedTool;
}

// The E word: a G92 sets the axis; any other block moves it, by *extrusion.
void TakeExtruder(ModalState* modal, const ModernBlockWords& words, double* extrusion) {
    if (!words.extruderSeen) return;
    if (words.nonMoving) {
        modal->extruderAt = words.extruder;
        return;
    }
    const bool relative = modal->extrusionMode == kExtrusionRelative;
    *extrusion = relative ? words.extruder : words.extruder - modal->extruderAt;
    modal->extruderAt = relative ? modal->extruderAt + words.extruder : words.extruder;
}

int32_t UnitOf(int32_t units) { return units == kUnitsInch ? kUnitsInch : kUnitsMillimetre; }

// Program units to the unit of the first move.
double UnitFactor(const ModalState* modal) {
    const int32_t from = UnitOf(modal->units);
    const int32_t to = UnitOf(modal->firstMoveUnits);
    if (from == to) return 1.0;
    return from == kUnitsInch ? kMillimetresPerInch : 1.0 / kMillimetresPerInch;
}

Point3 Position(const ModalState* modal) { return {modal->axisX, modal->axisY, modal->axisZ}; }

bool AnyPolar(const ModernBlockWords& words) { return words.polarDistanceSeen || words.polarAngleSeen; }

// Polar words place X and Y about the XY origin: in G91 the distance and angle add to the point's own.
void PolarTarget(const ModalState* modal, const ModernBlockWords& words, double factor, Point3* target) {
    const double x = target->x, y = target->y;
    double distance = std::sqrt(x * x + y * y);
    double angle = distance > 0 ? std::atan2(y, x) / kRadiansPerDegree : 0.0;
    const bool incremental = modal->distanceMode == kDistanceIncremental;
    if (words.polarDistanceSeen) distance = words.polarDistance * factor + (incremental ? distance : 0.0);
    if (words.polarAngleSeen) angle = words.polarAngle + (incremental ? angle : 0.0);
    target->x = distance * std::cos(angle * kRadiansPerDegree);
    target->y = distance * std::sin(angle * kRadiansPerDegree);
}

// Where the block's axis words take the tool from `from`; with holesOnly (a cycle's hole) the plane's
// normal stays, its word being the cycle's depth.
Point3 Target(const ModalState* modal, const ModernBlockWords& words, double factor, bool holesOnly, Point3 from) {
    Point3 target = from;
    if (AnyPolar(words)) {
        PolarTarget(modal, words, factor, &target);
        if (words.axisSeen[2] && !holesOnly) {
            const double z = words.axis[2] * factor;
            target.z = modal->distanceMode == kDistanceIncremental ? target.z + z : z;
        }
        return target;
    }
    const int32_t drill = holesOnly ? AxesOfPlane(modal->plane).w : -1;
    for (int32_t axis = 0; axis < 3; ++axis) {
        if (!words.axisSeen[axis] || axis == drill) continue;
        double value = words.axis[axis] * factor;
        if (axis == 0 && modal->diameterMode == kDiameterMode) value = value * 0.5;
        if (modal->distanceMode == kDistanceIncremental) value = value + AxisOf(target, axis);
        SetAxis(&target, axis, value);
    }
    return target;
}

// The arc's centre from I J K (relative or absolute) or from R; false for an arc without a radius.
bool ArcCentre(const ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move) {
    const PlaneAxes p = AxesOfPlane(modal->plane);
    const double su = AxisOf(move->start, p.u), sv = AxisOf(move->start, p.v);
    double cu, cv;
    if (words.radiusSeen) {
        const double eu = AxisOf(move->end, p.u), ev = AxisOf(move->end, p.v);
        if (words.radius == 0 || (eu == su && ev == sv)) return false;
        RadiusArcCentre(move->kind == kClockwiseArc, su, sv, eu, ev, words.radius * factor, &cu, &cv);
    } else {
        const bool absolute = modal->arcCentreMode == kArcCentreAbsolute;
        cu = words.centre[p.u] * factor + (absolute ? 0 : su);
        cv = words.centre[p.v] * factor + (absolute ? 0 : sv);
        if (cu == su && cv == sv) return false;
    }
    if (!std::isfinite(cu) || !std::isfinite(cv)) return false;
    move->centre = move->start;
    SetAxis(&move->centre, p.u, cu);
    SetAxis(&move->centre, p.v, cv);
    return true;
}

bool AnyAxis(const ModernBlockWords& words) {
    return words.axisSeen[0] || words.axisSeen[1] || words.axisSeen[2] || AnyPolar(words) || TurnsRotaryAxes(words);
}

void MakeArc(ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move) {
    move->kind = modal->modernMotion == kMotionClockwise ? kClockwiseArc : kCounterClockwiseArc;
    move->plane = modal->plane;
    const double extra = words.turns - 1;
    move->turns = extra >= kMostExtraTurns ? kMostExtraTurns : extra >= 1 ? static_cast<int32_t>(extra) : 0;
    // An arc without its radius is a straight feed, as a controller would refuse it.
    if (!ArcCentre(modal, words, factor, move)) move->kind = kLinear;
}

void CountPassedOver(int32_t* passedOver) {
    if (passedOver) *passedOver += 1;
}

constexpr double kWholeTolerance = 1e-4;  // how near a whole number an L must be for a controller

// The holes of a canned cycle's L: the cycle done L times (L is not modal). L0 drills none; an L that
// is no whole number of at least 0 is refused, as a controller would; beyond kMostCycleHoles the block
// drills those and is counted as passed over.
int32_t CycleHoles(int32_t* passedOver, const ModernBlockWords& words) {
    const double l = words.repeats;
    if (!(l > -kWholeTolerance) || std::fabs(l - std::round(l)) > kWholeTolerance) {
        if (!words.unevaluable) CountPassedOver(passedOver);
        return 0;
    }
    if (l < kMostCycleHoles + 0.5) return static_cast<int32_t>(std::lround(l));
    if (!words.unevaluable) CountPassedOver(passedOver);
    return kMostCycleHoles;
}

int32_t CycleOutOf(int32_t code) {
    if (code == 740 || code == 840 || code == 890) return kCycleFeedOut;
    if (code == 850) return kCycleFeedToR;
    return kCycleRapidOut;
}

// A cycle's levels along the plane's normal, from the block's R and depth or the last ones given. In
// G91 R counts from the level the cycles began at (as rs274 takes it on later blocks too), the depth
// from R. Without an R the holes are reached at that level; without a depth nothing is drilled.
void PlanCycleLevels(ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move) {
    const int32_t w = AxesOfPlane(modal->plane).w;
    if (!modal->cycleBegun) {
        modal->cycleBegun = 1;
        modal->cycleInitial = AxisOf(move->start, w);
    }
    if (words.radiusSeen) {
        modal->cycleRSeen = 1;
        modal->cycleR = words.radius;
    }
    if (words.axisSeen[w]) {
        modal->cycleDepthSeen = 1;
        modal->cycleDepth = words.axis[w];
    }
    const bool incremental = modal->distanceMode == kDistanceIncremental;
    double r = modal->cycleInitial;
    if (modal->cycleRSeen) r = modal->cycleR * factor + (incremental ? r : 0.0);
    double bottom = r;
    if (modal->cycleDepthSeen) bottom = modal->cycleDepth * factor + (incremental ? r : 0.0);
    move->cycleOut = CycleOutOf(modal->cycleCode);
    move->drillAxis = w;
    move->rLevel = r;
    move->bottom = bottom;
    const bool initial = modal->retractMode == kRetractToInitial && modal->cycleInitial > r;
    move->clearLevel = initial ? modal->cycleInitial : r;
}

// The holes of a cycle, and where the tool ends: the last hole at the clear level. In G91 each repeat
// goes the block's increments on from the hole before: X and Y along a row, polar words round the XY
// origin; in G90 it drills the same hole again.
void PlanCycleHoles(const ModalState* modal, const ModernBlockWords& words, double factor, int32_t holes,
                    ModernMove* move) {
    move->firstHole = Target(modal, words, factor, true, move->start);
    move->repeats = holes - 1;
    if (holes > 1 && modal->distanceMode == kDistanceIncremental) {
        if (AnyPolar(words)) {
            move->polarRepeats = true;
            move->polarStep[0] = words.polarDistanceSeen ? words.polarDistance * factor : 0.0;
            move->polarStep[1] = words.polarAngleSeen ? words.polarAngle : 0.0;
        } else {
            move->step = Target(modal, words, factor, true, Point3{0.0, 0.0, 0.0});
        }
    }
    Point3 hole = move->firstHole;
    for (int32_t i = 1; i < holes; ++i) hole = NextHoleOf(*move, hole);
    SetAxis(&hole, move->drillAxis, move->clearLevel);
    move->end = hole;
}

}  // namespace

namespace {

void GiveBackModes(ModalState* modal, const SavedModes& saved) {
    modal->units = saved.units;
    modal->plane = saved.plane;
    modal->distanceMode = saved.distanceMode;
    modal->arcCentreMode = saved.arcCentreMode;
    modal->diameterMode = saved.diameterMode;
    modal->feedMode = saved.feedMode;
    modal->retractMode = saved.retractMode;
    modal->feedUnits = saved.feedUnits;
    modal->feedRate = saved.feedRate;
    modal->spindleSpeed = saved.spindleSpeed;
    if (modal->coordinateSystem != saved.coordinateSystem) {
        modal->coordinateSystem = saved.coordinateSystem;
        SetFrame(modal);
    }
}

// M70 saves the modes at the block's call level, M73 too, to be given back when that call returns;
// M71 forgets the save, M72 gives it back. A return forgets the saves of the levels it leaves.
void SaveOrRestoreModes(ModalState* modal, const ModernBlockWords& words) {
    for (int32_t level = words.returnedFrom; level > words.callLevel && level < kSavedModeLevels; --level) {
        SavedModes* saved = &modal->savedModes[level];
        if (saved->valid && saved->autoRestore) GiveBackModes(modal, *saved);
        *saved = SavedModes{};
    }
    if (words.modalStateCode == 0 || words.callLevel < 0 || words.callLevel >= kSavedModeLevels) return;
    SavedModes* saved = &modal->savedModes[words.callLevel];
    if (words.modalStateCode == 710) {
        *saved = SavedModes{};
    } else if (words.modalStateCode == 720) {
        if (saved->valid) GiveBackModes(modal, *saved);
    } else {
        *saved = {1,
                  words.modalStateCode == 730 ? 1 : 0,
                  modal->units,
                  modal->plane,
                  modal->distanceMode,
                  modal->arcCentreMode,
                  modal->diameterMode,
                  modal->feedMode,
                  modal->retractMode,
                  modal->coordinateSystem,
                  modal->feedUnits,
                  modal->feedRate,
                  modal->spindleSpeed};
    }
}

}  // namespace

namespace {

// Puts back the start of the block's move when a tool length change moved the position under it, on
// every way out of the block.
struct KeptStart {
    ModernMove* move;
    std::optional<Point3> start;
    ~KeptStart() {
        if (start) move->start = *start;
    }
};

// A G33 or G33.1 feed advances K per spindle revolution; a block without K keeps the last one, as a
// lathe control keeps its lead.
void TakeThreadPitch(ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move) {
    const double k = words.centreSeen ? std::fabs(words.centre[2]) * factor : 0.0;
    if (k > 0 && std::isfinite(k)) modal->threadPitch = k;
    move->pitch = modal->threadPitch;
}

// InterpretModernWords, adding to *passedOver for each part of the block it cannot make.
void InterpretWordsCounting(ModalState* modal, LatheProfile* lathe, int32_t* passedOver, const ModernBlockWords* block,
                            ModernMove* move) {
    // What every block says; a canned cycle's own fields are set where it is planned.
    move->kind = kEmptyLine;
    move->start = move->end = move->centre = Position(modal);
    move->plane = kPlaneXY;
    move->turns = 0;
    move->extrusion = 0;
    move->repeats = 0;
    move->step = {};
    move->cycleOut = kNoCycle;
    move->pitch = 0;
    move->peck = 0;
    move->polarRepeats = false;
    move->polarCentre = {};
    StartRotaryMove(*modal, move);
    bool engaged = CompensationEngaged(modal);
    if (engaged) {  // the pass has made what the last block gave
        modal->cutter.givenCount = modal->cutter.givenNext = 0;
        modal->cutter.error = 0;
    }
    if (block == nullptr) return;

    const ModernBlockWords& words = *block;
    if ((words.returnedFrom | words.modalStateCode) != 0) SaveOrRestoreModes(modal, words);
    const bool wholeBlockPassedOver = words.controlLine || words.passedOverCode;
    if (wholeBlockPassedOver || words.unevaluable || words.unknownCode) CountPassedOver(passedOver);
    if (wholeBlockPassedOver) return;
    ApplyModalWords(modal, words);
    // A new tool length offset moves the program's position: the block's words count from there,
    // and its move starts where the last one ended, as rs274 gives it.
    KeptStart kept{move, {}};
    if (words.toolWords || engaged) {
        const bool applied = ApplyToolWords(modal, words, UnitFactor(modal));
        if (modal->axisX != move->start.x || modal->axisY != move->start.y || modal->axisZ != move->start.z) {
            kept.start = move->start;
            move->start = move->end = move->centre = Position(modal);
        }
        if (!applied) return;
        engaged = CompensationEngaged(modal);
    }
    // The initial level of G98 holds while cycle blocks follow each other.
    if (modal->modernMotion != kMotionCannedCycle) modal->cycleBegun = 0;
    if (words.offsetCode != kNoCode || words.coordinateSystem != kNoCode) {
        if (ApplyCoordinateWords(modal, words)) ApplyRotaryOffsets(modal, words);
        else CountPassedOver(passedOver);
    }
    // G76's E is its taper, a lathe cycle's its last pass's stock, a firmware setting's (M201 E10000)
    // its value for the extruder.
    if (modal->modernMotion != kMotionThreading && !IsLatheCycle(words.cycle) && !words.parameterMCode &&
        !words.firmwareMCode)
        TakeExtruder(modal, words, &move->extrusion);
    if (IsHomeSetting(words.homeCode)) {
        SetHomePosition(modal, words);
        return;
    }
    // Without a motion word, the axis words of a firmware setting (M92 X80), a dwell or a code passed
    // over are its parameters; G53's and a home return's are a move.
    const bool homeReturn = IsHomeReturn(words.homeCode);
    if (words.nonMoving || ((words.parameterMCode || words.dwell || words.unknownCode) && words.motion == kNoCode &&
                            !words.machineCoordinates && !homeReturn))
        return;

    // A lathe cycle's block is a rapid to its start; its motion is not modal.
    const bool latheCycle = IsLatheCycle(words.cycle);
    const int32_t motion = latheCycle || homeReturn ? kMotionSeek : modal->modernMotion;
    const bool arc = motion == kMotionClockwise || motion == kMotionCounterClockwise;
    // A whole circle needs no axis word, but at least its centre or radius.
    // A return home before any move (a printer's first G28) goes nowhere: the tool is at home.
    const bool returns = homeReturn && (AnyAxis(words) || modal->firstMoveUnits != kUnitsUnset);
    if (!AnyAxis(words) && !(arc && (words.centreSeen || words.radiusSeen)) && !returns) {
        if (latheCycle) BeginLatheProfile(lathe, modal, words, UnitFactor(modal));  // starts where the tool is
        return;
    }
    const bool cycle = motion == kMotionCannedCycle && !homeReturn;
    const int32_t holes = cycle && words.lSeen ? CycleHoles(passedOver, words) : 1;
    if (holes == 0) return;
    if (modal->firstMoveUnits == kUnitsUnset) modal->firstMoveUnits = UnitOf(modal->units);

    const double factor = UnitFactor(modal);
    if (words.machineCoordinates) {
        if (!MachineCoordinatesMove(modal, words, factor, move)) {
            CountPassedOver(passedOver);
            return;
        }
    } else {
        // The axis words are program coordinates: the move is worked out there and carried over
        // (where the frame is the machine's, the two are the same).
        const bool moved = modal->frameMoved != 0;
        const Point3 from = move->start;
        if (moved) move->start = move->end = move->centre = ProgramPoint(*modal, from);
        if (cycle) {
            if (!PlanCyclePecks(modal, words, factor, move)) CountPassedOver(passedOver);
            PlanCycleLevels(modal, words, factor, move);
            PlanCycleHoles(modal, words, factor, holes, move);
        } else {
            move->end = Target(modal, words, factor, false, move->start);
        }
        if (motion == kMotionThreading && !PlanThreadCycle(modal, words, factor, move)) {
            move->kind = kEmptyLine;  // the tool stays where it is
            move->start = move->end = move->centre = from;
            CountPassedOver(passedOver);
            return;
        }
        const bool spline = motion == kMotionCubicSpline || motion == kMotionQuadraticSpline;
        if (arc) MakeArc(modal, words, factor, move);
        else move->kind = motion == kMotionLinear || spline ? kLinear : kRapid;
        if (spline && !PlanSpline(modal, words, factor, move)) CountPassedOver(passedOver);
        if (moved && !MoveToMachine(*modal, from, move)) CountPassedOver(passedOver);
        if (homeReturn) PlanHomeReturn(modal, words, move);
        if (modal->synchronisedCode != 0 && move->kind == kLinear) TakeThreadPitch(modal, words, factor, move);
        if (words.rigidTap && move->kind == kLinear) {
            // The tap feeds to its point and back out to where it began, its spindle reversed.
            move->firstHole = move->end;
            move->end = move->centre = move->start;
            move->cycleOut = kCycleRigidTap;
        }
    }
    // A canned cycle with rotary words is refused by a controller: its holes are drilled, the axes stay.
    if (TurnsRotaryAxes(words)) {
        if (cycle) CountPassedOver(passedOver);
        else TurnRotaryAxes(modal, words, move);
    }
    modal->axisX = move->end.x;
    modal->axisY = move->end.y;
    modal->axisZ = move->end.z;
    // A lathe cycle's block and its profile are cut by the cycle's passes, not compensated. A move
    // compensation refuses is not made (the pass stops at the block).
    if (engaged && !latheCycle && (lathe == nullptr || lathe->cycle == 0) && !CompensateMove(modal, move))
        move->kind = kEmptyLine;
    if (latheCycle) BeginLatheProfile(lathe, modal, words, factor);
}

}  // namespace

void InterpretModernWords(ModalState* modal, LatheProfile* lathe, int32_t* passedOver, const ModernBlockWords* block,
                          ModernMove* move) {
    int32_t parts = 0;
    InterpretWordsCounting(modal, lathe, &parts, block, move);
    if (passedOver != nullptr && parts > 0) *passedOver += 1;  // a line is passed over once, whatever it holds
}

void InterpretModernBlock(ModalState* modal, LatheProfile* lathe, int32_t* passedOver, const char* line, ModernMove* move) {
    if (line[0] == '\0') {
        InterpretModernWords(modal, lathe, passedOver, nullptr, move);
        return;
    }
    ModernBlockWords words;
    ReadModernBlockWords(line, &words, nullptr);
    InterpretModernWords(modal, lathe, passedOver, &words, move);
}
