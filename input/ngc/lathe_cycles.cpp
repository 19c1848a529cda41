// SPDX-License-Identifier: MIT
// Lathe cycles G70, G71 and G72 of the modern reading: the profile and the passes made from it.
#include "input/ngc/lathe_cycles.h"

#include <cmath>

#include "input/arc_planes.h"
#include "input/ngc/profile_offset.h"

namespace {

constexpr int32_t kStageRoughing = 0;
constexpr int32_t kStagePassStart = 1;  // G70: a rapid to the pass's start before each pass
constexpr int32_t kStageProfile = 2;
constexpr int32_t kStageDone = 3;

constexpr int32_t kMostFinishingPasses = 1000;  // of G70's P

// A roughing cycle's passes at most: a D or I that would make more (a tiny I) makes these.
constexpr int32_t kMostLatheLevels = 100000;
// Chords an arc of the profile is cut into to find where a pass meets it.
constexpr int32_t kArcChords = 32;

bool Turning(int32_t cycle) { return cycle >= 710 && cycle <= 712; }
bool Facing(int32_t cycle) { return cycle >= 720 && cycle <= 722; }

// A point of the profile as (level, feed): for turning the levels are X and the feeds go along Z,
// for facing the other way round.
struct Pair {
    double level, feed;
};

Pair PairOf(const LatheProfile& p, double x, double z) { return Facing(p.cycle) ? Pair{z, x} : Pair{x, z}; }

Point3 PointOf(const LatheProfile& p, Pair pair) {
    return Facing(p.cycle) ? Point3{pair.feed, p.startY, pair.level} : Point3{pair.level, p.startY, pair.feed};
}

double SignOf(double v) { return v < 0 ? -1.0 : 1.0; }

// The arc's angles in the ZX plane's (u, v) = (Z, X), as its sense of clockwise has them.
void ArcAngles(const LatheSegment& s, double fromX, double fromZ, double* a0, double* a1, double* r) {
    *a0 = std::atan2(fromX - s.centreX, fromZ - s.centreZ);
    *a1 = std::atan2(s.endX - s.centreX, s.endZ - s.centreZ);
    *r = std::hypot(s.endX - s.centreX, s.endZ - s.centreZ);
    constexpr double kTurn = 2 * 3.14159265358979323846;
    if (s.kind == kClockwiseArc && *a1 >= *a0) *a1 -= kTurn;
    if (s.kind == kCounterClockwiseArc && *a1 <= *a0) *a1 += kTurn;
}

// Where a straight piece from a to b meets the level, if it does: its feed coordinate.
bool Meets(Pair a, Pair b, double level, double* feed) {
    if ((a.level - level) * (b.level - level) > 0 || a.level == b.level) return false;
    const double t = (level - a.level) / (b.level - a.level);
    *feed = a.feed + (b.feed - a.feed) * t;
    return true;
}

// The first place, from the start's feed coordinate on in the feed's direction, where the profile
// (its moves after the first) meets the level; false if it does not.
bool FirstMeeting(const LatheProfile& p, double level, double fromFeed, double sign, double* feed) {
    bool found = false;
    double best = 0;
    // A chord of an arc meets the level near where the arc does: there, on the arc's circle.
    auto onCircle = [&](const LatheSegment& s, double r, double f) {
        const Pair c = PairOf(p, s.centreX, s.centreZ);
        const double d = r * r - (level - c.level) * (level - c.level);
        if (!(d >= 0)) return f;
        const double near = c.feed + std::sqrt(d), far = c.feed - std::sqrt(d);
        return std::fabs(near - f) <= std::fabs(far - f) ? near : far;
    };
    const LatheSegment* arc = nullptr;
    double radius = 0;
    auto take = [&](Pair a, Pair b) {
        double f;
        if (!Meets(a, b, level, &f)) return;
        if (arc != nullptr) f = onCircle(*arc, radius, f);
        if (sign * (f - fromFeed) < 0) return;
        if (!found || sign * (f - best) < 0) best = f;
        found = true;
    };
    double x = p.segments[0].endX, z = p.segments[0].endZ;
    for (int32_t i = 1; i < p.count; ++i) {
        const LatheSegment& s = p.segments[i];
        if (s.kind == kClockwiseArc || s.kind == kCounterClockwiseArc) {
            double a0, a1, r;
            ArcAngles(s, x, z, &a0, &a1, &r);
            arc = &s;
            radius = r;
            Pair from = PairOf(p, x, z);
            for (int32_t c = 1; c <= kArcChords; ++c) {
                const double a = a0 + (a1 - a0) * c / kArcChords;
                const Pair to = c == kArcChords ? PairOf(p, s.endX, s.endZ)
                                                : PairOf(p, s.centreX + r * std::sin(a), s.centreZ + r * std::cos(a));
                take(from, to);
                from = to;
            }
            arc = nullptr;
        } else {
            take(PairOf(p, x, z), PairOf(p, s.endX, s.endZ));
        }
        x = s.endX;
        z = s.endZ;
    }
    *feed = best;
    return found;
}

ModernMove Piece(const LatheWalk& walk, MotionKind kind, const Point3& to) {
    ModernMove piece{};
    piece.kind = kind;
    piece.start = walk.at;
    piece.end = to;
    piece.centre = to;
    piece.plane = kPlaneZX;
    return piece;
}

// A roughing pass's moves: a rapid to the level's start, the feed, the retract, the rapid back, and
// the rapid to the level's start again.
constexpr int32_t kRoughingMoves = 5;

// What a search for the next roughing level found.
constexpr int32_t kLevelFound = 0;
constexpr int32_t kNoLevelLeft = 1;
constexpr int32_t kLevelNotYet = 2;  // kLevelsPerSearch levels had nothing to cut: the search goes on
// Levels a search looks at before it hands back (each costs a walk along the profile), so that a
// long run of levels with nothing to cut keeps no pass from looking at its clock.
constexpr int32_t kLevelsPerSearch = 8;

// The pieces of the profile a level is tested against (FirstMeeting): a straight move one, an arc its chords.
int64_t ProfilePieces(const LatheProfile& p) {
    int64_t pieces = 0;
    for (int32_t i = 1; i < p.count; ++i)
        pieces += p.segments[i].kind == kClockwiseArc || p.segments[i].kind == kCounterClockwiseArc ? kArcChords : 1;
    return pieces;
}

// Where the way onto the pass's profile (from the start to its first point) crosses `level`: each
// roughing pass starts there, as rs274 steps its levels down that way; beyond its end, at its end.
double WayOnAt(const LatheWalk& walk, double level) {
    const LatheProfile& p = *walk.profile;
    const Pair start = PairOf(p, p.startX, p.startZ);
    const Pair first = PairOf(p, walk.passMoves[0].endX, walk.passMoves[0].endZ);
    if (first.level == start.level) return start.feed;
    const double t = (level - start.level) / (first.level - start.level);
    return t >= 1 ? first.feed : t <= 0 ? start.feed : start.feed + (first.feed - start.feed) * t;
}

// The next roughing level from walk->level on with something to cut, looking at kLevelsPerSearch at most.
int32_t SeekLevel(LatheWalk* walk) {
    const LatheProfile& p = *walk->profile;
    const Pair start = PairOf(p, p.startX, p.startZ);
    for (int32_t looked = 0; looked < kLevelsPerSearch; ++looked, ++walk->level) {
        if (walk->level >= kMostLatheLevels) return kNoLevelLeft;
        walk->levelAt = start.level + walk->levelSign * p.depth * walk->level;
        if (walk->levelSign * walk->levelAt >= walk->levelLast) return kNoLevelLeft;
        double feed;
        const double last = PairOf(p, p.segments[p.count - 1].endX, p.segments[p.count - 1].endZ).feed;
        walk->levelStart = WayOnAt(*walk, walk->levelAt);
        if (!FirstMeeting(p, walk->levelAt, walk->levelStart, walk->feedSign, &feed)) feed = last;
        feed -= walk->feedSign * p.stock;
        if (walk->feedSign * (feed - walk->levelStart) <= 0) continue;  // nothing to cut at this level
        walk->feedEnd = feed;
        return kLevelFound;
    }
    return kLevelNotYet;
}

// Where each G70 pass begins: the start, or where the profile's first point lies behind the start along
// the way the profile runs (along Z, or along X for a profile that goes back and forth in Z), the
// start moved level with it, so that the way in goes along that axis first.
Point3 FinishingPassStart(const LatheProfile& p) {
    const LatheSegment& first = p.segments[0];
    const LatheSegment& last = p.segments[p.count - 1];
    constexpr double kBack = 1e-3;  // how far a move may go back and still run one way
    const double alongZ = last.endZ - first.endZ;
    bool backAndForth = false;
    double z = first.endZ;
    for (int32_t i = 1; i < p.count; ++i) {
        if ((p.segments[i].endZ - z) * SignOf(alongZ) < -kBack) backAndForth = true;
        z = p.segments[i].endZ;
    }
    Point3 start{p.startX, p.startY, p.startZ};
    if (!backAndForth && (first.endZ - p.startZ) * alongZ < 0) start.z = first.endZ;
    if (backAndForth && (first.endX - p.startX) * (last.endX - first.endX) < 0) start.x = first.endX;
    return start;
}

// G71's and G72's closing cut from the pass's end (endX, endZ): where the pass ends beyond the start's
// level (X for turning, Z for facing) the way the profile runs from its first point to its last, a
// feed back to that level, as rs274 adds it after the offset. False where the pass needs none, and
// for G70.
bool ClosingCut(const LatheProfile& p, double endX, double endZ, Point3* to) {
    if (!(Turning(p.cycle) || Facing(p.cycle)) || p.count == 0 || p.overflow) return false;
    const LatheSegment& first = p.segments[0];
    const LatheSegment& last = p.segments[p.count - 1];
    *to = {endX, p.startY, endZ};
    if (Turning(p.cycle)) {
        if (!((endX - p.startX) * (first.endX - last.endX) > 0)) return false;
        to->x = p.startX;
        return true;
    }
    if (!((endZ - p.startZ) * (first.endZ - last.endZ) > 0)) return false;
    to->z = p.startZ;
    return true;
}

// The stock G70's pass leaves (the first of P, counted from 0): D on the first, E on the last, in
// even steps between; the roughing cycles' pass leaves D.
double PassStock(const LatheProfile& p, int32_t pass) {
    if (p.cycle != 700) return p.stock;
    const int32_t left = p.passes - 1 - pass;
    return left * (p.stock - p.finishStock) / p.passes + p.finishStock;
}

// The offset side of the pass's moves (walk->source), signed into the stock.
double SignedStock(const LatheProfile& p, const LatheSegment* moves, int32_t count, double stock) {
    const double lastStartX = count > 1 ? moves[count - 2].endX : p.startX;
    const double lastStartZ = count > 1 ? moves[count - 2].endZ : p.startZ;
    return stock * ProfileOffsetSide(p.startX, p.startZ, moves[0], lastStartX, lastStartZ);
}

// The moves of the pass along the profile into walk->passMoves, offset by the pass's stock, and the
// closing cut after them.
void PlanProfilePass(LatheWalk* walk) {
    const LatheProfile& p = *walk->profile;
    const double stock = PassStock(p, walk->pass);
    walk->passMoveCount = OffsetLatheProfile(p.segments, p.count, SignedStock(p, p.segments, p.count, stock),
                                             walk->passMoves);
    const LatheSegment& end = walk->passMoves[walk->passMoveCount - 1];
    Point3 to;
    if (ClosingCut(p, end.endX, end.endZ, &to)) walk->passMoves[walk->passMoveCount++] = {kLinear, to.x, to.z, to.x, to.z};
}

// The feed coordinate the passes cut towards: the profile's end's, or, for a profile that comes back to
// the start's (a way out along Z written as its last move), the one furthest from the start.
double FeedReach(const LatheProfile& p, Pair start, Pair last) {
    if (last.feed != start.feed) return last.feed;
    double reach = start.feed;
    for (int32_t i = 0; i < p.count; ++i) {
        const double feed = PairOf(p, p.segments[i].endX, p.segments[i].endZ).feed;
        if (std::fabs(feed - start.feed) > std::fabs(reach - start.feed)) reach = feed;
    }
    return reach;
}

}  // namespace

void BeginLatheProfile(LatheProfile* p, const ModalState* modal, const ModernBlockWords& words, double factor) {
    p->cycle = words.cycle;
    p->count = 0;
    p->overflow = 0;
    p->motionBefore = modal->modernMotion;
    p->lineNumber = 0;  // the pass notes the cycle's line (NoteLatheCycleLine)
    p->startX = modal->axisX;
    p->startY = modal->axisY;
    p->startZ = modal->axisZ;
    p->stock = words.dSeen ? std::fabs(words.d) * factor : 0.0;
    p->depth = words.centreSeen ? std::fabs(words.centre[0]) * factor : 0.0;
    p->retract = words.radiusSeen ? std::fabs(words.radius) * factor : 0.0;
    p->finishStock = words.extruderSeen ? std::fabs(words.extruder) * factor : 0.0;
    // As a controller counts them: the whole passes of P, none below 1.
    const double passes = words.pSeen ? std::trunc(words.turns) : 1.0;
    p->passes = !(passes > 0) ? 0 : passes < kMostFinishingPasses ? static_cast<int32_t>(passes) : kMostFinishingPasses;
}

void GatherLatheLine(LatheProfile* p, ModalState* modal, int32_t* passedOver, const ModernBlockWords* words) {
    ModernMove move;
    InterpretModernWords(modal, p, passedOver, words, &move);
    if (move.kind < kRapid || move.kind > kCounterClockwiseArc || move.cycleOut != kNoCycle) return;
    if (p->count == kLatheMostSegments) {
        p->overflow = 1;
        return;
    }
    LatheSegment* s = &p->segments[p->count++];
    // An arc out of the XZ plane is kept as its chord: a lathe's profile lies in XZ.
    const bool arc = (move.kind == kClockwiseArc || move.kind == kCounterClockwiseArc) && move.plane == kPlaneZX;
    s->kind = arc ? move.kind : move.kind == kRapid ? kRapid : kLinear;
    s->endX = move.end.x;
    s->endZ = move.end.z;
    s->centreX = move.centre.x;
    s->centreZ = move.centre.z;
}

void EndLatheCycle(LatheProfile* p, ModalState* modal) {
    // The passes end at the profile's end; a cycle of no pass leaves the tool at its start.
    const bool made = p->count > 0 && !p->overflow && (p->cycle != 700 || p->passes > 0);
    Point3 end{p->startX, p->startY, p->startZ};
    if (made) {
        // The last pass's end: the profile's last move offset by its stock, then the closing cut.
        const LatheSegment& last = p->segments[p->count - 1];
        const double fromX = p->count > 1 ? p->segments[p->count - 2].endX : p->startX;
        const double fromZ = p->count > 1 ? p->segments[p->count - 2].endZ : p->startZ;
        const double stock = p->cycle == 700 ? p->finishStock : p->stock;
        end = {last.endX, p->startY, last.endZ};
        if (p->count > 1) OffsetMoveEnd(last, fromX, fromZ, SignedStock(*p, p->segments, p->count, stock), &end.x, &end.z);
        Point3 closing;
        if (ClosingCut(*p, end.x, end.z, &closing)) end = closing;
    }
    modal->axisX = end.x;
    modal->axisY = end.y;
    modal->axisZ = end.z;
    modal->modernMotion = p->motionBefore;
    p->cycle = 0;
    p->count = 0;
}

void BeginLatheWalk(const LatheProfile* profile, LatheWalk* walk) {
    *walk = LatheWalk{};
    walk->profile = profile;
    walk->at = {profile->startX, profile->startY, profile->startZ};
    // G71.2 and G72.2 cut only the profile's pockets, which are not followed: their pass along it is drawn.
    const bool roughing = (Turning(profile->cycle) || Facing(profile->cycle)) && profile->cycle % 10 != 2;
    const bool finishing = profile->cycle == 700;
    walk->stage = profile->overflow || profile->count == 0 || (finishing && profile->passes == 0) ? kStageDone
                  : finishing                                                                   ? kStagePassStart
                  : roughing && profile->depth > 0                                              ? kStageRoughing
                                                                                                : kStageProfile;
    if (walk->stage == kStageDone) return;
    // A pass along the offset profile makes a move of each, an arc at each corner at most, and the
    // closing cut.
    const int64_t passMoves = 2 * int64_t{profile->count} + 1;
    walk->cost = finishing ? int64_t{profile->passes} * (passMoves + 1) : passMoves;
    if (!finishing) PlanProfilePass(walk);
    if (walk->stage != kStageRoughing) return;
    const LatheProfile& p = *profile;
    const Pair start = PairOf(p, p.startX, p.startZ);
    const Pair first = PairOf(p, p.segments[0].endX, p.segments[0].endZ);
    const Pair last = PairOf(p, p.segments[p.count - 1].endX, p.segments[p.count - 1].endZ);
    walk->levelSign = SignOf(first.level - start.level);
    walk->feedSign = SignOf(FeedReach(p, start, last) - start.feed);
    // The levels go as far as the profile's furthest point, less the stock left on it.
    double furthest = walk->levelSign * first.level;
    for (int32_t i = 1; i < p.count; ++i) {
        const double l = walk->levelSign * PairOf(p, p.segments[i].endX, p.segments[i].endZ).level;
        if (l > furthest) furthest = l;
    }
    walk->levelLast = furthest - p.stock;
    walk->seeking = true;
    // Levels are looked at from the start's on until the last one before levelLast (kMostLatheLevels
    // at most), each tested against every piece of the profile, then cut with four moves.
    const double levels = std::ceil((walk->levelLast - walk->levelSign * start.level) / p.depth);
    const int64_t tested = !(levels < kMostLatheLevels) ? kMostLatheLevels : levels > 0 ? static_cast<int64_t>(levels) : 0;
    walk->cost += tested * (kRoughingMoves + ProfilePieces(p));
}

int32_t NextLathePiece(LatheWalk* walk, ModernMove* piece) {
    const LatheProfile& p = *walk->profile;
    if (walk->stage == kStagePassStart) {
        walk->stage = kStageProfile;
        walk->segment = 0;
        PlanProfilePass(walk);
        *piece = Piece(*walk, kRapid, FinishingPassStart(p));
        walk->at = piece->end;
        return kLatheMove;
    }
    if (walk->stage == kStageRoughing && walk->seeking) {
        const int32_t found = SeekLevel(walk);
        if (found == kLevelNotYet) return kLatheSeeking;
        walk->seeking = false;
        if (found == kNoLevelLeft) walk->stage = kStageProfile;
    }
    if (walk->stage == kStageRoughing) {
        // The retract goes R back at 45 degrees, less where the feed was shorter than 2 R, as rs274's.
        const double cut = std::fabs(walk->feedEnd - walk->levelStart);
        const double r = p.retract > 0 ? p.retract * std::fmin(1.0, cut / 2 / p.retract) : 0.0;
        const double back = walk->levelAt - walk->levelSign * r;
        Point3 to;
        MotionKind kind = kRapid;
        if (walk->step == 0 || walk->step == 4) to = PointOf(p, {walk->levelAt, walk->levelStart});
        else if (walk->step == 1) {
            kind = kLinear;
            to = PointOf(p, {walk->levelAt, walk->feedEnd});
        } else if (walk->step == 2) to = PointOf(p, {back, walk->feedEnd - walk->feedSign * r});
        else to = PointOf(p, {back, walk->levelStart + walk->feedSign * r});
        *piece = Piece(*walk, kind, to);
        walk->at = to;
        if (++walk->step == kRoughingMoves) {
            walk->step = 0;
            walk->level += 1;
            walk->seeking = true;
        }
        return kLatheMove;
    }
    if (walk->stage == kStageProfile) {
        const LatheSegment& seg = walk->passMoves[walk->segment];
        const bool arc = seg.kind == kClockwiseArc || seg.kind == kCounterClockwiseArc;
        // The way onto the profile is a rapid, whatever the subroutine's first move is; the rest is
        // cut, its rapids too.
        const MotionKind kind = walk->segment == 0 ? kRapid : arc ? static_cast<MotionKind>(seg.kind) : kLinear;
        *piece = Piece(*walk, kind, Point3{seg.endX, p.startY, seg.endZ});
        if (arc && walk->segment > 0) piece->centre = Point3{seg.centreX, p.startY, seg.centreZ};
        walk->at = piece->end;
        if (++walk->segment == walk->passMoveCount)
            walk->stage = p.cycle == 700 && ++walk->pass < p.passes ? kStagePassStart : kStageDone;
        return kLatheMove;
    }
    return kLatheDone;
}
