// SPDX-License-Identifier: MIT
// G76, a lathe's threading cycle: its passes from the block's words, and their moves one at a time.
#include "input/ngc/thread_cycle.h"

#include <cmath>

#include "input/ngc/canned_cycles.h"
#include "input/ngc/modern_interpreter.h"

namespace {

// The moves of one pass, in order; the taper's are made only where the pass has that taper.
constexpr int32_t kStepBack = 0;      // a rapid to the drive line beyond the full depth
constexpr int32_t kStepIn = 1;        // in to the pass's depth (a rapid), or to the taper's top (a feed)
constexpr int32_t kStepTaperIn = 2;   // the feed down the entry's taper
constexpr int32_t kStepAlong = 3;     // the feed along the thread
constexpr int32_t kStepTaperOut = 4;  // the feed up the exit's taper
constexpr int32_t kStepOut = 5;       // a rapid out, beyond the full depth
constexpr int32_t kStepsOfPass = 6;
constexpr int32_t kStepEnd = 7;       // the rapid to the block's end; then the walk is over

constexpr int32_t kRoughing = -1;  // CycleWalk::passesLeft while the passes deepen

// Passes to the full depth that ThreadMoveCount walks to count them; more are reckoned.
constexpr double kMostPassesWalked = 100000;
constexpr double kMostMovesReckoned = 1e18;

bool TaperedEntry(const ThreadPasses& t) { return t.taper != 0 && (t.taperEnds & 1) != 0; }
bool TaperedExit(const ThreadPasses& t) { return t.taper != 0 && (t.taperEnds & 2) != 0; }

double FullDepth(const ThreadPasses& t) { return t.peakDepth + t.height; }

// The depth of pass `pass` (the first is 1) while the passes deepen, as a controller steps it.
double PassDepth(const ThreadPasses& t, int32_t pass) {
    return t.peakDepth + t.firstCut * std::pow(static_cast<double>(pass), 1.0 / t.degression);
}

// Passes at the full depth: the last one, and one more for each spring pass.
int32_t FinishingPasses(const ThreadPasses& t) { return t.springPasses + 1 > 0 ? t.springPasses + 1 : 0; }

// The X of a cut `depth` from the drive line, less `back` (towards the drive line again).
double CutX(const ModernMove& cycle, double depth, double back) {
    const double x = cycle.start.x;
    return cycle.thread.boring ? x + depth - back : x - depth + back;
}

// The advance per revolution of the feeds in to a tapered end and along it: a controller keeps Z at
// the pitch per revolution along the taper, so its path goes further each turn.
double TaperPitch(const ModernMove& cycle) {
    const ThreadPasses& t = cycle.thread;
    return cycle.pitch * std::hypot(t.height, t.taper) / std::fabs(t.taper);
}

// Where the walk goes after a pass: deeper, the next pass at the full depth, or the block's end.
void EndPass(CycleWalk* walk) {
    const ThreadPasses& t = walk->cycle->thread;
    walk->stage = kStepBack;
    if (walk->passesLeft == kRoughing) {
        walk->pass += 1;
        walk->depth = PassDepth(t, walk->pass);
        if (walk->depth < FullDepth(t)) return;
        walk->depth = FullDepth(t);
        walk->passesLeft = FinishingPasses(t);
    } else {
        walk->passesLeft -= 1;
    }
    if (walk->passesLeft == 0) walk->stage = kStepEnd;
}

}  // namespace

bool PlanThreadCycle(const ModalState* modal, const ModernBlockWords& words, double factor, ModernMove* move) {
    double i = words.centre[0], j = words.centre[1], k = words.centre[2];
    if (!words.pSeen || i == 0 || !(j > 0) || !(k > j)) return false;
    if (modal->diameterMode == kDiameterMode) {
        i = i * 0.5;
        j = j * 0.5;
        k = k * 0.5;
    }
    ThreadPasses* t = &move->thread;
    t->peakDepth = std::fabs(i) * factor;
    t->firstCut = std::fabs(j) * factor;
    t->height = std::fabs(k) * factor;
    t->boring = i > 0 ? 1 : 0;
    // A thread cut towards +Z slides and tapers the other way.
    const bool towardsPlus = move->end.z > move->start.z;
    const double angle = words.qSeen ? words.q * kRadiansPerDegree : 0.0;
    t->slide = std::tan(towardsPlus ? -angle : angle);
    t->degression = words.radiusSeen && words.radius >= 1.0 ? words.radius : 1.0;
    const double taper = words.extruderSeen && words.extruder > 0 ? words.extruder * factor : 0.0;
    t->taper = towardsPlus ? -taper : taper;
    t->exitSlide = t->height * t->slide;
    const double h = words.hSeen ? std::round(words.h) : 0.0;
    t->springPasses = !(h > -1) ? -1 : h < 1e9 ? static_cast<int32_t>(h) : 1000000000;
    const double l = words.lSeen ? std::round(words.repeats) : 0.0;
    t->taperEnds = l >= 1 && l <= 3 ? static_cast<int32_t>(l) : 0;
    if (!std::isfinite(t->slide) || !std::isfinite(t->peakDepth + t->height + t->taper)) return false;
    // P is the thread's pitch: the cuts follow the spindle.
    move->pitch = std::fabs(words.turns) * factor;
    move->kind = kRapid;
    move->cycleOut = kCycleThread;
    move->drillAxis = 0;
    move->repeats = 0;
    return true;
}

void BeginThreadWalk(CycleWalk* walk) {
    const ThreadPasses& t = walk->cycle->thread;
    walk->stage = kStepBack;
    walk->pass = 1;
    walk->passesLeft = kRoughing;
    walk->depth = t.peakDepth + t.firstCut;
    if (walk->depth < FullDepth(t)) return;
    walk->depth = FullDepth(t);
    walk->passesLeft = FinishingPasses(t);
    if (walk->passesLeft == 0) walk->stage = kStepEnd;
}

bool NextThreadPiece(CycleWalk* walk, ModernMove* piece) {
    const ModernMove& cycle = *walk->cycle;
    const ThreadPasses& t = cycle.thread;
    if (walk->stage > kStepEnd) return false;
    const double full = FullDepth(t);
    const double slid = (walk->depth - t.peakDepth) * t.slide;
    const double startZ = cycle.start.z - slid;
    const double endZ = cycle.end.z + t.exitSlide - slid;
    Point3 to{CutX(cycle, walk->depth, 0.0), cycle.start.y, startZ};
    MotionKind kind = kLinear;
    const int32_t step = walk->stage;
    if (step == kStepEnd) {
        kind = kRapid;
        to = cycle.end;
    } else if (step == kStepBack) {
        kind = kRapid;
        to.x = CutX(cycle, walk->depth, full);
    } else if (step == kStepIn) {
        if (TaperedEntry(t)) to.x = CutX(cycle, walk->depth, t.height);
        else kind = kRapid;
    } else if (step == kStepTaperIn) {
        to.z = startZ - t.taper;
    } else if (step == kStepAlong) {
        to.z = TaperedExit(t) ? endZ + t.taper : endZ;
    } else if (step == kStepTaperOut) {
        to.x = CutX(cycle, walk->depth, t.height);
        to.z = endZ;
    } else {
        kind = kRapid;
        to.x = CutX(cycle, walk->depth, full);
        to.z = endZ;
    }
    // The next step: the taper's only where the pass has them.
    walk->stage += 1;
    if (walk->stage == kStepTaperIn && !TaperedEntry(t)) walk->stage += 1;
    if (walk->stage == kStepTaperOut && !TaperedExit(t)) walk->stage += 1;
    if (walk->stage == kStepsOfPass) EndPass(walk);
    *piece = cycle;
    piece->kind = kind;
    piece->start = walk->at;
    piece->end = to;
    piece->centre = to;
    piece->cycleOut = kNoCycle;
    if (kind == kLinear && step != kStepAlong) piece->pitch = TaperPitch(cycle);
    walk->at = to;
    return true;
}

int64_t ThreadMoveCount(const ModernMove& cycle) {
    const ThreadPasses& t = cycle.thread;
    const int64_t perPass = 4 + (TaperedEntry(t) ? 1 : 0) + (TaperedExit(t) ? 1 : 0);
    // Pass n deepens while firstCut * n^(1/R) is short of the height: n < (height / firstCut)^R.
    const double deepening = std::pow(t.height / t.firstCut, t.degression);
    const int64_t finishing = FinishingPasses(t);
    if (!(deepening < kMostPassesWalked)) {
        const double moves = (deepening + finishing) * perPass + 1;
        return static_cast<int64_t>(moves < kMostMovesReckoned ? moves : kMostMovesReckoned);
    }
    int64_t passes = 0;
    for (int32_t pass = 1; (pass == 1 ? t.peakDepth + t.firstCut : PassDepth(t, pass)) < FullDepth(t); ++pass) passes += 1;
    return (passes + finishing) * perPass + 1;
}
