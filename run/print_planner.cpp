// SPDX-License-Identifier: MIT
// The print's planner: the window of moves, its passes, and each move's trapezoid.
#include "run/print_planner.h"

#include <algorithm>
#include <cmath>

#include "input/firmware_commands.h"
#include "input/print_settings.h"

namespace {

constexpr double kSmallest = 1e-9;

PlannedMove& At(PrintPlan* plan, int32_t index) { return plan->window[(plan->first + index) % kPlanWindow]; }

// The reverse pass: from the newest move back, each entry lowered to what lets the move slow down
// to the next one's entry. The newest keeps the entry it came with.
void ReversePass(PrintPlan* plan) {
    for (int32_t i = plan->count - 2; i >= 0; --i) {
        PlannedMove& current = At(plan, i);
        const PlannedMove& next = At(plan, i + 1);
        if (current.entry == current.maxEntry) continue;
        if (!current.nominalLength && current.maxEntry > next.entry)
            current.entry = std::min(current.maxEntry, ReachableSpeed(next.entry, current.acceleration, current.distance));
        else
            current.entry = current.maxEntry;
    }
}

// The forward pass: each entry lowered to what the move before can reach from its own entry.
void ForwardPass(PrintPlan* plan) {
    for (int32_t i = 1; i < plan->count; ++i) {
        const PlannedMove& previous = At(plan, i - 1);
        PlannedMove& current = At(plan, i);
        if (!previous.nominalLength && previous.entry < current.entry)
            current.entry = std::min(current.entry, ReachableSpeed(previous.entry, previous.acceleration, previous.distance));
    }
}

// Klipper's smoothed look-ahead: a move too short to cruise peaks as if it sped up at its
// ACCEL_TO_DECEL, so a run of short moves does not swing between full acceleration and braking.
double SmoothedCruise(const PlannedMove& move, double exit) {
    if (move.smoothing <= 0) return move.cruise;
    const double peak = std::sqrt(0.5 * (move.entry * move.entry + exit * exit) + move.smoothing * move.distance);
    return std::min(move.cruise, peak);
}

// Times the oldest `count` moves of the window and drops them; each exits at the next one's entry,
// the newest (when all are timed) at its safe speed.
void TimeOldest(PrintPlan* plan, int32_t count) {
    ReversePass(plan);
    ForwardPass(plan);
    for (int32_t i = 0; i < count; ++i) {
        const PlannedMove& move = At(plan, i);
        const double exit = i + 1 < plan->count ? At(plan, i + 1).entry : move.safe;
        const double seconds = TrapezoidSeconds(move.distance, move.acceleration, move.entry, SmoothedCruise(move, exit), exit);
        plan->seconds += seconds;
        plan->features.seconds[move.feature] += seconds;
        plan->layers.seconds[move.layer] += seconds;
    }
    plan->first = (plan->first + count) % kPlanWindow;
    plan->count -= count;
}

// The speed change an axis takes at a corner: from v_exit of the move before to v_entry, one that
// keeps its direction only by the difference, one that reverses by the larger speed.
double CornerJerk(double exit, double entry) {
    if (exit > entry) return (entry > 0 || exit < 0) ? exit - entry : std::max(exit, -entry);
    return (entry < 0 || exit > 0) ? entry - exit : std::max(-exit, entry);
}

// The highest speed at the corner into a move with the nominal speed `cruise`, axis speeds
// `axisFeed` and safe speed `safe`, from the move before, within every axis's jerk.
double JunctionSpeed(const PrintPlan* plan, double cruise, const double* axisFeed, double safe) {
    if (!plan->previousSeen || plan->previousCruise <= kSmallest) return safe;
    const bool previousFaster = plan->previousCruise > cruise;
    const double slower = previousFaster ? cruise / plan->previousCruise : plan->previousCruise / cruise;
    double junction = previousFaster ? cruise : plan->previousCruise;
    double factor = 1.0;
    bool limited = false;
    for (int32_t axis = 0; axis < kPlanAxes; ++axis) {
        double exit = plan->previousAxisFeed[axis];
        double entry = axisFeed[axis];
        if (previousFaster) exit *= slower;
        if (limited) {
            exit *= factor;
            entry *= factor;
        }
        const double jerk = CornerJerk(exit, entry);
        const double most = plan->limits.jerk[axis];
        if (jerk > most) {
            factor *= most / jerk;
            limited = true;
        }
    }
    if (limited) junction *= factor;
    // Both sides at or near their safe speeds: the machine stops and starts anyway.
    const double threshold = junction * 0.99;
    if (plan->previousSafe > threshold && safe > threshold) junction = safe;
    return junction;
}

// The corner into a move along `unit` (X Y Z, of length 1) with the reach `reach` (2 a d) and E per
// mm `ratio`, by a junction deviation: the speed of the arc that deviates that far from the corner
// at the move's acceleration. Straight on, the slower cruise; a reversal, a stop.
double DeviationSpeed(const PrintPlan* plan, const double* unit, double acceleration, double reach, double ratio,
                      double cruise) {
    const PrintLimits& limits = plan->limits;
    const double* previous = plan->previousUnit;
    double most = std::min(cruise, plan->previousCruise);
    const double cosine = -(unit[0] * previous[0] + unit[1] * previous[1] + unit[2] * previous[2]);
    if (limits.cornering == kCornerSquare) {
        // Klipper's extruder: its change of E per mm at the corner, at 1 mm/s at once.
        const double change = std::fabs(ratio - plan->previousExtrusionRatio);
        if (change > 1e-12) most = std::min(most, 1.0 / change);
    }
    if (cosine > 0.999999) return 0.0;
    if (cosine < -0.999999) return most;
    const double sinHalf = std::sqrt(0.5 * (1.0 - cosine));
    const double arc = sinHalf / (1.0 - sinHalf);
    double squared;
    if (limits.cornering == kCornerSquare) {
        // Klipper: the deviation is the square corner velocity's at the acceleration, so a' d' = v^2 (sqrt 2 - 1);
        // the arc may not reach past either move's middle.
        const double scv = limits.squareCornerVelocity;
        const double quarterTan = 0.25 * sinHalf / std::sqrt(0.5 * (1.0 + cosine));
        squared = std::min({arc * scv * scv * (std::sqrt(2.0) - 1.0), reach * quarterTan, plan->previousReach * quarterTan});
    } else {
        squared = arc * acceleration * limits.junctionDeviation;
    }
    return std::min(most, std::sqrt(squared));
}

// A move's acceleration: the kind's (printing, retracting, travel), within each axis's own.
double MoveAcceleration(const PrintLimits& limits, const double* delta, double inverse, bool extruderOnly) {
    double acceleration = extruderOnly ? limits.retractAcceleration
                          : delta[3] == 0 ? limits.travelAcceleration
                                          : limits.printAcceleration;
    for (int32_t axis = 0; axis < kPlanAxes; ++axis) {
        const double share = std::fabs(delta[axis]) * inverse;
        if (share > 0 && acceleration * share > limits.maxAcceleration[axis])
            acceleration = limits.maxAcceleration[axis] / share;
    }
    return acceleration;
}

// The corner into `move` by junction deviation; a move of the extruder alone, or one after it,
// by the jerk (Marlin) or from rest (Klipper). Keeps the move's direction for the next corner.
double CornerByDeviation(PrintPlan* plan, PlannedMove& move, const double* delta, double inverse, bool kinematic,
                         double safe) {
    const bool klipper = plan->limits.cornering == kCornerSquare;
    if (klipper) {
        const double half = 0.5 * move.acceleration;
        move.smoothing = plan->limits.accelToDecel > 0 ? std::min(plan->limits.accelToDecel, move.acceleration) : half;
    }
    double* previous = plan->previousUnit;
    const bool previousKinematic = previous[0] != 0 || previous[1] != 0 || previous[2] != 0;
    double entry = klipper ? 0.0 : safe;
    const double unit[3] = {delta[0] * inverse, delta[1] * inverse, delta[2] * inverse};
    const double reach = 2.0 * move.acceleration * move.distance;
    const double ratio = delta[3] * inverse;
    if (kinematic && previousKinematic && plan->previousSeen)
        entry = DeviationSpeed(plan, unit, move.acceleration, reach, ratio, move.cruise);
    else if (!klipper && plan->previousSeen)
        entry = std::min(safe, plan->previousSafe);
    for (int32_t axis = 0; axis < 3; ++axis) previous[axis] = kinematic ? unit[axis] : 0.0;
    plan->previousReach = reach;
    plan->previousExtrusionRatio = kinematic ? ratio : 0.0;
    return entry;
}

// The layer a move's time counts to: the slicer's marks, else a new one at each new extruding Z.
int32_t PrintLayerOf(PrintPlan* plan, bool extruding, double z) {
    PrintLayers& layers = plan->layers;
    if (plan->features.layerMarks > 0) {
        layers.count = static_cast<int32_t>(std::min<int64_t>(plan->features.layerMarks, kMostPrintLayers));
    } else if (extruding && (layers.count == 0 || std::fabs(z - layers.z) > 1e-6)) {
        layers.z = z;
        if (layers.count < kMostPrintLayers) layers.count += 1;
    }
    return layers.count > 0 ? layers.count - 1 : 0;
}

void AddToWindow(PrintPlan* plan, const PlannedMove& move) {
    if (plan->count == kPlanWindow) TimeOldest(plan, kPlanWindow - kPlanLookAhead);
    At(plan, plan->count) = move;
    plan->count += 1;
}

// Klipper's SET_VELOCITY_LIMIT: one acceleration for the head's moves, a cap on their speed, the
// smoothing and the square corner velocity; from then on the corners are Klipper's.
void TakeVelocityLimit(PrintLimits* limits, const ModernBlockWords& words) {
    const auto given = [](bool seen, double value) { return seen && value > 0 && std::isfinite(value); };
    if (given(words.speedSeen, words.speed)) limits->printAcceleration = limits->travelAcceleration = words.speed;
    if (given(words.qSeen, words.q)) limits->maxVelocity = words.q;
    if (given(words.dSeen, words.d)) limits->accelToDecel = words.d;
    if (words.hSeen && words.h >= 0 && std::isfinite(words.h)) limits->squareCornerVelocity = words.h;
    limits->cornering = kCornerSquare;
}

}  // namespace

double ReachableSpeed(double speed, double acceleration, double distance) {
    return std::sqrt(std::max(0.0, speed * speed + 2.0 * acceleration * distance));
}

double TrapezoidSeconds(double distance, double acceleration, double entry, double cruise, double exit) {
    if (distance <= 0) return 0.0;
    if (acceleration <= kSmallest || cruise <= kSmallest) return cruise > kSmallest ? distance / cruise : 0.0;
    entry = std::min(entry, cruise);
    exit = std::min(exit, cruise);
    // One division for the acceleration: the figures time every move of a print.
    const double inverse = 1.0 / acceleration;
    const double accelerating = (cruise * cruise - entry * entry) * 0.5 * inverse;
    const double decelerating = (cruise * cruise - exit * exit) * 0.5 * inverse;
    const double cruising = distance - accelerating - decelerating;
    if (cruising >= 0) return (2.0 * cruise - entry - exit) * inverse + cruising / cruise;
    // Too short to reach the cruise: it accelerates to where it must begin to slow down.
    const double until = std::clamp((exit * exit - entry * entry + 2.0 * acceleration * distance) * 0.25 * inverse,
                                    0.0, distance);
    const double peak = ReachableSpeed(entry, acceleration, until);
    if (peak <= kSmallest) return 0.0;
    return (2.0 * peak - entry - exit) * inverse;
}

void BeginPrintPlan(PrintPlan* plan, const char* fileName, double beforeFeedSeconds, double beforeRapidLength) {
    *plan = PrintPlan{};
    plan->active = 1;
    plan->features.current = kOtherFeature;
    // Marlin's stock configuration: mm/s, mm/s^2.
    PrintLimits& limits = plan->limits;
    const double feeds[kPlanAxes] = {300, 300, 5, 25}, accelerations[kPlanAxes] = {3000, 3000, 100, 10000},
                 jerks[kPlanAxes] = {10, 10, 0.3, 5};
    for (int32_t axis = 0; axis < kPlanAxes; ++axis) {
        limits.maxFeed[axis] = feeds[axis];
        limits.maxAcceleration[axis] = accelerations[axis];
        limits.jerk[axis] = jerks[axis];
    }
    limits.printAcceleration = limits.retractAcceleration = limits.travelAcceleration = 3000;
    limits.junctionDeviation = 0.013;   // Marlin's, once M205 J chooses it
    limits.squareCornerVelocity = 5;    // Klipper's
    plan->beforeFeedSeconds = beforeFeedSeconds;
    plan->beforeRapidLength = beforeRapidLength;
    ReadPrintSettings(fileName, &plan->limits, &plan->filament.diameter, &plan->filament.density);
}

bool IsPrintLimitCode(int32_t mCode) {
    return mCode == 201 || mCode == 203 || mCode == 204 || mCode == 205 || mCode == kVelocityLimitCode;
}

void TakePrintLimitCode(PrintPlan* plan, int32_t mCode, const ModernBlockWords& words) {
    PrintLimits& limits = plan->limits;
    double* table = mCode == 201 ? limits.maxAcceleration : mCode == 203 ? limits.maxFeed : mCode == 205 ? limits.jerk : nullptr;
    // M203 in mm/s as Marlin takes it; the others' units are their own.
    if (table) {
        for (int32_t axis = 0; axis < 3; ++axis)
            if (words.axisSeen[axis] && words.axis[axis] > 0) table[axis] = words.axis[axis];
        if (words.extruderSeen && words.extruder > 0) table[3] = words.extruder;
    }
    if (mCode == 204) {
        // P (Marlin's older printing acceleration) or S (both printing and travel), R, T.
        double print = words.pSeen ? words.turns : words.speedSeen ? words.speed : 0;
        if (limits.maxPrintAcceleration > 0) print = std::min(print, limits.maxPrintAcceleration);
        if (print > 0) limits.printAcceleration = print;
        if (words.speedSeen && !words.pSeen && words.speed > 0) limits.travelAcceleration = print;
        if (words.radiusSeen && words.radius > 0) limits.retractAcceleration = words.radius;
        if (words.toolSeen && words.tool > 0) limits.travelAcceleration = words.tool;
    }
    if (mCode == 205) {
        if (words.speedSeen && words.speed >= 0) limits.minExtrudingFeed = words.speed;
        if (words.toolSeen && words.tool >= 0) limits.minTravelFeed = words.tool;
        // J: Marlin's junction deviation, in place of the jerks of X, Y and Z.
        if (words.centreSeen && words.centre[1] > 0 && std::isfinite(words.centre[1])) {
            limits.junctionDeviation = words.centre[1];
            if (limits.cornering == kCornerJerk) limits.cornering = kCornerJunction;
        }
    }
    if (mCode == kVelocityLimitCode) TakeVelocityLimit(&limits, words);
}

void PlanPrintMove(PrintPlan* plan, const ModernMove& move, double length, double feedPerMinute) {
    const bool extruderOnly = move.kind < kRapid;
    // From where the planned moves left the nozzle: the reading's path does not follow a homing.
    const Point3 from = plan->atKnown ? Point3{plan->at[0], plan->at[1], plan->at[2]} : move.start;
    double delta[kPlanAxes] = {move.end.x - from.x, move.end.y - from.y, move.end.z - from.z, move.extrusion};
    if (!extruderOnly) {
        plan->at[0] = move.end.x;
        plan->at[1] = move.end.y;
        plan->at[2] = move.end.z;
        plan->atKnown = 1;
    }
    if (extruderOnly) delta[0] = delta[1] = delta[2] = 0;
    const double chord = std::sqrt(delta[0] * delta[0] + delta[1] * delta[1] + delta[2] * delta[2]);
    // A straight move's length is its chord; an arc's is given, unless a homing moved the start.
    const bool moved = from.x != move.start.x || from.y != move.start.y || from.z != move.start.z;
    double distance = extruderOnly ? 0.0 : length < 0 || moved ? chord : length;
    if (distance < 1e-6) {
        // The extruder alone (a retraction, a prime, a multi-material flush): its own length.
        distance = std::fabs(delta[3]);
        delta[0] = delta[1] = delta[2] = 0;
    }
    if (distance <= 1e-6 || !std::isfinite(distance)) return;
    // An arc's axes along its chord, scaled to its length.
    if (chord > 1e-9 && distance != chord)
        for (int32_t axis = 0; axis < 3; ++axis) delta[axis] *= distance / chord;
    const PrintLimits& limits = plan->limits;
    const bool rapid = move.kind == kRapid && feedPerMinute <= 0;
    double feed = feedPerMinute > 0 ? feedPerMinute / 60.0 : rapid ? 1e9 : 0.0;
    const double least = delta[3] != 0 ? limits.minExtrudingFeed : limits.minTravelFeed;
    feed = std::max(feed, least);
    if (feed <= 0) return;
    const double inverse = 1.0 / distance;
    double factor = 1.0;
    for (int32_t axis = 0; axis < kPlanAxes; ++axis) {
        const double along = feed * std::fabs(delta[axis]) * inverse;
        if (along > limits.maxFeed[axis] && limits.maxFeed[axis] > 0) factor = std::min(factor, limits.maxFeed[axis] / along);
    }
    const bool kinematic = !(delta[0] == 0 && delta[1] == 0 && delta[2] == 0);
    const double cruise = kinematic && limits.maxVelocity > 0 ? std::min(feed * factor, limits.maxVelocity) : feed * factor;
    double axisFeed[kPlanAxes];
    double safe = cruise;
    for (int32_t axis = 0; axis < kPlanAxes; ++axis) {
        axisFeed[axis] = cruise * delta[axis] * inverse;
        if (std::fabs(axisFeed[axis]) > limits.jerk[axis]) safe = std::min(safe, limits.jerk[axis]);
    }
    PlannedMove planned{};
    planned.distance = distance;
    planned.acceleration = MoveAcceleration(limits, delta, inverse, !kinematic);
    planned.cruise = cruise;
    if (limits.cornering == kCornerJerk) {
        planned.maxEntry = JunctionSpeed(plan, cruise, axisFeed, safe);
    } else {
        // By deviation the firmware starts and stops a move that moves the head from rest.
        if (kinematic) safe = 0;
        planned.maxEntry = CornerByDeviation(plan, planned, delta, inverse, kinematic, safe);
    }
    planned.safe = safe;
    const double allowable = ReachableSpeed(safe, planned.acceleration, distance);
    planned.entry = std::min(planned.maxEntry, allowable);
    planned.nominalLength = cruise <= allowable;
    const bool extruding = delta[3] > 0 && kinematic;
    planned.feature = static_cast<int8_t>(extruding ? plan->features.current : kTravelFeature);
    if (extruding) plan->features.length[plan->features.current] += distance;
    planned.layer = PrintLayerOf(plan, extruding, move.end.z);
    AddToWindow(plan, planned);
    for (int32_t axis = 0; axis < kPlanAxes; ++axis) plan->previousAxisFeed[axis] = axisFeed[axis];
    plan->previousCruise = cruise;
    plan->previousSafe = safe;
    plan->previousSeen = 1;
}

void PlanPrintHoming(PrintPlan* plan, const ModernBlockWords& words, const Point3& position, double feedPerMinute) {
    const bool all = !words.axisSeen[0] && !words.axisSeen[1] && !words.axisSeen[2];
    ModernMove home{};
    home.kind = kLinear;
    home.start = plan->atKnown ? Point3{plan->at[0], plan->at[1], plan->at[2]} : position;
    home.end = home.start;
    if (all || words.axisSeen[0]) home.end.x = 0;
    if (all || words.axisSeen[1]) home.end.y = 0;
    if (all || words.axisSeen[2]) home.end.z = 0;
    PlanPrintMove(plan, home, -1.0, feedPerMinute);
}

int32_t SelectExtruder(PrintPlan* plan, int32_t tool) {
    PrintFilament& filament = plan->filament;
    if (tool >= kFirstPseudoTool) return filament.selected;
    const int32_t extruder = std::clamp(tool, 0, kMostExtruders - 1);
    if (extruder != filament.selected) {
        // A filament change: the old one unloaded (none is loaded before the first change), the new
        // one loaded, the head standing still.
        const PrintLimits& limits = plan->limits;
        const double seconds = limits.loadFilamentSeconds + (filament.changed ? limits.unloadFilamentSeconds : 0.0);
        plan->seconds += seconds;
        plan->features.seconds[kTravelFeature] += seconds;
        plan->layers.seconds[plan->layers.count > 0 ? plan->layers.count - 1 : 0] += seconds;
        filament.selected = extruder;
        filament.changed = 1;
    }
    return filament.selected;
}

void CountFilament(PrintPlan* plan, int32_t extruder, double extrusion) {
    if (!std::isfinite(extrusion)) return;
    extruder = std::clamp(extruder, 0, kMostExtruders - 1);
    PrintFilament& filament = plan->filament;
    filament.length[extruder] += extrusion;
    if (extrusion < 0) filament.retracted[extruder] -= extrusion;
    else filament.retracted[extruder] = std::max(0.0, filament.retracted[extruder] - extrusion);
    filament.extruders = std::max(filament.extruders, extruder + 1);
}

double ExtruderFilament(const PrintFilament& filament, int32_t extruder) {
    return filament.length[extruder] + filament.retracted[extruder];
}

double FilamentLength(const PrintFilament& filament) {
    double length = 0;
    for (int32_t i = 0; i < filament.extruders; ++i) length += ExtruderFilament(filament, i);
    return length;
}

double FilamentVolume(const PrintFilament& filament, double length) {
    const double diameter = filament.diameter > 0 ? filament.diameter : kDefaultFilamentDiameter;
    return length * 3.14159265358979323846 * diameter * diameter / 4.0;
}

void TakeSlicerMark(PrintPlan* plan, int16_t mark) {
    if (mark == kSlicerMarkLayer) {
        plan->features.layerMarks += 1;
        plan->layers.count = static_cast<int32_t>(std::min<int64_t>(plan->features.layerMarks, kMostPrintLayers));
    } else if (mark >= kSlicerMarkFeature && mark < kSlicerMarkFeature + kMostPrintFeatures) {
        plan->features.current = mark - kSlicerMarkFeature;
        plan->features.marked = 1;
    }
}

void FinishPrintPlan(PrintPlan* plan) {
    if (plan->count > 0) TimeOldest(plan, plan->count);
}
