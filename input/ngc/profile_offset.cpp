// SPDX-License-Identifier: MIT
// A lathe cycle's profile offset by a distance, as rs274 offsets it.
#include "input/ngc/profile_offset.h"

#include <cmath>

#include "state/modal_codes.h"

namespace {

constexpr double kShortest = 1e-3;  // an arc of a smaller radius, or a move shorter, is left out
constexpr double kMeeting = 1e-9;   // offset ends this near each other meet already
constexpr double kOpening = 1e-2;   // a corner opens where the offset ends part by more (a smaller gap,
                                    // between pieces that nearly touch, is closed where they meet)

// Points in the (Z, X) plane, Z first: an arc counter-clockwise there is G3's.
struct ZX {
    double z, x;
};

ZX Minus(ZX a, ZX b) { return {a.z - b.z, a.x - b.x}; }
double Length(ZX a) { return std::hypot(a.z, a.x); }
double Cross(ZX a, ZX b) { return a.z * b.x - a.x * b.z; }

struct Piece {
    int32_t kind;
    ZX start, end, centre;
};

bool IsArc(const Piece& p) { return p.kind == kClockwiseArc || p.kind == kCounterClockwiseArc; }

// The piece moved by `d` to the right of its way (a straight move), or its radius changed by d
// (counter-clockwise arcs grow): rs274's offset of either.
bool OffsetPiece(Piece* p, double d) {
    if (!IsArc(*p)) {
        const ZX along = Minus(p->end, p->start);
        const double length = Length(along);
        if (!(length > 0)) return false;
        const ZX normal{along.x / length * d, -along.z / length * d};
        p->start = {p->start.z + normal.z, p->start.x + normal.x};
        p->end = {p->end.z + normal.z, p->end.x + normal.x};
        return true;
    }
    const double radius = Length(Minus(p->start, p->centre));
    const double to = radius + (p->kind == kCounterClockwiseArc ? d : -d);
    if (!(radius > 0) || !(to > kShortest)) return false;
    const double f = to / radius;
    p->start = {p->centre.z + (p->start.z - p->centre.z) * f, p->centre.x + (p->start.x - p->centre.x) * f};
    p->end = {p->centre.z + (p->end.z - p->centre.z) * f, p->centre.x + (p->end.x - p->centre.x) * f};
    return true;
}

// Where the line through a and b meets the circle about c of radius r, nearest `near`; the nearest
// point of the line where they do not meet. A line of no length (a piece the corner before it cut
// down to a point) has no direction: `near`.
ZX LineCircle(ZX a, ZX b, ZX c, double r, ZX near) {
    const ZX u = Minus(b, a);
    const double length = Length(u);
    if (!(length > 0)) return near;
    const ZX t{u.z / length, u.x / length};
    const ZX ac = Minus(c, a);
    const double along = ac.z * t.z + ac.x * t.x;
    const double off = Cross(t, ac);
    const double half = r * r - off * off > 0 ? std::sqrt(r * r - off * off) : 0.0;
    const ZX p1{a.z + t.z * (along + half), a.x + t.x * (along + half)};
    const ZX p2{a.z + t.z * (along - half), a.x + t.x * (along - half)};
    return Length(Minus(p1, near)) <= Length(Minus(p2, near)) ? p1 : p2;
}

// Where two circles meet, nearest `near` (where they do not, the point on the line of the centres).
ZX CircleCircle(ZX c1, double r1, ZX c2, double r2, ZX near) {
    const ZX d = Minus(c2, c1);
    const double dist = Length(d);
    if (!(dist > 0)) return near;
    const double a = (dist * dist + r1 * r1 - r2 * r2) / (2 * dist);
    const double h = r1 * r1 - a * a > 0 ? std::sqrt(r1 * r1 - a * a) : 0.0;
    const ZX m{c1.z + d.z * a / dist, c1.x + d.x * a / dist};
    const ZX p1{m.z - d.x * h / dist, m.x + d.z * h / dist};
    const ZX p2{m.z + d.x * h / dist, m.x - d.z * h / dist};
    return Length(Minus(p1, near)) <= Length(Minus(p2, near)) ? p1 : p2;
}

// The point where the offset pieces p and n meet, near the end of p.
ZX Meeting(const Piece& p, const Piece& n) {
    const ZX near{(p.end.z + n.start.z) / 2, (p.end.x + n.start.x) / 2};
    if (!IsArc(p) && !IsArc(n)) {
        const ZX u = Minus(p.end, p.start), v = Minus(n.end, n.start);
        const double denominator = Cross(u, v);
        if (denominator == 0) return near;
        const double s = Cross(Minus(n.start, p.start), v) / denominator;
        return {p.start.z + u.z * s, p.start.x + u.x * s};
    }
    if (!IsArc(p)) return LineCircle(p.start, p.end, n.centre, Length(Minus(n.start, n.centre)), near);
    if (!IsArc(n)) return LineCircle(n.start, n.end, p.centre, Length(Minus(p.end, p.centre)), near);
    return CircleCircle(p.centre, Length(Minus(p.end, p.centre)), n.centre, Length(Minus(n.start, n.centre)), near);
}

// The way a piece goes at its start or end.
ZX Tangent(const Piece& p, bool atEnd) {
    if (!IsArc(p)) return Minus(p.end, p.start);
    const ZX r = Minus(atEnd ? p.end : p.start, p.centre);
    return p.kind == kCounterClockwiseArc ? ZX{-r.x, r.z} : ZX{r.x, -r.z};
}

LatheSegment SegmentOf(const Piece& p) { return {p.kind, p.end.x, p.end.z, p.centre.x, p.centre.z}; }

}  // namespace

double ProfileOffsetSide(double startX, double startZ, const LatheSegment& first, double lastStartX, double lastStartZ) {
    const ZX start{startZ, startX};
    const ZX way = Minus({first.endZ, first.endX}, start);
    return Cross(Minus({lastStartZ, lastStartX}, start), way) < 0 ? -1.0 : 1.0;
}

int32_t OffsetLatheProfile(const LatheSegment* moves, int32_t count, double distance, LatheSegment* out) {
    for (int32_t i = 0; i < count; ++i) out[i] = moves[i];
    if (distance == 0 || count < 2) return count;
    const double d = distance;
    // The pieces offset, those left out dropped; out[0], the way on, is given its end at the last.
    int32_t written = 1;
    Piece last{};
    bool any = false;
    ZX from{moves[0].endZ, moves[0].endX};
    for (int32_t i = 1; i < count; ++i) {
        Piece p{moves[i].kind == kRapid ? kLinear : moves[i].kind, from, {moves[i].endZ, moves[i].endX},
                {moves[i].centreZ, moves[i].centreX}};
        from = p.end;
        const ZX before = p.start;  // the profile's corner, before the offset
        if (!OffsetPiece(&p, d)) continue;
        if (!any) {
            out[0].endX = p.start.x;
            out[0].endZ = p.start.z;
        } else if (Length(Minus(last.end, p.start)) > kMeeting) {
            // A corner that opens (the profile turns away from the offset side) gets an arc about the
            // corner; one that closes is cut where the two pieces meet.
            if (Length(Minus(last.end, p.start)) > kOpening && Cross(Tangent(last, true), Tangent(p, false)) * d > 0) {
                const Piece join{d > 0 ? kCounterClockwiseArc : kClockwiseArc, last.end, p.start, before};
                out[written - 1] = SegmentOf(last);
                out[written++] = SegmentOf(join);
            } else {
                const ZX meet = Meeting(last, p);
                last.end = meet;
                p.start = meet;
                out[written - 1] = SegmentOf(last);
            }
        }
        out[written++] = SegmentOf(p);
        last = p;
        any = true;
    }
    if (written > 1) out[written - 1] = SegmentOf(last);
    return written;
}

void OffsetMoveEnd(const LatheSegment& last, double fromX, double fromZ, double distance, double* endX, double* endZ) {
    *endX = last.endX;
    *endZ = last.endZ;
    Piece p{last.kind == kRapid ? kLinear : last.kind, {fromZ, fromX}, {last.endZ, last.endX}, {last.centreZ, last.centreX}};
    if (distance == 0 || !OffsetPiece(&p, distance)) return;
    *endX = p.end.x;
    *endZ = p.end.z;
}
