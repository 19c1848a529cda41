// SPDX-License-Identifier: MIT
// The program's figures, gathered move by move in the measuring pass.
#include "run/program_figures.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "input/arc_extents.h"
#include "input/arc_planes.h"
#include "input/ngc/canned_cycles.h"
#include "input/ngc/rotary_axes.h"
#include "run/move_projection.h"
#include "run/rotary_wrap.h"
#include "run/surface_speed.h"
#include "run/print_planner.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Widens the bounds min, max (X Y Z) on `axis`: the figures' own, or those of the extruding moves.
void Widen(double* min, double* max, int32_t axis, double value) {
    if (value > max[axis]) max[axis] = value;
    if (value < min[axis]) min[axis] = value;
}

void WidenPoint(double* min, double* max, const Point3& point) {
    Widen(min, max, 0, point.x);
    Widen(min, max, 1, point.y);
    Widen(min, max, 2, point.z);
}

// Widens axes u and v by an arc from (su, sv), as the measuring pass widens its extents.
void WidenArc(double* min, double* max, int32_t u, int32_t v, bool clockwise, double su, double sv, double incU,
              double incV, double centreU, double centreV, bool wholeCircle) {
    double maxU, minU, maxV, minV;
    ArcExtents(clockwise ? 1 : 0, incU, incV, centreU, centreV, &maxU, &minU, &maxV, &minV);
    Widen(min, max, u, su + maxU);
    Widen(min, max, u, su + minU);
    Widen(min, max, v, sv + maxV);
    Widen(min, max, v, sv + minV);
    if (wholeCircle) WidenArc(min, max, u, v, clockwise, su, sv, 0.0, 0.0, centreU, centreV, false);
}

// The angle swept from the start (su, sv) to the end (eu, ev), both about the centre, the given way
// round, and whole turns more; a whole turn when they lie in one direction, as the drawing takes it.
// One atan2 of the cross and dot products rather than one for each end: the pass reads millions.
double Sweep(double su, double sv, double eu, double ev, bool clockwise, int32_t extraTurns) {
    const double cross = su * ev - sv * eu;
    const double dot = su * eu + sv * ev;
    double sweep = std::atan2(clockwise ? -cross : cross, dot);
    if (sweep <= 0) sweep += kTurn;
    return sweep + kTurn * extraTurns;
}

void AddTool(ToolSet* set, int32_t tool) {
    int32_t at = 0;
    while (at < set->count && set->tools[at] < tool) ++at;
    if (at < set->count && set->tools[at] == tool) return;
    if (set->count == kMostFigureTools) {
        set->more += 1;
        return;
    }
    memmove(&set->tools[at + 1], &set->tools[at], sizeof set->tools[0] * (set->count - at));
    set->tools[at] = tool;
    set->count += 1;
}

void ChangeTool(ToolSet* set, int32_t tool, bool always) {
    if (tool < 0 || (!always && tool == set->current)) return;
    AddTool(set, tool);
    set->changes += 1;
    set->current = tool;
}

void AddLevel(ProgramFigures* figures, double z) {
    if (figures->levelsOverflow || !std::isfinite(z)) return;
    // Moves at one Z come in runs: once this Z is looked up (added, found, or the table full), the
    // next move at it need not look again.
    figures->levelLastZ = z;
    // The first level not below z - tolerance; most programs add their levels in order, at the end.
    int32_t low = 0, high = figures->levelCount;
    while (low < high) {
        const int32_t middle = (low + high) / 2;
        if (figures->levels[middle] < z - kLevelTolerance) low = middle + 1;
        else high = middle;
    }
    if (low < figures->levelCount && figures->levels[low] <= z + kLevelTolerance) return;
    if (figures->levelCount == kMostLayerLevels) {
        figures->levelsOverflow = 1;
        return;
    }
    memmove(&figures->levels[low + 1], &figures->levels[low], sizeof(double) * (figures->levelCount - low));
    figures->levels[low] = z;
    figures->levelCount += 1;
}

void AddFeedDepth(ProgramFigures* figures, double z) {
    if (!std::isfinite(z)) return;
    if (!figures->feedZSeen || z < figures->feedZMin) figures->feedZMin = z;
    if (!figures->feedZSeen || z > figures->feedZMax) figures->feedZMax = z;
    figures->feedZSeen = 1;
}

// The factor from the unit a feed was written in to the unit of the first move.
double FeedUnitFactor(int32_t feedUnits, int32_t firstMoveUnits) {
    const bool feedInch = feedUnits == kUnitsInch;
    const bool firstInch = firstMoveUnits == kUnitsInch;
    if (feedInch == firstInch) return 1.0;
    return feedInch ? kMillimetresPerInch : 1.0 / kMillimetresPerInch;
}

void TimeFeedMove(ProgramFigures* figures, double length, const ModernMove& move, const ModalState& modal) {
    double rate = -1;
    const double seconds = FeedSeconds(length, move, modal, &rate);
    if (rate >= 0) {
        if (!figures->feedSeen || rate < figures->feedMin) figures->feedMin = rate;
        if (!figures->feedSeen || rate > figures->feedMax) figures->feedMax = rate;
        figures->feedSeen = 1;
    }
    if (seconds >= 0) figures->feedSeconds += seconds;
    else figures->untimedMoves += 1;
}

[[gnu::noinline]] void TimeRotaryFeed(ProgramFigures* figures, const ModernMove& move, const ModalState& modal) {
    const double seconds = RotaryFeedSeconds(move, modal);
    if (seconds >= 0) figures->feedSeconds += seconds;
    else figures->untimedMoves += 1;
}

bool TurnsRotary(const ModernMove& move) {
    return move.rotaryStart[0] != move.rotaryEnd[0] || move.rotaryStart[1] != move.rotaryEnd[1] ||
           move.rotaryStart[2] != move.rotaryEnd[2];
}

int32_t AxisBit(char letter) {
    if (letter == 'X') return kAxisBitX;
    if (letter == 'Y') return kAxisBitY;
    if (letter == 'Z') return kAxisBitZ;
    return 0;
}

// X, Y or Z by axis number, here where the compiler sees it (AxisOf is in another unit).
inline double Coordinate(const Point3& point, int32_t axis) {
    if (axis == 1) return point.y;
    if (axis == 2) return point.z;
    return point.x;
}

// An arc's or helix's true length by its turns and rise, in the plane's axes p.
double ArcLength(const ModernMove& move, const PlaneAxes& p) {
    const double cu = Coordinate(move.centre, p.u), cv = Coordinate(move.centre, p.v);
    const double su = Coordinate(move.start, p.u) - cu, sv = Coordinate(move.start, p.v) - cv;
    const double eu = Coordinate(move.end, p.u) - cu, ev = Coordinate(move.end, p.v) - cv;
    const double radius = (std::sqrt(su * su + sv * sv) + std::sqrt(eu * eu + ev * ev)) * 0.5;
    const double around = radius * Sweep(su, sv, eu, ev, move.kind == kClockwiseArc, move.turns);
    const double rise = Coordinate(move.end, p.w) - Coordinate(move.start, p.w);
    return std::sqrt(around * around + rise * rise);
}

double StraightLength(const ModernMove& move) {
    const double dx = move.end.x - move.start.x, dy = move.end.y - move.start.y, dz = move.end.z - move.start.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The feed range of the moves that fed filament.
void GatherExtrusion(ProgramFigures* figures, const ModalState& modal) {
    const double rate = FeedPerMinute(modal);
    const bool first = figures->extrudeFeedMax == 0;
    if (rate > 0 && (first || rate < figures->extrudeFeedMin)) figures->extrudeFeedMin = rate;
    if (rate > 0 && (first || rate > figures->extrudeFeedMax)) figures->extrudeFeedMax = rate;
}

}  // namespace

void BeginProgramFigures(ProgramFigures* figures, const ViewRequest* request) {
    memset(figures, 0, sizeof *figures);
    figures->known = 1;
    figures->modern = DialectMakesNgcBlocks(request->dialect) ? 1 : 0;
    figures->changedTools.current = -1;
    figures->namedTools.current = -1;
    figures->levelLastZ = std::numeric_limits<double>::quiet_NaN();
    if (figures->modern) {
        figures->axesSeen = kAxisBitX | kAxisBitY | kAxisBitZ;
    } else {
        const char* letters = request->axisLetters ? request->axisLetters : "XY";
        figures->axesSeen = letters[0] ? AxisBit(letters[0]) | AxisBit(letters[1]) : 0;
    }
}

void ResetFigureBounds(ProgramFigures* figures) {
    for (int32_t axis = 0; axis < 3; ++axis) {
        figures->minAxis[axis] = figures->maxAxis[axis] = 0.0;
        figures->rotaryMin[axis] = figures->rotaryMax[axis] = 0.0;
        figures->wrappedMin[axis] = figures->wrappedMax[axis] = 0.0;
    }
}

void SetFiguresAside(ProgramFigures* figures, FiguresBeforeSections* aside) {
    *aside = {1,
              figures->rapidLength,
              figures->feedLength,
              figures->feedSeconds,
              figures->dwellSeconds,
              figures->untimedMoves,
              figures->moves,
              figures->arcs};
    figures->rapidLength = figures->feedLength = figures->feedSeconds = figures->dwellSeconds = 0;
    figures->untimedMoves = figures->moves = figures->arcs = 0;
}

void TakeFiguresBack(ProgramFigures* figures, const FiguresBeforeSections& aside) {
    if (!aside.held) return;
    figures->rapidLength += aside.rapidLength;
    figures->feedLength += aside.feedLength;
    figures->feedSeconds += aside.feedSeconds;
    figures->dwellSeconds += aside.dwellSeconds;
    figures->untimedMoves += aside.untimedMoves;
    figures->moves += aside.moves;
    figures->arcs += aside.arcs;
}

void GatherClassicMove(ProgramFigures* figures, const ClassicBlockWords& words, MotionKind kind, double incFirst,
                       double incSecond, double centreFirst, double centreSecond) {
    if (!words.firstSeen && !words.secondSeen) return;
    figures->moves += 1;
    // The viewed pair's bounds are the extents themselves; EndMeasuringPass copies them.
    // sqrt rather than hypot: a path's increments neither overflow nor underflow, and it is the cheaper.
    if (kind == kRapid) {
        figures->rapidLength += std::sqrt(incFirst * incFirst + incSecond * incSecond);
        return;
    }
    if (kind == kLinear) {
        figures->feedLength += std::sqrt(incFirst * incFirst + incSecond * incSecond);
        return;
    }
    figures->arcs += 1;
    // As the drawing goes: from the start to the end about the centre as written.
    const double su = -centreFirst, sv = -centreSecond;
    const double eu = incFirst - centreFirst, ev = incSecond - centreSecond;
    const double r0 = std::sqrt(su * su + sv * sv), r1 = std::sqrt(eu * eu + ev * ev);
    figures->feedLength += (r0 + r1) * 0.5 * Sweep(su, sv, eu, ev, kind == kClockwiseArc, 0);
}

double FeedPerMinute(const ModalState& modal) {
    const double rate = modal.feedRate * FeedUnitFactor(modal.feedUnits, modal.firstMoveUnits);
    return modal.feedMode == kFeedPerMinute && rate > 0 && std::isfinite(rate) ? rate : -1.0;
}

double FeedSeconds(double length, const ModernMove& move, const ModalState& modal, double* perMinute) {
    *perMinute = -1;
    // A spindle-synchronised feed advances its pitch each revolution, whatever the feed mode and F.
    const bool synchronised = move.pitch > 0;
    if (!synchronised && modal.feedMode == kFeedInverseTime) return modal.feedRate > 0 ? 60.0 / modal.feedRate : -1;
    // Most programs keep one unit: the product by 1 gives the rate itself, so it is left out.
    double rate = synchronised ? move.pitch : modal.feedRate;
    if (!synchronised && modal.feedUnits != modal.firstMoveUnits)
        rate *= FeedUnitFactor(modal.feedUnits, modal.firstMoveUnits);
    if (synchronised || modal.feedMode == kFeedPerRevolution) {
        // Under G96 the speed follows the radius along the move.
        if (modal.spindleMode == kSpindleSurface) {
            const double minutes = SurfaceSpeedMinutes(modal, length, move.start.x, move.end.x, rate);
            return minutes >= 0 ? minutes * 60.0 : -1;
        }
        rate *= modal.spindleSpeed;
    }
    if (!(rate > 0 && std::isfinite(rate))) return -1;
    if (!synchronised && modal.feedMode == kFeedPerMinute) *perMinute = rate;
    return length / rate * 60.0;
}

// F in degrees per minute (per revolution under G95) whatever the units, over the angle all of the
// axes turn together; under G93 the move takes 1/F minutes.
double RotaryFeedSeconds(const ModernMove& move, const ModalState& modal) {
    double turned = 0;
    for (int32_t axis = 0; axis < 3; ++axis) {
        const double d = static_cast<double>(move.rotaryEnd[axis]) - move.rotaryStart[axis];
        turned += d * d;
    }
    turned = std::sqrt(turned);
    double rate = modal.feedRate;
    if (modal.feedMode == kFeedPerRevolution) rate *= modal.spindleSpeed;
    if (modal.feedMode == kFeedInverseTime) return modal.feedRate > 0 ? 60.0 / modal.feedRate : -1;
    if (rate > 0 && std::isfinite(rate)) return turned / rate * 60.0;
    return -1;
}

double FeedMoveSeconds(const ModernMove& move, const ModalState& modal) {
    double rate = -1;
    if (move.kind != kLinear) return FeedSeconds(ModernMoveLength(move), move, modal, &rate);
    const double length = StraightLength(move);
    // With X, Y or Z moving the feed is along their path, as if the rotary axes stood still.
    if (length == 0 && TurnsRotary(move)) return RotaryFeedSeconds(move, modal);
    return FeedSeconds(length, move, modal, &rate);
}

double DwellSeconds(const ModernBlockWords& words) {
    if (!words.dwell || words.nonMoving) return 0;
    // G4 P seconds (RS-274/NGC); printer firmware's G4 S seconds.
    const double seconds = words.pSeen ? words.turns : words.speedSeen ? words.speed : 0.0;
    return seconds > 0 && std::isfinite(seconds) ? seconds : 0;
}

double ModernMoveLength(const ModernMove& move) {
    if (move.kind == kRapid || move.kind == kLinear) return StraightLength(move);
    return ArcLength(move, AxesOfPlane(move.plane));
}

namespace {

// The dwells, speeds and tools of a block that has a G4, S or T word or an M6.
[[gnu::noinline]] void GatherBlockWords(ProgramFigures* figures, const ModernBlockWords& words,
                                        const ModalState& modal) {
    if (words.dwell) figures->dwellSeconds += DwellSeconds(words);
    if (words.speedSeen && !words.dwell && !words.firmwareMCode && std::isfinite(words.speed)) {
        if (!figures->speedSeen || words.speed < figures->speedMin) figures->speedMin = words.speed;
        if (!figures->speedSeen || words.speed > figures->speedMax) figures->speedMax = words.speed;
        figures->speedSeen = 1;
    }
    if (words.toolChange) {
        figures->toolChangeSeen = 1;
        ChangeTool(&figures->changedTools, modal.tool, true);
    }
    // The T of printer firmware's M codes is a parameter (M204 T: the travel acceleration).
    if (words.toolSeen && !words.firmwareMCode) ChangeTool(&figures->namedTools, words.tool, false);
}

// A print's layers are the levels it extrudes at: a level travel (a z-hop's) is none.
inline bool PrintLevel(const ProgramFigures& figures, const ModernMove& move) {
    return !figures.print.active || move.extrusion > 0;
}

// The depth range and the level of a feed move's end; the start too unless the move runs level.
// The Z last looked up as a level is in the depth range already (and in the table unless it is
// full), so a run of level moves at one Z adds nothing after its first.
void GatherFeedDepth(ProgramFigures* figures, const ModernMove& move, bool level) {
    if (move.start.z != move.end.z) {
        AddFeedDepth(figures, move.start.z);
        AddFeedDepth(figures, move.end.z);
        return;
    }
    if (move.end.z == figures->levelLastZ) return;
    AddFeedDepth(figures, move.end.z);
    if (level) AddLevel(figures, move.end.z);
}

// An arc's or helix's length, time, depths and level, and its bounds unless it lies in the viewed
// plane: those the extents hold exactly, and EndFigures takes them in; the pass measures other arcs
// by their chords' ends, so their bounds are found here. Out of line, so that the straight moves'
// path saves fewer registers.
[[gnu::noinline]] void GatherModernArc(ProgramFigures* figures, const ModernMove& move, const ModalState& modal,
                                       bool arcInView) {
    // Most arcs are of G17, whose axes need no call (AxesOfPlane returns them through memory).
    const PlaneAxes p = move.plane == kPlaneXY ? PlaneAxes{0, 1, 2} : AxesOfPlane(move.plane);
    const double length = ArcLength(move, p);
    figures->feedLength += length;
    TimeFeedMove(figures, length, move, modal);
    if (move.extrusion > 0) GatherExtrusion(figures, modal);
    figures->arcs += 1;
    if (!arcInView) {
        const double su = Coordinate(move.start, p.u), sv = Coordinate(move.start, p.v);
        WidenArc(figures->minAxis, figures->maxAxis, p.u, p.v, move.kind == kClockwiseArc, su, sv,
                 Coordinate(move.end, p.u) - su, Coordinate(move.end, p.v) - sv, Coordinate(move.centre, p.u) - su,
                 Coordinate(move.centre, p.v) - sv, move.turns > 0);
    }
    // An arc of G17 runs level unless it is a helix; one of G18 or G19 crosses its Z levels.
    GatherFeedDepth(figures, move, p.w == 2 && PrintLevel(*figures, move));
}

// The bounds of a move that feeds filament: its ends, and an arc's extremes in its plane. The first
// such move starts the bounds, which so never hold the program's zero unless the print reaches it.
[[gnu::noinline]] void WidenExtrusion(ProgramFigures* figures, const ModernMove& move) {
    double* min = figures->extrusionMin;
    double* max = figures->extrusionMax;
    if (!figures->extruding) {
        for (int32_t axis = 0; axis < 3; ++axis) min[axis] = max[axis] = Coordinate(move.start, axis);
        figures->extruding = 1;
    }
    WidenPoint(min, max, move.start);
    WidenPoint(min, max, move.end);
    if (move.kind != kClockwiseArc && move.kind != kCounterClockwiseArc) return;
    const PlaneAxes p = AxesOfPlane(move.plane);
    const double su = Coordinate(move.start, p.u), sv = Coordinate(move.start, p.v);
    WidenArc(min, max, p.u, p.v, move.kind == kClockwiseArc, su, sv, Coordinate(move.end, p.u) - su,
             Coordinate(move.end, p.v) - sv, Coordinate(move.centre, p.u) - su, Coordinate(move.centre, p.v) - sv,
             move.turns > 0);
}

// The rotary axes the block names, and their ranges.
[[gnu::noinline]] void GatherRotaryAxes(ProgramFigures* figures, const ModernBlockWords& words, const ModalState& modal) {
    for (int32_t axis = 0; axis < 3; ++axis) {
        if (!NamesRotary(words, axis)) continue;
        const int32_t bit = 1 << axis;
        if (figures->rotarySeen == 0) figures->rotaryFirst = bit;
        figures->rotarySeen |= bit;
        Widen(figures->rotaryMin, figures->rotaryMax, axis, modal.rotaryAt[axis]);
    }
}

// The lengths, time, bounds and levels of one move.
void GatherMove(ProgramFigures* figures, const ModernMove& move, const ModalState& modal, bool arcInView) {
    if (move.extrusion > 0) WidenExtrusion(figures, move);
    if (figures->rotaryFirst != 0) WidenWrappedMove(figures, move);
    WidenPoint(figures->minAxis, figures->maxAxis, move.end);
    if (move.kind == kRapid) {
        figures->rapidLength += StraightLength(move);
        return;
    }
    if (move.kind != kLinear) {
        GatherModernArc(figures, move, modal, arcInView);
        return;
    }
    const double length = StraightLength(move);
    figures->feedLength += length;
    // With X, Y or Z moving the feed is along their path, as if the rotary axes stood still.
    if (length == 0 && TurnsRotary(move)) TimeRotaryFeed(figures, move, modal);
    else TimeFeedMove(figures, length, move, modal);
    if (move.extrusion > 0) GatherExtrusion(figures, modal);
    GatherFeedDepth(figures, move, PrintLevel(*figures, move));
}

}  // namespace

namespace {

// A print's block through the planner: the limits it sets, its move or its extruder's alone.
[[gnu::noinline]] void GatherPrintBlock(PrintPlan* plan, const ModernMove& move, const ModernBlockWords* words,
                                        const ModalState& modal, int32_t tool) {
    const int32_t extruder = SelectExtruder(plan, tool);
    if (move.extrusion != 0) CountFilament(plan, extruder, move.extrusion);
    if (words && words->firmwareMCode) TakePrintLimitCode(plan, words->firmwareCode, *words);
    // G28 with axis words homes the axes it names (the return's rapids are no print move); G28 alone
    // is the rapid home that the plan times as a travel.
    if (words && words->homeCode == 280 && move.cycleOut == kCycleHomeReturn)
        PlanPrintHoming(plan, *words, move.start, FeedPerMinute(modal));
    if (move.kind < kRapid) {
        if (move.extrusion != 0) PlanPrintMove(plan, move, 0.0, FeedPerMinute(modal));
        return;
    }
    if (move.cycleOut != kNoCycle) return;
    const bool straight = move.kind == kRapid || move.kind == kLinear;
    PlanPrintMove(plan, move, straight ? -1.0 : ModernMoveLength(move), FeedPerMinute(modal));
}

}  // namespace

void GatherModernBlock(ProgramFigures* figures, const ModernMove& move, const ModernBlockWords* words,
                       const ViewState* state, bool arcInView) {
    const ModalState& modal = state->modal;
    if (figures->print.active) {
        // A printer's T selects its extruder at once; the T of this block counts from it on.
        const int32_t tool = words && words->toolSeen && !words->firmwareMCode ? words->tool : figures->namedTools.current;
        GatherPrintBlock(&figures->print, move, words, modal, tool);
    }
    if (words && (words->dwell || words->speedSeen || words->toolChange || words->toolSeen))
        GatherBlockWords(figures, *words, modal);
    if (move.kind < kRapid) return;
    if (words && TurnsRotaryAxes(*words)) GatherRotaryAxes(figures, *words, modal);
    figures->moves += 1 + move.repeats;  // a canned cycle's L: each hole
    if (modal.diameterMode == kDiameterMode) figures->diameterSeen = 1;
    if (modal.plane == kPlaneZX) figures->planeZXSeen = 1;
    if (move.cycleOut == kNoCycle) {
        GatherMove(figures, move, modal, arcInView);
        return;
    }
    // A cycle's rapids and feeds, each as the drawing goes; one that moves nothing adds nothing.
    CycleWalk walk;
    BeginCycleWalk(move, &walk);
    ModernMove piece;
    bool atHole = false;
    while (NextCyclePiece(&walk, &piece, &atHole))
        if (ModernMoveLength(piece) > 0) GatherMove(figures, piece, modal, false);
}

namespace {

// Bands of the feed moves' Z range stand in for levels the table cannot hold, or that a program
// whose feeds all climb or descend (a 3-D surface) does not have.
bool InBands(const ProgramFigures& figures) { return figures.levelsOverflow || figures.levelCount == 0; }

}  // namespace

int32_t LayerCount(const ProgramFigures& figures) {
    if (!figures.feedZSeen) return 0;
    if (!InBands(figures)) return figures.levelCount;
    return figures.feedZMax > figures.feedZMin ? kLayerBands : 1;
}

bool LayerRange(const ProgramFigures& figures, int32_t layer, double* low, double* high) {
    if (layer < 1 || layer > LayerCount(figures)) return false;
    if (!InBands(figures)) {
        *low = figures.levels[layer - 1] - kLevelTolerance;
        *high = figures.levels[layer - 1] + kLevelTolerance;
        return true;
    }
    const int32_t count = LayerCount(figures);
    const double width = (figures.feedZMax - figures.feedZMin) / count;
    *low = figures.feedZMin + width * (layer - 1);
    *high = layer == count ? figures.feedZMax : figures.feedZMin + width * layer;
    return true;
}

const ToolSet& ReportedTools(const ProgramFigures& figures) {
    return figures.toolChangeSeen ? figures.changedTools : figures.namedTools;
}

double EstimatedSeconds(const ProgramFigures& figures, double rapidRate) {
    if (figures.print.active) {
        const PrintPlan& plan = figures.print;
        const double before = rapidRate > 0 ? plan.beforeRapidLength / rapidRate * 60.0 : 0.0;
        return plan.beforeFeedSeconds + before + plan.seconds + figures.dwellSeconds;
    }
    const double rapid = rapidRate > 0 ? figures.rapidLength / rapidRate * 60.0 : 0.0;
    return figures.feedSeconds + figures.dwellSeconds + rapid;
}
